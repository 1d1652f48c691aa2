// TDom2Win: the mapper's two mouse modes. The cursor cross follows the mouse while its image
// follows in the range window; a freehand stroke is recorded point by point and mapped into
// the range window as it is drawn. Both loops take the mouse messages themselves until the
// button is released.
#include "mapper/Dom2Win.h"
#include "mapper/Ran2Win.h"
#include "platform/Messages.h"
#include "platform/Run.h"
#include "resources/Ids.h"

namespace {

// The next mouse message of the window without waiting; false when none is queued.
bool NextMouseMessage(TWindow& w, MSG& m) {
    return PeekMessage(m, w.GetHandle(), WM_MOUSEMOVE, WM_MBUTTONDBLCLK, PM_REMOVE);
}

} // namespace

void TDom2Win::EvLButtonDown(UINT modKeys, const TPoint& point) {
    if (MouseMode == kCmMouseDraw)
        DragFreehand(point);
    else if (MouseMode == kCmMouseCursor)
        DragCursor(point);
    else
        TMap2Win::EvLButtonDown(modKeys, point);
}

void TDom2Win::EvRButtonDown(UINT modKeys, const TPoint& point) {
    if (MouseMode == kCmMouseCursor)
        ShowJacobiAt(point);
    else if (MouseMode != kCmMouseDraw)
        TMap2Win::EvRButtonDown(modKeys, point);
}

void TDom2Win::DragCursor(const TPoint& start) {
    SetCapture();
    const TRun busy(*this); // the drag takes the mouse messages itself
    CursorShown = true;
    TPoint mouse = start;
    bool moved = true;
    while (GetHandle()) {
        if (moved || !CursorShown) {
            Point2 p;
            PixelToWorld(mouse, p);
            CursorPoint = {p.x, p.y};
            if (RangePartner)
                RangePartner->SetCursor(p, CursorShown);
            Redraw(false);
            if (!CursorShown)
                break;
        }
        MSG m;
        moved = false;
        if (!NextMouseMessage(*this, m))
            continue;
        mouse = {m.pt.x, m.pt.y};
        if (m.message == WM_LBUTTONUP)
            CursorShown = false;
        else if (m.message == WM_MOUSEMOVE)
            moved = true;
    }
    ReleaseCapture();
}

void TDom2Win::DragFreehand(const TPoint& start) {
    SetCapture();
    const TRun busy(*this); // the drag takes the mouse messages itself
    TPoint mouse = start;
    bool released = false;
    bool take = true; // the first pass records the press point
    while (GetHandle()) {
        if (take) {
            Point2 p;
            PixelToWorld(mouse, p);
            DrawnPoints.push_back({p, released});
            if (RangePartner)
                RangePartner->AddDrawnPoint(p, !released);
            Redraw(false);
        }
        if (released)
            break;
        MSG m;
        take = NextMouseMessage(*this, m);
        if (!take)
            continue;
        mouse = {m.pt.x, m.pt.y};
        released = m.message == WM_LBUTTONUP;
        take = released || m.message == WM_MOUSEMOVE;
    }
    ReleaseCapture();
}

void TDom2Win::ShowJacobiAt(const TPoint& point) {
    Point2 p;
    PixelToWorld(point, p);
    JacobiData(p);
}
