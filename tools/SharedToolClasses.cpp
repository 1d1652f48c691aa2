#include "tools/SharedToolClasses.h"

#include "graphcore/SharedToolDialogs.h"

void RegisterSharedToolClasses() {
    // One line per tool: RegisterSharedTool(SharedTool::..., {...}).
}
