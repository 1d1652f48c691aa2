// TPlotWin: whether a model point is visible (view, 3-D box, hidden by a surface), and one step
// of a curve drawn as a segment, a dot or a point of a PiCTeX curve.
#include <cmath>
#include <utility>

#include "graphcore/DiscClip.h"
#include "graphcore/EntryTypeCodes.h"
#include "graphcore/PlotWin.h"
#include "graphcore/PointEvaluation.h"
#include "platform/DC.h"

using namespace type_code;

namespace {

// The marker style of dots.
constexpr int kDotMarker = 1;
// Moving a point toward the observer this many times farther while a parametric surface is
// shown: their meshes are coarser.
constexpr Real kParametricLift = 10;

// False for NaN as well as for an infinity in either coordinate.
bool Finite(const Point2& p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}

} // namespace

// In two dimensions z stays as it was, and x and y are written back even when the mapping reports
// the point as undefined, so the caller must look at the result before using p.
bool TPlotWin::MapPointByDimension(Point3& p) {
    if (Dimension == kDimension3D)
        return MapPoint3D(p);
    Point2 q{p.x, p.y};
    const bool defined = MapPoint(q);
    p.x = q.x;
    p.y = q.y;
    return defined;
}

bool TPlotWin::IsPointVisible(const Point3& p) {
    if (Dimension != kDimension3D) {
        // The comparisons are strict: a point exactly on the border counts as outside, and so does
        // one with a NaN coordinate.
        const Rect4& box = View.viewBox;
        return box.xMin < p.x && p.x < box.xMax && box.yMin < p.y && p.y < box.yMax;
    }
    return InBox3(p) && !IsPointHidden(p);
}

bool TPlotWin::IsPointHidden(const Point3& p) {
    if (HiddenLines == 0)
        return false;
    // The test point q lies slightly in front of p, on the way to the observer. Without this lift
    // a point drawn on a surface could be reported as hidden by that same surface.
    Point3 lift = Observer - p;
    if (SetLength3(lift, HiddenLineTolerance) && ParametricSurfaces != 0)
        lift = kParametricLift * lift;
    const Point3 q = p + lift;
    for (int i = 0; i < Inventory.Count(); ++i) {
        const PlotItem& e = Inventory[i];
        if (e.visible == 0 || !e.IsMeshType(false))
            continue;
        bool hidden = false;
        switch (e.type) {
        case kExplicitSurface: hidden = HiddenByExplicit(i, q); break;
        case kCylindricalSurface: hidden = HiddenByCylindrical(i, q); break;
        case kImplicitSurface: hidden = HiddenByImplicit(i, q); break;
        case kPlane: hidden = HiddenByPlane(i, q); break;
        // Mesh types without a case of their own are tested as parametric surfaces.
        default: hidden = HiddenByParametric(i, q); break;
        }
        if (hidden)
            return true;
    }
    return false;
}

void TPlotWin::NoteParametricSurfaces() {
    // This is a flag and not a count. IsPointHidden reads it for its lift, so it has to be
    // refreshed after entries are added, removed, shown or hidden.
    ParametricSurfaces = 0;
    if (Dimension != kDimension3D)
        return;
    for (int i = 0; i <= Inventory.LastIndex; ++i)
        if (Inventory[i].visible && Inventory[i].IsParamSurface())
            ParametricSurfaces = 1;
}

bool TPlotWin::PlotPixel(TDC& dc, const Point2& p, int colour, int size) {
    TPoint pixel;
    // The finite test comes first, so the pixel conversion does not receive NaN or infinity.
    if (!Finite(p) || !WorldToPixel(p.x, p.y, pixel))
        return false;
    // The colour argument matters only for the single pixel; the marker call does not receive it.
    if (Printing || size > 0)
        DrawMarker(dc, pixel.x, pixel.y, kDotMarker, size);
    else
        dc.SetPixel(pixel.x, pixel.y, GetColour(colour));
    return true;
}

bool TPlotWin::DrawStepSegment(TDC& first, TDC* second, const Point3& p, Point2& previous,
                               int colour, int size) {
    Point2 out;
    TransformPoint(p, out, GetVar(kSlotT));
    // The next step starts from the point itself, not from where its piece left the view.
    Point2 from = std::exchange(previous, out);
    // An undefined point breaks the curve for two steps: this one fails on out, the next one on
    // from, because previous already holds the bad point. Clipping runs last and works on local
    // copies.
    if (!Finite(from) || !Finite(out) || !ClipSegmentToView(from, out))
        return false;
    TDC* follow = Follow != 0 ? second : nullptr;
    if (PictexRunning()) {
        // PiCTeX gets only the end of the step, after clipping.
        Pictex.PictexCurvePoint(out);
    } else if (Flash != 0) {
        PlotPixel(first, out, colour, size);
        if (follow != nullptr)
            PlotPixel(*follow, out, colour, size);
    } else {
        DrawSegment(first, from, out, false);
        if (follow != nullptr)
            DrawSegment(*follow, from, out, false);
    }
    return true;
}

void TPlotWin::DrawComponentSegments(TDC& first, TDC* second, Real previousT, const Point3& current,
                                     const Point3& previous) {
    const Real t = GetVar(kSlotT);
    const Real from[3] = {previous.x, previous.y, previous.z};
    const Real to[3] = {current.x, current.y, current.z};
    const int count = Dimension == kDimension3D ? 3 : 2;
    TDC* follow = Follow != 0 ? second : nullptr;
    for (int k = 0; k < count; ++k) {
        // Component k is drawn against T. If T goes from 1 to 1.5 while x goes from 2 to 3, the
        // segment for k = 0 runs from (1, 2) to (1.5, 3). An undefined component loses only its
        // own segment.
        const Point2 a{previousT, from[k]}, b{t, to[k]};
        if (!Finite(a) || !Finite(b))
            continue;
        DrawSegment(first, a, b, true);
        if (follow != nullptr)
            DrawSegment(*follow, a, b, true);
    }
}

int TPlotWin::ClipSegmentToDisc(const Point2& centre, Real radius, Point2& a, Point2& b,
                                bool both) {
    // The leading :: selects the free function; without it the method would call itself without
    // end.
    return ::ClipSegmentToDisc(centre, radius, a, b, both);
}
