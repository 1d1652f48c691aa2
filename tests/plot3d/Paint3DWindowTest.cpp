// The graph pass of a 3-D window drawing its surfaces fast: patches at the places the central
// projection gives them, surfaces interleaved by depth, only the visible surfaces drawn fast,
// the colour gradient; the axis symbol of an empty window; derived surfaces that follow their
// sources.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <tuple>

#include "tests/plot3d/Paint3DScene.h"
#include "tests/plot3d/Plot3Window.h"
#include "tests/plot3d/SurfaceEntry.h"
#include "tools/CombineDlg.h"

namespace {

constexpr std::int16_t kSurfaceRed = 4;  // palette (255, 0, 0)
constexpr std::int16_t kSurfaceBlue = 6; // palette (0, 0, 255)

class Paint3DWindowTest : public Plot3WindowTest {
protected:
    PlotItem& Surface(int i, const std::string& formula, std::int16_t colour, int n = 20) {
        return PutSurface(*w_, i, formula, colour, n);
    }
    void Scene() { PutUnitScene(*w_); }
    COLORREF PixelAt(const PlotCanvas& canvas, const Point3& p) const {
        const TPoint c = ExpectedPixel3D(w_->Observer, w_->BoxCentre, w_->View, p);
        return canvas.dc.GetPixel(c.x, c.y);
    }
    COLORREF Colour(int index) const { return w_->GetColour(index); }
};

TEST_F(Paint3DWindowTest, CrossingSurfacesInterleaveInTheGraphPass) {
    Surface(0, "0.8x", kSurfaceRed);
    Surface(1, "-0.8x", kSurfaceBlue);
    Scene();
    PlotCanvas canvas;
    EXPECT_EQ(w_->PaintGraphs(canvas.dc), 0);
    EXPECT_EQ(PixelAt(canvas, {0.55L, 0.05L, 0.44L}), Colour(kSurfaceRed));
    EXPECT_EQ(PixelAt(canvas, {-0.55L, 0.05L, 0.44L}), Colour(kSurfaceBlue));
    EXPECT_EQ(PixelAt(canvas, {0.75L, -0.45L, 0.6L}), Colour(kSurfaceRed));
    EXPECT_EQ(PixelAt(canvas, {-0.75L, -0.45L, 0.6L}), Colour(kSurfaceBlue));
}

TEST_F(Paint3DWindowTest, OnlyVisibleSurfacesDrawnFastAreFilled) {
    const struct {
        const char* name;
        std::uint8_t visible;
        std::uint8_t slow;
        int divisions;
        bool filled;
    } cases[] = {{"fast", 1, 0, 20, true},
                 {"drawn slowly", 1, 1, 20, false},
                 {"hidden", 0, 0, 20, false},
                 {"finer than the node cache", 1, 0, 80, false}};
    for (const auto& c : cases) {
        PlotItem& e = Surface(0, "0", kSurfaceBlue);
        e.visible = c.visible;
        e.arrowOption = c.slow; // "Schnell zeichnen" off
        e.meshDivisions1 = e.meshDivisions2 = std::int16_t(c.divisions);
        Scene();
        PlotCanvas canvas;
        EXPECT_EQ(w_->PaintGraphs(canvas.dc), 0) << c.name;
        // The middle of a patch: a surface drawn slowly shows only its lines around it.
        EXPECT_EQ(PixelAt(canvas, {0.35L, -0.35L, 0}), c.filled ? Colour(kSurfaceBlue) : kWhite)
            << c.name;
    }
}

// z = -x in 10 x 10 patches shaded by the height of each patch's first corner, in the scene's
// height range -1..1: 100 % of the blue for the patches from x = -1 (z = 1), 0.4 + 0.6 (1 - 0.8)
// / 2 = 46 % for those from x = 0.8.
TEST_F(Paint3DWindowTest, GradientShadesPatchesByHeight) {
    PlotItem& e = Surface(0, "-x", kSurfaceBlue, 10);
    e.checkOption = 0;
    e.polynomial = 1; // "Farbverlauf"
    Scene();
    PlotCanvas canvas;
    ASSERT_EQ(w_->PaintGraphs(canvas.dc), 0);
    const COLORREF blue = Colour(kSurfaceBlue);
    const auto shaded = [&](Real share) {
        return RGB(int(std::lround(GetRValue(blue) * share)),
                   int(std::lround(GetGValue(blue) * share)),
                   int(std::lround(GetBValue(blue) * share)));
    };
    EXPECT_EQ(PixelAt(canvas, {-0.9L, 0.05L, 0.9L}), shaded(1));
    EXPECT_EQ(PixelAt(canvas, {0.9L, 0.05L, -0.9L}), shaded(0.46L));
}

TEST_F(Paint3DWindowTest, EmptyWindowShowsTheAxisSymbol) {
    w_->ColourSlots[0] = 1; // white background
    w_->ColourSlots[3] = kSurfaceBlue;
    PlotCanvas canvas;
    EXPECT_EQ(w_->PaintGraphs(canvas.dc), 0);
    EXPECT_EQ(w_->View.viewCentre, (Point2{0, 2}));
    Point2 a{-std::sqrt(48.0L), -4}; // the first arrow, then turned by 120 degrees each
    for (int k = 0; k < 3; ++k) {
        const Point2 half{a.x / 2, a.y / 2};
        EXPECT_TRUE(PaintedNear(canvas, half.x, half.y)) << k;
        EXPECT_EQ(canvas.dc.GetPixel(Pixel(half.x, half.y).x, Pixel(half.x, half.y).y),
                  Colour(kSurfaceBlue))
            << k;
        EXPECT_FALSE(PaintedNear(canvas, -half.x, -half.y, 3)) << k; // no arrow points back
        // the axis name stands on the point just beyond the tip (the third one, above the
        // top arrow, does not fit into this small window)
        const Real beyond = 1 + 1.125L * w_->View.pixelSize.x;
        const TPoint name = Pixel(a.x * beyond, a.y * beyond);
        if (k < 2) {
            EXPECT_TRUE(canvas.PaintedNear(name.x, name.y - 7, 3)) << k;
        }
        Rotate2(a, 2 * std::numbers::pi_v<Real> / 3);
    }
}

// Entry 2 = entry 0 + entry 1 and entry 3 = entry 2 * entry 1: editing entry 0 rebuilds both in
// one call, their node caches included.
TEST_F(Paint3DWindowTest, DerivedSurfacesFollowAnEditedSource) {
    Surface(0, "x", kSurfaceRed, 4);
    Surface(1, "y", kSurfaceBlue, 4);
    for (const auto& [i, kind, first] : {std::tuple{2, kCombinePlus, 0}, {3, kCombineTimes, 2}}) {
        PlotItem& e = Surface(i, "0", kSurfaceRed, 4);
        e.derivedKind = kind;
        e.firstSource = std::int16_t(first);
        e.secondSource = 1;
    }
    w_->RebuildDerived(-1);
    const std::size_t node = 3 * 5 + 4; // (x, y) = (0.5, 1)
    EXPECT_EQ(w_->Inventory[3].points[node].z, (0.5L + 1) * 1);
    w_->Inventory[0].SetText(2, "4x");
    w_->CompileEntry(0);
    w_->RebuildDerived(0);
    EXPECT_EQ(w_->Inventory[2].points[node].z, 4 * 0.5L + 1);
    EXPECT_EQ(w_->Inventory[3].points[node].z, (4 * 0.5L + 1) * 1);
}

} // namespace
