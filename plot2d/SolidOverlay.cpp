// While "Kurve rotieren" is shown, the overlay pass draws the chosen curve once more over the
// dialog's curve limits with a pen two pixels wider: the part of the curve that turns.
#include "base/ScopedValue.h"
#include "plot2d/OverlayMarks.h"
#include "plot2d/PlotCWin.h"
#include "plot2d/SolidDialogs.h"

namespace {

constexpr std::uint16_t kSegmentType = 205;
constexpr int kWider = 2;

// (1 - t) p + t q.
Point2 Between(const Point2& p, const Point2& q, Real t) {
    return {(1 - t) * p.x + t * q.x, (1 - t) * p.y + t * q.y};
}

// The segment's piece over the limits, the limits counted from its first end (0) to its
// second (1); nothing while an end is undefined.
void DrawSegmentPiece(TPlotCWin& w, TDC& dc, PlotItem& e) {
    Real v[4] = {};
    for (int k = 0; k < 4; ++k) {
        ExprNode* tree = e.trees[static_cast<std::size_t>(k)].get();
        if (!tree || !w.Evaluate(tree))
            return;
        v[k] = tree->value.re;
    }
    const Point2 p{v[0], v[1]}, q{v[2], v[3]};
    const TPen pen = w.MakePenFromParts(w.ValidColourIndex(e.pen.colourIndex),
                                        e.pen.penWidth + kWider, e.pen.penStyle);
    dc.SelectObject(pen);
    w.DrawSegment(dc, Between(p, q, w.RevolutionRange.from), Between(p, q, w.RevolutionRange.to),
                  true);
    dc.RestorePen();
}

void DrawRotatedCurve(TPlotCWin& w, TDC& dc, TDlg& dialog) {
    auto& d = static_cast<TSurfDlg&>(dialog);
    if (d.SelectedPosition < 0 || !w.HasEntry(d.Selected) || d.ReadRanges() != 0)
        return;
    PlotItem& e = w.Inventory[d.Selected];
    if (e.type == kSegmentType) {
        DrawSegmentPiece(w, dc, e);
        return;
    }
    // The curve over the rotated interval, drawn wider; the entry keeps its own afterwards.
    const ScopedValue<Real> from(e.rangeMin1, w.RevolutionRange.from);
    const ScopedValue<Real> to(e.rangeMax1, w.RevolutionRange.to);
    const ScopedValue<std::uint8_t> fixed(e.fixedInterval, 1);
    const ScopedValue<std::int16_t> width(e.pen.penWidth,
                                          static_cast<std::int16_t>(e.pen.penWidth + kWider));
    w.DrawCurve(dc, d.Selected);
}

} // namespace

void RegisterSolidOverlay() {
    RegisterOverlayDrawer(ToolSlot::SurfRev, OverlayPlace::Late, DrawRotatedCurve);
}
