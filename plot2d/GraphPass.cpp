// The 2-D window's graph pass: the coordinate system, then every entry in inventory order with
// points and point sequences last, so that they stand above the curves.
#include "graphcore/EntryTypeCodes.h"
#include "plot2d/PlotCWin.h"

namespace {

using namespace type_code;

constexpr int kAbortCaption = 1; // "Abbruch mit Taste A"

bool IsPointEntry(std::uint16_t type) {
    return type == kPlanePoint || type == kPointSequence;
}

} // namespace

int TPlotCWin::PaintGraphs(TDC& dc) {
    if (Inventory.Empty()) {
        DrawAxes(dc);
        return 0;
    }
    SetFocus(); // the abort key A must reach this window
    if (!AnimationRunning)
        SetProgressCaption(kAbortCaption);
    DrawAxes(dc);
    int key = DrawEntries(dc, false);
    if (key == 0)
        key = DrawEntries(dc, true);
    if (!AnimationRunning)
        SetCaption(false);
    return key;
}

int TPlotCWin::DrawEntries(TDC& dc, bool points) {
    for (int i = 0; i <= Inventory.LastIndex; ++i) {
        if (IsPointEntry(Inventory[i].type) != points)
            continue;
        if (const int key = DrawGraph(dc, i))
            return key;
    }
    return 0;
}
