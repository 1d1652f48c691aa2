// TPlot11Win: parametric curves from component trees, points of surface entries and the cross
// marker of the overlays.
#include <cmath>

#include "formula/VarTable.h"
#include "graphcore/EntryTypeCodes.h"
#include "graphcore/Plot11Win.h"
#include "graphcore/PointEvaluation.h"

using namespace type_code;

namespace {

constexpr int kSlotU = 21;
constexpr int kCrossArm = 7; // pixels from the centre of the cross to its ends

// Joins the drawable points of T = t0 + j (t1 - t0) / n, j = 0 to n (t1 exactly at n), that
// at(T, world point) reports; a point that is not drawable or outside the view breaks the curve,
// and dashed breaks it after every odd j. In a PiCTeX export every piece is one curve.
template <typename At>
void DrawSampled(TPlot11Win& w, TDC& dc, Real t0, Real t1, int n, bool dashed, At at) {
    if (n < 1)
        return;
    const bool tex = w.PictexRunning();
    const Real dt = (t1 - t0) / n;
    bool joined = false; // the previous point belongs to the same piece
    Point2 previous;
    auto endPiece = [&] {
        if (tex && joined)
            w.Pictex.PictexEndCurve();
        joined = false;
    };
    for (int j = 0; j <= n; ++j) {
        Point2 p;
        if (!at(j == n ? t1 : t0 + j * dt, p) || !w.InView(p.x, p.y)) {
            endPiece();
            continue;
        }
        if (tex) {
            if (!joined)
                w.Pictex.PictexBeginCurve();
            w.Pictex.PictexCurvePoint(p);
        } else if (joined) {
            w.DrawSegment(dc, previous, p, false);
        }
        previous = p;
        joined = true;
        if (dashed && j % 2 == 1)
            endPiece();
    }
    endPiece();
}

} // namespace

void TPlot11Win::DrawParamCurve(TDC& dc, ExprNode* x, ExprNode* y, Real t0, Real t1, int n,
                                bool dashed) {
    ExprNode* const trees[2] = {x, y};
    DrawSampled(*this, dc, t0, t1, n, dashed, [&](Real t, Point2& p) {
        SetVar(kSlotT, t);
        Real v[2];
        if (!RealValues(*this, trees, v))
            return false;
        p = {v[0], v[1]};
        return true;
    });
}

void TPlot11Win::DrawParamCurve3D(TDC& dc, ExprNode* x, ExprNode* y, ExprNode* z, Real t0, Real t1,
                                  int n, bool dashed) {
    ExprNode* const trees[3] = {x, y, z};
    DrawSampled(*this, dc, t0, t1, n, dashed, [&](Real t, Point2& p) {
        SetVar(kSlotT, t);
        Real v[3];
        if (!RealValues(*this, trees, v))
            return false;
        const Point3 q{v[0], v[1], v[2]};
        p = ProjectPoint(q);
        return dashed || !IsPointHidden(q);
    });
}

bool TPlot11Win::ProjectSurfacePoint(int index, Point3& p, Real u, Real v) {
    const PlotItem& e = Inventory[index];
    ExprNode* const trees[3] = {e.trees[0].get(), e.trees[1].get(), e.trees[2].get()};
    if (e.type == kExplicitSurface || e.type == kCylindricalSurface) {
        const bool cylindrical = e.type == kCylindricalSurface;
        SetVar(cylindrical ? kSlotR : VarTable::kX, u);
        SetVar(cylindrical ? kSlotT : VarTable::kY, v);
        Complex z;
        if (!FiniteValue(*this, trees[2], z))
            return false;
        p = cylindrical ? Point3{u * std::cos(v), u * std::sin(v), z.re} : Point3{u, v, z.re};
        return true;
    }
    SetVar(kSlotT, u);
    SetVar(kSlotU, v);
    Real r[3];
    if (!RealValues(*this, trees, r))
        return false;
    p = {r[0], r[1], r[2]};
    return true;
}

void TPlot11Win::DrawMarker(TDC& dc, const Point2& p) {
    TPoint c;
    if (!WorldToPixel(p.x, p.y, c))
        return;
    const TRect client = GetClientRect();
    if (c.x < kCrossArm || c.y < kCrossArm || c.x + kCrossArm > client.Width() ||
        c.y + kCrossArm > client.Height())
        return;
    dc.MoveTo(c.x, c.y - kCrossArm);
    dc.LineTo(c.x, c.y + kCrossArm);
    dc.MoveTo(c.x - kCrossArm, c.y);
    dc.LineTo(c.x + kCrossArm, c.y);
}
