// Roulettes and evolutes against their closed forms, the roulette's drawing (bounded however far
// the view is zoomed in, stopped by A), and the two dialogs driven as a user drives them.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "base/Cp1252.h"
#include "base/GeometryConstants.h"
#include "graphcore/PointEvaluation.h"
#include "platform/Run.h"
#include "plot2d/Roulette.h"
#include "plot2d/RouletteDlg.h"
#include "plot2d/ToolClasses2D.h"
#include "resources/Ids.h"
#include "tests/drivers/TestSeam.h"
#include "tests/plot2d/Plot2DWindow.h"

namespace {

using geometry::kPi;

// Derives roulettes and evolutes from base curves in the window's inventory and compares their
// values, drawings and refusals with known results. A test adds the base curve first, so the
// derived entry lands at the next index; the dialog tests reach the same entries through menu
// commands and clicks. SetUp registers the tool classes before a command asks for a dialog, and
// empties the recorded message boxes so that LastMessage cannot return text from an earlier test.
class RouletteTest : public Plot2DWindowTest {
protected:
    void SetUp() override {
        Plot2DWindowTest::SetUp();
        RegisterToolClasses2D();
        testseam::ClearMessageBoxes();
    }
    // The roulette point at t, rolled from the start in steps.
    Point2 Roll(int i, Real t, int steps) {
        const Real s = w_->Inventory[i].extraReals[kRouletteStartReal];
        // One state passes through the whole loop, because a point depends on the rolling done
        // before it; a new call starts again at s.
        RollState state;
        // NAN makes the caller's EXPECT_NEAR fail if no point is ever written.
        Point2 r{NAN, NAN};
        for (int j = 0; j <= steps; ++j) {
            // The product is formed in Real before the division, so the fraction is not cut to an
            // integer. With steps = 1 the loop visits just s and t.
            w_->SetVar(kSlotT, s + (t - s) * j / steps);
            EXPECT_TRUE(RoulettePoint(*w_, w_->Inventory[i], state, t < s, r));
        }
        return r;
    }
    // UTF-8 matches the literals in this source. Without a box the result is empty, so a missing
    // message fails the comparison instead of calling back() on an empty list.
    std::string LastMessage() const {
        const auto& boxes = testseam::MessageBoxes();
        return boxes.empty() ? std::string() : Cp1252ToUtf8(boxes.back().text);
    }
};

TEST_F(RouletteTest, RoulettesAreTheirClosedForms) {
    using Curve = std::function<Point2(Real)>;
    struct Case {
        const char* what;
        std::uint16_t type;
        std::vector<std::string> texts;
        bool left;
        Real arm;
        int steps; // chords per rolled piece: a line is exact in one
        // On the circle r = 2 a chord for the step h is short by about 2h^3/24. For t = 5 in 4000
        // steps, h = 0.00125 and the sum is some 6.5e-7 short, well inside 1e-5.
        Real tolerance;
        Curve expected;
    };
    const Case cases[] = {
        {"the cycloid on y = 0",
         201,
         {"", "0"},
         true,
         1,
         1,
         1e-15L,
         [](Real t) {
             // A wheel of radius 1 with its point on the rim: (0, 0) at t = 0, and the top (pi, 2)
             // after half a turn.
             return Point2{t - std::sin(t), 1 - std::cos(t)};
         }},
        {"its mirror image on the right side",
         201,
         {"", "0"},
         false,
         1,
         1,
         1e-15L,
         [](Real t) {
             return Point2{t - std::sin(t), std::cos(t) - 1};
         }},
        {"a curtate trochoid with arm 1/2",
         201,
         {"", "0"},
         true,
         0.5L,
         1,
         1e-15L,
         [](Real t) {
             return Point2{t - std::sin(t) / 2, 1 - std::cos(t) / 2};
         }},
        {"inside the circle r = 2: a diameter",
         202,
         {"", "", "2"},
         true,
         1,
         4000,
         1e-5L,
         [](Real t) {
             // Radius 1 inside radius 2 gives x = cos t + cos t and y = sin t - sin t, so the
             // point runs along the x axis.
             return Point2{2 * std::cos(t), 0};
         }},
        {"outside it: the nephroid",
         202,
         {"", "", "2"},
         false,
         1,
         4000,
         1e-5L,
         [](Real t) {
             return Point2{3 * std::cos(t) - std::cos(3 * t), 3 * std::sin(t) - std::sin(3 * t)};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Empties the inventory, so that in this case too the base is entry 0 and the roulette
        // entry 1, which Roll reads.
        w_->Inventory.LastIndex = -1;
        Add(c.type, c.texts);
        ASSERT_EQ(w_->NewRoulette(0, c.left, 0, 0, 2 * kPi, 1, c.arm), 0);
        for (Real t : {0.0L, 1.0L, 2.5L, kPi, 5.0L}) {
            const Point2 r = Roll(1, t, c.steps);
            const Point2 e = c.expected(t);
            EXPECT_NEAR(double(r.x), double(e.x), double(c.tolerance)) << t;
            EXPECT_NEAR(double(r.y), double(e.y), double(c.tolerance)) << t;
        }
    }
}

TEST_F(RouletteTest, TheDrawnCycloidRollsToBothSidesOfItsStart) {
    // The base line is hidden so that the painted pixels can be put down to the roulette.
    Add(201, {"", "0"}).visible = 0;
    ASSERT_EQ(w_->NewRoulette(0, true, -2 * kPi, 0, 2 * kPi, 1, 1), 0);
    PlotCanvas c;
    EXPECT_EQ(w_->DrawEntryByType(c.dc, 1), 0);
    EXPECT_TRUE(PaintedNear(c, kPi, 2, 2));
    // Reached only by rolling backwards from the start 0 towards -2pi.
    EXPECT_TRUE(PaintedNear(c, -kPi, 2, 2));
    // Over x = pi/2 the cycloid is at about y = 1.67, so a pixel here would be a stray line.
    EXPECT_FALSE(PaintedNear(c, kPi / 2, 0.3L, 1));
}

TEST_F(RouletteTest, AViewZoomedFarInBoundsTheStepsAndKeyAStopsThem) {
    Add(201, {"", "0"}).visible = 0;
    // The range of 1e6 is 1e15 times the view size h set below, so steps of the view's size along
    // the whole range would practically never end.
    ASSERT_EQ(w_->NewRoulette(0, true, 0, 0, 1e6L, 1, 1), 0);
    const Real h = 1e-9L;
    w_->ChangeView(1, 1, h, h * 0.75L, false);
    PlotCanvas zoomed;
    EXPECT_EQ(w_->DrawEntryByType(zoomed.dc, 1), 0); // ends: at most the view's worth of steps

    w_->SetFocus();
    const TRun loop(*w_);
    testseam::PostKey(*w_, 'A');
    testseam::NextPollIn({}); // the first ask looks at the keys
    PlotCanvas c;
    // The key code as result tells a stopped drawing from a finished one, which returns 0.
    EXPECT_EQ(w_->DrawEntryByType(c.dc, 1), 'A');
}

TEST_F(RouletteTest, EvolutesAreTheLociOfTheCentresOfCurvature) {
    Add(201, {"", "x^2"});
    ASSERT_EQ(w_->NewEvolute(0), 0);
    EXPECT_EQ(w_->Inventory[1].type, 203);
    for (Real t : {-1.0L, 0.0L, 0.5L, 2.0L}) {
        w_->SetVar(kSlotT, t);
        // The trees read t from its slot, hence SetVar first. For x^2 the centre is (-4t^3, 1/2 +
        // 3t^2), for example (-0.5, 1.25) at t = 0.5.
        EXPECT_NEAR(double(ValueOf(w_->Inventory[1].trees[0].get())), double(-4 * t * t * t),
                    1e-14);
        EXPECT_NEAR(double(ValueOf(w_->Inventory[1].trees[1].get())), double(0.5L + 3 * t * t),
                    1e-14);
    }
    Add(203, {"1+2*cos(t)", "3+2*sin(t)"}); // a circle's evolute is its centre
    // The parabola and its evolute hold entries 0 and 1, so the circle is 2 and its evolute 3.
    ASSERT_EQ(w_->NewEvolute(2), 0);
    w_->SetVar(kSlotT, 0.7L);
    EXPECT_NEAR(double(ValueOf(w_->Inventory[3].trees[0].get())), 1, 1e-15);
    EXPECT_NEAR(double(ValueOf(w_->Inventory[3].trees[1].get())), 3, 1e-15);
}

TEST_F(RouletteTest, TheDialogMakesTheRouletteAndRefusesLimitsOutOfOrderAtAnyMagnitude) {
    Add(201, {"", "0"});
    w_->RouteCommand(kCmRoulettes);
    auto* d = dynamic_cast<TRoulDlg*>(w_->ToolDialog(ToolSlot::Roulette));
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(testseam::TextOf(*d, kIde3), "2pi");
    ASSERT_TRUE(testseam::Click(*d, kIdbApply));
    ASSERT_EQ(w_->Inventory.LastIndex, 1);
    const PlotItem& r = w_->Inventory[1];
    EXPECT_EQ(r.type, 207);
    EXPECT_NEAR(double(r.rangeMax1), double(2 * kPi), 1e-15);
    EXPECT_EQ(r.altMode, 1);

    struct Case {
        const char* fields[5];
        const char* message;
    };
    // Equal limits are refused at 0, 5000 and 1e300 alike, so the check may not lean on a fixed
    // tolerance. The bracket case has to report the syntax error instead of the contradiction.
    const Case cases[] = {
        {{"0", "0", "0", "1", "1"}, "widersprüchliche Daten"},
        {{"5000", "5000", "5000", "1", "1"}, "widersprüchliche Daten"},
        {{"1e300", "1e300", "1e300", "1", "1"}, "widersprüchliche Daten"},
        {{"3", "2", "1", "1", "1"}, "widersprüchliche Daten"},
        {{"0", "-1", "1", "1", "1"}, "widersprüchliche Daten"},
        {{"0", "0", "1", "0", "1"}, "widersprüchliche Daten"},
        {{"0", "0", "(", "1", "1"}, "Klammern nicht paarweise"},
    };
    for (const Case& c : cases) {
        testseam::ClearMessageBoxes();
        // Relies on the five edit fields having consecutive ids from kIde1.
        for (int k = 0; k < 5; ++k)
            testseam::TypeText(*d, kIde1 + k, c.fields[k]);
        testseam::Click(*d, kIdbApply);
        EXPECT_EQ(LastMessage(), c.message) << c.fields[0] << " " << c.fields[2];
        // Still the line and the roulette made from the defaults; a refused input adds no entry.
        EXPECT_EQ(w_->Inventory.LastIndex, 1);
    }
}

TEST_F(RouletteTest, TheEvoluteDialogMakesTheEvoluteOrSaysWhyNot) {
    Add(203, {"cos(t)", "sin(t)"});
    w_->RouteCommand(kCmEvolute);
    TDlg* d = w_->ToolDialog(ToolSlot::Evolute);
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(testseam::Click(*d, kIdbApply));
    ASSERT_EQ(w_->Inventory.LastIndex, 1);
    EXPECT_EQ(w_->Inventory[1].derivedKind, 83);
    // Marks the inventory as full without adding real entries, so the next click finds no room.
    w_->Inventory.LastIndex = std::int16_t(w_->Inventory.HighestIndex());
    testseam::Click(*d, kIdbApply);
    EXPECT_EQ(LastMessage(), "kein Platz mehr");
}

} // namespace
