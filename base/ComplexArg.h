#pragma once
// The polar angle of a point or a complex value, in (-pi, pi].
#include "base/Complex.h"

// Angle of the point (x, y). For abs(x) < 1e-16 it is pi/2 when y >= 0 (the origin too)
// and -pi/2 when y < 0; otherwise arctan(y/x), shifted by pi into the left half-plane.
Real ArgOf(Real x, Real y);

// ArgOf(z.re, z.im).
Real ComplexArg(const Complex& z);
