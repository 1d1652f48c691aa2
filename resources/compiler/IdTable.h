#pragma once
// The named ids of the scripts: every object-like #define in a header (a file ending in ".h")
// whose value is an integer expression of numbers and other such names. C++ code uses them
// through the header that EmitIdHeader writes, so a number is defined in one place only.
#include <string>
#include <string_view>

#include "resources/compiler/Lexer.h"
#include "resources/compiler/Model.h"

// Adds the ids defined by the headers that lex has read. A name defined with two values, or
// two names that give the same C++ name, is an error.
void CollectIds(const Lexer& lex, RcModel& model);

// The C++ name of an id: "k" and the parts between underscores capitalised, "CM_SAVE_AS" ->
// "kCmSaveAs".
std::string CppIdName(std::string_view name);

// A C++ header with an inline constexpr int per id.
std::string EmitIdHeader(const RcModel& model);
