#include "plot2d/RegionTools2D.h"

#include "plot2d/PlotCWin.h"
#include "tools/CentroidDlg.h"

ToolDialogClass CentroidDialogClass() {
    ToolDialogClass c;
    c.make = [](TPlotCWin& window, const ToolLaunch&, std::int16_t*) -> std::unique_ptr<TDlg> {
        return std::make_unique<TCentroidDlg>(window);
    };
    c.refillList = [](TDlg& dialog) { static_cast<TCentroidDlg&>(dialog).UpdateControls(); };
    return c;
}
