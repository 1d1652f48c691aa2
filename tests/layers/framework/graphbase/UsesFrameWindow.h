#pragma once
// A facility that includes one above it.
#include "framework/dialogs/Dlg.h"
#include "framework/framewin/ZEBWing.h"
