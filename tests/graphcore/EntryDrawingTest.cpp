// Visibility of model points, hidden points behind surfaces, dots, curve steps and the cut of a
// line to a disc.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>

#include "graphcore/DiscClip.h"
#include "graphcore/PointEvaluation.h"
#include "tests/graphcore/DrawingWindow.h"

namespace {

using EntryDrawingTest = DrawingWindowTest<>;

TEST(DiscClipTest, CutsTheLineOrTheSegmentToTheCircle) {
    struct Case {
        const char* name;
        Point2 a, b;
        bool both;
        int result;
        Point2 a2, b2;
    };
    // The unit circle about (1, 1).
    const Case cases[] = {
        {"line through the centre, both", {-5, 1}, {5, 1}, true, kDiscClipped, {0, 1}, {2, 1}},
        {"reversed keeps a's side", {5, 1}, {-5, 1}, true, kDiscClipped, {2, 1}, {0, 1}},
        {"touching line", {-3, 2}, {4, 2}, false, kDiscTouching, {1, 2}, {1, 2}},
        {"line passing by", {-3, 3}, {4, 3}, true, kDiscMissed, {-3, 3}, {4, 3}},
        {"degenerate line", {0, 0}, {0, 0}, true, kDiscMissed, {0, 0}, {0, 0}},
        {"segment inside", {0.5L, 1}, {1.5L, 1}, false, kDiscClipped, {0.5L, 1}, {1.5L, 1}},
        {"inside to outside", {1, 1}, {1, 9}, false, kDiscClipped, {1, 1}, {1, 2}},
        {"outside to inside", {1, -9}, {1, 1.5L}, false, kDiscClipped, {1, 0}, {1, 1.5L}},
        {"across", {1, -9}, {1, 9}, false, kDiscClipped, {1, 0}, {1, 2}},
        {"end on the circle stays",
         {1, 2.0005L},
         {1, 1},
         false,
         kDiscClipped,
         {1, 2.0005L},
         {1, 1}},
        {"segment beside the disc", {1, 5}, {1, 9}, false, kDiscMissed, {1, 5}, {1, 9}},
    };
    for (const Case& c : cases) {
        Point2 a = c.a, b = c.b;
        EXPECT_EQ(TPlotWin::ClipSegmentToDisc({1, 1}, 1, a, b, c.both), c.result) << c.name;
        EXPECT_NEAR(a.x, c.a2.x, 1e-12L) << c.name;
        EXPECT_NEAR(a.y, c.a2.y, 1e-12L) << c.name;
        EXPECT_NEAR(b.x, c.b2.x, 1e-12L) << c.name;
        EXPECT_NEAR(b.y, c.b2.y, 1e-12L) << c.name;
    }
}

TEST_F(EntryDrawingTest, VisibleIn2DIsStrictlyInsideTheViewBox) {
    EXPECT_TRUE(w_->IsPointVisible({4.99L, -3.7L, 0}));
    EXPECT_FALSE(w_->IsPointVisible({5, 0, 0}));
    EXPECT_FALSE(w_->IsPointVisible({0, -3.75L, 0}));
    EXPECT_FALSE(w_->IsPointVisible({0, std::numeric_limits<Real>::quiet_NaN(), 0}));
}

// Entries 0..5: one visible surface of each hook's kind, an invisible surface, a curve.
void AddSurfaces(TPlotWin& w) {
    const int types[] = {301, 302, 305, 315, 306, 303, 304};
    const int count = static_cast<int>(std::size(types));
    for (int i = 0; i < count; ++i) {
        w.Inventory[i].Init(static_cast<std::int16_t>(types[i]), 6, 80);
        w.Inventory[i].visible = i != 5;
    }
    w.Inventory.LastIndex = static_cast<std::int16_t>(count - 1);
}

TEST_F(EntryDrawingTest, HiddenPointsAskEachVisibleSurfaceFromAPointMovedTowardTheObserver) {
    w_->Dimension = kDimension3D;
    w_->BoxMin = {-2, -2, -2};
    w_->BoxMax = {2, 2, 2};
    w_->Observer = {10, 0, 0};
    AddSurfaces(*w_);
    const Point3 p{1, 0, 0};

    // Without hidden lines no surface is asked.
    EXPECT_FALSE(w_->IsPointHidden(p));
    EXPECT_TRUE(w_->IsPointVisible(p));
    EXPECT_TRUE(w_->calls.empty());

    w_->HiddenLines = 1;
    w_->HiddenLineTolerance = 0.25L;
    EXPECT_FALSE(w_->IsPointHidden(p));
    const std::vector<std::string> expected = {"explicit", "cyl", "implicit", "plane", "param"};
    ASSERT_EQ(w_->calls.size(), expected.size());
    for (std::size_t k = 0; k < expected.size(); ++k) {
        EXPECT_EQ(w_->calls[k].hook, expected[k]);
        EXPECT_EQ(w_->calls[k].entry, int(k));
        EXPECT_EQ(w_->calls[k].p, (Point3{1.25L, 0, 0}));
    }

    // A parametric surface on show moves the point ten times as far; the first surface that
    // hides it answers.
    w_->calls.clear();
    w_->ParametricSurfaces = 1;
    w_->hides = [](int entry, const Point3&) { return entry == 2; };
    EXPECT_TRUE(w_->IsPointHidden(p));
    EXPECT_FALSE(w_->IsPointVisible(p));
    ASSERT_EQ(w_->calls.size(), 6u); // 0, 1, 2 for IsPointHidden, again for IsPointVisible
    EXPECT_EQ(w_->calls[2].p, (Point3{3.5L, 0, 0}));

    // Outside the box (bounds included) the point is not visible, hidden or not.
    w_->hides = [](int, const Point3&) { return false; };
    EXPECT_TRUE(w_->IsPointVisible({2, 2, -2}));
    EXPECT_FALSE(w_->IsPointVisible({2.01L, 0, 0}));
}

TEST_F(EntryDrawingTest, PlotPixelSetsOnePixelOrADotAndRefusesPointsOutside) {
    PlotCanvas c;
    const int red = 4; // a palette entry
    ASSERT_TRUE(w_->PlotPixel(c.dc, {1, 1}, red, 0));
    const TPoint p = Pixel(1, 1);
    EXPECT_EQ(c.dc.GetPixel(p.x, p.y), w_->GetColour(red));
    EXPECT_EQ(c.PaintedCount(), 1);

    ASSERT_TRUE(w_->PlotPixel(c.dc, {-1, -1}, red, 3));
    EXPECT_GT(c.PaintedCount(), 10); // a filled dot of about 7 pixels across
    const TPoint q = Pixel(-1, -1);
    EXPECT_TRUE(c.Painted(q.x, q.y));

    const Real inf = std::numeric_limits<Real>::infinity();
    const int before = c.PaintedCount();
    EXPECT_FALSE(w_->PlotPixel(c.dc, {6, 0}, red, 0));
    EXPECT_FALSE(w_->PlotPixel(c.dc, {inf, 0}, red, 3));
    EXPECT_FALSE(w_->PlotPixel(c.dc, {0, std::nan("")}, red, 0));
    EXPECT_EQ(c.PaintedCount(), before);

    // A printer always gets the dot.
    PlotCanvas printed;
    w_->Printing = true;
    ASSERT_TRUE(w_->PlotPixel(printed.dc, {1, 1}, red, 2));
    w_->Printing = false;
    EXPECT_GT(printed.PaintedCount(), 1);
}

// Draws the polyline through the points as curve steps, starting at the first.
void Steps(TPlotWin& w, TDC& dc, TDC* second, std::initializer_list<Point3> points) {
    Point2 previous{points.begin()->x, points.begin()->y};
    for (auto p = points.begin() + 1; p != points.end(); ++p)
        w.DrawStepSegment(dc, second, *p, previous, 0, 2);
}

TEST_F(EntryDrawingTest, CurveStepsAreSegmentsOrDotsAndGoToTheWindowOnlyWhenFollowed) {
    PlotCanvas c, window;
    Steps(*w_, c.dc, &window.dc, {{-4, 0, 0}, {0, 0, 0}, {0, 3, 0}});
    EXPECT_TRUE(PaintedNear(c, -2, 0));
    EXPECT_TRUE(PaintedNear(c, 0, 1.5L));
    EXPECT_FALSE(PaintedNear(c, -2, 1.5L, 5));
    EXPECT_EQ(window.PaintedCount(), 0);

    PlotCanvas flashed, followed;
    w_->Flash = 1;
    w_->Follow = 1;
    Steps(*w_, flashed.dc, &followed.dc, {{-4, 0, 0}, {0, 0, 0}, {0, 3, 0}});
    for (PlotCanvas* d : {&flashed, &followed}) {
        EXPECT_TRUE(PaintedNear(*d, 0, 0) && PaintedNear(*d, 0, 3));
        EXPECT_FALSE(PaintedNear(*d, -2, 0, 3));
    }
}

TEST_F(EntryDrawingTest, AStepBackIntoTheViewStartsWhereTheCurveReallyWas) {
    PlotCanvas c;
    Steps(*w_, c.dc, nullptr, {{0, 0, 0}, {20, -10, 0}, {0, 3, 0}});
    // The way out along y = -x/2 is cut at the right edge.
    EXPECT_TRUE(PaintedNear(c, 4, -2));
    // The way back comes from (20, -10): at x = 4.5 it is at y = 0.85 on the line to (0, 3)...
    EXPECT_TRUE(PaintedNear(c, 4.5L, -10 + 13 * 15.5L / 20));
    // ... and not on a line from the edge point (5, -2.5).
    EXPECT_FALSE(PaintedNear(c, 2.5L, -2.5L + 5.5L / 2, 2));
}

TEST_F(EntryDrawingTest, UndefinedPointsAreNeitherDrawnNorJoined) {
    PlotCanvas c;
    const Real nan = std::numeric_limits<Real>::quiet_NaN();
    Steps(*w_, c.dc, nullptr, {{-4, 1, 0}, {-2, 1, 0}, {nan, 1, 0}, {2, 1, 0}, {4, 1, 0}});
    EXPECT_TRUE(PaintedNear(c, -3, 1));
    EXPECT_TRUE(PaintedNear(c, 3, 1));
    EXPECT_FALSE(PaintedNear(c, 0, 1, 3));
}

TEST_F(EntryDrawingTest, StepsDuringAPictexExportBecomePointsOfTheCurve) {
    PlotCanvas c;
    std::ostringstream tex;
    w_->Pictex.SetOutput(&tex);
    w_->Pictex.running = true;
    w_->Pictex.PictexBeginCurve();
    Steps(*w_, c.dc, nullptr, {{-4, 0, 0}, {0, 0, 0}, {9, 0, 0}});
    EXPECT_EQ(w_->Pictex.curvePoints, 2); // the last one cut at the edge
    w_->Pictex.PictexEndCurve();
    w_->Pictex.running = false;
    EXPECT_EQ(c.PaintedCount(), 0);
    EXPECT_NE(tex.str().find("0.00000 0.00000"), std::string::npos) << tex.str();
    EXPECT_EQ(tex.str().find("9.00000"), std::string::npos) << tex.str();
}

TEST_F(EntryDrawingTest, ComponentSegmentsDrawEachCoordinateAgainstT) {
    PlotCanvas c;
    w_->SetVar(kSlotT, 4);
    w_->DrawComponentSegments(c.dc, nullptr, -4, {3, -3, 0}, {1, -1, 0});
    EXPECT_TRUE(PaintedNear(c, 0, 2));  // x from 1 to 3
    EXPECT_TRUE(PaintedNear(c, 0, -2)); // y from -1 to -3
    EXPECT_FALSE(PaintedNear(c, 0, 0, 3));
}

} // namespace
