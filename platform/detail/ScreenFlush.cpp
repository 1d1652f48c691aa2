#include "platform/detail/ScreenFlush.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "platform/Window.h"
#include "platform/detail/DCImpl.h"
#include "platform/detail/WindowImpl.h"

namespace detail {
namespace {

int g_paintDepth = 0;

// The top-level widgets the toolkit is painting, and those whose repaint waits for the end of
// the running paint.
std::vector<QWidget*>& ToolkitPainted() {
    static std::vector<QWidget*> list;
    return list;
}

std::vector<QPointer<QWidget>>& DeferredRepaints() {
    static std::vector<QPointer<QWidget>> list;
    return list;
}

QWidget* TopWidgetOf(QObject* target) {
    if (auto* widget = qobject_cast<QWidget*>(target))
        return widget->window();
    if (auto* window = qobject_cast<QWindow*>(target))
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->windowHandle() == window)
                return top;
    return nullptr;
}
int g_flushDepth = 0;

// The client contexts that mark what they draw; a handful at most are alive at a time.
std::vector<DCImpl*>& MarkingContexts() {
    static std::vector<DCImpl*> list;
    return list;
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
    if (g_paintDepth > 0) {
        // A loop that the window's own paint runs is seen as it draws; any other paint shows
        // the area when it ends.
        auto* surface = dynamic_cast<SurfaceWidget*>(client);
        if (!surface || !surface->CopyInOwnPaint(r))
            client->update(r);
        return;
    }
    ++g_flushDepth;
    client->repaint(r);
    --g_flushDepth;
    // The copy may have taken a pending repaint along: Paint for the invalid area still runs
    // once no loop holds the window.
    if (!impl.invalid.isEmpty() && !IsBusy(*w))
        client->update(impl.invalid.boundingRect());
}

} // namespace

PaintScope::PaintScope(QWidget* toolkitPainted) : toolkitPainted_(toolkitPainted) {
    ++g_paintDepth;
    if (toolkitPainted_)
        ToolkitPainted().push_back(toolkitPainted_);
}

PaintScope::~PaintScope() {
    if (toolkitPainted_)
        ToolkitPainted().pop_back();
    if (--g_paintDepth > 0)
        return;
    // The toolkit takes no further request to repaint a window while it believes one is on its
    // way, and the one it sent was held back: it gets that request again.
    for (const QPointer<QWidget>& top : std::exchange(DeferredRepaints(), {}))
        if (top) {
            top->update();
            QCoreApplication::postEvent(top,
                                        std::make_unique<QEvent>(QEvent::UpdateRequest).release(),
                                        Qt::LowEventPriority);
        }
}

bool DeferRepaintEvent(QObject* target, const QEvent& e) {
    if (g_paintDepth == 0 || (e.type() != QEvent::Expose && e.type() != QEvent::UpdateRequest))
        return false;
    QWidget* top = TopWidgetOf(target);
    const auto& painted = ToolkitPainted();
    if (!top || std::find(painted.begin(), painted.end(), top) == painted.end())
        return false;
    auto& list = DeferredRepaints();
    if (std::find(list.begin(), list.end(), top) == list.end())
        list.emplace_back(top);
    return true;
}

bool Flushing() {
    return g_flushDepth > 0;
}

void StartMarking(DCImpl& dc, HWND window) {
    if (!window || dc.markedWindow)
        return;
    dc.markedWindow = window;
    dc.drawn = QRect();
    MarkingContexts().push_back(&dc);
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
    auto& list = MarkingContexts();
    list.erase(std::remove(list.begin(), list.end(), &dc), list.end());
    // What was invalidated while a loop held the window is painted once it is back.
    if (TWindow* w = TWindow::FromHandle(std::exchange(dc.markedWindow, nullptr));
        w && !w->Impl().invalid.isEmpty() && w->Impl().client)
        w->Impl().client->update(w->Impl().invalid.boundingRect());
}

void FlushAllMarked() {
    // Index walk: a flush runs toolkit code, which must not but could take another context.
    auto& list = MarkingContexts();
    for (std::size_t k = 0; k < list.size(); ++k)
        FlushMarked(*list[k]);
}

} // namespace detail
