/*
 * Picks the dialog template for a format mask, and checks and stores what the user entered.
 * StoreNumberFormat returns its errors before its first write, so a refused entry leaves the
 * format unchanged.
 */
#include "framework/docwin/NumberFormatSettings.h"

#include <algorithm>

#include "framework/dialogs/IntegerText.h"

namespace {

constexpr std::size_t kFieldReadChars = 19;
constexpr int kMaxDecimals = 15;

int ReadField(const std::string& text) {
    return ParseLeadingInt(std::string_view(text).substr(0, kFieldReadChars));
}

} // namespace

std::string_view NumberFormatTemplate(std::uint32_t mask) {
    // Compares the whole mask, not single bits, so a new combination needs its own case or it gets
    // "DP".
    switch (mask) {
    case 2: return "FW";
    case 3: return "FWDP";
    case 5: return "DPSN";
    case 15: return "FWDPSN";
    case 19: return "FWDPTAB";
    default: return "DP";
    }
}

ErrorCode StoreNumberFormat(const NumberFormatEntry& entry, NumberFormatSettings& format) {
    const std::uint32_t mask = format.mask;
    // Fields outside the mask keep their current values but still count in the width calculation
    // below.
    int decimals = format.decimals;
    int width = format.fieldWidth;
    if (mask & kFormatDecimals) {
        decimals = ReadField(entry.decimals);
        if (decimals < 0 || decimals > kMaxDecimals)
            return kErrOutOfRange;
    }
    if (mask & kFormatWidth) {
        width = ReadField(entry.width);
        if (width < format.minimumWidth)
            return kErrOutOfRange;
        // With 5 decimals a width of 6 is refused, because 7 is needed.
        if ((mask & kFormatDecimals) && decimals + 2 > width)
            return kErrContradictory;
    }
    bool scientific = format.scientific;
    if (mask & kFormatScientific)
        scientific = entry.scientific;
    if (mask & kFormatPowerOfTen)
        format.powerOfTen = entry.powerOfTen;
    if (mask & kFormatTabs)
        format.tabs = entry.tabs;
    format.scientific = scientific;
    width = std::max(width, decimals + 2);
    // Scientific notation widens the field instead of refusing it: 8 decimals with width 12 are
    // stored with width 17.
    if (scientific)
        width = std::max(width, decimals + 9);
    // The width is stored in 16 bits; anything wider than that is no sensible column.
    format.fieldWidth = static_cast<std::int16_t>(std::min(width, 32767));
    format.decimals = static_cast<std::int16_t>(decimals);
    return kErrNone;
}
