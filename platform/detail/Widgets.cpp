#include <QApplication>
#include <QBackingStore>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QUrl>
#include <QWindow>
#include <cmath>
#include <utility>

#include "platform/detail/DCImpl.h"
#include "platform/detail/ScreenFlush.h"
#include "platform/detail/Text.h"
#include "platform/detail/WindowImpl.h"

namespace detail {
namespace {

UINT ButtonState(Qt::MouseButtons buttons, Qt::KeyboardModifiers mods) {
    UINT mk = 0;
    if (buttons & Qt::LeftButton)
        mk |= MK_LBUTTON;
    if (buttons & Qt::RightButton)
        mk |= MK_RBUTTON;
    if (buttons & Qt::MiddleButton)
        mk |= MK_MBUTTON;
    if (mods & Qt::ShiftModifier)
        mk |= MK_SHIFT;
    if (mods & Qt::ControlModifier)
        mk |= MK_CONTROL;
    return mk;
}

UINT ButtonMessage(Qt::MouseButton b, UINT left, UINT right, UINT middle) {
    switch (b) {
    case Qt::LeftButton: return left;
    case Qt::RightButton: return right;
    case Qt::MiddleButton: return middle;
    default: return 0;
    }
}

void SendMouse(WindowImpl* impl, QMouseEvent* e, UINT message) {
    if (!impl || !impl->handle || message == 0)
        return;
    QPoint p = e->position().toPoint();
    MSG m{impl->handle,
          message,
          ButtonState(e->buttons(), e->modifiers()),
          MAKELPARAM(p.x(), p.y()),
          MessageTime(),
          {p.x(), p.y()},
          0};
    DeliverInput(impl->self, m);
}

void SendKey(WindowImpl* impl, QKeyEvent* e) {
    if (!impl || !impl->handle || VirtualKeyOf(e->key()) == 0)
        return;
    DeliverKey(impl->self, *e);
}

} // namespace

MSG KeyMessage(HWND h, const QKeyEvent& e, bool down) {
    UINT vk = VirtualKeyOf(e.key());
    LPARAM lp = 1 | (e.isAutoRepeat() ? (1 << 30) : 0) | (down ? 0 : (3u << 30));
    UINT ch = 0;
    if (down && !e.text().isEmpty())
        ch = Cp1252Code(e.text().at(0));
    bool alt = e.modifiers() & Qt::AltModifier;
    UINT message = down ? (alt ? WM_SYSKEYDOWN : WM_KEYDOWN) : (alt ? WM_SYSKEYUP : WM_KEYUP);
    UINT state = ButtonState(Qt::NoButton, e.modifiers()) | (alt ? MK_ALT : 0);
    return MSG{h, message, vk, lp, MessageTime(), {}, ch, state};
}

UINT VirtualKeyOf(int key) {
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9) ||
        key == Qt::Key_Space)
        return static_cast<UINT>(key);
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return VK_F1 + static_cast<UINT>(key - Qt::Key_F1);
    switch (key) {
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Return:
    case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Backspace: return VK_BACK;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return VK_TAB;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_PageUp: return VK_PRIOR;
    case Qt::Key_PageDown: return VK_NEXT;
    case Qt::Key_Home: return VK_HOME;
    case Qt::Key_End: return VK_END;
    case Qt::Key_Insert: return VK_INSERT;
    case Qt::Key_Delete: return VK_DELETE;
    case Qt::Key_Shift: return VK_SHIFT;
    case Qt::Key_Control: return VK_CONTROL;
    case Qt::Key_Alt: return VK_MENU;
    case Qt::Key_Pause: return VK_PAUSE;
    case Qt::Key_Print: return VK_SNAPSHOT;
    case Qt::Key_CapsLock: return VK_CAPITAL;
    case Qt::Key_NumLock: return VK_NUMLOCK;
    case Qt::Key_Plus: return 0xBB;
    case Qt::Key_Comma: return 0xBC;
    case Qt::Key_Minus: return 0xBD;
    case Qt::Key_Period: return 0xBE;
    case Qt::Key_Asterisk: return VK_MULTIPLY;
    case Qt::Key_Slash: return VK_DIVIDE;
    default: return 0;
    }
}

// ---------------------------------------------------------------- SurfaceWidget

SurfaceWidget::SurfaceWidget(WindowImpl* impl, QWidget* parent) : QWidget(parent), impl_(impl) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
}

void SurfaceWidget::paintEvent(QPaintEvent* e) {
    if (!impl_)
        return;
    const PaintScope painting(window());
    std::shared_ptr<QImage> surface = impl_->surface;
    // A flush only copies what a loop drew; Paint runs at the ordinary repaint.
    if (!Flushing()) {
        paintArea_ = e->rect();
        paintAreaShown_ = false;
        impl_->PaintInvalid();
        paintArea_ = QRect();
    }
    // Only the area asked for is copied: a loop flushes every frame.
    QPainter p(this);
    CopySurface(p, *surface, e->rect());
}

void SurfaceWidget::CopySurface(QPainter& p, const QImage& surface, const QRect& wanted) {
    const PixelGrid grid = GridOf(surface);
    const qreal scale = grid.Ratio();
    const QRect area = wanted & QRect(0, 0, grid.LogicalExtent(surface.width()),
                                      grid.LogicalExtent(surface.height()));
    ++screenCopies_;
    const bool ownRatio = std::abs(scale - devicePixelRatioF()) < 1e-6;
    if (ownRatio && !grid.Whole()) {
        // A fractional ratio: the surface's device pixels are copied one to one, the logical
        // area's device pixels as the drawing placed them.
        const QRectF device(double(grid.From(area.x())), double(grid.From(area.y())),
                            double(grid.From(area.x() + area.width()) - grid.From(area.x())),
                            double(grid.From(area.y() + area.height()) - grid.From(area.y())));
        p.save();
        p.setWorldTransform(QTransform::fromScale(1 / scale, 1 / scale));
        p.drawImage(device, surface, device);
        p.restore();
        return;
    }
    // A surface of another ratio (the window moved to another screen) is scaled evenly.
    if (!ownRatio)
        p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(
        area, surface,
        QRectF(area.x() * scale, area.y() * scale, area.width() * scale, area.height() * scale));
}

bool SurfaceWidget::CopyInOwnPaint(const QRect& area) {
    if (!impl_ || !testAttribute(Qt::WA_WState_InPaintEvent) || paintArea_.isEmpty())
        return false;
    // The first copy shows the whole area being painted as it is so far (the window's background
    // or its former picture), so that the loop's drawing is not seen on a screen left blank.
    const bool first = !std::exchange(paintAreaShown_, true);
    const QRect copied = first ? area | paintArea_ : area;
    {
        QPainter p(this);
        CopySurface(p, *impl_->surface, copied);
    }
    // The toolkit shows its paint when the paint ends; what a loop inside it drew is shown now.
    // The first copy shows the rest of the window too, as far as the toolkit has painted it: the
    // menu bar, which it paints before the client, is seen while the loop runs.
    QWidget* top = window();
    QWindow* shown = top->windowHandle();
    if (QBackingStore* store = backingStore(); store && shown && shown->isExposed())
        store->flush(first ? QRegion(top->rect())
                           : QRegion(QRect(mapTo(top, copied.topLeft()), copied.size())),
                     shown);
    return true;
}

void SurfaceWidget::resizeEvent(QResizeEvent*) {
    if (!impl_ || !impl_->handle)
        return;
    impl_->ResizeSurface(width(), height());
    UINT type = SIZE_RESTORED;
    if (QWidget* top = window(); top && top->isMaximized())
        type = SIZE_MAXIMIZED;
    else if (top && top->isMinimized())
        type = SIZE_MINIMIZED;
    DispatchNow(
        impl_->self,
        MSG{impl_->handle, WM_SIZE, type, MAKELPARAM(width(), height()), MessageTime(), {}, 0, 0});
}

void SurfaceWidget::mousePressEvent(QMouseEvent* e) {
    SendMouse(impl_, e, ButtonMessage(e->button(), WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_MBUTTONDOWN));
}

void SurfaceWidget::mouseReleaseEvent(QMouseEvent* e) {
    SendMouse(impl_, e, ButtonMessage(e->button(), WM_LBUTTONUP, WM_RBUTTONUP, WM_MBUTTONUP));
}

void SurfaceWidget::mouseDoubleClickEvent(QMouseEvent* e) {
    SendMouse(impl_, e,
              ButtonMessage(e->button(), WM_LBUTTONDBLCLK, WM_RBUTTONDBLCLK, WM_MBUTTONDBLCLK));
}

void SurfaceWidget::mouseMoveEvent(QMouseEvent* e) {
    SendMouse(impl_, e, WM_MOUSEMOVE);
}

void SurfaceWidget::keyPressEvent(QKeyEvent* e) {
    SendKey(impl_, e);
}

void SurfaceWidget::keyReleaseEvent(QKeyEvent* e) {
    SendKey(impl_, e);
}

void SurfaceWidget::focusInEvent(QFocusEvent*) {
    if (impl_ && impl_->handle)
        DispatchNow(impl_->self, MSG{impl_->handle, WM_SETFOCUS, 0, 0, MessageTime(), {}, 0, 0});
}

void SurfaceWidget::focusOutEvent(QFocusEvent*) {
    if (impl_ && impl_->handle)
        DispatchNow(impl_->self, MSG{impl_->handle, WM_KILLFOCUS, 0, 0, MessageTime(), {}, 0, 0});
}

void SurfaceWidget::dragEnterEvent(QDragEnterEvent* e) {
    if (impl_ && impl_->acceptsFiles && e->mimeData()->hasUrls())
        e->acceptProposedAction();
}

void SurfaceWidget::dropEvent(QDropEvent* e) {
    if (!impl_ || !impl_->acceptsFiles || !impl_->handle)
        return;
    std::vector<std::string> files;
    for (const QUrl& u : e->mimeData()->urls())
        if (u.isLocalFile())
            files.push_back(ToCp1252(u.toLocalFile()));
    if (files.empty())
        return;
    e->acceptProposedAction();
    // The files open once the drop has ended, as a posted message of the window: the program
    // that dropped them is done at once, also when opening them asks the user something.
    QMetaObject::invokeMethod(
        this,
        [target = QPointer<SurfaceWidget>(this), files = std::move(files)]() mutable {
            if (target)
                target->DeliverDrop(std::move(files));
        },
        Qt::QueuedConnection);
}

void SurfaceWidget::DeliverDrop(std::vector<std::string> files) {
    if (!impl_ || !impl_->acceptsFiles || !impl_->handle)
        return;
    impl_->self.EvDropFiles(TDropInfo(std::move(files)));
}

// ---------------------------------------------------------------- ShellWidget

ShellWidget::ShellWidget(WindowImpl* impl, QWidget* owner) : QWidget(owner), impl_(impl) {}

void ShellWidget::closeEvent(QCloseEvent* e) {
    // The window decides in its close handler; the platform window goes away through Destroy.
    e->ignore();
    if (impl_ && impl_->handle)
        DispatchNow(impl_->self, MSG{impl_->handle, WM_CLOSE, 0, 0, MessageTime(), {}, 0, 0});
}

void ShellWidget::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
}

void ShellWidget::moveEvent(QMoveEvent*) {
    if (impl_ && impl_->handle)
        DispatchNow(impl_->self,
                    MSG{impl_->handle, WM_MOVE, 0, MAKELPARAM(x(), y()), MessageTime(), {}, 0, 0});
}

void ShellWidget::keyPressEvent(QKeyEvent* e) {
    // Keys that reach the frame itself (no focused child) go to the window as messages.
    SendKey(impl_, e);
}

// ---------------------------------------------------------------- factory

QWidget* MakeClientWidget(WindowImpl& impl, QWidget* parent) {
    if (impl.self.ControlKind() != 0)
        return MakeControlWidget(impl, parent);
    return new SurfaceWidget(&impl, parent);
}

} // namespace detail
