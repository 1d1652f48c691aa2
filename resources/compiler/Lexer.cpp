/*
 * Produces the tokens of a script with directives carried out and macros expanded. Open files form
 * a stack in sources_: Read() takes tokens from the top one, hands directive lines to Directive(),
 * and returns to the including file when a header ends. Peek() passes what Read() gives through
 * Expand() into pending_, the queue from which Next() serves. Macros belong to the whole lexer,
 * while conditions belong to one file, so an #ifdef must be closed in the file that opened it.
 */
#include "resources/compiler/Lexer.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

std::string ReadFileText(const std::string& path, const SourcePos& from) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw RcError(from, "cannot open \"" + path + "\"");
    std::ostringstream ss;
    // An empty file inserts no characters, which merely sets the failbit of ss; the result is then
    // an empty string.
    ss << in.rdbuf();
    return ss.str();
}

std::string Trim(const std::string& s) {
    const auto b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos)
        return {};
    const auto e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

} // namespace

struct Lexer::Source {
    Scanner scanner;
    // One entry per open #ifdef/#ifndef: whether its current branch is taken, and whether the
    // enclosing text was active when it opened.
    std::vector<std::pair<bool, bool>> conditions;
};

Lexer::Lexer(const std::string& path) {
    Include(path, SourcePos{path, 0});
}

// Needs macro to be defined in defs, since at() throws otherwise. This lexer has no sources and no
// macros of its own, so pending_ holds all it will deliver.
Lexer::Lexer(const Lexer& defs, const std::string& macro) {
    // The whole expansion is made here, from the definitions of defs: nothing is expanded later.
    std::set<std::string> active;
    Token name;
    name.kind = TokKind::Ident;
    name.text = macro;
    name.pos = defs.macros_.at(macro).pos;
    defs.Expand(name, active, pending_);
    pending_.push_back(Token{TokKind::End, {}, 0, name.pos});
}

Lexer::~Lexer() = default;

// Sorted by name, as macros_ is a map. A macro removed by #undef is no longer listed.
std::vector<std::pair<std::string, SourcePos>> Lexer::HeaderMacros() const {
    std::vector<std::pair<std::string, SourcePos>> out;
    for (const auto& [name, m] : macros_)
        if (m.pos.file.ends_with(".h"))
            out.emplace_back(name, m.pos);
    return out;
}

void Lexer::Include(const std::string& name, const SourcePos& pos) {
    if (sources_.size() > 20)
        throw RcError(pos, "includes nested too deeply");
    std::string path = name;
    // With "res/app.rc" on top of the stack, "ids.h" becomes "res/ids.h". The first file has no
    // includer, and its path is used as given.
    if (!sources_.empty() && fs::path(name).is_relative())
        path = (fs::path(sources_.back()->scanner.Path()).parent_path() / name).string();
    std::string text = ReadFileText(path, pos);
    files_.push_back(path);
    sources_.push_back(std::make_unique<Source>(Source{Scanner(path, std::move(text)), {}}));
}

bool Lexer::Active() const {
    const auto& c = sources_.back()->conditions;
    return c.empty() || (c.back().first && c.back().second);
}

// The body is stored unexpanded, so a macro may refer to one that is defined later. A second
// definition replaces the first.
void Lexer::Define(const std::string& rest, const SourcePos& pos) {
    Scanner s(pos.file, rest, pos.line);
    const Token name = s.Scan();
    if (name.kind != TokKind::Ident)
        throw RcError(pos, "#define needs a name");
    // Only a parenthesis directly after the name makes a macro with arguments: A(x) is refused,
    // while "A (1)" defines A as the tokens ( 1 ).
    if (rest.size() > name.text.size() && rest[name.text.size()] == '(')
        throw RcError(pos, "macros with arguments are not supported");
    std::vector<Token> body;
    for (Token t = s.Scan(); t.kind != TokKind::End; t = s.Scan())
        body.push_back(t);
    macros_[name.text] = Macro{std::move(body), pos};
}

void Lexer::Directive(Source& src) {
    const SourcePos pos = src.scanner.Pos();
    const std::string line = src.scanner.TakeDirectiveLine();
    Scanner s(pos.file, line, pos.line);
    const Token word = s.Scan();
    // The same line is kept in two forms: s continues with the token after the directive word, and
    // rest is the raw text, needed to see '<' and '('.
    const std::string rest = Trim(line.substr(line.find(word.text) + word.text.size()));
    auto& conds = src.conditions;
    // Conditionals are handled before the Active() test, so nesting is also tracked inside skipped
    // text. An #ifdef opened there stores false as its second value, and its #else, which flips
    // only the first, cannot switch the text back on.
    if (word.IsIdent("ifdef") || word.IsIdent("ifndef")) {
        const Token name = s.Scan();
        if (name.kind != TokKind::Ident)
            throw RcError(pos, "#" + word.text + " needs a name");
        const bool defined = IsMacro(name.text);
        conds.emplace_back(word.IsIdent("ifdef") ? defined : !defined, Active());
    } else if (word.IsIdent("else")) {
        if (conds.empty())
            throw RcError(pos, "#else without #ifdef");
        conds.back().first = !conds.back().first;
    } else if (word.IsIdent("endif")) {
        if (conds.empty())
            throw RcError(pos, "#endif without #ifdef");
        conds.pop_back();
    } else if (!Active()) {
        return; // other directives in a skipped branch
    } else if (word.IsIdent("define")) {
        Define(rest, pos);
    } else if (word.IsIdent("undef")) {
        macros_.erase(s.Scan().text);
    } else if (word.IsIdent("include")) {
        if (!rest.empty() && rest.front() == '<')
            return;
        const Token file = s.Scan();
        if (file.kind != TokKind::String)
            throw RcError(pos, "#include needs a file name in quotes");
        Include(file.text, pos);
    } else if (word.IsIdent("pragma")) {
        return;
    } else {
        throw RcError(pos, "unsupported preprocessor directive #" + word.text);
    }
}

Token Lexer::Read() {
    while (!sources_.empty()) {
        Source& src = *sources_.back();
        if (src.scanner.AtDirective()) {
            Directive(src);
            continue;
        }
        Token t = src.scanner.Scan();
        if (t.kind == TokKind::End) {
            if (!src.conditions.empty())
                throw RcError(t.pos, "missing #endif");
            // The script itself stays on the stack at its end, because Active() needs a top entry.
            // Headers are popped, and reading goes on in the includer.
            if (sources_.size() == 1)
                return t;
            sources_.pop_back();
            continue;
        }
        if (Active())
            return t;
    }
    return {};
}

// active holds the macros being expanded right now. With A defined as B and B as A, expanding A
// reaches A again and emits it as it stands instead of recursing forever. The erase at the end
// lets the same macro expand again later in the same body.
void Lexer::Expand(const Token& ident, std::set<std::string>& active,
                   std::deque<Token>& out) const {
    const auto it = macros_.find(ident.text);
    if (ident.kind != TokKind::Ident || it == macros_.end() || active.count(ident.text)) {
        out.push_back(ident);
        return;
    }
    active.insert(ident.text);
    for (Token t : it->second.body) {
        t.pos = ident.pos; // errors point at the use
        Expand(t, active, out);
    }
    active.erase(ident.text);
}

const Token& Lexer::Peek() {
    // A loop, because a macro with an empty body adds nothing to pending_.
    while (pending_.empty()) {
        std::set<std::string> active;
        Expand(Read(), active, pending_);
    }
    return pending_.front();
}

Token Lexer::Next() {
    Peek();
    Token t = pending_.front();
    pending_.pop_front();
    return t;
}

// Bypasses expansion only for a token not yet peeked; whatever waits in pending_ has been through
// Expand() already.
Token Lexer::NextRaw() {
    if (!pending_.empty()) {
        Token t = pending_.front();
        pending_.pop_front();
        return t;
    }
    return Read();
}
