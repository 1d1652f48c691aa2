#include "formula/EvaluatorSample.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "formula/Evaluator.h"
#include "formula/EvaluatorFastPaths.h"
#include "formula/FormulaEngine.h"
#include "formula/PolynomialRun.h"

namespace {

// A piece's operation: its kind times 8 plus its exponent (0..7).
constexpr std::uint8_t kPieceOpsPerKind = 8;

std::uint8_t PieceOp(const evaluator::PolynomialPiece& p) {
    return static_cast<std::uint8_t>(static_cast<int>(p.kind) * kPieceOpsPerKind +
                                     (p.power != nullptr ? p.exponent : 0));
}

constexpr std::uint8_t OpOf(evaluator::PieceKind kind, int exponent = 0) {
    return static_cast<std::uint8_t>(static_cast<int>(kind) * kPieceOpsPerKind + exponent);
}

// x^N as the walk's CheckFreePower forms it.
template <std::uint32_t N>
QV_EVAL_INLINE Real PowerOf(Real x) {
    return evaluator::SquareAndMultiplyFixed<N>(x, Real{1}, [](Real a, Real b) { return a * b; });
}

// A piece's factor: a constant read from its bits, or a value at hand.
struct ConstantFactor {
    const Real& constant;
    QV_EVAL_INLINE Real operator()() const { return evaluator::LoadExtended(constant); }
};
struct ValueFactor {
    Real value;
    QV_EVAL_INLINE Real operator()() const { return value; }
};

// A piece's value with the letter at x, where x needs no checks (formula/PolynomialRun.h);
// factor() gives the constant or factor where the piece has one.
template <typename Factor>
QV_EVAL_INLINE Real PieceValue(std::uint8_t op, Factor factor, Real x) {
    using evaluator::PieceKind;
    switch (op) {
    case OpOf(PieceKind::Letter): return x;
    case OpOf(PieceKind::ScaledLetter): return factor() * x;
    case OpOf(PieceKind::Power, 0): return PowerOf<0>(x);
    case OpOf(PieceKind::Power, 1): return PowerOf<1>(x);
    case OpOf(PieceKind::Power, 2): return PowerOf<2>(x);
    case OpOf(PieceKind::Power, 3): return PowerOf<3>(x);
    case OpOf(PieceKind::Power, 4): return PowerOf<4>(x);
    case OpOf(PieceKind::Power, 5): return PowerOf<5>(x);
    case OpOf(PieceKind::Power, 6): return PowerOf<6>(x);
    case OpOf(PieceKind::Power, 7): return PowerOf<7>(x);
    case OpOf(PieceKind::ScaledPower, 0): return factor() * PowerOf<0>(x);
    case OpOf(PieceKind::ScaledPower, 1): return factor() * PowerOf<1>(x);
    case OpOf(PieceKind::ScaledPower, 2): return factor() * PowerOf<2>(x);
    case OpOf(PieceKind::ScaledPower, 3): return factor() * PowerOf<3>(x);
    case OpOf(PieceKind::ScaledPower, 4): return factor() * PowerOf<4>(x);
    case OpOf(PieceKind::ScaledPower, 5): return factor() * PowerOf<5>(x);
    case OpOf(PieceKind::ScaledPower, 6): return factor() * PowerOf<6>(x);
    case OpOf(PieceKind::ScaledPower, 7): return factor() * PowerOf<7>(x);
    default: return factor();
    }
}

} // namespace

SampleProgram::SampleProgram(ExprNode* tree) : tree_(tree) {
    using namespace evaluator;
    PolynomialRun run;
    if (tree == nullptr || !IsRunSum(tree) || !ReadPolynomialRun(tree, run, true) ||
        run.letter == 0)
        return;
    for (int k = run.length; k >= 0; --k) {
        const PolynomialPiece& p = run.pieces[static_cast<std::size_t>(k)];
        Piece& piece = pieces_[static_cast<std::size_t>(count_++)];
        piece.op = PieceOp(p);
        piece.subtracted = k < run.length && run.sums[static_cast<std::size_t>(k)]->code == kSub;
        // A parameter or a constant times one as an operand of the sum is its factor alone.
        FactorForm form = p.factor;
        if (p.kind == PieceKind::Parameter || p.kind == PieceKind::ScaledParameter) {
            piece.op = OpOf(PieceKind::Constant);
            form = p.kind == PieceKind::Parameter ? FactorForm::Parameter
                                                  : FactorForm::ScaledParameter;
        }
        piece.form = static_cast<std::uint8_t>(form);
        // The constant: the piece, the left operand of its product or of its product's factor.
        if (p.kind == PieceKind::Constant)
            piece.constant = p.node->value.re;
        else if (p.factor == FactorForm::ScaledParameter)
            piece.constant = p.node->left->left->value.re;
        else if (p.kind != PieceKind::Parameter && p.factor == FactorForm::Constant &&
                 p.node->code == kMul)
            piece.constant = p.node->left->value.re;
        if (p.parameter != nullptr) {
            piece.slot = static_cast<std::uint8_t>(p.parameter->code - kVarAt);
            AddParameter(piece.slot, p.parameterLimit);
        }
    }
    slot_ = run.letter - kVarAt;
    negativeImaginary_ = RunImaginaryNegative(run);
}

void SampleProgram::AddParameter(unsigned slot, int limit) {
    for (int k = 0; k < parameterCount_; ++k) {
        ParameterCheck& c = parameters_[static_cast<std::size_t>(k)];
        if (c.slot == slot) {
            c.limit = static_cast<std::int16_t>(std::min<int>(c.limit, limit));
            return;
        }
    }
    parameters_[static_cast<std::size_t>(parameterCount_++)] = {static_cast<std::uint8_t>(slot),
                                                                static_cast<std::int16_t>(limit)};
}

bool SampleProgram::ParametersInRange(const FormulaEngine& w) const {
    using namespace evaluator;
    for (int k = 0; k < parameterCount_; ++k) {
        const ParameterCheck& c = parameters_[static_cast<std::size_t>(k)];
        const Complex& value = w.vars.values[c.slot];
        if (!IsPositiveZeroInMemory(value.im) || !IsBoundedInMemory(value.re, c.limit))
            return false;
    }
    return true;
}

// The pieces' sum in the walk's order. Every piece and partial sum is finite and every
// imaginary part 0 (PolynomialRun.h).
template <bool WithParameters>
QV_EVAL_INLINE Real SampleProgram::Sum(const FormulaEngine& w, Real x) const {
    Real sum = PieceAt<WithParameters>(pieces_[0], w, x);
    for (int k = 1; k < count_; ++k) {
        const Piece& p = pieces_[static_cast<std::size_t>(k)];
        const Real r = PieceAt<WithParameters>(p, w, x);
        sum = p.subtracted ? sum - r : sum + r;
    }
    return sum;
}

// A piece's value: its constant factor, or the walk's product of its constant and its
// parameter, then of that and the letter or power.
template <bool WithParameters>
QV_EVAL_INLINE Real SampleProgram::PieceAt(const Piece& p, const FormulaEngine& w, Real x) {
    using evaluator::FactorForm;
    if (!WithParameters || p.form == static_cast<std::uint8_t>(FactorForm::Constant))
        return PieceValue(p.op, ConstantFactor{p.constant}, x);
    const Real a = w.vars.values[p.slot].re;
    if (p.form == static_cast<std::uint8_t>(FactorForm::Parameter))
        return PieceValue(p.op, ValueFactor{a}, x);
    return PieceValue(p.op, ValueFactor{evaluator::LoadExtended(p.constant) * a}, x);
}

bool SampleProgram::Evaluate(FormulaEngine& w) const {
    using namespace evaluator;
    if (count_ == 0 || w.complexMode)
        return ::Evaluate(w, tree_);
    const Complex& slot = w.vars.values[slot_];
    const Real x = slot.re;
    if (!IsPositiveZeroInMemory(slot.im) || !WellInsideRealLimits(std::fabs(x)))
        return ::Evaluate(w, tree_);
    if (parameterCount_ != 0)
        return EvaluateWithParameters(w, x);
    tree_->value.re = Sum<false>(w, x);
    SetZero(tree_->value.im);
    if (negativeImaginary_)
        tree_->value.im = -tree_->value.im;
    return true;
}

// Evaluate where pieces have parameters, which must lie within their bounds.
bool SampleProgram::EvaluateWithParameters(FormulaEngine& w, Real x) const {
    using namespace evaluator;
    if (!ParametersInRange(w))
        return ::Evaluate(w, tree_);
    tree_->value.re = Sum<true>(w, x);
    SetZero(tree_->value.im);
    if (negativeImaginary_)
        tree_->value.im = -tree_->value.im;
    return true;
}
