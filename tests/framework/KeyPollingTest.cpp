// Keyboard polling inside a running loop: the loop sees its keys, accelerators abort it and run
// afterwards, and other input waits until the loop has ended.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/graphbase/KeyPolling.h"
#include "platform/Dialog.h"
#include "platform/FrameWindow.h"
#include "platform/Messages.h"
#include "platform/Run.h"
#include "platform/System.h"
#include "tests/drivers/TestSeam.h"
#include "tests/framework/TestSupport.h"

namespace {

class LoopWin : public TFrameWindow {
public:
    LoopWin() : TFrameWindow(nullptr, "Schleife") {
        Attr.W = 200;
        Attr.H = 150;
        SetAcceleratorTable(TAccelTable({{FVIRTKEY | FCONTROL, 'N', 78}}));
    }
    std::function<void()> work;
    std::function<void()> paintWork; // a drawing with polls, run by the next paint
    std::vector<std::string> log;

    void Paint(TDC&, bool, TRect&) override {
        if (paintWork)
            std::exchange(paintWork, nullptr)();
    }

    void EvLButtonDown(UINT, const TPoint&) override {
        if (work)
            std::exchange(work, nullptr)();
    }
    void EvMouseMove(UINT, const TPoint& p) override {
        log.push_back("move " + std::to_string(p.x));
    }
    void EvKeyDown(UINT key, UINT, UINT) override {
        log.push_back("keydown " + std::to_string(key));
    }
    void EvChar(UINT key, UINT, UINT) override {
        log.push_back("char " + std::string(1, static_cast<char>(key)));
    }
    bool Find(TEventInfo& ev) override {
        if (ev.id != 78)
            return TFrameWindow::Find(ev);
        if (ev.kind == TEventInfo::Command)
            log.push_back("command 78");
        return ev.kind != TEventInfo::Enable;
    }
};

// Runs a polling loop as a run from inside a mouse handler (as drawing loops run) until it
// sees 65 or a bounded number of polls; returns the codes it saw.
std::vector<int> RunPollingLoop(LoopWin& w, const std::function<void()>& press) {
    std::vector<int> seen;
    bool done = false;
    w.work = [&] {
        const TRun busy(w); // the handler runs a long loop
        press();
        const std::uint64_t start = TickCount();
        while (TickCount() - start < 10000) {
            const int code = PollKey(w);
            if (code == 0)
                continue;
            seen.push_back(code);
            if (code == kAbortKey)
                break;
        }
        w.log.push_back("loop ended");
        done = true;
    };
    testseam::PostMouse(w, WM_LBUTTONDOWN, {5, 5}, MK_LBUTTON);
    EXPECT_TRUE(PumpUntil([&] { return done; }));
    PumpWaitingMessages();
    return seen;
}

class KeyPollingTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(w_.Create());
        w_.ShowWindow(SW_SHOW);
        w_.SetFocus();
        PumpWaitingMessages();
    }
    LoopWin w_;
};

TEST_F(KeyPollingTest, LoopEndsOnAAndKeepsTheRestForAfterIt) {
    const auto seen = RunPollingLoop(w_, [&] {
        testseam::PostKey(w_, VK_SPACE);
        testseam::PostMouse(w_, WM_MOUSEMOVE, {7, 7});
        testseam::PostKey(w_, 'S');
        testseam::PostKey(w_, VK_F1);
        testseam::PostKey(w_, 'A');
        testseam::PostKey(w_, 'Z');
    });
    EXPECT_EQ(seen, (std::vector<int>{32, 'S', 80, 65})); // F1: key code 112 less 32
    ASSERT_TRUE(PumpUntil([&] { return w_.log.size() >= 4; }));
    EXPECT_EQ(w_.log, (std::vector<std::string>{"loop ended", "move 7", "keydown 90", "char z"}));
}

TEST_F(KeyPollingTest, AcceleratorAbortsAndItsCommandRunsAfterTheLoop) {
    const auto seen = RunPollingLoop(w_, [&] {
        testseam::PostKey(w_, 'x');
        testseam::PostKey(w_, 'N', MK_CONTROL);
    });
    EXPECT_EQ(seen, (std::vector<int>{'X', 65}));
    ASSERT_TRUE(PumpUntil([&] { return w_.log.size() >= 2; }));
    EXPECT_EQ(w_.log, (std::vector<std::string>{"loop ended", "command 78"}));
}

TEST_F(KeyPollingTest, NothingPendingGivesZero) {
    const TRun run(w_);
    EXPECT_EQ(PollKey(w_), 0);
    EXPECT_EQ(FoldPolledKey('a'), 'A');
    EXPECT_EQ(FoldPolledKey('z'), 'Z');
    EXPECT_EQ(FoldPolledKey('{'), '{');
    EXPECT_EQ(FoldPolledKey(96), 96);
}

// Once A ended the loop, every later poll of the same command answers A: a loop started after it
// (or below it) ends as well, and no second press is needed.
TEST_F(KeyPollingTest, AfterAEveryPollOfTheCommandAnswersA) {
    const TRun command(w_);
    {
        const TRun loop(w_);
        testseam::PostKey(w_, 'A');
        EXPECT_TRUE(PumpUntil([&] { return PollKey(w_) == kAbortKey; }));
    }
    testseam::PostKey(w_, 'S');
    const TRun later(w_);
    EXPECT_EQ(PollKey(w_), kAbortKey);
    EXPECT_TRUE(PollForAbort(w_));
}

// A dialog of the window was open before the window began to draw behind it (a repaint inside
// the dialog's loop): Return typed into the dialog meanwhile is the dialog's, not a key of the
// drawing. The drawing's polls leave it, and the dialog takes it once the drawing has ended.
// A run the dialog's own command starts in the window still takes the dialog's keys.
TEST_F(KeyPollingTest, ReturnTypedIntoADialogOpenBeforeTheOwnerDrawsReachesTheDialog) {
    std::vector<int> polled;
    const auto drawWithPolls = [&] {
        const TRun drawing(w_);
        for (int i = 0; i < 10; ++i)
            polled.push_back(PollKey(w_));
    };
    TDialog dialog(&w_, "ONEINPUT");
    testseam::ScriptNextDialog([&](TDialog& d) {
        testseam::PostKey(d, VK_RETURN);
        w_.paintWork = drawWithPolls;
        w_.Invalidate();
        w_.UpdateWindow();
    });
    EXPECT_EQ(dialog.Execute(), IDOK) << "Return was lost";
    EXPECT_EQ(polled, std::vector<int>(10, 0));
    EXPECT_EQ(w_.paintWork, nullptr) << "the window was not painted";

    polled.clear();
    TDialog commanding(&w_, "ONEINPUT");
    testseam::ScriptNextDialog([&](TDialog& d) {
        testseam::PostKey(d, 'A');
        drawWithPolls();
    });
    EXPECT_EQ(commanding.Execute(), IDCANCEL);
    EXPECT_EQ(polled.front(), kAbortKey);
}

// A loop that polls for the stop alone (an evaluation, a slider's redraw) takes A and the window's
// accelerators, and no other key: Ctrl+A, no accelerator of this window, is not A, and Ctrl+N
// typed into a dialog the window owns is the dialog's; both wait. The window's Ctrl+N ends the
// loop as A does, and its command runs once the loop has ended, after the keys pressed before it.
TEST_F(KeyPollingTest, APollForTheStopTakesAAndTheWindowsAcceleratorsAlone) {
    TDialog owned(&w_, "ONEINPUT");
    ASSERT_TRUE(owned.Create());
    {
        const TRun loop(w_);
        testseam::PostKey(w_, 'A', MK_CONTROL);
        testseam::PostKey(owned, 'N', MK_CONTROL);
        PumpWaitingMessages();
        EXPECT_FALSE(PollForAbort(w_)) << "Ctrl+A is not A, the dialog's Ctrl+N is the dialog's";
        testseam::PostKey(w_, 'N', MK_CONTROL);
        EXPECT_TRUE(PumpUntil([&] { return PollForAbort(w_); }));
        EXPECT_TRUE(TRun::Of(w_)->Aborted());
        EXPECT_TRUE(w_.log.empty()) << "the command runs after the loop";
    }
    ASSERT_TRUE(PumpUntil([&] { return w_.log.size() >= 3; }));
    EXPECT_EQ(w_.log, (std::vector<std::string>{"keydown 65", "char \x01", "command 78"}));
}

#ifndef NDEBUG
// A poll outside every run would find no key (nothing waits) and A would do nothing: a debug
// build stops there and names the window.
TEST_F(KeyPollingTest, APollOutsideARunIsReportedAtOnce) {
    EXPECT_DEATH(PollKey(w_), "key poll of window \"Schleife\" outside a run");
    EXPECT_DEATH(PollForAbort(w_), "outside a run");
}
#endif

} // namespace
