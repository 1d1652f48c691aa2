#pragma once
// Tokens of a resource script and the error that stops a compile.
#include <cstdint>
#include <stdexcept>
#include <string>

struct SourcePos {
    std::string file;
    int line = 0;
};

// A resource-script error; what() reads "file:line: error: message".
class RcError : public std::runtime_error {
public:
    RcError(const SourcePos& pos, const std::string& message)
        : std::runtime_error(pos.file + ":" + std::to_string(pos.line) + ": error: " + message),
          pos_(pos) {}
    const SourcePos& pos() const { return pos_; }

private:
    SourcePos pos_;
};

enum class TokKind { End, Ident, Number, String, Punct };

struct Token {
    TokKind kind = TokKind::End;
    std::string text; // identifier name, Windows-1252 string bytes, punctuation, number spelling
    std::int64_t number = 0; // value of a number
    SourcePos pos;

    bool Is(TokKind k, const char* t) const { return kind == k && text == t; }
    bool IsPunct(char c) const {
        return kind == TokKind::Punct && text.size() == 1 && text[0] == c;
    }
    bool IsIdent(const char* name) const { return Is(TokKind::Ident, name); }
};

// Human-readable description of a token for error messages.
std::string Describe(const Token& t);
