/*
 * Formats one table row completely before deciding whether it fits, so a row is added whole or not
 * at all.
 */
#include "graphcore/TableRow.h"

#include "base/NumberFormat.h"
#include "base/NumberHelpers.h"

namespace {

// Room a row must leave in the table.
constexpr std::size_t kRowReserve = 100;

void PadToWidth(std::string& s, int width) {
    if (width > 0 && s.size() < std::size_t(width))
        s.insert(0, std::size_t(width) - s.size(), ' ');
}

} // namespace

void AppendTableRow(std::string& table, int width, int decimals, Real a, Real b, const Real* c,
                    const Real* d, bool firstIsInteger, std::string_view separator) {
    std::string row =
        firstIsInteger ? std::to_string(RoundToInt(a)) : FormatFixed(a, width, decimals);
    PadToWidth(row, width);
    const Real* values[] = {&b, c, d};
    for (const Real* v : values) {
        // A missing c leaves no gap: d then directly follows b.
        if (v == nullptr)
            continue;
        std::string s = FormatFixed(*v, width < 0 ? 0 : width, decimals);
        if (width < 0)
            row += separator;
        PadToWidth(s, width);
        row += s;
    }
    // The reserve also covers the line end, which the sum leaves out. A 20-character row goes in
    // while the table is shorter than 999,880 characters.
    if (row.size() + table.size() + kRowReserve < kTableCapacity)
        table.append(row).append("\r\n");
}
