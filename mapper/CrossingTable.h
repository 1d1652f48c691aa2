#pragma once
// The table of the images of a grid's crossings: a header row of the y values, then one row
// per x value with the image (u,v) of every crossing of that row.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "base/PlaneGeometry.h"
#include "mapper/MapGrid.h"

// The text padded with blanks on the left to the width; a longer text is cut at the width.
std::string RightAligned(std::string_view text, std::size_t width);

struct CrossingTableFormat {
    int fieldWidth = 10;                     // W: the window's number field width
    std::function<std::string(Real)> number; // a value in the window's number format
    std::string undefined;                   // the cell of a crossing without an image
    std::size_t limit = 0;                   // most characters the text may have
};

// The point (x, y) becomes its image; false where the map is undefined.
using CrossingImage = std::function<bool(Real x, Real y, Point2& image)>;

// The table into out, lines ended by CR LF. False, out untouched, when the grid's table would
// need more than limit characters (estimated as 2 (nx + 2)(ny + 2)(W + 4) before anything is
// evaluated, and checked again on the text itself).
bool BuildCrossingTable(const GridSpec& grid, const CrossingImage& image,
                        const CrossingTableFormat& format, std::string& out);
