/*
 * Turns numbers and names into the text of a value table and finds where that text may be cut.
 * Rows and header are built from fitted cells, and TableSectionStarts works afterwards on the
 * finished text. Nothing is kept between calls: the layout and the growing string come from the
 * caller.
 */
#include "tools/TableWinText.h"

#include "base/NumberFormat.h"
#include "base/TextHelpers.h"
#include "graphcore/EntryTypeCodes.h"

std::string TableNumber(Real value, int decimals) {
    // The width leaves room for one digit and the point: with 5 decimals, 0.125 fills exactly 7
    // characters as "0.12500".
    return FormatFixed(value, decimals + 2, decimals);
}

std::string FittedCell(std::string text, int width) {
    PadLeft(width, text, ' ');
    return text;
}

std::vector<std::string_view> TableColumns(std::uint16_t type) {
    using namespace type_code;
    switch (type) {
    case kExplicit:
    case kSlopeField: return {"x", "y"};
    case kPolar: return {"t", "r", "x", "y"};
    case kParametric:
    case kSystem: return {"t", "x", "y"};
    case kSequence: return {"n", "x", "y"};
    case kSpaceCurve:
    case kSpaceSegment:
    case kSpaceSystem: return {"t", "x", "y", "z"};
    case kSpaceSequence: return {"n", "x", "y", "z"};
    case 317: return {"x", "y", "z"};
    default: return {};
    }
}

std::string TableHeader(std::uint16_t type, const TableLayout& layout) {
    const std::vector<std::string_view> names = TableColumns(type);
    if (names.empty())
        return {};
    std::string line;
    for (std::size_t k = 0; k < names.size(); ++k) {
        if (layout.tabs && k > 0)
            line += layout.separator;
        line += FittedCell(std::string(names[k]), layout.tabs ? layout.decimals : layout.width);
    }
    return line + "\r\n";
}

void AppendCurveRow(std::string& table, Real first, std::optional<std::span<const Real>> values,
                    const TableLayout& layout, std::string_view undefinedText) {
    table += FittedCell(TableNumber(first, layout.decimals), layout.width);
    if (!values) {
        // One undefined cell stands for all the further columns, and with tabs it too is padded,
        // without a separator.
        table += FittedCell(std::string(undefinedText), layout.width);
    } else {
        for (const Real v : *values)
            AppendTableCell(table, TableNumber(v, layout.decimals), layout);
    }
    table += "\r\n";
}

void AppendTableCell(std::string& table, std::string_view text, const TableLayout& layout) {
    if (layout.tabs)
        table.append(layout.separator).append(text);
    else
        table += FittedCell(std::string(text), layout.width);
}

std::vector<std::size_t> TableSectionStarts(std::string_view text) {
    std::vector<std::size_t> starts{0};
    while (text.size() - starts.back() > kTableSectionChars) {
        const std::size_t start = starts.back();
        // With the last line feed at offset 29989 the next section starts at 29990, so the CR LF
        // stays with its row. Without a line feed it starts at 30000. Either way the start moves
        // forward, so the loop ends; a rest of exactly 30000 characters is not cut.
        const std::size_t lf = text.substr(start, kTableSectionChars).rfind('\n');
        starts.push_back(lf == std::string_view::npos ? start + kTableSectionChars
                                                      : start + lf + 1);
    }
    return starts;
}
