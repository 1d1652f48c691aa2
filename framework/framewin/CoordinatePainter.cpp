/*
 * Draws axes, ticks, scale numbers and the origin letter, and sets the order of the whole
 * coordinate-system pass. DrawAxes builds the pens from the output settings, lets PrepareAxisScale
 * fill the index range and hands that range to the grid, raster and axis steps. DrawAxis works out
 * the line and the index bounds, DrawTicks walks the indices, and DrawScaleLabel turns an anchor
 * into text. One body serves both axes: AxisRole holds their differences, and OnAxis, Along and
 * Across swap the coordinates. Both axes share stopped_, so a stop during the x ticks also ends
 * the y ticks.
 */
#include "framework/framewin/CoordinatePainter.h"

#include <cmath>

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
    // The remainder keeps the low five bits; the comparison then fails as soon as another quadrant
    // bit among them is set.
    return s.gridFlags % 32 == kGridRectangular + kGridQuadrant1;
}

// Numbers stand at the frame of the picture instead of at the axes.
bool NumbersAtFrame(const AxisSettings& s) {
    // The comparison is strict: flags equal to the constant itself do not count, something such as
    // a numbers bit must be set on top.
    return s.scaleFlags > kScaleNumbersAtFrame;
}

// The world point at `along` on the axis and `across` beside it.
Point2 OnAxis(Axis axis, Real along, Real across) {
    return axis == Axis::X ? Point2{along, across} : Point2{across, along};
}

template <class T>
T Along(Axis axis, const AxisPair<T>& pair) {
    return axis == Axis::X ? pair.x : pair.y;
}

Real Along(Axis axis, const Point2& p) {
    return axis == Axis::X ? p.x : p.y;
}

Real Across(Axis axis, const Point2& p) {
    return axis == Axis::X ? p.y : p.x;
}

// What sets the two axes apart; the rest of their drawing is the same.
struct AxisRole {
    std::int16_t ownKind;     // the kind that shows this axis alone: ticks at the origin
    std::int16_t otherKind;   // the kind that shows only the other axis
    std::int16_t numbersFlag; // bit of scaleFlags
    bool polarShowsIt;        // the polar kind shows this axis, from the origin on
    int framePixels;          // the numbers at the frame stand this many pixels inside
    int pixelSign;            // pixel step for a step toward positive world values across
    LabelAlign atFrame;       // numbers at the frame
    LabelAlign atAxis;        // numbers at the axis
};

// The pixel sign is -1 here because pixel rows grow downward while world y grows upward; across
// the y axis, columns and world x grow the same way.
constexpr AxisRole kXRole{kAxisXOnly,
                          kAxisYOnly,
                          kScaleNumbersX,
                          true,
                          1,
                          -1,
                          {kLabelCentre, kLabelBottom, "[t]"},
                          {kLabelCentre, kLabelTop, "[t]"}};
constexpr AxisRole kYRole{kAxisYOnly,
                          kAxisXOnly,
                          kScaleNumbersY,
                          false,
                          3,
                          1,
                          {kLabelStart, kLabelCentre, "[r]"},
                          {kLabelEnd, kLabelCentre, "[r]"}};

const AxisRole& RoleOf(Axis axis) {
    return axis == Axis::X ? kXRole : kYRole;
}

} // namespace

// Fills exactly one of the two optionals, which operator* relies on. The choice is made once, so a
// pass keeps its target even if the export state changes meanwhile.
PassTarget::PassTarget(TDC& dc, const ViewFrame& view, PictexWriter& pictex,
                       const LabelStyle& labels) {
    if (pictex.running)
        pictex_.emplace(dc, view, pictex);
    else
        device_.emplace(dc, view, labels);
}

CoordinatePainter::CoordinatePainter(const ViewFrame& view, AxisSettings& settings,
                                     const AxisMetrics& metrics, PictexWriter& pictex)
    : view_(view), settings_(settings), metrics_(metrics), pictex_(pictex) {}

LabelStyle CoordinatePainter::Labels() const {
    LabelStyle style;
    style.longHyphen = settings_.longHyphen;
    style.hyphen = static_cast<char>(settings_.hyphenCode);
    style.opaque = settings_.opaqueLabels;
    // False in one case: scaled output that was not asked to copy the background.
    style.background = output.copyWithBackground || !output.scaledOutput;
    style.backgroundColour = output.backgroundColour;
    style.textColour = output.labelColour;
    if (output.printing)
        style.keptOn = view_.area;
    return style;
}

void CoordinatePainter::DrawAxes(TDC& dc) {
    // Held in a local because it owns the target that the other overload draws on by reference.
    PassTarget target = TargetFor(dc);
    DrawAxes(*target);
}

void CoordinatePainter::DrawAxes(DrawTarget& out) {
    AxisSettings& s = settings_;
    // Reset before the early return, so that AxesStopped does not report an old stop when there is
    // nothing to draw.
    stopped_ = false;
    if (!s.axesShown && !s.rasterShown && s.gridFlags == 0)
        return;
    TDC& dc = out.Device();
    const int factor = output.scaledOutput ? output.outputFactor : 1;
    // The x component of the width is for the screen, the y component for the printer. In scaled
    // output with factor 3, a screen width of 2 gives a pen of 6.
    const TPen axisPen(output.axisColour,
                       (output.printing ? s.axisWidth.y : s.axisWidth.x) * factor, PS_SOLID);
    const TBrush axisBrush(output.axisColour);
    const bool dotted = (s.gridFlags & kGridDotted) != 0;
    const int gridDisplay = s.gridWidth.x * factor;
    const int gridSecond =
        output.printing || output.scaledOutput ? s.gridWidth.y * factor : gridDisplay;
    const TPen pen1(output.gridColour, gridDisplay, dotted ? PS_DOT : PS_SOLID);
    // A dotted grid uses one pen for both roles, so its lines at the scale numbers are not
    // widened.
    const TPen pen2 = dotted ? pen1 : TPen(output.gridColour, gridSecond, PS_SOLID);
    if (dotted)
        out.DashStyle(1, false);
    const TPen oldPen = dc.GetPen();
    const TBrush oldBrush = dc.GetBrush();
    const LOGFONT oldFont = dc.GetFont();

    LatticeRange range;
    // Must come before the drawing steps: they multiply the lattice indices in range by the tick
    // intervals that are settled here.
    PrepareAxisScale(s, view_, range);
    // Later steps paint over earlier ones, so the axes and their numbers end up on top of the grid
    // and the crosses.
    DrawRectGrid(out, range, pen1, pen2);
    DrawPolarSectors(dc, pen1);
    if (dotted)
        out.DashStyle(1, true);
    DrawRasterCrosses(out, range, pen1);
    DrawAxis(out, Axis::X, range, axisPen, axisBrush);
    DrawAxis(out, Axis::Y, range, axisPen, axisBrush);
    DrawAxisNames(out);

    dc.SelectObject(oldPen);
    dc.SelectObject(oldBrush);
    dc.SelectObject(TFont(oldFont));
    // Also reached after a stopped drawing, since a stop just ends the tick loops; the early
    // return above leaves the flag as it was.
    s.axesChanged = false;
}

void CoordinatePainter::DrawAxisLine(DrawTarget& out, const Point2& from, const Point2& to,
                                     const Point2& tip, const Point2& direction,
                                     const TPen& axisPen, const TBrush& axisBrush) {
    TDC& dc = out.Device();
    const TPen oldPen = dc.GetPen();
    dc.SelectObject(axisPen);
    out.Rule(from, to);
    if (settings_.arrowsShown) {
        const TBrush oldBrush = dc.GetBrush();
        dc.SelectObject(axisBrush);
        // The axis pen is still selected here, so the head is outlined like the line; the brush
        // matters for filled heads.
        out.Arrowhead(direction, tip,
                      {metrics_.arrowLength, settings_.arrowWidthRatio, settings_.filledArrows});
        dc.SelectObject(oldBrush);
    }
    dc.SelectObject(oldPen);
}

void CoordinatePainter::DrawAxis(DrawTarget& out, Axis axis, const LatticeRange& range,
                                 const TPen& axisPen, const TBrush& axisBrush) {
    const AxisSettings& s = settings_;
    const AxisRole& role = RoleOf(axis);
    const bool isX = axis == Axis::X;
    const bool polarHalf = role.polarShowsIt && s.axisKind == kAxisPolar;
    // The pixel of 0 across the axis: the row of the x axis, the column of the y axis.
    std::int32_t across0 = 0;
    // If 0 has no valid pixel across the axis, line and ticks are left out, but numbers that stand
    // at the frame are still drawn.
    const bool inside = isX ? view_.YToPixelChecked(0, across0) : view_.XToPixelChecked(0, across0);
    const bool drawn = s.axesShown && inside &&
                       (s.axisKind == role.ownKind || s.axisKind == kAxisBoth || polarHalf);
    if (drawn) {
        const Rect4& box = view_.viewBox;
        const Real half = isX ? view_.halfWidth : view_.halfHeight;
        // Both ends stay a thousandth of the view's width or height inside the box: for x from -10
        // to 10 the line runs from -9.98 to 9.98.
        Real from = (isX ? box.xMin : box.yMin) + 0.002L * half;
        const Real to = (isX ? box.xMax : box.yMax) - 0.002L * half;
        // Just a negative start is moved; in a view that begins right of the origin the line still
        // starts at the view's edge.
        if (from < 0 && (FirstQuadrantOnly(s) || polarHalf))
            from = 0;
        const Real arrow = isX ? metrics_.arrowLength : metrics_.arrowLength * view_.aspect;
        DrawAxisLine(out, OnAxis(axis, from, 0), OnAxis(axis, to, 0),
                     OnAxis(axis, to - Along(axis, metrics_.pixelSize), 0), OnAxis(axis, arrow, 0),
                     axisPen, axisBrush);
    }
    // Without valid indices the y axis ends here; the x axis still gets its origin letter.
    const bool valid = isX ? range.xValid : range.yValid;
    if (!valid && !isX)
        return;
    TDC& dc = out.Device();
    const TPen oldPen = dc.GetPen();
    const LOGFONT oldFont = dc.GetFont();
    dc.SelectObject(TFont(output.scaleFont));
    // With indices -5 to 5, a first-quadrant grid gives 0 to 5 and the polar kind 1 to 5, which
    // leaves the origin without tick and number.
    std::int32_t first = isX ? range.i0 : range.j0;
    if (first < 0 && FirstQuadrantOnly(s))
        first = 0;
    else if (first < 0 && polarHalf)
        first = 1;
    // Without a valid range, last falls one below first, so the tick loop runs zero times and the
    // origin letter can still follow.
    const std::int32_t last = valid ? (isX ? range.i1 : range.j1) : first - 1;
    DrawTicks(out, axis, first, last, drawn ? std::optional(across0) : std::nullopt, axisPen);
    if (isX && s.originLabel && !NumbersAtFrame(s))
        DrawOriginLabel(dc);
    dc.SelectObject(TFont(oldFont));
    dc.SelectObject(oldPen);
}

void CoordinatePainter::DrawTicks(DrawTarget& out, Axis axis, std::int32_t first, std::int32_t last,
                                  std::optional<std::int32_t> axisPixel, const TPen& axisPen) {
    // Asked before the setup too, so that the y axis does no work once the x axis was stopped.
    if (Stopped())
        return;
    const AxisSettings& s = settings_;
    const AxisRole& role = RoleOf(axis);
    const bool isX = axis == Axis::X;
    const bool drawn = axisPixel.has_value();
    const std::int32_t across0 = axisPixel.value_or(0);
    // When the other axis may run through the origin, the number 0 would collide with it and is
    // dropped below.
    const bool otherPresent =
        s.axesShown && (s.axisKind == role.otherKind || s.axisKind == kAxisBoth);
    const bool numbersOn = (s.scaleFlags & role.numbersFlag) != 0;
    const bool atFrame = NumbersAtFrame(s);
    // Half the tick length, taken across the axis: ticks of the x axis use the y component. h is
    // the same length in pixels.
    const Real t = Across(axis, metrics_.halfTick);
    const int h = WholePixels(t, Across(axis, view_.pixelsPerUnit));
    const int step = LabelStep(Along(axis, s.labelFrequency));
    const Real interval = Along(axis, s.tickInterval);
    const Real frameEdge = (isX ? view_.viewBox.yMin : view_.viewBox.xMin) +
                           role.framePixels * Across(axis, metrics_.pixelSize);
    for (std::int32_t k = first; k <= last && !Stopped(); ++k) {
        // Multiplied afresh from the index instead of summed up, so rounding errors do not build
        // up along the axis and index 0 gives exactly 0.
        const Real v = k * interval;
        const Point2 anchor = OnAxis(axis, v, atFrame ? frameEdge : -t);
        const bool origin = IsOrigin(v);
        // The origin gets a tick just when this axis is shown alone.
        if (s.ticksShown && drawn && (!origin || s.axisKind == role.ownKind)) {
            // Selected anew for each tick, so that it does not matter which pen a label or a hook
            // left behind.
            out.Device().SelectObject(axisPen);
            const std::int32_t at = isX ? view_.XToPixel(v) : view_.YToPixel(v);
            // For the x axis at row 200 with h = 3 this gives rows 203 and 196. A GDI line omits
            // its end pixel, so it covers 203 to 197, three pixels on either side of the axis;
            // hence the extra 1.
            const std::int32_t a0 = across0 - role.pixelSign * h;
            const std::int32_t a1 = across0 + role.pixelSign * (h + 1);
            const TPoint p0 = isX ? TPoint{at, a0} : TPoint{a0, at};
            const TPoint p1 = isX ? TPoint{at, a1} : TPoint{a1, at};
            out.Tick({p0, p1, anchor, OnAxis(axis, v, t), OnAxis(axis, v, 0)});
        }
        // With step 2 the indices -4, -2, 0, 2 and 4 get numbers; the remainder of a negative
        // multiple is 0 as well, so both sides match. Numbers also need the ticks switched on.
        if (numbersOn && s.ticksShown && (drawn || atFrame) && k % step == 0 &&
            !(origin && otherPresent)) {
            // A hook takes over the numbers of both axes; one that wants to replace just some of
            // them can call the painter's DrawScaleLabel for the rest.
            if (!scaleLabelHook)
                DrawScaleLabel(out, axis, anchor, atFrame, drawn);
            else if (isX)
                scaleLabelHook->DrawScaleLabel(out, anchor, atFrame, drawn);
            else
                scaleLabelHook->DrawYScaleLabel(out, anchor, atFrame, drawn);
        }
    }
}

bool CoordinatePainter::Stopped() {
    // Latched: after the first true the callback is not asked again until DrawAxes resets the
    // flag. The test for an empty function is needed because calling one throws.
    stopped_ = stopped_ || (stopRequested && stopRequested());
    return stopped_;
}

void CoordinatePainter::DrawScaleLabel(DrawTarget& out, Axis axis, const Point2& anchor,
                                       bool atFrame, bool axisDrawn) {
    const AxisSettings& s = settings_;
    if (axis == Axis::Y && anchor.y < view_.viewBox.yMin)
        return;
    const AxisRole& role = RoleOf(axis);
    // The number is read from the anchor's own coordinate along the axis, so a caller may shift
    // the anchor across the axis but not along it.
    std::string text = FormatScaleNumber(Along(axis, anchor), Along(axis, s.decimals),
                                         Along(axis, s.piScale), s.piChar, s.unitChar);
    // DrawTicks has checked this already; the test serves hooks and other direct callers.
    if (atFrame || axisDrawn)
        out.Label(text, anchor, atFrame ? role.atFrame : role.atAxis);
}

void CoordinatePainter::DrawOriginLabel(TDC& dc) {
    // A local variable, since DrawLabel takes its text by modifiable reference.
    std::string text = "O";
    DrawLabel(dc, text, -metrics_.halfTick.x, -metrics_.halfTick.y, kLabelEnd, kLabelTop);
}
