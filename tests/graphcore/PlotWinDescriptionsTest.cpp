// The window's side of the entry descriptions: inventory lines with the entries' names, the
// window's parameters and number format; the equation dialog's formula fields; points through
// the active map entry; the inventory lines of start items.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Cp1252.h"
#include "graphcore/DescriptionText.h"
#include "graphcore/PlotWin.h"
#include "platform/Controls.h"
#include "tests/framework/TestGraphWindow.h"

namespace {

class TDescribedPlotWin : public TPlotWin {
public:
    TDescribedPlotWin() : TPlotWin(nullptr, "Unbenannt1.qv2") { WriteSettingsFlag = false; }

    // A new entry at the end of the inventory.
    PlotItem& Add(std::uint16_t type, std::int16_t kind = 0, std::int16_t source = -1) {
        // An empty inventory has LastIndex -1, so the first entry gets index 0. Nothing checks the
        // capacity here. The derived kind and the source follow Init so that Init can't overwrite
        // them.
        const int i = ++Inventory.LastIndex;
        Inventory[i].Init(static_cast<std::int16_t>(type), 1, 100);
        Inventory[i].derivedKind = kind;
        Inventory[i].firstSource = source;
        return Inventory[i];
    }
    const std::string& Line(int i) { return Inventory[i].texts[kDisplayText]; }
};

class PlotWinDescriptionsTest : public GraphWindowTest {
protected:
    void SetUp() override {
        GraphWindowTest::SetUp();
        ASSERT_TRUE(w_.Create());
    }
    TDescribedPlotWin w_;
};

TEST_F(PlotWinDescriptionsTest, InventoryLinesReadNamesParametersAndTheNumberFormat) {
    w_.Add(201).SetText(1, "x^2");
    w_.Inventory.Name(0).Set("f");
    w_.Add(208, 76, 0).SetText(3, "a+1");
    w_.Add(201, 68, 0).entryWord = 1;
    // Variable 1 is the parameter A, so "a+1" of entry 1 gives 3. With width 5 and one decimal it
    // is padded by two blanks, which follow the one after the equals sign.
    w_.SetVar(1, 2);
    w_.NumberFormat.fieldWidth = 5;
    w_.NumberFormat.decimals = 1;

    for (int i = 0; i <= w_.Inventory.LastIndex; ++i)
        w_.FormatInventoryLine(i);
    EXPECT_EQ(w_.Line(0), "y = x^2");
    EXPECT_EQ(w_.Line(1), "lin{f} @ t =   3.0");
    EXPECT_EQ(w_.Line(2), "der1{f}");

    w_.Inventory.Name(0).Clear();
    // Without a name the source is shown by its own line, so entry 2 must be described again once
    // the name is gone.
    w_.DescribeEntry(2);
    EXPECT_EQ(w_.Line(2), "der1{y = x^2}");

    std::string listLine = w_.Line(0);
    // The flag is all that is set, so the range 0 to 1 and the 20 steps are what the entry holds
    // after Init. The three decimals show that the window's one-decimal format is not used here.
    w_.Inventory[0].familyOn = 1;
    w_.AppendFamilyText(0, listLine);
    EXPECT_EQ(listLine, "y = x^2 Schar[a = 0.000 to 1.000; 20 Schritte]");

    // Indices outside the entries in use change nothing.
    w_.FormatInventoryLine(3);
    w_.DescribeEquation(-1);
    EXPECT_EQ(w_.Inventory.LastIndex, 2);
}

TEST_F(PlotWinDescriptionsTest, FormulaFieldsShowTheTextsOfOwnFormulasOnly) {
    w_.Add(201).SetText(1, "x^2");
    // Kind 83 with source 0 makes this a derived entry: its stored text "made" must not reach the
    // field.
    w_.Add(201, 83, 0).SetText(1, "made");
    TEdit field(&w_, 201, "alt", 5, 5, 100, 20);
    ASSERT_TRUE(field.Create());

    w_.ShowEntryText(0, 1, &field);
    EXPECT_EQ(field.GetText(), "x^2");
    w_.ShowEntryText(1, 1, &field);
    EXPECT_EQ(field.GetText(), "nicht zu bearbeiten");
    w_.ShowEntryText(0, 1, nullptr);
}

TEST_F(PlotWinDescriptionsTest, PointsGoThroughTheActiveMapOnlyWhenTheWindowMapsPoints) {
    // The map sends (x, y) to (x+y, 1/y): (1, 2) becomes (3, 0.5), while (1, 0) divides by zero
    // and has no image.
    PlotItem& map = w_.Add(402);
    map.trees[0] = w_.Parse("x+y").tree;
    map.trees[1] = w_.Parse("1/y").tree;
    const struct {
        bool mapsPoints;
        std::int16_t active;
        Point2 point;
        bool defined;
        Point2 image;
    } cases[] = {
        {false, 0, {1, 2}, true, {1, 2}},
        {true, -1, {1, 2}, true, {1, 2}},
        {true, 0, {1, 2}, true, {3, 0.5L}},
        {true, 0, {1, 0}, false, {}},
    };
    for (const auto& c : cases) {
        w_.MapsPoints = c.mapsPoints;
        w_.ActiveMapEntry = c.active;
        Point2 p = c.point;
        ASSERT_EQ(w_.MapPoint(p), c.defined);
        if (c.defined) {
            EXPECT_EQ(p, c.image);
        }
    }
    Point3 q{1, 2, 3};
    // MapsPoints is still true from the last case, so it is the missing active entry that leaves
    // the point as it is.
    w_.ActiveMapEntry = -1;
    EXPECT_TRUE(w_.MapPoint3D(q));
    EXPECT_EQ(q, (Point3{1, 2, 3}));
}

TEST_F(PlotWinDescriptionsTest, StartItemsAreDescribedByTheirKind) {
    const std::string longText(255, 'a');
    const struct Case {
        const char* what;
        int dimension;
        std::int16_t kind;
        // Its meaning depends on the kind: for 211 it picks the solver (0, 1 or 7 here), for 301
        // and 305 it is the axis slot, 25 for y and 26 for z.
        std::int16_t method;
        // The order of the two times gives the direction: 1.5 to -3 is "rück", and equal times
        // count as "vor". Term sequences count both ends, so 0 to 10 makes 11 terms.
        Real t0, t1;
        int decimals;
        // Where given, the formulas replace the start coordinates; in two dimensions the third one
        // is dropped.
        std::vector<std::string> texts; // a term item's formulas
        const char* line;
    } cases[] = {
        {"forward", 2, 210, 0, 0, 5, 0, {}, "( 1,-2) t =  0 vor t =  5"},
        {"backward", 2, 210, 0, 1.5L, -3, 2, {}, "(1.00,-2.00) t = 1.50 rück t = -3.00"},
        {"no time", 2, 210, 0, 2, 2, 1, {}, "(1.0,-2.0) t = 2.0 vor t = 2.0"},
        {"Euler", 2, 211, 0, 0, 1, 1, {}, "(1.0,-2.0) Schritte 0.5 Euler"},
        {"modified Euler", 2, 211, 1, 0, 1, 1, {}, "(1.0,-2.0) Schritte 0.5 mod Euler"},
        {"Runge-Kutta", 2, 211, 7, 0, 1, 1, {}, "(1.0,-2.0) Schritte 0.5 Runge-Kutta"},
        {"terms 0 to 10", 2, 212, -1, 0, 10, 1, {}, "(1.0,-2.0) = erste von 11 Terme"},
        {"space", 3, 310, 0, 0, 4, 1, {}, "(1.0,-2.0,3.0) t = 0.0 vor t = 4.0"},
        {"intersection", 3, 317, 0, 0, -4, 1, {}, "(1.0,-2.0,3.0) t = 0.0 rück t = -4.0"},
        {"level y", 3, 301, 25, 0, 1, 1, {}, "(1.0,-2.0,3.0) y-Höhenlinien"},
        {"level z", 3, 305, 26, 0, 1, 1, {}, "(1.0,-2.0,3.0) z-Höhenlinien"},
        {"level without axis", 3, 301, 0, 0, 1, 1, {}, "(1.0,-2.0,3.0) -Höhenlinien"},
        {"term item", 2, 1210, 0, 0, 1, 1, {"a", "b^2", "c"}, "(a,b^2) t = 0.0 vor t = 1.0"},
        {"term sequence", 3, 1212, 0, 0, 3, 1, {"a", "b", "c"}, "(a,b,c) = erste von 4 Terme"},
    };
    for (const Case& c : cases) {
        w_.Dimension = static_cast<std::int16_t>(c.dimension);
        PlotSubRec item(static_cast<std::uint16_t>(c.kind), 0, 1, 2,
                        static_cast<std::uint16_t>(c.method), 0, 0);
        item.start = {1, -2, 3};
        item.startTime = c.t0;
        item.endTime = c.t1;
        item.step = 0.5L;
        for (std::size_t k = 0; k < c.texts.size(); ++k)
            item.SetText(static_cast<int>(k), c.texts[k]);
        // The description comes in Cp1252, so its umlauts need converting before they match the
        // UTF-8 literals.
        EXPECT_EQ(Cp1252ToUtf8(w_.DescribeIvp(item, c.decimals)), c.line) << c.what;
    }

    // Formulas of any length, a huge term count or decimals fit one display line.
    w_.Dimension = 3;
    PlotSubRec item(1212, 0, 1, 2, 0, 0, 0);
    for (int k = 0; k < 3; ++k)
        item.SetText(k, longText);
    item.endTime = 1e300L;
    EXPECT_EQ(w_.DescribeIvp(item, 2).size(), kMaxDisplayText);
    PlotSubRec far(210, 0, 1, 2, 0, 0, 0);
    // 1e4000 has 4001 digits before the point, and 1000 decimals are asked for, so the line has to
    // be cut.
    far.start = {1e4000L, -1e4000L, 0};
    const std::string line = w_.DescribeIvp(far, 1000);
    EXPECT_EQ(line.size(), kMaxDisplayText);
    EXPECT_EQ(line.substr(0, 2), "(9"); // 1e4000 to the precision of a long double
}

} // namespace
