/*
 * Turns a value into a short multiple of pi: it is divided by pi, the quotient is matched to a
 * fraction by trying denominators upwards, and Gcd reduces the result before it is written.
 */
#include "base/PiFraction.h"

#include <climits>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "base/NumberHelpers.h"

int Gcd(int a, int b) {
    long long x = std::llabs(a), y = std::llabs(b);
    while (y != 0) {
        const long long r = x % y;
        x = y;
        y = r;
    }
    // Only Gcd(INT_MIN, 0) and Gcd(INT_MIN, INT_MIN) exceed the int range.
    return x > INT_MAX ? INT_MAX : static_cast<int>(x);
}

void ApproximateFraction(Real x, int& numerator, int& denominator) {
    const int limit = denominator < 1 ? 1 : denominator;
    const Real tolerance = 0.5L / limit;
    const bool negative = x < 0;
    x = std::fabs(x);
    int n = 0, q = 1;
    // With x = 1.5 and limit 4 the tolerance is 0.125: q = 1 misses by 0.5, q = 2 gives 3 exactly.
    for (q = 1; q <= limit; ++q) {
        n = RoundToInt(q * x);
        if (std::fabs(q * x - n) < tolerance)
            break;
    }
    // The loop ran out one past the limit, while n still belongs to the limit itself.
    if (q > limit)
        q = limit;
    const int g = Gcd(n, q);
    numerator = negative ? -(n / g) : n / g;
    denominator = q / g;
}

std::string FormatPiMultiple(Real value, int maxDenominator, int piChar) {
    int n = 0, q = maxDenominator;
    ApproximateFraction(value / std::numbers::pi_v<Real>, n, q);
    std::string text = n == 1 ? "" : n == -1 ? "-" : std::to_string(n);
    text.push_back(static_cast<char>(piChar));
    if (q > 1)
        text += "/" + std::to_string(q);
    return text;
}
