// An animation draws at most one frame per refresh tick of the screen, however fast it could
// draw, and no slower than it can; a key press ends the wait for the tick at once. A loop that
// pauses between its steps keeps the pace a busy wait gave it, asleep.
#include <gtest/gtest.h>

#include <QApplication>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>

#include "platform/FramePacer.h"
#include "platform/FrameWindow.h"
#include "platform/Messages.h"
#include "platform/Run.h"
#include "tests/drivers/TestSeam.h"

namespace {

using namespace std::chrono_literals;
using std::chrono::nanoseconds;

// Time passes only when the pacer sleeps or a frame is drawn.
class ManualClock final : public FrameClock {
public:
    nanoseconds Now() override { return now; }
    void Sleep(nanoseconds span) override {
        now += span;
        ++sleeps;
    }
    nanoseconds now = 1s;
    int sleeps = 0;
};

class FramePacerTest : public ::testing::Test {
protected:
    void SetUp() override {
        w_.Attr.W = 200;
        w_.Attr.H = 120;
        ASSERT_TRUE(w_.Create());
        w_.ShowWindow(SW_SHOW);
        PumpWaitingMessages();
    }
    // The frames an animation begins in one second, each drawn in `drawing`, with a frame
    // delay; the refresh rate paced to.
    int FramesInASecond(nanoseconds drawing, nanoseconds delay, double& rate) {
        const TRun run(w_, kRunAnimation);
        TFramePacer pacer(w_, &clock_);
        rate = pacer.RefreshRate();
        const nanoseconds end = clock_.now + kSpan;
        int frames = 0;
        while (clock_.now < end && frames < 1000) { // a pacer that never waits ends too
            pacer.WaitForFrame(delay);
            clock_.now += drawing;
            ++frames;
        }
        return frames;
    }

    static constexpr nanoseconds kSpan = 1s;
    TFrameWindow w_{nullptr, "Bewegung"};
    ManualClock clock_;
};

TEST_F(FramePacerTest, DrawsNoMoreFramesThanTicksAndNoFewerThanItCan) {
    for (const nanoseconds drawing :
         {0ns, nanoseconds(2ms), nanoseconds(16ms), nanoseconds(40ms)}) {
        SCOPED_TRACE(std::to_string(drawing.count() / 1000000) + " ms a frame");
        double rate = 0;
        const int frames = FramesInASecond(drawing, 0ns, rate);
        ASSERT_GE(rate, 1);
        const double ticks = rate * std::chrono::duration<double>(kSpan).count();
        const double drawable =
            drawing.count() > 0 ? double(kSpan.count()) / double(drawing.count()) : ticks;
        EXPECT_LE(frames, std::floor(ticks) + 1);
        EXPECT_GE(frames, std::floor(std::min(ticks, drawable)) - 1);
    }
}

TEST_F(FramePacerTest, AFrameDelayLongerThanATickSetsTheFrameRate) {
    for (const nanoseconds delay :
         {0ns, nanoseconds(5ms), nanoseconds(100ms), nanoseconds(400ms)}) {
        SCOPED_TRACE(std::to_string(delay.count() / 1000000) + " ms delay");
        double rate = 0;
        const int frames = FramesInASecond(1ms, delay, rate); // a photo copied to the window
        // A frame every delay, or every tick when the delay is shorter.
        const double frameSeconds =
            std::max(std::chrono::duration<double>(delay).count(), 1 / rate);
        const double wanted = std::chrono::duration<double>(kSpan).count() / frameSeconds;
        EXPECT_LE(frames, std::ceil(wanted) + 1); // the last one may begin after the span
        EXPECT_GE(frames, std::floor(wanted) - 1);
    }
}

TEST_F(FramePacerTest, AKeyEndsTheWaitAtOnceAndWaitsForThePoll) {
    const TRun run(w_, kRunAnimation);
    TFramePacer pacer(w_, &clock_);
    pacer.WaitForFrame(); // the first frame goes at once
    testseam::PostKey(w_, 'A');
    const nanoseconds before = clock_.now;
    pacer.WaitForFrame();
    EXPECT_EQ(clock_.now, before) << "no tick waited for";
    MSG key;
    EXPECT_TRUE(PeekMessage(key, w_.GetHandle(), WM_KEYDOWN, WM_KEYDOWN, PM_REMOVE));
    EXPECT_EQ(key.wParam, WPARAM{'A'});

    // Without input the next frame waits for its tick, and a run ended with A waits no more.
    pacer.WaitForFrame();
    EXPECT_GT(clock_.now, before);
    const TRun drawing(w_);
    TRun::Of(w_)->Abort();
    const nanoseconds aborted = clock_.now;
    pacer.WaitForFrame();
    EXPECT_EQ(clock_.now, aborted);
}

TEST_F(FramePacerTest, PausesLastAsLongAsTheBusyWaitsTheyReplaceAndAKeyEndsOne) {
    struct Steps {
        nanoseconds drawing; // the work of a step
        nanoseconds pause;   // after it
        int count;
    };
    for (const Steps& s :
         {Steps{0ns, 4us, 5000}, Steps{10us, 80us, 300},
          Steps{nanoseconds(2ms), nanoseconds(3ms), 40}, Steps{0ns, nanoseconds(700ms), 2}}) {
        SCOPED_TRACE(std::to_string(s.pause.count()) + " ns pauses");
        const TRun run(w_, kRunAnimation);
        TFramePacer pacer(w_, &clock_);
        const nanoseconds start = clock_.now;
        clock_.sleeps = 0;
        for (int k = 0; k < s.count; ++k) {
            clock_.now += s.drawing;
            EXPECT_TRUE(pacer.Pause(s.pause));
        }
        // As long as steps with a busy wait after each, but for a bit of the last pause still
        // owed; pauses too short to sleep through are slept together.
        const nanoseconds busy = s.count * (s.drawing + s.pause);
        EXPECT_LE(clock_.now - start, busy);
        EXPECT_GE(clock_.now - start, busy - 100us);
        if (s.pause < 50us) {
            EXPECT_LT(clock_.sleeps, s.count / 4);
        }
    }

    const TRun run(w_, kRunAnimation);
    TFramePacer pacer(w_, &clock_);
    testseam::PostKey(w_, 'A');
    const nanoseconds before = clock_.now;
    EXPECT_FALSE(pacer.Pause(700ms));
    EXPECT_EQ(clock_.now, before);
    MSG key;
    EXPECT_TRUE(PeekMessage(key, w_.GetHandle(), WM_KEYDOWN, WM_KEYDOWN, PM_REMOVE));
    EXPECT_TRUE(pacer.Pause(1ms)) << "the rest of the pause ended is not owed";
    EXPECT_EQ(clock_.now, before + 1ms);
}

} // namespace
