/*
 * Parses one accelerator entry: key, comma, command id, then options. The key is read before it is
 * known whether VIRTKEY follows, so ReadKey records how the key was written, and ParseAccelerator
 * checks the combination and settles the final code after ReadOptions. Errors are thrown as
 * RcError, so no partly filled entry is returned.
 */
#include "resources/compiler/AcceleratorParser.h"

#include <cctype>

namespace {

struct Key {
    std::int64_t code = 0;
    bool fromString = false;
    // Kept separately because the code alone, 1 to 26, could also have been written as a number.
    bool controlLetter = false; // "^X"
    SourcePos pos;
};

// "a", "^A", or a number or name such as VK_F1.
Key ReadKey(Lexer& lex, ScriptReader& in) {
    Key key;
    key.pos = lex.Peek().pos;
    if (lex.Peek().kind != TokKind::String) {
        key.code = in.IntExpr();
    } else {
        const std::string s = lex.Next().text;
        key.fromString = true;
        if (s.size() == 2 && s[0] == '^' && std::isalpha(static_cast<unsigned char>(s[1]))) {
            // '@' precedes 'A', so "^A" gives 65 - 64 = 1 and "^c" gives 3.
            key.code = std::toupper(static_cast<unsigned char>(s[1])) - '@';
            key.controlLetter = true;
        } else if (s.size() == 1) {
            // The cast keeps bytes above 0x7F positive: 0xE4 becomes 228, where a signed char
            // would give -28 and fail the range check below.
            key.code = static_cast<unsigned char>(s[0]);
        } else {
            throw RcError(key.pos, "accelerator key must be one character or \"^\" and a letter");
        }
    }
    if (key.code < 0 || key.code > 0xFFFF)
        throw RcError(key.pos, "accelerator key out of range");
    return key;
}

// The options after the command id; true when ASCII was given.
bool ReadOptions(Lexer& lex, ScriptReader& in, Accelerator& a) {
    bool ascii = false;
    // Options may come in any order, and repeating one changes nothing.
    while (in.Accept(',')) {
        const Token o = lex.Next();
        if (o.IsIdent("VIRTKEY"))
            a.virtKey = true;
        else if (o.IsIdent("ASCII"))
            ascii = true;
        else if (o.IsIdent("NOINVERT"))
            a.noInvert = true;
        else if (o.IsIdent("SHIFT"))
            a.modifiers |= kAccelShift;
        else if (o.IsIdent("CONTROL"))
            a.modifiers |= kAccelControl;
        else if (o.IsIdent("ALT"))
            a.modifiers |= kAccelAlt;
        else
            throw RcError(o.pos, "unknown accelerator option " + Describe(o));
    }
    return ascii;
}

} // namespace

Accelerator ParseAccelerator(Lexer& lex, ScriptReader& in) {
    const Key key = ReadKey(lex, in);
    in.Expect(',');
    Accelerator a;
    a.command = in.Int();
    const bool ascii = ReadOptions(lex, in, a);
    // ASCII sets nothing in the entry, as it is the default; it is reported just to catch this
    // contradiction.
    if (a.virtKey && ascii)
        throw RcError(key.pos, "accelerator is both VIRTKEY and ASCII");
    if (a.virtKey && key.controlLetter)
        throw RcError(key.pos, "\"^\" keys cannot be VIRTKEY");
    // ALT is left out of the mask, so it is accepted with character keys as well.
    if (!a.virtKey && (a.modifiers & (kAccelShift | kAccelControl)))
        throw RcError(key.pos, "SHIFT and CONTROL need VIRTKEY");
    // A letter names its key: virtual-key codes of letters are the upper-case characters.
    const auto code = a.virtKey && key.fromString ? std::toupper(static_cast<int>(key.code))
                                                  : static_cast<int>(key.code);
    a.key = static_cast<std::uint16_t>(code);
    return a;
}
