// The toolkit of the X server counts a window active as soon as it asks the window manager to
// activate it (its own request comes back to it), before the server gives the window the
// keyboard. A focus-out it read just before (of a dialog closed meanwhile, or of a window it
// destroyed) drops the active window a moment later unless a focus-in arrives first. When the
// window manager had left the keyboard where it was, no focus-in follows at all: the window that
// has the keyboard would stay inactive, with its menu and shortcuts dead. So whenever the toolkit
// is left without an active window, the server is asked who has the keyboard, and the program's
// window that has it is activated again (the modal window that blocks it, when one does: the
// toolkit drops the keys of a blocked window). A modal window that is being shown gets the keys
// typed until the server gives it the keyboard (KeyboardArrival), and those the toolkit had already
// taken for the window it blocks (KeysTypedAhead).
#include "platform/detail/KeyboardHolder.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <xcb/xcb.h>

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

// The modal window that keeps the keyboard from `window` (the toolkit drops the keys it gets), or
// null.
QWindow* ModalOver(QWindow& window) {
    QWindow* modal = QGuiApplication::modalWindow();
    if (!modal || !modal->isVisible())
        return nullptr;
    for (QWindow* w = &window; w; w = w->transientParent())
        if (w == modal)
            return nullptr;
    return modal;
}

} // namespace

QWindow* WindowWithKeyboard() {
    xcb_connection_t* c = XConnection();
    return c ? WindowIn(c) : nullptr;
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

namespace {

bool IsKey(const QEvent& e) {
    return e.type() == QEvent::KeyPress || e.type() == QEvent::KeyRelease;
}

// Keys handed on once more, posted to the window they go to: those a dialog closed meanwhile got
// and those typed ahead of a dialog that it did not take. The keys the server sends after them
// wait behind them, so that all reach their windows in the order typed.
class KeysInFlight {
public:
    void Post(QObject& to, const QEvent& key) {
        QEvent* copy = key.clone();
        posted_.push_back({copy, &to});
        QCoreApplication::postEvent(&to, copy);
    }
    // A posted key reaches its window now.
    void Arrived(const QEvent& key) {
        std::erase_if(posted_, [&](const Posted& p) { return !p.to || p.event == &key; });
    }
    // Keys are on their way; those of windows that went meanwhile are dropped with them.
    bool Any() {
        std::erase_if(posted_, [](const Posted& p) { return !p.to; });
        return !posted_.empty();
    }

private:
    struct Posted {
        const QEvent* event;
        QPointer<QObject> to;
    };
    std::vector<Posted> posted_;
};

KeysInFlight& InFlight() {
    static KeysInFlight keys;
    return keys;
}

// The server sends the keys typed right after the one that closed a dialog (F1 Return F1 typed in
// one go) to the dialog as long as it has not taken the keyboard from it; the toolkit, too, sends
// them to the hidden dialog until it has read the server's taking it, and drops those it reads
// once the dialog's window is gone. They go to the window that owned the dialog, which gets the
// keyboard back, after what it has waiting.
class KeysOfClosedDialogs : public QObject, public QAbstractNativeEventFilter {
public:
    KeysOfClosedDialogs() { QCoreApplication::instance()->installNativeEventFilter(this); }
    ~KeysOfClosedDialogs() override { QCoreApplication::instance()->removeNativeEventFilter(this); }
    KeysOfClosedDialogs(const KeysOfClosedDialogs&) = delete;
    KeysOfClosedDialogs& operator=(const KeysOfClosedDialogs&) = delete;

    // A key the server sent to the closed dialog's window after it went is the owner's.
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t" || closedId_ == 0 || !owner_ || !owner_->isVisible())
            return false;
        auto* event = static_cast<xcb_generic_event_t*>(message);
        const auto kind = event->response_type & 0x7f;
        if (kind != XCB_KEY_PRESS && kind != XCB_KEY_RELEASE)
            return false;
        auto* key = reinterpret_cast<xcb_key_press_event_t*>(event);
        if (key->event != closedId_ || HasWindow(closedId_))
            return false;
        key->event = static_cast<xcb_window_t>(owner_->winId());
        return false;
    }

protected:
    bool eventFilter(QObject* to, QEvent* e) override {
        if (!to->isWindowType())
            return false;
        auto* window = static_cast<QWindow*>(to);
        if (e->type() == QEvent::Hide && window->transientParent() && IsDialog(*window)) {
            closed_ = window;
            closedId_ = window->handle() ? static_cast<xcb_window_t>(window->winId()) : 0;
            owner_ = window->transientParent();
            return false;
        }
        if (!IsKey(*e))
            return false;
        if (!e->spontaneous()) {
            InFlight().Arrived(*e);
            return false;
        }
        QObject* target = nullptr;
        if (window == closed_ && !window->isVisible() && owner_ && owner_->isVisible())
            target = owner_;
        else if (InFlight().Any())
            target = window;
        if (!target)
            return false;
        InFlight().Post(*target, *e);
        return true;
    }

private:
    // A popup (a menu, a list) passes the keys after the one that closed it to its window itself.
    static bool IsDialog(const QWindow& window) {
        const Qt::WindowType type = window.type();
        return type == Qt::Dialog || type == Qt::Window;
    }

    static bool HasWindow(xcb_window_t id) {
        const QWindowList windows = QGuiApplication::allWindows();
        return std::any_of(windows.begin(), windows.end(),
                           [id](const QWindow* w) { return w->handle() && w->winId() == id; });
    }

    // The dialog hidden last, its window on the server, and the window that owned it.
    QPointer<QWindow> closed_;
    xcb_window_t closedId_ = 0;
    QPointer<QWindow> owner_;
};

} // namespace

std::unique_ptr<QObject> KeepKeyboardHolderActive() {
    if (!XConnection())
        return nullptr;
    auto keeper = std::make_unique<KeysOfClosedDialogs>();
    QCoreApplication::instance()->installEventFilter(keeper.get());
    // Queued: the toolkit finishes its change first, and a focus-in read meanwhile wins.
    QObject::connect(
        qGuiApp, &QGuiApplication::focusWindowChanged, keeper.get(),
        [](QWindow*) {
            if (QGuiApplication::focusWindow())
                return;
            QWindow* holder = WindowWithKeyboard();
            if (!holder)
                return;
            QWindow* modal = ModalOver(*holder);
            (modal ? modal : holder)->requestActivate();
        },
        Qt::QueuedConnection);
    return keeper;
}

// Sees the server's focus-in of the window as the toolkit takes it from its queue, just before the
// toolkit handles it.
class KeyboardArrival::Watch : public QAbstractNativeEventFilter {
public:
    explicit Watch(QWidget& top) : top_(&top) {}

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t" || !top_ || top_->internalWinId() == 0)
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_FOCUS_IN)
            return false;
        const auto* in = reinterpret_cast<const xcb_focus_in_event_t*>(event);
        if (in->event == top_->internalWinId() && in->detail != XCB_NOTIFY_DETAIL_POINTER) {
            arrived = true;
            if (wait)
                wait->quit(); // the toolkit handles the focus-in before the wait returns
        }
        return false;
    }

    QPointer<QWidget> top_;
    bool arrived = false;
    QEventLoop* wait = nullptr;
};

KeyboardArrival::KeyboardArrival(QWidget& top) {
    if (!XConnection())
        return;
    watch_ = std::make_unique<Watch>(top);
    QCoreApplication::instance()->installNativeEventFilter(watch_.get());
}

KeyboardArrival::~KeyboardArrival() {
    if (watch_)
        QCoreApplication::instance()->removeNativeEventFilter(watch_.get());
}

namespace {

int& Awaiting() {
    static int waits = 0;
    return waits;
}

} // namespace

bool AwaitingKeyboard() {
    return Awaiting() > 0;
}

void KeyboardArrival::Await(std::chrono::milliseconds limit) {
    if (!watch_ || watch_->arrived)
        return;
    QEventLoop wait;
    QTimer::singleShot(limit, &wait, &QEventLoop::quit);
    QTimer gone;
    QObject::connect(&gone, &QTimer::timeout, &wait, [this, &wait] {
        if (!watch_->top_ || !watch_->top_->isVisible())
            wait.quit();
    });
    gone.start(std::chrono::milliseconds(10));
    watch_->wait = &wait;
    ++Awaiting();
    wait.exec(QEventLoop::ExcludeUserInputEvents);
    --Awaiting();
    watch_->wait = nullptr;
}

namespace {

// While it is installed, the user's input to the program's windows stops at them: the keys are
// kept, the rest is dropped. A key's shortcut check counts as taken, so no shortcut of the window
// the key was typed into fires. Keys given back by an earlier modal window are kept as well.
class TypedAheadFilter : public QObject {
public:
    using Keep = std::function<void(QObject*, const QEvent&)>;
    explicit TypedAheadFilter(Keep keep) : keep_(std::move(keep)) {}

    bool eventFilter(QObject* to, QEvent* e) override {
        if (!to->isWindowType() || !e->isInputEvent())
            return false;
        const bool key = IsKey(*e);
        if (!key && !e->spontaneous())
            return false;
        if (key && !e->spontaneous())
            InFlight().Arrived(*e);
        if (key)
            keep_(to, *e);
        e->accept();
        return true;
    }

private:
    Keep keep_;
};

} // namespace

KeysTypedAhead::~KeysTypedAhead() {
    for (const Key& k : keys_)
        if (k.typedInto)
            InFlight().Post(*k.typedInto, *k.event);
}

void KeysTypedAhead::Take() {
    if (!XConnection())
        return;
    TypedAheadFilter filter([this](QObject* to, const QEvent& key) {
        keys_.push_back({to, std::unique_ptr<QEvent>(key.clone())});
    });
    QCoreApplication::instance()->installEventFilter(&filter);
    QCoreApplication::processEvents();
    QCoreApplication::instance()->removeEventFilter(&filter);
}

void KeysTypedAhead::PassTo(QWidget& top) {
    const QPointer<QWidget> shown = &top;
    std::size_t passed = 0;
    for (; passed < keys_.size() && shown && shown->isVisible(); ++passed)
        SendTypedKey(*shown, *keys_[passed].event);
    keys_.erase(keys_.begin(), keys_.begin() + static_cast<std::ptrdiff_t>(passed));
}

void SendTypedKey(QWidget& top, QEvent& key) {
    QWidget* focus = top.focusWidget();
    QCoreApplication::sendEvent(focus ? focus : &top, &key);
}

} // namespace detail
