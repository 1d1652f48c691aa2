/*
 * Keeps the geometry of drawn segments and lines in general fields of the plot item. Writers and
 * readers must agree on these fields: periodic holds the not-vertical flag, altMode the
 * visible-line flag, and four of extraReals the line's ends.
 */
#include "plot2d/SegmentPiece.h"

#include <algorithm>

#include "base/Clock.h"
#include "plot2d/PlotCWin.h"

namespace {

// Fields of segments and lines that their dialogs leave alone.
constexpr int kLineEndReal = 0; // x1, y1, x2, y2

std::uint8_t& NotVerticalFlag(PlotItem& e) {
    return e.periodic;
}
std::uint8_t& VisibleLineFlag(PlotItem& e) {
    return e.altMode;
}

} // namespace

// The box does not depend on the drawing direction: (3;1) to (0;2) gives x from 0 to 3 and y from
// 1 to 2.
void KeepDrawnPiece(PlotItem& e, const Point2& a, const Point2& b, bool notVertical) {
    e.rangeMin1 = std::min(a.x, b.x);
    e.rangeMax1 = std::max(a.x, b.x);
    e.rangeMin2 = std::min(a.y, b.y);
    e.rangeMax2 = std::max(a.y, b.y);
    NotVerticalFlag(e) = notVertical ? 1 : 0;
}

bool DrawnPieceNotVertical(const PlotItem& e) {
    return e.periodic != 0;
}

void KeepDrawnLine(PlotItem& e, const Point2& a, const Point2& b) {
    auto& r = e.extraReals;
    r[kLineEndReal] = a.x;
    r[kLineEndReal + 1] = a.y;
    r[kLineEndReal + 2] = b.x;
    r[kLineEndReal + 3] = b.y;
    VisibleLineFlag(e) = 1;
}

// The ends are filled in even when the result is false, so callers must test it before using them.
bool DrawnLineEnds(const PlotItem& e, Point2& a, Point2& b) {
    const auto& r = e.extraReals;
    a = {r[kLineEndReal], r[kLineEndReal + 1]};
    b = {r[kLineEndReal + 2], r[kLineEndReal + 3]};
    return e.altMode != 0;
}

int ShowFamilyMember(TPlotCWin& w, TDC& dc, const PlotItem& e) {
    return w.ShowMemberAndWait(dc, e.typeWord);
}
