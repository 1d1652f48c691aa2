#pragma once
// The start-file name from the command line: the arguments after the program name joined by
// one blank each, so that an unquoted path with blanks arrives whole.
#include <cstddef>
#include <string>
#include <string_view>

// The longest start-file name (characters, without the terminator).
inline constexpr std::size_t kMaxStartFileName = 255;

// The arguments after the program name joined by one blank each, as given.
std::string JoinedArguments(int argc, const char* const* argv);

// Writes the joined name into out (empty without arguments). A joined name longer than
// kMaxStartFileName is refused: out is empty and the result false; otherwise true.
bool CommandLineFileName(int argc, const char* const* argv, std::string& out);

// The start file as the launcher opens it, whichever process started with it: the joined
// command line (file names come as UTF-8) in Windows-1252, and a relative name made absolute in
// the folder the start was made in (Windows-1252). Refused like CommandLineFileName when the
// joined or the absolute name is too long.
bool StartFileOfCommandLine(int argc, const char* const* argv, std::string_view currentFolder,
                            std::string& out);
