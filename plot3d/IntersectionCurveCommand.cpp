// "Schnittkurve ..." (menu "Zwei", popup "Schnitte"): the intersection curve of two chosen
// surfaces as a derived entry, made once per pair.
#include "plot3d/Commands3D.h"
#include "plot3d/IntersectionCurve.h"
#include "plot3d/PlotRWin.h"
#include "plot3d/SurfSelDlg.h"
#include "resources/Ids.h"

namespace {

// The curve of the pair, in either order; -1 when there is none.
int FindIntersectionCurve(const PlotInventory& inventory, const SurfacePair& pair) {
    for (int i = 0; i <= inventory.LastIndex; ++i) {
        const PlotItem& e = inventory[i];
        if (e.type != kIntersectionCurveType || e.derivedKind != pair.kind)
            continue;
        if ((e.firstSource == pair.first && e.secondSource == pair.second) ||
            (e.firstSource == pair.second && e.secondSource == pair.first))
            return i;
    }
    return -1;
}

void IntersectionCurve(TPlotRWin& w, UINT) {
    w.CmIntersectionCurve();
}

} // namespace

void TPlotRWin::CmIntersectionCurve() {
    SurfacePair pair;
    if (TSurfSelDlg(*this, pair).Execute() != IDOK)
        return;
    int index = FindIntersectionCurve(Inventory, pair);
    if (index < 0) {
        if (!HasRoom(true))
            return;
        AppendGraph(kIntersectionCurveType, 0, 1);
        index = Inventory.LastIndex;
        PlotItem& e = Inventory[index];
        e.firstSource = pair.first;
        e.secondSource = pair.second;
        e.derivedKind = pair.kind;
        ++GraphCounter;
        ComputeIntersectionCurve(index);
        AddGraphLabel();
        UpdateMenuState(true);
    }
    Modified = true;
    OpenIntersectionCurveDialog(index);
}

void RegisterIntersectionCurveCommand() {
    RegisterCommand3D(kCmIntersectionCurve, IntersectionCurve);
}
