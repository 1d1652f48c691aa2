#include "plot2d/ToolClasses2D.h"

#include "plot2d/ExtremaDlg.h"
#include "plot2d/ToolLaunchers.h"
#include "plot2d/ZeroDlg.h"
#include "tools/SharedToolClasses.h"

void RegisterToolClasses2D() {
    RegisterSharedToolClasses();
    // One line per tool: RegisterToolDialog(ToolSlot::..., {...}).
    RegisterToolDialog(ToolSlot::Zero, ZeroDialogClass());
    RegisterToolDialog(ToolSlot::Extrema, ExtremaDialogClass());
}
