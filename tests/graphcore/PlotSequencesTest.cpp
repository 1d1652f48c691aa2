// Orbits of recursion entries in a real window: the terms and their joining lines as pixels,
// lines broken where a term is not drawn, value-table rows, families, the recorded count and
// the abort key.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>
#include <string>

#include "graphcore/FieldTrajectory.h"
#include "graphcore/PlotWin.h"
#include "platform/Messages.h"
#include "platform/Run.h"
#include "tests/drivers/TestSeam.h"
#include "tests/graphcore/DrawingWindow.h"

namespace {

constexpr std::int16_t kColour = 4;

class PlotSequencesTest : public DrawingWindowTest<> {
protected:
    // Entry 0: the recursion new x = f, new y = g, and with h new z = h in a 3-D window seen
    // from (10, 0, 0), where a point (0, y, z) appears at (y, z), in the box -3 .. 3.
    void Recursion(const char* f, const char* g, bool connect, const char* h = nullptr) {
        PlotItem& e = w_->Inventory[0];
        e.Init(h ? 312 : 212, kColour, 80);
        e.SetText(0, f);
        e.SetText(1, g);
        e.polarOption = connect ? 1 : 0; // "Punkte verbinden"
        if (h) {
            w_->Dimension = kDimension3D;
            w_->ProjectionMode = kProjectCentral;
            w_->Observer = {10, 0, 0};
            w_->SetViewVector({10, 0, 0});
            e.SetText(2, h);
            e.boxMin = {-3, -3, -3};
            e.boxMax = {3, 3, 3};
        }
        w_->Inventory.LastIndex = 0;
        w_->CompileEntry(0);
        ASSERT_NE(e.trees[0], nullptr) << f;
    }
    PlotSubRec& Start(const Point3& p, Real lastTerm, std::int16_t width = 3) {
        w_->AddSequenceStart(0, p, kColour, width, lastTerm);
        return w_->Inventory[0].attached.front();
    }
    int Iterate(PlotCanvas& c, PlotSubRec& item) {
        return w_->IterateSequence(c.dc, 0, item, nullptr, 8, 4);
    }
};

TEST_F(PlotSequencesTest, PeriodFourOrbitIsDrawnClosedAndJoinedWhenAsked) {
    // A quarter turn: (2, 1), (-1, 2), (-2, -1), (1, -2), back to (2, 1).
    const Point3 corners[] = {{2, 1, 0}, {-1, 2, 0}, {-2, -1, 0}, {1, -2, 0}};
    for (const bool connect : {false, true}) {
        SCOPED_TRACE(connect ? "joined" : "points");
        Recursion("-Y", "X", connect);
        PlotSubRec& item = Start(corners[0], 10);
        PlotCanvas c;
        EXPECT_EQ(Iterate(c, item), 0);
        EXPECT_EQ(item.endTime, 4); // closed after four terms: the count records it
        EXPECT_EQ(item.recordEnd, 0);
        for (int k = 0; k < 4; ++k) {
            const Point3& a = corners[k];
            const Point3& b = corners[(k + 1) % 4];
            EXPECT_TRUE(PaintedNear(c, a.x, a.y)) << k;
            // The sides of the square, the closing one included.
            EXPECT_EQ(PaintedNear(c, (a.x + b.x) / 2, (a.y + b.y) / 2, 0), connect) << k;
        }
        EXPECT_FALSE(PaintedNear(c, 0, 0, 3));
        EXPECT_FALSE(PaintedNear(c, 3, 3, 3));
    }
}

TEST_F(PlotSequencesTest, TermsThatAreNotDrawnBreakTheLine) {
    // y jumps to 100, out of the view, at x = 1; then returns. With "Grenzen setzen" the orbit
    // ends where it leaves the view, without it the orbit goes on.
    for (const bool limits : {true, false}) {
        SCOPED_TRACE(limits ? "limits" : "no limits");
        Recursion("X+1", "1/(X*X+0.01)", true);
        w_->Inventory[0].boundsOn = limits ? 1 : 0;
        PlotSubRec& item = Start({-3, 0, 0}, 7);
        PlotCanvas c;
        Iterate(c, item);
        EXPECT_EQ(item.endTime, limits ? 3 : 7);
        EXPECT_TRUE(PaintedNear(c, -0.5L, (1 / 4.01L + 1 / 1.01L) / 2)); // joined
        EXPECT_EQ(PaintedNear(c, 2.5L, (1 / 1.01L + 1 / 4.01L) / 2), !limits);
        for (const Real x : {0.0L, 0.5L, 1.0L, 1.5L, 2.0L})
            EXPECT_FALSE(PaintedNear(c, x, 2.5L)) << double(x); // no line to or from the jump
    }

    // An undefined successor ends the orbit after its last defined term: x = 3 has none.
    Recursion("X+1", "SQRT(2-X)", true);
    PlotSubRec& ending = Start({-3, 0, 0}, 20);
    PlotCanvas d;
    Iterate(d, ending);
    EXPECT_EQ(ending.endTime, 6);
    EXPECT_TRUE(PaintedNear(d, 3, 0));
    EXPECT_FALSE(PaintedNear(d, 3.5L, 0, 3));
}

TEST_F(PlotSequencesTest, ValueTableRowsInsteadOfDrawing) {
    struct Case {
        const char* what;
        const char* f;
        const char* g;
        bool complex;
        Point3 start;
        Real lastTerm;
        const char* rows;
    };
    const Case cases[] = {
        {"halving",
         "X/2+1",
         "Y+1",
         false,
         {0, 0, 0},
         3,
         "       0  0.0000  0.0000\r\n       1  1.0000  1.0000\r\n"
         "       2  1.5000  2.0000\r\n       3  1.7500  3.0000\r\n"},
        // Complex: z -> z/2 + i; g is not evaluated.
        {"complex",
         "Z/2+I",
         "1/0",
         true,
         {0, 0, 0},
         3,
         "       0  0.0000  0.0000\r\n       1  0.0000  1.0000\r\n"
         "       2  0.0000  1.5000\r\n       3  0.0000  1.7500\r\n"},
        {"undefined",
         "X-1",
         "SQRT(X)",
         false,
         {2, 0, 0},
         10,
         "       0  2.0000  0.0000\r\n       1  1.0000  1.4142\r\n"
         "       2  0.0000  1.0000\r\n       3 -1.0000  0.0000\r\n"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        w_->SetComplexMode(k.complex);
        if (k.complex)
            w_->SetVarComplex(9, {0, 1}); // I
        Recursion(k.f, k.g, true);
        PlotSubRec& item = Start(k.start, k.lastTerm);
        std::string table;
        w_->IvpForTable(table, 0, item, 8, 4);
        EXPECT_EQ(table, k.rows);
    }
}

TEST_F(PlotSequencesTest, InSpaceTheOrbitEndsWhereItLeavesTheEntrysBox) {
    Recursion("X", "Y+1", false, "Z-0.5");
    PlotSubRec& item = Start({0, 0, 1}, 10);
    std::string table;
    w_->IvpForTable(table, 0, item, 6, 1);
    // y = 3 lies on the box's face: the orbit ends before it.
    EXPECT_EQ(table, "     0   0.0   0.0   1.0\r\n     1   0.0   1.0   0.5\r\n"
                     "     2   0.0   2.0   0.0\r\n");
    EXPECT_EQ(item.endTime, 2);
    PlotCanvas c;
    Iterate(c, item);
    for (const Point2& q : {Point2{0, 1}, Point2{1, 0.5L}, Point2{2, 0}})
        EXPECT_TRUE(PaintedNear(c, q.x, q.y)) << double(q.x);
    EXPECT_FALSE(PaintedNear(c, 3, -0.5L, 3));
}

TEST_F(PlotSequencesTest, InSpaceAHiddenTermBreaksTheLine) {
    Recursion("X", "Y+1", true, "Z");
    w_->HiddenLines = 1;
    PlotItem& surface = w_->Inventory[1];
    surface.Init(301, kColour, 80);
    surface.visible = 1;
    w_->Inventory.LastIndex = 1;
    w_->hides = [](int, const Point3& p) { return std::fabs(p.y - 1) < 0.2L; };
    PlotSubRec& item = Start({0, -2, 0.5L}, 4);
    PlotCanvas c;
    Iterate(c, item);
    EXPECT_EQ(item.endTime, 4);
    EXPECT_TRUE(PaintedNear(c, -1.5L, 0.5L)); // joined
    EXPECT_TRUE(PaintedNear(c, 2, 0.5L));
    for (const Real y : {0.5L, 1.0L, 1.5L})
        EXPECT_FALSE(PaintedNear(c, y, 0.5L)) << double(y);
}

TEST_F(PlotSequencesTest, ATimeWindowShowsEveryCoordinateAgainstTheIndex) {
    w_->ProjectionMode = kProjectTimeSecond; // 2-D: (n, x) and (n, y)
    Recursion("X+1", "Y-1", true);
    PlotSubRec& item = Start({0, 0, 0}, 3);
    PlotCanvas c;
    Iterate(c, item);
    for (const Real n : {1.0L, 1.5L, 2.0L, 2.5L, 3.0L}) {
        EXPECT_TRUE(PaintedNear(c, n, n)) << double(n);
        EXPECT_TRUE(PaintedNear(c, n, -n)) << double(n);
        EXPECT_FALSE(PaintedNear(c, n, 0, 3)) << double(n); // x and y are not joined
    }
}

TEST_F(PlotSequencesTest, PictexExportWritesTheTermsAsOneListOfDots) {
    struct Case {
        const char* what;
        Real lastTerm;
        int dots;
        int sides;
    };
    // One dot cannot form a list: it is written twice.
    for (const Case& k : {Case{"square", 10, 5, 4}, Case{"one term", 0, 2, 0}}) {
        SCOPED_TRACE(k.what);
        Recursion("-Y", "X", true);
        PlotSubRec& item = Start({2, 1, 0}, k.lastTerm);
        std::ostringstream tex;
        w_->Pictex.SetOutput(&tex);
        w_->Pictex.running = true;
        PlotCanvas c;
        Iterate(c, item);
        w_->Pictex.running = false;
        const std::string out = tex.str();
        // The sides of the square first, then the list of dots, ended by "/".
        const std::size_t list = out.find("multiput {.} at");
        ASSERT_NE(list, std::string::npos) << out;
        EXPECT_EQ(out.find("multiput", list + 1), std::string::npos) << out;
        int sides = 0;
        for (std::size_t at = out.find("plot"); at < list; at = out.find("plot", at + 1))
            ++sides;
        EXPECT_EQ(sides, k.sides) << out; // each side once
        const std::string dots = out.substr(out.find('\n', list) + 1);
        EXPECT_EQ(std::count(dots.begin(), dots.end(), '\n'), k.dots + 1) << out;
        EXPECT_EQ(dots.substr(dots.size() - 3), "/\r\n") << out;
        EXPECT_NE(dots.find("2.00000 1.00000"), std::string::npos) << out;
    }
}

TEST_F(PlotSequencesTest, FamilyMembersEachDrawEveryStartItem) {
    Recursion("X+A", "Y", false);
    PlotItem& e = w_->Inventory[0];
    e.familyOn = 1;
    e.familyLetter = 1; // A
    e.familySteps = 2;  // A = 1, 2, 3
    e.familyMin = 1;
    e.familyMax = 3;
    Start({0, 1, 0}, 1);
    Start({0, -1, 0}, 1);
    PlotCanvas c;
    EXPECT_EQ(w_->DrawSequenceFamily(c.dc, 0), 0);
    for (const Real y : {1.0L, -1.0L}) {
        for (const Real x : {0.0L, 1.0L, 2.0L, 3.0L})
            EXPECT_TRUE(PaintedNear(c, x, y)) << double(x) << " " << double(y);
        EXPECT_FALSE(PaintedNear(c, 4, y, 3));
    }
}

TEST_F(PlotSequencesTest, KeyAEndsTheRunAndTheRestOfTheFamily) {
    Recursion("X+0.05", "Y", true);
    w_->Inventory[0].boundsOn = 0;
    Start({-4, 1, 0}, 1e30L); // bounded however large the stored count
    Start({-4, -1, 0}, 1e30L);
    w_->SetFocus();
    const TRun loop(*w_); // as inside a handler: keys wait for the polls
    testseam::PostKey(*w_, 'A');
    testseam::NextPollIn({}); // the first ask looks at the keys
    PlotCanvas c;
    EXPECT_EQ(w_->DrawSequenceFamily(c.dc, 0), kAbortKey);
    // The newest item runs first and stops soon after the key came; the older one never runs.
    EXPECT_LT(w_->Inventory[0].attached[0].endTime, 1000)
        << double(w_->Inventory[0].attached[0].endTime);
    EXPECT_EQ(w_->Inventory[0].attached[1].recordEnd, 1);
}

// A new orbit that A stopped leaves the picture not whole; one drawn to its end leaves it whole.
TEST_F(PlotSequencesTest, ANewOrbitStoppedByALeavesThePictureNotWhole) {
    Recursion("X+0.05", "Y", true);
    w_->Inventory[0].boundsOn = 0;
    w_->SetFocus();
    for (const bool stopped : {false, true}) {
        w_->GraphLayerWhole = true;
        const TRun loop(*w_); // as inside a handler: keys wait for the polls
        if (stopped)
            testseam::PostKey(*w_, 'A');
        testseam::NextPollIn({}); // the first ask looks at the keys
        // Stopped, the orbit would run on without end: it ends with the key.
        const Real lastTerm = stopped ? 1e30L : 10;
        EXPECT_EQ(w_->DrawNewSequence(0, {-4, 1, 0}, 2, lastTerm), stopped ? kAbortKey : 0);
        EXPECT_EQ(w_->GraphLayerWhole, !stopped);
    }
}

TEST_F(PlotSequencesTest, StoredCountsOutsideTheRangeAreKeptInIt) {
    Recursion("X+1", "Y", false);
    for (const Real stored : {-5.0L, std::numeric_limits<Real>::quiet_NaN()}) {
        PlotSubRec& item = Start({0, 0, 0}, stored);
        PlotCanvas c;
        Iterate(c, item);
        EXPECT_EQ(item.endTime, 0); // only the start term
        EXPECT_TRUE(PaintedNear(c, 0, 0));
        EXPECT_FALSE(PaintedNear(c, 1, 0, 3));
    }
}

TEST_F(PlotSequencesTest, NewStartItemsAreNumberedAndShownAtOnce) {
    Recursion("-Y", "X", true);
    w_->ColourSlots[8] = 5;
    {
        // A current picture: white graph layer.
        const TClientDC dc(*w_);
        w_->RebuildLayers(1, dc);
        w_->LayerIsValid[1] = true;
    }
    EXPECT_EQ(w_->DrawNewSequence(0, {2, 1, 0}, 2, 10), 0);
    {
        const TClientDC window(*w_);
        for (const Point2& q : {Point2{2, 1}, Point2{-1, 2}, Point2{0.5L, 1.5L}}) {
            const TPoint p = Pixel(q.x, q.y);
            EXPECT_NE(window.GetPixel(p.x, p.y), kWhite) << double(q.x);
        }
        const TPoint empty = Pixel(0, 0);
        EXPECT_EQ(window.GetPixel(empty.x, empty.y), kWhite);
    }
    EXPECT_TRUE(w_->Modified);

    // A window that has not painted yet gets its layers first.
    w_->Layers = {};
    EXPECT_EQ(w_->DrawNewSequence(0, {1, 1, 0}, 2, 10), 0);
    {
        const TClientDC window(*w_);
        const TPoint p = Pixel(-1, 1);
        EXPECT_NE(window.GetPixel(p.x, p.y), kWhite);
    }
    const auto& items = w_->Inventory[0].attached;
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].serial, 1);
    EXPECT_EQ(items[1].serial, 0);
    for (const PlotSubRec& item : items) {
        EXPECT_EQ(item.kind, 212);
        EXPECT_EQ(item.pen.colourIndex, 5);
        EXPECT_EQ(item.endTime, 4);
    }
}

// A window whose dy/dx solutions report which start item they were asked for.
class TTableHookWin : public TDrawingPlotWin {
public:
    int DrawTrajectory(TDC&, int entry, int startItem, std::string* table, int width,
                       int decimals) override {
        if (table)
            *table += "dy/dx item " + std::to_string(startItem) + "\r\n";
        return 0;
    }
};

using OtherTablesTest = DrawingWindowTest<TTableHookWin>;

TEST_F(OtherTablesTest, ValueTablesOfOtherEntriesComeFromTheirOwnRuns) {
    struct Case {
        std::uint16_t type;
        const char* lastRow;
    };
    // The older item starts at (0, 0) and runs x' = 1 up to t = 1.
    for (const Case& k :
         {Case{210, "   1.0   1.0   0.0\r\n"}, Case{211, "dy/dx item 1\r\n"}, Case{201, ""}}) {
        SCOPED_TRACE(k.type);
        PlotItem& e = w_->Inventory[0];
        e.Init(static_cast<std::int16_t>(k.type), kColour, 80);
        e.SetText(0, "1");
        e.SetText(1, "0");
        w_->Inventory.LastIndex = 0;
        w_->CompileEntry(0);
        w_->AddInitialValue(0, {0, 0, 0}, 0, 1, {0, 1, 2}, 0, 0, 1, 1);
        w_->AddInitialValue(0, {1, 0, 0}, 0, 1, {0, 1, 2}, 0, 0, 1, 1);
        std::string table;
        w_->IvpForTable(table, 0, e.attached[1], 6, 1); // the older item
        EXPECT_TRUE(table.ends_with(k.lastRow)) << table;
        EXPECT_EQ(table.empty(), k.type == 201) << table;
    }
}

} // namespace
