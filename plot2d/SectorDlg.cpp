/*
 * Ties the sector area computation to the shared integral dialog: the constructor sets the row's
 * kind and label, Compute hands the selected graph to SectorArea and passes its code back, and the
 * launcher class makes the dialog and refills its list.
 */
#include "plot2d/SectorDlg.h"

#include <memory>

#include "plot2d/PlotCWin.h"
#include "plot2d/RevolutionIntegrals.h"
#include "resources/Ids.h"

namespace {

constexpr std::uint16_t kSectorRow = 55;

} // namespace

TSectorDlg::TSectorDlg(TPlotWin& window, std::span<const int> types)
    : TPreRiemDlg(window, "AREA", types) {
    RowKind = kSectorRow;
    SetRowLabel(kStrArea);
}

std::uint16_t TSectorDlg::Compute() {
    return SectorArea(Window, Selected);
}

ToolDialogClass SectorDlgClass() {
    ToolDialogClass c;
    c.make = [](TPlotCWin& w, const ToolLaunch& launch, std::int16_t*) -> std::unique_ptr<TDlg> {
        return std::make_unique<TSectorDlg>(w, launch.types);
    };
    c.refillList = [](TDlg& d) { static_cast<TSectorDlg&>(d).RefillList(); };
    return c;
}
