/*
 * Splits a text into printed pages without touching a device. The caller keeps one position in the
 * text: TextHasPage tells whether anything is left there, and TakePrintedPage consumes one page
 * and moves it on, so pages come out in order only.
 */
#include "framework/textwin/TextPrintLayout.h"

#include <algorithm>

#include "base/NumberHelpers.h"

int TextLinesPerPage(Real pageHeightInches, Real topMargin, int dpiY, int lineHeight) {
    const Real usable = (pageHeightInches <= 9 ? 7.5L : 10.0L) - topMargin;
    // An 11-inch page with a 1-inch margin at 300 dpi and 50-pixel lines holds 2700 / 50 = 54
    // lines. The inner max prevents a division by zero.
    const int lines = RoundToInt(usable * dpiY) / std::max(lineHeight, 1);
    return std::max(lines, 1);
}

int TextMarginPixels(Real marginInches, int dpi, int physicalOffset) {
    return RoundToInt(marginInches * dpi) - physicalOffset;
}

bool TextHasPage(std::string_view text, std::size_t position, int page) {
    return page >= 0 && position < text.size() && text[position] != '\0';
}

std::vector<std::string> TakePrintedPage(std::string_view text, std::size_t& position,
                                         int linesPerPage) {
    std::vector<std::string> lines;
    std::string line;
    auto endLine = [&lines, &line] {
        lines.push_back(std::move(line));
        line.clear();
    };
    while (static_cast<int>(lines.size()) < linesPerPage) {
        const char c = position < text.size() ? text[position] : '\0';
        if (c == '\0') {
            // The last line is added even when it is empty.
            endLine();
            break;
        }
        ++position;
        if (c == '\f') {
            endLine();
            break;
        }
        if (c == '\r' || c == '\n') {
            if (c == '\r' && position < text.size() && text[position] == '\n')
                ++position;
            endLine();
        } else if (line.size() < kPrintedLineMax) {
            line.push_back(c);
        } else {
            --position; // the character opens the continuation line
            endLine();
        }
    }
    return lines;
}
