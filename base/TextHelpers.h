#pragma once
// Text building helpers. Texts are single-byte (Windows-1252) strings; every helper works on
// std::string so nothing can write past its buffer.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The line end of the text files the program writes (tables, PiCTeX).
inline constexpr std::string_view kLineEnd = "\r\n";

// Appends the eight pieces in order; unused pieces stay empty. The program's string builder.
void StrCat8(std::string& dest, std::string_view p1, std::string_view p2 = {},
             std::string_view p3 = {}, std::string_view p4 = {}, std::string_view p5 = {},
             std::string_view p6 = {}, std::string_view p7 = {}, std::string_view p8 = {});

void AppendChar(std::string& text, char c);

// Names compare without regard to ASCII case: resource and template names, control classes,
// the words of the resource scripts.
bool SameName(std::string_view a, std::string_view b);

// Appends "\" unless the text is empty or already ends with one.
void AddBackslash(std::string& text);

// A shorter text gets fill characters in front up to exactly the width; a text as long as
// the width or longer is cut to its first `width` characters.
void PadLeft(int width, std::string& text, char fill);
// As PadLeft, with the fill characters appended.
void PadRight(int width, std::string& text, char fill);

void ReplaceHyphens(std::string& text, char replacement);
void RemoveBlanks(std::string& text);
void TrimLeadingBlanks(std::string& text);
// Removes every carriage return and every line feed.
void RemoveLineBreaks(std::string& text);

// The name with its last "." (one after the first character) and what follows replaced by
// the new ending; a name without such a dot comes back unchanged.
std::string ReplaceExtension(std::string_view name, std::string_view newEnding);

// The file name with its extension, without drive and folders; "\" and "/" both separate.
std::string FileNameOfPath(std::string_view path);

// The first `count` (0 to 6) comma-terminated pieces of the source. A piece with no comma
// behind it takes the rest of the text; pieces beyond the end of the text are empty.
std::vector<std::string> SplitCommaList(std::string_view source, int count);

// The start-file name of the command line: the first argument after the program name and
// each further argument appended after one blank, so an unquoted path with blanks arrives
// whole. Empty without arguments; cut to kMaxCommandLineName characters.
inline constexpr std::size_t kMaxCommandLineName = 255;
std::string CommandLineFileName(int argc, const char* const* argv);

// The decimal integer the whole text is; none for anything else.
std::optional<int> ParseWholeNumber(std::string_view text);
