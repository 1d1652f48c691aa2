#pragma once
// Whole numbers typed into dialog fields.
#include <cstdint>
#include <string_view>

// The decimal integer at the start of the text: leading blanks, an optional sign, digits.
// 0 when there is none; values beyond the 32-bit range saturate at its ends.
std::int32_t ParseLeadingInt(std::string_view text);
