// The check-data window lists the data rows of the entries; it is told of every new row,
// shown or hidden, through the class registered for it.
#include "graphcore/Plot11Win.h"
#include "graphcore/SharedToolDialogs.h"

void TPlot11Win::MarkedPointsChanged() {
    RefillSharedTool(SharedTool::CheckData);
}
