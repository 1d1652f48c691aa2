#pragma once
// The text operations of the text windows, free of any window: the 64000-character limit,
// the case-blind search, the hyphen replacement and the plain-text file form.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/docwin/ErrorCodes.h"

// Most characters a text window holds.
inline constexpr std::size_t kTextWindowLimit = 64000;

// The text up to its first zero byte, cut to `limit` characters (0: not cut): also how a text
// file is read (its bytes unchanged).
std::string LimitWindowText(std::string_view text, std::size_t limit = kTextWindowLimit);

// Windows-1252 letters compared without regard to case (A-Z, the accented capitals
// 0xC0-0xDE except the multiplication sign, and Š, Œ, Ž, Ÿ).
bool SameLetterNoCase(char a, char b);

// The first position from `start` on (at most text length - pattern length) where the pattern
// stands in the text, compared without regard to case; none for an empty pattern.
std::optional<std::size_t> FindNoCase(std::string_view text, std::string_view pattern,
                                      std::size_t start);

// The hyphen replacement: the entry read as a decimal integer must lie in 2..255, else 1
// ("unverständlich") and the text stays; otherwise every "-" becomes that character.
ErrorCode ReplaceHyphensByCode(std::string& text, std::string_view entry);

// The bytes a text window saves: the characters and one zero byte.
std::vector<unsigned char> TextFileBytes(std::string_view text);
