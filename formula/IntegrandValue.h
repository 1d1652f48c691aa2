#pragma once
// The value of an integrand at one sample, as every numeric integral of the program takes it.
#include <cmath>
#include <limits>

#include "base/Complex.h"
#include "formula/EvaluatorSample.h"
#include "formula/FormulaEngine.h"

// Whether the integrand, just found undefined at the variable's current value, is so because
// its value, or a part of it, is too large for the number range. Out of line and only on that
// path: it evaluates once more with the engine's overflow flag cleared, since the flag may be
// left over from any earlier evaluation.
[[gnu::noinline]] inline bool IntegrandOverflows(FormulaEngine& w, const SampleProgram& f) {
    if (!w.overflow)
        return false; // nothing overflowed since the flag was last cleared
    w.overflow = false;
    const bool overflow = !f.Evaluate(w) && w.overflow;
    w.overflow = false;
    return overflow;
}

// Sets the integration variable to (x, 0) and evaluates the integrand through its per-sample
// program: out is its value where it is defined and finite, NaN where it is too large for the
// number range (so that the integral is no number either), else 0, a fixed value, so that an
// integral over a point without a value comes out the same every time. Returns whether out
// holds the integrand's own value. In line: the integrals call it for every sample.
inline bool IntegrandAt(FormulaEngine& w, const SampleProgram& f, Complex& variable, Real x,
                        Real& out) {
    variable = {x, 0};
    const bool own = f.Evaluate(w) && f.Tree() != nullptr && std::isfinite(f.Tree()->value.re);
    if (own) {
        out = f.Tree()->value.re;
        return true;
    }
    out = f.Tree() != nullptr && IntegrandOverflows(w, f) ? std::numeric_limits<Real>::quiet_NaN()
                                                          : 0;
    return false;
}
