// What a loop draws with a client context reaches the screen at once: at every poll for
// messages, at Flush and when the context goes; only the area drawn is copied, and Paint for
// what was invalidated meanwhile still runs once the loop is over. The screen is read back from
// the window system, never painted anew for the test.
#include <gtest/gtest.h>

#include <QEvent>
#include <QPaintEvent>
#include <QRegion>
#include <QWidget>
#include <functional>
#include <vector>

#include "platform/DC.h"
#include "platform/FrameWindow.h"
#include "platform/Messages.h"
#include "platform/Run.h"
#include "platform/System.h"
#include "platform/detail/WindowImpl.h"
#include "tests/drivers/TestSeam.h"
#include "tests/framework/TestSupport.h"
#include "tests/support/TestColours.h"

namespace {

constexpr COLORREF kFrameGreen = RGB(0, 150, 0);
constexpr COLORREF kFrameGrey = RGB(128, 128, 128);
constexpr TPoint kProbe{60, 40};

COLORREF OnScreen(TWindow& w, TPoint p = kProbe) {
    TBitmap shot = testseam::GrabClientFromScreen(w);
    if (shot.Width() <= p.x || shot.Height() <= p.y)
        return CLR_INVALID;
    TMemoryDC dc;
    dc.SelectObject(shot);
    const COLORREF c = dc.GetPixel(p.x, p.y);
    dc.RestoreBitmap();
    return c;
}

// A window whose key handler runs what the test gives it, as a command with a long loop does.
class LoopWin : public TFrameWindow {
public:
    LoopWin() : TFrameWindow(nullptr, "Schleife") {
        Attr.X = 30;
        Attr.Y = 30;
        Attr.W = 240;
        Attr.H = 180;
    }
    void EvKeyDown(UINT, UINT, UINT) override {
        if (run)
            std::exchange(run, nullptr)();
        ran = true;
    }
    void Paint(TDC& dc, bool, TRect&) override {
        ++paints;
        dc.FillRect(GetClientRect(), TBrush(kWhite));
        if (paintRun) {
            std::exchange(paintRun, nullptr)();
            ran = true;
        }
    }
    // Fills the client area in one colour.
    static void Fill(TDC& dc, TWindow& w, COLORREF colour) {
        dc.FillRect(w.GetClientRect(), TBrush(colour));
    }

    std::function<void()> run;
    std::function<void()> paintRun; // run by the next Paint
    bool ran = false;
    int paints = 0;
};

class ScreenFlush : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(w_.Create());
        w_.ShowWindow(SW_SHOW);
        ASSERT_TRUE(PumpUntil([&] { return OnScreen(w_) == kWhite; }));
        PumpWaitingMessages(); // repaints still pending after the first
    }
    // Starts the window's loop with a key press, as a user does, and waits for its end.
    void RunLoop(std::function<void()> loop) {
        w_.run = std::move(loop);
        w_.ran = false;
        testseam::PostKey(w_, 'X');
        ASSERT_TRUE(PumpUntil([&] { return w_.ran; }));
    }
    // Starts the loop from the window's next Paint, as a graph pass that follows its drawing on
    // the screen runs, and waits for its end.
    void RunLoopInPaint(std::function<void()> loop) {
        w_.paintRun = std::move(loop);
        w_.ran = false;
        w_.Invalidate(false);
        ASSERT_TRUE(PumpUntil([&] { return w_.ran; }));
    }
    LoopWin w_;
};

// The loop of a command, and one that the window's own Paint runs. The last frame also
// invalidates the window: Paint waits until the loop is over.
TEST_F(ScreenFlush, EveryFrameOfALoopIsOnTheScreenAfterItsPoll) {
    struct Case {
        const char* what;
        bool inPaint;
    } cases[] = {{"a command's loop", false}, {"a loop inside Paint", true}};
    const std::vector<COLORREF> frames{kRed, kBlue, kFrameGreen, kBlack, kFrameGrey};
    for (const Case& c : cases) {
        std::vector<COLORREF> seen;
        w_.paints = 0;
        const int paintsBefore = c.inPaint ? 1 : 0; // the Paint that runs the loop
        auto loop = [&] {
            const TRun busy(w_); // a handler running a long loop
            TClientDC dc(w_);    // one context for the whole run
            for (COLORREF colour : frames) {
                LoopWin::Fill(dc, w_, colour);
                if (colour == frames.back())
                    w_.Invalidate(false);
                MSG m;
                PeekMessage(m, w_.GetHandle(), WM_KEYDOWN, WM_KEYDOWN, PM_REMOVE);
                seen.push_back(OnScreen(w_));
            }
            EXPECT_EQ(w_.paints, paintsBefore) << c.what << ": no Paint inside the loop";
        };
        if (c.inPaint)
            RunLoopInPaint(loop);
        else
            RunLoop(loop);
        EXPECT_EQ(seen, frames) << c.what;
        EXPECT_TRUE(PumpUntil([&] { return w_.paints > paintsBefore && OnScreen(w_) == kWhite; }))
            << c.what << ": what the loop invalidated is painted once it is over";
    }
}

TEST_F(ScreenFlush, DrawingIsOnTheScreenAtFlushAndWhenTheContextGoes) {
    struct Case {
        const char* what;
        bool flush; // else the context goes
    } cases[] = {{"Flush", true}, {"the context goes", false}};
    for (const Case& c : cases) {
        COLORREF seen = CLR_INVALID;
        const COLORREF colour = c.flush ? kRed : kBlue;
        RunLoop([&] {
            {
                TClientDC dc(w_);
                LoopWin::Fill(dc, w_, colour);
                if (c.flush) {
                    dc.Flush();
                    seen = OnScreen(w_);
                }
            }
            if (!c.flush)
                seen = OnScreen(w_);
        });
        EXPECT_EQ(seen, colour) << c.what;
    }
}

// Records the areas the toolkit paints of a widget.
class PaintLog : public QObject {
public:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint)
            areas.push_back(static_cast<QPaintEvent*>(e)->region());
        return false;
    }
    std::vector<QRegion> areas;
};

TEST_F(ScreenFlush, APollCopiesOnlyWhatWasDrawnAndNothingWhenNothingWas) {
    PaintLog log;
    w_.Impl().client->installEventFilter(&log);
    const QRect drawn(100, 50, 8, 6);
    std::size_t paintsAfterDrawing = 0, paintsAfterIdlePoll = 0;
    RunLoop([&] {
        TClientDC dc(w_);
        dc.FillRect({drawn.left(), drawn.top(), drawn.right() + 1, drawn.bottom() + 1},
                    TBrush(kRed));
        MSG m;
        PeekMessage(m, w_.GetHandle(), WM_KEYDOWN, WM_KEYDOWN, PM_REMOVE);
        paintsAfterDrawing = log.areas.size();
        PeekMessage(m, w_.GetHandle(), WM_KEYDOWN, WM_KEYDOWN, PM_REMOVE);
        paintsAfterIdlePoll = log.areas.size();
    });
    w_.Impl().client->removeEventFilter(&log);
    ASSERT_EQ(paintsAfterDrawing, 1u);
    EXPECT_EQ(log.areas[0].boundingRect(), drawn);
    EXPECT_EQ(paintsAfterIdlePoll, 1u) << "a poll after nothing was drawn copies nothing";
    EXPECT_EQ(OnScreen(w_, {drawn.left(), drawn.top()}), kRed);
}

// What flushing keeps lives in the frames of the loops: a context that marks what it draws and a
// paint are frames while they last, and once they are over nothing of them stays, neither after
// a handler that drew once nor after a loop that a paint ran.
TEST_F(ScreenFlush, NothingOfTheFlushingStaysOnceItsFramesAreOver) {
    RunLoop([&] {
        TClientDC dc(w_); // a handler that draws once, without a run
        EXPECT_FALSE(MessagesIdle()) << "the marking context is a frame";
        LoopWin::Fill(dc, w_, kRed);
    });
    EXPECT_TRUE(MessagesIdle());
    EXPECT_EQ(OnScreen(w_), kRed);
    RunLoopInPaint([&] {
        const TRun busy(w_);
        TClientDC dc(w_);
        LoopWin::Fill(dc, w_, kBlue);
        MSG m;
        PeekMessage(m, w_.GetHandle(), WM_KEYDOWN, WM_KEYDOWN, PM_REMOVE);
    });
    EXPECT_TRUE(MessagesIdle()) << "no frame of the paint, its loop or its context is left";
    EXPECT_EQ(OnScreen(w_), kBlue);
}

} // namespace
