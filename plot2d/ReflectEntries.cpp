// Reflections, turns and shifts of 2-D entries: copies of their sources whose trees are the
// images under a move of the plane. The move's coefficients are the entry's texts 0-2, parsed
// again at every rebuild, so the images follow their sources and parameters stay symbolic.
#include <array>
#include <optional>
#include <string>

#include "formula/ExprTree.h"
#include "graphcore/EntryTypeCodes.h"
#include "plot2d/DerivedWork.h"
#include "plot2d/MoveKinds.h"
#include "plot2d/PlotAWin.h"
#include "plot2d/ReflectTrees.h"
#include "tools/CombineDlg.h"

using namespace type_code;

namespace {

constexpr std::int16_t kDottedPen = 1;

// The texts a, b, c of the mirror line a x + b y = c of the axis kinds.
std::array<std::string_view, 3> AxisLine(std::int16_t kind) {
    // Read as a x + b y = c, the x axis is y = 0, the y axis is x = 0 and the default is x - y =
    // 0, the diagonal. The general line does not come here, because NewTransformed uses its own
    // texts.
    switch (kind) {
    case kKindXAxis: return {"0", "1", "0"};
    case kKindYAxis: return {"1", "0", "0"};
    default: return {"1", "-1", "0"};
    }
}

bool IsCurve(std::uint16_t type) {
    return type == kExplicit || type == kPolar || type == kParametric;
}

} // namespace

// Makes the entry's trees anew from its source and its move. The source must have a lower index,
// which rules out cycles and lets a rebuild in index order find each source finished. Every return
// of false comes before the first change to the entry, so a failed rebuild leaves its old trees in
// place.
bool TPlotAWin::RebuildTransformed(int i) {
    PlotItem& e = Inventory[i];
    if (!HasEntry(e.firstSource) || e.firstSource >= i)
        return false;
    // The texts the kind reads, parsed; a shift may not hold X or Y.
    std::array<TreePtr, 3> p;
    // Only the texts that the kind reads are parsed, so a faulty text it does not use cannot stop
    // the rebuild. A slot of p that was not asked for stays empty.
    const auto parse = [&](std::initializer_list<int> ks) {
        for (int k : ks) {
            ParseResult r = Parse(e.texts[std::size_t(k)]);
            if (r.code != 0 || (e.derivedKind == kKindShift && CheckNoXY(r.tree.get()) != 0))
                return false;
            p[std::size_t(k)] = std::move(r.tree);
        }
        return true;
    };
    std::optional<PlaneMove> move;
    switch (e.derivedKind) {
    case kKindXAxis: move = PlaneMove::XAxis(); break;
    case kKindYAxis: move = PlaneMove::YAxis(); break;
    case kKindDiagonal: move = PlaneMove::Diagonal(); break;
    case kKindLine:
        if (parse({0, 1, 2}))
            move = PlaneMove::Line(p[0].get(), p[1].get(), p[2].get());
        break;
    case kKindPointReflection:
        if (parse({1, 2}))
            move = PlaneMove::PointReflection(p[1].get(), p[2].get());
        break;
    case kKindTurn:
        if (parse({0, 1, 2}))
            move = PlaneMove::Turn(p[0].get(), p[1].get(), p[2].get());
        break;
    case kKindShift:
        if (parse({0, 1}))
            move = PlaneMove::Shift(p[0].get(), p[1].get());
        break;
    default: break;
    }
    // Reached without a move when a text was rejected or the kind is not one of the moves.
    if (!move)
        return false;

    const PlotItem& s = Inventory[e.firstSource];
    for (TreePtr& tree : e.trees)
        tree.reset();
    for (std::size_t k = 0; k < 4; ++k)
        e.trees[k].reset(CloneTree(s.trees[k].get()));
    // Type, arrow option and range are taken from the source each time because MoveEntryTrees
    // changes them in place. A range 0..1 shifted by 2 becomes 2..3; starting from the entry's own
    // values, the next rebuild would give 4..5. Likewise a turned explicit graph has become
    // parametric and must start as explicit again.
    e.type = s.type;
    e.arrowOption = s.arrowOption;
    e.rangeMin1 = s.rangeMin1;
    e.rangeMax1 = s.rangeMax1;
    MoveEntryTrees(Engine(), e, *move);
    // Has to follow the move, which may have changed the type that these trees depend on.
    MakeTypeTrees(i);
    MakeDerivatives(i);
    if (IsCurve(e.type))
        MakeCurvature(i);
    if (e.type == kImplicit) { // the curve is searched again at its next drawing
        e.FreeAttachedItems();
        e.paramOption = 1;
        e.boundsOn = 1;
    }
    DescribeEntry(i);
    return true;
}

// The line's equation stands in its own texts, so unlike an image it takes nothing from its
// source.
void TPlotAWin::RebuildMirrorLine(int i) {
    CompileEntry(i);
    DescribeEntry(i);
}

// Appends the image as the last entry and, if asked, its mirror line after it. When the image
// cannot be built or the work was stopped, the new slot is freed and the index lowered again, so
// the inventory keeps its former length.
void TPlotAWin::NewTransformed(int source, std::int16_t kind, std::string_view a,
                               std::string_view b, std::string_view c, bool showLine) {
    if (!HasEntry(source) || !HasRoom(true))
        return;
    const DerivedWork work(*this);
    const int i = ++Inventory.LastIndex;
    const PlotItem& from = Inventory[source];
    PlotItem& e = Inventory[i];
    e.Init(static_cast<std::int16_t>(from.type), 0, kDefaultStepCount);
    e.CopyFrom(from, true);
    if (from.type == kExplicit)
        e.ClearOptionFlags();
    e.polarOption = 0;
    // Kind, source and texts replace what the copy brought along and must be set before
    // RebuildTransformed, which finds the move from them.
    e.derivedKind = kind;
    e.firstSource = static_cast<std::int16_t>(source);
    e.secondSource = -1;
    e.SetText(0, a);
    e.SetText(1, b);
    e.SetText(2, c);
    e.FreeAttachedItems();
    e.FreeMarkedPoints();
    if (!RebuildTransformed(i) || work.Stopped()) {
        e.Free();
        --Inventory.LastIndex;
        return;
    }
    AddGraphLabel();
    Inventory.Name(i).Clear();

    // Turns and shifts have no mirror, hence the limit on the kind. Room is tested again because
    // the image has just taken a slot; if none is left, the image stays without its line.
    if (showLine && kind <= kKindLine && Inventory.HasRoom()) {
        const std::array<std::string_view, 3> line =
            kind == kKindLine ? std::array<std::string_view, 3>{a, b, c} : AxisLine(kind);
        AppendGraph(kLine, 0, 1, {line[0], line[1], line[2]});
        const int j = Inventory.LastIndex;
        PlotItem& mirror = Inventory[j];
        mirror.pen = {0, 1, kDottedPen};
        mirror.derivedKind = kKindMirrorLine;
        // The line names the image as its source, not the graph that was reflected.
        mirror.firstSource = static_cast<std::int16_t>(i);
        mirror.secondSource = -1;
        RebuildMirrorLine(j);
        AddGraphLabel();
    }
    UpdateMenuState(true);
    ScanUsedSymbols();
    InvalidateGraphs();
}

// True means that the kind is a construction handled here, not that the rebuild succeeded: the
// result of RebuildTransformed is dropped. False leaves the entry untouched.
bool TPlotAWin::RebuildConstruction(int i) {
    switch (Inventory[i].derivedKind) {
    case 68: RebuildDerivative(i); return true;
    case kKindMirrorLine: RebuildMirrorLine(i); return true;
    case kKindXAxis:
    case kKindYAxis:
    case kKindDiagonal:
    case kKindLine:
    case kKindPointReflection:
    case kKindTurn:
    case kKindShift: RebuildTransformed(i); return true;
    case 82: RebuildRoulette(i); return true;
    case 83: RebuildEvolute(i); return true;
    default:
        if (!IsCombinationKind(Inventory[i].derivedKind))
            return false;
        RebuildCombination(*this, i);
        return true;
    }
}
