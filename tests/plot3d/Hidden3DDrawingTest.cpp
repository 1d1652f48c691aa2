// Lines of the 3-D window drawn with their hidden parts left out, as a user sees them: a
// construction line behind a hill, the slow drawing of a surface family, the key A that stops
// it, and the parameter cycle.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/GeometryConstants.h"
#include "graphcore/AnimationSteps.h"
#include "platform/Messages.h"
#include "platform/Run.h"
#include "plot3d/Cycle.h"
#include "plot3d/SlowDrawing.h"
#include "plot3d/SlowSegments.h"
#include "tests/drivers/TestSeam.h"
#include "tests/plot3d/Hidden3DRayTest.h"
#include "tests/plot3d/Plot3Window.h"
#include "tests/support/ScreenWatcher.h"

namespace {

using geometry::kPi;

Real Hill(Real x, Real y) {
    return 2 * std::exp(-(x * x + y * y));
}

class Hidden3DDrawing : public Plot3WindowTest {
protected:
    void SetUp() override {
        Plot3WindowTest::SetUp();
        LookAtTheBoxOfThree(*w_);
    }

    // Entry i: the surface z = f over [-2, 2]^2 with the z range, drawn slowly.
    PlotItem& Surface(int i, const std::string& f, Real zMin, Real zMax) {
        return SlowSurface(*w_, i, f, zMin, zMax);
    }

    // Entry i: the planes z = A for A = 0, 0.25, .., 1.
    void FamilyOfHeights(int i) {
        PlotItem& e = Surface(i, "A", -1, 2);
        e.familyOn = 1;
        e.familyLetter = kSlotA;
        e.familySteps = 4;
        e.familyMin = 0;
        e.familyMax = 1;
    }

    // Entry 0: the parametric surface (t, u, z) over [-1, 1]^2 in divisions x divisions cells.
    void ParametricSurface(const std::string& z, std::int16_t divisions) {
        PlotItem& e = PutEntry(*w_, 0, 303, 1);
        for (int k = 0; k < 3; ++k)
            e.SetText(k, k == 0 ? std::string("t") : k == 1 ? std::string("u") : z);
        w_->CompileEntry(0);
        e.visible = 1;
        e.rangeMin1 = e.rangeMin2 = -1;
        e.rangeMax1 = e.rangeMax2 = 1;
        e.meshDivisions1 = e.meshDivisions2 = divisions;
        w_->RecomputeScene();
    }

    TPoint PixelOf(const Point3& p) const {
        const Point2 q = w_->ProjectPoint(p);
        return Pixel(q.x, q.y);
    }

    // The independent test of a point against the hill, moved toward the observer as the
    // window moves it.
    bool RayHidden(const Point3& p) const {
        Point3 lift = w_->Observer - p;
        SetLength3(lift, w_->HiddenLineTolerance);
        return DenseCrossing(
            p + lift, w_->Observer,
            [](const Point3& q, Real& g) {
                g = q.z - Hill(q.x, q.y);
                return true;
            },
            [](const Point3& q) { return std::fabs(q.x) <= 2 && std::fabs(q.y) <= 2; });
    }
};

TEST_F(Hidden3DDrawing, ALineBehindAHillHasAGapExactlyWhereTheRayTestHidesIt) {
    Surface(0, "2exp(-(x^2+y^2))", 0, 2);
    w_->HiddenLineDivisions = 200;
    w_->HideEdges = 1;
    const Point3 a{-3, -0.5L, 0.4L}, b{-0.5L, -3, 0.4L};
    constexpr int kPieces = 30;
    PlotCanvas c;
    EXPECT_EQ(DrawSegment3D(*w_, c.dc, a, b, false, kPieces), 0);
    int gaps = 0, drawn = 0;
    for (int i = 0; i < kPieces; ++i) {
        const Point3 p = a + (Real(i) / kPieces) * (b - a);
        const Point3 q = a + (Real(i + 1) / kPieces) * (b - a);
        const bool shown = !RayHidden(p) && !RayHidden(q);
        const TPoint m = PixelOf(a + ((i + 0.5L) / kPieces) * (b - a));
        EXPECT_EQ(c.PaintedNear(m.x, m.y, 1), shown) << "piece " << i;
        (shown ? drawn : gaps) += 1;
    }
    EXPECT_GT(gaps, 3);
    EXPECT_GT(drawn, 3);

    // With the hidden edges off it is one line.
    w_->HideEdges = 0;
    PlotCanvas whole;
    DrawSegment3D(*w_, whole.dc, a, b, false, kPieces);
    const TPoint m = PixelOf(a + 0.5L * (b - a));
    EXPECT_TRUE(whole.PaintedNear(m.x, m.y, 1));
}

TEST_F(Hidden3DDrawing, APointOnTheSurfaceFacingTheObserverIsNotHiddenByIt) {
    Surface(0, "2exp(-(x^2+y^2))", 0, 2);
    struct Case {
        Real x, y;
        bool hidden;
    };
    const Case cases[] = {
        {0, 0, false},        // the top
        {0.5L, 0.6L, false},  // the slope toward the observer
        {-1.2L, -1.4L, true}, // the foot behind the hill
    };
    for (const Case& k : cases) {
        const Point3 p{k.x, k.y, Hill(k.x, k.y)};
        EXPECT_EQ(w_->IsPointHidden(p), k.hidden) << double(k.x) << ", " << double(k.y);
        EXPECT_EQ(RayHidden(p), k.hidden);
    }
    // A test count of 0 from a document counts as 1.
    w_->HiddenLineDivisions = 0;
    EXPECT_FALSE(w_->IsPointHidden({0, 0, 2}));
}

TEST_F(Hidden3DDrawing, AParametricSurfaceHidesOnlyWhileItsTestsAreOn) {
    ParametricSurface("0.5", 4);
    const Point3 below{-0.3L, -0.4L, 0.2L}, above{-0.3L, -0.4L, 0.8L};
    ASSERT_FALSE(w_->IsPointHidden(below));
    w_->TestParametric = 1;
    EXPECT_TRUE(w_->IsPointHidden(below));
    EXPECT_FALSE(w_->IsPointHidden(above));
}

// The saddle z = t u over [-1, 1]^2 as a single mesh patch: its diagonals stand at z = 1 and
// z = -1. The line of sight from the point rises toward the observer and passes through the
// saddle before it leaves the patch (at (0.81, 1), where the saddle stands at 0.81 and the line
// at 0.73), but under the fold of the diagonal (at z = 0.81 there too, 0.95 above the point).
TEST_F(Hidden3DDrawing, TheFlatnessDecidesWhetherABentPatchIsCutAboutItsCentre) {
    ParametricSurface("tu", 1);
    w_->TestParametric = 1;
    const Point3 p{0.1L, 0.05L, 0.5L};
    ASSERT_EQ(w_->FlatnessFactor, 0.1L);
    EXPECT_TRUE(w_->IsPointHidden(p)) << "the bent patch is cut about its centre, as the saddle";
    w_->FlatnessFactor = 1; // "Ebenheit" 1000: every patch counts as flat
    EXPECT_FALSE(w_->IsPointHidden(p)) << "the line of sight slips under the diagonal's fold";
}

TEST_F(Hidden3DDrawing, AFamilyDrawsEveryMemberAndRestoresItsParameter) {
    FamilyOfHeights(0);
    w_->SetVar(kSlotA, 7);
    PlotCanvas c;
    EXPECT_EQ(w_->DrawFamily(c.dc, 0, kAlongFirst), 0);
    for (const Real z : {0.0L, 0.25L, 0.5L, 0.75L, 1.0L}) {
        const TPoint p = PixelOf({1, 0, z});
        EXPECT_TRUE(c.PaintedNear(p.x, p.y, 1)) << double(z);
    }
    EXPECT_EQ(w_->GetVar(kSlotA), 7);
}

TEST_F(Hidden3DDrawing, TheKeyAStopsTheSlowDrawingAndTheGraphPass) {
    FamilyOfHeights(0);
    Surface(1, "1.5", -1, 2);
    w_->SetFocus();
    const TRun loop(*w_);
    testseam::PostKey(*w_, 'A');
    PlotCanvas c;
    EXPECT_EQ(w_->PaintGraphs(c.dc), 65);
    const TPoint later = PixelOf({1, 0, 1.5L}), lastMember = PixelOf({1, 0, 1});
    EXPECT_FALSE(c.PaintedNear(later.x, later.y, 1));
    EXPECT_FALSE(c.PaintedNear(lastMember.x, lastMember.y, 1));
    EXPECT_GT(c.PaintedCount(), 0);
}

TEST_F(Hidden3DDrawing, CountsFromADocumentAreBounded) {
    PlotItem& e = Surface(0, "x/2", -1, 1);
    e.meshDivisions1 = e.meshDivisions2 = 0;
    e.curvePoints1 = 0;
    e.curvePoints2 = -32768;
    PlotCanvas c;
    EXPECT_EQ(w_->DrawFamily(c.dc, 0, kAlongFirst), 0);
    EXPECT_EQ(w_->DrawFamily(c.dc, 0, kAlongSecond), 0);
    EXPECT_GT(c.PaintedCount(), 0);
    EXPECT_EQ(BoundedCount(32767, kMaxLinesPerDirection), kMaxLinesPerDirection);
}

TEST_F(Hidden3DDrawing, CoordinateLinesOfAPointRunToItsFeet) {
    PlotItem& e = PutEntry(*w_, 0, 309, 1);
    PlotCanvas c;
    const TPen dotted(RGB(0, 0, 0), 1, PS_DOT), thick(RGB(0, 0, 0), 2);
    w_->DrawCoordinateLines(c.dc, e, {1, 2, 3}, dotted, thick);
    for (const Point3& mid : {Point3{1, 2, 1.5L}, Point3{1, 1, 3}, Point3{0.5L, 2, 3}}) {
        const TPoint p = PixelOf(mid);
        EXPECT_TRUE(c.PaintedNear(p.x, p.y, 1));
    }
}

TEST_F(Hidden3DDrawing, ArcsOfACylindricalOrSphericalPointRunFromAngle0ToIt) {
    struct Case {
        const char* what;
        int system;
        Real r, p, q;   // the values of the point's three coordinate formulas
        Point3 on, off; // a point of an arc, and one of no arc or line
    };
    const Real s = std::sqrt(2.0L);
    const Case cases[] = {
        {"cylindrical, a quarter turn", 1, 2, kPi / 2, 1, {s, s, 1}, {-s, s, 1}},
        {"cylindrical, beyond a whole turn: the circle", 1, 2, 7, 1, {-s, -s, 1}, {0, 0, 2}},
        {"cylindrical, negative angle",
         1,
         2,
         -1,
         1,
         {2 * std::cos(-0.5L), 2 * std::sin(-0.5L), 1},
         {s, s, 1}},
        {"spherical: latitude circle and meridian", 2, 2, kPi / 2, kPi / 2, {s, s, 0}, {-s, s, 0}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        PlotItem& e = PutEntry(*w_, 0, 309, 1);
        for (int j = 0; j < 3; ++j)
            e.SetText(j, "1");
        w_->CompileEntry(0);
        e.typeChoice = static_cast<std::int16_t>(k.system);
        e.periodic = 1; // arcs on
        e.meshDivisions1 = 10;
        e.trees[0]->value.re = k.r;
        e.trees[1]->value.re = k.p;
        e.trees[2]->value.re = k.q;
        const Point3 c = k.system == 1
                             ? Point3{k.r * std::cos(k.p), k.r * std::sin(k.p), k.q}
                             : Point3{k.r * std::sin(k.q) * std::cos(k.p),
                                      k.r * std::sin(k.q) * std::sin(k.p), k.r * std::cos(k.q)};
        e.extraReals[0] = c.x;
        e.extraReals[1] = c.y;
        e.extraReals[2] = c.z;
        PlotCanvas canvas;
        const TPen pen;
        w_->DrawCoordinateCurves(canvas.dc, e, pen, pen, pen);
        const TPoint on = PixelOf(k.on), off = PixelOf(k.off);
        EXPECT_TRUE(canvas.PaintedNear(on.x, on.y, 1));
        EXPECT_FALSE(canvas.PaintedNear(off.x, off.y, 1));
    }
}

TEST_F(Hidden3DDrawing, SegmentArrowheadsStandAtTheEndsTheChoiceNames) {
    // Painted pixels in the square of 25 x 25 pixels about the end: a head adds to the line's.
    auto paintedAt = [&](const PlotCanvas& c, const Point3& end) {
        const TPoint t = PixelOf(end);
        int n = 0;
        for (int y = t.y - 12; y <= t.y + 12; ++y)
            for (int x = t.x - 12; x <= t.x + 12; ++x)
                n += c.Painted(x, y);
        return n;
    };
    int line1 = 0, line2 = 0; // without heads
    const Point3 p1{-1.5L, 0, 0}, p2{1.5L, 0, 0};
    w_->Axes.arrowsShown = true;
    w_->Axes.filledArrows = true;
    struct Case {
        int choice;
        bool atFirst, atSecond;
    };
    for (const Case& k :
         {Case{0, false, false}, Case{1, true, false}, Case{2, false, true}, Case{3, true, true}}) {
        PlotItem& e = PutEntry(*w_, 0, 308, 1);
        const char* texts[7] = {"-1.5", "0", "0", "1.5", "", "0", "0"};
        for (int j = 0; j < 7; ++j)
            e.SetText(j, texts[j]);
        w_->CompileEntry(0);
        e.visible = 1;
        e.rangeMin1 = 0;
        e.rangeMax1 = 1;
        e.curvePoints1 = 20;
        e.typeChoice = static_cast<std::int16_t>(k.choice);
        e.arrowSizeLess10 = 30;
        PlotCanvas c;
        EXPECT_EQ(w_->DrawSegmentEntry(c.dc, 0), 0);
        EXPECT_EQ(e.curvePoints1, 20);
        const TPoint middle = PixelOf({0, 0, 0});
        EXPECT_TRUE(c.PaintedNear(middle.x, middle.y, 1)) << k.choice;
        if (k.choice == 0) {
            line1 = paintedAt(c, p1);
            line2 = paintedAt(c, p2);
        }
        EXPECT_EQ(paintedAt(c, p1) > line1 + 5, k.atFirst) << k.choice;
        EXPECT_EQ(paintedAt(c, p2) > line2 + 5, k.atSecond) << k.choice;
    }
}

TEST_F(Hidden3DDrawing, ACycleRunsBackOrJumpsToTheStartAndChangesItsDelay) {
    struct Case {
        const char* what;
        bool reverse;
        std::string keys;
        int delay;
        Real value;
        int delayAfter;
    };
    // 100 steps from 0 to 1, starting at the upper end.
    const Case cases[] = {
        {"back and forth", true, "XA", 150, 0.99L, 150},
        {"round", false, "XA", 150, 0, 150},
        {"faster", true, "SSA", 10, 0.98L, 5},
        {"slower", true, "LA", 150, 0.99L, 155},
        {"a document's endless delay waits at most the longest", true, "LA", 2147483647, 0.99L,
         kMaxPhotoDelay},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        w_->PhotoDelay = k.delay;
        w_->SetFocus();
        const TRun loop(*w_);
        for (const char key : k.keys)
            testseam::PostKey(*w_, static_cast<UINT>(key));
        Real lower = 0, value = 1, upper = 1;
        RunCycle(*w_, lower, value, upper, k.reverse);
        EXPECT_NEAR(value, k.value, 1e-12L);
        EXPECT_EQ(w_->PhotoDelay, k.delayAfter);
        EXPECT_FALSE(w_->AnimationRunning());
    }
}

// A 3-D window whose overlay shows the cycled value as the shade of a square.
class TCycleWin : public TTestPlot3Win {
public:
    int PaintOverlays(TDC& dc) override {
        dc.FillRect({0, 0, 40, 40}, TBrush(RGB(static_cast<int>(value * 200), 0, 0)));
        return TTestPlot3Win::PaintOverlays(dc);
    }
    Real value = 0;
};
using CycleOnScreen = DrawingWindowTest<TCycleWin>;

// Read back from the screen while the cycle runs: its steps are seen one after the other.
TEST_F(CycleOnScreen, EveryStepIsOnTheScreenWhileTheCycleRuns) {
    w_->PhotoDelay = 0;
    w_->SliderSteps = 10;
    w_->SetFocus();
    const TRun loop(*w_);
    constexpr std::size_t kPicturesWanted = 4; // the picture before and three steps
    TScreenWatcher watcher(*w_, {{20, 20}});
    watcher.Watch(kPicturesWanted, kScreenWatchPatience, [&] { testseam::PostKey(*w_, 'A'); });
    Real lower = 0, upper = 1;
    RunCycle(*w_, lower, w_->value, upper, false);
    EXPECT_GE(watcher.Pictures().size(), kPicturesWanted);
}

} // namespace
