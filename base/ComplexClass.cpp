#include "base/ComplexClass.h"

#include <cmath>

#include "base/GlobalConstants.h"
#include "base/NumberHelpers.h"

namespace {

constexpr Real kIntRange = 2147483647;
constexpr Real kIntTolerance = 1e-9L;

} // namespace

int ComplexMagnitudeClass(const Complex& z) {
    const Real s = std::fabs(z.re) + std::fabs(z.im);
    if (s < kExpMinus5000)
        return 1;
    if (s < kNearZero)
        return 2;
    if (s > kExp5000)
        return 5;
    if (s > kExp42)
        return 4;
    return 3;
}

bool ComplexAsInteger(const Complex& z, std::int32_t& n) {
    n = RoundToInt(z.re);
    // Written as "not below" so that a real part that is not a number is no integer.
    if (!(std::fabs(z.re) < kIntRange))
        return false;
    if (!(std::fabs(n - z.re) < kIntTolerance))
        return false;
    return std::fabs(z.im) < kIntTolerance;
}
