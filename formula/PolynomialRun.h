#pragma once
// A run of "+" and "-" down the left whose operands are the pieces of a polynomial in one
// letter: constants, the letter, its whole powers 0..7 by "^" or POW, and the products of a
// constant with the letter or with such a power (3*x^5, 2*x).
//
// Where the letter's value lies within [1e-300, 1e300] and has no imaginary part, no step of
// such a run can reach a limit of the kernels: a power x^k (k <= 7) lies within 1e-2100 and
// 1e2100, a factor between 2^-200 and 2^200 keeps its product inside e^-5000 and e^5000, and a
// sum of at most nine such values or constants below 2^7000 stays finite. The kernels then give
// the plain products and sums, and every imaginary part is 0, so a run can be formed so, in
// the walk's order, without the checks; other values of the letter take the checked way. A
// constant may carry -0 as its imaginary part (the parser's "-3"); the sums' imaginary parts
// are then zeros whose signs follow from the constants' alone (RunImaginaryNegative).
//
// Read with parameters, a run also takes other letters (a*x^2+b*x+c, (a/2)*x^3): a parameter or
// a constant times one as an operand of a sum or as the factor of the letter or its power. The
// same bounds hold where each parameter has the imaginary part +0 and a value within the limit
// its piece names (parameterLimit): a parameter factor is bounded as a constant factor is, and
// a constant and a parameter whose product is used are each bounded by 2^100, so that product
// is plain and within 2^-200 and 2^200 (or 0, which gives plain products with powers that lie
// above e^-5000).
//
// The pieces are recognised from the bits of their nodes, with tests that are narrower than the
// walk's (an exponent must be exactly 0..7, a constant exactly real): what they refuse is no
// piece.
#include <array>
#include <cstdint>

#include "formula/EvaluatorWalk.h"

namespace evaluator {

inline constexpr int kMaxRunSums = 8; // sums taken as one run; a longer chain is split

enum class PieceKind : std::uint8_t {
    Constant,     // node: the constant
    Letter,       // node: the letter's leaf
    Power,        // node: "^" or POW; leaf: its base
    ScaledLetter, // node: "*" of a constant and the leaf
    ScaledPower,  // node: "*" of a factor and a power; power: that power; leaf: its base
    // Pieces of runs read with parameters: letters other than the run's, which stay the same
    // through a run of samples but are read from the variable table at each one, as the walk
    // reads them.
    Parameter,       // node: a parameter's leaf
    ScaledParameter, // node: "*" of a constant and a parameter's leaf
};

// The factor of a scaled letter or power: a constant, a parameter (a*x^2) or the product of a
// constant and a parameter ((a/2)*x^3, which the parser makes 0.5*a).
enum class FactorForm : std::uint8_t { Constant, Parameter, ScaledParameter };

struct PolynomialPiece {
    ExprNode* node = nullptr;
    ExprNode* power = nullptr;
    ExprNode* leaf = nullptr;
    PieceKind kind = PieceKind::Constant;
    std::int32_t exponent = 0;
    FactorForm factor = FactorForm::Constant;
    ExprNode* parameter = nullptr; // the parameter's leaf, if the piece has one
    int parameterLimit = 0;        // its value must lie within 2^-limit and 2^limit (or be 0)
};

QV_EVAL_INLINE bool IsRunSum(const ExprNode* n) {
    return (n->code == kAdd || n->code == kSub) && n->third == nullptr && n->left != nullptr &&
           n->right != nullptr;
}

inline constexpr int kRunFactorLimit = 200;    // factors of a power: within 2^-200 and 2^200
inline constexpr int kRunConstantLimit = 7000; // constant operands of a sum: below 2^7000
// Each of a constant and a parameter whose product is a factor or an operand of a sum: their
// product lies within 2^-200 and 2^200, or is the plain product 0 (the constant is not 0).
inline constexpr int kRunProductLimit = 100;

// Whether a value in memory is +0 or -0, or a normal number whose size lies within 2^-limit
// and 2^limit (no infinity, not a number, no malformed encoding).
QV_EVAL_INLINE bool IsBoundedInMemory(const Real& x, int limit) {
    const ExtendedBits b = BitsOf(x);
    const int biased = b.signAndExponent & 0x7FFF;
    if ((b.significand >> 63) != 0)
        return static_cast<unsigned>(biased - (16383 - limit)) <= static_cast<unsigned>(2 * limit);
    return b.significand == 0 && biased == 0;
}

QV_EVAL_INLINE bool IsPositiveZeroInMemory(const Real& x) {
    const ExtendedBits b = BitsOf(x);
    return b.significand == 0 && b.signAndExponent == 0;
}

// A constant exponent that is exactly one of 0..7 with a zero imaginary part, read from its
// bits (WholeNumberInMemory gives the same number for these).
QV_EVAL_INLINE bool SmallExponent(const ExprNode* e, std::int32_t& k) {
    if (e->code != kConst || !IsZeroInMemory(e->value.im))
        return false;
    const ExtendedBits b = BitsOf(e->value.re);
    const unsigned scale = static_cast<unsigned>(b.signAndExponent) - 16383; // 0..2 for 1..7
    if (b.significand == 0 && (b.signAndExponent & 0x7FFF) == 0) {
        k = 0;
        return true;
    }
    if (scale > 2 || (b.significand >> 63) == 0 || (b.significand << (scale + 1)) != 0)
        return false;
    k = static_cast<std::int32_t>(b.significand >> (63 - scale));
    return true;
}

// A leaf of the run's letter; letter is 0 until the first one fixes it.
QV_EVAL_INLINE bool IsRunLetter(const ExprNode* c, NodeCode& letter) {
    if (!IsVariableLeaf(c) || (letter != 0 && c->code != letter))
        return false;
    letter = c->code;
    return true;
}

// The letter or a power 0..7 of it, "^" or POW, as the walk's Child reads them.
QV_EVAL_INLINE bool ReadLetterOrPower(ExprNode* c, PolynomialPiece& p, NodeCode& letter) {
    if (IsRunLetter(c, letter)) {
        p.power = nullptr;
        p.leaf = c;
        p.exponent = 1;
        return true;
    }
    if ((c->code != kPow && c->code != kPowFn) || c->third != nullptr || c->left == nullptr ||
        c->right == nullptr)
        return false;
    ExprNode* const base = c->code == kPow ? c->left : c->right;
    if (!SmallExponent(c->code == kPow ? c->right : c->left, p.exponent) ||
        !IsRunLetter(base, letter))
        return false;
    p.power = c;
    p.leaf = base;
    return true;
}

QV_EVAL_INLINE bool IsProduct(const ExprNode* c) {
    return c->code == kMul && c->third == nullptr && c->left != nullptr && c->right != nullptr;
}

// A constant other than 0 times a parameter's leaf (2*a, 0.5*a): the walk's Child forms it as
// the product of the constant and the leaf's value.
QV_EVAL_INLINE bool IsScaledParameter(const ExprNode* c) {
    return IsProduct(c) && c->left->code == kConst && !IsZeroInMemory(c->left->value.re) &&
           IsBoundedInMemory(c->left->value.re, kRunProductLimit) && IsVariableLeaf(c->right);
}

// A parameter's leaf, which keeps leafLimit as its bound, or a constant times one (scaled).
QV_EVAL_INLINE bool ReadParameter(ExprNode* c, int leafLimit, PolynomialPiece& p, bool& scaled) {
    scaled = !IsVariableLeaf(c);
    if (scaled && !IsScaledParameter(c))
        return false;
    p.parameter = scaled ? c->right : c;
    p.parameterLimit = scaled ? kRunProductLimit : leafLimit;
    return true;
}

// The factor of a product that is no constant: a parameter or a constant times one.
QV_EVAL_INLINE bool ReadParameterFactor(ExprNode* f, PolynomialPiece& p) {
    bool scaled = false;
    if (!ReadParameter(f, kRunFactorLimit, p, scaled))
        return false;
    p.factor = scaled ? FactorForm::ScaledParameter : FactorForm::Parameter;
    return true;
}

// A parameter or a constant times one as an operand of the run.
QV_EVAL_INLINE bool ReadParameterPiece(ExprNode* c, PolynomialPiece& p) {
    p.power = p.leaf = nullptr;
    p.exponent = 0;
    bool scaled = false;
    if (!ReadParameter(c, kRunConstantLimit, p, scaled))
        return false;
    p.kind = scaled ? PieceKind::ScaledParameter : PieceKind::Parameter;
    return true;
}

// An operand of the run as the walk's Child takes it: a constant, the letter, a power or a
// constant times one of the latter two; withParameters also takes the parameter pieces and
// parameters or constants times parameters as factors.
QV_EVAL_INLINE bool ReadPiece(ExprNode* c, PolynomialPiece& p, NodeCode& letter,
                              bool withParameters = false) {
    p.node = c;
    p.factor = FactorForm::Constant;
    p.parameter = nullptr;
    if (c->code == kConst) {
        p.kind = PieceKind::Constant;
        p.power = p.leaf = nullptr;
        p.exponent = 0;
        return IsZeroInMemory(c->value.im) && IsBoundedInMemory(c->value.re, kRunConstantLimit);
    }
    if (IsProduct(c)) {
        const bool factorRead = c->left->code == kConst
                                    ? IsBoundedInMemory(c->left->value.re, kRunFactorLimit)
                                    : withParameters && ReadParameterFactor(c->left, p);
        if (factorRead && ReadLetterOrPower(c->right, p, letter)) {
            p.kind = p.power != nullptr ? PieceKind::ScaledPower : PieceKind::ScaledLetter;
            return true;
        }
        p.factor = FactorForm::Constant;
        return withParameters && ReadParameterPiece(c, p);
    }
    if (ReadLetterOrPower(c, p, letter)) {
        p.kind = p.power != nullptr ? PieceKind::Power : PieceKind::Letter;
        p.node = p.power != nullptr ? p.power : p.leaf;
        return true;
    }
    return withParameters && ReadParameterPiece(c, p);
}

// The letter an operand names as the base of a power or as the right factor of a product, and
// how surely that is the run's letter: 3 for a power's base, 2 beside a factor that is no
// constant (a*x), 1 beside a constant (2*c may be a constant times a parameter); 0 for none.
inline int LetterOfOperand(ExprNode* c, NodeCode& letter) {
    PolynomialPiece p;
    letter = 0;
    int rank = 3;
    if (IsProduct(c)) {
        rank = IsVariableLeaf(c->right) ? (c->left->code == kConst ? 1 : 2) : 3;
        c = c->right;
    } else if (IsVariableLeaf(c)) {
        return 0;
    }
    return ReadLetterOrPower(c, p, letter) ? rank : 0;
}

// The letter of a run with parameters: the surest of its operands' letters, the first of them
// where several are as sure (0 when none names one).
inline NodeCode RunLetter(ExprNode* n) {
    NodeCode best = 0;
    int bestRank = 0;
    ExprNode* c = n;
    for (int k = 0; k <= kMaxRunSums && c != nullptr; ++k) {
        NodeCode letter = 0;
        const int rank = LetterOfOperand(IsRunSum(c) ? c->right : c, letter);
        if (rank > bestRank) {
            best = letter;
            bestRank = rank;
        }
        c = IsRunSum(c) ? c->left : nullptr;
    }
    return best;
}

// sums[0] is the node the run starts at, sums[k + 1] the left operand of sums[k]; pieces[k] is
// the right operand of sums[k], pieces[length] the left operand of the innermost sum. The walk
// computes them from the inside out: pieces[length], then the sums from sums[length - 1].
struct PolynomialRun {
    std::array<ExprNode*, kMaxRunSums> sums{};
    std::array<PolynomialPiece, kMaxRunSums + 1> pieces{};
    int length = 0;
    NodeCode letter = 0; // the letter of the pieces; 0 when they are all constants
};

// Whether the zero imaginary part the walk leaves in a run's node is -0, where its letter has +0
// as its imaginary part: the pieces other than constants have +0, and "+" and "-" give -0
// only for -0 + -0 and -0 - +0 (AddOrSubtract in EvaluatorRealWalk.cpp).
inline bool RunImaginaryNegative(const PolynomialRun& run) {
    const auto negative = [&](int k) {
        const PolynomialPiece& p = run.pieces[static_cast<std::size_t>(k)];
        return p.kind == PieceKind::Constant && IsNegativeInMemory(p.node->value.im);
    };
    bool sign = negative(run.length);
    for (int k = run.length - 1; k >= 0; --k)
        sign = sign && (negative(k) != (run.sums[static_cast<std::size_t>(k)]->code == kSub));
    return sign;
}

// The run that starts at the sum n: at most kMaxRunSums sums down the left, each operand a
// piece of one letter. False when n is no such run. With parameters the run's letter is the
// one RunLetter finds, the others parameters.
inline bool ReadPolynomialRun(ExprNode* n, PolynomialRun& run, bool withParameters = false) {
    NodeCode letter = withParameters ? RunLetter(n) : 0;
    int length = 0;
    ExprNode* first = n;
    for (; length < kMaxRunSums && IsRunSum(first); first = first->left) {
        run.sums[static_cast<std::size_t>(length)] = first;
        if (!ReadPiece(first->right, run.pieces[static_cast<std::size_t>(length)], letter,
                       withParameters))
            return false;
        ++length;
    }
    run.length = length;
    run.letter = letter;
    return length > 0 && ReadPiece(first, run.pieces[static_cast<std::size_t>(length)], run.letter,
                                   withParameters);
}

} // namespace evaluator
