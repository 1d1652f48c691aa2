#pragma once
// The text of a value table, free of any window: the cells in the table's number format, the
// header line of each entry type, the rows of curves and the cutting of a long table into the
// sections the window shows one at a time. Every text here grows as it needs to.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/Complex.h"

// A table never grows beyond this many characters.
inline constexpr std::size_t kTableTextLimit = 1'000'000;
// A shown section holds at most this many characters.
inline constexpr std::size_t kTableSectionChars = 30'000;

// How the cells are written: d decimals; without tabs each cell is fitted to the width w
// (blanks in front, or cut to its first w characters); with tabs the further columns follow
// the separator unpadded.
struct TableLayout {
    int width = 10;
    int decimals = 5;
    bool tabs = false;
    std::string separator = "\t";
};

// The value in fixed notation with the decimals, at least decimals + 2 characters wide.
std::string TableNumber(Real value, int decimals);
// The text fitted to the width: blanks in front of a shorter one, a longer one cut.
std::string FittedCell(std::string text, int width);

// The column names of the entry type (empty for a type without a header) and the header line
// made of them: each name fitted to the width, with tabs to the decimals and joined by the
// separator; the line ends with CR LF. Empty for a type without a header.
std::vector<std::string_view> TableColumns(std::uint16_t type);
std::string TableHeader(std::uint16_t type, const TableLayout& layout);

// Appends one row of a curve table: the first value fitted to the width, then each further
// value as the layout says, or, when the row has no values, the undefined text fitted to the
// width; CR LF.
void AppendCurveRow(std::string& table, Real first, std::optional<std::span<const Real>> values,
                    const TableLayout& layout, std::string_view undefinedText);

// Appends a cell after a row's first: with tabs the separator and the text, else the text
// fitted to the width.
void AppendTableCell(std::string& table, std::string_view text, const TableLayout& layout);

// Where each section of the text begins: the first at 0, and while the rest from the last
// start is longer than a section, the next after the last line feed among the section's
// characters (a line longer than a section is cut at the section's length).
std::vector<std::size_t> TableSectionStarts(std::string_view text);
