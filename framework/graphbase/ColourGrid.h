#pragma once
// The layout of the colour window: the 61 palette cells in a grid of 6 columns and 10 rows
// with entry 0 alone above the first column, and the box of the slot's current colour. The
// client area is 8 cells wide and 14 cells tall.
#include <array>
#include <optional>
#include <string>

#include "framework/docwin/ErrorCodes.h"
#include "framework/graphbase/Palette.h"

struct CellBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    friend bool operator==(const CellBox&, const CellBox&) = default;
};

struct CellSize {
    int width = 0;  // client width / 8
    int height = 0; // client height / 14
};

CellSize ColourCellSize(int clientWidth, int clientHeight);

// The cell of a palette entry, one pixel wider and taller than the cell pitch.
CellBox PaletteCellBox(int entry, CellSize cell);
// The box of the slot's current colour: columns 3 to 5 of row 1.
CellBox CurrentColourBox(CellSize cell);

// The entry that a left click in grid column c and row r picks: rows 1 to 10 hold entries
// (r - 1) * 6 + c for columns 1 to 6; row 0 holds entry 0 in column 1 only.
std::optional<int> PickedEntry(int column, int row);
// The entry under a client point; none outside the grid or in a window too small for cells.
std::optional<int> EntryAtPoint(int x, int y, CellSize cell);
// Whether a right click at the point lies on the current-colour row (columns 1 to 5).
bool OnCurrentColourRow(int x, int y, CellSize cell);

// The three fields of the RGB dialog, each read from its first 29 characters as a decimal
// integer (no number reads as 0). A value outside 0..255 gives 17 and leaves `colour` alone.
ErrorCode ParseRgbFields(const std::array<std::string, 3>& fields, ColourRef& colour);
