#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPointer>
#include <QThread>
#include <algorithm>
#include <cassert>
#include <chrono>
#include <deque>
#include <utility>
#include <vector>

#include "base/ScopedValue.h"
#include "base/WorkScope.h"
#include "platform/Run.h"
#include "platform/detail/KeyRouter.h"
#include "platform/detail/LoopStack.h"
#include "platform/detail/ScreenFlush.h"
#include "platform/detail/WindowImpl.h"

namespace detail {
namespace {

// A message other than a key that waits while its window is busy (the keys wait in the key
// router's queue). Commands are dispatched as they are; input goes to the window's handler.
struct HeldMessage {
    std::uint64_t arrival = 0;
    MSG msg;
    bool command = false;
};

// What waits for every loop to end: the freeing of windows, and of their toolkit widgets, that
// went while a loop, or the handler below it, may still work with them.
struct AfterLoopsCall {
    QPointer<QObject> context;
    std::function<void()> call;
    // Called as the last loop ends, not from the event loop afterwards: a widget's deleteLater,
    // which the toolkit itself holds back until the handler below that loop has returned.
    bool atLoopsEnd = false;
};

// The one owner of the loop state: the frames in progress and the waiting messages in arrival
// order.
struct LoopState {
    std::vector<LoopFrame> frames;
    std::deque<HeldMessage> held;
    // Counts what starts to wait, messages and keys, so that both go in the order they came.
    std::uint64_t arrivals = 0;
    // A busy window skipped a paint; the toolkit is asked again once its run has ended.
    bool paintWaits = false;
    std::vector<AfterLoopsCall> afterLoops;
    bool afterLoopsPosted = false;
    // A loop sleeps in WaitMessage: the toolkit's loop that blocks is that loop's, not the main
    // one.
    int waiting = 0;
    // Loops of many short steps look at the input again from this time on (TRun::PollDue).
    std::chrono::steady_clock::time_point nextPoll{};
    // A waiting key is dispatched now: the command it raises (an accelerator left waiting by a
    // run's poll) runs in the key's place, before the keys typed after it.
    bool releasingKey = false;
    // How many looks at the input are open (a poll, a loop's wait): what they let through is the
    // user's next command.
    int looks = 0;
};

LoopState& Loops() {
    static LoopState state;
    return state;
}

void DispatchInput(TWindow& w, const MSG& msg);

} // namespace

bool Owns(HWND owner, const TWindow& w) {
    if (!owner)
        return false;
    for (const TWindow* p = &w; p; p = p->GetParent())
        if (p->GetHandle() == owner)
            return true;
    return false;
}

namespace {

bool IsKeyDown(const MSG& m) {
    return m.message == WM_KEYDOWN || m.message == WM_SYSKEYDOWN;
}

bool Waits(const TWindow& w) {
    if (IsBusy(w))
        return true;
    const HWND h = w.GetHandle();
    const auto& held = Loops().held;
    return std::any_of(held.begin(), held.end(),
                       [h](const HeldMessage& m) { return m.msg.hwnd == h; }) ||
           FindRunKey([h](const RunKey& k) { return k.msg.hwnd == h; });
}

void Hold(const MSG& msg, bool command) {
    auto& held = Loops().held;
    // A timer has at most one tick waiting.
    if (msg.message == WM_TIMER && std::any_of(held.begin(), held.end(), [&](const HeldMessage& m) {
            return m.msg.hwnd == msg.hwnd && m.msg.message == WM_TIMER &&
                   m.msg.wParam == msg.wParam;
        }))
        return;
    held.push_back(HeldMessage{NextArrival(), msg, command});
}

// The oldest waiting message whose window is no longer busy, dropping those of windows that went;
// the end when none is left.
std::deque<HeldMessage>::iterator FirstReleased() {
    auto& held = Loops().held;
    for (auto it = held.begin(); it != held.end();) {
        TWindow* w = TWindow::FromHandle(it->msg.hwnd);
        if (!w)
            it = held.erase(it);
        else if (!IsBusy(*w))
            return it;
        else
            ++it;
    }
    return held.end();
}

// The window a key waits for is busy no more, or went.
bool RunEnded(const RunKey& wait) {
    const TWindow* w = TWindow::FromHandle(wait.msg.hwnd);
    return !w || !IsBusy(*w);
}

// A key whose run has ended: back to the control it was typed into, to the window the abort key
// was pressed in (which may hold it for another run), or to its window's handler, where a command
// it raises runs in its place, before the keys typed after it. Dropped when its window went.
void ReleaseKey(const TypedKey& key) {
    const RunKey& wait = *key.forRun;
    auto& typed = static_cast<QKeyEvent&>(*key.event);
    TWindow* w = TWindow::FromHandle(wait.msg.hwnd);
    if (!w)
        return;
    if (wait.intoControl) {
        if (wait.control)
            QCoreApplication::sendEvent(wait.control, &typed);
    } else if (wait.pressedIn) {
        if (TWindow* pressed = TWindow::FromHandle(wait.pressedIn))
            DeliverKey(*pressed, typed);
    } else {
        const ScopedValue<bool> releasing(Loops().releasingKey, IsKeyDown(wait.msg));
        DispatchInput(*w, wait.msg);
    }
}

} // namespace

void ReleaseHeld() {
    if (Loops().held.empty() && WaitingKeys() == 0 && !Loops().paintWaits)
        return;
    for (;;) {
        const auto m = FirstReleased();
        const TypedKey* key = FindRunKey(RunEnded);
        if (key && (m == Loops().held.end() || key->arrival < m->arrival)) {
            ReleaseKey(TakeRunKey(*key));
            continue;
        }
        if (m == Loops().held.end())
            break;
        const HeldMessage message = *m;
        Loops().held.erase(m);
        TWindow& w = *TWindow::FromHandle(message.msg.hwnd);
        if (message.command)
            DispatchNow(w, message.msg);
        else
            DispatchInput(w, message.msg);
    }
    if (!std::exchange(Loops().paintWaits, false))
        return;
    for (TWindow* w : AllWindows()) {
        if (IsBusy(*w))
            Loops().paintWaits = true;
        else if (!w->Impl().invalid.isEmpty() && w->Impl().client)
            w->Impl().client->update();
    }
}

namespace {

// The calls that wait for the loops, from the toolkit's event loop: a poll inside a loop leaves
// them to the end of the outermost loop, which posts them again for after its handler.
void RunAfterLoops() {
    auto& state = Loops();
    state.afterLoopsPosted = false;
    if (!state.frames.empty())
        return;
    for (AfterLoopsCall& c : std::exchange(state.afterLoops, {}))
        if (c.context)
            c.call();
}

// The last loop has ended: the calls due at once are made, in the order they were asked for.
void RunAtLoopsEnd() {
    auto& calls = Loops().afterLoops;
    std::vector<AfterLoopsCall> due;
    for (auto it = calls.begin(); it != calls.end();)
        if (it->atLoopsEnd) {
            due.push_back(std::move(*it));
            it = calls.erase(it);
        } else {
            ++it;
        }
    for (AfterLoopsCall& c : due)
        if (c.context)
            c.call();
}

void PostAfterLoops() {
    auto& state = Loops();
    if (state.afterLoops.empty() || state.afterLoopsPosted || !QCoreApplication::instance())
        return;
    state.afterLoopsPosted = true;
    QMetaObject::invokeMethod(QCoreApplication::instance(), &RunAfterLoops, Qt::QueuedConnection);
}

// The run that the abort key pressed in window w goes to: the innermost loop when it is a run
// (a dialog's modal loop or an open menu above it takes its keys itself) and w is none of the
// windows it holds the input of, so that A stops a run whichever of the program's windows has
// the keyboard, also a run nested in a loop of w (another window painted inside w's poll). A
// letter typed into a text field stays there. Null when the key is not the abort key or no run
// waits for it.
TWindow* RunForAbortKey(const TWindow& w, const MSG& msg, bool typesText) {
    const LoopFrame* top = InnermostLoop();
    if (!top || !top->busy() || !top->window || msg.message != WM_KEYDOWN ||
        msg.wParam != kAbortKey || (msg.keyState & (MK_CONTROL | MK_ALT)) != 0 || typesText ||
        Owns(top->window, w))
        return nullptr;
    return TWindow::FromHandle(top->window);
}

// A polled key leaves the queue. The abort key of a run nested in a loop of the window it was
// pressed in stays for that loop as well, so that one press ends both.
void TakePolledKey(TypedKey& key) {
    RunKey& wait = *key.forRun;
    const TWindow* pressed = wait.pressedIn ? TWindow::FromHandle(wait.pressedIn) : nullptr;
    if (pressed && IsBusy(*pressed)) {
        if (LoopFrame* taker = InnermostFrame(LoopFrame::Kind::Run))
            taker->abortKeyOf = wait.pressedIn;
        wait.msg.hwnd = std::exchange(wait.pressedIn, nullptr);
        return;
    }
    TakeRunKey(key);
}

// The wait of a key typed into w: for the run the abort key goes to, as if it had been pressed in
// the run's window; else for w's own run.
RunKey WaitFor(TWindow* run, const TWindow& w, MSG msg) {
    if (!run)
        return {.msg = msg};
    msg.hwnd = run->GetHandle();
    return {.msg = msg, .pressedIn = w.GetHandle()};
}

// The frame of a toolkit dialog or popup whose top-level widget it is, or null.
const LoopFrame* ToolkitFrame(const QWidget* top) {
    const auto& frames = Loops().frames;
    for (auto f = frames.rbegin(); f != frames.rend(); ++f)
        if (f->kind == LoopFrame::Kind::Modal && f->toolkit == top)
            return &*f;
    return nullptr;
}

bool IsPopupFrame(const LoopFrame& f) {
    return f.kind == LoopFrame::Kind::Modal && f.toolkit && f.toolkit->isVisible() &&
           f.toolkit->windowType() == Qt::Popup;
}

// A popup of the toolkit (a menu, a list) is a modal frame while it is shown. It opens without a
// loop of its own (a menu of the menu bar) or with one (a context menu), and inside a run's
// poll as well as outside every run; it closes whenever the user closes it.
void FollowPopup(QObject* target, const QEvent& e) {
    auto* popup = qobject_cast<QWidget*>(target);
    if (!popup || !popup->isWindow() || popup->windowType() != Qt::Popup)
        return;
    if (e.type() == QEvent::Show && !ToolkitFrame(popup))
        Loops().frames.push_back({.kind = LoopFrame::Kind::Modal, .toolkit = popup});
    else if (e.type() == QEvent::Hide)
        RemoveFrame(LoopFrame::Kind::Modal,
                    [popup](const LoopFrame& f) { return f.toolkit == popup; });
}

// The popups that are frames, and the repaints a paint defers.
class LoopWatch : public QObject {
protected:
    bool eventFilter(QObject* target, QEvent* e) override {
        if (e->type() == QEvent::Show || e->type() == QEvent::Hide)
            FollowPopup(target, *e);
        return DeferRepaintEvent(target, *e);
    }
};

#ifndef NDEBUG
// The main event loop is the outermost one, and no dialog's modal loop runs: no frame is left,
// with none of its state, and no input waits.
void CheckIdleInMainLoop() {
    const auto& frames = Loops().frames;
    if (Loops().waiting > 0)
        return;
    if (QThread::currentThread()->loopLevel() == 1 &&
        std::none_of(frames.begin(), frames.end(),
                     [](const LoopFrame& f) { return f.kind == LoopFrame::Kind::Modal; }))
        assert(MessagesIdle() && "back in the main event loop with a frame left or waiting input");
}
#endif

} // namespace

// While a window is busy, keys meant for a toolkit control (an edit field of its dialog) wait
// like the window's own keys, so that the loop's poll sees them: the abort key reaches a run
// wherever the focus is among the windows it owns. A toolkit dialog or popup takes its keys at
// once; what it chooses waits. An open popup has the keyboard: a key it passes on to the menu
// bar it came from is the bar's, and what the bar leaves reaches no window of ours.
bool HoldsControlKey(QWidget& control, const QKeyEvent& key) {
    if (!InnermostLoop())
        return false;
    const bool ours =
        dynamic_cast<SurfaceWidget*>(&control) || dynamic_cast<ShellWidget*>(&control);
    const auto& frames = Loops().frames;
    if (std::any_of(frames.begin(), frames.end(), IsPopupFrame))
        return ours;
    if (ours || ToolkitFrame(control.window()))
        return false; // ours turn keys into messages themselves
    TWindow* w = WindowOfWidget(&control);
    if (!w)
        return false;
    const MSG msg = KeyMessage(w->GetHandle(), key, key.type() == QEvent::KeyPress);
    TWindow* run = RunForAbortKey(*w, msg, control.testAttribute(Qt::WA_InputMethodEnabled));
    if (!run && !IsBusy(*w))
        return false;
    RunKey wait = WaitFor(run, *w, msg);
    wait.intoControl = true;
    wait.control = &control;
    KeepForRun(*w, key, std::move(wait));
    return true;
}

// Installed with the first window, loop or poll: the popup and repaint filter and, in debug
// builds, the idle check.
void WatchLoops() {
    static bool installed = false;
    if (installed || !QCoreApplication::instance())
        return;
    installed = true;
    static LoopWatch filter;
    QCoreApplication::instance()->installEventFilter(&filter);
#ifndef NDEBUG
    if (auto* dispatcher = QAbstractEventDispatcher::instance())
        QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, &filter,
                         &CheckIdleInMainLoop);
#endif
}

namespace {

// A run starts a command of its own when no run is open above the innermost modal loop, or when
// a look at the input of the innermost run let the input through that opened it.
bool StartsCommand(int lookDepth) {
    const LoopFrame* below = InnermostLoop();
    return !below || below->kind != LoopFrame::Kind::Run || lookDepth > below->lookDepth;
}

// The program looks at its input: the next look of a loop is due one interval from now at the
// earliest.
void LookedAtInput() {
    auto& next = Loops().nextPoll;
    next = std::max(next, std::chrono::steady_clock::now() + TRun::kPollInterval);
}

// Lets the toolkit deliver what is pending without waiting. This is a look at the input: a loop
// that runs inside it (in a paint) and the loop that looked work an interval before their next.
void PumpToolkit() {
    LookedAtInput();
    WatchLoops();     // a poll inside a paint needs the filter that holds repaints back
    FlushAllMarked(); // what a running loop drew since its last poll reaches the screen
    const WorkScope looking(Loops().looks);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    LookedAtInput();
}

} // namespace

void PushLoop(HWND h, TRun* run) {
    WatchLoops();
    const int depth = Loops().looks;
    Loops().frames.push_back({.kind = run ? LoopFrame::Kind::Run : LoopFrame::Kind::Modal,
                              .window = h,
                              .run = run,
                              .lookDepth = depth,
                              .startsCommand = run && StartsCommand(depth)});
}

std::vector<LoopFrame>& LoopFrames() {
    return Loops().frames;
}

void FrameRemoved() {
    if (!Loops().frames.empty())
        return;
    RunAtLoopsEnd();
    PostAfterLoops();
}

const LoopFrame* InnermostLoop() {
    const auto& frames = Loops().frames;
    for (auto f = frames.rbegin(); f != frames.rend(); ++f)
        if (f->IsLoop())
            return &*f;
    return nullptr;
}

LoopFrame* OutermostFrame(LoopFrame::Kind kind) {
    for (LoopFrame& f : Loops().frames)
        if (f.kind == kind)
            return &f;
    return nullptr;
}

LoopFrame* InnermostFrame(LoopFrame::Kind kind) {
    auto& frames = Loops().frames;
    for (auto f = frames.rbegin(); f != frames.rend(); ++f)
        if (f->kind == kind)
            return &*f;
    return nullptr;
}

ModalLoopScope::ModalLoopScope(TWindow& dialog)
    : handle_(dialog.GetHandle()), open_(handle_ != nullptr) {
    if (open_)
        PushLoop(handle_, nullptr);
}

ModalLoopScope::ModalLoopScope(QWidget& toolkitDialog) : toolkit_(&toolkitDialog), open_(true) {
    WatchLoops();
    Loops().frames.push_back({.kind = LoopFrame::Kind::Modal, .toolkit = toolkit_});
}

ModalLoopScope::~ModalLoopScope() {
    if (open_)
        RemoveFrame(LoopFrame::Kind::Modal, [this](const LoopFrame& f) {
            return f.window == handle_ && f.toolkit == toolkit_;
        });
}

DWORD MessageTime() {
    static QElapsedTimer clock = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return static_cast<DWORD>(clock.elapsed());
}

LRESULT DispatchNow(TWindow& w, const MSG& msg) {
    return w.WindowProc(msg.message, msg.wParam, msg.lParam);
}

void DeliverInput(TWindow& w, const MSG& msg) {
    if (Waits(w))
        Hold(msg, false);
    else
        DispatchInput(w, msg);
}

void DeliverKey(TWindow& w, const QKeyEvent& key) {
    const MSG msg = KeyMessage(w.GetHandle(), key, key.type() == QEvent::KeyPress);
    TWindow* run = RunForAbortKey(w, msg, false);
    if (run || Waits(w))
        KeepForRun(w, key, WaitFor(run, w, msg));
    else
        DispatchInput(w, msg);
}

std::size_t WaitingMessages() {
    return Loops().held.size() + WaitingKeys();
}

std::uint64_t NextArrival() {
    return ++Loops().arrivals;
}

namespace {

// Input that no loop waits for: accelerators and dialog keys first, then the window's handler and
// the character of a key press.
void DispatchInput(TWindow& w, const MSG& msg) {
    MSG m = msg;
    const KeyPressScope keyPress(IsKeyDown(m));
    if (IsKeyDown(m)) {
        HWND self = w.GetHandle();
        // The window and its ancestors up to its top-level window (not the owner of a pop-up).
        for (TWindow* p = &w; p; p = (p->Attr.Style & WS_CHILD) ? p->GetParent() : nullptr)
            if (p->PreProcessMsg(m))
                return;
        Loops().releasingKey = false; // no accelerator: the key is the window's
        if (!TWindow::FromHandle(self))
            return;
    }
    DispatchNow(w, m);
    if (m.message == WM_KEYDOWN && m.charCode != 0 && TWindow::FromHandle(m.hwnd))
        DispatchNow(w, MSG{m.hwnd, WM_CHAR, m.charCode, m.lParam, m.time, m.pt, 0, m.keyState});
}

} // namespace

void DeliverCommand(TWindow& w, UINT id) {
    MSG m{w.GetHandle(), WM_COMMAND, id, 0, MessageTime(), {}, 0, 0};
    const bool raisedByWaitingKey = std::exchange(Loops().releasingKey, false) && !IsBusy(w);
    if (!raisedByWaitingKey && Waits(w))
        Hold(m, true);
    else
        DispatchNow(w, m);
}

void NotePaintHeld() {
    Loops().paintWaits = true;
}

void CallAfterLoops(QObject& context, std::function<void()> call) {
    Loops().afterLoops.push_back({&context, std::move(call)});
    PostAfterLoops();
}

void FreeWidgetAfterLoops(QWidget* widget) {
    if (Loops().frames.empty())
        widget->deleteLater();
    else
        Loops().afterLoops.push_back({widget, [widget] { widget->deleteLater(); }, true});
}

void ForgetHeldInput(HWND h) {
    std::erase_if(Loops().held, [h](const HeldMessage& m) { return m.msg.hwnd == h; });
    ForgetRunKeys([h](const RunKey& k) { return k.msg.hwnd == h; });
}

void ForgetHeldTimer(HWND h, UINT id) {
    auto& held = Loops().held;
    held.erase(std::remove_if(held.begin(), held.end(),
                              [&](const HeldMessage& m) {
                                  return m.msg.hwnd == h && m.msg.message == WM_TIMER &&
                                         m.msg.wParam == id;
                              }),
               held.end());
}

void ForgetHeldFor(const TWindow& window) {
    const auto owned = [&](HWND h) {
        const TWindow* w = TWindow::FromHandle(h);
        return w && Owns(window.GetHandle(), *w);
    };
    std::erase_if(Loops().held, [&](const HeldMessage& m) { return owned(m.msg.hwnd); });
    ForgetRunKeys([&](const RunKey& k) { return owned(k.msg.hwnd) || owned(k.pressedIn); });
}

} // namespace detail

using namespace detail;

bool IsBusy(const TWindow& window) {
    const auto& frames = Loops().frames;
    // The innermost loop that owns the window decides: a run holds its input, a modal loop
    // opened inside that run takes it at once.
    for (auto f = frames.rbegin(); f != frames.rend(); ++f)
        if (f->IsLoop() && Owns(f->window, window))
            return f->busy();
    return false;
}

bool MessagesIdle() {
    return Loops().frames.empty() && Loops().held.empty() && WaitingKeys() == 0;
}

namespace detail {

void NextPollIn(std::chrono::nanoseconds wait) {
    Loops().nextPoll = std::chrono::steady_clock::now() +
                       std::chrono::duration_cast<std::chrono::steady_clock::duration>(wait);
}

std::chrono::steady_clock::time_point NextPollAt() {
    return Loops().nextPoll;
}

} // namespace detail

bool PeekMessage(MSG& msg, HWND hwnd, UINT first, UINT last, UINT removeFlags) {
    return PeekMessage(
        msg, hwnd,
        [&](const MSG& m) {
            return (first == 0 && last == 0) || (m.message >= first && m.message <= last);
        },
        removeFlags);
}

bool PeekMessage(MSG& msg, HWND hwnd, const std::function<bool(const MSG&)>& accept,
                 UINT removeFlags) {
    PumpToolkit();
    const auto wanted = [&](const MSG& m) { return (!hwnd || m.hwnd == hwnd) && accept(m); };
    auto& held = Loops().held;
    const auto message =
        std::find_if(held.begin(), held.end(), [&](const HeldMessage& m) { return wanted(m.msg); });
    if (TypedKey* key = FindRunKey([&](const RunKey& k) { return wanted(k.msg); });
        key && (message == held.end() || key->arrival < message->arrival)) {
        msg = key->forRun->msg;
        if (removeFlags & PM_REMOVE)
            TakePolledKey(*key);
        return true;
    }
    if (message == held.end())
        return false;
    msg = message->msg;
    if (removeFlags & PM_REMOVE)
        held.erase(message);
    return true;
}

bool TranslateMessage(const MSG& msg) {
    if (msg.message != WM_KEYDOWN || msg.charCode == 0)
        return false;
    TWindow* w = TWindow::FromHandle(msg.hwnd);
    if (!w)
        return false;
    MSG ch{msg.hwnd, WM_CHAR, msg.charCode, msg.lParam, msg.time, msg.pt, 0, msg.keyState};
    if (Waits(*w))
        Loops().held.push_front(HeldMessage{0, ch, false}); // before everything that waits
    else
        DispatchNow(*w, ch);
    return true;
}

bool PostMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    TWindow* w = TWindow::FromHandle(hwnd);
    if (!w)
        return false;
    MSG m{hwnd, message, wParam, lParam, MessageTime(), {}, 0};
    QObject* ctx = w->Impl().TopWidget();
    if (!ctx)
        return false;
    QMetaObject::invokeMethod(
        ctx,
        [m] {
            if (TWindow* t = TWindow::FromHandle(m.hwnd)) {
                if (Waits(*t))
                    Hold(m, m.message == WM_COMMAND);
                else
                    DispatchNow(*t, m);
            }
        },
        Qt::QueuedConnection);
    return true;
}

LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    TWindow* w = TWindow::FromHandle(hwnd);
    return w ? DispatchNow(*w, MSG{hwnd, message, wParam, lParam, MessageTime(), {}, 0}) : 0;
}

void PumpWaitingMessages() {
    PumpToolkit();
}

void WaitMessage() {
    WatchLoops();
    FlushAllMarked();
    const WorkScope sleeping(Loops().waiting);
    const WorkScope looking(Loops().looks);
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}
