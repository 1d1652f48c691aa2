#include "formula/UserFunctionExpand.h"

#include <vector>

#include "base/TextHelpers.h"
#include "formula/FormulaEngine.h"
#include "formula/FormulaErrors.h"
#include "formula/FormulaText.h"
#include "formula/ParserText.h"

namespace {

// Guards against a set of functions that keeps rewriting the text without ever growing it
// beyond the limit; no real formula comes near it.
constexpr int kMaxExpansions = 10000;

bool Contains(std::string_view text, char c) {
    return text.find(c) != std::string_view::npos;
}

// Marks the characters of every occurrence of the name (as a plain substring) that does not
// overlap characters marked before.
void ProtectName(std::string_view body, std::string_view name, std::vector<bool>& isProtected) {
    if (name.empty())
        return;
    std::size_t from = 0;
    for (std::size_t at = body.find(name); at != std::string_view::npos;
         at = body.find(name, from)) {
        bool free = true;
        for (std::size_t i = at; i < at + name.size(); ++i)
            free = free && !isProtected[i];
        if (!free) {
            from = at + 1;
            continue;
        }
        for (std::size_t i = at; i < at + name.size(); ++i)
            isProtected[i] = true;
        from = at + name.size();
    }
}

// The characters of the body that belong to protected names; empty when there are more
// user-function names to protect than allowed.
std::optional<std::vector<bool>> ProtectNames(const UserFunctionList& functions,
                                              std::string_view body) {
    std::vector<bool> isProtected(body.size(), false);
    for (std::string_view keyword : kProtectedKeywords)
        ProtectName(body, keyword, isProtected);
    int used = 0;
    for (const UserFunction& f : functions) {
        const int uses = Contains(f.name, 'X') + Contains(f.name, 'Y');
        if (uses == 0)
            continue;
        used += uses;
        if (used > kMaxProtectedUserNames)
            return std::nullopt;
        ProtectName(body, f.name, isProtected);
    }
    return isProtected;
}

// Replaces the call from `start` (first letter of the name) to its closing bracket by the
// function's body.
std::uint16_t ExpandCall(const UserFunctionList& functions, const UserFunction& f,
                         std::string& text, std::size_t start, std::size_t open,
                         std::size_t limit) {
    const std::size_t close = FindClosingBracket(text, open);
    if (close <= open + 1)
        return kErrBrackets;
    const std::string_view view(text);
    std::string_view first = view.substr(open + 1, close - open - 1);
    std::optional<std::string_view> second;
    if (f.argumentCount == 2) {
        const std::size_t comma = FindTopLevelComma(text, open);
        if (comma == 0)
            return kErrMissingData;
        first = view.substr(open + 1, comma - open - 1);
        second = view.substr(comma + 1, close - comma - 1);
    }
    // The calling text's brackets are round by now; the body's are made round as well.
    std::string body = "(" + f.text + ")";
    RemoveBlanks(body);
    if (NormaliseBrackets(body) != 0)
        return kErrBrackets;
    if (const std::uint16_t code = SubstituteArguments(functions, body, first, second))
        return code;
    if (text.size() + body.size() > limit)
        return kErrOutOfBounds;
    text.replace(start, close + 1 - start, body);
    return 0;
}

} // namespace

std::uint16_t SubstituteArguments(const UserFunctionList& functions, std::string& body,
                                  std::string_view first, std::optional<std::string_view> second) {
    const auto isProtected = ProtectNames(functions, body);
    if (!isProtected)
        return kErrOutOfBounds;
    std::string out;
    out.reserve(body.size() + 4 * (first.size() + 2));
    for (std::size_t i = 0; i < body.size(); ++i) {
        const char c = body[i];
        if (!(*isProtected)[i] && c == 'X')
            StrCat8(out, "(", first, ")");
        else if (!(*isProtected)[i] && c == 'Y' && second)
            StrCat8(out, "(", *second, ")");
        else
            out += c;
    }
    body = std::move(out);
    return 0;
}

std::uint16_t ExpandUserFunctions(FormulaEngine& w, std::string& text, std::size_t limit) {
    const UserFunctionList& functions = w.userFunctions;
    int k = static_cast<int>(functions.size()) - 1;
    std::uint16_t code = 0;
    for (int expansions = 0; k >= 0 && text.size() < limit && code == 0;) {
        const UserFunction& f = functions[k];
        const LetterRun run = FindNameRun(text, f.name);
        const std::size_t open = run.start + run.length;
        if (run.length == 0 || open >= text.size() || text[open] != '(') {
            --k;
            continue;
        }
        code = ++expansions > kMaxExpansions
                   ? kErrOutOfBounds
                   : ExpandCall(functions, f, text, run.start, open, limit);
    }
    return code;
}
