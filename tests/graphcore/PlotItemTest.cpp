// Setting up, copying and testing graph entries.
#include <gtest/gtest.h>

#include "formula/ExprTree.h"
#include "graphcore/PlotItem.h"

namespace {

struct BufferCase {
    std::int16_t type;
    std::size_t points, reals, pairs, bytes;
};

TEST(PlotItemTest, BuffersFollowTheType) {
    for (const BufferCase& c :
         {BufferCase{301, 6000, 6000, 6000, 6000}, BufferCase{316, 6000, 6000, 6000, 6000},
          BufferCase{305, 0, 0, 0, 0}, BufferCase{213, 9, 9, 0, 0}, BufferCase{215, 0, 128, 0, 0},
          BufferCase{219, 120, 288, 24, 0}, BufferCase{201, 0, 0, 0, 0}}) {
        const PlotItem item(c.type, 2, 50);
        EXPECT_EQ(item.points.size(), c.points) << c.type;
        EXPECT_EQ(item.reals.size(), c.reals) << c.type;
        EXPECT_EQ(item.pixelPairs.size(), c.pairs) << c.type;
        EXPECT_EQ(item.bytes.size(), c.bytes) << c.type;
    }
}

TEST(PlotItemTest, InitGivesTheStartingValues) {
    const PlotItem curve(201, 6, 80);
    EXPECT_EQ(curve.type, 201);
    EXPECT_EQ(curve.firstSource, -1);
    EXPECT_EQ(curve.secondSource, -1);
    EXPECT_EQ(curve.typeWord, 50);
    EXPECT_EQ(curve.gridColour, 10);
    EXPECT_EQ(curve.initCount, 80);
    EXPECT_EQ(curve.visible, 1);
    EXPECT_EQ(curve.pen, (PenSpec{6, 1, 0}));
    EXPECT_EQ(curve.typeReal, 0.2L);
    EXPECT_EQ(curve.intervalFrom, -5);
    EXPECT_EQ(curve.intervalTo, 5);
    EXPECT_EQ(curve.box2Max, (Point3{1, 1, 1}));
    EXPECT_EQ(curve.curvePoints2, 150);
    EXPECT_EQ(curve.meshDivisions1, 36);

    const PlotItem field(210, 6, 80);
    EXPECT_EQ(field.pen.colourIndex, 4);
    EXPECT_EQ(field.typeWord, 0);

    const PlotItem polynomial(213, 6, 80);
    EXPECT_EQ(polynomial.type, 201);
    EXPECT_TRUE(polynomial.IsPolynomial());
}

} // namespace
