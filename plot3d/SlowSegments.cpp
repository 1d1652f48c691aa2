#include "plot3d/SlowSegments.h"

#include <algorithm>

#include "graphcore/FieldTrajectory.h"
#include "graphcore/Plot11Win.h"
#include "platform/DC.h"
#include "plot3d/SlowDrawing.h"

namespace {

constexpr int kPictexDotted = 2;

void DrawPiece(TPlot11Win& w, TDC& dc, const Point2& a, const Point2& b, bool clip,
               bool dashed) {
    if (w.PictexRunning())
        w.Pictex.PictexSegment(w.View, a, b, dashed ? kPictexDotted : 0);
    else
        w.DrawSegment(dc, a, b, clip);
}

} // namespace

int DrawSegment3D(TPlot11Win& w, TDC& dc, const Point3& a, const Point3& b, bool front,
                  int pieces, bool dashed) {
    if (front || w.HideEdges == 0) {
        DrawPiece(w, dc, w.ProjectPoint(a), w.ProjectPoint(b), true, dashed);
        return 0;
    }
    const int n = BoundedCount(pieces, kMaxLineSamples);
    int key = 0;
    bool joined = false;
    Point2 previous;
    for (int i = 0; i <= n && key != kAbortKey; ++i) {
        const Real t = static_cast<Real>(i) / n;
        const Point3 p = a + t * (b - a);
        const Point2 q = w.ProjectPoint(p);
        const bool visible = w.InView(q.x, q.y) && !w.IsPointHidden(p);
        if (visible && joined)
            DrawPiece(w, dc, previous, q, false, dashed);
        joined = visible;
        previous = q;
        if (!w.AnimationRunning)
            key = w.PollKey();
    }
    return key;
}

// The pen of a construction line on dc while it lives: dotted with gaps in the background
// colour, else thick when asked, else the pen dc holds.
DecorationPen3D::DecorationPen3D(TPlot11Win& w, TDC& dc, bool dotted, bool thick,
                                 const TPen& dottedPen, const TPen& thickPen)
    : dc_(dc), selected_(dotted || thick) {
    if (dotted) {
        dc.SelectObject(dottedPen);
        dc.SetBkColor(w.GetColour(w.ColourSlots[kSlotBackground]));
    } else if (thick) {
        dc.SelectObject(thickPen);
    }
}

DecorationPen3D::~DecorationPen3D() {
    if (selected_)
        dc_.RestorePen();
}

int DrawPointCoordinateLines(TPlot11Win& w, TDC& dc, const PlotItem& entry, const Point3& p,
                             const TPen& dotted, const TPen& thick) {
    const bool dots = entry.polarOption != 0;
    const DecorationPen3D pen(w, dc, dots, entry.pointOption != 0, dotted, thick);
    const Point3 feet[3] = {{p.x, p.y, 0}, {p.x, 0, p.z}, {0, p.y, p.z}};
    for (const Point3& foot : feet)
        if (DrawSegment3D(w, dc, p, foot, false, kCoordinateLinePieces, dots) == kAbortKey)
            return kAbortKey;
    return 0;
}
