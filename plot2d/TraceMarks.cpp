// The trace dialog's marks in the 2-D window: the cursor, the secant from the reference point,
// the tangent and the osculating circle, drawn over the graphs from the dialog's state.
#include <cmath>

#include "base/PlaneGeometry.h"
#include "framework/frame2d/ClipSegment.h"
#include "framework/frame2d/DrawTarget.h"
#include "graphcore/EntryTypeCodes.h"
#include "plot2d/PlotCWin.h"
#include "plot2d/Trace2D.h"
#include "tools/TraceDlg.h"

namespace {

constexpr int kCursorSlot = 1;
constexpr int kTangentSlot = 4;
constexpr int kSecantSlot = 5;
constexpr int kMarkerPixels = 3;
constexpr int kFilledMarker = 1;
constexpr int kCircleSegments = 50;
constexpr Real kTiny = 1e-16L;

struct TraceLine {
    Point2 base;
    Point2 direction;
};

bool Parametric(const TTraceDlg& d) {
    return d.SelectedType != type_code::kExplicit;
}

Point2 Plane(const TracePoint& p) {
    return {p.x, p.y};
}

Point2 Plane(const Point3& v) {
    return {v.x, v.y};
}

// The view less one pixel at every edge.
Rect4 InnerBox(const TPlotCWin& w) {
    const Rect4& b = w.View.viewBox;
    const Point2 px = w.View.pixelSize;
    return {b.xMin + px.x, b.xMax - px.x, b.yMin + px.y, b.yMax - px.y};
}

TPen TracePen(TPlotCWin& w, int slot, bool thick) {
    return w.MakePenFromParts(w.ValidColourIndex(w.ColourSlots[slot]), thick ? 2 : 1, 0);
}

// A filled dot at the world point when it maps into the plot area.
void DrawDot(TPlotCWin& w, TDC& dc, const Point2& p, int size) {
    TPoint c;
    if (w.WorldToPixel(p.x, p.y, c))
        w.DrawMarker(dc, c.x, c.y, kFilledMarker, size);
}

// A line from its base along its direction: across the whole view for y = f(x), an arrow of
// the direction's length for the other curves while its tip is in view, else the part of the
// segment in view.
void DrawLine(TPlotCWin& w, TDC& dc, const TTraceDlg& d, const TraceLine& line) {
    const Point2 d0 = line.direction;
    if (std::fabs(d0.x) + std::fabs(d0.y) <= kTiny)
        return;
    const Point2 tip = line.base + d0;
    if (Parametric(d) && w.InView(tip.x, tip.y)) {
        w.DrawArrow(dc, line.base, d0, 2 * w.Metrics.halfTick.x);
        return;
    }
    Point2 p = line.base, q = tip;
    if (ClipSegmentToRect4(InnerBox(w), p, q, !Parametric(d)))
        w.DrawSegment(dc, p, q, false);
}

// The points M + r (cos a, sin a) for a from a0 to a1 in n steps, as clipped segments.
void DrawArc(TPlotCWin& w, TDC& dc, const Point2& m, Real r, Real a0, Real a1, int n) {
    const Real step = (a1 - a0) / n;
    const Real c = std::cos(step), s = std::sin(step);
    Point2 v{r * std::cos(a0), r * std::sin(a0)};
    Point2 p = m + v;
    for (int i = 0; i < n; ++i) {
        v = {c * v.x - s * v.y, s * v.x + c * v.y};
        const Point2 q = m + v;
        w.DrawSegment(dc, p, q, true);
        p = q;
    }
}

// The circle of curvature at the cursor, on the side the curve bends to.
void DrawOsculatingCircle(TPlotCWin& w, TDC& dc, const TTraceDlg& d, const Point2& direction) {
    if (std::fabs(direction.x) + std::fabs(direction.y) <= kTiny || std::fabs(d.Curvature) <= kTiny)
        return;
    const Real r = 1 / std::fabs(d.Curvature);
    Point2 n{-direction.y, direction.x};
    if (!SetLength2(n, r))
        return;
    if (n.x * d.Acceleration.x + n.y * d.Acceleration.y < kTiny)
        n = Point2{-n.x, -n.y};
    const Point2 m = Plane(d.Cursor) + n;
    Real a0 = 0, a1 = 0;
    if (w.VisibleAngleRange(w.View.viewBox, m, a0, a1))
        DrawArc(w, dc, m, r, a0, a1, kCircleSegments);
}

void DrawTangent(TPlotCWin& w, TDC& dc, const TTraceDlg& d) {
    // With a secant the tangent stays at the reference point.
    const bool atReference = d.SecantChecked();
    if (!(atReference ? d.RefSlopeDefined : d.SlopeDefined))
        return;
    const TraceLine line = atReference ? TraceLine{Plane(d.RefPoint), Plane(d.RefVelocity)}
                                       : TraceLine{Plane(d.Cursor), Plane(d.Velocity)};
    dc.SelectObject(TracePen(w, kTangentSlot, w.ThickTracePens));
    DrawLine(w, dc, d, line);
    // The circle belongs to the cursor, also while the tangent stands at the reference point.
    if (d.Degree > 1 && d.CurvatureDefined && d.SlopeDefined)
        DrawOsculatingCircle(w, dc, d, Plane(d.Velocity));
    dc.RestorePen();
}

void DrawSecant(TPlotCWin& w, TDC& dc, const TTraceDlg& d) {
    const TPen pen = TracePen(w, kSecantSlot, w.ThickTracePens);
    const TBrush brush(w.PenColour(w.ValidColourIndex(w.ColourSlots[kSecantSlot])));
    dc.SelectObject(pen);
    dc.SelectObject(brush);
    DrawDot(w, dc, Plane(d.RefPoint), w.DeviceLineWidth(dc, kMarkerPixels));
    // The arrow starts at the point of the smaller parameter.
    const bool fromCursor = Parametric(d) && d.RefPoint.t > d.Cursor.t;
    DrawLine(w, dc, d, {Plane(fromCursor ? d.Cursor : d.RefPoint), Plane(d.Secant)});
    dc.RestoreBrush();
    dc.RestorePen();
}

} // namespace

void DrawTraceMarks(TPlotCWin& w, TDC& dc) {
    auto* d = dynamic_cast<TTraceDlg*>(w.ToolDialog(ToolSlot::Trace));
    if (!d || !d->GetHandle() || d->IsHidden() || !d->Graph())
        return;
    if (d->PointDefined) {
        dc.SelectObject(TracePen(w, kCursorSlot, false));
        w.DrawMarker(dc, Plane(d->Cursor));
        dc.RestorePen();
    }
    if (d->SecantChecked())
        DrawSecant(w, dc, *d);
    if (d->TangentChecked())
        DrawTangent(w, dc, *d);
    if (!d->SecantChecked() && !d->TangentChecked())
        d->ClearInfo();
}
