// Derivative entries: a deep copy of a curve whose trees are the derivatives of the source's,
// rebuilt whenever the source changes. A derivative of a derivative has order 2.
#include "formula/ExprTree.h"
#include "graphcore/EntryTypeCodes.h"
#include "plot2d/DerivedWork.h"
#include "plot2d/PlotAWin.h"

using namespace type_code;

namespace {

constexpr std::int16_t kKindDerivative = 68;

} // namespace

void TPlotAWin::NewDerivative(int source) {
    if (!HasEntry(source))
        return;
    const std::uint16_t type = Inventory[source].type;
    if (type != kExplicit && type != kPolar && type != kParametric)
        return;
    if (!HasRoom(true))
        return;
    // Lives until the function returns, so the first drawing falls into the same run as the
    // building.
    const DerivedWork work(*this);
    const int i = ++Inventory.LastIndex;
    const PlotItem& from = Inventory[source];
    PlotItem& e = Inventory[i];
    e.Init(static_cast<std::int16_t>(type), 0, kDefaultStepCount);
    e.CopyFrom(from, true);
    e.ClearOptionFlags();
    e.derivedKind = kKindDerivative;
    e.firstSource = static_cast<std::int16_t>(source);
    e.secondSource = -1;
    // A derivative passes its order on: a plain curve gives 0 + 1 = 1, the derivative of that
    // entry 1 + 1 = 2.
    const std::uint16_t order = from.derivedKind == kKindDerivative ? from.entryWord : 0;
    e.entryWord = static_cast<std::uint16_t>(order + 1);
    // A stop discards the entry even when its trees were built; being the last one, it goes by
    // stepping LastIndex back.
    if (!RebuildDerivative(i) || work.Stopped()) {
        e.Free();
        --Inventory.LastIndex;
        return;
    }
    Inventory.Name(i).Clear();
    UpdateMenuState(true);
    AddGraphLabel();
    ScanUsedSymbols();
    DrawNewGraph(i);
}

bool TPlotAWin::RebuildDerivative(int i) {
    PlotItem& e = Inventory[i];
    // The source must stand before its derivative, so a rebuild in inventory order finds it
    // already renewed and no entry derives from itself.
    if (!HasEntry(e.firstSource) || e.firstSource >= i)
        return false;
    const PlotItem& s = Inventory[e.firstSource];
    if (s.type != e.type)
        return false;
    bool done = false;
    switch (e.type) {
    case kExplicit:
        // Carried over undifferentiated, as a clone because each entry owns its trees.
        e.trees[0].reset(CloneTree(s.trees[0].get()));
        done = Differentiate(s.trees[1].get(), kVarX, e.trees[1]);
        break;
    case kPolar: done = Differentiate(s.trees[2].get(), kVarT, e.trees[2]); break;
    case kParametric:
        done = Differentiate(s.trees[0].get(), kVarT, e.trees[0]) &&
               Differentiate(s.trees[1].get(), kVarT, e.trees[1]);
        break;
    default: return false;
    }
    if (!done) {
        // One failed component drops every tree: x' may be new while y is still the copied or
        // earlier one.
        for (TreePtr& tree : e.trees)
            tree.reset();
        return false;
    }
    MakeTypeTrees(i);
    MakeDerivatives(i);
    MakeCurvature(i);
    DescribeEntry(i);
    return true;
}
