// The observer commands of "Betrachter" and "Drehen" through the real menu: full turns, a turn
// undone, the tilt steps, the zenith, in and out with the clamp that always ends, far out,
// isometric and the rotation step typed in degrees.
#include <numbers>

#include "base/GeometryConstants.h"
#include "tests/plot3d/Viewer3DScene.h"

namespace {

using geometry::kPi;

class ViewerCommands3D : public Viewer3DWindowTest {
protected:
    void SetUp() override {
        Viewer3DWindowTest::SetUp();
        PointScene({1, 2, 3});
    }
    // The projection looks from the observer at the scene centre.
    void ExpectViewFromObserver() {
        ExpectNear3(w_->ViewVector, w_->Observer - w_->BoxCentre, 1e-12L);
    }
};

TEST_F(ViewerCommands3D, SixtyTurnsRightComeBackAndLeftUndoesRight) {
    const Point3 start = w_->Observer;
    for (int k = 0; k < 60; ++k)
        ASSERT_TRUE(Choose(kCmTurnRight));
    ExpectNear3(w_->Observer, start, 1e-12L);
    EXPECT_TRUE(w_->Modified);
    ExpectViewFromObserver();

    ASSERT_TRUE(Choose(kCmTurnRight));
    // Six degrees counter-clockwise about the vertical through the centre.
    const Point3 c = w_->BoxCentre, d = start - c;
    const Real s = std::sin(kPi / 30), co = std::cos(kPi / 30);
    ExpectNear3(w_->Observer, c + Point3{co * d.x - s * d.y, s * d.x + co * d.y, d.z}, 1e-12L);
    ASSERT_TRUE(Choose(kCmTurnLeft));
    ExpectNear3(w_->Observer, start, 1e-12L);
    ExpectViewFromObserver();
}

TEST_F(ViewerCommands3D, UpFromBelowTheHorizonClimbsByTheStepsAndTheZenithStaysPut) {
    const Point3 c = w_->BoxCentre;
    w_->Observer = c + Point3{30, 40, -5};
    Real expected = Elevation(w_->Observer, c);
    for (int k = 0; k < 8; ++k) {
        ASSERT_TRUE(Choose(kCmTurnUp));
        expected += expected > 0 ? 0.025L * (kPi / 2 - expected) : kPi / 80;
        EXPECT_NEAR(Elevation(w_->Observer, c), expected, 1e-14L) << k;
    }
    EXPECT_GT(expected, 0);
    ExpectViewFromObserver();

    const Point3 above = c + Point3{0, 0, 50};
    w_->Observer = above;
    w_->Modified = false;
    ASSERT_TRUE(Choose(kCmTurnUp));
    ASSERT_TRUE(Choose(kCmTurnDown));
    EXPECT_EQ(w_->Observer, above);
    EXPECT_FALSE(w_->Modified);
}

TEST_F(ViewerCommands3D, InStopsOutsideTheBoxOutDoublesFarOutAndIsometric) {
    const Point3 c = w_->BoxCentre;
    const Point3 start = w_->Observer;
    ASSERT_TRUE(Choose(kCmViewerIn));
    ExpectNear3(w_->Observer, Midpoint3(c, start), 1e-13L);
    for (int k = 0; k < 80; ++k)
        ASSERT_TRUE(Choose(kCmViewerIn));
    EXPECT_FALSE(w_->InsideXYBox(w_->Observer));
    const Point3 last = w_->Observer;
    EXPECT_TRUE(w_->InsideXYBox(Midpoint3(c, last))) << "the next step would enter the box";

    ASSERT_TRUE(Choose(kCmViewerOut));
    ExpectNear3(w_->Observer, 2 * last - c, 1e-13L);

    const Real size = TaxicabDistance3(w_->BoxMax, w_->BoxMin);
    ASSERT_TRUE(Choose(kCmViewerFar));
    EXPECT_NEAR(Distance3(w_->Observer, c), 1000 * size, 1e-9L);
    ExpectViewFromObserver();

    w_->Modified = false;
    ASSERT_TRUE(Choose(kCmIsometric));
    EXPECT_EQ(w_->Observer, (Point3{8000 * size, 8000 * size, 8000 * size}));
    EXPECT_TRUE(w_->Modified) << "the observer is part of the document";
    ExpectViewFromObserver();
}

TEST_F(ViewerCommands3D, IsometricOverTheBoxIsBroughtOut) {
    // The scene box (0.51 wide, taxicab size 1.53) holds x = y = 8000 * 1.53 = 12240.
    PointScene({12240, 12240, 0});
    ASSERT_TRUE(Choose(kCmIsometric));
    EXPECT_FALSE(w_->InsideXYBox(w_->Observer));
    EXPECT_GT(w_->ViewLengthXY, 0.1L);
}

// The clamp after "Hinaus" scales about the origin; where that can never bring the observer
// between the limits it still ends, with a usable observer.
TEST_F(ViewerCommands3D, OutEndsWhereScalingAboutTheOriginCannotHelp) {
    struct Case {
        const char* what;
        Point3 point;    // the scene
        Point3 observer; // before "Hinaus"
    };
    const Case cases[] = {
        {"a small scene far from the origin", {1e5L, 1e5L, 0}, {1e5L + 7000, 1e5L + 7000, 0}},
        {"an observer over the origin inside the box", {0, 0, 0}, {0, 0, 40}},
        {"an observer far beyond the limit", {0, 0, 0}, {1e30L, 0, 0}},
    };
    for (const Case& c : cases) {
        PointScene(c.point);
        w_->Observer = c.observer;
        ASSERT_TRUE(Choose(kCmViewerOut)) << c.what;
        EXPECT_FALSE(w_->InsideXYBox(w_->Observer)) << c.what;
        EXPECT_FALSE(w_->BeyondViewerLimit(w_->Observer)) << c.what;
        EXPECT_TRUE(std::isfinite(w_->ViewLengthXY) && w_->ViewLengthXY > 0) << c.what;
    }
}

TEST_F(ViewerCommands3D, TheRotationStepIsTypedInDegrees) {
    AnswerInput("-30");
    ASSERT_TRUE(Choose(kCmTurnAngle));
    EXPECT_NEAR(w_->RotationStep, -kPi / 6, 1e-18L);
    // Now "Rechts" turns clockwise seen from above.
    const Point3 c = w_->BoxCentre, d = w_->Observer - c;
    ASSERT_TRUE(Choose(kCmTurnRight));
    const Real s = std::sin(-kPi / 6), co = std::cos(-kPi / 6);
    ExpectNear3(w_->Observer, c + Point3{co * d.x - s * d.y, s * d.x + co * d.y, d.z}, 1e-12L);

    // The dialog shows the step in degrees; a formula is taken, an invalid one refused.
    std::string shown;
    testseam::ScriptNextDialog([&](TDialog& dlg) {
        shown = testseam::TextOf(dlg, kIde1);
        testseam::TypeText(dlg, kIde1, "pi/2");
        testseam::Click(dlg, IDOK);
    });
    ASSERT_TRUE(Choose(kCmTurnAngle));
    EXPECT_NEAR(std::stold(shown), -30, 1e-6L);
    EXPECT_NEAR(w_->RotationStep, kPi / 2 * kPi / 180, 1e-18L);
    AnswerInput("3+");
    ASSERT_TRUE(Choose(kCmTurnAngle));
    EXPECT_EQ(Messages(), std::vector<std::string>{"unverständlich"});
    EXPECT_NEAR(w_->RotationStep, kPi / 2 * kPi / 180, 1e-18L);
}

} // namespace
