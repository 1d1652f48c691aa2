#pragma once
// Writes the compiled resources as C++ source: constant tables behind the functions
// AllDialogTemplates, AllMenuTemplates, AllAcceleratorTables, AllStrings and AllRawResources
// of resources/Resources.h.
#include <string>

#include "resources/compiler/Model.h"

std::string EmitResourceCpp(const RcModel& model);
