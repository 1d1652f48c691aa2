#pragma once
// Products and quotients of the formula engine with its magnitude limits. Every kernel
// returns true when the result is defined; a false result leaves a value that is not
// meaningful. Inputs are taken by value so that an output may alias an input.
#include <cmath>
#include <cstdint>

#include "base/Complex.h"
#include "base/GlobalConstants.h"
#include "formula/EvaluatorBits.h"

class FormulaEngine;

// a / b on reals. sign = 1 when a and b are both negative or both not negative, else -1
// (written first). Undefined when abs(a) > e^5000 or abs(b) < e^-5000; a quotient beyond
// e^5000 is clamped to +-e^5000 by sign, one below e^-5000 becomes 0.
bool RealDivide(const FormulaEngine& w, Real a, Real b, Real& out, std::int32_t& sign);

// a / b on complex values in either mode. Undefined when |a|1 > e^42, |b|1 < 1e-16 or the
// quotient's 1-norm exceeds e^42; a quotient below 1e-16 becomes 0.
bool ComplexDivide(const FormulaEngine& w, Complex a, Complex b, Complex& out);

// a * b on reals, clamped to [-e^5000, e^5000]; undefined only when both factors exceed
// e^5000; two factors below e^-5000 give 0.
bool RealMultiply(const FormulaEngine& w, Real a, Real b, Real& out);

// RealMultiply, which needs nothing of the engine: also the rare case of the evaluator's in-line
// product (formula/EvaluatorFastPaths.h), and in line there like the rest of it.
QV_EVAL_INLINE bool MultiplyClamped(Real a, Real b, Real& out) {
    const Real fa = std::fabs(a), fb = std::fabs(b);
    if (fa > kExp5000 && fb > kExp5000) {
        out = kExp42;
        return false;
    }
    if (fa < kExpMinus5000 && fb < kExpMinus5000) {
        out = 0;
        return true;
    }
    const Real p = a * b;
    out = p > kExp5000 ? kExp5000 : (p < -kExp5000 ? -kExp5000 : p);
    return true;
}

// a * b: in real mode RealMultiply of the real parts (out.im untouched); in complex mode
// undefined when a factor or the product exceeds e^42 in 1-norm, a product below 1e-16 is 0.
bool ComplexMultiply(const FormulaEngine& w, Complex a, Complex b, Complex& out);

// 1-norm abs(re) + abs(im), the size measure of every complex limit test.
inline Real Norm1(const Complex& z) {
    return std::fabs(z.re) + std::fabs(z.im);
}
