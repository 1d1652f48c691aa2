// TPlotRWin: what the 3-D window draws over its graphs, axes and box. The cursor crosses of the
// intersection-point and trace dialogs; the secant, tangent and Frenet frame of a traced space
// curve; the point and vector of a traced trajectory; then the equation labels, texts, term
// texts and pictures, and last the box corner coordinates.
#include "base/ScopedValue.h"
#include "base/SpaceGeometry.h"
#include "plot3d/IntersectionPointsDlg.h"
#include "plot3d/PlotRWin.h"
#include "tools/TraceDlg.h"
#include "tools/TrajTraceDlg.h"

namespace {

constexpr int kMarkerPixels = 3;
constexpr int kFilledMarker = 1;
constexpr int kVectorPieces = 40;

// The dialog when it exists, has its window and is not hidden.
template <class Dialog>
Dialog* Shown(TDlg* dialog) {
    auto* d = dynamic_cast<Dialog*>(dialog);
    return d && d->GetHandle() && !d->IsHidden() ? d : nullptr;
}

Point3 Space(const TracePoint& p) {
    return {p.x, p.y, p.z};
}

// The pen and brush of a vector in the colour of slot or index, selected while they live.
class VectorInk {
public:
    VectorInk(TPlotRWin& w, TDC& dc, int colourIndex, int style)
        : dc_(dc), spec_{std::int16_t(colourIndex), std::int16_t(w.ThickTracePens ? 2 : 1),
                         std::int16_t(style)},
          pen_(w.MakePen(spec_)), brush_(w.GetColour(colourIndex)) {
        dc_.SelectObject(pen_);
        dc_.SelectObject(brush_);
    }
    ~VectorInk() {
        dc_.RestoreBrush();
        dc_.RestorePen();
    }
    VectorInk(const VectorInk&) = delete;
    VectorInk& operator=(const VectorInk&) = delete;
    const PenSpec& Spec() const { return spec_; }

private:
    TDC& dc_;
    PenSpec spec_;
    TPen pen_;
    TBrush brush_;
};

// A filled dot at the projection of p when it maps to a pixel.
void DrawDot(TPlotRWin& w, TDC& dc, const Point3& p) {
    const Point2 q = w.ProjectPoint(p);
    TPoint c;
    if (w.WorldToPixel(q.x, q.y, c))
        w.DrawMarker(dc, c.x, c.y, kFilledMarker, w.DeviceLineWidth(dc, kMarkerPixels));
}

// The arrow from the base along the vector, both in space.
void DrawVector(TPlotRWin& w, TDC& dc, const Point3& base, const Point3& v, const PenSpec& pen) {
    w.DrawLineHelper(dc, w.ProjectPoint(base), w.ProjectPoint(base + v), w.HalfLetterHeight, pen,
                     true, true);
}

// The crosses at the intersection dialog's point and at the trace dialog's cursor.
void DrawCursorCrosses(TPlotRWin& w, TDC& dc) {
    const TPen pen = w.MakePenFromParts(w.ValidColourIndex(w.ColourSlots[kSlotCursor]), 0, 0);
    dc.SelectObject(pen);
    if (const auto* points = Shown<TIntCSDlg>(w.IntersectionPointsDialog))
        w.DrawMarker(dc, w.ProjectPoint(points->Current.p));
    if (const auto* trace = Shown<TTraceDlg>(w.SpaceTraceDialog); trace && trace->Graph())
        w.DrawMarker(dc, w.ProjectPoint(Space(trace->Cursor)));
    dc.RestorePen();
}

// The secant from the point of the smaller parameter, with a dot at the reference point.
void DrawSecant(TPlotRWin& w, TDC& dc, const TTraceDlg& d) {
    const VectorInk ink(w, dc, w.ValidColourIndex(w.ColourSlots[kSlotSecant]), 0);
    const Point3 r = Space(d.RefPoint);
    DrawDot(w, dc, r);
    DrawVector(w, dc, d.RefPoint.t > d.Cursor.t ? Space(d.Cursor) : r, d.Secant, ink.Spec());
}

// The tangent at the cursor, or at the reference point while the secant is shown.
void DrawTangent(TPlotRWin& w, TDC& dc, const TTraceDlg& d) {
    const bool atReference = d.SecantChecked();
    if (!(atReference ? d.RefSlopeDefined : d.SlopeDefined))
        return;
    const VectorInk ink(w, dc, w.ValidColourIndex(w.ColourSlots[kSlotTangent]), 0);
    DrawVector(w, dc, Space(atReference ? d.RefPoint : d.Cursor),
               atReference ? d.RefVelocity : d.Velocity, ink.Spec());
}

// The unit tangent, principal normal and binormal at the cursor; a vector without length
// stays as it is and shows nothing.
void DrawFrenetFrame(TPlotRWin& w, TDC& dc, const TTraceDlg& d) {
    const VectorInk ink(w, dc, w.ValidColourIndex(w.ColourSlots[kSlotFrenet]), 0);
    Point3 t = d.Velocity, n = d.Normal, b;
    Normalize3(t);
    Normalize3(n);
    Cross3(b, t, n);
    const Point3 p = Space(d.Cursor);
    for (const Point3& v : {t, n, b})
        DrawVector(w, dc, p, v, ink.Spec());
}

void DrawTraceMarks(TPlotRWin& w, TDC& dc) {
    auto* d = Shown<TTraceDlg>(w.SpaceTraceDialog);
    if (!d || !d->Graph())
        return;
    if (d->SecantChecked())
        DrawSecant(w, dc, *d);
    if (d->TangentChecked())
        DrawTangent(w, dc, *d);
    if (d->FrenetChecked())
        DrawFrenetFrame(w, dc, *d);
}

// The trajectory trace's point and vector; the shaft is cut where a surface hides it, and the
// head is left out when its tip is hidden or outside the view.
void DrawTrajectoryVector(TPlotRWin& w, TDC& dc) {
    auto* trace = Shown<TTraceTrajDlg>(w.TraceTrajDialog);
    const PlotSubRec* item = trace ? trace->CurrentValue() : nullptr;
    if (!item)
        return;
    const VectorInk ink(w, dc, w.ValidColourIndex(item->pen.colourIndex), item->pen.penStyle);
    const Point3 a{trace->Cursor.x, trace->Cursor.y, trace->Cursor.z};
    const Point3 e = a + trace->DrawnVector;
    if (!w.IsPointHidden(a))
        DrawDot(w, dc, a);
    {
        const ScopedValue<std::uint8_t> hideEdges(w.HideEdges, 1);
        w.DrawConstructionSegment(dc, a, e, false, kVectorPieces);
    }
    const Point2 tip = w.ProjectPoint(e);
    if (w.InView(tip.x, tip.y) && !w.IsPointHidden(e))
        w.DrawLineHelper(dc, w.ProjectPoint(a), tip, w.HalfLetterHeight, ink.Spec(), true, false);
}

} // namespace

int TPlotRWin::PaintOverlays(TDC& dc) {
    DrawSliceCurves(dc);
    DrawCursorCrosses(*this, dc);
    DrawTraceMarks(*this, dc);
    DrawTrajectoryVector(*this, dc);
    DrawLabels(dc);
    DrawTexts(dc, Texts, kSlotBackground);
    DrawTexts(dc, TermTexts, kSlotBackground);
    DrawPictures(dc);
    PaintBoxCoordinates(dc);
    return 0;
}
