#pragma once
// Rounding, step and extremum functions. Besides its value each step function reports the
// piece of its graph the argument lies on (the node's jump state): a change of that index
// between two evaluations marks a jump.
#include <cmath>
#include <cstdint>

#include "base/Complex.h"

class FormulaEngine;
struct ExprNode;

// The integer part of v toward zero, of which only the low 32 bits are kept; 0 beyond the
// 64-bit range and for a value that is not a number.
inline std::int32_t PieceIndex(Real v) {
    if (!(std::fabs(v) < 0x1p63L))
        return 0;
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::int64_t>(v)));
}

// x truncated toward zero; index floor(abs(x)), so both pieces next to 0 are piece 0.
void EvalInt(const FormulaEngine& w, Real x, Real& out, std::int32_t& index);

// x minus its integer part toward zero; index floor(abs(x)).
void EvalFrac(const FormulaEngine& w, Real x, Real& out, std::int32_t& index);

// floor(x) and ceil(x); the index is the value.
void EvalFloor(const FormulaEngine& w, Real x, Real& out, std::int32_t& index);
void EvalCeil(const FormulaEngine& w, Real x, Real& out, std::int32_t& index);

// x - abs(y) floor(x / abs(y)), index floor(x / abs(y)); abs(y) < e^-5000 gives 0 and
// undefined.
bool EvalMod(const FormulaEngine& w, Real x, Real y, Real& out, std::int32_t& index);

// Real mode: -1, 0 or 1 by the sign of the real part, also the index. Complex mode: z
// scaled to length 1, z itself when its squared length is below 1e-16; index untouched.
void EvalSgn(const FormulaEngine& w, Complex z, Complex& out, std::int32_t& index);

// Heaviside step: 1 for x >= 0, else 0; the index is the value.
void EvalHvs(const FormulaEngine& w, Real x, Real& out, std::int32_t& index);

// The step factor in the derivative of FRAC: sets the node's value to 1; undefined where
// abs(x) > 1e-13 and x lies within 1e-13 of an integer on the far side from 0.
bool EvalStepDerivative(const FormulaEngine& w, Real x, ExprNode& node);

// The larger of a and b (a when equal), the smaller (b when equal).
Real MaxReal(Real a, Real b);
Real MinReal(Real a, Real b);

// abs(x) and its sign (-1 for x < 0, else 1).
void SignAndMagnitude(const FormulaEngine& w, Real x, Real& magnitude, Real& sign);

// (abs(z), arg z), the modulus 0 when its square is below 1e-16; always true.
bool ComplexToPolar(const FormulaEngine& w, Complex z, Complex& out);
