#pragma once
// Where two implicit curves meet. The second curve g is walked along the components its tracer
// recorded when it was drawn, 101 steps per component, and a change of sign of the first
// curve's F along a step is narrowed down by halving the step along the curve.
#include <cstdint>

#include "base/SpaceGeometry.h"
#include "plot2d/IntersectSearch.h"

class TPlotWin;

// Where the walk stands: the component by its position in g's list of traced components (a
// list that is rebuilt whenever g is traced again), the start of the next step and the step.
struct TraceWalk {
    int component = 0;
    Point3 start{};
    Real step = 0;
    bool started = false; // false: the walk begins at the start of the component
};

// The next crossing of the implicit curves f and g (g the inventory entry gEntry) along the
// walk; subinterval counts the steps on the current component. Not found when g has no traced
// component; stopped before the next step once the search the window is busy in was stopped.
// The angle is the one between the gradients, 0..pi/2. The window's variables are as they were
// afterwards.
int FindNextTracedCrossing(TPlotWin& w, int gEntry, const CrossingGraph& f, const CrossingGraph& g,
                           Real tolerance, TraceWalk& walk, std::int16_t& subinterval,
                           Crossing& out);
