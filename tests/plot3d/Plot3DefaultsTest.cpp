// "qv3.ini": what a closing 3-D window stores in its defaults slots comes back in the next
// window of the kind; values the window cannot use leave its own.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <numbers>

#include "resources/Ids.h"
#include "tests/framework/TestGraphWindow.h"
#include "tests/plot3d/Plot3Window.h"

namespace {

// Word k and real k of the defaults block, counted through its three arrays of a kind.
std::uint32_t WordOf(const DefaultsBlock& d, int k) {
    // Each array holds 21 slots and k counts on through all three, so the quotient picks the array
    // and the remainder the slot: word 33 is d.u2[12] (33 % 21 = 12), word 44 is d.u3[2]. k must
    // lie in 0..62; a larger k would not be caught but wrap round inside u3.
    const auto& row = k < 21 ? d.u1 : k < 42 ? d.u2 : d.u3;
    return row[static_cast<std::size_t>(k % 21)];
}
// The reals are numbered in the same way: real 24 is d.r2[3] and real 25 is d.r2[4].
Real RealOf(const DefaultsBlock& d, int k) {
    const auto& row = k < 21 ? d.r1 : k < 42 ? d.r2 : d.r3;
    return row[static_cast<std::size_t>(k % 21)];
}

// Each test closes its first window with Destroy before it opens the next, because it is the
// closing that stores the slots the next window starts from. A failed Create is only recorded by
// EXPECT_TRUE, and the window is still returned.
class Plot3Defaults : public GraphWindowTest {
protected:
    std::unique_ptr<TPlot3Win> Open() {
        auto w = std::make_unique<TPlot3Win>(nullptr, "Unbenannt1.qv3");
        EXPECT_TRUE(w->Create());
        return w;
    }
};

// One pair of windows serves the whole table. Every row changes the first window, which is then
// closed, and every row is checked on the second, both in its Defaults block and in its members. A
// row therefore has to use slots and members that no other row sets.
TEST_F(Plot3Defaults, ClosedWindowsSlotsOpenTheNextWindow) {
    struct Slot {
        const char* what;
        std::function<void(TPlot3Win&)> set; // on the closing window
        std::function<bool(const DefaultsBlock&)> stored;
        std::function<bool(const TPlot3Win&)> applied; // in the next window
    };
    // The lambda returned here runs long after word has ended, so k and v are captured by value. A
    // flag set to true is expected as the word 1.
    const auto word = [](int k, std::uint32_t v) {
        return [k, v](const DefaultsBlock& d) { return WordOf(d, k) == v; };
    };
    // The comparison is exact. A value such as 0.2L has no finite binary form, so the row passes
    // only if the real comes back with no digit lost on the way through the block.
    const auto real = [](int k, Real v) {
        return [k, v](const DefaultsBlock& d) { return RealOf(d, k) == v; };
    };
    const Slot slots[] = {
        {"word 19: the window kind", [](TPlot3Win&) {}, word(19, 961),
         [](const TPlot3Win& w) { return w.SettingsWereRead; }},
        {"word 21: mouse mode 122 is stored as 125",
         [](TPlot3Win& w) { w.MouseMode = kCmMouseTrajectories; }, word(21, 125),
         [](const TPlot3Win& w) { return w.MouseMode == kCmMouseCoordinates; }},
        {"word 22: axis labels shown", [](TPlot3Win& w) { w.Axes.namesShown = true; }, word(22, 1),
         [](const TPlot3Win& w) { return w.Axes.namesShown; }},
        {"word 23: point size", [](TPlot3Win& w) { w.PointSize = 7; }, word(23, 7),
         [](const TPlot3Win& w) { return w.PointSize == 7; }},
        {"word 24: photos of the trip", [](TPlot3Win& w) { w.PhotoCount = 45; }, word(24, 45),
         [](const TPlot3Win& w) { return w.PhotoCount == 45; }},
        {"words 25, 26, 30: stereogram density, strips, point size",
         [](TPlot3Win& w) {
             // The three members of StereoWords do not lie side by side in the block: the first
             // two go to words 25 and 26, the third to word 30.
             w.StereoWords = {70, 9, 2};
         },
         [](const DefaultsBlock& d) {
             return WordOf(d, 25) == 70 && WordOf(d, 26) == 9 && WordOf(d, 30) == 2;
         },
         [](const TPlot3Win& w) {
             return w.StereoWords == std::array<std::int16_t, 3>{70, 9, 2};
         }},
        {"words 27, 38: decimals and field width",
         [](TPlot3Win& w) { w.NumberFormat.decimals = 4, w.NumberFormat.fieldWidth = 11; },
         [](const DefaultsBlock& d) { return WordOf(d, 27) == 4 && WordOf(d, 38) == 11; },
         [](const TPlot3Win& w) {
             return w.NumberFormat.decimals == 4 && w.NumberFormat.fieldWidth == 11;
         }},
        {"words 28, 29: long minus sign and its code",
         [](TPlot3Win& w) { w.Axes.longHyphen = true, w.Axes.hyphenCode = 151; },
         [](const DefaultsBlock& d) { return WordOf(d, 28) == 1 && WordOf(d, 29) == 151; },
         [](const TPlot3Win& w) { return w.Axes.longHyphen && w.Axes.hyphenCode == 151; }},
        {"word 33: step delay", [](TPlot3Win& w) { w.TrajectoryDelay = 250; }, word(33, 250),
         [](const TPlot3Win& w) { return w.TrajectoryDelay == 250; }},
        {"word 35: hidden-line tests with their reciprocal",
         [](TPlot3Win& w) { w.HiddenLineDivisions = 20; }, word(35, 20),
         [](const TPlot3Win& w) {
             // The row sets only the number of tests on the first window, so the step of 1/20 seen
             // here has to come from word 35 when the block is applied.
             return w.HiddenLineDivisions == 20 && w.HiddenLineStep == 1 / 20.0L;
         }},
        {"word 41: critical angle off", [](TPlot3Win& w) { w.CriticalAngle = 0; }, word(41, 0),
         [](const TPlot3Win& w) { return w.CriticalAngle == 0; }},
        {"word 44: pi symbol", [](TPlot3Win& w) { w.Axes.piChar = 112; }, word(44, 112),
         [](const TPlot3Win& w) { return w.Axes.piChar == 112; }},
        {"word 45: frame delay of photos", [](TPlot3Win& w) { w.PhotoDelay = 90; }, word(45, 90),
         [](const TPlot3Win& w) { return w.PhotoDelay == 90; }},
        {"words 46, 47, 48: arrow heads, filled, high resolution",
         [](TPlot3Win& w) {
             w.Axes.arrowsShown = true, w.Axes.filledArrows = true, w.HighResolution = true;
         },
         [](const DefaultsBlock& d) {
             return WordOf(d, 46) == 1 && WordOf(d, 47) == 1 && WordOf(d, 48) == 1;
         },
         [](const TPlot3Win& w) {
             return w.Axes.arrowsShown && w.Axes.filledArrows && w.HighResolution;
         }},
        {"words 31, 32, 34, 36, 37, 39, 40, 42, 43 stay 0", [](TPlot3Win&) {},
         [](const DefaultsBlock& d) {
             // These nine words and those of the other rows together cover words 21 to 48 without
             // a gap. Since all setters have run before the window closes, a value written to a
             // wrong slot in this range shows up here as well.
             for (int k : {31, 32, 34, 36, 37, 39, 40, 42, 43})
                 if (WordOf(d, k) != 0)
                     return false;
             return true;
         },
         [](const TPlot3Win&) { return true; }},
        {"reals 21 to 23: the observer",
         [](TPlot3Win& w) {
             // The coordinates x, y, z take reals 21, 22, 23, which are d.r2[0] to d.r2[2].
             w.Observer = {10, -20, 30.5L};
         },
         [](const DefaultsBlock& d) {
             return RealOf(d, 21) == 10 && RealOf(d, 22) == -20 && RealOf(d, 23) == 30.5L;
         },
         [](const TPlot3Win& w) {
             return w.Observer == Point3{10, -20, 30.5L};
         }},
        {"real 24: animation speed", [](TPlot3Win& w) { w.AnimationSpeed = 2.5L; }, real(24, 2.5L),
         [](const TPlot3Win& w) { return w.AnimationSpeed == 2.5L; }},
        {"real 25: rotation step", [](TPlot3Win& w) { w.RotationStep = 0.2L; }, real(25, 0.2L),
         [](const TPlot3Win& w) { return w.RotationStep == 0.2L; }},
        {"real 26: stereogram depth", [](TPlot3Win& w) { w.StereoRatio = 0.5L; }, real(26, 0.5L),
         [](const TPlot3Win& w) { return w.StereoRatio == 0.5L; }},
    };

    auto first = Open();
    for (const Slot& s : slots)
        s.set(*first);
    // The first window has to be gone before the next one opens, or the next would start without
    // the values set above.
    first->Destroy();
    first.reset();

    auto next = Open();
    for (const Slot& s : slots) {
        EXPECT_TRUE(s.stored(next->Defaults)) << s.what;
        EXPECT_TRUE(s.applied(*next)) << s.what;
    }
    next->Destroy();
}

// A window whose settings file was read, with a block as StoreDefaults writes it.
class Plot3ApplyDefaults : public Plot3WindowTest {
protected:
    // The base class has to run first, since the following lines work on w_. StoreDefaults then
    // fills a complete block, so that each case needs to spoil only the slots it is about.
    void SetUp() override {
        Plot3WindowTest::SetUp();
        w_->StoreDefaults();
        w_->SettingsWereRead = true;
    }
};

// The cases write to the arrays directly: u2[i] is word 21 + i, u3[i] is word 42 + i and r2[i] is
// real 21 + i. So u2[12] is the step delay in word 33, and r2[4] the rotation step in real 25.
TEST_F(Plot3ApplyDefaults, UnusableValuesLeaveTheWindowsOwn) {
    struct Case {
        const char* what;
        std::function<void(DefaultsBlock&)> store;
        std::function<bool(const TPlot3Win&)> check;
    };
    const Real nan = std::numeric_limits<Real>::quiet_NaN();
    const Case cases[] = {
        {"step delay 0 becomes 400", [](DefaultsBlock& d) { d.u2[12] = 0; },
         [](const TPlot3Win& w) { return w.TrajectoryDelay == 400; }},
        {"pi symbol below 32 becomes 227", [](DefaultsBlock& d) { d.u3[2] = 31; },
         [](const TPlot3Win& w) { return w.Axes.piChar == 227; }},
        {"no hidden-line tests: 12 and 1/12 stay", [](DefaultsBlock& d) { d.u2[14] = 0; },
         [](const TPlot3Win& w) {
             // Both members are checked because the step is the reciprocal of the count, and a
             // count of 0 has none.
             return w.HiddenLineDivisions == 12 && w.HiddenLineStep == 1 / 12.0L;
         }},
        {"no photos: 30 stay", [](DefaultsBlock& d) { d.u2[3] = 0; },
         [](const TPlot3Win& w) { return w.PhotoCount == 30; }},
        {"one photo: 30 stay", [](DefaultsBlock& d) { d.u2[3] = 1; },
         [](const TPlot3Win& w) { return w.PhotoCount == 30; }},
        {"201 photos: 30 stay", [](DefaultsBlock& d) { d.u2[3] = 201; },
         [](const TPlot3Win& w) { return w.PhotoCount == 30; }},
        {"an observer without a value", [nan](DefaultsBlock& d) { d.r2[1] = nan; },
         [](const TPlot3Win& w) {
             // Only y is spoiled. NaN equals nothing, not even itself, so a NaN taken over into
             // the observer would fail this comparison.
             return w.Observer == Point3{60, 80, 60};
         }},
        {"rotation step 0", [](DefaultsBlock& d) { d.r2[4] = 0; },
         [](const TPlot3Win& w) { return w.RotationStep == std::numbers::pi_v<Real> / 30; }},
        {"speed 1000", [](DefaultsBlock& d) { d.r2[3] = 1000; },
         [](const TPlot3Win& w) { return w.AnimationSpeed == 1; }},
        {"a block of another kind is not applied",
         [](DefaultsBlock& d) { d.u1[19] = 841, d.u2[3] = 99; },
         [](const TPlot3Win& w) { return w.PhotoCount == 30; }},
    };
    // This is a copy, not a reference, because the cases change w_->Defaults itself.
    const DefaultsBlock sound = w_->Defaults;
    for (const Case& c : cases) {
        // Without this the spoiled slots would pile up: the step delay of 0 from the first case
        // would still be there in the second. The window itself is the same for all cases and is
        // not reset.
        w_->Defaults = sound;
        c.store(w_->Defaults);
        w_->ApplyDefaults();
        EXPECT_TRUE(c.check(*w_)) << c.what;
    }
}

// The mode that comes back is neither the one set nor the coordinates mode that trajectories turn
// into in the table above, so this replacement has a test of its own.
TEST_F(Plot3Defaults, MouseModeOutsideTheMenuStartsAsText) {
    auto first = Open();
    first->MouseMode = kCmMouseTerms;
    first->Destroy();
    first.reset();
    auto next = Open();
    EXPECT_EQ(next->MouseMode, kCmMouseText);
    next->Destroy();
}

} // namespace
