#pragma once
// User-defined functions of a formula engine: a name of letters and a formula in X (one
// argument) or in X and Y (two arguments). Formulas call them by name; every call is expanded
// into the formula text before the text is parsed (formula/UserFunctionExpand.h).
//
// Callers that keep a function across user actions (the editing dialog) hold its id, never a
// pointer or reference into the list: an id whose function was deleted is simply not found.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class FormulaEngine;

using UserFunctionId = std::uint32_t;
inline constexpr UserFunctionId kNoUserFunction = 0;

struct UserFunction {
    static constexpr std::size_t kMaxText = 60;
    static constexpr std::size_t kMaxName = 9;

    std::string text;                    // the formula, upper case
    std::string name;                    // letters A..Z
    std::uint16_t argumentCount = 1;     // 1: a function of X; 2: of X and Y
    UserFunctionId id = kNoUserFunction; // handle within its list; not stored in files
};

// Told when the functions were added to or replaced, so that the window recompiles its
// formulas and marks its document modified.
class UserFunctionsListener {
public:
    virtual void UserFunctionsChanged() = 0;

protected:
    ~UserFunctionsListener() = default;
};

// The functions in order of definition.
class UserFunctionList {
public:
    std::size_t size() const { return functions_.size(); }
    bool empty() const { return functions_.empty(); }
    const UserFunction& operator[](std::size_t index) const { return functions_[index]; }
    auto begin() const { return functions_.begin(); }
    auto end() const { return functions_.end(); }

    // Position of the function with the id, or -1.
    int IndexOf(UserFunctionId id) const;
    const UserFunction* Find(UserFunctionId id) const;
    // Appends the function under a new id and returns the id.
    UserFunctionId Append(std::string_view name, std::string_view text,
                          std::uint16_t argumentCount);
    // Gives the function with the id a new name, text and argument count; false when it is gone.
    bool Replace(UserFunctionId id, std::string_view name, std::string_view text,
                 std::uint16_t argumentCount);
    // Deletes the function with the id; false when it is gone already.
    bool Remove(UserFunctionId id);
    void Clear() { functions_.clear(); }

    // Not owned; the window that owns the engine sets it to itself.
    UserFunctionsListener* listener = nullptr;

private:
    std::vector<UserFunction> functions_;
    UserFunctionId nextId_ = 1;
};

// Receives the warning codes 140 ("X kommt nicht vor") and 141 ("Y kommt nicht vor").
using UserFunctionWarning = std::function<void(std::uint16_t code)>;

// Field numbers of AddUserFunction's result: 1000 * field + error code.
inline constexpr std::uint16_t kFieldName = 1;
inline constexpr std::uint16_t kFieldFormula = 2;

// Checks and stores a function; name and formula are upper-cased first. With a target id
// that is still in the list that function is replaced (and may take any name); otherwise a
// new function is appended. Result 0, or 1000 * field + code: name empty 24, longer than 9
// letters 116, a character other than A..Z 144; formula empty 24, longer than 60 characters
// 116, or its parse error; a new function named like a keyword or an existing function 122.
// With a warning sink, a formula without X warns 140 and a two-argument formula without Y
// warns 141; the function is stored all the same.
std::uint16_t AddUserFunction(FormulaEngine& w, std::string_view name, std::string_view formula,
                              bool oneArgument, const UserFunctionWarning& warn,
                              UserFunctionId target = kNoUserFunction);

void FreeUserFunctions(FormulaEngine& w);
// Tells the engine's listener, if any, that the functions changed.
void UserFunctionsChanged(FormulaEngine& w);
