#pragma once
// The value of an integrand at one sample, as every numeric integral of the program takes it.
//
// Where the integrand has a value, that value. Where it has none but a finite limit, as sin(x)/x
// at 0 or sin(xx+yy)/(xx+yy) at (0, 0), that limit, approached from inside the interval the
// integral runs over: a removable point is no singularity, and counting it as anything else
// would give a wrong digit however fine the strips. Where it has neither (a pole, a jump, a
// point outside the formula's domain), 0, a fixed value, so that an integral over such a point
// comes out the same every time; near it the result is only as good as the strips are fine.
// Where the value is too large for the number range, NaN, so that the integral is no number
// either.
#include <algorithm>
#include <cmath>
#include <limits>

#include "base/Complex.h"
#include "formula/EvaluatorSample.h"
#include "formula/FormulaEngine.h"

// Where a sample lies along its variable: the interval the integral runs over, and the spacing
// of the rule's samples there, the distance from which a point without a value is approached.
struct SampleSpan {
    Real from = -std::numeric_limits<Real>::infinity();
    Real to = std::numeric_limits<Real>::infinity();
    Real reach = 0;
};

// The span of a rule over [from, to] with strips of the width step: a sample without a value is
// approached from a 64th of the interval, or from one strip where the strips are wider, so that
// its limit does not depend on how fine the strips are (and values near the point whose digits
// cancel, as 1 - cos(x^2) near 0, keep enough of them).
inline SampleSpan StripSpan(Real from, Real to, Real step) {
    return {from, to, std::max(step, (to - from) / 64)};
}

// A second variable along which a sample without a value may be approached: the outer variable
// of a double integral, at its node inside its own span.
struct CrossSpan {
    Complex* variable = nullptr;
    SampleSpan span;
};

// What a sample gives: its value, and whether that is a value of the integrand (its own or its
// limit).
struct SampleValue {
    Real value = 0;
    bool valued = false;
};

// The value of a sample that the evaluation left without one, the variable at (x, 0): NaN where
// the value or a part of it is too large for the numbers; else the limit where there is one,
// approached along the variable from inside its span and, failing that, along the cross
// variable (valued); else 0. The variables are as they were. Out of line and cold: the search
// evaluates the integrand a few dozen times, and the samples with a value stay in registers.
[[gnu::noinline, gnu::cold]] SampleValue
IntegrandWithoutValue(FormulaEngine& w, const SampleProgram& f, Complex& variable,
                      const SampleSpan& span, const CrossSpan* cross);

// Sets the integration variable to (x, 0) and evaluates the integrand through its per-sample
// program: out is its value where it is defined and finite, else what IntegrandWithoutValue
// gives. Returns whether out is a value of the integrand (its own or its limit). In line: the
// integrals call it for every sample, and a sample with a value costs one evaluation.
inline bool IntegrandAt(FormulaEngine& w, const SampleProgram& f, Complex& variable, Real x,
                        const SampleSpan& span, Real& out, const CrossSpan* cross = nullptr) {
    variable = {x, 0};
    if (f.Evaluate(w) && f.Tree() != nullptr && std::isfinite(f.Tree()->value.re)) {
        out = f.Tree()->value.re;
        return true;
    }
    const SampleValue without = IntegrandWithoutValue(w, f, variable, span, cross);
    out = without.value;
    return without.valued;
}
