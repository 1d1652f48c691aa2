/*
 * Computes the polar angle from the arctangent, handling near-vertical points before the division.
 */
#include "base/ComplexArg.h"

#include <cmath>
#include <numbers>

#include "base/GlobalConstants.h"

Real ArgOf(Real x, Real y) {
    constexpr Real pi = std::numbers::pi_v<Real>;
    if (std::fabs(x) < kNearZero)
        return y >= 0 ? pi / 2 : -pi / 2;
    const Real a = std::atan(y / x);
    if (x >= 0)
        return a;
    // For (-1, 1), -pi/4 + pi gives 3pi/4.
    return y >= 0 ? a + pi : a - pi;
}

Real ComplexArg(const Complex& z) {
    return ArgOf(z.re, z.im);
}
