#pragma once
// TTimeWin: a time window of a graph window, which shows the solutions of its parent's
// differential-equation and sequence entries against the time t. Only what the parent's layers
// ask of it so far: it is a graph window whose hidden flag says whether it is shown.
#include "graphcore/Plot1Win.h"

class TTimeWin : public TPlot1Win {
public:
    using TPlot1Win::TPlot1Win;
};
