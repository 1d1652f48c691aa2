// TDom2Win: the mapper's two mouse modes. The cursor cross follows the mouse while its image
// follows in the range window; a freehand stroke is recorded point by point and mapped into
// the range window as it is drawn. Both are drags: they follow the mouse until the button is
// released.
#include "base/ScopedValue.h"
#include "mapper/Dom2Win.h"
#include "mapper/Ran2Win.h"
#include "platform/Drag.h"
#include "platform/Run.h"
#include "resources/Ids.h"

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
    // Both crosses follow the mouse; after the release they are gone.
    const auto showAt = [this](TPoint mouse) {
        Point2 p;
        PixelToWorld(mouse, p);
        CursorPoint = {p.x, p.y};
        if (RangePartner)
            RangePartner->SetCursor(p, CursorShown);
        Redraw(false);
    };
    TRun drag(*this);
    TPoint end = start;
    {
        const ScopedValue<bool> shown(CursorShown, true);
        showAt(start);
        end = FollowDrag(drag, start, showAt);
    }
    if (GetHandle())
        showAt(end);
}

void TDom2Win::DragFreehand(const TPoint& start) {
    // One node per move; the last, at the release, lifts the pen.
    const auto take = [this](TPoint mouse, bool released) {
        Point2 p;
        PixelToWorld(mouse, p);
        DrawnPoints.push_back({p, released});
        if (RangePartner)
            RangePartner->AddDrawnPoint(p, !released);
        Redraw(false);
    };
    TRun drag(*this);
    take(start, false);
    const TPoint end = FollowDrag(drag, start, [&](TPoint at) { take(at, false); });
    if (GetHandle())
        take(end, true);
}

void TDom2Win::ShowJacobiAt(const TPoint& point) {
    Point2 p;
    PixelToWorld(point, p);
    JacobiData(p);
}
