// The order in which typed keys reach the windows, driven by real key events through the window
// system on the headless platform: keys typed during a run wait for it; once it has ended, a key
// among them that opens a dialog (an accelerator) runs in its place, the dialog takes the keys
// typed after it up to the key that closes it, the keys after that go on to their window, and a
// key among those that opens another dialog gives it the keys after it in turn.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <string>
#include <vector>

#include "WindowWait.h"
#include "platform/Controls.h"
#include "platform/Dialog.h"
#include "platform/FrameWindow.h"
#include "platform/Messages.h"
#include "platform/Run.h"
#include "platform/detail/WindowImpl.h"
#include "tests/drivers/TestSeam.h"

namespace {

constexpr UINT kEnterCommand = 300;

// One field; Return takes its text, Escape leaves it.
class EntryDlg : public TDialog {
public:
    explicit EntryDlg(TWindow* owner)
        : TDialog(owner, "Eingabe", 200, 80), field_(this, 101, "", 10, 10, 120, 22) {}
    bool CanClose() override {
        text = field_.GetText();
        return TDialog::CanClose();
    }
    std::string text;

private:
    TEdit field_;
};

// A window whose F1 opens the entry dialog; it writes what reaches it, in order, into `log`.
class EntryWin : public TFrameWindow {
public:
    explicit EntryWin(std::vector<std::string>& log) : TFrameWindow(nullptr, "Eintrag"), log_(log) {
        Attr.W = 240;
        Attr.H = 160;
        SetAcceleratorTable(TAccelTable({{FVIRTKEY, VK_F1, kEnterCommand}}));
    }
    void EvKeyDown(UINT key, UINT, UINT) override {
        log_.push_back("Fenster " + std::string(1, static_cast<char>(key)));
    }
    void EvCommand(UINT id, HWND control, UINT notifyCode) override {
        if (id != kEnterCommand) {
            TFrameWindow::EvCommand(id, control, notifyCode);
            return;
        }
        EntryDlg dialog(this);
        log_.push_back(dialog.Execute() == IDOK ? "Eingabe " + dialog.text : "abgebrochen");
    }

private:
    std::vector<std::string>& log_;
};

// A key as the user types it: a press and a release.
void TypeKey(QWindow* window, int key) {
    QTest::keyClick(window, static_cast<Qt::Key>(key));
}

class TypedKeyOrder : public ::testing::Test {
protected:
    void SetUp() override {
        testseam::SetCancelUnscriptedModals(false);
        ASSERT_TRUE(w_.Create());
        w_.ShowWindow(SW_SHOW);
        QWidget* top = w_.Impl().TopWidget();
        top->activateWindow();
        QApplication::setActiveWindow(top);
        w_.SetFocus();
        ASSERT_TRUE(WaitUntil([this] { return QApplication::focusWidget() == w_.Impl().client; }));
    }
    void TearDown() override {
        w_.Destroy();
        testseam::SetCancelUnscriptedModals(true);
    }
    std::vector<std::string> log_;
    EntryWin w_{log_};
};

TEST_F(TypedKeyOrder, KeysTypedDuringARunReachTheDialogsAndTheWindowInTheOrderTyped) {
    struct Case {
        const char* name;
        std::vector<int> duringRun;    // typed into the window while it runs
        std::vector<int> duringDialog; // typed into the dialog once it is open
        std::vector<std::string> log;
    };
    const int f1 = Qt::Key_F1, ret = Qt::Key_Return, esc = Qt::Key_Escape;
    const std::vector<Case> cases = {
        {"ahead of the dialog, its closing key and after it",
         {'Q', f1, 'X', '2', ret, 'Z'},
         {},
         {"Fenster Q", "Eingabe x2", "Fenster Z"}},
        {"ahead of the dialog and during it", {f1, 'X'}, {'3', ret}, {"Eingabe x3"}},
        {"two dialogs in one go",
         {f1, 'X', ret, f1, 'Y', ret, 'Z'},
         {},
         {"Eingabe x", "Eingabe y", "Fenster Z"}},
        {"a dialog left with Escape", {f1, 'Q', esc, 'Z'}, {}, {"abgebrochen", "Fenster Z"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log_.clear();
        // Once the dialog is the modal window, the keys typed into it; should a fault leave it
        // open, the close box ends it after the keys (the log then tells).
        QTimer typist;
        typist.callOnTimeout([&] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (!dialog)
                return;
            typist.stop();
            for (int key : c.duringDialog)
                TypeKey(dialog->windowHandle(), key);
            if (QPointer<QWidget> left = QApplication::activeModalWidget())
                QTimer::singleShot(5000, left, [left] { left->close(); });
        });
        typist.start(10);
        {
            const TRun busy(w_);
            for (int key : c.duringRun)
                TypeKey(WindowOf(w_), key);
            PumpWaitingMessages(); // the run's look at the input
            EXPECT_TRUE(log_.empty()) << "nothing reaches a window while it runs";
        }
        EXPECT_TRUE(WaitUntil([&] { return log_.size() >= c.log.size() && MessagesIdle(); }));
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents(); // nothing more comes
        EXPECT_EQ(log_, c.log);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
}

} // namespace
