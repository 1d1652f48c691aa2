/*
 * Turns the text into tokens on demand: Scan skips blanks and comments, looks at the next
 * character and either builds the token itself or hands over to ScanNumber or ScanString. The
 * methods share one cursor, made of pos_, line_ and lineStart_, so the order of calls decides what
 * is read next. SkipBlanksAndComments sets lineStart_ at a newline and Scan clears it at a token,
 * which is how AtDirective tells a "#" that opens a line from one in the middle. Bad input throws
 * RcError with the line at hand.
 */
#include "resources/compiler/Scanner.h"

#include <cctype>

#include "resources/compiler/Cp1252.h"

namespace {

bool IsIdentStart(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) || c == '_';
}
bool IsIdentChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// Gives -1 for a character that is no hex digit. ScanNumber uses it for decimal and octal too and
// compares the result with its base.
int HexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

std::string Describe(const Token& t) {
    switch (t.kind) {
    case TokKind::End: return "end of file";
    case TokKind::String: return "string \"" + t.text + "\"";
    default: return "'" + t.text + "'";
    }
}

Scanner::Scanner(std::string path, std::string text, int firstLine)
    : path_(std::move(path)), text_(std::move(text)), line_(firstLine) {
    // The mark has to go before the first Scan, which would reject its bytes as characters outside
    // a string.
    if (text_.starts_with(kUtf8Bom))
        pos_ = kUtf8Bom.size();
}

// Gives '\0' past the end, the same as for a real NUL in the text, so loops that must find the end
// compare pos_ with the size instead.
char Scanner::Peek(std::size_t ahead) const {
    return pos_ + ahead < text_.size() ? text_[pos_ + ahead] : '\0';
}

void Scanner::SkipBlanksAndComments() {
    while (pos_ < text_.size()) {
        const char c = text_[pos_];
        if (c == '\n') {
            ++line_;
            ++pos_;
            lineStart_ = true;
        } else if (c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v') {
            ++pos_;
        } else if (c == '/' && Peek(1) == '/') {
            // Stops in front of the newline, so that the branch above counts the line and sets
            // lineStart_.
            while (pos_ < text_.size() && text_[pos_] != '\n')
                ++pos_;
        } else if (c == '/' && Peek(1) == '*') {
            // Kept because line_ moves on inside the comment; the error names the line where the
            // comment opens.
            const SourcePos start = Pos();
            pos_ += 2;
            // Newlines in here are counted but leave lineStart_ alone: a "#" after a token and a
            // multi-line comment opens no directive.
            while (pos_ < text_.size() && !(text_[pos_] == '*' && Peek(1) == '/')) {
                if (text_[pos_] == '\n')
                    ++line_;
                ++pos_;
            }
            if (pos_ >= text_.size())
                throw RcError(start, "unterminated comment");
            pos_ += 2;
        } else {
            return;
        }
    }
}

bool Scanner::AtDirective() {
    SkipBlanksAndComments();
    return lineStart_ && Peek() == '#';
}

// Call only after AtDirective returned true, since the first character is skipped unseen. The
// closing newline stays unread for SkipBlanksAndComments to count.
std::string Scanner::TakeDirectiveLine() {
    ++pos_; // the '#'
    std::string line;
    while (pos_ < text_.size() && text_[pos_] != '\n') {
        // A joined line becomes one space, so words on both sides stay apart, and line_ still
        // advances to keep later positions right.
        if (text_[pos_] == '\\' && (Peek(1) == '\n' || (Peek(1) == '\r' && Peek(2) == '\n'))) {
            pos_ += Peek(1) == '\r' ? 3 : 2;
            ++line_;
            line.push_back(' ');
            continue;
        }
        line.push_back(text_[pos_++]);
    }
    return line;
}

Token Scanner::Scan() {
    SkipBlanksAndComments();
    Token t;
    t.pos = Pos();
    if (pos_ >= text_.size())
        return t;
    lineStart_ = false;
    const char c = text_[pos_];
    // Tested before identifiers, or the prefix would come out as a name of its own.
    if ((c == 'L' || c == 'l') && Peek(1) == '"') {
        ++pos_; // a wide-string prefix changes nothing here
        return ScanString();
    }
    if (IsIdentStart(c)) {
        t.kind = TokKind::Ident;
        while (pos_ < text_.size() && IsIdentChar(text_[pos_]))
            t.text.push_back(text_[pos_++]);
        return t;
    }
    if (std::isdigit(static_cast<unsigned char>(c)))
        return ScanNumber();
    if (c == '"')
        return ScanString();
    if (static_cast<unsigned char>(c) >= 0x80 || std::iscntrl(static_cast<unsigned char>(c)))
        throw RcError(t.pos, "unexpected character outside a string");
    t.kind = TokKind::Punct;
    t.text = std::string(1, c);
    ++pos_;
    return t;
}

// Accumulates digit by digit: 0x1F gives 1, then 1 * 16 + 15 = 31. A leading 0 followed by a digit
// means octal, so 010 is 8.
Token Scanner::ScanNumber() {
    Token t;
    t.kind = TokKind::Number;
    t.pos = Pos();
    const std::size_t start = pos_;
    int base = 10;
    if (Peek() == '0' && (Peek(1) == 'x' || Peek(1) == 'X')) {
        base = 16;
        pos_ += 2;
    } else if (Peek() == '0' && std::isdigit(static_cast<unsigned char>(Peek(1)))) {
        base = 8;
    }
    std::uint64_t value = 0;
    std::size_t digits = 0;
    while (pos_ < text_.size()) {
        const int d = HexValue(text_[pos_]);
        if (d < 0 || d >= base)
            break;
        value = value * base + d;
        // Checked after each digit, so value stays within 32 bits before the next multiplication
        // and cannot overflow its 64 bits.
        if (value > 0xFFFFFFFFu)
            throw RcError(t.pos, "number too large");
        ++pos_;
        ++digits;
    }
    while (Peek() == 'L' || Peek() == 'l' || Peek() == 'U' || Peek() == 'u')
        ++pos_;
    // Catches "0x" without digits and leftovers such as the 8 in 08, where the octal loop stops
    // early.
    if (digits == 0 || IsIdentChar(Peek()))
        throw RcError(t.pos, "malformed number");
    t.number = static_cast<std::int64_t>(value);
    t.text = text_.substr(start, pos_ - start);
    return t;
}

// Reads a "..." literal. Escapes: \n \r \t \\ \" \0 and \xHH (one Windows-1252 byte); a doubled
// quote inside the literal stands for one quote. Everything else is UTF-8 and is converted.
Token Scanner::ScanString() {
    Token t;
    t.kind = TokKind::String;
    t.pos = Pos();
    ++pos_;          // opening quote
    std::string run; // UTF-8 not yet converted
    // Converts the text gathered so far. Escapes yield finished Windows-1252 bytes that must not
    // be converted again, so the run before them is flushed first and the order is kept.
    auto flush = [&] {
        std::string bytes, error;
        if (!Utf8ToCp1252(run, bytes, error))
            throw RcError(t.pos, "string: " + error);
        t.text += bytes;
        run.clear();
    };
    for (;;) {
        if (pos_ >= text_.size() || text_[pos_] == '\n')
            throw RcError(t.pos, "unterminated string");
        const char c = text_[pos_++];
        if (c == '"') {
            // "a""b" is therefore one literal with a quote inside; two literals need something
            // between them.
            if (Peek() != '"')
                break;
            ++pos_;
            run.push_back('"');
        } else if (c == '\\') {
            const char e = pos_ < text_.size() ? text_[pos_++] : '\0';
            char byte = 0;
            switch (e) {
            case 'n': byte = '\n'; break;
            case 'r': byte = '\r'; break;
            case 't': byte = '\t'; break;
            case '\\': byte = '\\'; break;
            case '"': byte = '"'; break;
            case '0': byte = '\0'; break;
            case 'x': {
                // Takes exactly two digits: \x414 is the byte 4 * 16 + 1 = 65 followed by an
                // ordinary 4.
                const int h1 = HexValue(Peek()), h2 = HexValue(Peek(1));
                if (h1 < 0 || h2 < 0)
                    throw RcError(Pos(), "\\x needs two hex digits");
                pos_ += 2;
                byte = static_cast<char>(h1 * 16 + h2);
                break;
            }
            default: throw RcError(Pos(), std::string("unknown escape \\") + e);
            }
            flush();
            t.text.push_back(byte);
        } else {
            run.push_back(c);
        }
    }
    flush();
    return t;
}
