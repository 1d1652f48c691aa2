#pragma once
// The polynomial of least degree through at most nine points, solved on the interpolation
// system itself: the x values scaled into [-1, 1], Gaussian elimination with partial pivoting.
#include <array>
#include <span>

#include "base/PlaneGeometry.h"

inline constexpr int kMaxPolyPoints = 9;

using PolyCoefficients = std::array<Real, kMaxPolyPoints>;

// c0..c8 of p(x) = c0 + c1 x + ... + c8 x^8 through the points, c_k = 0 from k = count on.
// False, with c unchanged, when there are no points, more than nine, two with one x, or the
// coefficients are not finite.
bool InterpolatingPolynomial(std::span<const Point2> points, PolyCoefficients& c);
