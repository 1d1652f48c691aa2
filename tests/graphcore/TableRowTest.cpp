// Value-table rows of trajectories and sequences.
#include <gtest/gtest.h>

#include <string>

#include "graphcore/TableRow.h"

namespace {

// Appends rows to a table text and compares the whole text, first for the column layout and then
// for the size limit. A width of -1 puts the separator between columns, a positive one aligns them
// right, and a null column is left out.
TEST(TableRowTest, ColumnsByWidth) {
    const Real c = -3, d = 1234567.5L;
    struct Case {
        int width;
        bool firstIsInteger;
        const Real* c;
        const Real* d;
        const char* row;
    };
    for (const Case& k : {
             Case{-1, false, &c, nullptr, "0.75\t2.25\t-3.00\r\n"},
             Case{10, false, nullptr, nullptr, "      0.75      2.25\r\n"},
             Case{10, true, &c, nullptr, "         1      2.25     -3.00\r\n"},
             Case{6, false, nullptr, &d, "  0.75  2.251234567.50\r\n"}, // never cut short
         }) {
        std::string table = "head\r\n";
        AppendTableRow(table, k.width, 2, 0.75L, 2.25L, k.c, k.d, k.firstIsInteger, "\t");
        EXPECT_EQ(table, std::string("head\r\n") + k.row) << k.width;
    }
}

TEST(TableRowTest, FullTableTakesNoMoreRows) {
    std::string table(kTableCapacity - 120, 'x');
    AppendTableRow(table, 5, 1, 1, 2, nullptr, nullptr, false, "\t");
    // Two columns of 5 and the line end make 12 characters. The row is taken with 120 characters
    // left and refused with 108.
    EXPECT_EQ(table.size(), kTableCapacity - 120 + 12);
    const std::string full = table;
    AppendTableRow(table, 5, 1, 1, 2, nullptr, nullptr, false, "\t");
    EXPECT_EQ(table, full);
}

} // namespace
