// Explicit, polar and parametric curves drawn by the 2-D window: where their pixels are, where
// they break, families, tangent arrows, end marks, and their PiCTeX form.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <sstream>

#include "base/GeometryConstants.h"
#include "framework/framewin/ZEBWing.h"
#include "tests/plot2d/CurveWindow.h"

namespace {

using geometry::kPi;

using CurveDrawingTest = CurveWindowTest;

TEST_F(CurveDrawingTest, AnExplicitCurveLiesOnTheMappedPixelsOfItsPoints) {
    Explicit("x^2");
    PlotCanvas c;
    EXPECT_EQ(Draw(c), 0);
    for (Real x : {-1.8L, -1.5L, -0.5L, 0.0L, 1.0L, 1.9L})
        EXPECT_TRUE(PaintedNear(c, x, x * x)) << x;
    EXPECT_EQ(c.dc.GetPixel(Pixel(0, 0).x, Pixel(0, 0).y), CurveColour());
    for (const Point2 off : {Point2{0, 1}, Point2{1, 0}, Point2{-1, 2}})
        EXPECT_FALSE(PaintedNear(c, off.x, off.y)) << off.x << " " << off.y;
}

TEST_F(CurveDrawingTest, PolarAndParametricCurvesRunThroughTheirPoints) {
    struct Case {
        const char* what;
        std::uint16_t type;
        std::vector<std::string> texts;
        Point2 on[4];
    };
    const Case cases[] = {
        {"polar circle r = 2", 202, {"", "", "2"}, {{2, 0}, {0, 2}, {-2, 0}, {0, -2}}},
        {"parametric ellipse", 203, {"3*cos(t)", "2*sin(t)"}, {{3, 0}, {0, 2}, {-3, 0}, {0, -2}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Curve(0, k.type, k.texts, 0, 2 * kPi);
        PlotCanvas c;
        EXPECT_EQ(Draw(c), 0);
        for (const Point2& p : k.on)
            EXPECT_TRUE(PaintedNear(c, p.x, p.y)) << p.x << " " << p.y;
        EXPECT_FALSE(PaintedNear(c, 0, 0, 10));
    }
}

TEST_F(CurveDrawingTest, PolarCurvesWithOnlyPositiveRadiiLeaveOutTheOthers) {
    // r = t - 3: at t = 1.5 the radius is -1.5, the point (-1.5 cos 1.5, -1.5 sin 1.5).
    const Point2 negative{-1.5L * std::cos(1.5L), -1.5L * std::sin(1.5L)};
    const Point2 positive{1.5L * std::cos(4.5L), 1.5L * std::sin(4.5L)};
    for (bool onlyPositive : {false, true}) {
        PlotItem& e = Curve(0, 202, {"", "", "t-3"}, 0, 6);
        e.restricted = onlyPositive;
        PlotCanvas c;
        Draw(c);
        EXPECT_EQ(PaintedNear(c, negative.x, negative.y), !onlyPositive);
        EXPECT_TRUE(PaintedNear(c, positive.x, positive.y));
    }
}

TEST_F(CurveDrawingTest, FamilyMembersAreDrawnEachOnItsOwn) {
    // y = x/4 + A for A = -2 .. 2; a join of one member's end with the next member's start
    // would cross x = 0 at A + 1/2.
    for (std::int16_t steps : {4, -4}) {
        SCOPED_TRACE(steps);
        PlotItem& e = Explicit("x/4+A");
        e.familyOn = 1;
        e.familyLetter = 1;
        e.familySteps = steps;
        e.familyMin = -2;
        e.familyMax = 2;
        e.typeWord = 0;
        w_->SetVar(1, 7);
        PlotCanvas c;
        EXPECT_EQ(Draw(c), 0);
        EXPECT_EQ(w_->GetVar(1), 7); // the parameter is given back
        for (Real a : {-2, -1, 0, 1, 2})
            EXPECT_TRUE(PaintedNear(c, 0, a)) << a;
        for (Real a : {-1.5L, -0.5L, 0.5L, 1.5L})
            EXPECT_FALSE(PaintedNear(c, 0, a, 2)) << a;
        // Shown member by member: the window shows the members at once.
        TClientDC window(*w_);
        const TPoint p = Pixel(0, 2);
        EXPECT_EQ(window.GetPixel(p.x, p.y) == CurveColour(), steps < 0);
    }
}

TEST_F(CurveDrawingTest, TangentDoesNotJoinItsBranchesAcrossThePoles) {
    Explicit("tan(x)");
    PlotCanvas c;
    Draw(c);
    EXPECT_TRUE(PaintedNear(c, 1, std::tan(1.0L)));
    EXPECT_TRUE(PaintedNear(c, -4, std::tan(-4.0L)));
    for (Real pole : {-3 * kPi / 2, -kPi / 2, kPi / 2, 3 * kPi / 2})
        for (Real y = -3; y <= 3; y += 0.5L)
            EXPECT_FALSE(PaintedNear(c, pole, y)) << pole << " " << y;
}

TEST_F(CurveDrawingTest, StepsAreJoinedOnlyWithoutJumpDetection) {
    // "@" after the density: the riser of floor(x) at x = 1 is drawn.
    for (std::uint8_t noJumpCheck : {0, 1}) {
        Explicit("floor(x)").pointOption = noJumpCheck;
        PlotCanvas c;
        Draw(c);
        EXPECT_TRUE(PaintedNear(c, 0.5L, 0));
        EXPECT_EQ(PaintedNear(c, 1, 0.5L), noJumpCheck != 0);
        EXPECT_TRUE(w_->JumpDetection());
    }
}

TEST_F(CurveDrawingTest, QuotientsBreakOnlyAtPolesWithinTheView) {
    // In the view y = -100 .. 100 the samples of 1/x next to 0 (at +-0.0125, density 1) lie in
    // the view; at density -21 those of sin(x)/x lie at +-0.26, where the curve is near 1.
    struct Case {
        const char* f;
        std::int16_t density;
        bool joined;
    };
    for (const Case& k : {Case{"1/x", 1, false}, Case{"sin(x)/x", -21, true}}) {
        SCOPED_TRACE(k.f);
        w_->SetViewBox(0, 0, 5, 100, true);
        PlotItem& e = Explicit(k.f);
        e.density = k.density;
        PlotCanvas c;
        Draw(c);
        EXPECT_TRUE(PaintedNear(c, 2, (k.joined ? std::sin(2.0L) : 1) / 2));
        EXPECT_EQ(PaintedNear(c, 0, k.joined ? 0.98L : 0), k.joined);
        for (Real y = -20; y <= 20 && !k.joined; y += 2)
            EXPECT_FALSE(PaintedNear(c, 0, y)) << y;
    }
}

TEST_F(CurveDrawingTest, UnjoinedPointsShowEverySampleOfTheDensity) {
    // 400 pixels: density -4 gives 100 steps, -8 gives 50; a bounded curve over half the view
    // keeps the samples per pixel.
    struct Case {
        std::int16_t density;
        Real a;
        bool bounded;
        int dots;
    };
    w_->DontConnect = true;
    for (const Case& k :
         {Case{-4, -5, false, 101}, Case{-8, -5, false, 51}, Case{-4, 0, true, 51}}) {
        PlotItem& e = Explicit("x/10", k.a, 5);
        e.density = k.density;
        e.fixedInterval = k.bounded;
        PlotCanvas c;
        Draw(c);
        EXPECT_EQ(c.PaintedCount(), k.dots) << k.density << " " << k.a;
    }
}

TEST_F(CurveDrawingTest, ABoundedCurveIsSampledInsideTheViewOnly) {
    struct Case {
        Real a, b;
        bool drawn;
    };
    for (const Case& k : {Case{-10, 10, true}, Case{-2, 2, true}, Case{6, 8, false}}) {
        PlotItem& e = Explicit("x/4", k.a, k.b);
        e.fixedInterval = 1;
        e.extraReals[15] = 2; // dots at both ends
        e.extraReals[16] = 2;
        PlotCanvas c;
        EXPECT_EQ(Draw(c), 0);
        EXPECT_EQ(c.PaintedCount() > 0, k.drawn) << k.a;
        if (!k.drawn)
            continue;
        const Real a = std::max<Real>(k.a, -5), b = std::min<Real>(k.b, 5);
        // The dots sit on the ends as clipped to the view; the curve goes no further.
        const TPoint low = Pixel(a, a / 4), high = Pixel(b, b / 4);
        EXPECT_TRUE(c.Painted(low.x + 2, low.y + 2)) << k.a;
        EXPECT_TRUE(c.Painted(high.x - 2, high.y - 2)) << k.b;
        if (k.a > -5) {
            EXPECT_FALSE(PaintedNear(c, k.a - 0.5L, (k.a - 0.5L) / 4, 2));
        }
    }
}

TEST_F(CurveDrawingTest, EndMarksAreDotsOrCirclesAndArrowheadsAlongTheCurve) {
    // y = x/2 on [-2, 2]: marks at (-2, -1) and (2, 1).
    struct Case {
        const char* what;
        int lowMarker, highMarker, highArrow;
    };
    const Case cases[] = {{"none", 0, 0, 0},
                          {"dot and circle", 3, -3, 0},
                          {"open arrowhead", 0, 0, -3},
                          {"filled arrowhead", 0, 0, 3}};
    int arrowPixels[4] = {0, 0, 0, 0};
    for (int k = 0; k < 4; ++k) {
        const Case& m = cases[k];
        SCOPED_TRACE(m.what);
        PlotItem& e = Explicit("x/2", -2, 2);
        e.fixedInterval = 1;
        e.extraReals[15] = m.lowMarker;
        e.extraReals[16] = m.highMarker;
        e.extraReals[4] = m.highArrow;
        PlotCanvas c;
        EXPECT_EQ(Draw(c), 0);
        const TPoint low = Pixel(-2, -1), high = Pixel(2, 1);
        const COLORREF background = w_->GetColour(w_->ColourSlots[kSlotBackground]);
        if (m.lowMarker > 0) {
            // Radius 6 pixels on a screen 1920 pixels wide: filled to its rim.
            EXPECT_EQ(c.dc.GetPixel(low.x, low.y), CurveColour());
            EXPECT_EQ(c.dc.GetPixel(low.x - 4, low.y), CurveColour());
            EXPECT_EQ(c.dc.GetPixel(high.x, high.y), background); // open: the background inside
            EXPECT_TRUE(c.PaintedNear(high.x + 6, high.y, 1));
            EXPECT_FALSE(c.Painted(high.x + 9, high.y));
        }
        // The head lies behind the tip along the curve, nothing beyond it.
        for (int dy = -12; dy <= 12; ++dy)
            for (int dx = -12; dx <= 12; ++dx)
                arrowPixels[k] += c.Painted(high.x + dx, high.y + dy);
        if (m.highArrow != 0) {
            EXPECT_FALSE(c.PaintedNear(high.x + 4, high.y - 2, 1));
        }
    }
    EXPECT_LT(arrowPixels[0], arrowPixels[2]);
    EXPECT_LT(arrowPixels[2], arrowPixels[3]);
}

TEST_F(CurveDrawingTest, AParametricCurveCarriesItsTangentArrowheadAtT0) {
    // The circle of radius 2 at t0 = 0: the head's tip at (2, 0), its open sides back down to
    // (2 -+ 0.125, -0.25) for 10 pixels of 0.025.
    for (bool arrow : {false, true}) {
        PlotItem& e = Curve(0, 203, {"2*cos(t)", "2*sin(t)"}, 0, 2 * kPi);
        e.arrowOption = arrow;
        e.extraReals[9] = 0;
        e.arrowSizeLess10 = 0;
        PlotCanvas c;
        Draw(c);
        EXPECT_EQ(PaintedNear(c, 2.1L, -0.2L), arrow);
        if (arrow) {
            EXPECT_NEAR(e.typeReal, 10 * w_->View.pixelSize.x, 1e-12L);
        }
    }
}

TEST_F(CurveDrawingTest, PictexCurvesHoldTheScreensPoints) {
    Explicit("x^2/8");
    PlotCanvas screen;
    Draw(screen);
    std::ostringstream tex;
    w_->Pictex.SetOutput(&tex);
    w_->Pictex.running = true;
    PlotCanvas c;
    EXPECT_EQ(Draw(c), 0);
    w_->Pictex.running = false;
    EXPECT_EQ(c.PaintedCount(), 0);
    std::istringstream lines(tex.str());
    std::string line;
    int curves = 0, points = 0;
    while (std::getline(lines, line)) {
        if (line.find("plot") != std::string::npos) {
            ++curves;
            continue;
        }
        std::istringstream numbers(line);
        Real x = 0, y = 0;
        if (!(numbers >> x >> y))
            continue;
        ++points;
        EXPECT_TRUE(PaintedNear(screen, x, y)) << line;
    }
    EXPECT_EQ(curves, 1);
    EXPECT_EQ(points, kCanvasWidth + 2); // 401 steps
}

} // namespace
