// The background structures of the coordinate system: rectangular grid, polar sectors and
// raster crosses.
#include <cmath>
#include <numbers>

#include "base/GeometryConstants.h"
#include "base/NumberHelpers.h"
#include "framework/frame2d/ClipSegment.h"
#include "framework/frame2d/FrameDrawing.h"
#include "framework/frame2d/PolarRange.h"
#include "framework/framewin/CoordinatePainter.h"

namespace {

using geometry::kTwoPi;
// Lattice indices beyond this are not drawn (the int range of the polar circle and ray counts).
constexpr Real kGridIndexLimit = 2147483646.0L;
// A circle more than this many plot-area sizes across is drawn as chords clipped to the view
// instead of handing the device a huge shape.
constexpr Real kShapeLimit = 4;
// Bounds the loop for one arc. Beyond it the chords grow longer and the quarter-pixel accuracy no
// longer holds.
constexpr int kMaxChords = 100000;

bool HasQuadrant(const AxisSettings& s, std::int16_t bit) {
    return (s.gridFlags & bit) != 0;
}

} // namespace

void CoordinatePainter::DrawRectGrid(DrawTarget& out, const LatticeRange& range, const TPen& pen1,
                                     const TPen& pen2) {
    const AxisSettings& s = settings_;
    if (!(s.gridFlags & kGridRectangular))
        return;
    const Rect4& box = view_.viewBox;
    const Real mx = 0.002L * view_.halfWidth, my = 0.002L * view_.halfHeight;
    const bool q1 = HasQuadrant(s, kGridQuadrant1), q2 = HasQuadrant(s, kGridQuadrant2);
    const bool q3 = HasQuadrant(s, kGridQuadrant3), q4 = HasQuadrant(s, kGridQuadrant4);
    const int stepX = LabelStep(s.labelFrequency.x), stepY = LabelStep(s.labelFrequency.y);
    TDC& dc = out.Device();
    const TPen oldPen = dc.GetPen();
    // A grid line; on paper the lines at the scale numbers are wide.
    auto line = [&](const Point2& a, const Point2& b, bool wide) {
        dc.SelectObject(output.printing && wide ? pen2 : pen1);
        out.Rule(a, b);
    };
    // One horizontal pass over j = from..to, its ends cut back to the y axis unless the
    // quadrant on that side is chosen.
    auto horizontal = [&](std::int32_t from, std::int32_t to, bool leftQuadrant,
                          bool rightQuadrant) {
        const Real x0 = leftQuadrant ? box.xMin + mx : 0, x1 = rightQuadrant ? box.xMax - mx : 0;
        for (std::int32_t j = from; j <= to; ++j) {
            const Real y = j * s.tickInterval.y;
            // The upper pass starts at 0 even when the view begins higher up; this test skips the
            // lines below the view. The wide lines follow the same step as the scale numbers in
            // DrawTicks.
            if (y > box.yMin)
                line({x0, y}, {x1, y}, stepY == 1 || j % stepY == 0);
        }
    };
    // Mirrors the horizontal pass: the line ends are cut back to the x axis where the quadrant
    // below or above is not chosen.
    auto vertical = [&](std::int32_t from, std::int32_t to, bool bottomQuadrant, bool topQuadrant) {
        const Real y0 = bottomQuadrant ? box.yMin + my : 0, y1 = topQuadrant ? box.yMax - my : 0;
        for (std::int32_t i = from; i <= to; ++i) {
            const Real x = i * s.tickInterval.x;
            if (x > box.xMin)
                line({x, y0}, {x, y1}, stepX == 1 || i % stepX == 0);
        }
    };
    if (range.yValid && (q3 || q4) && range.j0 < 0)
        horizontal(range.j0, 0, q3, q4);
    if (range.yValid && (q1 || q2) && range.j1 > 0)
        horizontal(0, range.j1, q2, q1);
    if (range.xValid && (q2 || q3) && range.i0 < 0)
        vertical(range.i0, 0, q3, q2);
    if (range.xValid && (q1 || q4) && range.i1 > 0)
        vertical(0, range.i1, q4, q1);
    dc.SelectObject(oldPen);
}

void CoordinatePainter::DrawRasterCrosses(DrawTarget& out, const LatticeRange& range,
                                          const TPen& pen) {
    const AxisSettings& s = settings_;
    // Each cross needs an index from both axes, so one invalid range rules out the whole raster.
    if (!s.rasterShown || !range.xValid || !range.yValid)
        return;
    const int dx = WholePixels(metrics_.halfRaster.x, view_.pixelsPerUnit.x);
    const int dy = WholePixels(metrics_.halfRaster.y, view_.pixelsPerUnit.y);
    TDC& dc = out.Device();
    const TPen oldPen = dc.GetPen();
    dc.SelectObject(pen);
    for (std::int32_t j = range.j0; j <= range.j1; ++j)
        for (std::int32_t i = range.i0; i <= range.i1; ++i)
            out.Cross({i * s.tickInterval.x, j * s.tickInterval.y}, dx, dy);
    dc.SelectObject(oldPen);
}

void CoordinatePainter::DrawPolarSectors(TDC& dc, const TPen& pen) {
    const AxisSettings& s = settings_;
    if (!(s.gridFlags & kGridPolar))
        return;
    const Rect4& box = view_.viewBox;
    const Point2 origin{0, 0};
    Real amin = 0, amax = 0, rmin = 0, rmax = 0;
    const bool inside = VisibleAngleRange(box, origin, amin, amax);
    RadiusRange(box, origin, view_.viewCentre, rmin, rmax);
    const TPen oldPen = dc.GetPen();
    dc.SelectObject(pen);
    // Circles at the multiples of the x interval. Their count is held to that of the ticks
    // across the view: in a view far taller than wide the radial step grows tenfold like the
    // tick interval does.
    Real radial = s.tickInterval.x;
    // A setting below 1 counts as 1, so the limit is at least 4 circles.
    const Real maxCircles = 4 * Real(s.maxIntervals < 1 ? 1 : s.maxIntervals);
    // With a radius range of 1000, an interval of 0.5 and a limit of 40, the step grows from 0.5
    // over 5 to 50, which leaves 20 circles. The finiteness test ends the loop even if the radius
    // range is infinite.
    while ((rmax - rmin) / radial > maxCircles && std::isfinite(radial))
        radial *= 10;
    // For radii 0 to 120 and a step of 50, k runs from 1 to 3; the strict test in the loop keeps
    // 50 and 100 and drops 150.
    const Real kmin = std::floor(rmin / radial) + 1, kmax = std::floor(rmax / radial) + 1;
    // Checked before the casts, because converting a floating value outside the int range is
    // undefined; a NaN fails the comparison too.
    if (std::fabs(kmin) < kGridIndexLimit && std::fabs(kmax) < kGridIndexLimit) {
        for (std::int32_t k = static_cast<std::int32_t>(kmin); k <= static_cast<std::int32_t>(kmax);
             ++k) {
            const Real r = k * radial;
            if (rmin < r && r < rmax)
                DrawPolarCircle(dc, origin, r, amin, amax);
        }
    }
    if (s.polarSectorCount >= 1) {
        const Real step = kTwoPi / s.polarSectorCount;
        std::int32_t s0 = RoundToInt(std::floor(amin / step)) + 1;
        if (inside)
            amax = 6.283L;
        const std::int32_t s1 = RoundToInt(std::floor(amax / step));
        // Ray 0 lies on the positive x axis. It is added for these two axis kinds; otherwise the
        // rays start at 1.
        if (s0 == 1 && (s.axisKind == kAxisYOnly || s.axisKind == kAxisPolar))
            s0 = 0;
        const Point2 px = metrics_.pixelSize;
        for (std::int32_t k = s0; k <= s1; ++k) {
            Point2 p = origin;
            // The ray is taken out to rmax and then clipped to the box less one pixel on each
            // side; a ray that misses the box is skipped.
            Point2 q{rmax * std::cos(k * step), rmax * std::sin(k * step)};
            if (ClipSegmentToBox(box.xMin + px.x, box.xMax - px.x, box.yMin + px.y, box.yMax - px.y,
                                 p, q, false))
                DrawSegment(dc, view_, p, q, false);
        }
    }
    dc.SelectObject(oldPen);
}

bool CoordinatePainter::DrawPolarCircle(TDC& dc, const Point2& c, Real r, Real a0, Real a1) {
    const Real diameter = 2 * r * std::fmax(view_.pixelsPerUnit.x, view_.pixelsPerUnit.y);
    const Real areaSize = std::fmax(std::fmax(view_.area.width, view_.area.height), 256);
    // For an area of 800 by 600 pixels, circles up to 3200 pixels across go to the device. The
    // negated form sends a NaN diameter to the chords as well.
    if (!(diameter <= kShapeLimit * areaSize))
        return DrawArcAsChords(dc, c, r, a0, a1);
    const int left = RoundToInt(view_.XToPixelF(c.x - r));
    const int top = RoundToInt(view_.YToPixelF(c.y + r));
    // GDI leaves out the right and bottom edges of a bounding rectangle, hence the extra pixel on
    // these two sides.
    const int right = RoundToInt(view_.XToPixelF(c.x + r)) + 1;
    const int bottom = RoundToInt(view_.YToPixelF(c.y - r)) + 1;
    if (std::fabs(a1 - a0 - kTwoPi) < 1e-16L) {
        const TBrush oldBrush = dc.GetBrush();
        // Ellipse fills its inside with the selected brush, which would paint over what is already
        // drawn there.
        dc.SelectStockObject(HOLLOW_BRUSH);
        const bool done = dc.Ellipse(left, top, right, bottom);
        dc.SelectObject(oldBrush);
        return done;
    }
    // Arc uses these points just for the directions of its two ends. By default it runs
    // counterclockwise, which matches rising angles with world y pointing up.
    const int xs = RoundToInt(view_.XToPixelF(c.x + r * std::cos(a0)));
    const int ys = RoundToInt(view_.YToPixelF(c.y + r * std::sin(a0)));
    const int xe = RoundToInt(view_.XToPixelF(c.x + r * std::cos(a1)));
    const int ye = RoundToInt(view_.YToPixelF(c.y + r * std::sin(a1)));
    return dc.Arc(left, top, right, bottom, xs, ys, xe, ye);
}

bool CoordinatePainter::DrawArcAsChords(TDC& dc, const Point2& c, Real r, Real a0, Real a1) {
    // Chords whose middle lies at most a quarter pixel inside the arc.
    const Real radius = r * std::fmax(view_.pixelsPerUnit.x, view_.pixelsPerUnit.y);
    // A chord over angle t bulges by about radius * t * t / 8. At 20000 pixels the angle is 0.01,
    // the bulge 0.25 pixel, and a full circle takes 629 chords. Small circles are held to at least
    // 64 chords per turn.
    const Real chordAngle = std::fmin(kTwoPi / 64, std::sqrt(2 / radius));
    const Real count = std::ceil(std::fabs(a1 - a0) / chordAngle);
    // An empty angle range or a NaN count falls back to a single chord.
    const int n =
        count >= 1 && count < kMaxChords ? static_cast<int>(count) : (count >= 1 ? kMaxChords : 1);
    Point2 p{c.x + r * std::cos(a0), c.y + r * std::sin(a0)};
    for (int k = 1; k <= n; ++k) {
        // Computed from k rather than added up, so the last chord ends at a1 without accumulated
        // error.
        const Real a = a0 + (a1 - a0) * k / n;
        const Point2 q{c.x + r * std::cos(a), c.y + r * std::sin(a)};
        DrawSegment(dc, view_, p, q, true);
        // The next chord starts at the very point where this one ended, which leaves no gaps.
        p = q;
    }
    return true;
}
