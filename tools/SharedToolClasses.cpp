#include "tools/SharedToolClasses.h"

#include "graphcore/SharedToolDialogs.h"
#include "tools/DataWin.h"
#include "tools/LineIntDlg.h"

void RegisterSharedToolClasses() {
    // One line per tool: RegisterSharedTool(SharedTool::..., {...}).
    RegisterSharedTool(SharedTool::LineIntegral,
                       {.make = MakeLineDlg, .reshow = RefillLineDlg, .refillList = RefillLineDlg});
    RegisterSharedTool(SharedTool::CheckData,
                       {.make = MakeDataWin, .reshow = ReshowDataWin, .refillList = RefillDataWin});
}
