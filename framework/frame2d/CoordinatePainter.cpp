/*
 * Paints the axes, ticks and scale numbers of the coordinate system and runs the whole pass.
 * DrawAxes builds the pens from the output settings, has the lattice range computed, and hands
 * that range to the grid, the raster and both axes, so they agree on the tick positions. The two
 * axis methods are mirror images: line and arrowhead first, then one loop over the lattice for
 * ticks and numbers. While an export runs, lines and numbers go to the PiCTeX writer instead of
 * the device. Methods that select a pen, brush or font put the old one back.
 */
#include "framework/frame2d/CoordinatePainter.h"

#include <cmath>

#include "framework/frame2d/Arrowhead.h"
#include "framework/frame2d/FrameDrawing.h"
#include "framework/frame2d/LabelPlacement.h"
#include "framework/frame2d/ScaleNumber.h"

namespace {

// A lattice value this close to zero is the origin.
bool IsOrigin(Real v) {
    return std::fabs(v) < 1e-13L;
}

// Rectangular grid in quadrant I only: axes and grid start at the origin.
bool FirstQuadrantOnly(const AxisSettings& s) {
    // The remainder ignores flags of value 32 and above, so they do not disturb the comparison;
    // the flags below 32 must match exactly.
    return s.gridFlags % 32 == kGridRectangular + kGridQuadrant1;
}

} // namespace

// The painter keeps references to all four arguments, so they must outlive it, and later changes
// to the view or settings take effect at the next drawing.
CoordinatePainter::CoordinatePainter(const ViewFrame& view, AxisSettings& settings,
                                     const AxisMetrics& metrics, PictexWriter& pictex)
    : view_(view), settings_(settings), metrics_(metrics), pictex_(pictex) {}

void CoordinatePainter::DrawAxes(TDC& dc) {
    AxisSettings& s = settings_;
    // With nothing to show the pass ends before the scale is prepared, and axesChanged keeps its
    // value.
    if (!s.axesShown && !s.rasterShown && s.gridFlags == 0)
        return;
    const int factor = output.scaledOutput ? output.outputFactor : 1;
    const TPen axisPen(output.axisColour,
                       (output.printing ? s.axisWidth.y : s.axisWidth.x) * factor, PS_SOLID);
    const TBrush axisBrush(output.axisColour);
    const bool dotted = (s.gridFlags & kGridDotted) != 0;
    const int gridDisplay = s.gridWidth.x * factor;
    // The second grid width counts only for printed or scaled output; elsewhere both pens are
    // equally wide. A dotted grid uses the first pen for both.
    const int gridSecond =
        output.printing || output.scaledOutput ? s.gridWidth.y * factor : gridDisplay;
    const TPen pen1(output.gridColour, gridDisplay, dotted ? PS_DOT : PS_SOLID);
    const TPen pen2 = dotted ? pen1 : TPen(output.gridColour, gridSecond, PS_SOLID);
    if (dotted && Exporting())
        pictex_.PictexDashStyle(1, false);
    const TPen oldPen = dc.GetPen();
    const TBrush oldBrush = dc.GetBrush();
    const LOGFONT oldFont = dc.GetFont();

    LatticeRange range;
    // Must run before the drawing calls: it fills the range and adapts the tick intervals, and a
    // tick's position is its lattice index times the interval.
    PrepareAxisScale(s, view_, range);
    DrawRectGrid(dc, range, pen1, pen2);
    DrawPolarSectors(dc, pen1);
    // The export's dots cover the grid and polar sectors only; without this reset the axes would
    // come out dotted too.
    if (dotted && Exporting())
        pictex_.PictexDashStyle(1, true);
    DrawRasterCrosses(dc, range, pen1);
    DrawXAxis(dc, range, axisPen, axisBrush);
    DrawYAxis(dc, range, axisPen, axisBrush);
    DrawAxisNames(dc);

    dc.SelectObject(oldPen);
    dc.SelectObject(oldBrush);
    dc.SelectObject(TFont(oldFont));
    s.axesChanged = false;
}

// The corners a and b from ArrowheadPoints are offsets from the tip, hence the additions below. If
// it yields no corners, the axis line stands without a head. The axis pen stays selected for the
// head; the brush is needed for the filled form.
void CoordinatePainter::DrawAxisLine(TDC& dc, Point2 from, Point2 to, const Point2& tip,
                                     const Point2& direction, const TPen& axisPen,
                                     const TBrush& axisBrush) {
    const TPen oldPen = dc.GetPen();
    dc.SelectObject(axisPen);
    if (Exporting())
        pictex_.PictexLine(view_, from, to);
    else
        DrawSegment(dc, view_, from, to, false);
    if (settings_.arrowsShown) {
        Point2 a, b;
        if (Exporting()) {
            pictex_.PictexArrow(view_, direction, tip, metrics_.arrowLength, settings_.filledArrows,
                                settings_.arrowWidthRatio);
        } else if (ArrowheadPoints(direction, metrics_.arrowLength, view_.aspect,
                                   settings_.arrowWidthRatio, a, b)) {
            const TBrush oldBrush = dc.GetBrush();
            dc.SelectObject(axisBrush);
            DrawArrowhead(dc, tip + a, tip, tip + b, settings_.filledArrows);
            dc.SelectObject(oldBrush);
        }
    }
    dc.SelectObject(oldPen);
}

void CoordinatePainter::DrawXAxis(TDC& dc, const LatticeRange& range, const TPen& axisPen,
                                  const TBrush& axisBrush) {
    const AxisSettings& s = settings_;
    const Rect4& box = view_.viewBox;
    const Point2& px = metrics_.pixelSize;
    std::int32_t row0 = 0;
    // The row of y = 0 is used only for ticks of a drawn axis, and an axis counts as drawn only if
    // this check succeeds.
    const bool inside = view_.YToPixelChecked(0, row0);
    const bool drawn =
        s.axesShown && inside &&
        (s.axisKind == kAxisXOnly || s.axisKind == kAxisBoth || s.axisKind == kAxisPolar);
    const bool otherPresent = s.axesShown && (s.axisKind == kAxisYOnly || s.axisKind == kAxisBoth);
    const bool numbersOn = (s.scaleFlags & kScaleNumbersX) != 0;
    // Strictly greater: the at-frame value by itself does not move the numbers to the frame, some
    // further flag must be added to it.
    const bool atFrame = s.scaleFlags > kScaleNumbersAtFrame;
    if (drawn) {
        Point2 from{box.xMin + 0.002L * view_.halfWidth, 0};
        const Point2 to{box.xMax - 0.002L * view_.halfWidth, 0};
        if (from.x < 0 && (s.axisKind == kAxisPolar || FirstQuadrantOnly(s)))
            from.x = 0;
        DrawAxisLine(dc, from, to, {to.x - px.x, 0}, {metrics_.arrowLength, 0}, axisPen, axisBrush);
    }
    const TPen oldPen = dc.GetPen();
    const LOGFONT oldFont = dc.GetFont();
    dc.SelectObject(TFont(output.scaleFont));
    std::int32_t first = range.i0;
    if (first < 0 && FirstQuadrantOnly(s))
        first = 0;
    else if (first < 0 && s.axisKind == kAxisPolar)
        first = 1;
    const std::int32_t last = range.xValid ? range.i1 : first - 1;
    const int h = WholePixels(metrics_.halfTick.y, view_.pixelsPerUnit.y);
    const Real ty = metrics_.halfTick.y;
    const int step = LabelStep(s.labelFrequency.x);
    for (std::int32_t k = first; k <= last; ++k) {
        const Real v = k * s.tickInterval.x;
        const Point2 anchor = atFrame ? Point2{v, box.yMin + px.y} : Point2{v, -ty};
        const bool origin = IsOrigin(v);
        // At the origin the tick is left out unless the x axis stands alone, because it would lie
        // on the crossing axis.
        if (s.ticksShown && drawn && (!origin || s.axisKind == kAxisXOnly)) {
            if (Exporting()) {
                pictex_.PictexLine(view_, anchor, {v, ty});
            } else {
                dc.SelectObject(axisPen);
                const std::int32_t c = view_.XToPixel(v);
                // LineTo leaves out its end pixel, so the line goes one further: h = 3 covers the
                // seven rows from row0 + 3 to row0 - 3.
                dc.MoveTo(c, row0 + h);
                dc.LineTo(c, row0 - h - 1);
            }
        }
        // Counting from lattice index 0 rather than from the first visible tick keeps the same
        // values numbered when the view moves: a step of 2 picks -4, -2, 0, 2. The step must not
        // be 0. The origin's number is omitted where the other axis passes.
        if (numbersOn && s.ticksShown && (drawn || atFrame) && k % step == 0 &&
            !(origin && otherPresent)) {
            if (scaleLabelHook)
                scaleLabelHook->DrawScaleLabel(dc, anchor, atFrame, drawn);
            else
                DrawScaleLabel(dc, anchor, atFrame, drawn);
        }
    }
    // Drawn while the scale font is still selected, and only here, so that a pass over both axes
    // writes it once.
    if (s.originLabel && !atFrame)
        DrawOriginLabel(dc);
    dc.SelectObject(TFont(oldFont));
    dc.SelectObject(oldPen);
}

void CoordinatePainter::DrawYAxis(TDC& dc, const LatticeRange& range, const TPen& axisPen,
                                  const TBrush& axisBrush) {
    const AxisSettings& s = settings_;
    const Rect4& box = view_.viewBox;
    const Point2& px = metrics_.pixelSize;
    std::int32_t column0 = 0;
    const bool inside = view_.XToPixelChecked(0, column0);
    const bool drawn =
        s.axesShown && inside && (s.axisKind == kAxisYOnly || s.axisKind == kAxisBoth);
    const bool otherPresent = s.axesShown && (s.axisKind == kAxisXOnly || s.axisKind == kAxisBoth);
    const bool numbersOn = (s.scaleFlags & kScaleNumbersY) != 0;
    const bool atFrame = s.scaleFlags > kScaleNumbersAtFrame;
    if (drawn) {
        Point2 from{0, box.yMin + 0.002L * view_.halfHeight};
        const Point2 to{0, box.yMax - 0.002L * view_.halfHeight};
        if (from.y < 0 && FirstQuadrantOnly(s))
            from.y = 0;
        // arrowLength is measured in x units; the factor view_.aspect turns it into a length along
        // y.
        DrawAxisLine(dc, from, to, {0, to.y - px.y}, {0, metrics_.arrowLength * view_.aspect},
                     axisPen, axisBrush);
    }
    // Leaves before pen and font are touched, so nothing has to be restored.
    if (!range.yValid)
        return;
    // A tick on the y axis runs horizontally, so its half length comes from the x values, not the
    // y values.
    const int h = WholePixels(metrics_.halfTick.x, view_.pixelsPerUnit.x);
    const Real tx = metrics_.halfTick.x;
    const std::int32_t first = range.j0 < 0 && FirstQuadrantOnly(s) ? 0 : range.j0;
    const int step = LabelStep(s.labelFrequency.y);
    const TPen oldPen = dc.GetPen();
    const LOGFONT oldFont = dc.GetFont();
    dc.SelectObject(TFont(output.scaleFont));
    for (std::int32_t k = first; k <= range.j1; ++k) {
        const Real v = k * s.tickInterval.y;
        // At the frame the number starts three pixel widths inside the left border; otherwise it
        // ends at the left end of the tick.
        const Point2 anchor = atFrame ? Point2{box.xMin + 3 * px.x, v} : Point2{-tx, v};
        const bool origin = IsOrigin(v);
        if (s.ticksShown && drawn && (!origin || s.axisKind == kAxisYOnly)) {
            if (Exporting()) {
                pictex_.PictexLine(view_, anchor, {tx, v});
            } else {
                dc.SelectObject(axisPen);
                const std::int32_t r = view_.YToPixel(v);
                dc.MoveTo(column0 - h, r);
                dc.LineTo(column0 + h + 1, r);
            }
        }
        if (numbersOn && s.ticksShown && (drawn || atFrame) && k % step == 0 &&
            !(origin && otherPresent))
            DrawYScaleLabel(dc, anchor, atFrame, drawn);
    }
    dc.SelectObject(TFont(oldFont));
    dc.SelectObject(oldPen);
}

// The number shown is anchor.x itself, so moving the anchor sideways would change the text. In
// PiCTeX "[t]" puts the top of the text at the anchor, matching kLabelTop on the device. With
// neither frame position nor drawn axis, the device gets nothing.
void CoordinatePainter::DrawScaleLabel(TDC& dc, const Point2& anchor, bool atFrame,
                                       bool axisDrawn) {
    const AxisSettings& s = settings_;
    std::string text = FormatScaleNumber(anchor.x, s.decimals.x, s.piScale.x, s.piChar, s.unitChar);
    if (Exporting())
        pictex_.PictexText(text, "[t]", anchor, true);
    else if (atFrame)
        DrawLabel(dc, text, anchor.x, anchor.y, kLabelCentre, kLabelBottom);
    else if (axisDrawn)
        DrawLabel(dc, text, anchor.x, anchor.y, kLabelCentre, kLabelTop);
}

void CoordinatePainter::DrawYScaleLabel(TDC& dc, const Point2& anchor, bool atFrame,
                                        bool axisDrawn) {
    const AxisSettings& s = settings_;
    // Drops numbers whose anchor falls below the view, in the export as well.
    if (anchor.y < view_.viewBox.yMin)
        return;
    std::string text = FormatScaleNumber(anchor.y, s.decimals.y, s.piScale.y, s.piChar, s.unitChar);
    if (Exporting())
        pictex_.PictexText(text, "[r]", anchor, true);
    else if (atFrame)
        DrawLabel(dc, text, anchor.x, anchor.y, kLabelStart, kLabelCentre);
    else if (axisDrawn)
        DrawLabel(dc, text, anchor.x, anchor.y, kLabelEnd, kLabelCentre);
}

void CoordinatePainter::DrawOriginLabel(TDC& dc) {
    // A named string is needed because DrawLabel takes the text by non-const reference and may
    // change its hyphens.
    std::string text = "O";
    DrawLabel(dc, text, -metrics_.halfTick.x, -metrics_.halfTick.y, kLabelEnd, kLabelTop);
}
