#include "formula/EvaluatorSample.h"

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

// A piece's value with the letter at x, where x needs no checks (formula/PolynomialRun.h).
QV_EVAL_INLINE Real PieceValue(std::uint8_t op, const Real& constant, Real x) {
    using evaluator::PieceKind;
    switch (op) {
    case OpOf(PieceKind::Letter): return x;
    case OpOf(PieceKind::ScaledLetter): return evaluator::LoadExtended(constant) * x;
    case OpOf(PieceKind::Power, 0): return PowerOf<0>(x);
    case OpOf(PieceKind::Power, 1): return PowerOf<1>(x);
    case OpOf(PieceKind::Power, 2): return PowerOf<2>(x);
    case OpOf(PieceKind::Power, 3): return PowerOf<3>(x);
    case OpOf(PieceKind::Power, 4): return PowerOf<4>(x);
    case OpOf(PieceKind::Power, 5): return PowerOf<5>(x);
    case OpOf(PieceKind::Power, 6): return PowerOf<6>(x);
    case OpOf(PieceKind::Power, 7): return PowerOf<7>(x);
    case OpOf(PieceKind::ScaledPower, 0): return evaluator::LoadExtended(constant) * PowerOf<0>(x);
    case OpOf(PieceKind::ScaledPower, 1): return evaluator::LoadExtended(constant) * PowerOf<1>(x);
    case OpOf(PieceKind::ScaledPower, 2): return evaluator::LoadExtended(constant) * PowerOf<2>(x);
    case OpOf(PieceKind::ScaledPower, 3): return evaluator::LoadExtended(constant) * PowerOf<3>(x);
    case OpOf(PieceKind::ScaledPower, 4): return evaluator::LoadExtended(constant) * PowerOf<4>(x);
    case OpOf(PieceKind::ScaledPower, 5): return evaluator::LoadExtended(constant) * PowerOf<5>(x);
    case OpOf(PieceKind::ScaledPower, 6): return evaluator::LoadExtended(constant) * PowerOf<6>(x);
    case OpOf(PieceKind::ScaledPower, 7): return evaluator::LoadExtended(constant) * PowerOf<7>(x);
    default: return evaluator::LoadExtended(constant);
    }
}

} // namespace

SampleProgram::SampleProgram(ExprNode* tree) : tree_(tree) {
    using namespace evaluator;
    PolynomialRun run;
    if (tree == nullptr || !IsRunSum(tree) || !ReadPolynomialRun(tree, run) || run.letter == 0)
        return;
    for (int k = run.length; k >= 0; --k) {
        const PolynomialPiece& p = run.pieces[static_cast<std::size_t>(k)];
        Piece& piece = pieces_[static_cast<std::size_t>(count_++)];
        piece.op = PieceOp(p);
        piece.subtracted = k < run.length && run.sums[static_cast<std::size_t>(k)]->code == kSub;
        if (p.kind == PieceKind::Constant)
            piece.constant = p.node->value.re;
        else if (p.kind == PieceKind::ScaledLetter || p.kind == PieceKind::ScaledPower)
            piece.constant = p.node->left->value.re;
    }
    slot_ = run.letter - kVarAt;
    negativeImaginary_ = RunImaginaryNegative(run);
}

bool SampleProgram::Evaluate(FormulaEngine& w) const {
    using namespace evaluator;
    if (count_ == 0 || w.complexMode)
        return ::Evaluate(w, tree_);
    const Complex& slot = w.vars.values[slot_];
    const Real x = slot.re;
    if (!IsPositiveZeroInMemory(slot.im) || !WellInsideRealLimits(std::fabs(x)))
        return ::Evaluate(w, tree_);
    // Every piece and partial sum is finite and every imaginary part +0 (PolynomialRun.h).
    Real sum = PieceValue(pieces_[0].op, pieces_[0].constant, x);
    for (int k = 1; k < count_; ++k) {
        const Piece& p = pieces_[static_cast<std::size_t>(k)];
        const Real r = PieceValue(p.op, p.constant, x);
        sum = p.subtracted ? sum - r : sum + r;
    }
    tree_->value.re = sum;
    SetZero(tree_->value.im);
    if (negativeImaginary_)
        tree_->value.im = -tree_->value.im;
    return true;
}
