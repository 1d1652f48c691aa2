/*
 * Turns a client size into cell sizes, entries into boxes and clicks back into entries.
 * PaletteCellBox and EntryAtPoint are inverses and share an offset of two rows above the grid, so
 * a change to one must be matched in the other. ParseRgbFields stands apart and only checks typed
 * colour values.
 */
#include "framework/graphbase/ColourGrid.h"

#include <string_view>

#include "framework/dialogs/IntegerText.h"

namespace {

constexpr int kGridColumns = 6;
constexpr int kGridRows = 10;

CellBox Cell(int column, int row, CellSize cell) {
    // The extra pixel makes neighbouring boxes overlap by one, so that they share a border line.
    return {cell.width * column, cell.height * row, cell.width * (column + 1) + 1,
            cell.height * (row + 1) + 1};
}

} // namespace

CellSize ColourCellSize(int clientWidth, int clientHeight) {
    return {clientWidth / 8, clientHeight / 14};
}

CellBox PaletteCellBox(int entry, CellSize cell) {
    if (entry <= 0)
        return Cell(1, 2, cell);
    // Entry 8 gives column 7 % 6 + 1 = 2 and grid row 7 / 6 + 1 = 2, which is client row 4.
    const int column = (entry - 1) % kGridColumns + 1;
    const int row = (entry - 1) / kGridColumns + 1;
    return Cell(column, row + 2, cell);
}

CellBox CurrentColourBox(CellSize cell) {
    return {3 * cell.width, cell.height, 5 * cell.width, 2 * cell.height};
}

std::optional<int> PickedEntry(int column, int row) {
    if (column < 1 || column > kGridColumns || row < 0 || row > kGridRows)
        return std::nullopt;
    if (row == 0)
        return column == 1 ? std::optional<int>(0) : std::nullopt;
    return (row - 1) * kGridColumns + column;
}

std::optional<int> EntryAtPoint(int x, int y, CellSize cell) {
    // Must precede the divisions: a client narrower than 8 or lower than 14 pixels has cells of
    // size 0.
    if (cell.width <= 0 || cell.height <= 0 || x < 0 || y < 0)
        return std::nullopt;
    return PickedEntry(x / cell.width, y / cell.height - 2);
}

bool OnCurrentColourRow(int x, int y, CellSize cell) {
    if (cell.width <= 0 || cell.height <= 0 || x < 0 || y < 0)
        return false;
    const int column = x / cell.width;
    return column >= 1 && column <= 5 && y / cell.height == 1;
}

ErrorCode ParseRgbFields(const std::array<std::string, 3>& fields, ColourRef& colour) {
    std::array<int, 3> value{};
    for (std::size_t i = 0; i < fields.size(); ++i) {
        value[i] = ParseLeadingInt(std::string_view(fields[i]).substr(0, 29));
        if (value[i] < 0 || value[i] > 255)
            return kErrOutOfRange;
    }
    // Assigned only after all three fields passed, so a bad blue cannot leave a half-changed
    // colour.
    colour = MakeColour(value[0], value[1], value[2]);
    return kErrNone;
}
