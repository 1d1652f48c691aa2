// TPlotCWin: the decorations of point entries: "Anker", the perpendiculars from the point to
// both axes, and "Bogen" of a point in (r;t), the radius to the origin and the arc of radius r
// from angle 0 to t.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "formula/ExprTree.h"
#include "formula/TreeBuilders.h"
#include "graphcore/EntryTypeCodes.h"
#include "plot2d/PlotCWin.h"

namespace {

constexpr int kPictexDots = 1;
constexpr int kMaxArcSteps = 10000;
// Positions in PlotFields::extraReals of a point entry: its cartesian position.
constexpr int kPointReal = 0;

// The option bytes of a point entry as its equation dialog sets them.
bool AnchorDotted(const PlotItem& e) {
    return e.polarOption != 0;
}
bool HasArc(const PlotItem& e) {
    return e.periodic != 0;
}
bool ArcDotted(const PlotItem& e) {
    return e.paramOption != 0;
}
bool Thick(const PlotItem& e) {
    return e.pointOption != 0;
}

// The pen of a decoration on dc while it lives: dotted with gaps in the background colour,
// else thick when the entry asks for it, else the pen dc holds.
class DecorationPen {
public:
    DecorationPen(TPlotCWin& w, TDC& dc, bool dotted, bool thick, const TPen& dottedPen,
                  const TPen& thickPen)
        : dc_(dc), selected_(dotted || thick), style_(dotted ? kPictexDots : 0) {
        if (dotted) {
            dc.SelectObject(dottedPen);
            dc.SetBkColor(w.GetColour(w.ColourSlots[kSlotBackground]));
        } else if (thick) {
            dc.SelectObject(thickPen);
        }
    }
    ~DecorationPen() {
        if (selected_)
            dc_.RestorePen();
    }
    DecorationPen(const DecorationPen&) = delete;
    DecorationPen& operator=(const DecorationPen&) = delete;
    int Style() const { return style_; }

private:
    TDC& dc_;
    bool selected_;
    int style_;
};

void DrawClippedSegment(TPlotCWin& w, TDC& dc, const Point2& a, const Point2& b, int style) {
    PassTarget pass = w.TargetFor(dc);
    (*pass).DashStyle(style, false);
    (*pass).Segment(a, b, true);
    (*pass).DashStyle(0, true);
}

} // namespace

void TPlotCWin::DrawCoordinateLines(TDC& dc, PlotItem& entry, const Point3& p, const TPen& dotted,
                                    const TPen& thick) {
    const DecorationPen pen(*this, dc, AnchorDotted(entry), Thick(entry), dotted, thick);
    DrawClippedSegment(*this, dc, {p.x, 0}, {p.x, p.y}, pen.Style());
    DrawClippedSegment(*this, dc, {0, p.y}, {p.x, p.y}, pen.Style());
}

void TPlotCWin::DrawCoordinateCurves(TDC& dc, PlotItem& entry, const TPen& solid,
                                     const TPen& dotted, const TPen& thick) {
    const ExprNode* r = entry.trees[0].get();
    const ExprNode* t = entry.trees[1].get();
    if (entry.type != type_code::kPlanePoint || entry.arrowOption == 0 || !HasArc(entry) || !r ||
        !t)
        return;
    constexpr Real kTurn = 2 * std::numbers::pi_v<Real>;
    Real angle = t->value.re;
    if (!(std::fabs(angle) <= kTurn))
        angle = kTurn; // a full circle
    const DecorationPen pen(*this, dc, ArcDotted(entry), Thick(entry), dotted, thick);
    const Point2 point{entry.extraReals[kPointReal], entry.extraReals[kPointReal + 1]};
    DrawClippedSegment(*this, dc, point, {0, 0}, 0);
    TreePtr radius(NewConstantNode(r->value.re));
    TreePtr variable(NewNode(kVarT));
    ExprNode *x = nullptr, *y = nullptr;
    BuildPolarXY(radius.get(), variable.get(), x, y);
    const TreePtr xTree(x), yTree(y);
    const int steps = std::clamp<int>(entry.meshDivisions2, 1, kMaxArcSteps);
    DrawParamCurve(dc, xTree.get(), yTree.get(), std::min<Real>(0, angle), std::max<Real>(0, angle),
                   steps, ArcDotted(entry));
}
