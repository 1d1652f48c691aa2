// Input sent as the window system sends it, the windows and controls a user sees, and the
// pixels the screen shows.
#include "tests/drivers/LiveInput.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QStyleHints>
#include <QTimer>
#include <QWindow>
#include <cmath>
#include <cstring>
#include <deque>
#include <xcb/xcb.h>

#include "platform/Window.h"
#include "platform/detail/KeyMap.h"
#include "platform/detail/KeyRouter.h"
#include "platform/detail/TestHooks.h"
#include "platform/detail/Text.h"
#include "platform/detail/WindowImpl.h"
#include "tests/drivers/LiveDetail.h"

// The toolkit's entries for input as a window system reports it (those its own test library
// sends through): the event passes modality, the shortcut map, the window's hit-test and its
// focus handling like a user's.
Q_GUI_EXPORT void qt_handleMouseEvent(QWindow* window, const QPointF& local, const QPointF& global,
                                      Qt::MouseButtons state, Qt::MouseButton button,
                                      QEvent::Type type, Qt::KeyboardModifiers mods, int timestamp);
Q_GUI_EXPORT void qt_handleKeyEvent(QWindow* window, QEvent::Type type, int key,
                                    Qt::KeyboardModifiers mods, const QString& text, bool autorep,
                                    ushort count);

namespace live {

using detail::FromCp1252;
using detail::ToCp1252;

namespace {

// ---- the input queue ----

struct InputState {
    std::deque<std::function<void()>> queued; // events not yet delivered, oldest first
    int timestamp = 1000;          // milliseconds, as the window system stamps its events
    Qt::MouseButtons buttons;      // buttons held down
    QPointer<QWindow> pressWindow; // gets the mouse while a button is held
};

InputState& Input() {
    static InputState state;
    return state;
}

// Delivers the oldest queued event. While the program waits with the user's input left queued
// (a modal window waits for the server to give it the keyboard), the event waits too, as a
// typed key waits in the server's queue.
void DeliverNext() {
    if (detail::AwaitingKeyboard()) {
        QTimer::singleShot(2, qApp, &DeliverNext);
        return;
    }
    auto& queued = Input().queued;
    if (queued.empty())
        return;
    const std::function<void()> deliver = std::move(queued.front());
    queued.pop_front();
    deliver();
}

// Each event is delivered by its own turn of the event loop, so that an event whose handler runs
// a loop of its own (a modal dialog, a drag) finds the events after it delivered by that loop,
// in order, as a user's typed-ahead input is.
void QueueInput(std::function<void()> deliver) {
    Input().queued.push_back(std::move(deliver));
    QMetaObject::invokeMethod(qApp, &DeliverNext, Qt::QueuedConnection);
}

// An open popup (a menu, a list) holds the keyboard. Else, on the X server, a key goes to the
// window that the server gives the keyboard to, and after the focus changes the server sent
// before it; the toolkit may not have read those yet (its focus window would still be the window
// that a modal box just shown blocks).
QWindow* KeyTarget() {
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup->windowHandle();
    if (QWindow* f = QGuiApplication::focusWindow(); f && f->type() == Qt::Popup)
        return f;
    if (QWindow* w = detail::WindowWithKeyboard())
        return w;
    if (QWindow* w = QGuiApplication::focusWindow())
        return w;
    if (QWidget* m = QApplication::activeModalWidget())
        return m->windowHandle();
    if (QWidget* a = QApplication::activeWindow())
        return a->windowHandle();
    return nullptr;
}

void SendKey(QEvent::Type type, int key, Qt::KeyboardModifiers mods, const QString& text) {
    if (QWindow* w = KeyTarget())
        qt_handleKeyEvent(w, type, key, mods, text, false, 1);
}

// The window under a screen point as the window system picks it: an open menu or a window that
// holds the mouse gets every mouse event; else the X server's stacking decides, and on
// platforms without a stacking order of their own, the modal window, the active window and then
// the newest window that contains the point, in that order (a minimised window is not there).
QWindow* MouseTarget(QPoint p) {
    InputState& in = Input();
    if (in.buttons && in.pressWindow)
        return in.pressWindow;
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup->windowHandle();
    if (QWidget* grabber = QWidget::mouseGrabber())
        return grabber->window()->windowHandle();
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        return QGuiApplication::topLevelAt(p);
    auto holds = [p](QWindow* w) {
        return w && w->isVisible() && !(w->windowStates() & Qt::WindowMinimized) &&
               w->type() != Qt::Desktop && w->geometry().contains(p);
    };
    if (QWindow* m = QGuiApplication::modalWindow(); holds(m))
        return m;
    if (QWindow* f = QGuiApplication::focusWindow(); holds(f))
        return f;
    const QWindowList all = QGuiApplication::topLevelWindows();
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        if (holds(*it))
            return *it;
    return nullptr;
}

// A press raises and activates the window under it as click-to-focus window managers do, unless
// a modal window blocks it: where no window manager runs (the headless platform) the window is
// activated, and on the X server, where the press sent here never reaches the window manager,
// the window manager is asked to raise and activate it.
void ActivateOnPress(QWindow& w) {
    if (w.type() == Qt::Popup || QGuiApplication::focusWindow() == &w)
        return;
    QWindow* modal = QGuiApplication::modalWindow();
    if (!modal || modal == &w) {
        w.raise();
        w.requestActivate();
    }
}

// The window whose title bar (the window manager's frame above the window) holds the point,
// when no other window's frame does: the window manager takes a press there.
QWindow* TitleBarAt(QPoint p) {
    QWindow* found = nullptr;
    for (QWindow* w : QGuiApplication::topLevelWindows()) {
        if (!w->isVisible() || (w->windowStates() & Qt::WindowMinimized) ||
            !w->frameGeometry().contains(p))
            continue;
        if (found || w->geometry().contains(p))
            return nullptr;
        found = w;
    }
    return found;
}

void SendMouse(QPoint global, QEvent::Type type, Qt::MouseButton button) {
    InputState& in = Input();
    QWindow* w = MouseTarget(global);
    if (type == QEvent::MouseButtonPress)
        in.buttons |= button;
    else if (type == QEvent::MouseButtonRelease)
        in.buttons &= ~Qt::MouseButtons(button);
    if (type == QEvent::MouseButtonPress && in.buttons == button)
        in.pressWindow = w;
    if (!w && type == QEvent::MouseButtonPress)
        if (QWindow* framed = TitleBarAt(global))
            ActivateOnPress(*framed);
    if (!w)
        return;
    if (type == QEvent::MouseButtonPress)
        ActivateOnPress(*w);
    QPointF local = QPointF(global) - QPointF(w->geometry().topLeft());
    in.timestamp += 1;
    qt_handleMouseEvent(w, local, QPointF(global), in.buttons, button, type,
                        QGuiApplication::keyboardModifiers(), in.timestamp);
}

// The next press is a click of its own, not the second half of a double click.
void EndClicks() {
    Input().timestamp += QGuiApplication::styleHints()->mouseDoubleClickInterval() + 1;
}

Qt::MouseButton ButtonOf(UINT button) {
    switch (button) {
    case MK_RBUTTON: return Qt::RightButton;
    case MK_MBUTTON: return Qt::MiddleButton;
    default: return Qt::LeftButton;
    }
}

// The key of a typed character and whether Shift makes it (US keyboard).
int TypedKey(QChar c) {
    if (c == QLatin1Char('\n') || c == QLatin1Char('\r'))
        return Qt::Key_Return;
    if (c == QLatin1Char('\t'))
        return Qt::Key_Tab;
    if (c == QLatin1Char('\b'))
        return Qt::Key_Backspace;
    return c.toUpper().unicode();
}

QRect ToQRect(const TRect& r) {
    return {r.left, r.top, r.Width(), r.Height()};
}

TRect ToTRect(const QRect& r) {
    return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

TWindow* ProgramWindowOf(const QWidget* top) {
    QVariant v = top->property("qv_hwnd");
    return v.isValid() ? TWindow::FromHandle(reinterpret_cast<HWND>(v.value<quintptr>())) : nullptr;
}

ScreenWindow Describe(QWidget* top) {
    ScreenWindow s;
    TWindow* w = ProgramWindowOf(top);
    s.handle = w ? w->GetHandle() : nullptr;
    s.caption = ToCp1252(top->windowTitle());
    s.frame = ToTRect(top->frameGeometry());
    QWidget* client = w && w->Impl().client ? w->Impl().client.data() : top;
    s.client = ToTRect(QRect(client->mapToGlobal(QPoint(0, 0)), client->size()));
    const QRect inner = top->geometry();
    if (s.frame.top < inner.top())
        s.titleBar = {inner.left(), s.frame.top, inner.left() + inner.width(), inner.top()};
    s.active = top->isActiveWindow();
    s.modal = top->isModal();
    s.visible = top->isVisible();
    s.minimised = top->isMinimized();
    return s;
}

bool IsScreenWindow(const QWidget* w) {
    Qt::WindowType type = w->windowType();
    return w->isVisible() && type != Qt::Popup && type != Qt::ToolTip && type != Qt::Desktop;
}

Pixels ToPixels(const QPixmap& pixmap) {
    Pixels out;
    if (pixmap.isNull())
        return out;
    QImage img = pixmap.toImage().convertToFormat(QImage::Format_RGB32);
    out.width = img.width();
    out.height = img.height();
    out.colours.resize(static_cast<std::size_t>(out.width) * out.height);
    COLORREF* to = out.colours.data();
    for (int y = 0; y < img.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x)
            *to++ = RGB(qRed(row[x]), qGreen(row[x]), qBlue(row[x]));
    }
    return out;
}

} // namespace

// ---- what the user sees ----

std::vector<ScreenWindow> TopWindows() {
    std::vector<ScreenWindow> out;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (IsScreenWindow(w))
            out.push_back(Describe(w));
    return out;
}

std::vector<ScreenWindow> WindowsCaptioned(std::string_view caption) {
    std::vector<ScreenWindow> out;
    for (ScreenWindow& w : TopWindows())
        if (w.caption == caption)
            out.push_back(std::move(w));
    return out;
}

ScreenWindow ActiveWindow() {
    QWidget* a = QApplication::activeWindow();
    return a ? Describe(a) : ScreenWindow{};
}

bool HoldsKeyboard(const ScreenWindow& window) {
    QWidget* top = TopWidgetOf(window);
    if (!top || !top->isActiveWindow())
        return false;
    return !OnXServer() || detail::WindowWithKeyboard() == top->windowHandle();
}

ScreenWindow WindowAt(TPoint screenPoint) {
    const QWindow* front = QGuiApplication::topLevelAt(QPoint(screenPoint.x, screenPoint.y));
    for (QWidget* w : QApplication::topLevelWidgets())
        if (front && w->windowHandle() == front && IsScreenWindow(w))
            return Describe(w);
    return {};
}

bool PopupOpen() {
    const QWidget* popup = QApplication::activePopupWidget();
    return popup && popup->isVisible();
}

std::string HighlightedMenuItem() {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QAction* a = menu && menu->isVisible() ? menu->activeAction() : nullptr;
    return a ? ToCp1252(VisibleText(a->text())) : std::string();
}

HWND FocusWindow() {
    return TWindow::GetFocus();
}

HWND ControlOf(HWND window, int id) {
    TWindow* w = TWindow::FromHandle(window);
    TWindow* c = w ? w->ChildWithId(id) : nullptr;
    return c ? c->GetHandle() : nullptr;
}

TRect ScreenRectOf(HWND window) {
    TWindow* w = TWindow::FromHandle(window);
    return w ? w->GetWindowRect() : TRect{};
}

TPoint CentreOf(HWND window) {
    TWindow* w = TWindow::FromHandle(window);
    if (!w || !w->Impl().client)
        return {};
    QWidget* c = w->Impl().client;
    QPoint p = c->mapToGlobal(QPoint(c->width() / 2, c->height() / 2));
    return {p.x(), p.y()};
}

QString VisibleText(const QString& text) {
    QString t = text.section(QLatin1Char('\t'), 0, 0);
    t.replace(QLatin1String("&&"), QString(QChar(0x1)));
    t.remove(QLatin1Char('&'));
    t.replace(QChar(0x1), QLatin1Char('&'));
    return t.trimmed();
}

QWidget* TopWidgetOf(const ScreenWindow& window) {
    if (TWindow* w = TWindow::FromHandle(window.handle))
        return w->Impl().TopWidget();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (IsScreenWindow(w) && ToCp1252(w->windowTitle()) == window.caption &&
            ToTRect(w->frameGeometry()) == window.frame)
            return w;
    return nullptr;
}

std::vector<std::string> MenuBarTexts(const ScreenWindow& window) {
    std::vector<std::string> texts;
    QWidget* top = TopWidgetOf(window);
    QMenuBar* bar = top ? top->findChild<QMenuBar*>() : nullptr;
    if (!bar || !bar->isVisible())
        return texts;
    for (QAction* a : bar->actions())
        if (a->isVisible() && !a->isSeparator())
            texts.push_back(ToCp1252(VisibleText(a->text())));
    return texts;
}

TRect ControlRectWithText(const ScreenWindow& window, std::string_view text) {
    QWidget* top = TopWidgetOf(window);
    if (!top)
        return {};
    const QString wanted = VisibleText(FromCp1252(text));
    for (QWidget* w : top->findChildren<QWidget*>()) {
        if (!w->isVisible())
            continue;
        QString shown;
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            shown = b->text();
        else if (auto* l = qobject_cast<QLabel*>(w))
            shown = l->text();
        else if (auto* g = qobject_cast<QGroupBox*>(w))
            shown = g->title();
        else if (auto* e = qobject_cast<QLineEdit*>(w))
            shown = e->text();
        if (!shown.isEmpty() && VisibleText(shown) == wanted)
            return ToTRect(QRect(w->mapToGlobal(QPoint(0, 0)), w->size()));
    }
    return {};
}

TSize ScreenSize() {
    QScreen* s = QGuiApplication::primaryScreen();
    return s ? TSize(s->geometry().width(), s->geometry().height()) : TSize{};
}

bool OnXServer() {
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

int Pixels::Count(COLORREF colour) const {
    return static_cast<int>(std::count(colours.begin(), colours.end(), colour));
}

int Pixels::CountOther(COLORREF colour) const {
    return static_cast<int>(colours.size()) - Count(colour);
}

bool Pixels::SavePng(const std::string& path) const {
    QImage img(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            COLORREF c = At(x, y);
            img.setPixel(x, y, qRgb(GetRValue(c), GetGValue(c), GetBValue(c)));
        }
    return img.save(QString::fromStdString(path), "PNG");
}

Pixels GrabClient(HWND window) {
    TWindow* w = TWindow::FromHandle(window);
    if (!w || !w->Impl().client)
        return {};
    QWidget* client = w->Impl().client;
    QWidget* top = client->window();
    QWindow* native = top->windowHandle();
    if (!native || !native->screen())
        return {};
    // The top-level window's own picture on the screen: the flushed backing store, or what the
    // X server shows in that window.
    QPoint at = client->mapTo(top, QPoint(0, 0));
    return ToPixels(native->screen()->grabWindow(native->winId(), at.x(), at.y(), client->width(),
                                                 client->height()));
}

Pixels GrabScreenRect(const TRect& rect) {
    QScreen* s = QGuiApplication::primaryScreen();
    if (!s)
        return {};
    QRect r = ToQRect(rect);
    return ToPixels(s->grabWindow(0, r.x(), r.y(), r.width(), r.height()));
}

// ---- input ----

void PressKey(UINT virtualKey, UINT modifiers) {
    const int key = detail::QtKeyOf(virtualKey);
    const QString text = detail::KeyText(virtualKey, modifiers & (MK_SHIFT | MK_CONTROL));
    struct Mod {
        UINT bit;
        int key;
        Qt::KeyboardModifier mod;
    };
    static constexpr Mod kMods[] = {{MK_CONTROL, Qt::Key_Control, Qt::ControlModifier},
                                    {MK_SHIFT, Qt::Key_Shift, Qt::ShiftModifier},
                                    {MK_ALT, Qt::Key_Alt, Qt::AltModifier}};
    Qt::KeyboardModifiers held;
    for (const Mod& m : kMods)
        if (modifiers & m.bit) {
            held |= m.mod;
            QueueInput([k = m.key, held] { SendKey(QEvent::KeyPress, k, held, {}); });
        }
    QueueInput([key, held, text] { SendKey(QEvent::KeyPress, key, held, text); });
    QueueInput([key, held, text] { SendKey(QEvent::KeyRelease, key, held, text); });
    for (auto it = std::rbegin(kMods); it != std::rend(kMods); ++it)
        if (modifiers & it->bit) {
            held &= ~Qt::KeyboardModifiers(it->mod);
            QueueInput([k = it->key, held] { SendKey(QEvent::KeyRelease, k, held, {}); });
        }
}

void TypeText(std::string_view text) {
    for (QChar c : FromCp1252(text)) {
        const int key = TypedKey(c);
        const Qt::KeyboardModifiers mods = c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier;
        const QString typed = key == Qt::Key_Return ? QStringLiteral("\r") : QString(c);
        QueueInput([=] { SendKey(QEvent::KeyPress, key, mods, typed); });
        QueueInput([=] { SendKey(QEvent::KeyRelease, key, mods, typed); });
    }
}

void MoveMouse(TPoint p) {
    QueueInput([p] { SendMouse(QPoint(p.x, p.y), QEvent::MouseMove, Qt::NoButton); });
}

void Click(TPoint p, UINT button) {
    const Qt::MouseButton b = ButtonOf(button);
    MoveMouse(p);
    QueueInput([p, b] { SendMouse(QPoint(p.x, p.y), QEvent::MouseButtonPress, b); });
    QueueInput([p, b] {
        SendMouse(QPoint(p.x, p.y), QEvent::MouseButtonRelease, b);
        EndClicks();
    });
}

void DoubleClick(TPoint p, UINT button) {
    const Qt::MouseButton b = ButtonOf(button);
    MoveMouse(p);
    for (int i = 0; i < 2; ++i) {
        QueueInput([p, b] { SendMouse(QPoint(p.x, p.y), QEvent::MouseButtonPress, b); });
        QueueInput([p, b] { SendMouse(QPoint(p.x, p.y), QEvent::MouseButtonRelease, b); });
    }
    QueueInput([] { EndClicks(); });
}

void PressButton(TPoint p, UINT button) {
    const Qt::MouseButton b = ButtonOf(button);
    MoveMouse(p);
    QueueInput([p, b] { SendMouse(QPoint(p.x, p.y), QEvent::MouseButtonPress, b); });
}

void ReleaseButton(TPoint p, UINT button) {
    const Qt::MouseButton b = ButtonOf(button);
    QueueInput([p, b] {
        SendMouse(QPoint(p.x, p.y), QEvent::MouseButtonRelease, b);
        EndClicks();
    });
}

void MoveInSteps(TPoint from, TPoint to, int steps) {
    steps = std::max(steps, 1);
    for (int i = 1; i <= steps; ++i) {
        QPoint p(from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps);
        QueueInput([p] { SendMouse(p, QEvent::MouseMove, Qt::NoButton); });
    }
}

void Drag(TPoint from, TPoint to, int steps, UINT button) {
    PressButton(from, button);
    MoveInSteps(from, to, steps);
    ReleaseButton(to, button);
}

void CloseBox(const ScreenWindow& window) {
    QPointer<QWidget> top = TopWidgetOf(window);
    QueueInput([top] {
        if (top && top->windowHandle())
            top->windowHandle()->close(); // the platform window's close request
    });
}

namespace {

// xdotool's command, in the input queue's order; a program that did not run is a failure.
void QueueServerInput(QStringList args) {
    QueueInput([args = std::move(args)] {
        if (OnXServer() && QProcess::execute(QStringLiteral("xdotool"), args) != 0)
            qWarning("xdotool %s failed", qPrintable(args.join(QLatin1Char(' '))));
    });
}

// A screen coordinate in the server's device pixels.
QString ServerPixels(double logical) {
    const double ratio = QGuiApplication::primaryScreen()->devicePixelRatio();
    return QString::number(std::lround(logical * ratio));
}

QStringList ServerPointerTo(double x, double y) {
    return {QStringLiteral("mousemove"), QStringLiteral("--sync"), ServerPixels(x),
            ServerPixels(y)};
}

QStringList ServerButton(const char* action) {
    return {QLatin1String(action), QStringLiteral("1")};
}

} // namespace

void ClickFrameCloseButton(const ScreenWindow& window) {
    // The button is square, as high as the title bar less its margins; its middle lies half a
    // bar's height in from the right end.
    const TRect& bar = window.titleBar;
    QueueServerInput(ServerPointerTo(bar.right - bar.Height() / 2.0, (bar.top + bar.bottom) / 2.0) +
                     ServerButton("click"));
}

void PressServerKeys(const std::string& keys) {
    QueueServerInput({QStringLiteral("key"), QString::fromStdString(keys)});
}

void Minimise(const ScreenWindow& window) {
    QPointer<QWidget> top = TopWidgetOf(window);
    QueueInput([top] {
        if (top && top->windowHandle())
            top->windowHandle()->showMinimized(); // the platform window's iconify request
    });
}

void ResizeBy(const ScreenWindow& window, int dx, int dy) {
    QPointer<QWidget> top = TopWidgetOf(window);
    QueueInput([top, dx, dy] {
        if (top && top->windowHandle())
            top->windowHandle()->resize(top->size() + QSize(dx, dy));
    });
}

void MoveFrameTo(const ScreenWindow& window, TPoint topLeft) {
    QPointer<QWidget> top = TopWidgetOf(window);
    QueueInput([top, topLeft] {
        if (top && top->windowHandle())
            top->windowHandle()->setFramePosition(QPoint(topLeft.x, topLeft.y));
    });
}

void ReportFocusOut(const ScreenWindow& window) {
    QWidget* top = TopWidgetOf(window);
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!top || !top->windowHandle() || !x11 || !x11->connection() || !OnXServer())
        return;
    const auto id = static_cast<xcb_window_t>(top->windowHandle()->winId());
    xcb_focus_out_event_t out{};
    out.response_type = XCB_FOCUS_OUT;
    out.detail = XCB_NOTIFY_DETAIL_NONLINEAR;
    out.event = id;
    out.mode = XCB_NOTIFY_MODE_NORMAL;
    char event[32] = {}; // the size of every event the server sends
    std::memcpy(event, &out, sizeof out);
    xcb_send_event(x11->connection(), false, id, XCB_EVENT_MASK_FOCUS_CHANGE, event);
    xcb_flush(x11->connection());
}

bool InputDelivered() {
    return Input().queued.empty();
}

bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > timeout.count())
            return false;
        QEventLoop loop;
        QTimer::singleShot(5, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

} // namespace live
