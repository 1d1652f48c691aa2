/*
 * Evaluates the rounding, step and sign functions of formulas, one argument at a time. The step
 * functions pass the floor or ceiling they have just computed through PieceIndex, so value and
 * piece number come from the same rounding. Nothing is kept between calls, and only EvalSgn reads
 * the engine, to choose between real and complex mode.
 */
#include "formula/KernelsRounding.h"

#include "base/ComplexArg.h"
#include "base/GlobalConstants.h"
#include "base/PlaneGeometry.h"
#include "formula/ExprNode.h"
#include "formula/FormulaEngine.h"

namespace {

constexpr Real kNearInteger = 1e-13L;

} // namespace

void EvalInt(const FormulaEngine&, Real x, Real& out, std::int32_t& index) {
    // Flooring the magnitude and restoring the sign afterwards truncates toward zero: -2.7 gives f
    // = 2, value -2 and index 2.
    const Real f = std::floor(std::fabs(x));
    out = x < 0 ? -f : f;
    index = PieceIndex(f);
}

void EvalFrac(const FormulaEngine&, Real x, Real& out, std::int32_t& index) {
    const Real a = std::fabs(x);
    const Real f = std::floor(a);
    out = x < 0 ? -(a - f) : a - f;
    index = PieceIndex(f);
}

void EvalFloor(const FormulaEngine&, Real x, Real& out, std::int32_t& index) {
    out = std::floor(x);
    index = PieceIndex(out);
}

void EvalCeil(const FormulaEngine&, Real x, Real& out, std::int32_t& index) {
    out = std::ceil(x);
    index = PieceIndex(out);
}

bool EvalMod(const FormulaEngine&, Real x, Real y, Real& out, std::int32_t& index) {
    const Real a = std::fabs(y);
    if (a < kExpMinus5000) {
        out = 0;
        return false;
    }
    // The floor rounds toward minus infinity: x = -7 and y = 3 give q = -3 and remainder 2, where
    // truncation would give -1.
    const Real q = std::floor(x / a);
    out = x - a * q;
    index = PieceIndex(q);
    return true;
}

void EvalSgn(const FormulaEngine& w, Complex z, Complex& out, std::int32_t& index) {
    if (!w.complexMode) {
        const Real v = z.re < 0 ? -1 : (z.re > 0 ? 1 : 0);
        out = {v, 0};
        index = static_cast<std::int32_t>(v);
        return;
    }
    out = z;
    Normalize2(out); // leaves values shorter than 1e-8 as they are
}

void EvalHvs(const FormulaEngine&, Real x, Real& out, std::int32_t& index) {
    index = x >= 0 ? 1 : 0;
    out = index;
}

bool EvalStepDerivative(const FormulaEngine&, Real x, ExprNode& node) {
    node.value = kComplexOne;
    // The fraction keeps the sign of x: 3 + 5e-14 leaves about 5e-14 and is undefined, 3 - 5e-14
    // leaves nearly 1 and passes.
    const Real fraction = x - std::trunc(x);
    return !(std::fabs(x) > kNearInteger && std::fabs(fraction) <= kNearInteger);
}

Real MaxReal(Real a, Real b) {
    return b > a ? b : a;
}

Real MinReal(Real a, Real b) {
    return b > a ? a : b;
}

void SignAndMagnitude(const FormulaEngine&, Real x, Real& magnitude, Real& sign) {
    magnitude = std::fabs(x);
    sign = x < 0 ? -1 : 1;
}

bool ComplexToPolar(const FormulaEngine&, Complex z, Complex& out) {
    const Real s = z.re * z.re + z.im * z.im;
    out = {s < kNearZero ? 0 : std::sqrt(s), ComplexArg(z)};
    return true;
}
