// The 3-D window's overlay: the cursor crosses of the intersection-point and trace dialogs, the
// secant, tangent and Frenet frame of a traced helix, checked at pixels where the points are
// projected by the test's own perspective.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "base/GeometryConstants.h"
#include "graphcore/PlotSubRec.h"
#include "plot3d/IntersectionPointsDlg.h"
#include "resources/Ids.h"
#include "tests/drivers/TestSeam.h"
#include "tests/graphcore/Plot11Window.h"
#include "tests/plot3d/Plot3Window.h"
#include "tests/plot3d/View3DPerspective.h"
#include "tools/TraceDlg.h"
#include "tools/TrajTraceDlg.h"

namespace {

using geometry::kPi;
constexpr int kCursorSlot = 1, kTangentSlot = 4, kSecantSlot = 5, kFrenetSlot = 9;

// The helix (cos t, sin t, t/4) and its derivative, written again here.
Point3 Helix(Real t) {
    return {std::cos(t), std::sin(t), t / 4};
}
Point3 HelixVelocity(Real t) {
    return {-std::sin(t), std::cos(t), Real(0.25)};
}

class Overlays3D : public Plot3WindowTest {
protected:
    void SetUp() override {
        Plot3WindowTest::SetUp();
        // Colours no graph, axis or box uses.
        const std::int16_t colours[][2] = {
            {kCursorSlot, 2}, {kTangentSlot, 3}, {kSecantSlot, 5}, {kFrenetSlot, 6}};
        for (const auto& [slot, colour] : colours)
            w_->ColourSlots[slot] = colour;
        PlotItem& curve = PutCompiledEntry(*w_, 0, 304, {"cos(t)", "sin(t)", "t/4"});
        curve.pen.colourIndex = 7;
        curve.rangeMin1 = 0;
        curve.rangeMax1 = 2 * kPi;
        w_->RecomputeScene();
        w_->UpdateMenuState(false);
    }
    COLORREF Ink(int slot) const { return w_->PenColour(w_->ColourSlots[slot]); }
    void Redraw() {
        w_->InvalidateLayer(0);
        TClientDC dc(*w_);
        w_->DrawPicture(dc);
    }
    TPoint PixelOf(const Point3& p) const {
        const Point2 q = Perspective(w_->Observer, w_->BoxCentre, p);
        return Pixel(q.x, q.y);
    }
    // A pixel within r of the projection of p (moved by the offset) shows the colour.
    bool InkNear(const Point3& p, COLORREF colour, TPoint offset = {0, 0}, int r = 1) const {
        TClientDC window(*w_);
        const TPoint c = PixelOf(p);
        for (int dy = -r; dy <= r; ++dy)
            for (int dx = -r; dx <= r; ++dx)
                if (window.GetPixel(c.x + offset.x + dx, c.y + offset.y + dy) == colour)
                    return true;
        return false;
    }
    // The cross of 7-pixel arms in the cursor colour at the projection of p.
    bool CrossAt(const Point3& p) const {
        const COLORREF ink = Ink(kCursorSlot);
        return InkNear(p, ink, {-6, 0}, 0) && InkNear(p, ink, {6, 0}, 0) &&
               InkNear(p, ink, {0, -6}, 0) && InkNear(p, ink, {0, 6}, 0);
    }
    TTraceDlg& OpenTrace() {
        w_->RouteCommand(kCmTrace);
        auto* d = dynamic_cast<TTraceDlg*>(w_->SpaceTraceDialog);
        EXPECT_NE(d, nullptr);
        return *d;
    }
    static void Go(TTraceDlg& d, const char* value) {
        testseam::TypeText(d, kIde1, value);
        testseam::PressKey(d, VK_RETURN);
    }
};

TEST_F(Overlays3D, TheTraceCursorAndItsTangentAreDrawnWhereTheHelixIsProjected) {
    TTraceDlg& d = OpenTrace();
    Go(d, "pi");
    const Point3 p = Helix(kPi), v = HelixVelocity(kPi);
    Redraw();
    EXPECT_TRUE(CrossAt(p));
    EXPECT_FALSE(InkNear(p + 0.5L * v, Ink(kTangentSlot)));

    ASSERT_TRUE(testseam::Click(d, kIdx2)); // "Tangente"
    Redraw();
    EXPECT_TRUE(InkNear(p + 0.5L * v, Ink(kTangentSlot)));
    EXPECT_TRUE(InkNear(p + 0.25L * v, Ink(kTangentSlot)));

    // Hidden by "Schließen": nothing of the trace is left.
    ASSERT_TRUE(testseam::Click(d, IDCANCEL));
    Redraw();
    EXPECT_FALSE(CrossAt(p));
    EXPECT_FALSE(InkNear(p + 0.5L * v, Ink(kTangentSlot)));
}

TEST_F(Overlays3D, TheSecantStartsAtTheSmallerParameterAndTheTangentMovesToTheReference) {
    TTraceDlg& d = OpenTrace();
    Go(d, "2");
    ASSERT_TRUE(testseam::Click(d, kIdx1)); // "Sekante": the cursor becomes the reference
    const Point3 r = Helix(2);
    Redraw();
    EXPECT_TRUE(InkNear(r, Ink(kSecantSlot))); // only the dot: the secant has no length yet

    // The cursor below the reference: the arrow runs from the cursor to the reference point,
    // its length the mean speed |P - R| / |tP - tR| (here tP - tR = -1).
    Go(d, "1");
    const Point3 p = Helix(1), secant = r - p;
    Redraw();
    EXPECT_TRUE(InkNear(p + 0.5L * secant, Ink(kSecantSlot)));
    EXPECT_TRUE(InkNear(p + 0.9L * secant, Ink(kSecantSlot)));

    // With "Tangente" too, the tangent stands at the reference point.
    ASSERT_TRUE(testseam::Click(d, kIdx2));
    Redraw();
    EXPECT_TRUE(InkNear(r + 0.5L * HelixVelocity(2), Ink(kTangentSlot)));
    EXPECT_FALSE(InkNear(p + 0.5L * HelixVelocity(1), Ink(kTangentSlot)));
}

TEST_F(Overlays3D, TheFrenetFrameShowsTheUnitTangentNormalAndBinormal) {
    TTraceDlg& d = OpenTrace();
    Go(d, "pi");
    ASSERT_TRUE(testseam::Click(d, kIdx4)); // "Frenet"
    Redraw();
    // At t = pi: T = (0, -1, 1/4) / |.|, N = (1, 0, 0), B = T x N.
    const Point3 p = Helix(kPi);
    const Real s = std::sqrt(Real(1) + Real(1) / 16);
    const Point3 t{0, -1 / s, Real(0.25) / s}, n{1, 0, 0};
    const Point3 b{t.y * n.z - t.z * n.y, t.z * n.x - t.x * n.z, t.x * n.y - t.y * n.x};
    for (const Point3& v : {t, n, b}) {
        EXPECT_TRUE(InkNear(p + 0.5L * v, Ink(kFrenetSlot)));
        EXPECT_TRUE(InkNear(p + 0.8L * v, Ink(kFrenetSlot)));
    }
}

TEST_F(Overlays3D, ArrowheadsFollowTheWindowAndVektordichteDoublesTheWidth) {
    TTraceDlg& d = OpenTrace();
    Go(d, "pi");
    ASSERT_TRUE(testseam::Click(d, kIdx2)); // "Tangente"
    const Point3 tip = Helix(kPi) + HelixVelocity(kPi);
    const auto inkCount = [&](const Point3& at, int r) {
        TClientDC window(*w_);
        const TPoint c = PixelOf(at);
        int n = 0;
        for (int dy = -r; dy <= r; ++dy)
            for (int dx = -r; dx <= r; ++dx)
                n += window.GetPixel(c.x + dx, c.y + dy) == Ink(kTangentSlot);
        return n;
    };
    w_->Axes.arrowsShown = false;
    Redraw();
    const int bare = inkCount(tip, 12);
    w_->Axes.arrowsShown = true;
    Redraw();
    const int headed = inkCount(tip, 12);
    EXPECT_GT(headed, bare + 4) << "the head adds its wings at the tip";

    w_->Axes.arrowsShown = false;
    const int thin = inkCount(Helix(kPi), 40);
    ASSERT_TRUE(testseam::Click(d, kIdx3)); // "Vektordichte"
    EXPECT_TRUE(w_->ThickTracePens);
    Redraw();
    EXPECT_GE(inkCount(Helix(kPi), 40), thin * 3 / 2);
}

TEST_F(Overlays3D, OnAStraightCurveTheFrenetFrameIsTheUnitTangentAlone) {
    w_->FileNew();
    PlotItem& line = PutCompiledEntry(*w_, 0, 304, {"t", "0", "0"});
    line.rangeMin1 = -2;
    line.rangeMax1 = 2;
    w_->RecomputeScene();
    w_->UpdateMenuState(false);
    TTraceDlg& d = OpenTrace();
    Go(d, "-1");
    ASSERT_TRUE(testseam::Click(d, kIdx4));
    Redraw();
    const Point3 p{-1, 0, 0};
    EXPECT_TRUE(InkNear(p + Point3{0.5L, 0, 0}, Ink(kFrenetSlot)));
    for (const Point3& across :
         {Point3{0, 0.5L, 0}, Point3{0, 0, 0.5L}, Point3{0, -0.5L, 0}, Point3{0, 0, -0.5L}})
        EXPECT_FALSE(InkNear(p + across, Ink(kFrenetSlot)));
}

TEST_F(Overlays3D, TheIntersectionDialogMarksItsPointWhileShown) {
    PlotItem& plane = PutCompiledEntry(*w_, 1, 315, {"0", "0", "1", "0,0,1", "", "6"});
    plane.rangeMin1 = plane.rangeMin2 = -3;
    plane.rangeMax1 = plane.rangeMax2 = 3;
    w_->RecomputeScene();
    w_->UpdateMenuState(false);
    w_->RouteCommand(kCmIntersections);
    auto* d = dynamic_cast<TIntCSDlg*>(w_->IntersectionPointsDialog);
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(d->PointShown);
    const Point3 p = Helix(4); // z = t/4 = 1
    Redraw();
    EXPECT_TRUE(CrossAt(p));
    ASSERT_TRUE(testseam::Click(*d, IDCANCEL));
    Redraw();
    EXPECT_FALSE(CrossAt(p));
}

TEST_F(Overlays3D, ATrajectoryVectorIsCutWhereItPassesBehindASurface) {
    RegisterTrajectoryTrace();
    w_->FileNew();
    PlotItem& surface = PutCompiledEntry(*w_, 0, 301, {"", "", "0"});
    surface.rangeMin1 = surface.rangeMin2 = -2;
    surface.rangeMax1 = surface.rangeMax2 = 2;
    surface.meshDivisions1 = surface.meshDivisions2 = 10;
    // z' = -1 from (0.5, 0.5, 0.5), run only a little, so that the vector stands alone.
    PlotItem& system = PutCompiledEntry(*w_, 1, 310, {"0", "0", "-1"});
    PlotSubRec run(310, 0, 1, 2, 2, 0, 0);
    run.start = {0.5L, 0.5L, 0.5L};
    run.endTime = 0.01L;
    run.pen = {9, 1, 0};
    system.attached.insert(system.attached.begin(), std::move(run));
    ASSERT_EQ(w_->HideEdges, 0);
    w_->RecomputeScene();
    w_->UpdateMenuState(false);
    w_->RouteCommand(kCmTraceTrajectory);
    auto* d = dynamic_cast<TTraceTrajDlg*>(w_->TraceTrajDialog);
    ASSERT_NE(d, nullptr);
    testseam::TypeText(*d, kIde1, "0");
    testseam::PressKey(*d, VK_RETURN);
    Redraw();
    const Point3 a{0.5L, 0.5L, 0.5L}, v{0, 0, -1};
    const COLORREF ink = w_->PenColour(9);
    EXPECT_TRUE(InkNear(a + 0.25L * v, ink)); // above the surface
    EXPECT_FALSE(InkNear(a + 0.8L * v, ink)); // below it, hidden
    EXPECT_EQ(w_->HideEdges, 0);
    TraceTrajDialogMaker() = nullptr;
}

} // namespace
