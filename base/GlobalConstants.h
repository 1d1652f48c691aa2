#pragma once
// Extended-precision constants shared by the formula kernels and the geometry routines.
// They are initialised statically (before main, and before any later static object of a
// file that includes this header), so no code has to wait for an explicit set-up call.
#include <cmath>
#include <numbers>

#include "base/Complex.h"

// Values whose size is below this count as zero throughout the engine.
inline constexpr Real kNearZero = 1e-16L;
// Exponents at or beyond this in size are out of the real range (e^5000, e^-5000).
inline constexpr Real kExpLimit = 5000;

inline const Real kSqrtPi = std::sqrt(std::numbers::pi_v<Real>);
inline const Real kLnSqrtPi = std::log(kSqrtPi);
inline const Real kTwoOverSqrtPi = 2 / kSqrtPi;
inline const Real kSqrt2Pi = std::sqrt(2 * std::numbers::pi_v<Real>);
inline const Real kInvSqrt2Pi = 1 / kSqrt2Pi;
inline const Real kSqrt2 = std::sqrt(Real{2});
inline const Real kSqrt3 = std::sqrt(Real{3});
inline const Real kHalfSqrt3 = kSqrt3 / 2;
inline const Real kSqrt24Over3 = std::sqrt(Real{24}) / 3;
inline const Real kGoldenRatio = (std::sqrt(Real{5}) + 1) / 2;
inline const Real kLn10 = std::log(Real{10});
inline const Real kDegPerRad = 180 / std::numbers::pi_v<Real>;

// The magnitude limits: e^42 for complex values, e^5000 and e^-5000 for real values.
inline const Real kExp42 = std::exp(Real{42});
inline const Real kExp5000 = std::exp(Real{5000});
inline const Real kExpMinus5000 = std::exp(Real{-5000});

inline constexpr Complex kComplexOne{1, 0};
inline constexpr Complex kComplexZero{0, 0};

// Called once at program start. The constants above need no set-up; this checks that the
// platform's extended format holds the real limits (e^5000 finite, e^-5000 not zero) and
// returns false when it does not.
bool InitGlobalConstants();
