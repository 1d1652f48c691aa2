#pragma once
// Splits resource-script text into tokens: identifiers, numbers, string literals (escapes
// resolved, UTF-8 converted to Windows-1252) and single-character punctuation. Skips blanks
// and comments and reports where preprocessor lines begin.
#include <cstddef>
#include <string>
#include <string_view>

#include "resources/compiler/Token.h"

class Scanner {
public:
    Scanner(std::string path, std::string text, int firstLine = 1);

    // Skips blanks and comments. True when the next character is a "#" that opens its line.
    bool AtDirective();
    // The rest of the current line after the "#", joined over backslash-newlines; moves past it.
    std::string TakeDirectiveLine();
    // The next token, or an End token at the end of the text.
    Token Scan();

    SourcePos Pos() const { return {path_, line_}; }
    const std::string& Path() const { return path_; }

private:
    void SkipBlanksAndComments();
    Token ScanNumber();
    Token ScanString();
    char Peek(std::size_t ahead = 0) const;

    std::string path_;
    std::string text_;
    std::size_t pos_ = 0;
    int line_ = 1;
    bool lineStart_ = true;
};
