#pragma once
// The value of an integrand at one sample, as every numeric integral of the program takes it.
#include <cmath>

#include "base/Complex.h"
#include "formula/EvaluatorSample.h"

// Sets the integration variable to (x, 0) and evaluates the integrand through its per-sample
// program: out is its value where it is defined and finite, else 0, a fixed value, so that an
// integral over a point without a value comes out the same every time. Returns whether out holds
// the integrand's own value. In line: the integrals call it for every sample.
inline bool IntegrandAt(FormulaEngine& w, const SampleProgram& f, Complex& variable, Real x,
                        Real& out) {
    variable = {x, 0};
    const bool own =
        f.Evaluate(w) && f.Tree() != nullptr && std::isfinite(f.Tree()->value.re);
    out = own ? f.Tree()->value.re : 0;
    return own;
}
