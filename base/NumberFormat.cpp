/*
 * Prints and parses Real values under a C locale scope, and builds duration text from whole
 * seconds. Both number formats go through one printf helper, which bounds the field sizes and
 * sizes the buffer, and then adjust the text it returns. Parsing first finds the extent of the
 * number by hand, so that only this part reaches strtold.
 */
#include "base/NumberFormat.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "base/CLocale.h"
#include "base/TextHelpers.h"

namespace {

// Widths and decimals are 16-bit settings; anything beyond is kept within that range.
constexpr int kMaxField = 32767;

std::string PrintLongDouble(const char* format, int width, int decimals, Real value) {
    width = std::clamp(width, -kMaxField, kMaxField);
    // printf treats a negative precision passed through * as if none were given and would print
    // six decimals, so it is raised to 0 here.
    decimals = std::clamp(decimals, 0, kMaxField);
    CLocaleScope cLocale;
    char small[64];
    const int n = std::snprintf(small, sizeof small, format, width, decimals, value);
    if (n < 0)
        return {};
    if (static_cast<std::size_t>(n) < sizeof small)
        return std::string(small, static_cast<std::size_t>(n));
    // snprintf has returned the full length although the small buffer was too short, so a second
    // call with the same arguments fills a string of exactly that size. The extra byte in its size
    // argument is for the terminating null.
    std::string text(static_cast<std::size_t>(n), '\0');
    std::snprintf(text.data(), text.size() + 1, format, width, decimals, value);
    return text;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::size_t SkipDigits(std::string_view text, std::size_t i) {
    while (i < text.size() && IsDigit(text[i]))
        ++i;
    return i;
}

// Length of the decimal number that starts the text, 0 when there is none.
std::size_t DecimalPrefixLength(std::string_view text) {
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    const std::size_t intStart = i;
    i = SkipDigits(text, i);
    // Digits on both sides of the point are counted together, so "5." and ".5" are numbers but a
    // lone "." or "-" is not.
    std::size_t digits = i - intStart;
    if (i < text.size() && text[i] == '.') {
        const std::size_t fracStart = i + 1;
        const std::size_t fracEnd = SkipDigits(text, fracStart);
        digits += fracEnd - fracStart;
        i = fracEnd;
    }
    if (digits == 0)
        return 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        // The exponent is taken only if a digit follows the E and its sign: "1.5e+" gives length
        // 3, just the "1.5".
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-'))
            ++j;
        const std::size_t expEnd = SkipDigits(text, j);
        if (expEnd > j)
            i = expEnd;
    }
    return i;
}

std::string TwoDigits(int value) {
    std::string text = std::to_string(value);
    if (text.size() < 2)
        PadLeft(2, text, '0');
    return text;
}

} // namespace

std::string FormatFixed(Real value, int width, int decimals) {
    // -0.004 with 2 decimals prints as "-0.00". Printing zero again, instead of deleting the sign,
    // keeps the requested width.
    std::string text = PrintLongDouble("%*.*Lf", width, decimals, value);
    // A number that rounds to zero has no sign.
    if (text.find('-') != std::string::npos && text.find_first_not_of(" -0.") == std::string::npos)
        return PrintLongDouble("%*.*Lf", width, decimals, 0.0L);
    return text;
}

std::string FormatScientific(Real value, int decimals, bool powerForm) {
    // The cap is three lower than elsewhere so that the width, decimals + 3, stays in range too.
    decimals = std::clamp(decimals, 0, kMaxField - 3);
    std::string text = PrintLongDouble("%*.*LE", decimals + 3, decimals, value);
    // Infinity and NaN print without an E and stay unchanged in the power form.
    const std::size_t e = text.find('E');
    if (powerForm && e != std::string::npos)
        text.replace(e, 1, "*10^");
    return text;
}

Real ParseLongDouble(std::string_view text) {
    const std::size_t start = text.find_first_not_of(" \t\n\v\f\r");
    if (start == std::string_view::npos)
        return 0;
    text.remove_prefix(start);
    // Cutting the text first keeps strtold from accepting hexadecimal, "inf" or "nan": "0x10" is
    // read as 0.
    const std::string number(text.substr(0, DecimalPrefixLength(text)));
    if (number.empty())
        return 0;
    CLocaleScope cLocale;
    return std::strtold(number.c_str(), nullptr);
}

std::string FormatElapsed(int seconds, bool minutesForm) {
    const long long s = std::max(seconds, 0);
    const long long days = s / 86400, hours = s % 86400 / 3600, secs = s % 60;
    long long minutes = s % 3600 / 60;
    std::string text;
    if (minutesForm) {
        // Whole days count as well: the minutes field carries the whole duration.
        minutes += 60 * (hours + 24 * days);
        text = std::to_string(minutes);
    } else {
        // Once a larger field is shown, the smaller ones follow even when zero: 86400 seconds give
        // "01:00:00:00", and 3725 give "01:02:05".
        if (days >= 1)
            text = TwoDigits(static_cast<int>(days)) + ":";
        if (days >= 1 || hours >= 1)
            text += TwoDigits(static_cast<int>(hours)) + ":";
        text += TwoDigits(static_cast<int>(minutes));
    }
    return text + ":" + TwoDigits(static_cast<int>(secs));
}
