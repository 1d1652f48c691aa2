/*
 * Reads the building blocks of statements by recursive descent, pulling tokens from a lexer that
 * it shares with its caller and looking one token ahead. Integer expressions run from IntExpr
 * through Binary to Primary, which returns to IntExpr for parentheses; Style uses the same two
 * lower levels but handles "|" itself. A method that succeeds leaves the lexer at the first token
 * it did not use, so calls follow the order of the script. TextResourceBytes stands apart and
 * works on a whole file's text.
 */
#include "resources/compiler/ScriptReader.h"

#include <algorithm>
#include <cctype>
#include <limits>

#include "resources/compiler/BuiltinNames.h"
#include "resources/compiler/Cp1252.h"

void ScriptReader::Expect(char punct) {
    const Token t = lex_.Next();
    if (!t.IsPunct(punct))
        throw RcError(t.pos, std::string("expected '") + punct + "', found " + Describe(t));
}

bool ScriptReader::Accept(char punct) {
    if (!lex_.Peek().IsPunct(punct))
        return false;
    lex_.Next();
    return true;
}

// The two spellings are not paired: a block opened with BEGIN may close with "}". The keyword must
// be in capitals.
void ScriptReader::ExpectBegin(const char* what) {
    const Token t = lex_.Next();
    if (!t.IsIdent("BEGIN") && !t.IsPunct('{'))
        throw RcError(t.pos, std::string("expected BEGIN of ") + what + ", found " + Describe(t));
}

// Only looks and consumes nothing; ExpectEnd takes the token. Throwing at the end of the file
// keeps a loop that waits for true from running on forever.
bool ScriptReader::AtEnd() {
    const Token& t = lex_.Peek();
    if (t.kind == TokKind::End)
        throw RcError(t.pos, "unexpected end of file: missing END");
    return t.IsIdent("END") || t.IsPunct('}');
}

void ScriptReader::ExpectEnd() {
    if (!AtEnd())
        throw RcError(lex_.Peek().pos, "expected END, found " + Describe(lex_.Peek()));
    lex_.Next();
}

// Options may come in varying order and number, or not at all; the first other token stays unread.
void ScriptReader::SkipOptions() {
    static constexpr const char* kOptions[] = {"DISCARDABLE", "MOVEABLE", "FIXED",
                                               "PURE",        "IMPURE",   "PRELOAD",
                                               "LOADONCALL",  "SHARED",   "NONSHARED"};
    for (;;) {
        const Token& t = lex_.Peek();
        bool option = false;
        for (const char* o : kOptions)
            option = option || t.IsIdent(o);
        if (!option)
            return;
        lex_.Next();
    }
}

void ScriptReader::SkipLanguage() {
    IntExpr();
    Expect(',');
    IntExpr();
}

// The unary signs call Primary again and so bind tighter than the binary operators: -2 * 3 is (-2)
// * 3.
std::int64_t ScriptReader::Primary() {
    const Token t = lex_.Next();
    if (t.kind == TokKind::Number)
        return t.number;
    if (t.IsPunct('(')) {
        const std::int64_t v = IntExpr();
        Expect(')');
        return v;
    }
    if (t.IsPunct('-'))
        return -Primary();
    // Inverts within 32 bits, so ~0 is 4294967295 and not -1.
    if (t.IsPunct('~'))
        return static_cast<std::int64_t>(~static_cast<std::uint32_t>(Primary()));
    if (t.kind == TokKind::Ident) {
        if (const auto v = builtins_ ? BuiltinName(t.text) : std::nullopt)
            return *v;
        throw RcError(t.pos, "unknown name '" + t.text + "'");
    }
    throw RcError(t.pos, "expected a number, found " + Describe(t));
}

// Precedence climbing: takes operators that bind at least as tightly as minPrecedence and leaves
// the rest to the caller. In 2 + 3 * 4 the right side of "+" is read with level 4, which takes in
// 3 * 4 = 12, and the sum is 14.
std::int64_t ScriptReader::Binary(int minPrecedence) {
    auto precedence = [](const Token& t) {
        if (t.kind != TokKind::Punct)
            return 0;
        switch (t.text[0]) {
        case '|': return 1;
        case '&': return 2;
        case '+':
        case '-': return 3;
        case '*':
        case '/': return 4;
        default: return 0;
        }
    };
    std::int64_t left = Primary();
    for (;;) {
        // A copy, because its text and position are needed after the right operand has been read.
        const Token op = lex_.Peek();
        const int p = precedence(op);
        if (p == 0 || p < minPrecedence)
            return left;
        lex_.Next();
        // The + 1 makes equal operators group from the left: 10 - 4 - 3 is 6 - 3 = 3.
        const std::int64_t right = Binary(p + 1);
        switch (op.text[0]) {
        case '|': left |= right; break;
        case '&': left &= right; break;
        case '+': left += right; break;
        case '-': left -= right; break;
        case '*': left *= right; break;
        case '/':
            if (right == 0)
                throw RcError(op.pos, "division by zero");
            left /= right;
            break;
        }
        // Admits signed and unsigned 32-bit values alike. It applies after each operator, so
        // 4294967295 + 1 - 1 fails at the "+".
        if (left > std::numeric_limits<std::uint32_t>::max() ||
            left < std::numeric_limits<std::int32_t>::min())
            throw RcError(op.pos, "value out of range");
    }
}

std::int64_t ScriptReader::IntExpr() {
    return Binary(1);
}

int ScriptReader::Int() {
    // Peeked first so that the error names the line where the expression starts.
    const Token at = lex_.Peek();
    const std::int64_t v = IntExpr();
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        throw RcError(at.pos, "value out of range");
    return static_cast<int>(v);
}

// Places are filled one by one; if a later value fails, the earlier ones are already written.
void ScriptReader::Ints(std::initializer_list<int*> places) {
    bool first = true;
    for (int* p : places) {
        if (!first)
            Expect(',');
        first = false;
        *p = Int();
    }
}

// With 5 as the initial bits, "NOT 1 | 8" gives 4 and then 12. At least one term is required.
std::uint32_t ScriptReader::Style(std::uint32_t initial) {
    std::uint32_t style = initial;
    do {
        if (lex_.Peek().IsIdent("NOT")) {
            lex_.Next();
            // NOT covers a single primary, so a compound value needs parentheses.
            style &= ~static_cast<std::uint32_t>(Primary());
        } else {
            // Level 2 stops before "|", which leaves each term to this loop and lets a NOT follow.
            style |= static_cast<std::uint32_t>(Binary(2));
        }
    } while (Accept('|'));
    return style;
}

std::string ScriptReader::Text() {
    Token t = lex_.Next();
    if (t.kind != TokKind::String)
        throw RcError(t.pos, "expected a string, found " + Describe(t));
    std::string text = t.text;
    while (lex_.Peek().kind == TokKind::String)
        text += lex_.Next().text;
    return text;
}

// Returns the spelling and not the value: a number written 0x10 stays "0x10".
std::string ScriptReader::TextOrName() {
    if (lex_.Peek().kind == TokKind::String)
        return Text();
    const Token t = lex_.NextRaw();
    if (t.kind != TokKind::Ident && t.kind != TokKind::Number)
        throw RcError(t.pos, "expected a string or a name, found " + Describe(t));
    return t.text;
}

// Works line by line so that a failed conversion can name its line. Both "a\nb" and "a\r\nb"
// become "a\r\nb"; a last line without a newline gets none added.
std::string TextResourceBytes(const std::string& utf8, const std::string& path) {
    std::string out;
    int line = 1;
    std::size_t start = utf8.starts_with("\xEF\xBB\xBF") ? 3 : 0; // a byte-order mark
    while (start <= utf8.size()) {
        std::size_t end = utf8.find('\n', start);
        const bool last = end == std::string::npos;
        if (last)
            end = utf8.size();
        std::string_view piece(utf8.data() + start, end - start);
        // Drops one CR at the end of the line; a CR elsewhere in it is kept.
        if (!piece.empty() && piece.back() == '\r')
            piece.remove_suffix(1);
        std::string bytes, error;
        if (!Utf8ToCp1252(piece, bytes, error))
            throw RcError(SourcePos{path, line}, error);
        out += bytes;
        if (last)
            break;
        out += "\r\n";
        start = end + 1;
        ++line;
    }
    return out;
}
