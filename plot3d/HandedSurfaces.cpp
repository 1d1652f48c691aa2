/*
 * Enters a parametric surface given as texts into a window's inventory, completes its ranges and
 * mesh counts, then lists, compiles, labels and draws it.
 */
#include "plot3d/HandedSurfaces.h"

#include <algorithm>

#include "graphcore/EntryTypeCodes.h"
#include "plot3d/PlotRWin.h"

namespace {

constexpr std::uint32_t kCountMask = 0xFFFF;
constexpr int kCountShift = 16;
constexpr std::uint32_t kLargestCount = 0x7FFF;

std::int16_t Count(std::uint32_t half) {
    // Capped at 32767 so that a large half does not turn negative in 16 bits.
    return static_cast<std::int16_t>(std::min(half & kCountMask, kLargestCount));
}

} // namespace

void AddGraph(TPlotRWin& w, std::string_view x, std::string_view y, std::string_view z,
              const std::array<Real, 4>& ranges, std::uint32_t counts) {
    w.AppendGraph(type_code::kParamSurface, ranges[0], ranges[1], {x, y, z, "", ""});
    const int i = w.Inventory.LastIndex;
    PlotItem& e = w.Inventory[i];
    e.rangeMin2 = ranges[2];
    e.rangeMax2 = ranges[3];
    e.meshDivisions1 = Count(counts);
    // Counts of 0x00140028 give 40 rows and 20 columns.
    e.meshDivisions2 = Count(counts >> kCountShift);
    w.FormatInventoryLine(i);
    w.CompileEntry(i);
    w.AddGraphLabel();
    e.familyOn = 1;
    w.GraphChanged(i, true);
    w.UpdateMenuState(true);
    w.BringWindowToTop();
    w.SetFocus();
}
