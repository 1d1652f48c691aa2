#pragma once
// UTF-8 to Windows-1252 for the resource compiler.
#include <string>
#include <string_view>

// Converts UTF-8 text to Windows-1252 bytes. On malformed UTF-8, or a character that
// Windows-1252 cannot hold, returns false and says why in error.
bool Utf8ToCp1252(std::string_view utf8, std::string& out, std::string& error);
