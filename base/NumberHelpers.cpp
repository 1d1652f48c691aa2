#include "base/NumberHelpers.h"

#include <cmath>
#include <cstdint>

namespace {
constexpr Real kIntMax = 2147483647.0L;
}

std::int32_t RoundToInt(Real value) {
    if (std::isnan(value))
        return 0;
    const std::int32_t sign = value >= 0 ? 1 : -1;
    const Real a = std::fabs(value);
    if (a > kIntMax)
        return sign * 2147483647;
    // 0 <= a <= kIntMax. The whole part is truncated from the nearest double, which converts
    // without switching the x87 rounding mode: it is the floor n of a, or n + 1 only where a
    // lies within a double's rounding of n + 1, where a - n > 0.5 gives n + 1 anyway.
    auto whole = static_cast<std::int64_t>(static_cast<double>(a));
    if (a - static_cast<Real>(whole) > 0.5L)
        whole += 1;
    return sign * static_cast<std::int32_t>(whole);
}

int IntGcd(int a, int b) {
    // 64-bit remainders: INT_MIN % -1 would overflow in int.
    long long x = a, y = b;
    while (y != 0) {
        const long long r = x % y;
        x = y;
        y = r;
    }
    return static_cast<int>(x);
}

void WidenBounds(Real value, Real& lower, Real& upper) {
    if (value < lower)
        lower = value;
    if (value > upper)
        upper = value;
}
