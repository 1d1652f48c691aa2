#pragma once
// Asking the user for one number with the one-line input dialog (a 50-byte text, so at most
// 48 characters).
#include <cstdint>
#include <string_view>

#include "base/Complex.h"
#include "framework/docwin/ErrorCodes.h"

class TWindow;

// The field starts with the value by FormatFixed(width, decimals); OK stores the typed number
// (0 when none). 0 on OK, 12 when cancelled (value unchanged).
ErrorCode AskLongDouble(TWindow* parent, std::string_view caption, std::string_view prompt,
                        int width, int decimals, Real& value);

// The field starts with the value in decimal; OK stores the typed whole number (0 when none)
// even when it lies outside low..high. 0 on OK within the range, 17 outside it, 12 when
// cancelled (value unchanged).
ErrorCode AskIntInRange(TWindow* parent, std::string_view caption, std::string_view prompt, int low,
                        int high, int& value);
ErrorCode AskLongInRange(TWindow* parent, std::string_view caption, std::string_view prompt,
                         std::int32_t low, std::int32_t high, std::int32_t& value);
