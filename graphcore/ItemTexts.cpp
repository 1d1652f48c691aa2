/*
 * Scans numbers out of free text and rewrites an equation as an expression. ScanNumber cuts the
 * text into runs of number characters and converts those that pass a shape test.
 */
#include "graphcore/ItemTexts.h"

#include <algorithm>
#include <cstdlib>

#include "base/CLocale.h"

namespace {

bool IsNumberChar(char c) {
    return (c >= '0' && c <= '9') || c == '-' || c == '.';
}

// The run is judged as a whole: "1-2" is dropped, not split into 1 and -2, and a lone "-" fails
// for want of a digit.
bool IsWellFormed(std::string_view run) {
    return std::count(run.begin(), run.end(), '.') <= 1 &&
           run.find('-', 1) == std::string_view::npos &&
           std::any_of(run.begin(), run.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

std::size_t ScanNumber(std::string_view text, std::span<Real> out) {
    const std::size_t capacity = std::min(out.size(), kMaxScannedNumbers);
    // strtold follows the current locale; with a decimal comma it would read "2.5" as 2.
    CLocaleScope cLocale;
    std::size_t count = 0;
    std::size_t i = 0;
    while (i < text.size() && count < capacity) {
        if (!IsNumberChar(text[i])) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && IsNumberChar(text[end]))
            ++end;
        const std::string run(text.substr(i, end - i));
        if (IsWellFormed(run))
            out[count++] = std::strtold(run.c_str(), nullptr);
        i = end;
    }
    return count;
}

bool EquationToExpression(std::string& out, std::string_view equation, std::size_t maxChars) {
    const std::size_t eq = equation.find('=');
    if (eq == std::string_view::npos || eq + 1 >= equation.size())
        return false;
    const std::string_view left = equation.substr(0, eq);
    const std::string_view right = equation.substr(eq + 1);
    // The 3 counts "-(" and ")": "y=x+1" becomes "x+1-(y)", 1 + 3 + 3 = 7 characters.
    if (left.size() + right.size() + 3 > maxChars)
        return false;
    out.assign(right);
    out.append("-(").append(left).append(")");
    return true;
}
