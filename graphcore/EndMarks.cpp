/*
 * Turns typed end marks into two signed numbers and back: the count of "@" picks the field and its
 * sign, the number behind them the size.
 */
#include "graphcore/EndMarks.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "framework/dialogs/IntegerText.h"

EndMarks ParseEndMarks(std::string& text) {
    const std::size_t first = text.find('@');
    if (first == std::string::npos)
        return {};
    std::size_t end = first;
    while (end < text.size() && text[end] == '@')
        ++end;
    const std::size_t count = end - first;
    const std::int32_t n = ParseLeadingInt(std::string_view(text).substr(end));
    if (count > 4 || n < 0)
        return {};
    // Cut after the checks, so a refused text stays whole; "3@@30" becomes "3" with circle 20.
    text.resize(first);
    const Real size = std::min(n, kMaxEndMark);
    switch (count) {
    case 1: return {-size, 0};
    case 2: return {size, 0};
    case 3: return {0, -size};
    default: return {0, size};
    }
}

std::string FormatEndMarks(const EndMarks& marks) {
    const auto a = static_cast<std::int64_t>(marks.circle);
    const auto b = static_cast<std::int64_t>(marks.arrow);
    if (a == 0 && b == 0)
        return {};
    // An arrow of 5 gives "@", then "@@@", then the size: "@@@@5", which parses back to +5.
    std::string text = "@";
    if (b >= 1)
        text += "@@@";
    else if (b < 0)
        text += "@@";
    if (a > 0)
        text += "@";
    return text + std::to_string(std::llabs(a) + std::llabs(b));
}
