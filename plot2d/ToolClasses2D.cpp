#include "plot2d/ToolClasses2D.h"

#include "plot2d/RiemDlg.h"
#include "plot2d/ToolLaunchers.h"
#include "tools/SharedToolClasses.h"

void RegisterToolClasses2D() {
    RegisterSharedToolClasses();
    // One line per tool: RegisterToolDialog(ToolSlot::..., {...}).
    RegisterToolDialog(ToolSlot::Riemann, RiemannDialogClass());
}
