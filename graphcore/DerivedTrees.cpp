// The builders of derived trees of a graph window's entries: each completes or replaces trees
// of one entry (EntryTrees.h holds the work on the entry itself).
#include "graphcore/EntryTrees.h"
#include "graphcore/PlotWin.h"
#include "graphcore/SurfaceTrees.h"

void TPlotWin::MakeTypeTrees(int i) {
    CompleteTypeTrees(Engine(), Inventory[i]);
}

void TPlotWin::MakeCurvature(int i) {
    BuildCurvature(Engine(), Inventory[i], Dimension);
}

void TPlotWin::MakeEvoluteTrees(int i) {
    PlotItem& evolute = Inventory[i];
    const int source = evolute.firstSource;
    if (source < 0 || source > Inventory.LastIndex || source == i) {
        evolute.trees[0].reset();
        evolute.trees[1].reset();
        return;
    }
    BuildEvolute(Engine(), evolute, Inventory[source]);
}

void TPlotWin::MakeRevolutionTrees(int i) {
    BuildRevolution(Engine(), Inventory[i]);
}

std::uint16_t TPlotWin::ParseCoordinateTriple(std::string_view text, std::array<TreePtr, 3>& out) {
    return ::ParseCoordinateTriple(Engine(), text, out);
}

void TPlotWin::MakePlaneParametrization(int i) {
    BuildPlaneParametrization(Engine(), Inventory[i]);
}

TreePtr TPlotWin::PlaneEquation(int i, std::int32_t& mode) {
    return PlaneEquationOf(Inventory[i], mode);
}

void TPlotWin::RenameVarInEntry(int i, NodeCode from, NodeCode to) {
    RenameVarInTrees(Inventory[i], from, to);
}
