#include "formula/KernelsArith.h"

#include <cmath>

#include "base/ComplexClass.h"
#include "base/GlobalConstants.h"
#include "formula/FormulaEngine.h"

namespace {

// Flushes a complex result below 1e-16 to zero; false when it exceeds e^42.
bool LimitComplex(Complex& out) {
    const Real s = Norm1(out);
    if (s > kExp42)
        return false;
    if (s < kNearZero)
        out = kComplexZero;
    return true;
}

} // namespace

bool RealDivide(const FormulaEngine&, Real a, Real b, Real& out, std::int32_t& sign) {
    out = 1;
    sign = ((a < 0) == (b < 0)) ? 1 : -1;
    if (std::fabs(a) > kExp5000 || std::fabs(b) < kExpMinus5000)
        return false;
    out = a / b;
    if (std::fabs(out) > kExp5000)
        out = sign < 0 ? -kExp5000 : kExp5000;
    else if (std::fabs(out) < kExpMinus5000)
        out = 0;
    return true;
}

bool ComplexDivide(const FormulaEngine&, Complex a, Complex b, Complex& out) {
    out = kComplexOne;
    if (Norm1(a) > kExp42 || Norm1(b) < kNearZero)
        return false;
    // The squared modulus of b is at least 5e-33 here, far from the extended underflow, so
    // the quotient is formed exactly as written, also for small divisors.
    const Real d = b.re * b.re + b.im * b.im;
    out = {(a.re * b.re + a.im * b.im) / d, (a.im * b.re - a.re * b.im) / d};
    return LimitComplex(out);
}

bool RealMultiply(const FormulaEngine&, Real a, Real b, Real& out) {
    return MultiplyClamped(a, b, out);
}

bool ComplexMultiply(const FormulaEngine& w, Complex a, Complex b, Complex& out) {
    if (!w.complexMode)
        return RealMultiply(w, a.re, b.re, out.re);
    if (ComplexMagnitudeClass(a) > 3 || ComplexMagnitudeClass(b) > 3) {
        out = {kExp42, kExp42};
        return false;
    }
    out = {a.re * b.re - a.im * b.im, a.im * b.re + a.re * b.im};
    return LimitComplex(out);
}
