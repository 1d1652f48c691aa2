#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <algorithm>
#include <vector>

#include "platform/detail/ScreenFlush.h"
#include "platform/detail/WindowImpl.h"

namespace detail {
namespace {

int g_depth = 0;

// Windows whose queues hold messages or whose modal loop is running.
std::vector<HWND>& PollingWindows() {
    static std::vector<HWND> list;
    return list;
}

TWindow* ModalAncestor(const TWindow& w) {
    for (const TWindow* p = &w; p; p = p->GetParent())
        if (p->GetHandle() && p->Impl().InModalLoop())
            return const_cast<TWindow*>(p);
    return nullptr;
}

bool Matches(const MSG& m, UINT first, UINT last) {
    return (first == 0 && last == 0) || (m.message >= first && m.message <= last);
}

void EndPollsAtDepth(int depth) {
    auto& list = PollingWindows();
    std::vector<HWND> ended;
    for (HWND h : list) {
        TWindow* w = TWindow::FromHandle(h);
        if (w && w->Impl().pollDepth == depth) {
            w->Impl().pollDepth = -1;
            ended.push_back(h);
        }
    }
    for (HWND h : ended) {
        list.erase(std::remove(list.begin(), list.end(), h), list.end());
        if (TWindow* w = TWindow::FromHandle(h); w && !w->Impl().InModalLoop())
            DrainQueues(*w);
    }
}

void Enqueue(TWindow& target, const MSG& msg) {
    auto& q = target.Impl().queue;
    // A timer has at most one tick waiting.
    if (msg.message == WM_TIMER)
        for (const MSG& m : q)
            if (m.message == WM_TIMER && m.wParam == msg.wParam)
                return;
    q.push_back(msg);
}

} // namespace

DispatchScope::DispatchScope() {
    ++g_depth;
}

DispatchScope::~DispatchScope() {
    EndPollsAtDepth(g_depth);
    --g_depth;
}

int DispatchDepth() {
    return g_depth;
}

DWORD MessageTime() {
    static QElapsedTimer clock = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return static_cast<DWORD>(clock.elapsed());
}

bool InModalLoop(const TWindow& w) {
    return ModalAncestor(w) != nullptr;
}

LRESULT DispatchNow(TWindow& w, const MSG& msg) {
    DispatchScope scope;
    return w.WindowProc(msg.message, msg.wParam, msg.lParam);
}

void DeliverInput(TWindow& w, const MSG& msg) {
    if (InModalLoop(w)) {
        Enqueue(w, msg);
        return;
    }
    MSG m = msg;
    if (m.message == WM_KEYDOWN || m.message == WM_SYSKEYDOWN) {
        HWND self = w.GetHandle();
        // The window and its ancestors up to its top-level window (not the owner of a pop-up).
        for (TWindow* p = &w; p; p = (p->Attr.Style & WS_CHILD) ? p->GetParent() : nullptr)
            if (p->PreProcessMsg(m))
                return;
        if (!TWindow::FromHandle(self))
            return;
    }
    DispatchNow(w, m);
    if (m.message == WM_KEYDOWN && m.charCode != 0 && TWindow::FromHandle(m.hwnd))
        DispatchNow(w, MSG{m.hwnd, WM_CHAR, m.charCode, m.lParam, m.time, m.pt, 0, m.keyState});
}

void DeliverCommand(TWindow& w, UINT id) {
    MSG m{w.GetHandle(), WM_COMMAND, id, 0, MessageTime(), {}, 0, 0};
    if (InModalLoop(w))
        w.Impl().deferredCommands.push_back(m);
    else
        DispatchNow(w, m);
}

void DrainQueues(TWindow& w) {
    HWND h = w.GetHandle();
    // Children first collected, so that a handler that destroys windows does not disturb the walk.
    std::vector<HWND> order{h};
    for (std::size_t i = 0; i < order.size(); ++i)
        if (TWindow* t = TWindow::FromHandle(order[i]))
            for (TWindow* c : t->Children())
                if (c->GetHandle())
                    order.push_back(c->GetHandle());
    for (HWND oh : order) {
        while (TWindow* t = TWindow::FromHandle(oh)) {
            auto& impl = t->Impl();
            if (impl.InModalLoop())
                break;
            MSG m;
            if (!impl.queue.empty()) {
                m = impl.queue.front();
                impl.queue.pop_front();
                DeliverInput(*t, m);
            } else if (!impl.deferredCommands.empty()) {
                m = impl.deferredCommands.front();
                impl.deferredCommands.pop_front();
                DispatchNow(*t, m);
            } else {
                break;
            }
        }
    }
}

} // namespace detail

using namespace detail;

bool PeekMessage(MSG& msg, HWND hwnd, UINT first, UINT last, UINT removeFlags) {
    return PeekMessage(
        msg, hwnd, [&](const MSG& m) { return Matches(m, first, last); }, removeFlags);
}

bool PeekMessage(MSG& msg, HWND hwnd, const std::function<bool(const MSG&)>& accept,
                 UINT removeFlags) {
    FlushAllMarked(); // what the loop drew since its last poll reaches the screen
    TWindow* w = TWindow::FromHandle(hwnd);
    if (w && DispatchDepth() > 0 && w->Impl().pollDepth < 0 && w->Impl().modalGuards == 0) {
        w->Impl().pollDepth = DispatchDepth();
        PollingWindows().push_back(hwnd);
    }
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    auto takeFrom = [&](TWindow& t) {
        auto& q = t.Impl().queue;
        for (auto it = q.begin(); it != q.end(); ++it) {
            if (!accept(*it))
                continue;
            msg = *it;
            if (removeFlags & PM_REMOVE)
                q.erase(it);
            return true;
        }
        return false;
    };
    if (w)
        return takeFrom(*w);
    if (hwnd)
        return false;
    for (TWindow* t : AllWindows())
        if (takeFrom(*t))
            return true;
    return false;
}

bool TranslateMessage(const MSG& msg) {
    if (msg.message != WM_KEYDOWN || msg.charCode == 0)
        return false;
    TWindow* w = TWindow::FromHandle(msg.hwnd);
    if (!w)
        return false;
    MSG ch{msg.hwnd, WM_CHAR, msg.charCode, msg.lParam, msg.time, msg.pt, 0, msg.keyState};
    if (InModalLoop(*w))
        w->Impl().queue.push_front(ch);
    else
        DispatchNow(*w, ch);
    return true;
}

LRESULT DispatchMessage(const MSG& msg) {
    TWindow* w = TWindow::FromHandle(msg.hwnd);
    return w ? DispatchNow(*w, msg) : 0;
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
                if (InModalLoop(*t))
                    (m.message == WM_COMMAND ? t->Impl().deferredCommands : t->Impl().queue)
                        .push_back(m);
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
    FlushAllMarked();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

TModalLoop::TModalLoop(TWindow& window) : handle_(window.GetHandle()) {
    if (handle_)
        ++window.Impl().modalGuards;
}

TModalLoop::~TModalLoop() {
    TWindow* w = TWindow::FromHandle(handle_);
    if (!w)
        return;
    if (--w->Impl().modalGuards == 0 && !w->Impl().InModalLoop())
        DrainQueues(*w);
}

short GetKeyState(int virtualKey) {
    // The state that came with the last input event, as the window system keeps it per thread.
    UINT state = LastInputState();
    bool down = false;
    switch (virtualKey) {
    case VK_SHIFT: down = state & MK_SHIFT; break;
    case VK_CONTROL: down = state & MK_CONTROL; break;
    case VK_MENU: down = state & MK_ALT; break;
    case VK_LBUTTON: down = state & MK_LBUTTON; break;
    case VK_RBUTTON: down = state & MK_RBUTTON; break;
    case VK_MBUTTON: down = state & MK_MBUTTON; break;
    default: break;
    }
    return down ? static_cast<short>(0x8000) : 0;
}
