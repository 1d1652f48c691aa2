// Where input goes during a run, driven by real key events through the window system: a run
// holds its window's input back for the loop's polls, a modal box opened inside takes its input
// at once, keys typed into the window's dialog reach the loop, the abort key pressed in another
// window of the program reaches it too (and both a run nested in a loop and that loop), a run of
// another command that it ends is drawn whole again afterwards, and a poll outside any run holds
// nothing back.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <chrono>
#include <string>
#include <vector>

#include "platform/Controls.h"
#include "platform/Dialog.h"
#include "platform/FrameWindow.h"
#include "platform/Messages.h"
#include "platform/Run.h"
#include "platform/detail/WindowImpl.h"
#include "tests/drivers/TestSeam.h"

namespace {

QWindow* ToolkitWindowOf(TWindow& w) {
    QWidget* top = w.Impl().TopWidget();
    return top ? top->windowHandle() : nullptr;
}

// Makes the window the active one with the keyboard in the widget, as a user's click would.
void GiveKeyboardTo(TWindow& w, QWidget* widget) {
    QWidget* top = w.Impl().TopWidget();
    top->activateWindow();
    QApplication::setActiveWindow(top);
    widget->setFocus(Qt::MouseFocusReason);
    PumpWaitingMessages();
}

class KeyWin : public TFrameWindow {
public:
    KeyWin() : TFrameWindow(nullptr, "Lauf") {
        Attr.W = 240;
        Attr.H = 160;
    }
    std::vector<std::string> log;
    void EvKeyDown(UINT key, UINT, UINT) override {
        log.push_back("keydown " + std::string(1, static_cast<char>(key)));
    }
    void DrawWholeAgain() override { log.emplace_back("whole"); }
};

class RunInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(w_.Create());
        w_.ShowWindow(SW_SHOW);
        GiveKeyboardTo(w_, w_.Impl().client);
    }
    KeyWin w_;
};

// Keys of the running loop: the first press of the key among those waiting, or none.
bool TakeWaitingKey(HWND h, UINT vk, MSG& key) {
    return PeekMessage(
        key, nullptr,
        [&](const MSG& m) {
            return m.message == WM_KEYDOWN && m.wParam == vk && (!h || m.hwnd == h);
        },
        PM_REMOVE);
}

TEST_F(RunInputTest, APollOutsideAnyRunHoldsNothingBack) {
    QTest::keyClick(ToolkitWindowOf(w_), Qt::Key_A);
    MSG key;
    EXPECT_FALSE(TakeWaitingKey(nullptr, 'A', key));
    EXPECT_EQ(w_.log, std::vector<std::string>{"keydown A"}) << "dispatched at once";
    EXPECT_FALSE(IsBusy(w_));
    EXPECT_TRUE(MessagesIdle());
}

TEST_F(RunInputTest, HeldKeysWaitForTheOutermostRunAndFollowInOrder) {
    {
        const TRun outer(w_);
        {
            const TRun inner(w_);
            QTest::keyClick(ToolkitWindowOf(w_), Qt::Key_S);
        }
        EXPECT_TRUE(w_.log.empty()) << "the outer loop still runs";
        QTest::keyClick(ToolkitWindowOf(w_), Qt::Key_A);
        QTest::keyClick(ToolkitWindowOf(w_), Qt::Key_Z);
        MSG key;
        ASSERT_TRUE(TakeWaitingKey(w_.GetHandle(), 'A', key));
        EXPECT_TRUE(w_.log.empty());
        EXPECT_TRUE(IsBusy(w_));
    }
    EXPECT_EQ(w_.log, (std::vector<std::string>{"keydown S", "keydown Z"}));
    EXPECT_TRUE(MessagesIdle());
}

// The box that a command shows while its loop runs (or right after it, inside the same handler)
// is answered with Return like any other.
TEST_F(RunInputTest, AMessageBoxOpenedInsideARunTakesReturnAtOnce) {
    testseam::SetCancelUnscriptedModals(false);
    auto pressReturn = [] {
        if (QWidget* box = QApplication::activeModalWidget())
            QTest::keyClick(box->windowHandle(), Qt::Key_Return);
    };
    // Should Return not reach the box, the close box ends it with Cancel.
    auto giveUp = [] {
        if (QWidget* box = QApplication::activeModalWidget())
            box->close();
    };
    QTimer::singleShot(200, pressReturn);
    QTimer::singleShot(5000, giveUp);
    int answer = 0;
    {
        const TRun busy(w_);
        answer = MessageBox(w_.GetHandle(), "PiCTeX Datei gespeichert", "Ausgabe", MB_OK);
    }
    testseam::SetCancelUnscriptedModals(true);
    EXPECT_EQ(answer, IDOK);
    EXPECT_TRUE(MessagesIdle());
}

// A window's drawing that a paint started inside the loop of a question box ends when the box is
// answered, so that the answer acts at once; the window draws its picture whole again afterwards.
TEST_F(RunInputTest, AnAnsweredQuestionEndsTheDrawingThatRanInsideItsLoop) {
    testseam::SetCancelUnscriptedModals(false);
    KeyWin other;
    ASSERT_TRUE(other.Create());
    other.ShowWindow(SW_SHOW);
    bool ended = false;
    // A drawing that only its end stops, bounded so that a fault cannot hang the test.
    auto draw = [&] {
        TRun run(other);
        QTimer::singleShot(100, [] {
            if (QWidget* box = QApplication::activeModalWidget())
                QTest::keyClick(box->windowHandle(), Qt::Key_N);
        });
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!run.Aborted() && std::chrono::steady_clock::now() < until)
            PumpWaitingMessages();
        ended = run.Aborted();
    };
    QTimer::singleShot(50, draw);
    QTimer::singleShot(15000, [] {
        if (QWidget* box = QApplication::activeModalWidget())
            box->close();
    });
    const int answer = MessageBox(w_.GetHandle(), "Sollen die \xC4nderungen gespeichert werden?",
                                  "Vorsicht!", MB_YESNOCANCEL);
    testseam::SetCancelUnscriptedModals(true);
    EXPECT_EQ(answer, IDNO);
    EXPECT_TRUE(ended);
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(other.log, std::vector<std::string>{"whole"});
    EXPECT_TRUE(MessagesIdle());
    other.Destroy();
}

// A dialog the window owns, with an edit field: the inventory dialog of a window that draws.
class FieldDlg : public TDialog {
public:
    explicit FieldDlg(TWindow* owner)
        : TDialog(owner, "Inventar", 200, 80), edit_(this, 101, "", 10, 10, 120, 22) {
        Attr.Style = WS_POPUP | WS_CAPTION | WS_VISIBLE;
    }
    TEdit& Edit() { return edit_; }

private:
    TEdit edit_;
};

// Shows the dialog with the keyboard in its field, as a user's click into the field leaves it;
// the field, null when the dialog could not be made.
QLineEdit* ShowWithKeyboardInField(FieldDlg& dlg) {
    if (!dlg.Create())
        return nullptr;
    dlg.ShowWindow(SW_SHOW);
    auto* field = qobject_cast<QLineEdit*>(dlg.Edit().Impl().client.data());
    if (field)
        GiveKeyboardTo(dlg, field);
    return field;
}

TEST_F(RunInputTest, KeysTypedIntoTheWindowsDialogReachItsLoopAndTheRestTheField) {
    FieldDlg dlg(&w_);
    QLineEdit* field = ShowWithKeyboardInField(dlg);
    ASSERT_NE(field, nullptr);
    {
        const TRun busy(w_);
        QTest::keyClick(ToolkitWindowOf(dlg), Qt::Key_X);
        QTest::keyClick(ToolkitWindowOf(dlg), Qt::Key_A);
        MSG key;
        ASSERT_TRUE(TakeWaitingKey(nullptr, 'A', key)) << "the abort key reaches the loop";
        EXPECT_EQ(key.hwnd, dlg.Edit().GetHandle());
        EXPECT_EQ(field->text().toStdString(), "") << "nothing typed while the loop runs";
    }
    EXPECT_EQ(field->text().toStdString(), "x") << "the key the loop left reaches the field";
    EXPECT_TRUE(MessagesIdle());
    QTest::keyClick(ToolkitWindowOf(dlg), Qt::Key_B);
    EXPECT_EQ(field->text().toStdString(), "xb");
    dlg.Destroy();
}

// The abort key pressed in another window of the program, one the run does not own: the run's
// poll takes it as its own; left untaken, it reaches the window it was pressed in once the run
// ends. Other keys, and A with Ctrl, reach that window at once.
TEST_F(RunInputTest, TheAbortKeyPressedInAnotherWindowReachesTheRun) {
    KeyWin other;
    ASSERT_TRUE(other.Create());
    other.ShowWindow(SW_SHOW);
    GiveKeyboardTo(other, other.Impl().client);
    // B, then Ctrl (VK_CONTROL) and A with it.
    const std::vector<std::string> atOnce{"keydown B", "keydown \x11", "keydown A"};
    for (const bool polled : {true, false}) {
        SCOPED_TRACE(polled ? "polled" : "not polled");
        other.log.clear();
        {
            const TRun busy(w_);
            QTest::keyClick(ToolkitWindowOf(other), Qt::Key_B);
            QTest::keyClick(ToolkitWindowOf(other), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(ToolkitWindowOf(other), Qt::Key_A);
            EXPECT_EQ(other.log, atOnce);
            MSG key;
            if (polled) {
                ASSERT_TRUE(TakeWaitingKey(w_.GetHandle(), 'A', key)) << "the run takes it";
                EXPECT_FALSE(TakeWaitingKey(nullptr, 'A', key)) << "taken once";
            }
        }
        EXPECT_TRUE(w_.log.empty());
        std::vector<std::string> after = atOnce;
        if (!polled)
            after.push_back("keydown A");
        EXPECT_EQ(other.log, after);
        EXPECT_TRUE(MessagesIdle());
    }
    other.Destroy();
}

// A run nested in the loop of the window the abort key is pressed in (another window's paint that
// the loop's poll let run): the nested run's poll takes the press, then the loop's poll takes it
// as well, so that one press ends both.
TEST_F(RunInputTest, TheAbortKeyEndsARunNestedInTheLoopOfItsWindowAndThenThatLoop) {
    KeyWin other;
    ASSERT_TRUE(other.Create());
    other.ShowWindow(SW_SHOW);
    GiveKeyboardTo(w_, w_.Impl().client);
    {
        const TRun loop(w_);
        MSG key;
        {
            const TRun nested(other);
            QTest::keyClick(ToolkitWindowOf(w_), Qt::Key_A);
            ASSERT_TRUE(TakeWaitingKey(other.GetHandle(), 'A', key)) << "the nested run takes it";
        }
        ASSERT_TRUE(TakeWaitingKey(w_.GetHandle(), 'A', key)) << "the loop takes it too";
        EXPECT_FALSE(TakeWaitingKey(nullptr, 'A', key)) << "and no one else";
    }
    EXPECT_TRUE(w_.log.empty());
    EXPECT_TRUE(other.log.empty());
    EXPECT_TRUE(MessagesIdle());
    other.Destroy();
}

// A letter typed into a text field of a window the run does not own is typed there at once.
TEST_F(RunInputTest, AnAbortKeyTypedIntoAnotherWindowsFieldStaysThere) {
    KeyWin other;
    ASSERT_TRUE(other.Create());
    FieldDlg dlg(&other);
    QLineEdit* field = ShowWithKeyboardInField(dlg);
    ASSERT_NE(field, nullptr);
    {
        const TRun busy(w_);
        QTest::keyClick(ToolkitWindowOf(dlg), Qt::Key_A);
        MSG key;
        EXPECT_FALSE(TakeWaitingKey(nullptr, 'A', key));
        EXPECT_EQ(field->text().toStdString(), "a");
    }
    EXPECT_TRUE(MessagesIdle());
    dlg.Destroy();
    other.Destroy();
}

// A run opened by the input that a look of another window's loop let through is the user's next
// command. When the abort key or the close meant for the other window ends it, its window draws
// its picture whole again once the loops have returned; the window whose own key or close it was
// stays as it is, and so does a run that the loop's own command opened.
TEST_F(RunInputTest, ARunEndedForAnotherWindowsCommandIsDrawnWholeAfterTheLoops) {
    enum class End { KeyInOuter, KeyInNested, CloseOuter };
    struct Case {
        const char* name;
        bool openedInLook;
        End end;
        std::vector<std::string> outer, nested;
    };
    const std::vector<std::string> whole{"whole"}, none;
    const std::vector<Case> cases = {
        {"A in the outer window", true, End::KeyInOuter, none, whole},
        {"A in the nested window", true, End::KeyInNested, whole, none},
        {"the outer window closes", true, End::CloseOuter, none, whole},
        {"A in the outer window, one command", false, End::KeyInOuter, none, none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KeyWin outer, nested;
        for (KeyWin* w : {&outer, &nested}) {
            ASSERT_TRUE(w->Create());
            w->ShowWindow(SW_SHOW);
        }
        KeyWin& pressed = c.end == End::KeyInNested ? nested : outer;
        GiveKeyboardTo(pressed, pressed.Impl().client);
        {
            TRun loop(outer);
            const auto draw = [&] {
                TRun run(nested);
                if (c.end == End::CloseOuter) {
                    outer.CloseWindow();
                    return;
                }
                QTest::keyClick(ToolkitWindowOf(pressed), Qt::Key_A);
                MSG key;
                ASSERT_TRUE(TakeWaitingKey(nested.GetHandle(), 'A', key)) << "the nested run";
                run.Abort();
            };
            if (c.openedInLook) {
                QTimer::singleShot(0, outer.Impl().TopWidget(), draw);
                PumpWaitingMessages(); // the loop's poll
            } else {
                draw();
            }
            EXPECT_TRUE(loop.Aborted());
            MSG key;
            TakeWaitingKey(outer.GetHandle(), 'A', key); // the loop's poll takes it as well
        }
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        EXPECT_EQ(outer.log, c.outer);
        EXPECT_EQ(nested.log, c.nested);
        EXPECT_TRUE(MessagesIdle());
        if (outer.GetHandle())
            outer.Destroy();
        nested.Destroy();
    }
}

} // namespace

// A click on a scroll bar of the window's dialog while the window runs a loop waits like a key
// typed there: the bar moves, and its owner hears of it, once the loop has ended, not inside the
// loop's poll, where the owner would draw anew in the middle of its own drawing.
TEST_F(RunInputTest, AClickOnAScrollBarOfTheWindowsDialogWaitsForTheLoop) {
    class BarDlg : public TDialog {
    public:
        explicit BarDlg(TWindow& owner)
            : TDialog(&owner, "Regler", 240, 60), bar(this, 401, 10, 20, 220, 16, true) {}
        class LoggingBar : public TScrollBar {
        public:
            using TScrollBar::TScrollBar;
            std::vector<int> moves;
            void SetPosition(int p) override {
                TScrollBar::SetPosition(p);
                moves.push_back(GetPosition());
            }
        };
        LoggingBar bar;
    };
    BarDlg dialog(w_);
    ASSERT_TRUE(dialog.Create());
    dialog.ShowWindow(SW_SHOW);
    dialog.bar.SetRange(0, 100);
    dialog.bar.SetPageMagnitude(10);
    dialog.bar.moves.clear();
    PumpWaitingMessages();
    QWidget* top = dialog.Impl().TopWidget();
    QWidget* control = dialog.bar.Impl().client;
    ASSERT_NE(top, nullptr);
    ASSERT_NE(control, nullptr);
    // The track right of the thumb: a page further.
    const QPoint track = control->mapTo(top, QPoint(control->width() - 40, control->height() / 2));
    {
        const TRun busy(w_);
        QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, track);
        MSG polled;
        PeekMessage(polled, w_.GetHandle(), 0, 0, PM_NOREMOVE); // the loop's poll
        EXPECT_EQ(dialog.bar.GetPosition(), 0);
        EXPECT_TRUE(dialog.bar.moves.empty()) << "the bar moved inside the loop";
    }
    EXPECT_EQ(dialog.bar.moves, std::vector<int>{10});
    EXPECT_EQ(dialog.bar.GetPosition(), 10);
    EXPECT_TRUE(MessagesIdle());
}
