// The 2-D defaults block: what a closing window stores comes back in the next window of the
// kind, and every value out of its range is replaced by its fallback.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "resources/Ids.h"
#include "tests/plot2d/Plot2Window.h"

namespace {

// Runs one window after another against the same stored settings: destroying the first writes the
// block, and opening the second reads it back.
class DefaultsRoundTrip : public GraphWindowTest {
protected:
    // The caller owns the window and must destroy it itself. By the time this returns, the
    // settings have been looked for, so SettingsWereRead can be tested at once.
    std::unique_ptr<TPlot2Win> Open() {
        auto w = std::make_unique<TPlot2Win>(nullptr, "Unbenannt1.qv2");
        EXPECT_TRUE(w->Create());
        return w;
    }
};

TEST_F(DefaultsRoundTrip, ClosedWindowsSettingsOpenTheNextOneExceptStepsAndMouseMode) {
    auto first = Open();
    EXPECT_FALSE(first->SettingsWereRead);
    // A copy taken before any entry exists, since the expected sequence below is this one with
    // only its first three colours replaced.
    const GraphColours oldColours = first->GraphColourSequence;
    for (int i = 0; i < 3; ++i)
        PutEntry(*first, i, 201, static_cast<std::int16_t>(40 + i));
    // This mode and the step count below are set to values that must not come back; the next
    // window has to show 50 steps and the coordinates mode.
    first->MouseMode = kCmMouseTrajectories;
    first->DefaultStepCount = 200;
    first->PointSize = 9;
    first->NumberFormat.decimals = 4;
    first->NumberFormat.fieldWidth = 12;
    first->View.zoomFactor = 1.5L;
    first->View.shiftFraction = 0.2L;
    first->Axes.tickLength = 20;
    first->Axes.gridFlags = 16 + 64;
    first->Axes.labelFrequency = {3, 4};
    first->Axes.originLabel = true;
    first->HiddenLineDivisions = 24;
    first->TrajectoryDelay = 77;
    first->PolyCoordMode = true;
    first->AngleInDegrees = true;
    // The first window must be closed before the second is opened, because the second can only
    // read what closing has stored.
    first->Destroy();
    first.reset();

    auto next = Open();
    EXPECT_TRUE(next->SettingsWereRead);
    EXPECT_EQ(next->DefaultStepCount, 50);
    EXPECT_EQ(next->MouseMode, kCmMouseCoordinates);
    EXPECT_EQ(next->PointSize, 9);
    EXPECT_EQ(next->NumberFormat.decimals, 4);
    EXPECT_EQ(next->NumberFormat.fieldWidth, 12);
    EXPECT_EQ(next->View.zoomFactor, 1.5L);
    // The slot holds the fraction less 0.05 and reading adds it again, so 0.2 travels as 0.15 and
    // may differ in its last bits; hence the tolerance.
    EXPECT_NEAR(static_cast<double>(next->View.shiftFraction), 0.2, 1e-15);
    EXPECT_EQ(next->Axes.tickLength, 20);
    EXPECT_EQ(next->Axes.gridFlags, 16 + 64);
    EXPECT_EQ(next->Axes.labelFrequency.y, 4);
    EXPECT_TRUE(next->Axes.originLabel) << "slot 10 carried the marker";
    EXPECT_EQ(next->HiddenLineDivisions, 24);
    // The step isn't independent: it has to follow the division count that was read, here 24.
    EXPECT_EQ(next->HiddenLineStep, 1 / 24.0L);
    EXPECT_EQ(next->TrajectoryDelay, 77);
    EXPECT_TRUE(next->PolyCoordMode && next->AngleInDegrees);
    GraphColours expected = oldColours;
    // The colours of the three entries, in inventory order, take the front of the sequence; the
    // rest stays as it was.
    expected[0] = 40, expected[1] = 41, expected[2] = 42;
    EXPECT_EQ(next->GraphColourSequence, expected);
    EXPECT_EQ(next->Defaults.u1[19], 841u);
    // The marker 32000 lies far above the step limit of 1000, so slot 10 can't be mistaken for a
    // step count; it tells the reader that slot 11 holds the origin label.
    EXPECT_EQ(next->Defaults.u2[10], 32000u);
    next->Destroy();
}

// A window whose settings file was read, with a block as StoreDefaults writes it.
class ApplyDefaultsTest : public Plot2WindowTest {
protected:
    void SetUp() override {
        Plot2WindowTest::SetUp();
        // Fills the whole block with valid values, so that a case needs to spoil only the slots it
        // is about.
        w_->StoreDefaults();
        // Without this flag ApplyDefaults leaves the window untouched.
        w_->SettingsWereRead = true;
    }
};

TEST_F(ApplyDefaultsTest, OutOfRangeValuesGiveTheirFallbacks) {
    struct Case {
        const char* what;
        std::function<void(DefaultsBlock&)> store;
        std::function<bool(const TPlot2Win&)> check;
    };
    // NaN compares false with everything, so a check that only asks whether the value is too small
    // or too large would let it through.
    const Real nan = std::numeric_limits<Real>::quiet_NaN();
    const Case cases[] = {
        {"older block: slot 10 gives the steps, slot 11 is ignored",
         [](DefaultsBlock& d) { d.u2[10] = 80, d.u2[11] = 1; },
         [](const TPlot2Win& w) { return w.DefaultStepCount == 80 && !w.Axes.originLabel; }},
        {"steps beyond 1000", [](DefaultsBlock& d) { d.u2[10] = 1001; },
         [](const TPlot2Win& w) { return w.DefaultStepCount == 50; }},
        {"mouse mode 122 is never applied", [](DefaultsBlock& d) { d.u2[0] = 122; },
         [](const TPlot2Win& w) { return w.MouseMode == 125; }},
        {"shift fraction 0", [](DefaultsBlock& d) { d.r2[7] = -0.05L; },
         [](const TPlot2Win& w) { return std::fabs(w.View.shiftFraction) < 1e-18L; }},
        {"stored shift 0", [](DefaultsBlock& d) { d.r2[7] = 0; },
         [](const TPlot2Win& w) { return w.View.shiftFraction == 0.05L; }},
        {"zoom factor 0", [](DefaultsBlock& d) { d.r2[1] = 0; },
         [](const TPlot2Win& w) { return w.View.zoomFactor == 1.01L; }},
        {"zoom factor without a value", [nan](DefaultsBlock& d) { d.r2[1] = nan; },
         [](const TPlot2Win& w) { return w.View.zoomFactor == 1.01L; }},
        {"point size 65", [](DefaultsBlock& d) { d.u2[2] = 65; },
         [](const TPlot2Win& w) { return w.PointSize == 3; }},
        {"field width 3 with 5 decimals", [](DefaultsBlock& d) { d.u2[6] = 5, d.u2[17] = 3; },
         [](const TPlot2Win& w) { return w.NumberFormat.fieldWidth == 7; }},
        {"decimals 25, then the width follows them",
         [](DefaultsBlock& d) { d.u2[6] = 25, d.u2[17] = 6; },
         [](const TPlot2Win& w) {
             // The order matters: 25 decimals first become 5, and only then is the width held
             // against decimals plus 2, so 6 is too narrow and becomes 7.
             return w.NumberFormat.decimals == 5 && w.NumberFormat.fieldWidth == 7;
         }},
        {"a width beyond 16 bits", [](DefaultsBlock& d) { d.u2[6] = 2, d.u2[17] = 65540; },
         [](const TPlot2Win& w) { return w.NumberFormat.fieldWidth == 4; }},
        {"delay 0", [](DefaultsBlock& d) { d.u2[3] = 0; },
         [](const TPlot2Win& w) { return w.TrajectoryDelay == 400; }},
        {"hidden-line steps 0", [](DefaultsBlock& d) { d.u3[3] = 0; },
         [](const TPlot2Win& w) {
             // The fallback must reach the derived step too, or it would not match the 12
             // divisions.
             return w.HiddenLineDivisions == 12 && w.HiddenLineStep == 1 / 12.0L;
         }},
        {"negative grid bits", [](DefaultsBlock& d) { d.u2[20] = std::uint32_t(-1); },
         [](const TPlot2Win& w) { return w.Axes.gridFlags == 15; }},
        {"scale bits 8", [](DefaultsBlock& d) { d.u3[0] = 8; },
         [](const TPlot2Win& w) { return w.Axes.scaleFlags == 0; }},
        {"pi code 20, hyphen code 300", [](DefaultsBlock& d) { d.u3[14] = 20, d.u2[8] = 300; },
         [](const TPlot2Win& w) { return w.Axes.piChar == 227 && w.Axes.hyphenCode == 150; }},
        {"thicknesses 0", [](DefaultsBlock& d) { d.u2[1] = d.u3[8] = d.u3[9] = d.u3[12] = 0; },
         [](const TPlot2Win& w) {
             return w.Axes.axisWidth.y == 2 && w.Axes.axisWidth.x == 1 && w.Axes.gridWidth.y == 2 &&
                    w.Axes.gridWidth.x == 1;
         }},
    };
    // Each case starts again from this copy, so one case's bad slots can't affect the next.
    const DefaultsBlock stored = w_->Defaults;
    for (const Case& c : cases) {
        w_->Defaults = stored;
        c.store(w_->Defaults);
        w_->ApplyDefaults();
        EXPECT_TRUE(c.check(*w_)) << c.what;
    }
}

// The two conditions are tried one at a time: first a wrong kind with settings read, then the
// right kind with none read.
TEST_F(ApplyDefaultsTest, ABlockOfAnotherKindOrNoneChangesNothing) {
    // An applied 65 would give the fallback 3, so a point size still at 2 shows that the block was
    // not used at all.
    w_->Defaults.u2[2] = 65;
    w_->Defaults.u1[19] = 961;
    w_->MouseMode = 123;
    w_->ApplyDefaults();
    EXPECT_EQ(w_->PointSize, 2);
    EXPECT_EQ(w_->MouseMode, 123);
    w_->Defaults.u1[19] = 841;
    w_->SettingsWereRead = false;
    w_->ApplyDefaults();
    EXPECT_EQ(w_->PointSize, 2);
}

} // namespace
