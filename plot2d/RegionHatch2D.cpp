// The regions given by inequalities in the 2-D graph pass: one dot in every 3 x 3 cell whose
// point satisfies the inequalities, at the cell offset of a hatch, so that regions hatched
// together keep separate dots.
#include "base/Random.h"
#include "graphcore/ShadeRecord.h"
#include "plot2d/PlotCWin.h"
#include "tools/RegionSampling.h"

namespace {

constexpr int kHatchStep = 3;
constexpr int kRandomPhases = 5;

// The hatch drawn for one inequality (entry) or their intersection (-1): each cell's test
// point at the phase's offset; on a printer with a wider pen a second pixel beside it.
void HatchRegion(TPlotCWin& w, TDC& dc, int entry, HatchPhase phase, COLORREF colour) {
    int step = kHatchStep;
    if (w.ScaledOutput && !w.Printing)
        step *= std::max<int>(1, w.OutputFactor);
    const bool widePixels = w.Printing && w.ExtraPrintPenWidth > 0;
    const PixelArea& area = w.View.area;
    const TFuncWin::SavedVariables saved(w);
    for (int c = area.left + phase.column; c < area.left + area.width; c += step) {
        const Real x = w.PixelToX(c);
        for (int r = area.top + phase.row; r < area.top + area.height; r += step) {
            if (!PointInRegion(w, {x, w.PixelToY(r), 0}, entry))
                continue;
            dc.SetPixel(c, r, colour);
            if (widePixels)
                dc.SetPixel(c + 1, r + 1, colour);
        }
    }
}

} // namespace

void TPlotCWin::DrawInequalityRegions(TDC& dc) {
    if ((WindowWord & kRegionCentroid) != 0 || !HasInequality(*this))
        return;
    if ((WindowWord & kRegionSeparate) == 0) {
        // The intersection changes its phase from one pass to the next.
        RandomGenerator& random = ProgramRandom();
        const int column = HatchPhaseOf(random.Next() % kRandomPhases).column;
        const int row = HatchPhaseOf(random.Next() % kRandomPhases).row;
        HatchRegion(*this, dc, -1, {column, row},
                    GetColour(ValidColourIndex(ColourSlots[kSlotRegion])));
        return;
    }
    int k = 0;
    for (int i = 0; i <= Inventory.LastIndex; ++i)
        if (IsInequality(Inventory[i]))
            HatchRegion(*this, dc, i, HatchPhaseOf(k++),
                        GetColour(ValidColourIndex(RegionColour(Inventory[i]))));
}
