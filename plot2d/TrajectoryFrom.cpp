// TPlotAWin: a new solution of a dy/dx entry, started from the initial-value dialog or by a
// click, shown at once over the cached pictures.
#include "plot2d/PlotAWin.h"

namespace {

constexpr int kNewSolutionColourSlot = 8;
// The new start value stands at the head of the entry's list.
constexpr int kNewest = 0;

} // namespace

int TPlotAWin::TrajectoryFrom(int entry, const Point3& p, Real h, std::int16_t method,
                              std::int16_t penWidth) {
    if (!HasEntry(entry))
        return 0;
    AddDyDxInitialValue(entry, {p.x, p.y, 0}, h, ColourSlots[kNewSolutionColourSlot], method,
                        penWidth);
    return DrawOntoGraphLayer([&](TDC& dc) { return DrawTrajectory(dc, entry, kNewest); });
}
