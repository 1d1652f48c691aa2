/*
 * Gives windows a Win32-style interface on top of Qt widgets. Create makes a handle, enters it in
 * a registry and builds either a shell with a client widget inside or, for a child, a client
 * widget alone. Drawing goes into a surface image: invalid areas collect in a region until
 * PaintInvalid has them erased and painted, and then the widget is updated. Messages reach
 * WindowProc, which unpacks their parameters and calls the Ev handlers. Closing and destroying
 * wait while the window is in use; the teardown then takes the children first, then the handle,
 * then the widgets.
 */
#include "platform/Window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <utility>

#include "platform/DC.h"
#include "platform/GdiObjects.h"
#include "platform/System.h"
#include "platform/detail/Colour.h"
#include "platform/detail/DCImpl.h"
#include "platform/detail/KeyRouter.h"
#include "platform/detail/PlacementKeeper.h"
#include "platform/detail/ScreenFlush.h"
#include "platform/detail/Text.h"
#include "platform/detail/WindowImpl.h"
#include "resources/Resources.h"

using namespace detail;

namespace {

// Maps handles to the windows that have one now. Create adds the entry and ReleasePlatformWindow
// erases it; the pointers own nothing. The map is built on first use.
std::unordered_map<HWND, TWindow*>& Registry() {
    static std::unordered_map<HWND, TWindow*> map;
    return map;
}

// A handle is a plain number, not an address: the first is 0x110, the next 0x120. Numbers are not
// handed out again, so a handle kept past its window's end finds nothing instead of a newer
// window.
HWND NewHandle() {
    static std::uintptr_t next = 0x100;
    next += 0x10;
    return reinterpret_cast<HWND>(next);
}

// A style with both the full caption and the system menu gets plain Qt::Window, and its minimise
// and maximise bits are not looked at. Otherwise CustomizeWindowHint turns the default decorations
// off and each wanted part is added back: a caption without a system menu gives a title bar with
// no close button.
Qt::WindowFlags ShellFlags(DWORD style) {
    Qt::WindowFlags f = Qt::Window;
    // WS_CAPTION consists of more than one bit, so it is compared as a whole; a plain bit test
    // would also accept a window with only a border.
    if ((style & WS_CAPTION) != WS_CAPTION || !(style & WS_SYSMENU)) {
        f |= Qt::CustomizeWindowHint;
        if ((style & WS_CAPTION) == WS_CAPTION)
            f |= Qt::WindowTitleHint;
        if (style & WS_SYSMENU)
            f |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (style & WS_MINIMIZEBOX)
            f |= Qt::WindowMinimizeButtonHint;
        if (style & WS_MAXIMIZEBOX)
            f |= Qt::WindowMaximizeButtonHint;
    }
    return f;
}

} // namespace

// ---------------------------------------------------------------- WindowImpl

WindowImpl::~WindowImpl() {
    for (auto& [id, timer] : timers)
        timer->stop();
}

// Makes the surface fit a client of w by h logical units and marks all of it for erasing and
// painting. Nothing happens when size and ratio are unchanged, so repeated calls cost no repaint.
void WindowImpl::ResizeSurface(int w, int h) {
    // An image with no width or height is null and cannot be painted on, so an empty client still
    // gets a surface of 1 by 1.
    w = std::max(w, 1);
    h = std::max(h, 1);
    // The surface has the screen's own pixels, also at a fractional ratio.
    const PixelGrid grid = PixelGrid::ForRatio(client ? client->devicePixelRatioF() : 1.0);
    // The ratio is compared besides the pixel size, because a different logical size at another
    // ratio can come to the same number of pixels.
    if (!surface->isNull() && surface->width() == grid.DeviceExtent(w) &&
        surface->height() == grid.DeviceExtent(h) && GridOf(*surface).num == grid.num &&
        GridOf(*surface).den == grid.den)
        return;
    QImage next = MakeSurface(w, h, grid.Ratio());
    next.fill(QColor::fromRgb(ToRgb(eraseColour)));
    // The old picture is carried over, so the window shows its former content on the erase colour
    // until the repaint comes.
    if (!surface->isNull()) {
        QPainter p(&next);
        p.drawImage(0, 0, *surface);
    }
    *surface = std::move(next);
    // Replaces the region instead of adding to it: parts that were invalid outside the new size
    // are dropped.
    invalid = QRegion(0, 0, w, h);
    eraseInvalid = true;
}

// Paints what InvalidateRect and ResizeSurface have collected. The region is cut to the surface,
// and Paint gets its bounding box, while the paint DC gets the exact region.
void WindowImpl::PaintInvalid() {
    if (invalid.isEmpty() || !handle)
        return;
    // A busy window keeps its region and erase flag, since both are cleared only further down; a
    // later call can still paint them.
    if (IsBusy(self)) {
        NotePaintHeld();
        return;
    }
    const detail::PaintScope painting;
    // Kept in a local because Paint may destroy the window. Afterwards the registry is asked with
    // this copy before a member is touched again.
    HWND h = handle;
    const PixelGrid grid = GridOf(*surface);
    QRegion region = invalid & QRegion(0, 0, grid.LogicalExtent(surface->width()),
                                       grid.LogicalExtent(surface->height()));
    bool erase = eraseInvalid;
    // Cleared before the handlers run, so that whatever they invalidate while painting stays for
    // the next round.
    invalid = QRegion();
    eraseInvalid = false;
    TPaintDC dc(self, region);
    if (erase)
        self.EvEraseBkgnd(dc);
    QRect b = region.boundingRect();
    // QRect's right and bottom are the last pixels inside, those of TRect lie one beyond: left 10
    // and width 5 give right() 14 and a rect.right of 15.
    TRect rect{b.left(), b.top(), b.right() + 1, b.bottom() + 1};
    self.Paint(dc, erase, rect);
    if (TWindow::FromHandle(h) && client)
        client->update(region);
}

// The result is a copy in no particular order. Creating or destroying windows does not disturb a
// walk over it, but a pointer in it can outlive its window.
std::vector<TWindow*> detail::AllWindows() {
    std::vector<TWindow*> out;
    for (auto& [h, w] : Registry())
        out.push_back(w);
    return out;
}

// Goes up from the widget to the nearest tagged one, so an inner part of a control leads to the
// control's window. The tag holds a handle, which is looked up again; for a destroyed window the
// result is null.
TWindow* detail::WindowOfWidget(const QWidget* w) {
    for (; w; w = w->parentWidget()) {
        QVariant v = w->property("qv_hwnd");
        if (v.isValid())
            return TWindow::FromHandle(reinterpret_cast<HWND>(v.value<quintptr>()));
    }
    return nullptr;
}

void detail::TagWidget(QWidget* w, HWND h) {
    w->setProperty("qv_hwnd", QVariant::fromValue<quintptr>(reinterpret_cast<quintptr>(h)));
}

// ---------------------------------------------------------------- TWindow

TWindow::TWindow(TWindow* parent, const char* title)
    : parent_(parent), impl_(std::make_unique<WindowImpl>(*this)) {
    if (title)
        impl_->caption = title;
    if (parent_)
        parent_->AddChild(this);
}

TWindow::~TWindow() {
    // Deleted windows were torn down before their destructors ran. A window that ends without
    // delete (by value) while its platform window exists only loses the platform part here:
    // its layers are already gone.
    if (GetHandle())
        ReleasePlatformWindow();
    // Children that outlive the parent are only unlinked. Their destructors then do not call
    // RemoveChild on a parent that is gone, which also holds for adopted children freed after this
    // body.
    for (TWindow* c : children_)
        c->parent_ = nullptr;
    if (parent_)
        parent_->RemoveChild(this);
}

// A destroying delete runs before any destructor, so Destroy still works on the complete object
// with its derived layers. The deleting flag keeps Destroy from putting the teardown off, as the
// storage goes right after it.
void TWindow::operator delete(TWindow* window, std::destroying_delete_t) {
    window->impl_->deleting = true;
    window->Destroy(0);
    // The cast yields the start of the most derived object, which is what must be freed. It needs
    // a living object and so comes before the destructor call.
    void* storage = dynamic_cast<void*>(window);
    window->~TWindow();
    ::operator delete(storage);
}

// The parent can change only while there is no handle, because Create ties the widget to the
// parent's widget.
void TWindow::SetParent(TWindow* parent) {
    if (parent == parent_ || impl_->handle)
        return;
    if (parent_)
        parent_->RemoveChild(this);
    parent_ = parent;
    if (parent_)
        parent_->AddChild(this);
}

void TWindow::AddChild(TWindow* child) {
    children_.push_back(child);
}

void TWindow::RemoveChild(TWindow* child) {
    children_.erase(std::remove(children_.begin(), children_.end(), child), children_.end());
}

// Takes ownership: the window lives until this one goes or, with freeOnDestroy, until its own
// platform window has been destroyed.
void TWindow::AdoptWindow(std::unique_ptr<TWindow> window, bool freeOnDestroy) {
    if (!window)
        return;
    window->SetParent(this);
    window->impl_->freeOnDestroy = freeOnDestroy;
    adopted_.push_back(std::move(window));
}

// Called from the window's own teardown, so freeing it at once would delete an object whose method
// is still running.
void TWindow::FreeAdoptedLater(TWindow* window) {
    CallAfterLoops([this, window] {
        auto it = std::find_if(adopted_.begin(), adopted_.end(),
                               [window](const auto& a) { return a.get() == window; });
        // The pointer is followed only after it was found in adopted_, since the window may be
        // gone by now. One that has been created again in the meantime has a handle and stays.
        if (it != adopted_.end() && !window->GetHandle())
            adopted_.erase(it);
    });
}

void TWindow::CallAfterLoops(std::function<void()> call) {
    if (!impl_->freeContext)
        impl_->freeContext = std::make_unique<QObject>();
    detail::CallAfterLoops(*impl_->freeContext, std::move(call));
}

// Looks at direct children only; with duplicate ids the one added first wins.
TWindow* TWindow::ChildWithId(int id) const {
    for (TWindow* c : children_)
        if (c->Attr.Id == id)
            return c;
    return nullptr;
}

HWND TWindow::GetHandle() const {
    return impl_->handle;
}

TWindow* TWindow::FromHandle(HWND hwnd) {
    if (!hwnd)
        return nullptr;
    auto it = Registry().find(hwnd);
    return it == Registry().end() ? nullptr : it->second;
}

// Returns true at once for a window that exists already. WS_CHILD counts only together with a
// parent; without one the window becomes a top-level window.
bool TWindow::Create() {
    if (impl_->handle)
        return true;
    bool child = parent_ && (Attr.Style & WS_CHILD);
    // A child's widget is placed inside the parent's client widget, so the parent has to be
    // created first.
    if (child && !parent_->GetHandle())
        return false;
    QWidget* parentWidget = nullptr;
    if (child)
        parentWidget = parent_->Impl().client;
    else if (parent_ && parent_->GetHandle())
        parentWidget = parent_->Impl().TopWidget();

    WatchLoops();
    impl_->handle = NewHandle();
    // Registered before the widgets are made and SetupWindow runs, so that code reached from there
    // can already find the window by its handle.
    Registry()[impl_->handle] = this;
    if (child) {
        impl_->client = MakeClientWidget(*impl_, parentWidget);
        impl_->client->setGeometry(Attr.X, Attr.Y, std::max(Attr.W, 0), std::max(Attr.H, 0));
        // Qt shows a child widget along with its parent unless it was hidden explicitly.
        if (!(Attr.Style & WS_VISIBLE))
            impl_->client->hide();
    } else {
        auto* shell = new ShellWidget(impl_.get(), parentWidget);
        shell->setWindowFlags(ShellFlags(Attr.Style));
        impl_->shell = shell;
        impl_->shellLayout = new QVBoxLayout(shell);
        impl_->shellLayout->setContentsMargins(0, 0, 0, 0);
        impl_->shellLayout->setSpacing(0);
        impl_->client = MakeClientWidget(*impl_, shell);
        // The stretch of 1 lets the client take the height that other items in the layout leave
        // free.
        impl_->shellLayout->addWidget(impl_->client, 1);
        TagWidget(shell, impl_->handle);
        shell->setWindowTitle(FromCp1252(impl_->caption));
        // A width or height of zero or less means half the screen: on a screen 1920 wide the
        // window gets 960.
        int w = Attr.W > 0 ? Attr.W : GetSystemMetrics(SM_CXSCREEN) / 2;
        int h = Attr.H > 0 ? Attr.H : GetSystemMetrics(SM_CYSCREEN) / 2;
        shell->resize(w, h);
        shell->move(Attr.X, Attr.Y);
        // Lays out now instead of at the next event, so the client has its real size when the
        // surface is made from it below.
        impl_->shellLayout->activate();
    }
    TagWidget(impl_->client, impl_->handle);
    QSize cs = impl_->client->size();
    impl_->ResizeSurface(cs.width(), cs.height());
    impl_->life = WindowLife::Live;
    SetupWindow();
    // SetupWindow may have destroyed the window. Its handle is then null, the lookup fails and the
    // window is not shown.
    if (!TWindow::FromHandle(impl_->handle))
        return false;
    if (Attr.Style & WS_VISIBLE)
        ShowWindow(SW_SHOW);
    return true;
}

void TWindow::CreateChildren() {
    // Walks a copy because creating a child can run code that changes children_. Children that
    // exist already or lack WS_CHILD are passed over.
    for (TWindow* c : std::vector<TWindow*>(children_))
        if (!c->GetHandle() && (c->Attr.Style & WS_CHILD))
            c->Create();
}

void TWindow::SetupWindow() {
    CreateChildren();
}

// Asks the created children, and through them their own children; the first refusal ends the
// search.
bool TWindow::CanClose() {
    for (TWindow* c : children_)
        if (c->GetHandle() && !c->CanClose())
            return false;
    return true;
}

// Does nothing without a handle or during a teardown. A window in use is handed to
// DestroyAfterRuns, except when it is being deleted and cannot wait.
void TWindow::Destroy(int) {
    if (!impl_->handle || impl_->TearingDown())
        return;
    if (detail::InUse(*this) && !impl_->deleting) {
        DestroyAfterRuns();
        return;
    }
    // Set before CleanupWindow, so that a Destroy called from there returns at the first check.
    impl_->life = WindowLife::TearingDown;
    CleanupWindow();
    ReleasePlatformWindow();
}

// Children already being torn down are skipped: Destroy returns at once for them, and the loop in
// ReleasePlatformWindow would find the same child forever.
TWindow* TWindow::FirstLiveChild() const {
    for (TWindow* c : children_)
        if (c->GetHandle() && !c->Impl().TearingDown())
            return c;
    return nullptr;
}

// Takes the platform side apart, in an order that matters: children first, then input, then the
// handle, then the widgets. The TWindow object remains and can be created again.
void TWindow::ReleasePlatformWindow() {
    impl_->life = WindowLife::TearingDown;
    // One child at a time from the live list: a child's clean-up may delete its siblings.
    while (TWindow* c = FirstLiveChild())
        c->Destroy(0);
    HWND h = impl_->handle;
    // Must come before the registry entry is erased, because GetCapture finds the window through
    // it.
    if (GetCapture() == h)
        ReleaseCapture();
    impl_->timers.clear();
    ForgetHeldInput(h);
    Registry().erase(h);
    impl_->handle = nullptr;
    // Fetched while client and shell are still set; the widget is needed after they have been let
    // go.
    QWidget* top = impl_->TopWidget();
    if (auto* s = dynamic_cast<SurfaceWidget*>(impl_->client.data()))
        s->Detach();
    if (auto* s = dynamic_cast<ShellWidget*>(impl_->shell.data()))
        s->Detach();
    if (impl_->client)
        impl_->client->setProperty("qv_hwnd", QVariant());
    if (top) {
        // The keyboard is handed on while the widget still has its parent; setParent(nullptr)
        // below cuts that link.
        HandKeyboardToOwner(*top);
        top->hide();
        top->setParent(nullptr);
        // An event handler of this widget may still be on the stack, so it is hidden now and freed
        // later.
        FreeWidgetAfterLoops(top);
    }
    impl_->client = nullptr;
    impl_->shell = nullptr;
    impl_->life = WindowLife::None;
    if (impl_->freeOnDestroy && parent_)
        parent_->FreeAdoptedLater(this);
    OnWindowDestroyed(h);
}

// The polite way to end a window: CanClose may refuse. Destroy, in contrast, does not ask.
void TWindow::CloseWindow(int retVal) {
    if (detail::InUse(*this)) {
        CloseAfterRuns(retVal);
        return;
    }
    if (CanClose())
        Destroy(retVal);
}

bool TWindow::ClosePending() const {
    return WaitsToClose(impl_->life);
}

// The runs end at once; the questions are asked once they have returned, with nothing of them
// left on the stack, and the window may stay ("Abbruch").
void TWindow::CloseAfterRuns(int retVal) {
    detail::EndRunsOf(*this);
    if (impl_->life != WindowLife::Live)
        return; // a close waits already, or a destruction that takes the window anyway
    impl_->life = WindowLife::CloseWaits;
    CallAfterLoops([this, retVal] {
        // Back to Live first: if the window is in use again, CloseWindow returns to this method,
        // which queues a new close only from Live.
        if (impl_->life == WindowLife::CloseWaits)
            impl_->life = WindowLife::Live;
        CloseWindow(retVal);
    });
}

// The window leaves the screen at once; its teardown waits until its runs have returned.
void TWindow::DestroyAfterRuns() {
    detail::EndRunsOf(*this);
    // A second request still ends the runs but queues no second teardown. A waiting close is
    // overridden by the destruction.
    if (impl_->life == WindowLife::DestroyWaits)
        return;
    impl_->life = WindowLife::DestroyWaits;
    if (QWidget* top = impl_->TopWidget())
        top->hide();
    CallAfterLoops([this] {
        // As with a waiting close, the state is reset so that Destroy can put itself off once more
        // if the window is in use again.
        if (impl_->life == WindowLife::DestroyWaits)
            impl_->life = WindowLife::Live;
        Destroy(0);
    });
}

// ---- caption, show, place ----

void TWindow::SetCaption(std::string_view title) {
    // The caption is stored in its CP1252 bytes and converted only on the way to Qt. Setting it
    // before Create is enough, as Create passes it to the shell.
    impl_->caption = std::string(title);
    if (impl_->shell)
        impl_->shell->setWindowTitle(FromCp1252(title));
    else if (ControlKind() != 0)
        SetControlText(*this, title);
}

// A control is asked for its present text; the stored caption serves other windows and controls
// that have no widget yet.
std::string TWindow::GetCaption() const {
    if (ControlKind() != 0 && impl_->client)
        return ControlText(*this);
    return impl_->caption;
}

namespace {

// A modal dialog holds the input of its owner only: a window shown while the dialog runs (the
// help text that the dialog's "Hilfe" brings up) takes its own input while the dialog stays
// open. The toolkit lets only the modal window and its transients have input, so such a window
// is the dialog's transient until the dialog goes.
void UsableBesideModal(QWidget& top) {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || modal == &top || top.isModal())
        return;
    // The dialog's owners stay blocked, as a modal dialog requires.
    for (QWidget* owner = modal->parentWidget(); owner; owner = owner->parentWidget())
        if (owner == &top)
            return;
    QWindow* window = top.windowHandle();
    QWindow* dialog = modal->windowHandle();
    // The native windows exist only once the widgets have been shown, which is why ShowWindow
    // calls this after showing. The last test avoids a second connection when the window is shown
    // again.
    if (!window || !dialog || window->transientParent() == dialog)
        return;
    // A guarded pointer: if the earlier transient parent is destroyed before the dialog hides,
    // null is restored instead of a dangling pointer.
    const QPointer<QWindow> before = window->transientParent();
    window->setTransientParent(dialog);
    // With window as the context object, the connection ends when window is destroyed, so the
    // captured pointer is valid whenever the lambda runs.
    QObject::connect(
        dialog, &QWindow::visibleChanged, window,
        [window, before](bool visible) {
            if (!visible)
                window->setTransientParent(before);
        },
        Qt::SingleShotConnection);
}

} // namespace

// Returns whether the window was visible before, not whether the call worked.
bool TWindow::ShowWindow(int cmdShow) {
    QWidget* top = impl_->TopWidget();
    if (!top)
        return false;
    bool wasVisible = top->isVisible();
    const bool quiet = cmdShow == SW_SHOWNA || cmdShow == SW_SHOWNOACTIVATE;
    // Read before the window is shown, since showing can change which window is active.
    QWidget* active = QApplication::activeWindow();
    // Set on each call, so one quiet show does not keep later normal ones from activating.
    top->setAttribute(Qt::WA_ShowWithoutActivating, quiet);
    switch (cmdShow) {
    case SW_HIDE: top->hide(); break;
    case SW_SHOWMAXIMIZED: top->showMaximized(); break;
    case SW_SHOWMINIMIZED:
    case SW_MINIMIZE:
    case SW_SHOWMINNOACTIVE: top->showMinimized(); break;
    case SW_RESTORE:
    case SW_SHOWNORMAL: top->showNormal(); break;
    default: top->show(); break;
    }
    // A minimised window is not activated: on an X server the window manager restores the
    // window it is asked to activate.
    const bool minimised =
        cmdShow == SW_SHOWMINIMIZED || cmdShow == SW_MINIMIZE || cmdShow == SW_SHOWMINNOACTIVE;
    if (cmdShow != SW_HIDE && impl_->shell)
        UsableBesideModal(*top);
    if (cmdShow != SW_HIDE && impl_->shell && !quiet && !minimised)
        Activate(*impl_->shell);
    // A window system that activates every window it shows (the headless one) gives the keyboard
    // back to the window that had it, else to the owner.
    if (quiet && !wasVisible) {
        QWidget* owner = top->parentWidget() ? top->parentWidget()->window() : nullptr;
        QWidget* back = active && active != top && active->isVisible() ? active : owner;
        if (back && back->isVisible())
            Activate(*back);
    }
    return wasVisible;
}

bool TWindow::IsWindowVisible() const {
    QWidget* top = impl_->TopWidget();
    return top && top->isVisible();
}

bool TWindow::IsZoomed() const {
    return impl_->shell && impl_->shell->isMaximized();
}

bool TWindow::IsIconic() const {
    return impl_->shell && impl_->shell->isMinimized();
}

bool TWindow::MoveWindow(int x, int y, int w, int h, bool repaint) {
    return SetWindowPos(nullptr, x, y, w, h, SWP_NOZORDER | (repaint ? 0 : SWP_NOREDRAW));
}

// For a shell the rectangle is in screen coordinates with the frame; for a child it is relative to
// the parent's client. Negative sizes become 0, and SWP_NOSIZE and SWP_NOMOVE keep the present
// values.
bool TWindow::SetWindowPos(HWND insertAfter, int x, int y, int w, int h, UINT flags) {
    if (!impl_->handle)
        return false;
    w = std::max(w, 0);
    h = std::max(h, 0);
    if (QWidget* shell = impl_->shell) {
        // The rectangle is the outer one, frame included, also when the window manager frames
        // the window only later.
        QRect outer = shell->frameGeometry();
        if (!(flags & SWP_NOSIZE))
            outer.setSize(QSize(w, h));
        if (!(flags & SWP_NOMOVE))
            outer.moveTopLeft(QPoint(x, y));
        if ((flags & (SWP_NOSIZE | SWP_NOMOVE)) != (SWP_NOSIZE | SWP_NOMOVE))
            PlaceOuterRect(*shell, outer, !(flags & SWP_NOSIZE));
        // Gives the client its new size before the call returns, instead of at the next layout
        // event.
        if (impl_->shellLayout && !(flags & SWP_NOSIZE))
            impl_->shellLayout->activate();
    } else if (impl_->client) {
        QRect g = impl_->client->geometry();
        if (!(flags & SWP_NOSIZE))
            g.setSize(QSize(w, h));
        if (!(flags & SWP_NOMOVE))
            g.moveTopLeft(QPoint(x, y));
        impl_->client->setGeometry(g);
    }
    if (flags & SWP_SHOWWINDOW)
        ShowWindow(SW_SHOWNA);
    if (flags & SWP_HIDEWINDOW)
        ShowWindow(SW_HIDE);
    // A place in the order is taken only at the top (insertAfter is HWND_TOP, null).
    if (!(flags & SWP_NOZORDER) && !insertAfter)
        if (QWidget* top = impl_->TopWidget()) {
            top->raise();
            if (!(flags & SWP_NOACTIVATE))
                Activate(*top);
        }
    return true;
}

TRect TWindow::GetClientRect() const {
    if (!impl_->client)
        return {};
    return {0, 0, impl_->client->width(), impl_->client->height()};
}

// Screen coordinates, with right and bottom one beyond the last pixel: left 100 and width 50 give
// 150, where QRect::right() would give 149.
TRect TWindow::GetWindowRect() const {
    if (QWidget* shell = impl_->shell) {
        QRect f = shell->frameGeometry();
        return {f.left(), f.top(), f.left() + f.width(), f.top() + f.height()};
    }
    if (QWidget* c = impl_->client) {
        QPoint p = c->mapToGlobal(QPoint(0, 0));
        return {p.x(), p.y(), p.x() + c->width(), p.y() + c->height()};
    }
    return {};
}

void TWindow::EnableWindow(bool on) {
    if (QWidget* top = impl_->TopWidget())
        top->setEnabled(on);
}

// Qt also reports a widget as disabled when one of its parents is.
bool TWindow::IsWindowEnabled() const {
    QWidget* top = impl_->TopWidget();
    return top && top->isEnabled();
}

void TWindow::BringWindowToTop() {
    if (QWidget* top = impl_->TopWidget()) {
        top->raise();
        Activate(*top);
    }
}

namespace {

// The program's icon when the resources carry none: a coordinate cross with a curve.
QIcon DrawnIcon() {
    QPixmap pm(32, 32);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 0, 0), 2));
    p.drawLine(4, 16, 28, 16);
    p.drawLine(16, 4, 16, 28);
    QPainterPath curve;
    curve.moveTo(3, 28);
    // The control points lie above and below the picture, which bends the curve into an S. Halfway
    // along it passes through (16, 16), where the axes cross.
    curve.cubicTo(12, -6, 20, 38, 29, 4);
    p.setPen(QPen(QColor(200, 0, 0), 2.5));
    p.drawPath(curve);
    return QIcon(pm);
}

} // namespace

// Returns whether the resource supplied the icon. If it is missing or cannot be decoded, the drawn
// icon is set and the result is false.
bool TWindow::SetIconResource(std::string_view name) {
    QIcon icon;
    bool found = false;
    if (const RawResource* raw = FindRawResource(name)) {
        QImage img = QImage::fromData(
            QByteArray(raw->bytes.data(), static_cast<qsizetype>(raw->bytes.size())));
        if (!img.isNull()) {
            icon = QIcon(QPixmap::fromImage(img));
            found = true;
        }
    }
    if (!found)
        icon = DrawnIcon();
    if (QWidget* top = impl_->TopWidget())
        top->setWindowIcon(icon);
    return found;
}

// ---- painting ----

void TWindow::Invalidate(bool erase) {
    InvalidateRect(GetClientRect(), erase);
}

// Only collects the area and asks Qt for a paint event; the painting itself comes later or through
// UpdateWindow.
void TWindow::InvalidateRect(const TRect& r, bool erase) {
    if (!impl_->handle)
        return;
    impl_->invalid += QRect(r.left, r.top, r.Width(), r.Height());
    // Once an erase is wanted it stays wanted until the next paint; a later call with false does
    // not take it back.
    impl_->eraseInvalid = impl_->eraseInvalid || erase;
    if (impl_->client)
        impl_->client->update();
}

bool TWindow::GetUpdateRect(TRect& rect) const {
    const QRect b = impl_->invalid.boundingRect();
    // An empty region has a bounding box with right and bottom at -1, so the result is {0, 0, 0,
    // 0}.
    rect = {b.left(), b.top(), b.right() + 1, b.bottom() + 1};
    return !impl_->invalid.isEmpty();
}

void TWindow::UpdateWindow() {
    impl_->PaintInvalid();
}

void TWindow::SetBkgndColor(COLORREF colour) {
    impl_->eraseColour = colour;
    // A flag of its own is needed because every colour value, 0 for black included, is a valid
    // choice.
    impl_->hasEraseColour = true;
}

// ---- focus, capture, timers, drops ----

HWND TWindow::SetFocus() {
    HWND before = GetFocus();
    if (impl_->client)
        impl_->client->setFocus(Qt::OtherFocusReason);
    return before;
}

HWND TWindow::GetFocus() {
    TWindow* w = WindowOfWidget(QApplication::focusWidget());
    return w ? w->GetHandle() : nullptr;
}

HWND TWindow::SetCapture() {
    HWND before = GetCapture();
    if (impl_->client)
        impl_->client->grabMouse();
    return before;
}

// Releases whichever widget holds the mouse, even one of another window.
void TWindow::ReleaseCapture() {
    if (QWidget* g = QWidget::mouseGrabber())
        g->releaseMouse();
}

HWND TWindow::GetCapture() {
    TWindow* w = WindowOfWidget(QWidget::mouseGrabber());
    return w ? w->GetHandle() : nullptr;
}

// Setting a timer with an id already in use restarts it with the new interval.
bool TWindow::SetTimer(UINT id, UINT milliseconds) {
    if (!impl_->handle)
        return false;
    auto& slot = impl_->timers[id];
    if (!slot)
        slot = std::make_unique<QTimer>();
    // Without this, each further SetTimer for the same id would add a connection, and one timeout
    // would deliver several messages.
    slot->disconnect();
    // The lambda keeps the handle, not the window pointer, and looks it up at each timeout, so it
    // never follows a pointer to a destroyed window.
    HWND h = impl_->handle;
    QObject::connect(slot.get(), &QTimer::timeout, [h, id] {
        if (TWindow* w = TWindow::FromHandle(h))
            DeliverInput(*w, MSG{h, WM_TIMER, id, 0, MessageTime(), {}, 0, 0});
    });
    // A Qt timer of 0 ms fires on every pass of the event loop, so the shortest interval is 1 ms.
    slot->start(static_cast<int>(std::max<UINT>(milliseconds, 1)));
    return true;
}

bool TWindow::KillTimer(UINT id) {
    auto it = impl_->timers.find(id);
    if (it == impl_->timers.end())
        return false;
    impl_->timers.erase(it);
    // A WM_TIMER held back for this id is dropped too, so it cannot arrive after the timer was
    // killed.
    ForgetHeldTimer(impl_->handle, id);
    return true;
}

void TWindow::DragAcceptFiles(bool accept) {
    impl_->acceptsFiles = accept;
    if (impl_->client)
        impl_->client->setAcceptDrops(accept);
}

// ---- properties ----

void TWindow::SetProp(std::string_view name, std::intptr_t value) {
    impl_->props[std::string(name)] = value;
}

// A missing property gives 0, the same as one stored with the value 0.
std::intptr_t TWindow::GetProp(std::string_view name) const {
    auto it = impl_->props.find(std::string(name));
    return it == impl_->props.end() ? 0 : it->second;
}

std::intptr_t TWindow::RemoveProp(std::string_view name) {
    auto it = impl_->props.find(std::string(name));
    if (it == impl_->props.end())
        return 0;
    std::intptr_t v = it->second;
    impl_->props.erase(it);
    return v;
}

// ---- messages ----

bool TWindow::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // The :: is needed: inside the class the plain name finds this member, which takes no handle.
    return ::PostMessage(GetHandle(), message, wParam, lParam);
}

LRESULT TWindow::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return ::SendMessage(GetHandle(), message, wParam, lParam);
}

bool TWindow::PreProcessMsg(MSG&) {
    return false;
}

// The one lookup behind RouteCommand, QueryCommand and HasCommand, which differ in the kind of
// event they pass. This version knows no commands and finds nothing.
bool TWindow::Find(TEventInfo&) {
    return false;
}

bool TWindow::RouteCommand(UINT id) {
    TEventInfo ev{TEventInfo::Command, id, nullptr};
    return Find(ev);
}

// Find gets a pointer to the enabler, so a handler can change it; if none is found, it is returned
// as constructed.
TCommandEnabler TWindow::QueryCommand(UINT id) {
    TCommandEnabler ce(id);
    TEventInfo ev{TEventInfo::Enable, id, &ce};
    Find(ev);
    return ce;
}

bool TWindow::HasCommand(UINT id) {
    TEventInfo ev{TEventInfo::HasHandler, id, nullptr};
    return Find(ev);
}

LRESULT TWindow::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Unpacked for every message but used only by the mouse messages and WM_MOVE. The GET macros
    // keep the sign, so 0xFFFF is -1, a point left of or above the client.
    TPoint pt{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    auto mk = static_cast<UINT>(wParam);
    switch (message) {
    case WM_LBUTTONDOWN: EvLButtonDown(mk, pt); return 0;
    case WM_LBUTTONUP: EvLButtonUp(mk, pt); return 0;
    case WM_LBUTTONDBLCLK: EvLButtonDblClk(mk, pt); return 0;
    case WM_RBUTTONDOWN: EvRButtonDown(mk, pt); return 0;
    case WM_RBUTTONUP: EvRButtonUp(mk, pt); return 0;
    case WM_RBUTTONDBLCLK: EvRButtonDblClk(mk, pt); return 0;
    case WM_MBUTTONDOWN: EvMButtonDown(mk, pt); return 0;
    case WM_MBUTTONUP: EvMButtonUp(mk, pt); return 0;
    case WM_MBUTTONDBLCLK: EvMButtonDblClk(mk, pt); return 0;
    case WM_MOUSEMOVE: EvMouseMove(mk, pt); return 0;
    case WM_KEYDOWN: EvKeyDown(mk, LOWORD(lParam), HIWORD(lParam)); return 0;
    case WM_KEYUP: EvKeyUp(mk, LOWORD(lParam), HIWORD(lParam)); return 0;
    case WM_CHAR: EvChar(mk, LOWORD(lParam), HIWORD(lParam)); return 0;
    case WM_TIMER: EvTimer(mk); return 0;
    case WM_SIZE: EvSize(mk, TSize(LOWORD(lParam), HIWORD(lParam))); return 0;
    case WM_MOVE: EvMove(pt); return 0;
    case WM_COMMAND:
        // The low word of wParam is the id, the high word the notification code: 0x00030065 means
        // id 101 with code 3.
        EvCommand(LOWORD(wParam), reinterpret_cast<HWND>(lParam), HIWORD(wParam));
        return 0;
    case WM_HSCROLL:
        EvHScroll(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam));
        return 0;
    case WM_VSCROLL:
        EvVScroll(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam));
        return 0;
    case WM_SETFOCUS: EvSetFocus(reinterpret_cast<HWND>(wParam)); return 0;
    case WM_KILLFOCUS: EvKillFocus(reinterpret_cast<HWND>(wParam)); return 0;
    case WM_CLOSE: EvClose(); return 0;
    case WM_WININICHANGE: EvWinIniChange(reinterpret_cast<const char*>(lParam)); return 0;
    default: return DefWindowProc(message, wParam, lParam);
    }
}

LRESULT TWindow::DefWindowProc(UINT, WPARAM, LPARAM) {
    return 0;
}

// ---- default handlers ----

void TWindow::Paint(TDC&, bool, TRect&) {}

// Fills only the clip box of the DC. Without a colour set it paints nothing and returns false.
bool TWindow::EvEraseBkgnd(TDC& dc) {
    if (!impl_->hasEraseColour)
        return false;
    TRect box;
    dc.GetClipBox(box);
    dc.FillRect(box, TBrush(impl_->eraseColour));
    return true;
}

void TWindow::EvCommand(UINT id, HWND, UINT notifyCode) {
    // Code 0 is what menus send, and also a button's click (BN_CLICKED), so both take the same
    // route as commands.
    if (notifyCode == 0)
        RouteCommand(id);
    else
        EvChildNotify(id, notifyCode);
}

void TWindow::EvChildNotify(UINT, UINT) {}
void TWindow::EvHScroll(UINT, UINT, HWND) {}
void TWindow::EvVScroll(UINT, UINT, HWND) {}
void TWindow::EvLButtonDown(UINT, const TPoint&) {}
void TWindow::EvLButtonUp(UINT, const TPoint&) {}
void TWindow::EvLButtonDblClk(UINT, const TPoint&) {}
void TWindow::EvRButtonDown(UINT, const TPoint&) {}
void TWindow::EvRButtonUp(UINT, const TPoint&) {}
void TWindow::EvRButtonDblClk(UINT, const TPoint&) {}
void TWindow::EvMButtonDown(UINT, const TPoint&) {}
void TWindow::EvMButtonUp(UINT, const TPoint&) {}
void TWindow::EvMButtonDblClk(UINT, const TPoint&) {}
void TWindow::EvMouseMove(UINT, const TPoint&) {}
void TWindow::EvKeyDown(UINT, UINT, UINT) {}
void TWindow::EvKeyUp(UINT, UINT, UINT) {}
void TWindow::EvChar(UINT, UINT, UINT) {}
void TWindow::EvTimer(UINT) {}
void TWindow::EvSize(UINT, const TSize&) {}
void TWindow::EvMove(const TPoint&) {}
void TWindow::EvSetFocus(HWND) {}
void TWindow::EvKillFocus(HWND) {}
void TWindow::EvDropFiles(TDropInfo) {}
// Goes through CloseWindow and not Destroy, so CanClose is asked and a window in use waits.
void TWindow::EvClose() {
    CloseWindow(0);
}
void TWindow::EvWinIniChange(const char*) {}
