#pragma once
// Windows-1252, the byte encoding of every text inside the program and its files, to and from
// UTF-8 (string table, help sources, the toolkit). Our own table: the toolkit has no codec for it.
// The five bytes 0x81, 0x8D, 0x8F, 0x90 and 0x9D stand for the code points of the same value.
#include <cstddef>
#include <string>
#include <string_view>

char32_t Cp1252ToCodePoint(unsigned char byte);
// The Windows-1252 byte of a code point, or -1 when it has none.
int CodePointToCp1252(char32_t codePoint);

// The code point of the UTF-8 sequence at the start of the text and the sequence's length; 0
// when the sequence is invalid (overlong, surrogate, beyond U+10FFFF, cut off).
std::size_t DecodeUtf8(std::string_view text, char32_t& codePoint);

std::string Cp1252ToUtf8(std::string_view bytes);
// Characters outside Windows-1252 and bytes that are no valid UTF-8 become "?".
std::string Utf8ToCp1252(std::string_view utf8);
