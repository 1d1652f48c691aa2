// Window teardown: every layer's clean-up runs exactly once, on the whole object and while the
// platform window still exists, however the window ends; its child, owned and dialog windows
// go the same way, and nothing is freed twice.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Application.h"
#include "platform/Dialog.h"
#include "platform/FrameWindow.h"
#include "platform/Run.h"
#include "platform/System.h"
#include "tests/drivers/TestSeam.h"

namespace {

// Clean-ups in the order they ran, as "window:layer".
using Log = std::vector<std::string>;

void Note(Log& log, const TWindow& window, const std::string& layer) {
    log.push_back(window.GetCaption() + ":" + layer + (window.GetHandle() ? "" : " (no window)"));
}

// Two layers over a frame window, each noting its clean-up.
class LayerA : public TFrameWindow {
public:
    LayerA(TWindow* parent, const char* name, Log& log) : TFrameWindow(parent, name), log_(log) {}

protected:
    void CleanupWindow() override {
        Note(log_, *this, "A");
        TFrameWindow::CleanupWindow();
    }
    Log& log_;
};

class LayerB : public LayerA {
public:
    using LayerA::LayerA;

protected:
    void CleanupWindow() override {
        Note(log_, *this, "B");
        LayerA::CleanupWindow();
    }
};

class NotingDialog : public TDialog {
public:
    NotingDialog(TWindow* parent, const char* name, Log& log)
        : TDialog(parent, name, 120, 60), log_(log) {}

protected:
    void CleanupWindow() override {
        Note(log_, *this, "D");
        TDialog::CleanupWindow();
    }
    Log& log_;
};

// The third layer owns a child window, an owned top-level window and a modeless dialog.
class Document : public LayerB {
public:
    Document(TWindow* parent, Log& log, const char* name = "doc")
        : LayerB(parent, name, log), name_(name),
          child(std::make_unique<LayerB>(this, "child", log)),
          owned(std::make_unique<LayerB>(this, "owned", log)),
          dialog(std::make_unique<NotingDialog>(this, "dialog", log)) {
        child->Attr.Style = WS_CHILD | WS_VISIBLE;
    }
    ~Document() override { log_.push_back(name_ + ":freed"); }
    void SetupWindow() override {
        LayerB::SetupWindow();
        owned->Create();
        dialog->Create();
    }
    std::string name_;
    std::function<void()> onCleanup;
    std::unique_ptr<LayerB> child;
    std::unique_ptr<LayerB> owned;
    std::unique_ptr<NotingDialog> dialog;

protected:
    void CleanupWindow() override {
        Note(log_, *this, "C");
        if (onCleanup)
            onCleanup();
        LayerB::CleanupWindow();
    }
};

const Log kWholeTeardown = {"doc:C",   "doc:B",   "doc:A",   "child:B",
                            "child:A", "owned:B", "owned:A", "dialog:D"};

Log Teardown(const std::string& name) {
    Log log = kWholeTeardown;
    for (int i = 0; i < 3; ++i)
        log[i].replace(0, 3, name);
    return log;
}

Log operator+(Log a, const Log& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The ways a document window ends; each gets the document (and a parent when it needs one).
struct Ending {
    const char* name;
    bool withParent;
    std::function<void(std::unique_ptr<Document>&, TWindow* parent)> end;
};

const Ending kEndings[] = {
    {"close box", false,
     [](auto& doc, TWindow*) {
         ASSERT_TRUE(testseam::ClickCloseBox(*doc));
         PumpWaitingMessages();
     }},
    {"closed by the program", false, [](auto& doc, TWindow*) { doc->CloseWindow(); }},
    {"destroyed by the program", false, [](auto& doc, TWindow*) { doc->Destroy(); }},
    {"destroyed with its parent", true, [](auto&, TWindow* parent) { parent->Destroy(); }},
    {"deleted by its owner", false, [](auto& doc, TWindow*) { doc.reset(); }},
};

TEST(WindowLifecycle, EveryLayerCleansUpOnceHoweverTheWindowEnds) {
    for (const Ending& ending : kEndings) {
        SCOPED_TRACE(ending.name);
        Log log;
        auto parent = std::make_unique<TFrameWindow>(nullptr, "parent");
        ASSERT_TRUE(parent->Create());
        auto doc = std::make_unique<Document>(ending.withParent ? parent.get() : nullptr, log);
        ASSERT_TRUE(doc->Create());
        LayerB* child = doc->child.get();
        ASSERT_NE(child->GetHandle(), nullptr);
        ASSERT_NE(doc->owned->GetHandle(), nullptr);
        ASSERT_NE(doc->dialog->GetHandle(), nullptr);
        const HWND handle = doc->GetHandle();

        ending.end(doc, parent.get());
        const Log freed = doc ? Log{} : Log{"doc:freed"};
        EXPECT_EQ(log, kWholeTeardown + freed);
        EXPECT_EQ(TWindow::FromHandle(handle), nullptr);
        if (doc) {
            EXPECT_EQ(child->GetHandle(), nullptr);
            EXPECT_EQ(doc->owned->GetHandle(), nullptr);
            EXPECT_EQ(doc->dialog->GetHandle(), nullptr);
        }
        // Freeing what is left runs no clean-up again.
        doc.reset();
        parent.reset();
        EXPECT_EQ(log, kWholeTeardown + Log{"doc:freed"});
    }
}

// A main window that ends the message loop as soon as it runs, as "Beenden" would.
class QuittingFrame : public TFrameWindow {
public:
    QuittingFrame() : TFrameWindow(nullptr, "main") {}
    void SetupWindow() override {
        TFrameWindow::SetupWindow();
        SetTimer(1, 1);
    }
    void EvTimer(UINT) override { TApplication::Current()->Quit(); }
};

TEST(WindowLifecycle, QuittingApplicationTearsDownTheWindowsOfItsMainWindow) {
    Log log;
    TApplication* running = TApplication::Current();
    int argc = 1;
    char name[] = "Quorvil";
    char* argv[] = {name, nullptr};
    auto app = std::make_unique<TApplication>(argc, argv, "Quorvil");
    app->SetMainWindow(std::make_unique<QuittingFrame>());
    ASSERT_TRUE(app->GetMainWindow()->Create());
    // The document window belongs to the main window, as the launcher's windows do.
    auto doc = std::make_unique<Document>(app->GetMainWindow(), log);
    ASSERT_TRUE(doc->Create());
    EXPECT_EQ(app->Run(), 0);
    EXPECT_TRUE(log.empty());
    // The application object goes at the end of main, before the document's owner.
    app.reset();
    EXPECT_EQ(log, kWholeTeardown);
    EXPECT_EQ(TApplication::Current(), running);
    doc.reset();
    EXPECT_EQ(log, kWholeTeardown + Log{"doc:freed"});
}

TEST(WindowLifecycle, ACleanupMayFreeOwnedWindowsOfItsOwn) {
    Log log;
    auto doc = std::make_unique<Document>(nullptr, log);
    ASSERT_TRUE(doc->Create());
    doc->onCleanup = [d = doc.get()] {
        d->dialog.reset();
        d->owned.reset();
    };
    doc.reset();
    EXPECT_EQ(log, (Log{"doc:C", "dialog:D", "owned:B", "owned:A", "doc:B", "doc:A", "child:B",
                        "child:A", "doc:freed"}));
}

TEST(WindowLifecycle, AdoptedWindowsAreFreedOnceByTheirParent) {
    Log log;
    auto frame = std::make_unique<TFrameWindow>(nullptr, "frame");
    ASSERT_TRUE(frame->Create());
    Document& closed = frame->Adopt(std::make_unique<Document>(frame.get(), log, "eins"), true);
    Document& kept = frame->Adopt(std::make_unique<Document>(frame.get(), log, "zwei"));
    ASSERT_TRUE(closed.Create());
    ASSERT_TRUE(kept.Create());

    // Closed by the user, the first is freed once the close has been handled.
    ASSERT_TRUE(testseam::ClickCloseBox(closed));
    PumpWaitingMessages();
    PumpWaitingMessages();
    EXPECT_EQ(log, Teardown("eins") + Log{"eins:freed"});
    EXPECT_NE(kept.GetHandle(), nullptr);

    // The other goes with the frame and is freed with the frame's object.
    frame->Destroy();
    EXPECT_EQ(log, Teardown("eins") + Log{"eins:freed"} + Teardown("zwei"));
    frame.reset();
    EXPECT_EQ(log, Teardown("eins") + Log{"eins:freed"} + Teardown("zwei") + Log{"zwei:freed"});
}

// Destroyed from a poll of a run that works in it (a window that goes with another), the window
// leaves the screen and the run ends as A ends it; the window stays whole until that run and the
// handler below it have returned, and goes then. A run of it started meanwhile starts ended.
TEST(WindowLifecycle, AdoptedWindowDestroyedInARunGoesOnceTheRunHasReturned) {
    Log log;
    auto frame = std::make_unique<TFrameWindow>(nullptr, "frame");
    ASSERT_TRUE(frame->Create());
    Document& closed = frame->Adopt(std::make_unique<Document>(frame.get(), log, "eins"), true);
    ASSERT_TRUE(closed.Create());
    closed.ShowWindow(SW_SHOW);
    {
        const TRun drawing(closed);
        closed.Destroy();
        PumpWaitingMessages(); // the loop's next poll
        EXPECT_TRUE(drawing.Aborted());
        EXPECT_FALSE(closed.IsWindowVisible());
        EXPECT_TRUE(TRun(*closed.child).Aborted());
        EXPECT_EQ(log, Log{}) << "whole while its run is on the stack";
    }
    PumpWaitingMessages();
    PumpWaitingMessages();
    EXPECT_EQ(log, Teardown("eins") + Log{"eins:freed"});
}

// A document that asks before it closes, answering as told.
class Asking : public TFrameWindow {
public:
    Asking(Log& log, bool answer) : TFrameWindow(nullptr, "asking"), log_(log), answer_(answer) {}
    bool CanClose() override {
        log_.push_back(TRun::Of(*this) ? "asked in a run" : "asked");
        return answer_;
    }

protected:
    void CleanupWindow() override {
        log_.push_back("gone");
        TFrameWindow::CleanupWindow();
    }

private:
    Log& log_;
    bool answer_;
};

// Closed from a poll of its own run (its close box, the program's quit), the window ends the run
// at once and asks only once the run has returned: it goes, or stays whole and takes its runs
// again.
TEST(WindowLifecycle, AWindowClosedInItsRunAsksOnceTheRunHasReturned) {
    for (const bool answer : {true, false}) {
        SCOPED_TRACE(answer ? "closes" : "stays");
        Log log;
        Asking window(log, answer);
        ASSERT_TRUE(window.Create());
        window.ShowWindow(SW_SHOW);
        {
            const TRun drawing(window);
            ASSERT_TRUE(testseam::ClickCloseBox(window));
            PumpWaitingMessages();
            EXPECT_TRUE(drawing.Aborted());
            EXPECT_TRUE(TRun(window).Aborted()) << "a run started meanwhile ends at once";
            EXPECT_EQ(log, Log{});
        }
        PumpWaitingMessages();
        PumpWaitingMessages();
        EXPECT_EQ(log, answer ? (Log{"asked", "gone"}) : Log{"asked"});
        EXPECT_EQ(window.GetHandle() != nullptr, !answer);
        if (!answer) {
            EXPECT_FALSE(TRun(window).Aborted()) << "kept, it runs again";
        }
    }
}

// Closed from a poll of its run and then destroyed before the run returned (it goes with another
// window), the window is off the screen at once; once the run has returned it still asks first,
// so that its document can be saved, and goes whatever the answer.
TEST(WindowLifecycle, AWindowClosedAndThenDestroyedInItsRunAsksAndGoes) {
    for (const bool answer : {true, false}) {
        SCOPED_TRACE(answer ? "closes" : "would stay");
        Log log;
        Asking window(log, answer);
        ASSERT_TRUE(window.Create());
        window.ShowWindow(SW_SHOW);
        {
            const TRun drawing(window);
            ASSERT_TRUE(testseam::ClickCloseBox(window));
            PumpWaitingMessages();
            window.Destroy();
            EXPECT_TRUE(drawing.Aborted());
            EXPECT_TRUE(window.ClosePending());
            EXPECT_FALSE(window.IsWindowVisible());
            EXPECT_TRUE(TRun(window).Aborted()) << "a run started meanwhile ends at once";
            EXPECT_EQ(log, Log{});
        }
        PumpWaitingMessages();
        PumpWaitingMessages();
        EXPECT_EQ(log, (Log{"asked", "gone"}));
        EXPECT_EQ(window.GetHandle(), nullptr);
        EXPECT_FALSE(window.ClosePending());
    }
}

TEST(WindowLifecycle, ModalDialogCleansUpOnceWhenItsButtonEndsIt) {
    Log log;
    TFrameWindow parent(nullptr, "parent");
    ASSERT_TRUE(parent.Create());
    NotingDialog dialog(&parent, "modal", log);
    testseam::ScriptNextDialog([](TDialog& d) { d.CmOk(); });
    EXPECT_EQ(dialog.Execute(), IDOK);
    EXPECT_EQ(log, Log{"modal:D"});
    parent.Destroy();
    EXPECT_EQ(log, Log{"modal:D"});
}

} // namespace
