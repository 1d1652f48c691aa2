#pragma once
// How a text window's text is laid out on printed pages.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "base/Complex.h"

// Longest printed line; longer lines continue on the next printed line.
inline constexpr std::size_t kPrintedLineMax = 255;

// Lines on one page: the usable height is 7.5 inches less the top margin on pages up to
// 9 inches, else 10 inches less the top margin; at least one line, so printing always ends.
int TextLinesPerPage(Real pageHeightInches, Real topMargin, int dpiY, int lineHeight);

// A margin as a device position: the margin in pixels less the printer's physical offset.
int TextMarginPixels(Real marginInches, int dpi, int physicalOffset);

// Whether printing goes on: the page number is not negative and text is left.
bool TextHasPage(std::string_view text, std::size_t position, int page);

// The lines of the page that starts at `position`, which moves on to the next page's start.
// Carriage return (with a following line feed), a lone line feed and the end of the text end a
// line; a form feed ends the line and the page.
std::vector<std::string> TakePrintedPage(std::string_view text, std::size_t& position,
                                         int linesPerPage);
