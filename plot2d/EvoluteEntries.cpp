// Evolute entries: the parametric curve of the centres of curvature of a curve, built
// symbolically from its derivative trees and rebuilt whenever the source changes.
#include "framework/docwin/ErrorCodes.h"
#include "graphcore/EntryTypeCodes.h"
#include "graphcore/PlotWin.h"
#include "plot2d/DerivedWork.h"
#include "plot2d/PlotAWin.h"

using namespace type_code;

namespace {

constexpr std::int16_t kKindEvolute = 83;

} // namespace

std::uint16_t TPlotAWin::NewEvolute(int source) {
    if (!Inventory.HasRoom())
        return kErrNoMoreRoom;
    if (!HasEntry(source))
        return kErrNothingToDo;
    const DerivedWork work(*this);
    const PlotItem& from = Inventory[source];
    AppendGraph(kParametric, from.rangeMin1, from.rangeMax1);
    const int i = Inventory.LastIndex;
    PlotItem& e = Inventory[i];
    e.derivedKind = kKindEvolute;
    e.firstSource = static_cast<std::int16_t>(source);
    e.secondSource = -1;
    RebuildEvolute(i);
    if (work.Stopped()) { // not built whole: not added
        DropLastEntry();
        return 0;
    }
    AddGraphLabel();
    UpdateMenuState(true);
    DrawNewGraph(i);
    return 0;
}

bool TPlotAWin::RebuildEvolute(int i) {
    PlotItem& e = Inventory[i];
    for (TreePtr& tree : e.trees)
        tree.reset();
    e.polarOption = 0;
    if (e.firstSource < i)
        MakeEvoluteTrees(i);
    MakeTypeTrees(i);
    MakeDerivatives(i);
    MakeCurvature(i);
    DescribeEntry(i);
    return true;
}
