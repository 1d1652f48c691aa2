#include "plot2d/CobwebDiagram.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "formula/EvaluatorSample.h"
#include "formula/Solve.h"
#include "formula/VarTable.h"
#include "plot2d/PlotCWin.h"
#include "tools/WebDlg.h"

namespace {

constexpr int kSlotDiagonal = 12;
constexpr int kSolid = 0;
constexpr int kChevronBase = 10; // the stored arrow size is the chevron size less this
constexpr Real kDiagonalInset = 0.1L;

// The pen of the cobweb lines selected for the lifetime of the object; the caller's pen is
// selected again afterwards.
class CobwebPen {
public:
    CobwebPen(TPlotCWin& w, TDC& dc, int colourIndex)
        : dc_(dc), previous_(dc.GetPen()), pen_(w.MakePenFromParts(colourIndex, 1, kSolid)) {
        dc_.SelectObject(pen_);
    }
    ~CobwebPen() { dc_.SelectObject(previous_); }
    CobwebPen(const CobwebPen&) = delete;
    CobwebPen& operator=(const CobwebPen&) = delete;

private:
    TDC& dc_;
    TPen previous_;
    TPen pen_;
};

Real Sign(Real v) {
    return v < 0 ? Real(-1) : Real(1);
}

// The ends a and b of a segment along one axis, whose other coordinate is `at`, cut to
// [min, max]; false when the segment misses the strip [atMin, atMax] x [min, max].
bool ClampAlong(Real at, Real atMin, Real atMax, Real& a, Real& b, Real min, Real max) {
    if (at < atMin || at > atMax || std::max(a, b) < min || std::min(a, b) > max)
        return false;
    a = std::clamp(a, min, max);
    b = std::clamp(b, min, max);
    return true;
}

// The axis-parallel segment cut to the view; false when nothing of it lies there.
bool ClampToView(const Rect4& box, Point2& a, Point2& b, bool vertical) {
    return vertical ? ClampAlong(a.x, box.xMin, box.xMax, a.y, b.y, box.yMin, box.yMax)
                    : ClampAlong(a.y, box.yMin, box.yMax, a.x, b.x, box.xMin, box.xMax);
}

// One segment of the iteration with, when it is at least four chevron sizes long, an open V
// of the chevron size (world units) in its middle whose tip points from a to b.
void DrawSegment(TPlotCWin& w, DrawTarget& out, Point2 a, Point2 b, bool vertical, Real chevron) {
    if (!ClampToView(w.View.viewBox, a, b, vertical))
        return;
    out.Segment(a, b, false);
    const Real length = std::fabs(b.x - a.x) + std::fabs(b.y - a.y);
    if (chevron <= 0 || length < 4 * chevron)
        return;
    const Point2 middle{(a.x + b.x) / 2, (a.y + b.y) / 2};
    using Wings = std::array<Point2, 2>;
    const Real back =
        vertical ? middle.y - Sign(b.y - a.y) * chevron : middle.x - Sign(b.x - a.x) * chevron;
    const Wings wings =
        vertical ? Wings{Point2{middle.x + chevron, back}, Point2{middle.x - chevron, back}}
                 : Wings{Point2{back, middle.y + chevron}, Point2{back, middle.y - chevron}};
    for (const Point2& wing : wings)
        out.Segment(middle, wing, false);
}

} // namespace

bool HasCobweb(const PlotItem& e) {
    return e.type == kTypeExplicit && e.polarOption != 0;
}

void DrawCobwebDiagonal(TPlotCWin& w, TDC& dc, const PlotItem& e) {
    if (!HasCobweb(e))
        return;
    auto& slots = w.ColourSlots;
    if (slots[kSlotDiagonal] == slots[kSlotBackground])
        slots[kSlotDiagonal] = 0;
    const Rect4& box = w.View.viewBox;
    Point2 a{box.xMin, box.xMin}, b{box.xMax, box.xMax};
    if (!w.ClipSegmentToView(a, b))
        return; // the line y = x misses the view
    a = {a.x + kDiagonalInset, a.y + kDiagonalInset};
    b = {b.x - kDiagonalInset, b.y - kDiagonalInset};
    const CobwebPen pen(w, dc, slots[kSlotDiagonal]);
    PassTarget pass = w.TargetFor(dc);
    (*pass).Segment(a, b, false);
}

void DrawCobweb(TPlotCWin& w, TDC& dc, PlotItem& e) {
    if (!HasCobweb(e))
        return;
    const CobwebPen pen(w, dc, w.ValidColourIndex(CobwebColour(e)));
    const int letter = CobwebStartLetter(e);
    const Real x0 = letter >= 1 ? w.GetVar(static_cast<unsigned>(letter)) : CobwebStart(e);
    const int chevronPixels =
        CobwebArrows(e) != 0 ? std::clamp(e.arrowSizeLess10 + kChevronBase, 0, int{kMostArrowSize})
                             : 0;
    if (!w.Printing)
        e.typeReal = chevronPixels * w.View.pixelSize.x; // the arrow length in world units
    const Real chevron = chevronPixels >= 1 ? e.typeReal : 0;
    SampleProgram f(e.trees[1].get()); // the steps' samples
    PassTarget pass = w.TargetFor(dc);
    DrawTarget& out = *pass;
    WalkCobweb(
        x0, CobwebOnXAxis(e) != 0, std::clamp<int>(CobwebSteps(e), 0, kMostWebSteps),
        [&](Real x, Real& y) {
            return f.Tree() && EvaluateAt(w.Engine(), f, VarTable::kX, x, y) && std::isfinite(y);
        },
        [&](const Point2& a, const Point2& b, bool vertical) {
            DrawSegment(w, out, a, b, vertical, chevron);
        });
}
