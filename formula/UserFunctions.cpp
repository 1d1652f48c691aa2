/*
 * Keeps the list of user functions and checks a new or changed one before it is stored. Ids come
 * from a counter that neither removing nor clearing resets, so a held id does not pass to a later
 * function. AddUserFunction changes the list only after every check has passed. It does not tell
 * the listener; that takes a separate call of UserFunctionsChanged.
 */
#include "formula/UserFunctions.h"

#include <algorithm>

#include "formula/FormulaEngine.h"
#include "formula/FormulaErrors.h"
#include "formula/FormulaText.h"
#include "formula/Parser.h"

int UserFunctionList::IndexOf(UserFunctionId id) const {
    if (id == kNoUserFunction)
        return -1;
    for (std::size_t i = 0; i < functions_.size(); ++i)
        if (functions_[i].id == id)
            return static_cast<int>(i);
    return -1;
}

// The pointer aims into the vector, so appending, removing or clearing can leave it dangling; use
// it at once and keep the id instead.
const UserFunction* UserFunctionList::Find(UserFunctionId id) const {
    const int index = IndexOf(id);
    return index < 0 ? nullptr : &functions_[index];
}

UserFunctionId UserFunctionList::Append(std::string_view name, std::string_view text,
                                        std::uint16_t argumentCount) {
    // The initialiser follows the member order of UserFunction, text before name, the reverse of
    // the parameters. Both are strings, so swapping them would still compile.
    functions_.push_back({std::string(text), std::string(name), argumentCount, nextId_});
    return nextId_++;
}

bool UserFunctionList::Replace(UserFunctionId id, std::string_view name, std::string_view text,
                               std::uint16_t argumentCount) {
    const int index = IndexOf(id);
    if (index < 0)
        return false;
    // Overwriting in place keeps the position as well as the id. The position matters because
    // calls are expanded from the last function to the first.
    functions_[index] = {std::string(text), std::string(name), argumentCount, id};
    return true;
}

bool UserFunctionList::Remove(UserFunctionId id) {
    const int index = IndexOf(id);
    if (index < 0)
        return false;
    functions_.erase(functions_.begin() + index);
    return true;
}

namespace {

constexpr std::uint16_t kErrTooMany = 116;   // "zu viele"
constexpr std::uint16_t kErrNameTaken = 122; // "Bezeichnung schon vorhanden"
constexpr std::uint16_t kErrNotALetter = 144;
constexpr std::uint16_t kWarnNoX = 140; // "X kommt nicht vor"
constexpr std::uint16_t kWarnNoY = 141; // "Y kommt nicht vor"

std::string UpperCase(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        c = UpperAscii(c);
    return out;
}

// A taken name gives 1000 * 1 + 122 = 1122, a formula that is too long 2116. Codes must stay below
// 1000 for the field to be recoverable.
std::uint16_t Blame(std::uint16_t field, std::uint16_t code) {
    return static_cast<std::uint16_t>(1000 * field + code);
}

// Expects the name already upper-cased, since lower-case letters fail the range test; "f2" arrives
// as "F2" and is refused for its digit.
std::uint16_t CheckName(std::string_view name) {
    if (name.empty())
        return kErrMissingData;
    if (name.size() > UserFunction::kMaxName)
        return kErrTooMany;
    const bool letters =
        std::all_of(name.begin(), name.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
    return letters ? 0 : kErrNotALetter;
}

bool NameTaken(const FormulaEngine& w, std::string_view name) {
    for (const KeywordEntry& entry : w.keywords.entries)
        if (name == entry.name)
            return true;
    for (const UserFunction& f : w.userFunctions)
        if (name == f.name)
            return true;
    return false;
}

} // namespace

std::uint16_t AddUserFunction(FormulaEngine& w, std::string_view nameText,
                              std::string_view formulaText, bool oneArgument,
                              const UserFunctionWarning& warn, UserFunctionId target) {
    const std::string name = UpperCase(nameText);
    const std::string formula = UpperCase(formulaText);
    if (const std::uint16_t code = CheckName(name))
        return Blame(kFieldName, code);
    if (formula.empty())
        return Blame(kFieldFormula, kErrMissingData);
    if (formula.size() > UserFunction::kMaxText)
        return Blame(kFieldFormula, kErrTooMany);
    const bool replacing = w.userFunctions.IndexOf(target) >= 0;
    // A replacement skips this test, because its own unchanged name would count as taken.
    if (!replacing && NameTaken(w, name))
        return Blame(kFieldName, kErrNameTaken);
    // Only the code is of interest: the list stores text, and the parsed tree is dropped with the
    // result.
    if (const std::uint16_t code = Parse(w, formula).code)
        return Blame(kFieldFormula, code);
    // Warnings come after the last check that can refuse the function, so a rejected entry never
    // triggers one. An empty sink is skipped, as calling an empty std::function would throw.
    if (warn && formula.find('X') == std::string::npos)
        warn(kWarnNoX);
    if (warn && !oneArgument && formula.find('Y') == std::string::npos)
        warn(kWarnNoY);
    const std::uint16_t count = oneArgument ? 1 : 2;
    if (replacing)
        w.userFunctions.Replace(target, name, formula, count);
    else
        w.userFunctions.Append(name, formula, count);
    return 0;
}

void FreeUserFunctions(FormulaEngine& w) {
    w.userFunctions.Clear();
}

void UserFunctionsChanged(FormulaEngine& w) {
    if (w.userFunctions.listener)
        w.userFunctions.listener->UserFunctionsChanged();
}
