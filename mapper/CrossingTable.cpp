/*
 * Lays the images of a grid's crossings out as fixed-width text, padding or cutting the pieces
 * with RightAligned so that the columns line up. The size is bounded before the first number is
 * formatted, and the finished text is handed over in the last step.
 */
#include "mapper/CrossingTable.h"

#include <algorithm>

#include "base/TextHelpers.h"

namespace {

constexpr std::string_view kCornerText = "x \\ y";
constexpr std::string_view kHeaderGap = "    ";

} // namespace

std::string RightAligned(std::string_view text, std::size_t width) {
    // This early return keeps width - text.size() below from wrapping around. The cut keeps the
    // front: "12345" at width 3 becomes "123".
    if (text.size() >= width)
        return std::string(text.substr(0, width));
    return std::string(width - text.size(), ' ') + std::string(text);
}

bool BuildCrossingTable(const GridSpec& grid, const CrossingImage& image,
                        const CrossingTableFormat& format, std::string& out) {
    const int nx = grid.xDivisions, ny = grid.yDivisions;
    const std::size_t w = static_cast<std::size_t>(std::max(format.fieldWidth, 1));
    const std::size_t estimate = 2 * std::size_t(nx + 2) * std::size_t(ny + 2) * (w + 4);
    // Negative counts may wrap in the estimate above, but nx and ny are tested first and reject
    // them.
    if (nx < 1 || ny < 1 || estimate > format.limit)
        return false;
    const Real dx = (grid.xMax - grid.xMin) / nx;
    const Real dy = (grid.yMax - grid.yMin) / ny;
    std::string text;
    text.reserve(estimate);
    text += RightAligned(kCornerText, w + 1);
    for (int j = 0; j <= ny; ++j)
        text +=
            RightAligned(format.number(grid.yMin + j * dy), 2 * w + 3) + std::string(kHeaderGap);
    text += kLineEnd;
    for (int i = 0; i <= nx; ++i) {
        // Multiplied out from the edge instead of summed step by step, so rounding errors do not
        // pile up from row to row.
        const Real x = grid.xMin + i * dx;
        text += RightAligned(format.number(x), w + 1);
        for (int j = 0; j <= ny; ++j) {
            Point2 uv;
            const std::string cell = image(x, grid.yMin + j * dy, uv)
                                         ? "(" + RightAligned(format.number(uv.x), w + 1) + "," +
                                               RightAligned(format.number(uv.y), w + 1) + ")"
                                         : "(" + format.undefined + ")";
            // Brackets, comma and two fields of W + 1 make 2W + 5 characters; padded to 2W + 7
            // they match the header's 2W + 3 plus its gap of 4, 27 characters for W = 10.
            text += RightAligned(cell, 2 * w + 7);
        }
        text += kLineEnd;
    }
    if (text.size() > format.limit)
        return false;
    out = std::move(text);
    return true;
}
