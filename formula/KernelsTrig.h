#pragma once
// The exponential and the circular functions and their inverses. In real mode they read
// only the real part x of their operand and write only the real part of the result; in
// complex mode they work on the whole value. Each returns true when the result is defined.
#include <cstdint>

#include "base/Complex.h"

class FormulaEngine;

// e^z. Real mode: 0 for x <= -5000, undefined for x >= 5000. Complex mode: undefined when
// |z|1 > e^42 or re >= 5000; 0 for re <= -5000.
bool EvalExp(const FormulaEngine& w, Complex z, Complex& out);

// (cos y, sin y), always defined; callers keep y within e^42.
void CisReal(const FormulaEngine& w, Real y, Complex& out);

// e^(iz); (cos re, sin re) when abs(im) < 1e-16.
bool EvalCis(const FormulaEngine& w, Complex z, Complex& out);

// Real mode: undefined for abs(x) > 5e18. Complex mode: from e^(iz) and its reciprocal.
bool EvalCos(const FormulaEngine& w, Complex z, Complex& out);
bool EvalSin(const FormulaEngine& w, Complex z, Complex& out);

// Real mode: undefined where the divisor (cos x for tan and sec, sin x for csc and cot) is
// below 1e-16 in size; state becomes the divisor's sign (1 or -1). Complex mode leaves the
// state alone.
bool EvalTan(const FormulaEngine& w, Complex z, Complex& out, std::int32_t& state);
bool EvalSec(const FormulaEngine& w, Complex z, Complex& out, std::int32_t& state);
bool EvalCsc(const FormulaEngine& w, Complex z, Complex& out, std::int32_t& state);
bool EvalCot(const FormulaEngine& w, Complex z, Complex& out, std::int32_t& state);

// Real mode: undefined for a non-zero imaginary part or abs(x) > 1. Complex mode: the
// principal values -i ln(z + sqrt(z^2 - 1)) and -i ln(iz + sqrt(1 - z^2)).
bool EvalArcCos(const FormulaEngine& w, Complex z, Complex& out);
bool EvalArcSin(const FormulaEngine& w, Complex z, Complex& out);
// The complex argsinh ln(z + sqrt(z^2 + 1)), formed without cancellation far from the origin;
// arcsin and argsinh of complex mode both use it.
bool ComplexArgSinh(const FormulaEngine& w, Complex z, Complex& out);

// Real mode: arctan x, always defined. Complex mode: (-i/2) ln((1 + iz) / (1 - iz)),
// undefined at i and -i.
bool EvalArcTan(const FormulaEngine& w, Complex z, Complex& out);

// i z.
inline Complex TimesI(const Complex& z) {
    return {-z.im, z.re};
}

// -i z.
inline Complex TimesMinusI(const Complex& z) {
    return {z.im, -z.re};
}
