#pragma once
// A value moved through its range step by step in a modal loop, the overlays redrawn after each
// step, back and forth ("Autorev") or round and round ("Autozyk") until the key A.
#include "base/Complex.h"

class TPlotWin;

// The range in the window's slider steps, starting at the step nearest to value; value keeps
// the last value shown. Space turns the direction, L waits longer between frames, S shorter
// (not below 5), A ends the loop.
void RunCycle(TPlotWin& w, Real& lower, Real& value, Real& upper, bool reverse);

// The step that follows k of n, moving by direction (+1 or -1): at an end it turns back with
// reverse, else it jumps to the other end.
int NextCycleStep(int k, int n, int& direction, bool reverse);
