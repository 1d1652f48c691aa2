// Setting up, copying and testing graph entries.
#include <gtest/gtest.h>

#include "base/ByteWriter.h"
#include "formula/ExprTree.h"
#include "graphcore/MarkedPoint.h"
#include "graphcore/PlotItem.h"

namespace {

// Checks how graph entries behave in memory: which buffers and starting values the constructor
// gives for a type, what the copying methods carry over, and how the tests on type and position
// answer. FilledPolynomial builds one source with something in each kind of content, and the
// Assign and CopyFrom tests compare their results with it. BufferCase holds expected element
// counts, not sizes in bytes.
struct BufferCase {
    std::int16_t type;
    std::size_t points, reals, pairs, bytes;
};

TEST(PlotItemTest, BuffersFollowTheType) {
    // The buffers depend on the type passed in, not on the one stored: 213 is stored as 201 but
    // has nine points, while a plain 201 has none.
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
    // The literal needs its L, because 0.2 as a double is a different number where long double is
    // wider.
    EXPECT_EQ(curve.typeReal, 0.2L);
    EXPECT_EQ(curve.intervalFrom, -5);
    EXPECT_EQ(curve.intervalTo, 5);
    EXPECT_EQ(curve.box2Max, (Point3{1, 1, 1}));
    EXPECT_EQ(curve.curvePoints2, 150);
    EXPECT_EQ(curve.meshDivisions1, 36);

    // A field of type 210 does not take the colour passed in: 6 is given, 4 is stored.
    const PlotItem field(210, 6, 80);
    EXPECT_EQ(field.pen.colourIndex, 4);
    EXPECT_EQ(field.typeWord, 0);

    const PlotItem polynomial(213, 6, 80);
    // Type 213 exists as a constructor argument only. The entry becomes a 201 that IsPolynomial
    // tells apart, so code that looks at the type alone sees an ordinary curve.
    EXPECT_EQ(polynomial.type, 201);
    EXPECT_TRUE(polynomial.IsPolynomial());
}

// A polynomial with one text, a tree, an attached item, a marked point and buffer contents.
PlotItem FilledPolynomial() {
    PlotItem item(213, 9, 70);
    item.SetText(1, "x^2-1");
    // The constant 2.5 does not match the text x^2-1, so a tree compiled anew from the text would
    // not pass for a clone of this one. The smart pointer takes ownership of the node.
    item.trees[1].reset(NewConstantNode(2.5L));
    item.attached.emplace_back(211, -1, -1, -1, 2, 0, 1);
    AddMarkedPoint(item.marks, 1, {1, 0, 0, 0}, 1, "Nullstelle");
    // Index 8 is the last of the nine points, so a copy that stops early is noticed.
    item.points[8] = {8, 64, 0};
    item.reals[0] = -1;
    item.rangeMax1 = 4;
    return item;
}

TEST(PlotItemTest, DeepAssignClonesTreesListsAndBuffers) {
    const PlotItem source = FilledPolynomial();
    PlotItem copy;
    copy.Assign(source, true);
    EXPECT_TRUE(copy.IsPolynomial());
    EXPECT_EQ(static_cast<const PlotFields&>(copy), static_cast<const PlotFields&>(source));
    EXPECT_EQ(copy.texts, source.texts);
    ASSERT_NE(copy.trees[1], nullptr);
    // Each entry owns its trees. With a shared node, destroying one entry would leave the other
    // with a dangling pointer.
    EXPECT_NE(copy.trees[1].get(), source.trees[1].get());
    EXPECT_EQ(copy.trees[1]->value.re, 2.5L);
    EXPECT_EQ(copy.attached.size(), 1u);
    EXPECT_EQ(copy.marks, source.marks);
    EXPECT_EQ(copy.points, source.points);
    EXPECT_EQ(copy.reals, source.reals);
}

TEST(PlotItemTest, ShallowAssignTakesFieldsAndTextsOnly) {
    const PlotItem source = FilledPolynomial();
    PlotItem copy;
    copy.Assign(source, false);
    EXPECT_EQ(static_cast<const PlotFields&>(copy), static_cast<const PlotFields&>(source));
    EXPECT_EQ(copy.pen, (PenSpec{9, 1, 0}));
    EXPECT_EQ(copy.initCount, 70);
    EXPECT_EQ(copy.texts[1], "x^2-1");
    EXPECT_EQ(copy.trees[1], nullptr);
    EXPECT_TRUE(copy.attached.empty());
    EXPECT_TRUE(copy.marks.empty());
    // The buffer has the polynomial's size but not its contents: the {8, 64, 0} of the source is
    // absent.
    EXPECT_EQ(copy.points, std::vector<Point3>(9));
}

TEST(PlotItemTest, CopyFromKeepsTheDestinationType) {
    PlotItem surface(301, 1, 50);
    surface.CopyFrom(FilledPolynomial(), true);
    // The source is stored as 201, yet the destination stays 301, while rangeMax1 shows that other
    // fields did come across.
    EXPECT_EQ(surface.type, 301);
    EXPECT_EQ(surface.rangeMax1, 4);
    // The surface keeps its own buffers; the source's nine points fill their start.
    ASSERT_EQ(surface.points.size(), 6000u);
    EXPECT_EQ(surface.points[8], (Point3{8, 64, 0}));
}

TEST(PlotItemTest, TextsAreCutToTheirLimit) {
    PlotItem item(201, 1, 50);
    item.SetText(0, std::string(300, 'x'));
    EXPECT_EQ(item.texts[0].size(), kFormulaTextChars);
    // The length 13 (6 + 1 + 6) is given explicitly because a view made from the bare literal
    // would already end at the zero, and SetText would never meet it.
    item.SetText(2, std::string_view("sin(x)\0cos(x)", 13));
    EXPECT_EQ(item.texts[2], "sin(x)");
}

TEST(PlotItemTest, ContainsPointIsStrictOnEveryFace) {
    const PlotItem item(301, 1, 50); // box 0..1 on every axis
    EXPECT_TRUE(item.ContainsPoint({0.5L, 0.5L, 0.5L}));
    // The first three points lie exactly on a face (x = 0, y = 1, z = 0) and the last lies beyond
    // one, so lower and upper faces both count as outside.
    for (const Point3& p : {Point3{0, 0.5L, 0.5L}, Point3{0.5L, 1, 0.5L}, Point3{0.5L, 0.5L, 0},
                            Point3{0.5L, 0.5L, 1.5L}})
        EXPECT_FALSE(item.ContainsPoint(p)) << p.x << " " << p.y << " " << p.z;
}

TEST(PlotItemTest, ClearOptionFlagsClearsTheTypeOptionsOnly) {
    PlotItem item(201, 1, 50);
    for (std::uint8_t* option :
         {&item.familyOn, &item.fixedInterval, &item.visible, &item.pointOption, &item.restricted,
          &item.checkOption, &item.boundsOn, &item.autonomous, &item.optionByte, &item.altMode,
          &item.paramOption, &item.periodic, &item.arrowOption, &item.polynomial,
          &item.polarOption})
        *option = 1;
    item.ClearOptionFlags();
    ByteWriter out;
    WritePlotItemImage(out, item);
    // The option bytes 46 to 60 of the image.
    const std::vector<std::uint8_t> options(out.Bytes().begin() + 46, out.Bytes().begin() + 61);
    // Position i is image byte 46 + i. The zeros are pointOption (49) and the run from altMode
    // (55) to polarOption (60), the polynomial flag among them; visible and the family, interval
    // and bounds options survive.
    EXPECT_EQ(options, (std::vector<std::uint8_t>{1, 1, 1, 0, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0}));
}

TEST(PlotItemTest, MeshAndSurfaceTypes) {
    for (std::int16_t type : {301, 302, 303, 306, 307, 315, 316}) {
        const PlotItem item(type, 1, 50);
        EXPECT_TRUE(item.IsMeshType(true)) << type;
        EXPECT_EQ(item.IsParamSurface(), type == 303 || type == 306 || type == 307 || type == 316)
            << type;
    }
    const PlotItem implicit(305, 1, 50);
    // The argument true narrows the question: the implicit type 305 counts as a mesh type with
    // false only, and 304 does not count even then.
    EXPECT_TRUE(implicit.IsMeshType(false));
    EXPECT_FALSE(implicit.IsMeshType(true));
    EXPECT_FALSE(PlotItem(304, 1, 50).IsMeshType(false));
}

} // namespace
