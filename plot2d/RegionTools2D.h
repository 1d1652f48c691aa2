#pragma once
// The 2-D window's side of the regions given by inequalities: the launcher class of the
// region dialog "CENTROID".
#include "plot2d/ToolLaunchers.h"

// Made on the first "implizit ..."; its controls and lists follow every inventory change. Also
// registers the dialog's overlay: the sample points of a printout.
ToolDialogClass CentroidDialogClass();
