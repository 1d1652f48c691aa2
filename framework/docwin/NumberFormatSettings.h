#pragma once
// The number format of a document window (decimals, field width, scientific notation, "*10^",
// tabs) and the checks of the number-format dialog.
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/docwin/ErrorCodes.h"

// Bits of the format mask: which fields the number-format dialog offers.
inline constexpr std::uint32_t kFormatDecimals = 1;
inline constexpr std::uint32_t kFormatWidth = 2;
inline constexpr std::uint32_t kFormatScientific = 4;
inline constexpr std::uint32_t kFormatPowerOfTen = 8;
inline constexpr std::uint32_t kFormatTabs = 16;

struct NumberFormatSettings {
    std::uint32_t mask = kFormatDecimals;
    bool scientific = false;
    bool powerOfTen = false;      // "*10^" in place of "E"
    bool tabs = false;            // columns separated by tabs instead of padded
    std::string separator = "\t"; // put between table columns (one character)
    std::int16_t decimals = 5;
    std::int16_t fieldWidth = 7;
    std::int16_t minimumWidth = 3;

    friend bool operator==(const NumberFormatSettings&, const NumberFormatSettings&) = default;
};

// The dialog template for a format mask: 2 "FW", 3 "FWDP", 5 "DPSN", 15 "FWDPSN",
// 19 "FWDPTAB", any other "DP".
std::string_view NumberFormatTemplate(std::uint32_t mask);

// What the dialog holds when the user confirms it; fields the mask does not offer are ignored.
struct NumberFormatEntry {
    std::string decimals;
    std::string width;
    bool scientific = false;
    bool powerOfTen = false;
    bool tabs = false;
};

// The dialog's close check: decimals 0 to 15 and a width of at least the minimum (17), a width
// that leaves room for the decimals (6). On success the width is raised to decimals + 2, with
// scientific notation to decimals + 9, and everything offered is stored. On an error nothing
// changes.
ErrorCode StoreNumberFormat(const NumberFormatEntry& entry, NumberFormatSettings& format);
