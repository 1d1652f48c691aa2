/*
 * Paints the axes and the scene box of a 3-D window in two passes. PaintLabels draws the lines
 * through the segment_ callback and, while drawing the box, measures the two corner labels into
 * the shared labels_. PaintBoxCoordinates later draws those stored texts and rectangles, so it
 * depends on an earlier box drawing. A nonzero status is a key that stopped a segment and ends
 * further line drawing. The free functions at the end do the projecting, cutting and hidden-point
 * testing that a callback can use.
 */
#include "plot3d/Axes3DPainter.h"

#include "framework/frame2d/LabelPlacement.h"
#include "graphcore/FieldTrajectory.h"
#include "graphcore/Plot11Win.h"
#include "platform/Messages.h"
#include "platform/Run.h"
#include "plot3d/Arrow3D.h"
#include "plot3d/Box3D.h"

namespace {

constexpr int kAxisPieces = 100;
constexpr int kDashedHiddenBoxPieces = 12;
constexpr int kCornerLabelGap = 3;
constexpr int kFontBoxCoordinates = 8;
constexpr int kSlotBox = 2;

void MoveRect(PixelRect& r, int dy) {
    r.top += dy;
    r.bottom += dy;
}

} // namespace

// Puts the previous font back, so it can be called while another font is selected. A letter 20
// pixels high at a pixel size of 0.01 gives 0.5 * 20 * 0.01 = 0.1.
Real Axes3DPainter::MeasureArrowheadLength(TDC& dc) const {
    const LOGFONT oldFont = dc.GetFont();
    dc.SelectObject(TFont(w_.Fonts.fonts[kFontAxisNames]));
    const Real height = dc.GetTextExtent("A").cy;
    dc.SelectObject(TFont(oldFont));
    return 0.5L * height * w_.View.pixelSize.x;
}

int Axes3DPainter::AxisColourIndex() const {
    if (w_.Printing && !w_.PrintArea.colourPrinter)
        return 0;
    const int axes = w_.ColourSlots[kSlotAxes];
    if (axes != w_.ColourSlots[kSlotBackground])
        return axes;
    // The axes share the background's index, so another one is taken: 1 if both are 0, otherwise
    // 0.
    return axes == 0 ? 1 : 0;
}

int Axes3DPainter::PaintLabels(TDC& dc) {
    int status = 0;
    if (w_.Axes.axesShown)
        status = PaintAxes(dc);
    if (!w_.BoxVisible || status != 0)
        return status;
    const bool screenDashed = w_.Dashed != 0 && !w_.Printing;
    const int width = w_.Printing ? w_.BoxPenPrint + w_.ExtraPrintPenWidth : w_.BoxPenScreen;
    // The dotted pen gets width 0, which GDI draws one pixel wide, because PS_DOT does not work
    // for wider pens. Printing keeps the solid pen with its full width.
    const TPen pen(w_.GetColour(w_.ValidColourIndex(w_.ColourSlots[kSlotBox])),
                   screenDashed ? 0 : width, screenDashed ? PS_DOT : PS_SOLID);
    const int pieces = w_.Dashed != 0 && w_.HideEdges != 0 ? kDashedHiddenBoxPieces : kAxisPieces;
    const LOGFONT oldFont = dc.GetFont();
    dc.SelectObject(pen);
    dc.SelectObject(TFont(w_.Fonts.fonts[kFontBoxCoordinates]));
    status = DrawBox(dc, pieces, screenDashed);
    dc.SelectObject(TFont(oldFont));
    dc.RestorePen();
    return status;
}

// Keeps the axis-name font selected for the whole loop, since DrawAxisName measures and draws with
// whatever font dc holds.
int Axes3DPainter::PaintAxes(TDC& dc) {
    const int colour = AxisColourIndex();
    const TPen pen =
        w_.MakePenFromParts(colour, w_.Printing ? w_.Axes.axisWidth.y : w_.Axes.axisWidth.x, 0);
    const TBrush brush(w_.GetColour(colour));
    const LOGFONT oldFont = dc.GetFont();
    dc.SelectObject(TFont(w_.Fonts.fonts[kFontAxisNames]));
    // Written through the reference into the window's own value, so it then fits the device being
    // drawn on.
    headLength_ = MeasureArrowheadLength(dc);
    // With SetAxisLength nonzero the ends already stored in labels_ stay as they are.
    if (w_.SetAxisLength == 0)
        labels_.axisEnds = ComputeAxisEnds(w_.BoxMin, w_.BoxMax);
    const Point2 origin = w_.ProjectPoint({0, 0, 0});
    const Real ends[2][3] = {
        {labels_.axisEnds.negative.x, labels_.axisEnds.negative.y, labels_.axisEnds.negative.z},
        {labels_.axisEnds.positive.x, labels_.axisEnds.positive.y, labels_.axisEnds.positive.z}};
    int status = 0;
    for (int k = 0; k < 3; ++k) {
        const Point3 n = AxisPoint(k, ends[0][k]), p = AxisPoint(k, ends[1][k]);
        // A stopping key skips the lines and names of the remaining axes, but the loop runs on for
        // their arrowheads.
        if (status == 0)
            status = DrawAxis(dc, n, p, kAxisPieces, k, pen);
        // DrawAxis gives its pen back before returning, so the pen must be selected again for the
        // outline of the head.
        dc.SelectObject(pen);
        dc.SelectObject(brush);
        // The shaft is switched off because DrawAxis has drawn the line; the origin serves to give
        // the head its direction.
        if (w_.Axes.arrowsShown && !w_.IsPointHidden(p))
            DrawWindowArrow(w_, dc, origin, w_.ProjectPoint(p), headLength_, true, false);
    }
    dc.RestorePen();
    dc.RestoreBrush();
    dc.SelectObject(TFont(oldFont));
    return status;
}

int Axes3DPainter::DrawAxis(TDC& dc, const Point3& negativeEnd, const Point3& positiveEnd,
                            int pieces, int k, const TPen& pen) {
    dc.SelectObject(pen);
    // Passed as not front, so the axis can be tested against the surfaces piece by piece.
    const int status = segment_(dc, negativeEnd, positiveEnd, false, pieces, false);
    dc.RestorePen();
    if (status != 0 || !w_.Axes.namesShown)
        return status;
    DrawAxisName(dc, positiveEnd, k);
    return 0;
}

void Axes3DPainter::DrawAxisName(TDC& dc, const Point3& positiveEnd, int k) {
    Point3 anchor;
    if (!AxisNameAnchor(w_, positiveEnd, w_.View.pixelSize.x, anchor))
        return;
    Point2 at = w_.ProjectPoint(anchor);
    if (!w_.InView(at.x, at.y) || (w_.HideEdges != 0 && w_.IsPointHidden(anchor)))
        return;
    std::string name = w_.Axes.axisNames[static_cast<std::size_t>(k)];
    // An export writes the text at the projected point itself and needs no pixel rectangle.
    if (w_.PictexRunning()) {
        w_.PictexText(name, "", at, true);
        return;
    }
    PixelRect rect;
    w_.MeasureLabel(dc, name, at, kLabelCentre, kLabelCentre, rect);
    w_.DrawLabelBox(dc, name, rect, kSlotBackground, kSlotAxes);
}

int Axes3DPainter::DrawBox(TDC& dc, int pieces, bool dashed) {
    int status = 0;
    for (const BoxEdge& edge : BoxEdges(w_.BoxMin, w_.BoxMax, w_.Observer)) {
        if (status != 0)
            break;
        status = segment_(dc, edge.from, edge.to, edge.front, pieces, dashed);
    }
    // Runs even after a stopped drawing, so that the overlay pass finds texts and rectangles
    // belonging to the current box. It relies on the coordinate font that PaintLabels has
    // selected.
    MeasureCorners(dc);
    return status;
}

void Axes3DPainter::MeasureCorners(TDC& dc) {
    const BoxCornerLabels corners = ChooseCornerLabels(w_.BoxMin, w_.BoxMax, w_.Observer);
    const Point3 points[2] = {corners.first, corners.second};
    // The first label on the far side of its corner from the second.
    const int vertical[2] = {-corners.side, corners.side};
    for (int i = 0; i < 2; ++i) {
        std::string& text = labels_.cornerTexts[static_cast<std::size_t>(i)];
        text = CornerText(points[i]);
        Point2 at = w_.ProjectPoint(points[i]);
        // During an export the text goes out here at once and the stored rectangle keeps its
        // earlier value.
        if (w_.PictexRunning()) {
            w_.PictexText(text, "", at, true);
            continue;
        }
        PixelRect& rect = labels_.cornerRects[static_cast<std::size_t>(i)];
        w_.MeasureLabel(dc, text, at, kLabelCentre, vertical[i], rect);
        // Moves the label away from its corner. With side 1 the first label has vertical -1 and
        // goes 3 pixels down, the second has 1 and goes 3 pixels up.
        MoveRect(rect, -vertical[i] * kCornerLabelGap);
    }
}

// Must select the same font that MeasureCorners measured with, or the texts would not fit their
// rectangles. It must not draw segments, since the overlay pass builds its painter with an empty
// segment_.
void Axes3DPainter::PaintBoxCoordinates(TDC& dc) {
    if (!w_.BoxVisible || !w_.ShowCoordinates)
        return;
    const LOGFONT oldFont = dc.GetFont();
    dc.SelectObject(TFont(w_.Fonts.fonts[kFontBoxCoordinates]));
    for (std::size_t i = 0; i < 2; ++i)
        w_.DrawLabelBox(dc, labels_.cornerTexts[i], labels_.cornerRects[i], kSlotBackground,
                        kSlotAxes);
    dc.SelectObject(TFont(oldFont));
}

namespace {

// The dot distance, in points, of a dashed construction line in a PiCTeX export.
constexpr int kPictexDotPoints = 2;

// One view-plane piece of a construction line. The device draws it with the pen it holds; an
// export writes a dashed piece dotted itself, since its segments would be solid.
void DrawPiece(TPlot11Win& w, DrawTarget& target, Point2 a, Point2 b, bool clip, bool dashed) {
    if (!dashed || !w.PictexRunning()) {
        target.Segment(a, b, clip);
        return;
    }
    // a and b are copies, so the cut shortens them here without affecting the caller.
    if (clip && !w.View.ClipSegmentToView(a, b))
        return;
    w.Pictex.PictexSegment(w.View, a, b, kPictexDotPoints);
}

} // namespace

int DrawStraightSegment3D(TPlot11Win& w, TDC& dc, const Point3& a, const Point3& b, bool dashed) {
    PassTarget target = w.TargetFor(dc);
    DrawPiece(w, *target, w.ProjectPoint(a), w.ProjectPoint(b), true, dashed);
    return 0;
}

// Walks along the segment in equal steps and joins neighbouring points when both are visible. The
// boundary at a hiding surface is therefore exact to one piece; more pieces make it finer and cost
// more tests.
int DrawCutSegment3D(TPlot11Win& w, TDC& dc, const Point3& a, const Point3& b, bool front,
                     int pieces, bool dashed) {
    // The test for pieces below 1 also protects the division that computes step.
    if (front || w.HideEdges == 0 || pieces < 1)
        return DrawStraightSegment3D(w, dc, a, b, dashed);
    const TRun busy(w); // the pieces are drawn in a loop that polls the keys
    PassTarget target = w.TargetFor(dc);
    const Point3 step = (Real(1) / pieces) * (b - a);
    Point3 p = a;
    Point2 previous;
    bool joined = false;
    int key = 0;
    // Runs through pieces + 1 points: 4 pieces need the points 0 to 4. Just kAbortKey ends the
    // loop early; another key is returned if it came from the last poll.
    for (int i = 0; i <= pieces && key != kAbortKey; ++i, p = p + step) {
        const Point2 q = w.ProjectPoint(p);
        const bool visible = w.InView(q.x, q.y) && !w.IsPointHidden(p);
        // No clipping is needed, as both ends have passed InView. At the first point joined is
        // false, so previous is not used before it is set.
        if (visible && joined)
            DrawPiece(w, *target, previous, q, false, dashed);
        joined = visible;
        previous = q;
        // While an animation runs the keyboard is left alone here and key stays 0.
        if (!w.AnimationRunning())
            key = w.PollKeyWhenDue();
    }
    return key;
}
