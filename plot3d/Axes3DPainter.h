#pragma once
// Draws the axes, their names and arrowheads and the scene box of a 3-D window after its
// graphs, and the coordinates of two box corners over everything in the overlay pass. The
// window hands over its state and the operation that draws 3-D segments (cut where surfaces
// hide them when "Kanten verdecken" is on).
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "framework/frame2d/AxisSettings.h"
#include "framework/frame2d/ViewFrame.h"
#include "plot3d/Axes3D.h"

class TDC;
class TPen;
class TPlot11Win;

// A 3-D segment from a to b: front segments are never tested against surfaces; pieces is the
// number of pieces of a tested segment; a dashed one is dotted in a PiCTeX export too. Returns
// 0, or the key that stopped the drawing.
using Segment3DDrawer = std::function<int(TDC& dc, const Point3& a, const Point3& b, bool front,
                                          int pieces, bool dashed)>;

// The window state of the axes, the box and their labels.
struct Labels3D {
    AxisEnds axisEnds;
    // The corner coordinates measured by the last box drawing, shown by the overlay pass.
    std::array<std::string, 2> cornerTexts;
    std::array<PixelRect, 2> cornerRects{};
};

class Axes3DPainter {
public:
    // headLength: the window's arrowhead length (view-plane units, half the height of "A"),
    // measured again on the output device while the axes are drawn.
    Axes3DPainter(TPlot11Win& w, Labels3D& labels, Real& headLength, Segment3DDrawer segment)
        : w_(w), labels_(labels), headLength_(headLength), segment_(std::move(segment)) {}

    // Axes with names and arrowheads when shown, then the box when visible; the key that
    // stopped a segment, or 0. Arrowheads are drawn for all three axes even then.
    int PaintLabels(TDC& dc);
    // The two corner labels of the last box drawing, when the box and its coordinates are on.
    void PaintBoxCoordinates(TDC& dc);
    // Half the height of "A" in the axis-name font, in view-plane units.
    Real MeasureArrowheadLength(TDC& dc) const;

private:
    int PaintAxes(TDC& dc);
    int DrawAxis(TDC& dc, const Point3& negativeEnd, const Point3& positiveEnd, int pieces, int k,
                 const TPen& pen);
    void DrawAxisName(TDC& dc, const Point3& positiveEnd, int k);
    // The twelve edges; a dashed box is also dotted in a PiCTeX export.
    int DrawBox(TDC& dc, int pieces, bool dashed);
    void MeasureCorners(TDC& dc);
    // The colour index of the axes: slot 3, black on a printer without colour, and never the
    // background's index.
    int AxisColourIndex() const;

    TPlot11Win& w_;
    Labels3D& labels_;
    Real& headLength_;
    Segment3DDrawer segment_;
};

// The segment a-b projected and drawn whole, cut to the view. A dashed one is drawn with the
// dotted pen dc holds, and written dotted in a PiCTeX export.
int DrawStraightSegment3D(TPlot11Win& w, TDC& dc, const Point3& a, const Point3& b,
                          bool dashed = false);
// With "Kanten verdecken" on and front off: the segment in pieces, each point drawn only when
// it is in the view and no surface hides it; the keyboard is polled between the pieces. The
// last key read, or 0. Dashed as above, whole or in pieces.
int DrawCutSegment3D(TPlot11Win& w, TDC& dc, const Point3& a, const Point3& b, bool front,
                     int pieces, bool dashed = false);
