#include "formula/Simplify.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

#include "base/GlobalConstants.h"
#include "base/NumberHelpers.h"
#include "base/Random.h"
#include "formula/Evaluator.h"
#include "formula/ExprTree.h"
#include "formula/FormulaEngine.h"
#include "formula/KernelsArith.h"
#include "formula/NodeCodes.h"
#include "formula/SavedVariables.h"

namespace {

constexpr int kTrials = 100;

bool Near(const Complex& v, Real c) {
    return std::fabs(v.re - c) + std::fabs(v.im) < kNearZero;
}
bool IsConstant(const ExprNode* n) {
    return n && n->code == kConst;
}

void ImaginaryUnitToConstant(ExprNode* n) {
    if (!n)
        return;
    ImaginaryUnitToConstant(n->left);
    ImaginaryUnitToConstant(n->right);
    if (n->code == kVarI)
        n->MakeConstant({0, 1});
}

Real RandomCoordinate() {
    return 10 * RandomBetween(0, 1) - 5;
}

bool IsLoop(NodeCode code) {
    return code == kSum || code == kProd || code == kIter || code == kIterDeriv || code == kBinom;
}

// What evaluating one node costs, in units of an addition (the walk to a node and its
// arithmetic): arithmetic, letters and constants 1; the elementary functions 128, as a sine of
// the extended format takes when its argument has grown to thousands (the steps of a loop); the
// functions computed by series or tables 512.
std::size_t NodeCost(NodeCode code) {
    switch (code) {
    case kConst:
    case kAdd:
    case kSub:
    case kMul:
    case kDiv:
    case kUnaryMinus:
    case kPowFn:
    case kSquare:
    case kAbs:
    case kSgn:
    case kRe:
    case kIm:
    case kConj:
    case kMax:
    case kMin:
    case kSumTerm:
    case kSumBounds: return 1;
    case kErf:
    case kGamma:
    case kFact:
    case kZeta:
    case kGauss: return 512;
    default: return code >= kVarAt && code <= kVarZ ? 1 : 128;
    }
}

std::size_t TreeCost(const ExprNode* n) {
    return n ? NodeCost(n->code) + TreeCost(n->left) + TreeCost(n->third) + TreeCost(n->right) : 0;
}

// What one step of the loop node costs: its body (an inner loop's steps count as steps of
// their own); a coefficient's factor is a multiplication and a division.
std::size_t StepCost(const ExprNode* n) {
    switch (n->code) {
    case kSum:
    case kProd: return TreeCost(n->left);
    case kIter: return TreeCost(n->right);
    case kIterDeriv: return TreeCost(n->left) + TreeCost(n->right);
    default: return 2; // kBinom
    }
}

// The most work one loop step can do: the cost of the costliest loop step in the tree; 1 for a
// tree without loops.
std::size_t LargestLoop(const ExprNode* n) {
    if (!n)
        return 1;
    const std::size_t own = IsLoop(n->code) ? StepCost(n) : 1;
    return std::max({own, LargestLoop(n->left), LargestLoop(n->third), LargestLoop(n->right)});
}

// Simplification evaluates the formula while it is being parsed, so its loops get the steps of
// SimplifyLoopBudget in all, counted by the abort hook, which stops every loop once they are
// spent. The engine's own hook is put back afterwards.
class StepBudget {
public:
    StepBudget(EvalAbort& hook, std::size_t steps) : hook_(hook), saved_(hook) {
        // The step after the last allowed one falls on a poll: the first poll comes after the
        // remainder.
        constexpr std::size_t interval = EvalAbort::kStepsPerAsk;
        polls_ = static_cast<unsigned>((steps + interval) / interval);
        hook_.poll = &Spend;
        hook_.context = &polls_;
        hook_.aborted = false;
        hook_.stopAtOnce = true; // the loops after the one that spent the budget stop at once
        hook_.steps = static_cast<unsigned>(polls_ * interval - (steps + 1));
    }
    ~StepBudget() { hook_ = saved_; }
    StepBudget(const StepBudget&) = delete;
    StepBudget& operator=(const StepBudget&) = delete;

    bool Spent() const { return hook_.aborted; }

private:
    // Counts the polls left down; true from the last one on.
    static bool Spend(void* polls) {
        unsigned& left = *static_cast<unsigned*>(polls);
        if (left > 0)
            --left;
        return left == 0;
    }

    EvalAbort& hook_;
    const EvalAbort saved_;
    unsigned polls_ = 0;
};

enum class Trial { kDefined, kUndefined, kTooLong };

Trial EvaluateAtRandomPoint(FormulaEngine& w, ExprNode* tree, const StepBudget& budget) {
    for (int trial = 0; trial < kTrials; ++trial) {
        for (int slot : {VarTable::kX, VarTable::kY, VarTable::kZ}) {
            const Real re = RandomCoordinate();
            w.vars.values[slot] = {re, w.complexMode ? RandomCoordinate() : 0};
        }
        if (Evaluate(w, tree))
            return Trial::kDefined;
        if (budget.Spent())
            return Trial::kTooLong;
    }
    return Trial::kUndefined;
}

// An exponent that is a whole number within 1e-16 in the range of 32-bit integers.
bool IsWholeExponent(const Complex& e) {
    return std::fabs(e.im) <= kNearZero && std::fabs(e.re) <= 2147483647 &&
           std::fabs(e.re - RoundToInt(e.re)) < kNearZero;
}

void SimplifyPowers(ExprNode* tree) {
    VisitPostOrder(tree, [](ExprNode& n) {
        if (n.code != kPow)
            return;
        if ((IsConstant(n.left) && Near(n.left->value, 1)) ||
            (IsConstant(n.right) && Near(n.right->value, 0))) {
            n.MakeConstant({1, 0});
        } else if (IsConstant(n.right) && IsWholeExponent(n.right->value)) {
            n.code = kPowFn;
            std::swap(n.left, n.right);
        }
    });
}

NodeCode ReciprocalFunction(NodeCode code) {
    switch (code) {
    case kTan: return kCot;
    case kCot: return kTan;
    case kCos: return kSec;
    case kSec: return kCos;
    case kSin: return kCsc;
    case kCsc: return kSin;
    case kSinh: return kCsch;
    case kCsch: return kSinh;
    case kCosh: return kSech;
    case kSech: return kCosh;
    case kTanh: return kCoth;
    case kCoth: return kTanh;
    default: return 0;
    }
}

void DivisionToCofunction(ExprNode* tree) {
    VisitPostOrder(tree, [](ExprNode& n) {
        if (n.code != kDiv || !n.right)
            return;
        if (const NodeCode reciprocal = ReciprocalFunction(n.right->code)) {
            n.code = kMul;
            n.right->code = reciprocal;
        }
    });
}

// The node takes over the content of one of its operands; the other one is freed.
void TakeOperand(ExprNode* n, ExprNode* ExprNode::*link) {
    TakeOver(n, std::exchange(n->*link, nullptr));
}

// Nodes whose value depends on more than their folded operands. The sides of a MAX or MIN
// derivative (193, 194) choose by their third operand, so constant sides must not become
// the one value of the trial point.
bool KeepsSubtrees(NodeCode code) {
    return code == kIter || code == kRand || code == kJoin || code == kIfPos ||
           code == kSumBounds || code == kSideMax || code == kSideMin;
}

// A node whose operands are constants becomes the constant of its value, computed on its own;
// it stays as it is when that value is undefined (or its loop ran out of steps).
void FoldToValue(FormulaEngine& w, ExprNode* n) {
    if (Evaluate(w, n))
        n->MakeConstant(n->value);
}

// The rules for a node whose right operand is a constant and which is no one-argument function.
void FoldWithConstantRight(FormulaEngine& w, ExprNode* n, bool leftConstant) {
    const Complex r = n->right->value;
    const bool rZero = Near(r, 0), rOne = Near(r, 1);
    const NodeCode c = n->code;
    if (leftConstant && w.keywords.classes.isTwoOperand[c]) {
        FoldToValue(w, n);
    } else if (c == kMul && rZero) {
        n->MakeConstant({0, 0});
    } else if ((rOne && (c == kMul || c == kPow || c == kDiv)) ||
               (rZero && (c == kAdd || c == kSub))) {
        TakeOperand(n, &ExprNode::left);
    } else if (c == kDiv) {
        std::swap(n->left, n->right);
        n->code = kMul;
        Complex reciprocal;
        if (!ComplexDivide(w, {1, 0}, r, reciprocal))
            reciprocal = {kExp42, kExp42};
        n->left->value = reciprocal;
    }
}

} // namespace

SimplifyBudget SimplifyLoopBudget(const ExprNode* tree, bool complexMode) {
    const std::size_t units = complexMode ? kSimplifyWorkUnits / 2 : kSimplifyWorkUnits;
    const std::size_t stepCost = LargestLoop(tree);
    return {std::max<std::size_t>(units / stepCost, 1), stepCost};
}

void FoldConstants(FormulaEngine& w, ExprNode* n) {
    if (!n || !n->right || KeepsSubtrees(n->code))
        return;
    FoldConstants(w, n->right);
    bool leftConstant = true, leftZero = false, leftOne = false;
    if (n->left) {
        FoldConstants(w, n->left);
        leftConstant = IsConstant(n->left);
        leftZero = leftConstant && Near(n->left->value, 0);
        leftOne = leftConstant && Near(n->left->value, 1);
    }
    if (n->code == kMul && leftZero) {
        n->MakeConstant({0, 0});
    } else if ((n->code == kMul && leftOne) || (n->code == kAdd && leftZero)) {
        TakeOperand(n, &ExprNode::right);
    } else if (IsConstant(n->right)) {
        if (w.keywords.classes.isOneArgFunction[n->code])
            FoldToValue(w, n);
        else
            FoldWithConstantRight(w, n, leftConstant);
    }
}

bool Simplify(FormulaEngine& w, ExprNode* tree) {
    const SavedVariables saved(w);
    if (w.complexMode)
        ImaginaryUnitToConstant(tree);
    const StepBudget budget(w.evalAbort, SimplifyLoopBudget(tree, w.complexMode).steps);
    // A formula whose loops are too long to try counts as defined: the steps below keep its
    // value wherever it is defined, and its long loops stay unfolded.
    const bool simplify = EvaluateAtRandomPoint(w, tree, budget) != Trial::kUndefined;
    if (simplify) {
        SimplifyPowers(tree);
        DivisionToCofunction(tree);
        FoldConstants(w, tree);
    }
    return simplify;
}
