// On the X server the toolkit sends a key to the window it counts as having the keyboard when it
// reads the key, and drops it when a modal window blocks that window. It counts a window active as
// soon as it has asked the window manager for it, before the server gives the window the keyboard;
// a focus-out it read just before (of a dialog closed meanwhile) drops the active window again
// unless a focus-in comes first, and when the window manager left the keyboard where it was, none
// comes: so whenever the toolkit is left without an active window, the server is asked who has
// the keyboard and that window is activated again (the modal window that blocks it, when one does).
// Not while the program's own request to activate another window is unanswered: the window
// manager moves the keyboard only a moment later, and asking for the window that still has it
// would undo the request (a menu command that brings a covered window to the front).
#include "platform/detail/KeyRouter.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <deque>
#include <vector>
#include <xcb/xcb.h>

#include "base/ScopedValue.h"
#include "base/WorkScope.h"
#include "platform/detail/TestHooks.h"
#include "platform/detail/WindowImpl.h"

namespace detail {

namespace {

template <class Reply>
using XReply = std::unique_ptr<Reply, decltype(&std::free)>;

template <class Reply>
XReply<Reply> TakeReply(Reply* reply) {
    return XReply<Reply>(reply, &std::free);
}

// The window with the keyboard, as WindowWithKeyboard, asked on the connection.
QWindow* WindowIn(xcb_connection_t* c) {
    const auto focus = TakeReply(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    xcb_window_t w = focus ? focus->focus : XCB_NONE;
    while (w != XCB_NONE && w != XCB_INPUT_FOCUS_POINTER_ROOT) {
        for (QWindow* top : QGuiApplication::topLevelWindows())
            if (top->handle() && top->isVisible() && top->winId() == w)
                return top;
        const auto tree = TakeReply(xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr));
        if (!tree || tree->parent == tree->root)
            return nullptr;
        w = tree->parent;
    }
    return nullptr;
}

// The program's connection to the X server; null on other platforms (the headless one may
// answer for an X display of its own, without a connection).
xcb_connection_t* XConnection() {
    if (!qGuiApp || QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// The modal window that keeps the keyboard from `window`, or null.
QWindow* ModalOver(QWindow& window) {
    QWindow* modal = QGuiApplication::modalWindow();
    if (!modal || !modal->isVisible())
        return nullptr;
    for (QWindow* w = &window; w; w = w->transientParent())
        if (w == modal)
            return nullptr;
    return modal;
}

bool IsKey(const QEvent& e) {
    return e.type() == QEvent::KeyPress || e.type() == QEvent::KeyRelease;
}

// A popup (a menu, a list) passes the keys after the one that closed it to its window itself.
bool IsDialog(const QWindow& window) {
    return window.transientParent() && (window.type() == Qt::Dialog || window.type() == Qt::Window);
}

bool HasWindow(xcb_window_t id) {
    const QWindowList windows = QGuiApplication::allWindows();
    return std::any_of(windows.begin(), windows.end(),
                       [id](const QWindow* w) { return w->handle() && w->winId() == id; });
}

TypedKey Copy(QObject* to, const QEvent& key) {
    return {to, std::unique_ptr<QEvent>(key.clone()), NextArrival(), std::nullopt};
}

bool OnItsWay(const TypedKey& key) {
    return !key.forRun;
}

// The run the key waited for has ended and the key goes on: not the abort key pressed elsewhere,
// which goes back to the window it was pressed in.
bool Released(const RunKey& wait) {
    const TWindow* w = TWindow::FromHandle(wait.msg.hwnd);
    return w && !wait.pressedIn && !IsBusy(*w);
}

} // namespace

class KeyRouter : public QObject, public QAbstractNativeEventFilter {
public:
    explicit KeyRouter(xcb_connection_t* x) : x_(x) {
        Current() = this;
        QCoreApplication::instance()->installEventFilter(this);
        if (!x_)
            return;
        QCoreApplication::instance()->installNativeEventFilter(this);
        // Queued: the toolkit finishes its change first, and a focus-in read meanwhile wins.
        connect(qGuiApp, &QGuiApplication::focusWindowChanged, this,
                &KeyRouter::KeepWindowWithKeyboardActive, Qt::QueuedConnection);
    }
    ~KeyRouter() override {
        if (x_)
            QCoreApplication::instance()->removeNativeEventFilter(this);
        Current() = nullptr;
    }
    KeyRouter(const KeyRouter&) = delete;
    KeyRouter& operator=(const KeyRouter&) = delete;

    static KeyRouter*& Current() {
        static KeyRouter* router = nullptr;
        return router;
    }

    bool OnX() const { return x_ != nullptr; }

    // The dialog comes up: it holds the queue and takes what the toolkit has read meanwhile.
    void Hold(DialogKeys& dialog) {
        dialog.holds_ = true;
        ++holds_;
        if (!x_)
            return;
        const ScopedValue<bool> taking(taking_, true);
        QCoreApplication::processEvents();
    }

    void Unhold(DialogKeys& dialog) {
        if (std::exchange(dialog.holds_, false))
            --holds_;
        DrainLater();
    }

    void Await(DialogKeys& dialog, std::chrono::milliseconds limit) {
        if (!x_ || dialog.arrived_ || !dialog.top_ || !dialog.top_->isVisible())
            return;
        QEventLoop wait;
        QTimer::singleShot(limit, &wait, &QEventLoop::quit);
        connect(dialog.top_, &QObject::destroyed, &wait, &QEventLoop::quit);
        const ScopedValue<QEventLoop*> waiting(dialog.wait_, &wait);
        const WorkScope awaiting(waits_);
        wait.exec(QEventLoop::ExcludeUserInputEvents);
    }

    // The keys whose run has ended go on their way; they (and with `all` every key on its way)
    // go, in order, to the shown `top`'s control that has the keyboard.
    void PassTo(QWidget& top, bool all) {
        std::size_t count = 0;
        for (TypedKey& key : queue_)
            if (key.forRun && Released(*key.forRun)) {
                key.forRun.reset();
                ++count;
            } else if (all && OnItsWay(key)) {
                ++count;
            }
        const QPointer<QWidget> shown = &top;
        for (; count > 0 && shown && shown->isVisible(); --count) {
            const auto next = std::find_if(queue_.begin(), queue_.end(), OnItsWay);
            if (next == queue_.end())
                return;
            const TypedKey key = Take(next);
            QWidget* focus = shown->focusWidget();
            QCoreApplication::sendEvent(focus ? focus : shown.data(), key.event.get());
        }
    }

    // The key waits for a run: the key the queue is delivering keeps its place in the order
    // typed, another joins the end.
    void KeepForRun(QWindow* to, const QKeyEvent& key, RunKey wait) {
        TypedKey kept = Copy(to, key);
        if (sending_ && sending_->event.get() == &key) {
            kept.to = sending_->to;
            kept.arrival = std::exchange(sending_, nullptr)->arrival;
        }
        kept.forRun = std::move(wait);
        const auto place = std::upper_bound(
            queue_.begin(), queue_.end(), kept.arrival,
            [](std::uint64_t arrival, const TypedKey& k) { return arrival < k.arrival; });
        queue_.insert(place, std::move(kept));
    }

    TypedKey* FindRunKey(const std::function<bool(const RunKey&)>& matches) {
        const auto found = std::find_if(queue_.begin(), queue_.end(), [&](const TypedKey& k) {
            return k.forRun && matches(*k.forRun);
        });
        return found == queue_.end() ? nullptr : &*found;
    }

    TypedKey TakeRunKey(const TypedKey& key) {
        return Take(std::find_if(queue_.begin(), queue_.end(),
                                 [&key](const TypedKey& k) { return &k == &key; }));
    }

    std::size_t WaitingKeys() const {
        return static_cast<std::size_t>(std::count_if(
            queue_.begin(), queue_.end(), [](const TypedKey& k) { return !OnItsWay(k); }));
    }

    void ForgetRunKeys(const std::function<bool(const RunKey&)>& matches) {
        std::erase_if(queue_, [&](const TypedKey& k) { return k.forRun && matches(*k.forRun); });
    }

    // The program asks for `window` to be made active.
    void Asked(QWindow* window) { asked_ = window; }

    bool Awaiting() const { return waits_ > 0; }

    std::vector<DialogKeys*> comingUp;
    bool keyPress = false;

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t")
            return false;
        auto* event = static_cast<xcb_generic_event_t*>(message);
        const auto kind = event->response_type & 0x7f;
        if (kind == XCB_FOCUS_IN)
            NoteFocusIn(*reinterpret_cast<const xcb_focus_in_event_t*>(event));
        else if (kind == XCB_KEY_PRESS || kind == XCB_KEY_RELEASE)
            Readdress(*reinterpret_cast<xcb_key_press_event_t*>(event));
        return false;
    }

protected:
    // The toolkit's events: a key for one of its controls may wait for a run (on every platform);
    // on the X server, the keys for the windows keep their order while keys are on their way.
    bool eventFilter(QObject* to, QEvent* e) override {
        if (!to->isWindowType())
            return IsKey(*e) && to->isWidgetType() &&
                   HoldsControlKey(static_cast<QWidget&>(*to), static_cast<QKeyEvent&>(*e));
        if (!x_)
            return false;
        auto& window = static_cast<QWindow&>(*to);
        if (e->type() == QEvent::Hide)
            NoteHidden(window);
        if (!e->isInputEvent())
            return false;
        if (e->spontaneous() &&
            (e->type() == QEvent::KeyPress || e->type() == QEvent::MouseButtonPress))
            asked_ = nullptr; // the user acts anew
        if (taking_)
            return Take(window, *e);
        if (!IsKey(*e) || !e->spontaneous() ||
            (std::none_of(queue_.begin(), queue_.end(), OnItsWay) && !Went(window)))
            return false;
        queue_.push_back(Copy(&TakerOf(window), *e));
        DrainLater();
        return true;
    }

private:
    // While a dialog comes up, the user's input to the program's windows stops at them: keys join
    // the queue, the rest is dropped. A key's shortcut check counts as taken, so no shortcut of
    // the window the key was typed into fires.
    bool Take(QWindow& window, QEvent& e) {
        if (IsKey(e))
            queue_.push_back(Copy(&window, e));
        else if (!e.spontaneous())
            return false;
        e.accept();
        return true;
    }

    TypedKey Take(std::deque<TypedKey>::iterator at) {
        TypedKey key = std::move(*at);
        queue_.erase(at);
        return key;
    }

    // Unheld keys go to their windows one a turn of the event loop, so that a loop the key opens
    // (a run, a dialog) finds the keys after it on their way.
    void DrainLater() {
        if (holds_ > 0 || std::none_of(queue_.begin(), queue_.end(), OnItsWay) ||
            std::exchange(drainPosted_, true))
            return;
        QMetaObject::invokeMethod(this, &KeyRouter::DrainOne, Qt::QueuedConnection);
    }

    void DrainOne() {
        drainPosted_ = false;
        const auto next = std::find_if(queue_.begin(), queue_.end(), OnItsWay);
        if (holds_ > 0 || next == queue_.end())
            return;
        TypedKey key = Take(next);
        DrainLater();
        QObject* to = key.to;
        if (!to)
            return;
        const ScopedValue<TypedKey*> sending(sending_, &key);
        QCoreApplication::sendEvent(to->isWindowType() ? &TakerOf(*static_cast<QWindow*>(to)) : to,
                                    key.event.get());
    }

    // Whenever the toolkit is left without an active window: the window with the keyboard is
    // made active again, unless the window manager is still to give it to another window that
    // the program asked for.
    void KeepWindowWithKeyboardActive() {
        if (QGuiApplication::focusWindow())
            return;
        QWindow* holder = WindowWithKeyboard();
        if (!holder || (asked_ && asked_->isVisible() && asked_ != holder))
            return;
        QWindow* modal = ModalOver(*holder);
        (modal ? modal : holder)->requestActivate();
    }

    void NoteFocusIn(const xcb_focus_in_event_t& in) {
        if (in.detail == XCB_NOTIFY_DETAIL_POINTER)
            return;
        if (asked_ && asked_->handle() && asked_->winId() == in.event &&
            in.mode != XCB_NOTIFY_MODE_UNGRAB)
            asked_ = nullptr; // answered
        for (DialogKeys* d : comingUp)
            if (d->top_ && d->top_->internalWinId() == in.event) {
                d->arrived_ = true;
                if (d->wait_)
                    d->wait_->quit(); // the toolkit handles the focus-in before the wait returns
            }
    }

    // The server sends the keys typed right after the one that closed a dialog to the dialog's
    // window until the window manager has moved the keyboard; once that window is gone the
    // toolkit would drop them. They are the owner's.
    void Readdress(xcb_key_press_event_t& key) const {
        if (closedId_ != 0 && key.event == closedId_ && owner_ && owner_->isVisible() &&
            !HasWindow(closedId_))
            key.event = static_cast<xcb_window_t>(owner_->winId());
    }

    // The toolkit, too, sends those keys to the hidden dialog until it has read the server's
    // taking the keyboard from it: they join the queue and go to its owner.
    bool Went(const QWindow& window) const {
        return &window == closed_ && !window.isVisible() && owner_ && owner_->isVisible();
    }

    QWindow& TakerOf(QWindow& window) const { return Went(window) ? *owner_ : window; }

    void NoteHidden(QWindow& window) {
        for (DialogKeys* d : comingUp)
            if (d->wait_ && d->top_ && d->top_->windowHandle() == &window)
                d->wait_->quit();
        if (!IsDialog(window))
            return;
        closed_ = &window;
        closedId_ = window.handle() ? static_cast<xcb_window_t>(window.winId()) : 0;
        owner_ = window.transientParent();
    }

    xcb_connection_t* x_;
    // Every typed key from its arrival until a window takes it, in the order typed.
    std::deque<TypedKey> queue_;
    // The key the queue is delivering now.
    TypedKey* sending_ = nullptr;
    int holds_ = 0;
    int waits_ = 0;
    bool taking_ = false;
    bool drainPosted_ = false;
    // The window the program asked to be made active, until the server gives it the keyboard.
    QPointer<QWindow> asked_;
    // The dialog hidden last, its window on the server, and the window that owned it.
    QPointer<QWindow> closed_;
    xcb_window_t closedId_ = 0;
    QPointer<QWindow> owner_;
};

std::unique_ptr<QObject> StartKeyRouter() {
    return std::make_unique<KeyRouter>(XConnection());
}

QWindow* WindowWithKeyboard() {
    xcb_connection_t* c = XConnection();
    return c ? WindowIn(c) : nullptr;
}

void Activate(QWidget& top) {
    top.activateWindow();
    if (KeyRouter* router = KeyRouter::Current(); router && router->OnX())
        router->Asked(top.window()->windowHandle());
}

void HandKeyboardToOwner(QWidget& top) {
    xcb_connection_t* c = XConnection();
    const QWidget* owner = top.parentWidget() ? top.parentWidget()->window() : nullptr;
    if (!c || !top.isWindow() || !top.isVisible() || !owner || !owner->isVisible() ||
        owner->isMinimized() || !top.windowHandle() || WindowIn(c) != top.windowHandle())
        return;
    xcb_set_input_focus(c, XCB_INPUT_FOCUS_PARENT, static_cast<xcb_window_t>(owner->winId()),
                        XCB_CURRENT_TIME);
    xcb_flush(c);
}

KeyPressScope::KeyPressScope(bool keyDown) {
    KeyRouter* router = KeyRouter::Current();
    before_ = router && std::exchange(router->keyPress, keyDown);
}

KeyPressScope::~KeyPressScope() {
    if (KeyRouter* router = KeyRouter::Current())
        router->keyPress = before_;
}

DialogKeys::DialogKeys(QWidget* top) : top_(top) {
    KeyRouter* router = KeyRouter::Current();
    if (!router)
        return;
    router->comingUp.push_back(this);
    if (std::exchange(router->keyPress, false) && top)
        router->Hold(*this);
}

DialogKeys::~DialogKeys() {
    if (KeyRouter* router = KeyRouter::Current()) {
        std::erase(router->comingUp, this);
        router->Unhold(*this);
    }
}

void DialogKeys::Release(std::chrono::milliseconds limit) {
    KeyRouter* router = KeyRouter::Current();
    if (!router || !top_)
        return;
    router->Await(*this, limit);
    if (top_)
        router->PassTo(*top_, holds_);
    router->Unhold(*this);
}

void KeepForRun(TWindow& typedInto, const QKeyEvent& key, RunKey wait) {
    QWidget* top = typedInto.Impl().TopWidget();
    if (KeyRouter* router = KeyRouter::Current())
        router->KeepForRun(top ? top->windowHandle() : nullptr, key, std::move(wait));
}

TypedKey* FindRunKey(const std::function<bool(const RunKey&)>& matches) {
    KeyRouter* router = KeyRouter::Current();
    return router ? router->FindRunKey(matches) : nullptr;
}

TypedKey TakeRunKey(const TypedKey& key) {
    return KeyRouter::Current()->TakeRunKey(key);
}

std::size_t WaitingKeys() {
    const KeyRouter* router = KeyRouter::Current();
    return router ? router->WaitingKeys() : 0;
}

void ForgetRunKeys(const std::function<bool(const RunKey&)>& matches) {
    if (KeyRouter* router = KeyRouter::Current())
        router->ForgetRunKeys(matches);
}

bool AwaitingKeyboard() {
    const KeyRouter* router = KeyRouter::Current();
    return router && router->Awaiting();
}

} // namespace detail
