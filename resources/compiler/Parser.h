#pragma once
// Reads resource scripts into the model. The first error throws RcError with the file and
// line where it was found.
#include <string>
#include <vector>

#include "resources/compiler/Model.h"

// Adds the resources of one script to the model.
void ParseResourceScript(const std::string& path, RcModel& model);

// All scripts into one model; names must be unique per resource kind, string ids overall.
RcModel CompileResourceScripts(const std::vector<std::string>& paths);
