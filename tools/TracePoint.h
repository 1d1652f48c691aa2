#pragma once
// A point that a trace dialog's cursor reaches, with the parameter it is reached at.
#include "base/Complex.h"

struct TracePoint {
    Real x = 0;
    Real y = 0;
    Real z = 0; // z of a space curve or a solution in space, r of a polar curve
    Real t = 0; // the parameter: x for y = f(x), t of a solution
};
