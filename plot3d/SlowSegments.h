#pragma once
// Straight construction lines of the 3-D window (coordinate lines of points, axes, box edges,
// arrow shafts): drawn whole, or with "Kanten verdecken" on cut into pieces of which only the
// visible runs are drawn.
#include "base/SpaceGeometry.h"

class TDC;
class TPen;
class TPlot11Win;
class TPlotRWin;
struct PenSpec;
struct PlotItem;

inline constexpr int kCoordinateLinePieces = 15;

// The segment a-b. Whole (clipped to the view) when front is set or hidden edges are off;
// otherwise its pieces + 1 points (pieces bounded), each visible when it lies in the view and
// no surface hides it, are joined run by run. The last key polled between the points: 'A'
// stops it; 0 for a whole segment. A dashed segment is drawn with the dotted pen dc holds and
// written dotted, whole or in pieces, in a PiCTeX export.
int DrawSegment3D(TPlot11Win& w, TDC& dc, const Point3& a, const Point3& b, bool front, int pieces,
                  bool dashed = false);

// The pen of a construction line on dc while it lives: dotted with gaps in the background
// colour, else thick when asked, else the pen dc holds.
class DecorationPen3D {
public:
    DecorationPen3D(TPlot11Win& w, TDC& dc, bool dotted, bool thick, const TPen& dottedPen,
                    const TPen& thickPen);
    ~DecorationPen3D();
    DecorationPen3D(const DecorationPen3D&) = delete;
    DecorationPen3D& operator=(const DecorationPen3D&) = delete;

private:
    TDC& dc_;
    bool selected_;
};

// From the point p to its feet on the planes z = 0, y = 0 and x = 0, dotted (gaps in the
// background colour) or thick as the entry asks; the selected pen otherwise. 'A' when the user
// stopped it, else 0.
int DrawPointCoordinateLines(TPlot11Win& w, TDC& dc, const PlotItem& entry, const Point3& p,
                             const TPen& dotted, const TPen& thick);

// The construction lines of a point entry given in cylindrical or spherical coordinates (with
// its arcs flag on): the radial lines, the circle of its height or latitude from angle 0 to
// the point, and for a spherical point the meridian from the pole to it. An angle beyond a
// whole turn either way gives the whole circle.
void DrawPointCoordinateArcs(TPlot11Win& w, TDC& dc, const PlotItem& entry, const TPen& dotted,
                             const TPen& thick);

// An arrowhead of the world length size at the tip, pointing along the direction as it is
// projected, in the pen's colour; nothing when the tip is outside the view or the direction
// projects to no length.
void DrawArrowHead3D(TPlotRWin& w, TDC& dc, const Point3& tip, const Point3& direction, Real size,
                     const PenSpec& pen);
