#pragma once
// Gamma function, factorial, binomial coefficient, error function and Gauss density.
#include <cstdint>

#include "base/Complex.h"

class FormulaEngine;

// Gamma(x) by a six-factor shift, a Stirling term with a continued-fraction correction and
// the reflection formula for x < 0. floorOut receives floor(x). Undefined at the poles
// (x within 1e-16 of 0, or at or just above a negative integer) and where the Stirling
// exponent reaches 5000 (x above about 861.75).
bool GammaReal(const FormulaEngine& w, Real x, Real& out, std::int32_t& floorOut);

// Gamma(z): real mode through GammaReal (imaginary part 0); complex mode by the same
// formula on complex values, floorOut untouched.
bool EvalGamma(const FormulaEngine& w, Complex z, Complex& out, std::int32_t& floorOut);

// x! = Gamma(x + 1); undefined for abs(x) > 32767. floorOut receives floor(x + 1).
bool EvalFact(const FormulaEngine& w, Real x, Real& out, std::int32_t& floorOut);

// Binomial coefficient of a real n and a whole k; 1 for k <= 0, undefined once a partial
// product exceeds e^42 in size.
bool EvalBinom(FormulaEngine& w, Real n, std::int32_t k, Real& out);

// Error function from the table of steps 0.01 and a Simpson rule over the rest; always
// defined, +-1 beyond 6.409999.
bool EvalErf(const FormulaEngine& w, Real x, Real& out);

// Standard normal density e^(-x^2/2) / sqrt(2 pi); 0 beyond abs(x) > 10. Always defined.
bool EvalGauss(const FormulaEngine& w, Real x, Real& out);
