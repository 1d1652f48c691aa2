#pragma once
// Logarithms, roots and powers. Real mode works on real parts and reports arguments
// outside the real domain as undefined; complex mode gives principal values. Each returns
// true when the result is defined.
#include <cstdint>

#include "base/Complex.h"

class FormulaEngine;

// ln z. Real mode: undefined for a non-zero imaginary part or x < 1e-16. Complex mode:
// (ln abs(z), arg z), undefined when re^2 + im^2 < 1e-16.
bool EvalLn(const FormulaEngine& w, Complex z, Complex& out);

// Decimal logarithm: EvalLn divided by ln 10.
bool EvalLog(const FormulaEngine& w, Complex z, Complex& out);

// Square root. Real mode: x < 0 gives -e^42 and undefined. Complex mode: principal root,
// always defined.
bool EvalSqrt(const FormulaEngine& w, Complex z, Complex& out);

// n-th root. Undefined for n = 0; in real mode also for even n and x < 0 and for negative n
// at 0. Odd roots of negative reals are negative.
bool EvalRoot(const FormulaEngine& w, std::int32_t n, Complex z, Complex& out);

// x^n and z^n by square-and-multiply through the limited products and quotients.
bool RealIntPower(const FormulaEngine& w, std::int32_t n, Real x, Real& out);
bool ComplexIntPower(const FormulaEngine& w, std::int32_t n, Complex z, Complex& out);

// x^y for real y: undefined for x < 0 or y ln x > 5000; 0 for y ln x < -5000; a base
// below 1e-16 counts as e^-5000.
bool RealPower(const FormulaEngine& w, Real x, Real y, Real& out);

// The operator z^p: whole-number exponents through ComplexIntPower, other exponents through
// RealPower (real mode) or e^(p ln z) (complex mode).
bool EvalPowerOp(const FormulaEngine& w, Complex z, Complex p, Complex& out);
