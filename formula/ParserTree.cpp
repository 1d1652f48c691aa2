/*
 * Builds an expression tree from the checked token row, then rewrites it into fewer kinds of node.
 * TreeBuilder holds operands and waiting operators on two stacks; each reduction replaces an
 * operator and its operands by one node, until a single root is left. RunTreePasses keeps that
 * tree in a local TreePtr while the later passes check and rewrite it, and hands it to the caller
 * only when no pass has failed.
 */
#include "formula/ParserTree.h"

#include <utility>
#include <vector>

#include "base/NumberHelpers.h"
#include "formula/FormulaErrors.h"
#include "formula/Keywords.h"
#include "formula/NodeCodes.h"

namespace {

// Precedence level of an operator token (1 binds most) and how it groups.
struct Precedence {
    int level = 0;
    bool prefix = false;    // takes one operand, written after it
    bool fromRight = false; // a chain groups from the right
};

Precedence PrecedenceOf(const CodeClasses& cls, NodeCode code) {
    switch (code) {
    // Sharing level 2 with a "^" that groups from the right makes -X^2 mean -(X^2): the incoming
    // "^" does not reduce the waiting minus. An incoming "*" does, so -X*Y is (-X)*Y.
    case kUnaryMinus: return {2, true, true};
    case kPow: return {2, false, true};
    case kMul:
    case kDiv: return {3};
    case kAdd:
    case kSub: return {4};
    case kBar: return {5};
    // The bar binds tighter than the join, so f|c is finished before its join. Grouping from the
    // right then puts one piece on the left of each join and the rest on its right, as FoldPipes
    // expects.
    case kJoin: return {6, false, true};
    case kSum:
    case kProd:
    case kSumTerm:
    case kSumBounds: return {7};
    default: break;
    }
    if (cls.isOneArgFunction[code])
        return {1, true};
    return {8};
}

ExprNode* NodeOfToken(const ParseToken& t) {
    ExprNode* n = NewComplexConstant(t.value);
    n->code = t.code;
    // Tokenise left the letter index of the join in the real part of the value.
    if (t.code == kJoin)
        n->ref = static_cast<std::uint32_t>(t.value.re);
    return n;
}

// Operator-precedence reduction of the row with an operand stack and an operator stack.
class TreeBuilder {
public:
    explicit TreeBuilder(const CodeClasses& cls) : cls_(cls) {}

    std::uint16_t Run(const TokenRow& row, TreePtr& tree) {
        for (const ParseToken& t : row) {
            if (!Take(t))
                return kErrContradictory;
        }
        while (!ops_.empty()) {
            if (ops_.back().code == kOpen || !Reduce())
                return kErrBrackets;
        }
        // More than one operand left means that no operator joined them; none left means that the
        // row held no operand.
        if (operands_.size() != 1)
            return kErrContradictory;
        tree = std::move(operands_.back());
        return 0;
    }

private:
    bool Take(const ParseToken& t) {
        if (t.code == kConst || IsLetterCode(t.code)) {
            operands_.emplace_back(NodeOfToken(t));
            return true;
        }
        if (t.code == kOpen) {
            ops_.push_back(t);
            return true;
        }
        if (t.code == kClose)
            return CloseBracket();
        const Precedence p = PrecedenceOf(cls_, t.code);
        // A prefix operator has no left operand and must reduce nothing: in 2^-X the "^" has to
        // wait until -X is complete.
        if (!p.prefix) {
            while (!ops_.empty() && ops_.back().code != kOpen && BindsFirst(ops_.back(), p)) {
                if (!Reduce())
                    return false;
            }
        }
        ops_.push_back(t);
        return true;
    }

    // Whether the operator on the stack is reduced before an incoming binary operator.
    bool BindsFirst(const ParseToken& stacked, const Precedence& incoming) const {
        const int level = PrecedenceOf(cls_, stacked.code).level;
        // In 5-3-1 the second "-" meets an equal level and reduces 5-3 first, which gives 1. In
        // 2^3^2 the first "^" waits, which gives 2^9 = 512.
        return level < incoming.level || (level == incoming.level && !incoming.fromRight);
    }

    bool CloseBracket() {
        while (!ops_.empty() && ops_.back().code != kOpen) {
            if (!Reduce())
                return false;
        }
        if (ops_.empty())
            return false;
        // A function in front of the bracket stays on the stack. Its level 1 lets the next binary
        // operator reduce it first, so SIN(X)^2 squares the sine.
        ops_.pop_back();
        return true;
    }

    bool Reduce() {
        const ParseToken op = ops_.back();
        ops_.pop_back();
        const bool binary = !PrecedenceOf(cls_, op.code).prefix;
        if (operands_.size() < (binary ? 2u : 1u))
            return false;
        // The right operand was pushed last and comes off first. A prefix operator has just this
        // one, so its operand is found in right.
        TreePtr right = std::move(operands_.back());
        operands_.pop_back();
        ExprNode* n = NodeOfToken(op);
        n->right = right.release();
        if (binary) {
            n->left = operands_.back().release();
            operands_.pop_back();
        }
        operands_.emplace_back(n);
        return true;
    }

    const CodeClasses& cls_;
    std::vector<TreePtr> operands_;
    std::vector<ParseToken> ops_;
};

} // namespace

std::uint16_t BuildTree(const CodeClasses& cls, TokenRow& row, TreePtr& tree) {
    const std::uint16_t code = TreeBuilder(cls).Run(row, tree);
    row.clear();
    return code;
}

void ResolveUnaryMinus(ExprNode* tree) {
    if (!tree)
        return;
    // The operand is resolved first, so in --3 the inner minus has already become the constant -3
    // when the outer one negates it.
    ResolveUnaryMinus(tree->right);
    if (tree->code == kUnaryMinus) {
        if (tree->right && tree->right->code == kConst) {
            const Complex v = tree->right->value;
            // Both parts change sign, so -3 gets the imaginary part -0, which the polynomial runs
            // of the evaluator allow for.
            tree->MakeConstant({-v.re, -v.im});
        } else {
            tree->code = kMul;
            tree->left = NewConstantNode(-1);
        }
    }
    ResolveUnaryMinus(tree->left);
}

std::uint16_t CheckIterAndSum(ExprNode* tree) {
    if (!tree)
        return 0;
    std::uint16_t code = CheckIterAndSum(tree->left);
    if (code == 0)
        code = CheckIterAndSum(tree->right);
    if (code != 0)
        return code;
    if (tree->code == kIter) {
        const ExprNode* count = tree->left;
        // A missing or non-constant count is read as 0 and so fails the range test below.
        const Real n = count && count->code == kConst ? count->value.re : 0;
        // Written as a negated range, the test also refuses a NaN. The upper bound keeps the
        // rounded count within 32 bits.
        if (!(n >= 1 && n <= 2147483647))
            return kErrOutOfBounds;
        tree->ref = static_cast<std::uint32_t>(RoundToInt(n));
    } else if (tree->code == kSumTerm) {
        const ExprNode* index = tree->right;
        if (!index || index->code < kVarA || index->code > kVarZ)
            return kErrOutOfBounds;
    }
    return 0;
}

void FoldPipes(ExprNode* tree, NodeCode code) {
    VisitPostOrder(tree, [code](ExprNode& n) {
        if (n.code != code || !n.left || n.left->code != kBar)
            return;
        ExprNode* bar = n.left;
        // Both links are taken out of the bar before it is freed, because FreeTree would otherwise
        // free the operands that now hang on n.
        n.left = std::exchange(bar->left, nullptr);
        FreeTree(std::exchange(n.third, std::exchange(bar->right, nullptr)));
        FreeTree(bar);
    });
}

void ExpandLg(ExprNode* tree) {
    VisitPostOrder(tree, [](ExprNode& n) {
        if (n.code != kLogBase)
            return;
        ExprNode* base = n.left;
        ExprNode* x = n.right;
        // The node itself turns into the quotient, so the link from its parent stays valid.
        // LOG(2,8) has 2 on the left and becomes LN(8)/LN(2) = 3.
        n.code = kDiv;
        n.left = NewNode(kLn, nullptr, x);
        n.right = NewNode(kLn, nullptr, base);
    });
}

void ExpandArcsec(ExprNode* tree) {
    VisitPostOrder(tree, [](ExprNode& n) {
        NodeCode replacement = 0;
        switch (n.code) {
        case kArcSec: replacement = kArcCos; break;
        case kArcCsc: replacement = kArcSin; break;
        case kArgSech: replacement = kArgCosh; break;
        case kArgCsch: replacement = kArgSinh; break;
        default: return;
        }
        n.code = replacement;
        // The old operand becomes the divisor below the new node: ARCSEC(2) turns into
        // ARCCOS(1/2), about 1.0472.
        n.right = NewNode(kDiv, NewConstantNode(1), n.right);
    });
}

std::uint16_t RunTreePasses(const CodeClasses& cls, TokenRow& row, TreePtr& tree) {
    TreePtr built;
    std::uint16_t code = BuildTree(cls, row, built);
    if (code != 0)
        return code;
    ResolveUnaryMinus(built.get());
    code = CheckIterAndSum(built.get());
    if (code != 0)
        return code;
    FoldPipes(built.get(), kJoin);
    FoldPipes(built.get(), kIfPos);
    ExpandLg(built.get());
    ExpandArcsec(built.get());
    tree = std::move(built);
    return 0;
}
