#include "tools/SharedToolClasses.h"

#include "graphcore/SharedToolDialogs.h"
#include "tools/ArcLenDlg.h"
#include "tools/DistDlg.h"

void RegisterSharedToolClasses() {
    // One line per tool: RegisterSharedTool(SharedTool::..., {...}).
    RegisterSharedTool(SharedTool::ArcLength, {MakeArcLenDlg, nullptr, nullptr, RefillArcLenDlg});
    RegisterSharedTool(SharedTool::Distance, {MakeDistDlg, nullptr, RefreshDistDlg, RefillDistDlg});
}
