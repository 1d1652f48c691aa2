/*
 * Keeps earlier graph views as a stack: Push stores just the fields that define the view in its
 * current mode, and Pop writes the newest entry back into a frame.
 */
#include "framework/frame2d/ViewHistory.h"

void ViewHistoryStack::Push(const ViewFrame& view) {
    ViewHistoryEntry e;
    if (view.cornerMode)
        e = {view.viewBox.xMin, view.viewBox.xMax, view.viewBox.yMin, view.viewBox.yMax, true,
             view.aspect};
    else
        e = {view.viewCentre.x, view.viewCentre.y, view.halfWidth, view.halfHeight, false,
             view.aspect};
    entries_.push_back(e);
}

bool ViewHistoryStack::Pop(ViewFrame& view) {
    if (entries_.empty())
        return false;
    // Copied out because pop_back destroys the element. The other mode's fields in view keep their
    // old values.
    const ViewHistoryEntry e = entries_.back();
    entries_.pop_back();
    view.aspect = e.aspect;
    view.cornerMode = e.cornerMode;
    if (e.cornerMode) {
        view.viewBox = {e.a, e.b, e.c, e.d};
    } else {
        view.viewCentre = {e.a, e.b};
        view.halfWidth = e.c;
        view.halfHeight = e.d;
    }
    return true;
}
