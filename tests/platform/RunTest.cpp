// A run owns what its loop changes: the busy window, the caption hint, the keyboard, the mouse,
// its traits and its abort state. Its end gives all of it back whichever way the loop ends, and
// A ends every run of the command that started them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <chrono>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/Controls.h"
#include "platform/FrameWindow.h"
#include "platform/Menu.h"
#include "platform/Messages.h"
#include "platform/ResponseTable.h"
#include "platform/Run.h"
#include "platform/detail/WindowImpl.h"
#include "tests/framework/TestSupport.h"
#include "tests/platform/WindowWait.h"

namespace {

constexpr const char* kRunHint = "Abbruch mit Taste A";

class RunWin : public TFrameWindow {
public:
    explicit RunWin(const char* caption) : TFrameWindow(nullptr, caption) {
        Attr.W = 200;
        Attr.H = 120;
    }
    std::vector<std::string> log;
    TEdit field{this, 101, "", 4, 4, 80, 22};
    void EvKeyDown(UINT key, UINT, UINT) override {
        log.push_back("keydown " + std::string(1, static_cast<char>(key)));
    }
};

void TakeKeyboard(TWindow& w) {
    QWidget* top = w.Impl().TopWidget();
    top->activateWindow();
    QApplication::setActiveWindow(top);
    w.SetFocus();
    PumpWaitingMessages();
}

class RunTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (RunWin* w : {&w_, &other_}) {
            ASSERT_TRUE(w->Create());
            w->ShowWindow(SW_SHOW);
        }
        TakeKeyboard(w_);
        w_.field.SetFocus();
        ASSERT_EQ(TWindow::GetFocus(), w_.field.GetHandle());
    }
    RunWin w_{"Lauf"};
    RunWin other_{"Andere"};
};

TEST_F(RunTest, ItsEndGivesEverythingBackOnEveryPathOut) {
    struct Path {
        const char* name;
        std::function<void(TRun&)> end;
    };
    const std::vector<Path> paths = {
        {"return", [](TRun&) {}},
        {"A", [](TRun& run) { run.Abort(); }},
        {"exception", [](TRun&) { throw std::runtime_error("Fehler"); }},
    };
    for (const Path& path : paths) {
        SCOPED_TRACE(path.name);
        try {
            TRun run(w_, kRunAnimation | kRunLiveDrawing);
            run.ShowCaption(kRunHint);
            run.TakeFocus();
            run.TakeCapture();
            EXPECT_EQ(w_.GetCaption(), kRunHint);
            EXPECT_EQ(TWindow::GetFocus(), w_.GetHandle());
            EXPECT_EQ(TWindow::GetCapture(), w_.GetHandle());
            EXPECT_TRUE(TRun::Has(w_, kRunAnimation));
            EXPECT_FALSE(TRun::Has(w_, kRunParameterRedraw));
            EXPECT_FALSE(TRun::Has(other_, kRunAnimation)) << "the traits are the window's";
            EXPECT_EQ(TRun::Of(w_), &run);
            EXPECT_TRUE(IsBusy(w_));
            QTest::keyClick(w_.Impl().TopWidget()->windowHandle(), Qt::Key_S);
            path.end(run);
        } catch (const std::runtime_error&) {}
        EXPECT_EQ(w_.GetCaption(), "Lauf");
        EXPECT_EQ(TWindow::GetFocus(), w_.field.GetHandle());
        EXPECT_EQ(TWindow::GetCapture(), nullptr);
        EXPECT_FALSE(TRun::Has(w_, kRunAnimation | kRunLiveDrawing));
        EXPECT_EQ(TRun::Of(w_), nullptr);
        EXPECT_FALSE(IsBusy(w_));
        EXPECT_TRUE(MessagesIdle());
        EXPECT_EQ(w_.log, std::vector<std::string>{"keydown S"}) << "what waited follows";
        w_.log.clear();
    }
}

// The hint of the outer run stands (an animation shows its own), and a caption someone else set
// meanwhile is left alone.
TEST_F(RunTest, TheOuterRunsCaptionStandsAndAForeignCaptionStays) {
    {
        const TRun animation(w_, kRunAnimation);
        TRun frame(w_);
        frame.ShowCaption(kRunHint);
        EXPECT_EQ(w_.GetCaption(), "Lauf");
    }
    {
        TRun outer(w_);
        outer.ShowCaption("Bitte warten");
        {
            TRun inner(w_);
            inner.ShowCaption(kRunHint);
            EXPECT_EQ(w_.GetCaption(), "Bitte warten");
        }
        EXPECT_EQ(w_.GetCaption(), "Bitte warten");
        w_.SetCaption("Foto 3");
    }
    EXPECT_EQ(w_.GetCaption(), "Foto 3");
}

// A run that holds its caption shows it even over an animation; the hints of the runs inside
// leave it standing, and its end gives the window its caption back.
TEST_F(RunTest, AHeldCaptionStandsUntilItsRunEnds) {
    {
        const TRun animation(w_, kRunAnimation);
        TRun series(w_);
        series.HoldCaption("1 Foto");
        series.HoldCaption("2 Fotos");
        EXPECT_EQ(w_.GetCaption(), "2 Fotos");
        EXPECT_TRUE(TRun::HoldsCaption(w_));
        EXPECT_FALSE(TRun::HoldsCaption(other_));
        {
            TRun pass(w_);
            pass.ShowCaption(kRunHint);
            EXPECT_EQ(w_.GetCaption(), "2 Fotos");
        }
        EXPECT_EQ(w_.GetCaption(), "2 Fotos");
    }
    EXPECT_FALSE(TRun::HoldsCaption(w_));
    EXPECT_EQ(w_.GetCaption(), "Lauf");
}

// A ends the run that took it, every run open below it, and the runs the same command starts
// afterwards, in any window; the next command's runs start afresh.
TEST_F(RunTest, OneAbortEndsEveryRunOfTheCommand) {
    {
        const TRun command(w_);
        {
            const TRun drawing(w_);
            TRun paint(other_);
            paint.Abort();
            EXPECT_TRUE(drawing.Aborted());
        }
        EXPECT_TRUE(command.Aborted());
        const TRun later(other_);
        EXPECT_TRUE(later.Aborted()) << "started by the same command";
    }
    const TRun next(w_);
    EXPECT_FALSE(next.Aborted());
}

// The loops of many short steps look at the keys on one clock: a look at the input makes the next
// due an interval after the look has ended, however long it took, and a loop that runs inside a
// look (a paint, a timer's call) does not look again before an interval has passed either. The
// times the clock holds say so on any machine; whether a loop asking at once finds a look due
// depends on how soon it asks, which a loaded machine may delay.
TEST_F(RunTest, ALookMakesTheNextDueAnIntervalAfterItsEndAndNotInsideIt) {
    using Clock = std::chrono::steady_clock;
    testseam::NextPollIn({});
    EXPECT_TRUE(TRun::PollDue());
    testseam::NextPollIn(std::chrono::minutes(1));
    EXPECT_FALSE(TRun::PollDue());
    testseam::NextPollIn({});

    const Clock::time_point lookBegan = Clock::now();
    bool called = false, dueInside = true;
    Clock::time_point inside{}, nextInside{}, callEnded{};
    testseam::CallAfter(0, [&] {
        inside = Clock::now();
        nextInside = testseam::NextPollAt();
        dueInside = TRun::PollDue();
        std::this_thread::sleep_for(3 * TRun::kPollInterval); // a long paint inside the look
        callEnded = Clock::now();
        called = true;
    });
    ASSERT_TRUE(PumpUntil([&] { return called; }));
    const Clock::time_point nextAfter = testseam::NextPollAt();
    const bool dueAfter = TRun::PollDue();
    const Clock::time_point after = Clock::now();
    EXPECT_GE(nextInside, lookBegan + TRun::kPollInterval) << "a loop inside a look";
    EXPECT_GE(nextAfter, callEnded + TRun::kPollInterval) << "counted from the end of the look";
    if (inside - lookBegan < TRun::kPollInterval) {
        EXPECT_FALSE(dueInside) << "a loop inside a look";
    }
    if (after - callEnded < TRun::kPollInterval) {
        EXPECT_FALSE(dueAfter) << "counted from the end of the look";
    }
    std::this_thread::sleep_for(TRun::kPollInterval);
    EXPECT_TRUE(TRun::PollDue()) << "an interval after the last look";
}

constexpr UINT kCmGrid = 221;

class MenuWin : public TFrameWindow {
public:
    MenuWin() : TFrameWindow(nullptr, "Menü") {
        Attr.W = 300;
        Attr.H = 200;
        auto menu = std::make_unique<TMenu>();
        menu->AppendPopup("&Ansicht").AppendItem("&Raster", kCmGrid);
        SetMenu(std::move(menu));
    }
    std::vector<UINT> ran;
    bool Find(TEventInfo& ev) override {
        using T = TResponseTable<MenuWin>;
        static const T table{T::CommandRange(kCmGrid, kCmGrid, &MenuWin::Cm)};
        return table.Find(*this, ev) || TFrameWindow::Find(ev);
    }
    void Cm(UINT id) { ran.push_back(id); }

    // The user clicks the menu's title in the bar.
    QMenu* Open() {
        QWidget* shell = Impl().TopWidget();
        auto* bar = shell->findChild<QMenuBar*>();
        QAction* title = bar->actions().front();
        QTest::mouseClick(shell->windowHandle(), Qt::LeftButton, {},
                          bar->mapTo(shell, bar->actionGeometry(title).center()));
        QMenu* menu = title->menu();
        return PumpUntil([menu] { return menu->isVisible(); }) ? menu : nullptr;
    }
};

bool PollA(const TWindow& w) {
    MSG msg;
    return PeekMessage(
        msg, w.GetHandle(),
        [](const MSG& m) { return m.message == WM_KEYDOWN && m.wParam == kAbortKey; }, PM_REMOVE);
}

// An open menu is a frame of its own, inside a run and outside every run: it takes its keys,
// the abort key too, while the run below it polls; what it chooses waits for the run's end, and
// once it is closed A goes to the run again.
TEST(RunAndMenu, AnOpenMenuIsAFrameThatTakesItsKeys) {
    MenuWin w;
    ASSERT_TRUE(w.Create());
    w.ShowWindow(SW_SHOW);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(WindowOf(w)));

    QMenu* menu = w.Open();
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(MessagesIdle()) << "the open menu is a frame";
    EXPECT_FALSE(IsBusy(w));
    QTest::keyClick(menu->windowHandle(), Qt::Key_Escape);
    ASSERT_TRUE(PumpUntil([menu] { return !menu->isVisible(); }));
    EXPECT_TRUE(MessagesIdle()) << "closed, its frame went";

    {
        const TRun run(w);
        ASSERT_EQ(w.Open(), menu);
        QTest::keyClick(menu->windowHandle(), Qt::Key_A);
        EXPECT_FALSE(PollA(w)) << "the menu keeps A";
        EXPECT_TRUE(menu->isVisible());
        const QRect item = menu->actionGeometry(menu->actions().front());
        QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, {}, item.center());
        ASSERT_TRUE(PumpUntil([menu] { return !menu->isVisible(); }));
        PumpWaitingMessages();
        EXPECT_TRUE(w.ran.empty()) << "what the menu chose waits for the run";
        w.SetFocus();
        QTest::keyClick(WindowOf(w), Qt::Key_A);
        EXPECT_TRUE(PollA(w)) << "the menu closed, A goes to the run";
    }
    EXPECT_EQ(w.ran, std::vector<UINT>{kCmGrid});
    EXPECT_TRUE(MessagesIdle());
    w.Destroy();
}

} // namespace
