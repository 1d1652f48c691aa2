#pragma once
// The start-file name from the command line: the arguments after the program name joined by
// one blank each, so that an unquoted path with blanks arrives whole.
#include <cstddef>
#include <string>

// The longest start-file name (characters, without the terminator).
inline constexpr std::size_t kMaxStartFileName = 255;

// Writes the joined name into out (empty without arguments). A joined name longer than
// kMaxStartFileName is refused: out is empty and the result false; otherwise true.
bool CommandLineFileName(int argc, const char* const* argv, std::string& out);
