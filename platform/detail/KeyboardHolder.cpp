// The toolkit of the X server counts a window active as soon as it asks the window manager to
// activate it (its own request comes back to it), before the server gives the window the
// keyboard. A focus-out it read just before (of a dialog closed meanwhile, or of a window it
// destroyed) drops the active window a moment later unless a focus-in arrives first. When the
// window manager had left the keyboard where it was, no focus-in follows at all: the window that
// has the keyboard would stay inactive, with its menu and shortcuts dead. So whenever the toolkit
// is left without an active window, the server is asked who has the keyboard, and the program's
// window that has it is activated again. A modal window that is being shown gets the keys typed
// until the server gives it the keyboard (KeyboardArrival), and those the toolkit had already taken
// for the window it blocks (KeysTypedAhead).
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
#include <cstdlib>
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

} // namespace

QWindow* WindowWithKeyboard() {
    xcb_connection_t* c = XConnection();
    return c ? WindowIn(c) : nullptr;
}

std::unique_ptr<QObject> KeepKeyboardHolderActive() {
    if (!XConnection())
        return nullptr;
    auto keeper = std::make_unique<QObject>();
    // Queued: the toolkit finishes its change first, and a focus-in read meanwhile wins.
    QObject::connect(
        qGuiApp, &QGuiApplication::focusWindowChanged, keeper.get(),
        [](QWindow*) {
            if (QGuiApplication::focusWindow())
                return;
            if (QWindow* holder = WindowWithKeyboard())
                holder->requestActivate();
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
    wait.exec(QEventLoop::ExcludeUserInputEvents);
    watch_->wait = nullptr;
}

namespace {

// While it is installed, the user's input to the program's windows stops at them: the keys are
// kept, the rest is dropped. A key's shortcut check counts as taken, so no shortcut of the window
// the key was typed into fires.
class TypedAheadFilter : public QObject {
public:
    explicit TypedAheadFilter(std::vector<std::unique_ptr<QEvent>>& keys) : keys_(keys) {}

    bool eventFilter(QObject* to, QEvent* e) override {
        if (!to->isWindowType() || !e->spontaneous() || !e->isInputEvent())
            return false;
        if (e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease)
            keys_.emplace_back(e->clone());
        e->accept();
        return true;
    }

private:
    std::vector<std::unique_ptr<QEvent>>& keys_;
};

} // namespace

void KeysTypedAhead::Take() {
    if (!XConnection())
        return;
    TypedAheadFilter filter(keys_);
    QCoreApplication::instance()->installEventFilter(&filter);
    QCoreApplication::processEvents();
    QCoreApplication::instance()->removeEventFilter(&filter);
}

void KeysTypedAhead::PassTo(QWidget& top) {
    const QPointer<QWidget> shown = &top;
    for (const auto& key : std::exchange(keys_, {}))
        if (shown)
            SendTypedKey(*shown, *key);
}

void SendTypedKey(QWidget& top, QEvent& key) {
    QWidget* focus = top.focusWidget();
    QCoreApplication::sendEvent(focus ? focus : &top, &key);
}

} // namespace detail
