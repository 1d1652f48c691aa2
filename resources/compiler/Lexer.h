#pragma once
// The token stream of one resource script with the preprocessor applied: #include of headers
// (relative to the including file), object-like #define and #undef with expansion,
// #ifdef/#ifndef/#else/#endif, #pragma ignored. Angle-bracket includes are skipped: the
// platform's names of styles and keys are built into the compiler.
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "resources/compiler/Scanner.h"

class Lexer {
public:
    explicit Lexer(const std::string& path);
    // The expansion of one macro of defs, followed by the end: for evaluating a definition.
    Lexer(const Lexer& defs, const std::string& macro);
    ~Lexer();

    Token Next();    // macros expanded
    Token NextRaw(); // identifiers as written (resource names, control classes)
    const Token& Peek();

    bool IsMacro(const std::string& name) const { return macros_.count(name) != 0; }
    // The macros defined so far in headers (files ending in ".h"), with where they were defined.
    std::vector<std::pair<std::string, SourcePos>> HeaderMacros() const;
    // Files read so far: the script and its headers.
    const std::vector<std::string>& Files() const { return files_; }

private:
    struct Source;
    Token Read(); // the next token from the files, after directives
    void Directive(Source& src);
    void Include(const std::string& name, const SourcePos& pos);
    void Define(const std::string& rest, const SourcePos& pos);
    void Expand(const Token& ident, std::set<std::string>& active, std::deque<Token>& out) const;
    bool Active() const;

    std::vector<std::unique_ptr<Source>> sources_;
    struct Macro {
        std::vector<Token> body;
        SourcePos pos;
    };
    std::map<std::string, Macro> macros_;
    std::deque<Token> pending_;
    std::vector<std::string> files_;
};
