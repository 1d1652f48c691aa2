/*
 * Turns a GridSpec into the two parametric entries that draw it, and back. Each edge of the
 * rectangle is held twice: the x edges bound the family parameter of the lines x = k and the curve
 * parameter of the lines y = k, and the y edges the other way round. SetGridOfEntries writes both
 * places, while GridOfEntries reads only the family side, so an edge has to be changed through
 * SetGridOfEntries to keep the two alike.
 */
#include "mapper/MapGrid.h"

#include <cmath>

#include "graphcore/EntryTypeCodes.h"
#include "graphcore/PlotItem.h"

namespace {

constexpr Real kLeastExtent = 1e-13L;
constexpr std::uint16_t kGridSteps = 50;
constexpr std::int16_t kNeverListed = -1;

bool CountValid(int n) {
    return n >= kMinGridDivisions && n <= kMaxGridDivisions;
}

} // namespace

bool GridSpec::CountsAndEdgesValid() const {
    return CountValid(xDivisions) && CountValid(yDivisions) && std::isfinite(xMin) &&
           std::isfinite(xMax) && std::isfinite(yMin) && std::isfinite(yMax);
}

bool GridSpec::IsOrderedValid() const {
    // The finite check comes first, so infinities and NaN never reach the sums. Equal edges such
    // as 2 and 2 fail.
    return CountsAndEdgesValid() && xMax >= xMin + kLeastExtent && yMax >= yMin + kLeastExtent;
}

void InitGridEntry(PlotItem& entry, const GridSpec& grid, bool linesX, std::int16_t colour) {
    entry.Init(static_cast<std::int16_t>(type_code::kParametric), colour, kGridSteps);
    // On a line x = k the first coordinate stays at k while the second runs with t.
    entry.SetText(0, linesX ? "k" : "t");
    entry.SetText(1, linesX ? "t" : "k");
    entry.familyOn = 1;
    entry.familyLetter = kGridFamilySlot;
    entry.typeSetting = kGridCurveSlot;
    entry.visible = 1;
    entry.typeMode = kNeverListed;
    // The other family's entry is a scratch copy: only this entry's half is taken.
    PlotItem scratch;
    if (linesX)
        SetGridOfEntries(entry, scratch, grid);
    else
        SetGridOfEntries(scratch, entry, grid);
}

GridSpec GridOfEntries(const PlotItem& linesX, const PlotItem& linesY) {
    GridSpec g;
    g.xMin = linesX.familyMin;
    g.xMax = linesX.familyMax;
    g.yMin = linesY.familyMin;
    g.yMax = linesY.familyMax;
    // The sign of a step count is dropped: -10 reads as 10 cells.
    g.xDivisions = static_cast<std::int16_t>(std::abs(linesX.familySteps));
    g.yDivisions = static_cast<std::int16_t>(std::abs(linesY.familySteps));
    return g;
}

void SetGridOfEntries(PlotItem& linesX, PlotItem& linesY, const GridSpec& grid) {
    linesX.rangeMin1 = grid.yMin;
    linesX.rangeMax1 = grid.yMax;
    linesX.familyMin = grid.xMin;
    linesX.familyMax = grid.xMax;
    linesX.familySteps = grid.xDivisions;
    linesY.rangeMin1 = grid.xMin;
    linesY.rangeMax1 = grid.xMax;
    linesY.familyMin = grid.yMin;
    linesY.familyMax = grid.yMax;
    linesY.familySteps = grid.yDivisions;
}

bool IsGridEntry(const PlotItem& entry) {
    return entry.type == type_code::kParametric && entry.typeSetting == kGridCurveSlot;
}
