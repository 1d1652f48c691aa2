/*
 * Collects the points where a line crosses the box borders, plus any end point inside the box, in
 * ascending t, and takes the first and last as the new ends. InsertCutPoint keeps the order and
 * drops crossings beyond the segment unless the line is extended; ClipSegmentToBox fills the list
 * and reads it.
 */
#include "framework/frame2d/ClipSegment.h"

#include <cmath>

#include "base/GlobalConstants.h"

void InsertCutPoint(CutPointList& list, const Point2& point, Real t, bool keepAll) {
    if (!keepAll && (t < 0 || t > 1))
        return;
    if (list.count >= static_cast<int>(list.items.size()))
        return;
    int pos = 0;
    // The search starts behind a first candidate of equal t, so a p on the border, entered at t =
    // 0, is not displaced by its own crossing.
    if (list.count > 0 && !(t < list.items[0].t)) {
        pos = 1;
        while (pos < list.count && list.items[pos].t < t)
            ++pos;
    }
    for (int k = list.count; k > pos; --k)
        list.items[k] = list.items[k - 1];
    list.items[pos] = {point, t};
    ++list.count;
}

bool ClipSegmentToBox(Real xmin, Real xmax, Real ymin, Real ymax, Point2& p, Point2& q,
                      bool extend) {
    const bool inP = xmin <= p.x && p.x <= xmax && ymin <= p.y && p.y <= ymax;
    const bool inQ = xmin <= q.x && q.x <= xmax && ymin <= q.y && q.y <= ymax;
    if (inP && inQ && !extend)
        return true;
    CutPointList list;
    if (inP)
        InsertCutPoint(list, p, 0, extend);
    const Real dx = q.x - p.x;
    const Real dy = q.y - p.y;
    // A nearly vertical line skips the side borders, where dividing by dx would blow up. With x
    // running from -1 to 3 and a box from 0 to 2, t is 0.75 at xmax and 0.25 at xmin; the sorted
    // insertion puts them in order.
    if (std::fabs(dx) > kNearZero) {
        for (const Real edge : {xmax, xmin}) {
            const Real t = (edge - p.x) / dx;
            const Real y = p.y + dy * t;
            if (ymin <= y && y <= ymax)
                InsertCutPoint(list, {edge, y}, t, extend);
        }
    }
    if (std::fabs(dy) > kNearZero) {
        for (const Real edge : {ymax, ymin}) {
            const Real t = (edge - p.y) / dy;
            const Real x = p.x + dx * t;
            if (xmin <= x && x <= xmax)
                InsertCutPoint(list, {x, edge}, t, extend);
        }
    }
    if (list.count == 0)
        return false;
    if (inQ)
        InsertCutPoint(list, q, 1, extend);
    p = list.items[0].point;
    q = list.items[list.count - 1].point;
    return true;
}

bool ClipSegmentToRect4(const Rect4& box, Point2& p, Point2& q, bool extend) {
    return ClipSegmentToBox(box.xMin, box.xMax, box.yMin, box.yMax, p, q, extend);
}
