// Roulette entries: made from the roulette dialog's numbers, their trees copied from the
// source's curve and tangent trees, and the point of the rolling circle at one t.
#include "graphcore/PlotWin.h"
#include "plot2d/Roulette.h"

#include <cmath>

#include "formula/ExprTree.h"
#include "framework/docwin/ErrorCodes.h"
#include "graphcore/EntryTypeCodes.h"
#include "plot2d/DerivedWork.h"
#include "plot2d/PlotAWin.h"

using namespace type_code;

namespace {

constexpr Real kShortest = 1e-16L;

bool ValueOf(TPlotWin& w, const TreePtr& tree, Real& v) {
    if (!tree || !w.Evaluate(tree.get()))
        return false;
    v = tree->value.re;
    return std::isfinite(v);
}

Point2 Turned(const Point2& p, Real phi) {
    const Real c = std::cos(phi), s = std::sin(phi);
    return {p.x * c - p.y * s, p.x * s + p.y * c};
}

} // namespace

bool RoulettePoint(TPlotWin& w, PlotItem& e, RollState& state, bool backwards, Point2& result) {
    Point2 p, d;
    if (!ValueOf(w, e.trees[0], p.x) || !ValueOf(w, e.trees[1], p.y))
        return false;
    // The circle rolls on over a sample without a tangent: the arc keeps growing.
    const Real chord = std::hypot(p.x - state.contact.x, p.y - state.contact.y);
    state.arc = state.arc < 0 ? 0 : state.arc + (chord * chord < kShortest ? 0 : chord);
    state.contact = p;
    if (!ValueOf(w, e.trees[4], d.x) || !ValueOf(w, e.trees[5], d.y))
        return false;
    const Real length = std::hypot(d.x, d.y);
    const Real r = e.extraReals[kRouletteRadiusReal];
    if (!(length >= kShortest) || !(r > 0))
        return false;
    const bool left = e.altMode != 0;
    // From the centre M to the contact point P: the tangent turned by a quarter away from
    // the side the circle is on.
    Point2 n{d.x * r / length, d.y * r / length};
    n = left ? Point2{n.y, -n.x} : Point2{-n.y, n.x};
    const Point2 centre{p.x - n.x, p.y - n.y};
    Real phi = state.arc / r;
    if (backwards)
        phi = -phi;
    if (left)
        phi = -phi;
    const Real ratio = e.extraReals[kRouletteArmReal] / r;
    const Point2 arm = Turned(n, phi);
    result = {centre.x + ratio * arm.x, centre.y + ratio * arm.y};
    return true;
}

std::uint16_t TPlotAWin::NewRoulette(int source, bool left, Real min, Real start, Real max,
                                     Real radius, Real arm) {
    if (!Inventory.HasRoom())
        return kErrNoMoreRoom;
    if (!HasEntry(source))
        return kErrNothingToDo;
    const DerivedWork work(*this);
    AppendGraph(kTypeRoulette, min, max);
    const int i = Inventory.LastIndex;
    PlotItem& e = Inventory[i];
    e.derivedKind = kDerivedRoulette;
    e.firstSource = static_cast<std::int16_t>(source);
    e.secondSource = -1;
    e.typeSetting = static_cast<std::int16_t>(Inventory[source].type);
    e.extraReals[kRouletteStartReal] = start;
    e.extraReals[kRouletteRadiusReal] = radius;
    e.extraReals[kRouletteArmReal] = arm;
    e.extraReals[kRouletteInverseRadiusReal] = 1 / radius;
    e.extraReals[kRouletteArmRatioReal] = arm / radius;
    e.extraReals[kRouletteArmRatioReal + 1] = 0;
    e.altMode = left ? 1 : 0;
    RebuildRoulette(i);
    if (work.Stopped()) { // not built whole: not added
        DropLastEntry();
        return 0;
    }
    AddGraphLabel();
    UpdateMenuState(true);
    DrawNewGraph(i);
    return 0;
}

bool TPlotAWin::RebuildRoulette(int i) {
    PlotItem& e = Inventory[i];
    for (TreePtr& tree : e.trees)
        tree.reset();
    if (HasEntry(e.firstSource) && e.firstSource < i) {
        const PlotItem& s = Inventory[e.firstSource];
        for (int k : {0, 1, 4, 5})
            e.trees[std::size_t(k)].reset(CloneTree(s.trees[std::size_t(k)].get()));
        if (s.type == kExplicit) {
            e.trees[0].reset(NewNode(kVarT));
            RenameXToT(e.trees[1].get());
            RenameXToT(e.trees[5].get());
        }
    }
    DescribeEntry(i);
    return true;
}
