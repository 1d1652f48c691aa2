// TPlotCWin: what lies over the graphs and changes more often than they do. Labels, texts and
// pictures; the points of polynomials; the Riemann strips; then the marks of the shown tool
// dialogs: their result points with one pen, the trace lines and the trajectory trace.
#include <array>

#include "graphcore/PlotWin.h"
#include "plot2d/IntersectDlg.h"
#include "plot2d/OverlayMarks.h"
#include "plot2d/PlotCWin.h"
#include "plot2d/SearchDlg.h"
#include "plot2d/Trace2D.h"
#include "tools/IvpDlg.h"
#include "tools/TrajTraceDlg.h"

namespace {

constexpr int kMarkerColourSlot = 1; // "Zeiger"
constexpr int kRoundOverlayMarker = 1;
constexpr int kTraceMarkerSize = 3;

// How a result point is marked.
enum class MarkStyle { DownArrow, Cross, Diagonal };

struct ResultMarkSlot {
    ToolSlot slot;
    MarkStyle style;
};

// The result marks in the order they are drawn (the trace dialog marks its cursor itself).
constexpr std::array<ResultMarkSlot, 5> kResultMarks{{
    {ToolSlot::Zero, MarkStyle::DownArrow},
    {ToolSlot::Extrema, MarkStyle::Diagonal},
    {ToolSlot::Inter, MarkStyle::Cross},
    {ToolSlot::Ivp10, MarkStyle::Diagonal},
    {ToolSlot::Ivp11, MarkStyle::Diagonal},
}};

// The result of a search dialog (zeros, extrema), the crossing of the intersection dialog, or
// the start point of an initial-value dialog.
std::optional<Point2> OwnResult(ToolSlot slot, const TDlg& dialog) {
    if (slot == ToolSlot::Ivp10 || slot == ToolSlot::Ivp11)
        if (const auto* ivp = dynamic_cast<const TIvpDlg*>(&dialog))
            return Point2{ivp->MarkerPoint.x, ivp->MarkerPoint.y};
    if (slot == ToolSlot::Zero || slot == ToolSlot::Extrema)
        if (const auto* search = dynamic_cast<const TSearchDlg*>(&dialog))
            return search->MarkedResult();
    if (slot == ToolSlot::Inter)
        if (const auto* inter = dynamic_cast<const TInterCCDlg*>(&dialog)) {
            Point2 p;
            if (inter->MarkedCrossing(p))
                return p;
        }
    return std::nullopt;
}

} // namespace

int TPlotCWin::PaintOverlays(TDC& dc) {
    DrawLabels(dc);
    DrawTexts(dc, Texts, kSlotBackground);
    DrawTexts(dc, TermTexts, kSlotBackground);
    DrawPictures(dc);
    DrawToolOverlays(dc, OverlayPlace::Early);
    for (int i = 0; i <= Inventory.LastIndex; ++i)
        if (IsLagrange(i) && Inventory[i].visible &&
            (MouseMode == kPolyEditMode || Inventory[i].altMode != 0))
            DrawPolynomialPoints(dc, i);
    DrawRiemannStrips(dc); // the key A ends the strips only
    DrawResultMarks(dc);
    DrawToolOverlays(dc, OverlayPlace::Late);
    DrawTraceMarks(*this, dc);
    DrawTrajectoryTrace(dc);
    return 0;
}

void TPlotCWin::DrawToolOverlays(TDC& dc, OverlayPlace place) {
    for (int k = 0; k < kToolSlotCount; ++k) {
        const auto slot = static_cast<ToolSlot>(k);
        if (const OverlayDrawer draw = OverlayDrawerOf(slot, place); draw && ToolDialogShown(slot))
            draw(*this, dc, *ToolDialog(slot));
    }
}

void TPlotCWin::DrawResultMarks(TDC& dc) {
    const TPen pen = MakePenFromParts(ValidColourIndex(ColourSlots[kMarkerColourSlot]), 1, 0);
    dc.SelectObject(pen);
    for (const ResultMarkSlot& mark : kResultMarks) {
        if (!ToolDialogShown(mark.slot))
            continue;
        const TDlg& dialog = *ToolDialog(mark.slot);
        const std::optional<Point2> p = OwnResult(mark.slot, dialog);
        if (!p)
            continue;
        switch (mark.style) {
        case MarkStyle::DownArrow: DrawDownArrowMarker(dc, p->x, p->y); break;
        case MarkStyle::Diagonal: DrawXMarker(dc, p->x, p->y); break;
        case MarkStyle::Cross: DrawMarker(dc, *p); break;
        }
    }
    dc.RestorePen();
}

void TPlotCWin::DrawPolynomialPoints(TDC& dc, int i) {
    const PlotItem& e = Inventory[i];
    const TPen pen = MakePenFromParts(e.pen.colourIndex, 1, 0);
    const TBrush brush(GetColour(e.pen.colourIndex));
    dc.SelectObject(pen);
    dc.SelectObject(brush);
    const MarkerShape shape{kRoundOverlayMarker, DeviceLineWidth(dc, e.fieldRows), e.fieldRows,
                            false};
    PassTarget pass = TargetFor(dc);
    const int last = std::min<int>(e.typeChoice, static_cast<int>(e.points.size()) - 1);
    for (int k = 0; k <= last; ++k)
        (*pass).Marker({e.points[k].x, e.points[k].y}, shape);
    dc.RestoreBrush();
    dc.RestorePen();
}

void TPlotCWin::DrawTrajectoryTrace(TDC& dc) {
    auto* trace = dynamic_cast<TTraceTrajDlg*>(TraceTrajDialog);
    if (!trace || !trace->GetHandle() || trace->IsHidden())
        return;
    const PlotSubRec* item = trace->CurrentValue();
    if (!item)
        return;
    const int colour = ValidColourIndex(item->pen.colourIndex);
    const TPen pen = MakePenFromParts(colour, ThickTracePens ? 2 : 1, item->pen.penStyle);
    const TBrush brush(GetColour(colour));
    dc.SelectObject(pen);
    dc.SelectObject(brush);
    const Point2 p{trace->Cursor.x, trace->Cursor.y};
    const Point2 v{trace->DrawnVector.x, trace->DrawnVector.y};
    const Point2 b = p + v;
    PassTarget pass = TargetFor(dc);
    (*pass).Marker(
        p, {kRoundOverlayMarker, DeviceLineWidth(dc, kTraceMarkerSize), kTraceMarkerSize, false});
    if (InView(b.x, b.y))
        DrawArrow(dc, p, v, 2 * Metrics.halfTick.x);
    else
        (*pass).Segment(p, b, true);
    dc.RestoreBrush();
    dc.RestorePen();
}
