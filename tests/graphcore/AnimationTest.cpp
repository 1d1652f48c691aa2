// Animations and photo series of a graph window, driven by keys pressed while the frames run.
#include <cmath>
#include <string>
#include <vector>

#include "base/Clock.h"
#include "tests/framework/TestSupport.h"
#include "tests/graphcore/AnimationWindow.h"
#include "tests/support/ScreenWatcher.h"

namespace {

using AnimationTest = AnimationWindowTest;

// Exact binary steps: -8 to 8 in 32 slider steps moves by 0.5.
constexpr Real kLower = -8, kUpper = 8;

TEST_F(AnimationTest, AutorevTurnsAtTheLimitAutozykStartsAgainAndAStops) {
    struct Case {
        bool reverse;
        std::vector<Real> expected;
    } cases[] = {
        {true, {7.5L, 8, 8, 7.5L, 7}},
        {false, {7.5L, 8, -8, -7.5L, -7}},
    };
    w_.SliderSteps = 32;
    for (const Case& c : cases) {
        w_.SetParam('A', kLower, 7, kUpper);
        w_.frames.clear();
        w_.keysAtFrame = {{5, "A"}};
        w_.Animate(1, c.reverse, false, 0);
        EXPECT_EQ(ValuesOfA(), c.expected) << c.reverse;
        EXPECT_EQ(w_.GetVar(1), c.expected.back()) << "the parameter keeps its last value";
    }
    EXPECT_EQ(w_.captions.front(), "A=Abbruch P=Pause S=Schneller L=Langsamer");
    EXPECT_EQ(w_.GetCaption(), "Unbenannt1.qv2");
    EXPECT_FALSE(w_.AnimationRunning());
    // The last frame stayed in the window until the whole picture was drawn again.
    EXPECT_EQ(w_.shownAtEnd, TAnimationWin::ColourOf(-7));
    EXPECT_EQ(TClientDC(w_).GetPixel(10, 10), TAnimationWin::ColourOf(-7));
}

// The screen is read between the frames while the run goes on: every kind of run shows its
// frames one after the other, not only its last one when A has ended it.
TEST_F(AnimationTest, EveryKindOfRunShowsItsFramesOnTheScreenWhileItRuns) {
    struct Case {
        const char* what;
        int slot;
        bool reverse, photos, realTime;
    } cases[] = {
        {"Autozyk", 1, false, false, false},
        {"Autorev", 1, true, false, false},
        {"Vorberechnen", 1, false, true, false},
        {"@ in real time", 0, false, false, true},
    };
    constexpr std::size_t kPicturesWanted = 4; // the picture before and three frames
    w_.SliderSteps = 32;
    w_.PhotoDelay = 0;
    TScreenWatcher watcher(w_, {{10, 10}});
    for (const Case& c : cases) {
        w_.SetParam('A', kLower, 0, kUpper);
        w_.SetVar(0, 0);
        watcher.Watch(kPicturesWanted, kScreenWatchPatience, [&] { testseam::PostKey(w_, 'A'); });
        if (c.photos) {
            w_.TakePhotos(c.slot, c.reverse, 9);
        } else {
            w_.WindowFlags[kFlagRealTime] = c.realTime ? 1 : 0;
            w_.Animate(c.slot, c.reverse, false, 0);
        }
        EXPECT_GE(watcher.Pictures().size(), kPicturesWanted) << c.what;
    }
}

TEST_F(AnimationTest, LinkedSlidersMoveTogetherAndAnUnlinkedOneStays) {
    w_.SliderSteps = 32;
    w_.SetParam('A', kLower, 0, kUpper);
    w_.SetParam('B', 0, 0, 64); // 2 per frame
    w_.SetParam('C', kLower, 1, kUpper);
    w_.LinkedSliders[1] = w_.LinkedSliders[2] = 1;
    w_.keysAtFrame = {{3, "A"}};
    w_.Animate(2, true, false, 0);
    ASSERT_EQ(w_.frames.size(), 3u);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(w_.frames[k].a, 0.5L * (k + 1));
        EXPECT_EQ(w_.frames[k].b, 2.0L * (k + 1));
        EXPECT_EQ(w_.frames[k].c, 1);
    }
}

TEST_F(AnimationTest, SpeedSpaceAndPauseKeys) {
    w_.SliderSteps = 32;
    w_.SetParam('A', kLower, 0, kUpper);
    // One key is taken after each frame: S twice (0.625, then 0.78125 per frame), space
    // turns, P pauses until the next P, and S pressed meanwhile does nothing.
    w_.keysAtFrame = {{1, "S"}, {2, "S"}, {3, " "}, {4, "PSP"}, {6, "A"}};
    w_.Animate(1, true, false, 0);
    const Real d = 0.5L * 1.5625L;
    const std::vector<Real> expected{0.5L, 1.125L, 1.125L + d, 1.125L, 1.125L - d, 1.125L - 2 * d};
    EXPECT_EQ(ValuesOfA(), expected);
    EXPECT_EQ(w_.AnimationSpeed, 1.5625L);

    // The next animation of any parameter starts at that speed.
    w_.frames.clear();
    w_.SetParam('B', kLower, 0, kUpper);
    w_.keysAtFrame = {{1, "A"}};
    w_.Animate(2, false, false, 0);
    EXPECT_EQ(w_.frames.at(0).b, d);
}

TEST_F(AnimationTest, APressedDuringAPauseStopsTheRun) {
    w_.SetParam('A', kLower, 0, kUpper);
    w_.keysAtFrame = {{2, "PA"}, {3, "A"}};
    w_.Animate(1, true, false, 0);
    EXPECT_EQ(w_.frames.size(), 2u);
}

// "@" in real time. The clock advances a second whenever it is read, and a timer tick arrives
// after every frame (the window's own 50 ms ticks may come in between; they read the clock
// like any other).
class RealTimeTest : public AnimationWindowTest {
protected:
    void SetUp() override {
        AnimationWindowTest::SetUp();
        SetClockSource([this] {
            const int s = clockReads_++;
            return TimeOfDay{12, s / 60, s % 60, 0};
        });
        w_.onFrame = [this](int) {
            readsAtFrame_.push_back(clockReads_);
            w_.PostMessage(WM_TIMER, 476);
        };
    }
    void TearDown() override {
        SetClockSource({});
        AnimationWindowTest::TearDown();
    }
    void RunUntil(Real endTime) {
        w_.frames.clear();
        readsAtFrame_.clear();
        clockReads_ = 0;
        w_.WindowFlags[kFlagRealTime] = 1;
        w_.Animate(0, false, true, endTime);
    }
    int clockReads_ = 0;
    std::vector<int> readsAtFrame_;
};

TEST_F(RealTimeTest, TheTimeFollowsTheClockAndStopsAtTheEndTime) {
    w_.SetVar(0, 0);
    w_.keysAtFrame = {{2, "SL P"}};
    RunUntil(10);
    ASSERT_GE(w_.frames.size(), 3u);
    // From the second frame on each frame shows the seconds since the start (the first read).
    for (std::size_t k = 1; k < w_.frames.size(); ++k)
        EXPECT_EQ(w_.frames[k].time, readsAtFrame_[k] - 1) << "frame " << k;
    EXPECT_EQ(w_.GetVar(0), 10);
    EXPECT_EQ(w_.AnimationSpeed, 1) << "keys other than A do nothing in real time";
    EXPECT_EQ(w_.captions.front(), "Abbruch mit Taste A");
    EXPECT_EQ(w_.WindowFlags[kFlagRealTime], 0);
    EXPECT_TRUE(w_.TimeStepCalibrated);
    const Real calibrated = w_.GetVarComplex(0).im;
    EXPECT_GT(calibrated, 0);

    // A run from the end time does nothing; a run to a later end starts with the measured step.
    RunUntil(10);
    EXPECT_TRUE(w_.frames.empty());
    w_.keysAtFrame = {{1, "A"}};
    RunUntil(20);
    ASSERT_EQ(w_.frames.size(), 1u);
    if (readsAtFrame_[0] == 1) { // no tick came before the first frame
        EXPECT_NEAR(w_.frames[0].time, 10 + calibrated, 1e-12L);
    }
}

TEST_F(RealTimeTest, ARealTimeRequestLeftOverDoesNotDriveALetter) {
    w_.SetParam('A', kLower, 0, kUpper);
    w_.SetVar(0, 5);
    w_.WindowFlags[kFlagRealTime] = 1;
    w_.keysAtFrame = {{2, "A"}};
    w_.Animate(1, true, false, 0);
    EXPECT_EQ(w_.frames.size(), 2u);
    EXPECT_EQ(w_.GetVar(0), 5);
    EXPECT_EQ(w_.WindowFlags[kFlagRealTime], 0);
}

// Photos: A from 0 to 4 in 5 photos; keys pressed while the last photo is taken reach the
// playback, one per photo shown.
class PhotoTest : public AnimationWindowTest {
protected:
    void SetUp() override {
        AnimationWindowTest::SetUp();
        w_.PhotoDelay = 0;
        w_.SetParam('A', 0, 2.5L, 4);
    }
    COLORREF Photo(int k) const { return TAnimationWin::ColourOf(k); }
};

TEST_F(PhotoTest, TheSeriesIsTakenThenPlayedUntilA) {
    struct Case {
        bool reverse;
        std::string keys; // pressed during the playback, one per photo shown
        int lastShown;
    } cases[] = {
        {false, "XXXXXXA", 1}, // 0 1 2 3 4 0 1
        {true, "XXXXXXA", 2},  // 0 1 2 3 4 3 2
        {false, "X XA", 1},    // 0 1, space, 2 1
    };
    for (const Case& c : cases) {
        w_.frames.clear();
        w_.captions.clear();
        w_.keysAtFrame = {{5, c.keys}};
        w_.TakePhotos(1, c.reverse, 4);
        ASSERT_EQ(w_.frames.size(), 5u);
        for (int k = 0; k < 5; ++k)
            EXPECT_EQ(w_.frames[k].a, k);
        EXPECT_EQ(w_.shownAtEnd, Photo(c.lastShown)) << c.keys;
        EXPECT_EQ(w_.GetVar(1), 2.5L) << "the old value comes back";
        EXPECT_EQ(TClientDC(w_).GetPixel(10, 10), TAnimationWin::ColourOf(2.5L));
    }
    // The caption of the photo being taken names the photos made before it.
    EXPECT_EQ(w_.captions[4], "4 Fotos gemacht von 5");
    EXPECT_EQ(w_.GetCaption(), "Unbenannt1.qv2");
}

TEST_F(PhotoTest, APressedWhileTakingPhotosEndsWithoutPlayback) {
    const COLORREF before = TClientDC(w_).GetPixel(10, 10);
    w_.resultAtFrame = {{3, 'A'}};
    w_.TakePhotos(1, false, 4);
    EXPECT_EQ(w_.frames.size(), 3u);
    EXPECT_EQ(w_.shownAtEnd, before) << "no photo was shown";
    EXPECT_EQ(w_.GetVar(1), 2.5L);
}

TEST_F(PhotoTest, AnyCountGivesAtLeastTwoAndAtMost201Photos) {
    struct Case {
        int lastIndex;
        std::size_t photos;
    } cases[] = {{0, 2}, {-7, 2}, {1, 2}, {5000, 201}};
    for (const Case& c : cases) {
        w_.frames.clear();
        w_.keysAtFrame = {{static_cast<int>(c.photos), "XA"}};
        w_.TakePhotos(1, true, c.lastIndex);
        ASSERT_EQ(w_.frames.size(), c.photos) << c.lastIndex;
        EXPECT_EQ(w_.frames.front().a, 0);
        EXPECT_EQ(w_.frames.back().a, 4);
        EXPECT_EQ(w_.shownAtEnd, TAnimationWin::ColourOf(w_.frames[1].a)) << c.lastIndex;
    }
}

} // namespace
