// A folder that includes its sibling, and one that includes the folder below it.
#include "plot3d/Plot3Win.h"
#include "tools/ToolDlg.h"
