#pragma once
// Textual expansion of user-defined function calls in a formula text, before parsing.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class FormulaEngine;
class UserFunctionList;

// The keyword names whose X or Y survives argument substitution.
inline constexpr std::string_view kProtectedKeywords[] = {"EXP", "MAX", "JOINX", "JOINY"};
// The most user-function names whose X and Y survive argument substitution; a name with
// both letters counts twice.
inline constexpr int kMaxProtectedUserNames = 16;

// Replaces, in the upper-cased text with normalised brackets, every call F(a) or F(a,b) of a
// user function by "(" + F's formula + ")" with the arguments put in as "(a)" for X and "(b)"
// for Y. The functions are taken from the last defined to the first; a function is looked
// for again until its name no longer appears as a whole letter run directly followed by
// "(". Result 0, 108 (call without closing bracket or with nothing between the brackets),
// 24 (second argument missing) or 17 (the text would grow beyond the limit, or the
// substitution has more names to protect than it can).
std::uint16_t ExpandUserFunctions(FormulaEngine& w, std::string& text, std::size_t limit);

// Puts the arguments into the body: every X becomes "(first)", every Y "(second)" when there
// is a second argument; the letters X and Y inside protected names stay. 0 or 17.
std::uint16_t SubstituteArguments(const UserFunctionList& functions, std::string& body,
                                  std::string_view first, std::optional<std::string_view> second);
