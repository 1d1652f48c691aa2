#include "plot3d/SlowSegments.h"

#include <cmath>
#include <numbers>

#include "base/GeometryConstants.h"
#include "formula/NodeCodes.h"
#include "formula/TreeBuilders.h"
#include "graphcore/FieldTrajectory.h"
#include "graphcore/Plot11Win.h"
#include "platform/DC.h"
#include "plot3d/Axes3DPainter.h"
#include "plot3d/SlowDrawing.h"

namespace {

using geometry::kTwoPi;
constexpr int kCylindrical = 1;
constexpr int kSpherical = 2;
constexpr int kArcStepsPerTurn = 120;
constexpr int kLastPointReal = 0; // the point's cartesian position among its extra reals

// An angle beyond a whole turn either way is drawn as one whole turn.
Real ArcAngle(Real a) {
    return std::fabs(a) <= kTwoPi ? a : kTwoPi;
}

// The arc (x, y, z)(T) for T from 0 to the angle (or from the angle to 0), 120 steps a turn.
void DrawArc(TPlot11Win& w, TDC& dc, ExprNode* x, ExprNode* y, ExprNode* z, Real angle,
             bool dashed) {
    const int steps =
        static_cast<int>(std::lround(std::fabs(angle / kTwoPi) * kArcStepsPerTurn)) + 2;
    w.DrawParamCurve3D(dc, x, y, z, std::fmin(0, angle), std::fmax(0, angle), steps, dashed);
}

} // namespace

int DrawSegment3D(TPlot11Win& w, TDC& dc, const Point3& a, const Point3& b, bool front, int pieces,
                  bool dashed) {
    return DrawCutSegment3D(w, dc, a, b, front, BoundedCount(pieces, kMaxLineSamples), dashed);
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
        if (DrawSegment3D(w, dc, p, foot, false, kCoordinateLinePieces, dots) == kAbortKey)
            return kAbortKey;
    return 0;
}

void DrawPointCoordinateArcs(TPlot11Win& w, TDC& dc, const PlotItem& entry, const TPen& dotted,
                             const TPen& thick) {
    const int system = entry.typeChoice;
    if (entry.periodic == 0 || (system != kCylindrical && system != kSpherical) ||
        !entry.trees[0] || !entry.trees[1] || !entry.trees[2])
        return;
    // The values the point drawer left in the three coordinate trees.
    const Real r = entry.trees[0]->value.re, p = entry.trees[1]->value.re,
               q = entry.trees[2]->value.re;
    const Point3 c{entry.extraReals[kLastPointReal], entry.extraReals[kLastPointReal + 1],
                   entry.extraReals[kLastPointReal + 2]};
    const bool dots = entry.paramOption != 0;
    const DecorationPen3D pen(w, dc, dots, entry.pointOption != 0, dotted, thick);
    const int pieces = entry.meshDivisions1;
    if (system == kCylindrical) {
        DrawSegment3D(w, dc, c, {0, 0, c.z}, false, pieces, dots);
        DrawSegment3D(w, dc, c, {c.x, c.y, 0}, false, pieces, dots);
    } else {
        DrawSegment3D(w, dc, c, {0, 0, 0}, false, pieces, dots);
    }
    const TreePtr radius(NewConstantNode(r)), azimuth(NewConstantNode(p)),
        polar(NewConstantNode(q)), height(NewConstantNode(c.z)), running(NewNode(kVarT));
    ExprNode *x = nullptr, *y = nullptr, *z = nullptr;
    if (system == kCylindrical) {
        BuildPolarXY(radius.get(), running.get(), x, y);
        const TreePtr xs(x), ys(y);
        DrawArc(w, dc, xs.get(), ys.get(), height.get(), ArcAngle(p), dots);
        return;
    }
    BuildSphericalXYZ(radius.get(), running.get(), polar.get(), x, y, z);
    {
        const TreePtr xs(x), ys(y), zs(z);
        DrawArc(w, dc, xs.get(), ys.get(), zs.get(), ArcAngle(p), dots);
    }
    BuildSphericalXYZ(radius.get(), azimuth.get(), running.get(), x, y, z);
    const TreePtr xs(x), ys(y), zs(z);
    DrawArc(w, dc, xs.get(), ys.get(), zs.get(), ArcAngle(q), dots);
}
