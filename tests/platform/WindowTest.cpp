// Windows and the message model: placement, painting, modal loops with peek-and-remove,
// timers, response tables, command enablers, accelerators and dropped files.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Controls.h"
#include "platform/DC.h"
#include "platform/FrameWindow.h"
#include "platform/Menu.h"
#include "platform/Run.h"
#include "platform/System.h"
#include "resources/Ids.h"
#include "tests/drivers/TestSeam.h"
#include "tests/framework/TestSupport.h"
#include "tests/support/TestColours.h"

namespace {

// Puts real windows through creation, painting, polling loops, timers, file drops and command
// routing, and checks what reaches them and in which order. The window class below turns each
// message it handles into a text entry in `log`, and the tests compare those entries. Most tests
// post input, pump until an effect shows and then read the record. Tests of a busy program hold a
// TRun while they poll with PeekMessage, some from inside a mouse handler. The response table
// tests send command ids through Find, which asks the most derived table first and then its bases.
class LogWin : public TFrameWindow {
public:
    LogWin() : TFrameWindow(nullptr, "Test") {
        Attr.X = 10;
        Attr.Y = 20;
        Attr.W = 300;
        Attr.H = 200;
    }
    std::vector<std::string> log;
    // Stays set after a press, so every later press calls it again; a test that wants it once must
    // guard against that itself.
    std::function<void()> onLButtonDown;
    int paints = 0;
    // Holds the flag of the latest paint only, so it says nothing until `paints` is above 0.
    bool lastErase = false;

    void EvLButtonDown(UINT, const TPoint& p) override {
        // Logged before the hook is called, so a hook already finds its own press in `log`.
        log.push_back("down " + std::to_string(p.x) + "," + std::to_string(p.y));
        if (onLButtonDown)
            onLButtonDown();
    }
    void EvMouseMove(UINT, const TPoint& p) override {
        log.push_back("move " + std::to_string(p.x));
    }
    void EvKeyDown(UINT key, UINT, UINT) override {
        // The key code is written as one character, which reads well for letters only: VK_F2
        // (0x71) would appear as "q".
        log.push_back("keydown " + std::string(1, static_cast<char>(key)));
    }
    void EvChar(UINT key, UINT, UINT) override {
        log.push_back("char " + std::string(1, static_cast<char>(key)));
    }
    void EvTimer(UINT id) override { log.push_back("timer " + std::to_string(id)); }
    void EvDropFiles(TDropInfo drop) override {
        // One entry per file: a drop of two files adds two entries.
        for (int i = 0; i < drop.DragQueryFileCount(); ++i)
            log.push_back("drop " + drop.DragQueryFile(i));
    }
    void Paint(TDC& dc, bool erase, TRect&) override {
        ++paints;
        lastErase = erase;
        // The dot at (1,1) proves that painting ran and stays clear of (50,50) and (70,70), where
        // the tests look for the erase colour.
        dc.SetPixel(1, 1, kBlue);
    }
    int Count(const std::string& entry) const {
        return static_cast<int>(std::count(log.begin(), log.end(), entry));
    }
};

TEST(Window, CreateSetsCaptionPlacementAndState) {
    LogWin w;
    EXPECT_EQ(w.GetHandle(), nullptr) << "no platform window before Create";
    ASSERT_TRUE(w.Create());
    EXPECT_EQ(TWindow::FromHandle(w.GetHandle()), &w);
    EXPECT_EQ(w.GetCaption(), "Test");
    w.SetCaption("Unbenannt1.qv2");
    EXPECT_EQ(w.GetCaption(), "Unbenannt1.qv2");
    EXPECT_FALSE(w.IsWindowVisible());
    w.ShowWindow(SW_SHOW);
    EXPECT_TRUE(w.IsWindowVisible());
    w.MoveWindow(30, 40, 320, 240);
    // TRect takes edges, not a size: 30 + 320 = 350 and 40 + 240 = 280.
    EXPECT_EQ(w.GetWindowRect(), TRect(30, 40, 350, 280));
    // Together the two bounds let the frame take at most 19 of the 320 pixels, without tying the
    // test to one border width.
    EXPECT_LE(w.GetClientRect().Width(), 320);
    EXPECT_GT(w.GetClientRect().Width(), 300);
    w.ShowWindow(SW_SHOWMAXIMIZED);
    PumpWaitingMessages();
    EXPECT_TRUE(w.IsZoomed());
    w.ShowWindow(SW_HIDE);
    EXPECT_FALSE(w.IsWindowVisible());
    // Copied first because GetHandle gives null after Destroy, and the lookup must be tried with
    // the old value.
    HWND h = w.GetHandle();
    w.Destroy();
    EXPECT_EQ(TWindow::FromHandle(h), nullptr);
    EXPECT_EQ(w.GetHandle(), nullptr);
}

TEST(Window, InvalidateWithAndWithoutErase) {
    LogWin w;
    w.SetBkgndColor(kRed);
    ASSERT_TRUE(w.Create());
    // The window is never shown in this test; UpdateWindow alone brings the first paint, and the
    // count of 1 also shows that Create did not paint.
    w.UpdateWindow();
    EXPECT_EQ(w.paints, 1);
    TClientDC dc(w);
    EXPECT_EQ(dc.GetPixel(50, 50), kRed) << "erased with the erase colour";
    EXPECT_EQ(dc.GetPixel(1, 1), kBlue);

    // A blue dot on the red ground is the probe: it survives a paint without erase and vanishes in
    // one with it.
    dc.SetPixel(50, 50, kBlue);
    w.Invalidate(false);
    w.UpdateWindow();
    EXPECT_EQ(w.paints, 2);
    EXPECT_FALSE(w.lastErase);
    EXPECT_EQ(dc.GetPixel(50, 50), kBlue) << "not erased";

    // The rectangle covers (50,50) but not (70,70), so the two pixels tell an erase of the invalid
    // area from an erase of the whole window.
    w.InvalidateRect({40, 40, 60, 60}, true);
    w.UpdateWindow();
    EXPECT_TRUE(w.lastErase);
    EXPECT_EQ(dc.GetPixel(50, 50), kRed);
    EXPECT_EQ(dc.GetPixel(70, 70), kRed) << "first erase";
    dc.SetPixel(70, 70, kBlue);
    w.InvalidateRect({40, 40, 60, 60}, true);
    w.UpdateWindow();
    EXPECT_EQ(dc.GetPixel(70, 70), kBlue) << "outside the invalid area";
}

// The press handler holds a run, posts A, a mouse move and B, and takes only A from the queue. The
// move and B must wait until the handler has returned and then arrive in the order posted.
TEST(Window, ARunTakesItsMessagesAndTheRestFollowsAfter) {
    LogWin w;
    ASSERT_TRUE(w.Create());
    w.ShowWindow(SW_SHOW);
    w.SetFocus();
    PumpWaitingMessages();
    bool peeked = false;
    // Starts at -1 so that a handler that never got to its end cannot pass for one that saw no
    // paints.
    int paintsInLoop = -1;
    bool once = false;
    w.onLButtonDown = [&] {
        // exchange returns the old value: false on the first press, true on later ones, which
        // therefore do not start the loop again.
        if (std::exchange(once, true))
            return;
        const TRun busy(w); // the handler runs a long loop
        testseam::PostKey(w, 'A');
        testseam::PostMouse(w, WM_MOUSEMOVE, {7, 8});
        testseam::PostKey(w, 'B');
        int paintsBefore = w.paints;
        w.Invalidate(false);
        MSG msg;
        std::uint64_t start = TickCount();
        // The filter names WM_KEYDOWN as both bounds, so the mouse move is passed over and stays
        // queued. The time limit turns a key that never comes into a failed test instead of a
        // hang.
        while (!peeked && TickCount() - start < 10000)
            peeked = PeekMessage(msg, w.GetHandle(), WM_KEYDOWN, WM_KEYDOWN, PM_REMOVE);
        EXPECT_EQ(msg.wParam, static_cast<WPARAM>('A'));
        // Nothing else was dispatched while the loop ran, and the window was not painted.
        EXPECT_EQ(w.log.size(), 1u);
        // Taken while the run is still held, since the paint asked for by Invalidate may come as
        // soon as it ends.
        paintsInLoop = w.paints - paintsBefore;
    };
    testseam::PostMouse(w, WM_LBUTTONDOWN, {3, 4}, MK_LBUTTON);
    ASSERT_TRUE(PumpUntil([&] { return w.Count("keydown B") == 1; }));
    EXPECT_TRUE(peeked);
    EXPECT_EQ(paintsInLoop, 0);
    EXPECT_EQ(w.log.front(), "down 3,4");
    EXPECT_EQ(w.Count("keydown A"), 0) << "removed by the loop";
    EXPECT_EQ(w.Count("move 7"), 1);
    // The key message carries the key code 'B', while the character follows the shift state:
    // without Shift it is a small "b".
    EXPECT_EQ(w.Count("char b"), 1);
    auto pos = [&](const std::string& e) {
        // An entry that is not found gives log.size(), a position after all others, so the counts
        // above must hold before the order means anything.
        return std::find(w.log.begin(), w.log.end(), e) - w.log.begin();
    };
    EXPECT_LT(pos("move 7"), pos("keydown B"));
    EXPECT_LT(pos("keydown B"), pos("char b"));
    EXPECT_TRUE(PumpUntil([&] { return w.paints > 0; }));
}

TEST(Window, TranslateMessageGivesTheCharacterOfAPeekedKey) {
    LogWin w;
    ASSERT_TRUE(w.Create());
    w.ShowWindow(SW_SHOW);
    w.SetFocus();
    UINT ch = 0;
    w.onLButtonDown = [&] {
        const TRun busy(w);
        testseam::PostKey(w, 'S', MK_SHIFT);
        MSG msg;
        std::uint64_t start = TickCount();
        while (!PeekMessage(msg, w.GetHandle(), WM_KEYDOWN, WM_KEYDOWN, PM_REMOVE) &&
               TickCount() - start < 10000) {}
        // The key was already removed by the peek; translating it is what provides the WM_CHAR
        // that the next peek takes. Shift makes it a capital S.
        EXPECT_TRUE(TranslateMessage(msg));
        MSG chMsg;
        if (PeekMessage(chMsg, w.GetHandle(), WM_CHAR, WM_CHAR, PM_REMOVE))
            ch = static_cast<UINT>(chMsg.wParam);
    };
    testseam::PostMouse(w, WM_LBUTTONDOWN, {1, 1}, MK_LBUTTON);
    ASSERT_TRUE(PumpUntil([&] { return ch != 0; }));
    EXPECT_EQ(ch, static_cast<UINT>('S'));
    // Gives a character left in the queue the chance to arrive, so that the count of 0 below means
    // something.
    PumpWaitingMessages();
    EXPECT_EQ(w.Count("char S"), 0) << "the loop took it";
}

TEST(Window, TimerTicksAreMessagesAndWaitForABusyLoop) {
    LogWin w;
    ASSERT_TRUE(w.Create());
    ASSERT_TRUE(w.SetTimer(476, 50));
    // First an ordinary tick has to reach EvTimer, which shows that the timer works before a loop
    // competes for its messages.
    ASSERT_TRUE(PumpUntil([&] { return w.Count("timer 476") >= 1; }));
    bool gotTick = false;
    w.onLButtonDown = [&] {
        const TRun busy(w);
        MSG msg;
        std::uint64_t start = TickCount();
        // The filter accepts a tick of any timer and removes it; the id in wParam is compared only
        // afterwards.
        while (!gotTick && TickCount() - start < 10000)
            gotTick =
                PeekMessage(msg, w.GetHandle(), WM_TIMER, WM_TIMER, PM_REMOVE) && msg.wParam == 476;
    };
    // Counted before the press, so a tick that went to EvTimer instead of the loop would show as a
    // difference.
    int ticksBefore = w.Count("timer 476");
    testseam::PostMouse(w, WM_LBUTTONDOWN, {1, 1}, MK_LBUTTON);
    ASSERT_TRUE(PumpUntil([&] { return gotTick; }));
    EXPECT_EQ(w.Count("timer 476"), ticksBefore) << "the loop took the tick";
    EXPECT_TRUE(w.KillTimer(476));
    // The first call removed the timer, so the second finds none with this id and returns false.
    EXPECT_FALSE(w.KillTimer(476));
}

TEST(Window, DroppedFilesArriveAsList) {
    LogWin w;
    ASSERT_TRUE(w.Create());
    w.DragAcceptFiles(true);
    // The second name has an umlaut, so the paths must also come through unchanged beyond ASCII.
    testseam::PostDrop(w, {"/tmp/kurve.qv2", "/tmp/fläche.qv3"});
    ASSERT_TRUE(PumpUntil([&] { return w.log.size() == 2; }));
    EXPECT_EQ(w.log[0], "drop /tmp/kurve.qv2");
    EXPECT_EQ(w.log[1], "drop /tmp/fläche.qv3");
}

// ---- response tables ----

class BaseWin : public TFrameWindow {
public:
    BaseWin() : TFrameWindow(nullptr, "Base") {}
    std::vector<std::string> ran;
    bool allowOpen = true;
    // The table is static, built at the first call and shared by all objects of the class; the
    // object is therefore passed to each lookup. An id it lacks goes on to the base class.
    bool Find(TEventInfo& ev) override {
        using T = TResponseTable<BaseWin>;
        static const T table{T::Command(59, &BaseWin::CmOpen, &BaseWin::CeOpen),
                             T::Command(57, &BaseWin::CmSave),
                             T::CommandRange(60, 69, &BaseWin::CmFont)};
        return table.Find(*this, ev) || TFrameWindow::Find(ev);
    }
    void CmOpen() { ran.push_back("base open"); }
    // Reads the flag whenever it is asked, so a test can change `allowOpen` and see the menu item
    // follow.
    void CeOpen(TCommandEnabler& ce) { ce.Enable(allowOpen); }
    void CmSave() { ran.push_back("base save"); }
    // A range handler gets the id itself: 63 becomes "font 3".
    void CmFont(UINT id) { ran.push_back("font " + std::to_string(id - 60)); }
};

class DerivedWin : public BaseWin {
public:
    bool checked = true;
    bool Find(TEventInfo& ev) override {
        using T = TResponseTable<DerivedWin>;
        static const T table{T::Command(57, &DerivedWin::CmSave),
                             T::Command(221, &DerivedWin::CmToggle, &DerivedWin::CeToggle)};
        return table.Find(*this, ev) || BaseWin::Find(ev);
    }
    // Not an override, since the base method is not virtual. It wins for 57 because this class's
    // table is searched first, and the base table still points to the base method.
    void CmSave() { ran.push_back("derived save"); }
    void CmToggle() { checked = !checked; }
    void CeToggle(TCommandEnabler& ce) {
        ce.SetCheck(checked ? TCommandEnabler::Checked : TCommandEnabler::Unchecked);
    }
};

TEST(ResponseTable, LookupFallsBackToTheBaseClassTable) {
    DerivedWin w;
    ASSERT_TRUE(w.Create());
    EXPECT_TRUE(w.RouteCommand(57));
    EXPECT_TRUE(w.RouteCommand(59));
    EXPECT_TRUE(w.RouteCommand(63));
    EXPECT_FALSE(w.RouteCommand(999));
    // 57 is in both tables and runs the derived handler, 59 and 63 fall through to the base table,
    // and 999 leaves no entry.
    EXPECT_EQ(w.ran, (std::vector<std::string>{"derived save", "base open", "font 3"}));
    w.ran.clear();
    // SendMessage runs the handler before it returns, so the result is checked without pumping.
    w.SendMessage(WM_COMMAND, 59);
    EXPECT_EQ(w.ran, std::vector<std::string>{"base open"});
}

TEST(ResponseTable, MenuShowsWhatTheEnablersSay) {
    DerivedWin w;
    auto menu = std::make_unique<TMenu>();
    TMenu& file = menu->AppendPopup("&Datei");
    file.AppendItem("Ö&ffnen ...\bStrg+O", 59);
    file.AppendItem("&Speichern", 57);
    file.AppendSeparator();
    file.AppendItem("Nichts", 998);
    menu->AppendPopup("&Optionen").AppendItem("&Mit Hintergrundfarbe", 221);
    // The window takes the menu over and the local pointer is empty from here on; later access
    // goes through GetMenu.
    w.SetMenu(std::move(menu));
    ASSERT_TRUE(w.Create());

    EXPECT_TRUE(testseam::MenuItem(w, 59).enabled);
    EXPECT_TRUE(testseam::MenuItem(w, 57).enabled) << "a handler without enabler enables";
    EXPECT_FALSE(testseam::MenuItem(w, 998).enabled) << "no handler greys";
    EXPECT_TRUE(testseam::MenuItem(w, 221).checked);
    EXPECT_EQ(testseam::MenuItem(w, 59).text, "Ö&ffnen ...\bStrg+O");

    ASSERT_TRUE(testseam::ChooseMenuItem(w, 221));
    // `checked` starts as true, the command flips it to false, and the enabler carries that to the
    // menu.
    EXPECT_FALSE(testseam::MenuItem(w, 221).checked);

    w.allowOpen = false;
    EXPECT_FALSE(testseam::MenuItem(w, 59).enabled);
    // The choice returns true even for a greyed item, so only the empty `ran` shows that the
    // command was held back.
    ASSERT_TRUE(testseam::ChooseMenuItem(w, 59));
    EXPECT_TRUE(w.ran.empty()) << "a greyed command does not run";
    w.allowOpen = true;
    ASSERT_TRUE(testseam::ChooseMenuItem(w, 59));
    EXPECT_EQ(w.ran, std::vector<std::string>{"base open"});

    // Check marks set directly stay until an enabler says otherwise.
    w.GetMenu()->CheckMenuItem(57, MF_CHECKED);
    // Command 57 has no enabler, so nothing resets the mark; on 221 CeToggle would set it anew.
    EXPECT_TRUE(testseam::MenuItem(w, 57).checked);
    // No item has the id 4711, and the call reports that with all bits set.
    EXPECT_EQ(w.GetMenu()->CheckMenuItem(4711, MF_CHECKED), 0xFFFFFFFFu);
}

TEST(ResponseTable, AcceleratorRaisesItsCommandAfterABusyLoop) {
    DerivedWin w;
    w.SetAcceleratorTable(TAccelTable({{FVIRTKEY | FCONTROL, 'O', 59}, {FVIRTKEY, VK_F2, 57}}));
    ASSERT_TRUE(w.Create());
    w.ShowWindow(SW_SHOW);
    w.SetFocus();
    testseam::PostKey(w, 'O', MK_CONTROL);
    ASSERT_TRUE(PumpUntil([&] { return w.ran.size() == 1; }));
    EXPECT_EQ(w.ran[0], "base open");

    // Inside a loop that polls the keyboard the command waits until the loop has ended.
    bool ranInside = true;
    w.ran.clear();
    {
        const TRun busy(w);
        testseam::PostKey(w, VK_F2);
        MSG msg;
        std::uint64_t start = TickCount();
        while (!PeekMessage(msg, w.GetHandle(), WM_KEYDOWN, WM_KEYDOWN, PM_REMOVE) &&
               TickCount() - start < 10000) {}
        // The loop took the key out of the queue itself, so it has to offer it to the accelerators
        // by hand. True means the key was recognised, not that its command has run.
        EXPECT_TRUE(w.PreProcessMsg(msg)) << "an accelerator";
        // Pumping within the run gives the command every chance to come too early.
        PumpWaitingMessages();
        ranInside = !w.ran.empty();
    }
    EXPECT_FALSE(ranInside);
    // Nothing is pumped after the block: the waiting command has run by the time the run's object
    // is gone.
    EXPECT_EQ(w.ran, std::vector<std::string>{"derived save"});
}

} // namespace

namespace {

class TextFrame : public TFrameWindow {
public:
    // The accelerators are named here as a resource, before Create; the menu of the same name is
    // assigned separately by the test.
    TextFrame() : TFrameWindow(nullptr, "Hilfe.txt") { Attr.AccelTable = "TEXTMENU"; }
    std::vector<UINT> ran;
    bool Find(TEventInfo& ev) override {
        using T = TResponseTable<TextFrame>;
        // One wide range records ids instead of acting on them. Ids used in the test must lie
        // within 50 to 400, or `ran` never sees them.
        static const T table{T::CommandRange(50, 400, &TextFrame::Cm)};
        return table.Find(*this, ev) || TFrameWindow::Find(ev);
    }
    void Cm(UINT id) { ran.push_back(id); }
};

TEST(ResponseTable, MenuAndAcceleratorsFromTheResources) {
    TextFrame w;
    ASSERT_TRUE(w.AssignMenu("TEXTMENU"));
    // A name that is not found returns false and leaves the menu assigned before in place, as the
    // item texts read below show.
    EXPECT_FALSE(w.AssignMenu("GIBTESNICHT"));
    ASSERT_TRUE(w.Create());
    w.ShowWindow(SW_SHOW);
    w.SetFocus();
    EXPECT_EQ(testseam::MenuItem(w, kCmSaveAs).text, "Speichern unter ...\tStrg+Umschalt+S");
    EXPECT_TRUE(testseam::MenuItem(w, kCmClose).exists);
    testseam::PostKey(w, 'S', MK_CONTROL | MK_SHIFT);
    testseam::PostKey(w, VK_F3);
    ASSERT_TRUE(PumpUntil([&] { return w.ran.size() == 2; }));
    EXPECT_EQ(w.ran, (std::vector<UINT>{kCmSaveAs, kCmTextFindNext}));
}

} // namespace

namespace {

TEST(Window, CaptureOwnerAndControlTexts) {
    LogWin owner;
    ASSERT_TRUE(owner.Create());
    owner.ShowWindow(SW_SHOW);
    TFrameWindow owned(&owner, "Farben");
    ASSERT_TRUE(owned.Create());
    // An owned top-level window reports its owner as its parent.
    EXPECT_EQ(owned.GetParent(), &owner);

    owner.SetCapture();
    EXPECT_EQ(TWindow::GetCapture(), owner.GetHandle());
    TWindow::ReleaseCapture();
    EXPECT_EQ(TWindow::GetCapture(), nullptr);

    TEdit edit(&owner, 211, "alt", 5, 5, 100, 20, 10);
    ASSERT_TRUE(edit.Create());
    // For an edit field the caption and the text are the same thing, so setting one changes the
    // other.
    edit.SetCaption("neu");
    EXPECT_EQ(edit.GetCaption(), "neu");
    EXPECT_EQ(edit.GetText(), "neu");

    // Destroying the owner takes its owned windows with it.
    owner.Destroy();
    // Only the platform windows are gone; the C++ objects live on the stack until the test ends
    // and can still be asked for their null handles.
    EXPECT_EQ(owned.GetHandle(), nullptr);
    EXPECT_EQ(edit.GetHandle(), nullptr);
}

} // namespace
