#include "plot3d/SlowSegments.h"

#include "graphcore/FieldTrajectory.h"
#include "graphcore/Plot11Win.h"
#include "platform/DC.h"
#include "plot3d/Axes3DPainter.h"
#include "plot3d/SlowDrawing.h"

int DrawSegment3D(TPlot11Win& w, TDC& dc, const Point3& a, const Point3& b, bool front,
                  int pieces) {
    return DrawCutSegment3D(w, dc, a, b, front, BoundedCount(pieces, kMaxLineSamples));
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
        if (DrawSegment3D(w, dc, p, foot, false, kCoordinateLinePieces) == kAbortKey)
            return kAbortKey;
    return 0;
}
