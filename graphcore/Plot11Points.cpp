// TPlot11Win: points and point sequences drawn as markers with their coordinate lines and
// curves, for every member of the entry's family.
#include <algorithm>

#include "base/Clock.h"
#include "formula/VarTable.h"
#include "framework/frame2d/FramePens.h"
#include "graphcore/EntryTypeCodes.h"
#include "graphcore/Plot11Win.h"
#include "graphcore/PointEvaluation.h"
#include "platform/Messages.h"
#include "platform/Run.h"

using namespace type_code;

namespace {

// Positions in PlotFields::extraReals of a point entry.
constexpr int kLastPointReal = 0;    // the last computed point (three reals)
constexpr int kLowestValueReal = 3;  // point sequences: the values drawn lie in
constexpr int kHighestValueReal = 4; // [lowest, highest]

constexpr int kCylindrical = 1;
constexpr int kSpherical = 2;
constexpr int kRoundMarker = 1;

// The pens and the brush of a point entry, selected while it is drawn.
struct PointPens {
    TPen solid, dotted, thick;
    TBrush brush;
};

} // namespace

int TPlot11Win::DrawEntryByIndex(TDC& dc, int index) {
    return DrawEntry(dc, Inventory[index]);
}

namespace {

// The model point of value v of the entry (a point entry has the one value 0); false when it
// is not drawn.
class PointOfEntry {
public:
    PointOfEntry(TPlot11Win& w, PlotItem& e)
        : w_(w), e_(e), type_(e.type == kPointSequence ? std::uint16_t(e.typeSetting) : e.type) {}

    std::uint16_t Type() const { return type_; }

    bool At(Real v, Point3& p) {
        if (e_.type == kPointSequence) {
            w_.SetVar(e_.tangentYLetter, v);
            if (v < e_.extraReals[kLowestValueReal] || v > e_.extraReals[kHighestValueReal])
                return false;
        }
        Point2 q;
        if (!PlanePoint(v, q))
            return false;
        if (type_ != kSpacePoint && !w_.MapPoint(q))
            return false;
        p = {q.x, q.y, 0};
        if (type_ == kSpaceCurve || type_ == kSpacePoint)
            return SpacePoint(p);
        return true;
    }

private:
    bool Value(int k, Complex& z) { return FiniteValue(w_, e_.trees[k].get(), z); }

    // (x, y) before the map; kept as the entry's last point.
    bool PlanePoint(Real v, Point2& q) {
        Complex a, b;
        if (type_ == kExplicit) {
            if (!Value(1, b))
                return false;
            q = {v, b.re};
            return true;
        }
        const bool complexPoint = e_.altMode != 0 && e_.type == kPlanePoint;
        if (!Value(0, a) || (!complexPoint && !Value(1, b)))
            return false;
        q = complexPoint ? Point2{a.re, a.im} : Point2{a.re, b.re};
        if (type_ == kPlanePoint && e_.arrowOption != 0 && !PolarToCartesianInPlace(q))
            return false;
        Keep({q.x, q.y, 0});
        return true;
    }

    bool SpacePoint(Point3& p) {
        Complex z;
        if (!Value(2, z))
            return false;
        p.z = z.re;
        if (type_ == kSpacePoint && e_.typeChoice == kCylindrical) {
            Point2 polar{p.x, p.y};
            if (!PolarPointToCartesian(polar))
                return false;
            p.x = polar.x;
            p.y = polar.y;
        } else if (type_ == kSpacePoint && e_.typeChoice == kSpherical &&
                   !SphericalToCartesian(p)) {
            return false;
        }
        Keep(p);
        Point3 mapped = p;
        return w_.IsPointVisible(p) && w_.MapPoint3D(mapped);
    }

    void Keep(const Point3& p) {
        e_.extraReals[kLastPointReal] = p.x;
        e_.extraReals[kLastPointReal + 1] = p.y;
        e_.extraReals[kLastPointReal + 2] = p.z;
    }

    TPlot11Win& w_;
    PlotItem& e_;
    std::uint16_t type_;
};

} // namespace

int TPlot11Win::DrawEntry(TDC& dc, PlotItem& entry) {
    const TRun busy(*this); // the points are drawn in a loop that polls the keys
    const int penWidth = RecordPenWidth(entry.pen.penWidth); // the marker size
    const int markerSize = DeviceLineWidth(dc, penWidth);
    const int colour = ValidColourIndex(entry.pen.colourIndex);
    const COLORREF fill =
        GetColour(entry.pen.penStyle == 0 ? colour : ColourSlots[kSlotBackground]);
    const PointPens pens{MakePenFromParts(colour, 1, 0), MakePenFromParts(colour, 1, 1),
                         MakePenFromParts(colour, 2, 0), TBrush(fill)};
    dc.SelectObject(pens.brush);
    dc.SelectObject(pens.solid);

    const FamilyPlan family =
        FamilyPlan::Of(entry.familyOn != 0, entry.familySteps, entry.familyMin, entry.familyMax);
    const bool animated = entry.familyOn != 0 && entry.familySteps < 0;
    const bool sequence = entry.type == kPointSequence;
    const int values = sequence ? std::max<int>(entry.linkedNumber, 0) : 1;
    PointOfEntry points(*this, entry);
    const int key = RunFamily(
        family, [&](Real value) { SetVar(entry.familyLetter, value); },
        [&](int) {
            for (int k = 0; k < values; ++k) {
                const Real v = sequence && k < int(entry.reals.size()) ? entry.reals[k] : 0;
                Point3 p;
                if ((sequence && k >= int(entry.reals.size())) || !points.At(v, p))
                    continue;
                Point2 s;
                TransformPoint(p, s, 0);
                entry.rangeMin1 = s.x;
                entry.rangeMin2 = s.y;
                TPoint pixel;
                if (PictexRunning())
                    PictexMarkerAt(s, penWidth, entry.pen.penStyle != 0);
                else if (WorldToPixel(s.x, s.y, pixel))
                    DrawMarker(dc, pixel.x, pixel.y, kRoundMarker, markerSize);
                if (entry.polynomial != 0 && MapperWindow == 0)
                    DrawCoordinateLines(dc, entry, p, pens.dotted, pens.thick);
                DrawCoordinateCurves(dc, entry, pens.solid, pens.dotted, pens.thick);
            }
            return animated ? ShowMemberAndWait(dc, entry.typeWord) : 0;
        });
    dc.RestorePen();
    dc.RestoreBrush();
    if (key != 0)
        return key;
    return PollStepKey();
}
