#include "platform/Drag.h"

#include "platform/Messages.h"
#include "platform/Run.h"
#include "platform/Window.h"

TPoint FollowDrag(TRun& run, TPoint start, const std::function<void(TPoint)>& moved) {
    TWindow& window = run.Window();
    const HWND handle = window.GetHandle();
    if (!handle)
        return start;
    run.TakeCapture();
    // A window that is not shown gets no mouse; it cannot lose it either.
    const bool captured = TWindow::GetCapture() == handle;
    TPoint at = start;
    MSG m;
    // A close of the window ends the run: the drag ends where the mouse was last seen.
    while (window.GetHandle() == handle && !run.Aborted()) {
        if (PeekMessage(m, handle, WM_MOUSEFIRST, WM_MOUSELAST, PM_REMOVE)) {
            at = m.pt;
            if (m.message == WM_LBUTTONUP || (m.wParam & MK_LBUTTON) == 0)
                break;
            if (m.message == WM_MOUSEMOVE && moved)
                moved(at);
            continue;
        }
        if (captured && TWindow::GetCapture() != handle)
            break;
        WaitMessage();
    }
    return at;
}
