#pragma once
// Hyperbolic functions, their inverses and the inverse cotangent. Real mode uses the real
// part with explicit range limits; complex mode builds on the exponential, the quotient and
// the inverse circular kernels. Each returns true when the result is defined; some write a
// value also when they report undefined.
#include <cstdint>

#include "base/Complex.h"

class FormulaEngine;

// Real mode: undefined for abs(x) >= 5000 (cosh writes -e^42, sinh +-e^42 by the sign).
bool EvalCosh(const FormulaEngine& w, Complex z, Complex& out);
bool EvalSinh(const FormulaEngine& w, Complex z, Complex& out);

// Real mode: +-1 beyond abs(x) >= 5000, always defined.
bool EvalTanh(const FormulaEngine& w, Complex z, Complex& out);

// Real mode: 0 beyond abs(x) >= 5000, always defined.
bool EvalSech(const FormulaEngine& w, Complex z, Complex& out);

// Real mode: defined exactly for abs(x) > 1e-16; the value is written always (1e16 with the
// sign of x near 0). For abs(x) < 5000 the branch word becomes the sign of tanh x (sinh x).
// Complex mode leaves the branch word alone.
bool EvalCoth(const FormulaEngine& w, Complex z, Complex& out, std::int32_t& branch);
bool EvalCsch(const FormulaEngine& w, Complex z, Complex& out, std::int32_t& branch);

// Real mode: undefined for a non-zero imaginary part and outside the real domain. Complex
// mode: ln(z + sqrt(z^2 + 1)), ln(z + sqrt(z^2 - 1)), ln((1 + z) / (1 - z)) / 2 and
// ln((z + 1) / (z - 1)) / 2 through the inverse circular kernels.
bool EvalArgSinh(const FormulaEngine& w, Complex z, Complex& out);
bool EvalArgCosh(const FormulaEngine& w, Complex z, Complex& out);
bool EvalArgTanh(const FormulaEngine& w, Complex z, Complex& out);
bool EvalArgCoth(const FormulaEngine& w, Complex z, Complex& out);

// pi/2 - arctan z, in either mode; values in (0, pi) for real arguments.
bool EvalArcCot(const FormulaEngine& w, Complex z, Complex& out);
