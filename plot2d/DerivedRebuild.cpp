// Derived entries follow their sources: after an edit, a compile or a read, every entry derived
// from a changed one is rebuilt in inventory order, where a derived entry stands after its
// sources, all of them in one run of the window. Polynomials through points read from a document
// take their points back.
#include <algorithm>
#include <optional>
#include <vector>

#include "graphcore/DerivedOrder.h"
#include "plot2d/DerivedWork.h"
#include "plot2d/IntegralCurve.h"
#include "plot2d/PlotCWin.h"

namespace {

constexpr std::size_t kPolynomialPoints = 9;

} // namespace

void TPlotCWin::RebuildDerived(int i) {
    // Opened at the first entry to rebuild: an edit without derived entries runs nothing. A stop
    // keeps every entry: each is rebuilt all the same (the evaluations inside end at once), and
    // the next drawing draws them.
    std::optional<DerivedWork> work;
    ForEachDerivedToRebuild(Inventory, i, [&](int j) {
        if (!work)
            work.emplace(*this);
        // Kinds whose builders other tools bring are marked rebuilt all the same, so the
        // entries derived from them follow.
        if (!RebuildSharedDerived(j)) {
            if (Inventory[j].derivedKind == kDerivedIntegralCurve)
                RebuildIntegralCurve(j);
            else
                RebuildConstruction(j);
        }
        UpdateLabelText(j);
    });
    if (Inventory.LastIndex >= 0)
        ScanUsedSymbols();
}

void TPlotCWin::BuildVertexList(int i) {
    if (!HasEntry(i) || !IsLagrange(i))
        return;
    PlotItem& e = Inventory[i];
    e.points.resize(kPolynomialPoints);
    for (std::size_t k = 0; k < kPolynomialPoints; ++k)
        e.points[k] = {e.extraReals[2 * k], e.extraReals[2 * k + 1], 0};
    RebuildPolynomial(i);
    SubstitutePolyCoeffs(i, e.trees[1].get());
}
