#pragma once
// The small pieces every resource statement is made of, read from the token stream:
// punctuation, BEGIN/END blocks, integer expressions, style expressions and texts.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "resources/compiler/Lexer.h"

class ScriptReader {
public:
    // Without builtins, names in expressions are only the script's own macros.
    explicit ScriptReader(Lexer& lex, bool builtins = true) : lex_(lex), builtins_(builtins) {}

    void Expect(char punct);
    bool Accept(char punct);

    // BEGIN or "{" opening the body of the named statement.
    void ExpectBegin(const char* what);
    // True at END or "}"; an end of file there is an error.
    bool AtEnd();
    void ExpectEnd();

    // Memory options after a resource type (DISCARDABLE, MOVEABLE, ...), ignored.
    void SkipOptions();
    // The two numbers of a LANGUAGE statement, ignored.
    void SkipLanguage();

    // Integer expression: numbers, names, ( ), unary - and ~, * / + - & |.
    std::int64_t IntExpr();
    // An IntExpr that fits a 32-bit int.
    int Int();
    // Comma-separated Ints into the given places, in order.
    void Ints(std::initializer_list<int*> places);
    // Style expression: terms joined by "|", each a value to set or NOT value to clear,
    // applied in order to the initial bits.
    std::uint32_t Style(std::uint32_t initial);

    // One string literal, or several adjacent ones joined.
    std::string Text();
    // A string literal, or a name or number as written.
    std::string TextOrName();

private:
    std::int64_t Primary();
    std::int64_t Binary(int minPrecedence);

    Lexer& lex_;
    bool builtins_;
};

// The bytes of a TEXT resource: the UTF-8 file converted to Windows-1252 with CR LF line ends.
// Throws RcError naming the file and line of a character that cannot be converted.
std::string TextResourceBytes(const std::string& utf8, const std::string& path);
