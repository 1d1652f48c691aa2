#include "platform/detail/ScreenFlush.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QResizeEvent>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "platform/Window.h"
#include "platform/detail/DCImpl.h"
#include "platform/detail/LoopStack.h"
#include "platform/detail/WindowImpl.h"

namespace detail {
namespace {

using Kind = LoopFrame::Kind;

QWidget* TopWidgetOf(QObject* target) {
    if (auto* widget = qobject_cast<QWidget*>(target))
        return widget->window();
    if (auto* window = qobject_cast<QWindow*>(target))
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->windowHandle() == window)
                return top;
    return nullptr;
}

bool ToolkitPaints(const QWidget* top) {
    const auto& frames = LoopFrames();
    return std::any_of(frames.begin(), frames.end(), [top](const LoopFrame& f) {
        return f.kind == Kind::Paint && f.toolkitPainted == top;
    });
}

// Copies the area of the window's surface to the screen now (inside a paint: at its end).
void FlushArea(HWND handle, const QRect& area) {
    TWindow* w = TWindow::FromHandle(handle);
    if (!w)
        return;
    WindowImpl& impl = w->Impl();
    QWidget* client = impl.client;
    if (!client || !client->isVisible())
        return;
    const QRect r = area & client->rect();
    if (r.isEmpty())
        return;
    if (InnermostFrame(Kind::Paint)) {
        // A loop that the window's own paint runs is seen as it draws; any other paint shows
        // the area when it ends.
        auto* surface = dynamic_cast<SurfaceWidget*>(client);
        if (!surface || !surface->CopyInOwnPaint(r))
            client->update(r);
        return;
    }
    LoopFrames().push_back({.kind = Kind::Flush});
    client->repaint(r);
    RemoveFrame(Kind::Flush, [](const LoopFrame&) { return true; });
    // The copy may have taken a pending repaint along: Paint for the invalid area still runs
    // once no loop holds the window.
    if (!impl.invalid.isEmpty() && !IsBusy(*w))
        client->update(impl.invalid.boundingRect());
}

} // namespace

PaintScope::PaintScope(QWidget* toolkitPainted) {
    LoopFrames().push_back({.kind = Kind::Paint, .toolkitPainted = toolkitPainted});
}

PaintScope::~PaintScope() {
    LoopFrame* own = InnermostFrame(Kind::Paint);
    if (!own)
        return;
    std::vector<QPointer<QWidget>> deferred = std::move(own->deferredRepaints);
    std::vector<QPointer<QWidget>> resized = std::move(own->deferredResizes);
    RemoveFrame(Kind::Paint, [](const LoopFrame&) { return true; });
    if (LoopFrame* outer = OutermostFrame(Kind::Paint)) {
        outer->deferredRepaints.insert(outer->deferredRepaints.end(), deferred.begin(),
                                       deferred.end());
        outer->deferredResizes.insert(outer->deferredResizes.end(), resized.begin(), resized.end());
        return;
    }
    // The toolkit takes no further request to repaint a window while it believes one is on its
    // way, and the one it sent was held back: it gets that request again.
    for (const QPointer<QWidget>& top : deferred)
        if (top) {
            top->update();
            QCoreApplication::postEvent(top,
                                        std::make_unique<QEvent>(QEvent::UpdateRequest).release(),
                                        Qt::LowEventPriority);
        }
    // A resize takes the window's size from the window system when it is handled.
    for (const QPointer<QWidget>& top : resized)
        if (top && top->windowHandle()) {
            const QSize size = top->windowHandle()->size();
            QCoreApplication::postEvent(top->windowHandle(),
                                        std::make_unique<QResizeEvent>(size, size).release());
        }
}

bool DeferRepaintEvent(QObject* target, const QEvent& e) {
    // A resize of a window by the window system repaints it at once, as an expose does.
    const bool resize = e.type() == QEvent::Resize && qobject_cast<QWindow*>(target);
    if ((e.type() != QEvent::Expose && e.type() != QEvent::UpdateRequest && !resize) ||
        !InnermostFrame(Kind::Paint))
        return false;
    QWidget* top = TopWidgetOf(target);
    if (!top || !ToolkitPaints(top))
        return false;
    LoopFrame& outermost = *OutermostFrame(Kind::Paint);
    auto& list = resize ? outermost.deferredResizes : outermost.deferredRepaints;
    if (std::find(list.begin(), list.end(), top) == list.end())
        list.emplace_back(top);
    return true;
}

bool Flushing() {
    return InnermostFrame(Kind::Flush) != nullptr;
}

void StartMarking(DCImpl& dc, HWND window) {
    if (!window || dc.markedWindow)
        return;
    dc.markedWindow = window;
    dc.drawn = QRect();
    LoopFrames().push_back({.kind = Kind::Marking, .marking = &dc});
}

void FlushMarked(DCImpl& dc) {
    if (!dc.markedWindow || dc.drawn.isEmpty())
        return;
    FlushArea(dc.markedWindow, std::exchange(dc.drawn, QRect()));
}

void EndMarking(DCImpl& dc) {
    if (!dc.markedWindow)
        return;
    FlushMarked(dc);
    RemoveFrame(Kind::Marking, [&](const LoopFrame& f) { return f.marking == &dc; });
    // What was invalidated while a loop held the window is painted once it is back.
    if (TWindow* w = TWindow::FromHandle(std::exchange(dc.markedWindow, nullptr));
        w && !w->Impl().invalid.isEmpty() && w->Impl().client)
        w->Impl().client->update(w->Impl().invalid.boundingRect());
}

void FlushAllMarked() {
    // Index walk: a flush runs toolkit code and opens frames of its own.
    auto& frames = LoopFrames();
    for (std::size_t k = 0; k < frames.size(); ++k)
        if (frames[k].kind == Kind::Marking)
            FlushMarked(*frames[k].marking);
}

} // namespace detail
