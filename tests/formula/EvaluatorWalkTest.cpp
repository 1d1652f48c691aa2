// The evaluator's tree walks against a plain walk written from the node table with the
// kernels: on random trees of the operators, powers, sine, cosine, exponential, constants and
// variables, every node must end up with the same bits, the same jump state and the same
// definedness, in real and in complex mode.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "EvalTestSupport.h"
#include "TreeSexpr.h"
#include "base/ComplexClass.h"
#include "formula/Evaluator.h"
#include "formula/ExprTree.h"
#include "formula/FormulaEngine.h"
#include "formula/KernelsArith.h"
#include "formula/KernelsLog.h"
#include "formula/KernelsTrig.h"

namespace {

bool IsFinite(Real x) {
    return std::isfinite(x);
}

// The walk as the node table gives it: children left, third, right; a node is undefined
// when its left or right child is; the value starts as zero.
bool ReferenceEval(FormulaEngine& w, ExprNode* n) {
    // A missing child counts as defined, so a function with just a right operand is not made
    // undefined by its empty left side.
    if (n == nullptr)
        return true;
    // A constant keeps the value stored in its node. The return has to come before the reset
    // below, which would wipe it.
    if (n->code == kConst)
        return true;
    const Complex& z = w.vars.values[VarTable::kZ];
    if (IsLetterCode(n->code) && n->left == nullptr && n->right == nullptr && n->third == nullptr) {
        // In complex mode X and Y are the two parts of z, so their own table slots are not read;
        // at z = (2, 0.001) X gives 2 and Y gives 0.001.
        if (w.complexMode && n->code == kVarX)
            n->value = {z.re, 0};
        else if (w.complexMode && n->code == kVarY)
            n->value = {z.im, 0};
        else
            n->value = w.vars.values[n->code - kVarAt];
        return true;
    }
    const bool leaf = n->left == nullptr && n->right == nullptr && n->third == nullptr;
    if (n->code >= kExtraSlot0 && n->code <= kExtraSlotLast && leaf) {
        n->value = w.vars.extra[n->code - kExtraSlot0];
        return true;
    }
    // Reset before the children are walked: a node with an undefined operand then ends as zero,
    // and a real kernel that writes the real part alone leaves a zero imaginary part.
    n->value = {};
    bool defined = ReferenceEval(w, n->left);
    // The third child is walked so that its nodes get their values and jump state, but its
    // definedness is dropped.
    ReferenceEval(w, n->third);
    // The call stands left of && so that the right side is walked even when the left one is
    // undefined; swapped, short-circuiting would leave its nodes with values and signs from an
    // earlier point.
    defined = ReferenceEval(w, n->right) && defined;
    if (!defined)
        return false;
    const Complex l = n->left != nullptr ? n->left->value : Complex{};
    const Complex r = n->right != nullptr ? n->right->value : Complex{};
    Complex& v = n->value;
    switch (n->code) {
    case kAdd:
    case kSub:
        v = n->code == kAdd ? Complex{l.re + r.re, l.im + r.im} : Complex{l.re - r.re, l.im - r.im};
        return IsFinite(v.re) && IsFinite(v.im);
    case kMul: return ComplexMultiply(w, l, r, v);
    case kSquare: return ComplexMultiply(w, r, r, v);
    case kDiv: {
        if (w.complexMode)
            return ComplexDivide(w, l, r, v);
        std::int32_t sign = 0;
        const bool ok = RealDivide(w, l.re, r.re, v.re, sign);
        // ref remembers the sign from this node's previous evaluation. A change is stored in any
        // case, but raises the jump flag only with jump detection on and a denominator within
        // 0.001 of zero: a change at 0.0005 counts, one at 0.5 does not.
        if (static_cast<std::int32_t>(n->ref) != sign) {
            n->ref = static_cast<std::uint32_t>(sign);
            if (std::fabs(r.re) < 0.001L && w.jumpDetection)
                w.jumpFlag = true;
        }
        return ok;
    }
    case kPow: return EvalPowerOp(w, l, r, v);
    case kPowFn: {
        // The operands are the other way round than for kPow: the exponent is on the left, the
        // base on the right. An exponent that does not convert to an integer makes the node
        // undefined.
        std::int32_t e = 0;
        if (!ComplexAsInteger(l, e))
            return false;
        return w.complexMode ? ComplexIntPower(w, e, r, v) : RealIntPower(w, e, r.re, v.re);
    }
    case kSin: return EvalSin(w, r, v);
    case kCos: return EvalCos(w, r, v);
    case kExp: return EvalExp(w, r, v);
    // An operator added to TreeMaker without a case here fails loudly instead of passing as
    // undefined in both walks.
    default: ADD_FAILURE() << "no reference for code " << n->code; return false;
    }
}

// Random trees in the prefix notation of TreeSexpr.h.
class TreeMaker {
public:
    explicit TreeMaker(unsigned seed) : random_(seed) {}

    // Depth bounds the recursion; above depth 0 one draw in four still ends in a leaf. The subtree
    // a uses up random numbers even where cases 11 and 12 drop it.
    std::string Tree(int depth) {
        if (depth == 0 || Pick(4) == 0)
            return Leaf();
        const std::string a = Tree(depth - 1);
        switch (Pick(13)) {
        case 0: return "(+ " + a + " " + Tree(depth - 1) + ")";
        case 1: return "(- " + a + " " + Tree(depth - 1) + ")";
        case 2: return "(* " + a + " " + Tree(depth - 1) + ")";
        case 3: return "(/ " + a + " " + Tree(depth - 1) + ")";
        case 4: return "(^ " + a + " " + (Pick(3) == 0 ? Tree(depth - 1) : Exponent()) + ")";
        case 5: return "(POW " + (Pick(3) == 0 ? Tree(depth - 1) : Exponent()) + " " + a + ")";
        case 6: return "(SQ " + a + ")";
        case 7: return "(SIN " + a + ")";
        case 8: return "(COS " + a + ")";
        case 9: return "(EXP " + a + ")";
        case 10: return "(#42 " + a + " " + Leaf() + " " + Tree(depth - 1) + ")"; // a third child
        case 11: return "(POW " + Exponent() + " " + Variable() + ")";            // a monomial
        default: return "(* " + Leaf() + " " + Power() + ")";                     // a term
        }
    }

private:
    // Picks from 0 to n - 1. The standard leaves the algorithm of the distribution open, so one
    // seed may give other trees with another standard library.
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

    std::string Variable() {
        static const char* const names[] = {"X", "Y", "Z", "A", "K", "(#28)"}; // extra slot 1
        return names[Pick(6)];
    }

    // A variable or a whole power of one.
    std::string Power() {
        return Pick(2) == 0 ? Variable() : "(^ " + Variable() + " " + Exponent() + ")";
    }

    std::string Exponent() {
        static const char* const exponents[] = {
            "0",  "1",        "2", "3", "5", "7", "8", "-1", "-2", "0.5", "2.0000000001",
            "40", "(C 2 0.5)"};
        // The argument of Pick must equal the length of the array: a larger one would read past
        // its end, a smaller one would never choose the last entries.
        return exponents[Pick(13)];
    }

    std::string Leaf() {
        static const char* const constants[] = {
            "0",     "-0",     "1",      "3",       "0.5",     "-2.5",     "1e-9",     "1e-20",
            "1e300", "-1e301", "1e2000", "1e-2000", "(C 1 2)", "(C 0 -0)", "(C -0 -0)"};
        return Pick(2) == 0 ? Variable() : constants[Pick(15)];
    }

    std::mt19937 random_;
};

// Compares every node of the two trees; where is the path from the root.
void ExpectSameNodes(const ExprNode* fast, const ExprNode* reference, const std::string& where) {
    if (fast == nullptr || reference == nullptr) {
        EXPECT_EQ(fast == nullptr, reference == nullptr) << where;
        return;
    }
    // Compared by bits, since == would take 0 and -0 as equal and never match a NaN.
    EXPECT_TRUE(SameBits(fast->value.re, reference->value.re) &&
                SameBits(fast->value.im, reference->value.im))
        << where << ": (" << static_cast<double>(fast->value.re) << ", "
        << static_cast<double>(fast->value.im) << ") instead of ("
        << static_cast<double>(reference->value.re) << ", "
        << static_cast<double>(reference->value.im) << ")";
    EXPECT_EQ(fast->ref, reference->ref) << where;
    ExpectSameNodes(fast->left, reference->left, where + "L");
    ExpectSameNodes(fast->third, reference->third, where + "M");
    ExpectSameNodes(fast->right, reference->right, where + "R");
}

TEST(EvaluatorWalk, AgreesWithTheNodeTableOnRandomTrees) {
    const Complex points[] = {{0, 0},         {-0.0L, 0}, {0.5L, 0},         {-3, 0},
                              {1e-200L, 0},   {2, 1e-3L}, {1e200L, -1e200L}, {7, -0.0L},
                              {-1.25L, 0.75L}};
    TreeMaker maker(20261214);
    for (bool complexMode : {false, true}) {
        for (int t = 0; t < 1500; ++t) {
            const std::string text = maker.Tree(4);
            TreePtr fastTree = Sexpr(text);
            // Cloned before any evaluation, so both trees start with equal jump state. They stay
            // in use for all nine points: the signs one point leaves in ref decide whether the
            // next one jumps.
            TreePtr referenceTree(CloneTree(fastTree.get()));
            FormulaEngine fast, reference;
            for (FormulaEngine* w : {&fast, &reference}) {
                w->complexMode = complexMode;
                w->vars.values['A' - '@'] = {1.5L, 0.25L};
                w->vars.values['K' - '@'] = {-0.75L, -0.0L};
                w->vars.values[VarTable::kY] = {0.3L, 0};
                w->vars.extra[1] = {0.75L, -0.5L};
            }
            for (const Complex& at : points) {
                for (FormulaEngine* w : {&fast, &reference}) {
                    w->vars.values[complexMode ? VarTable::kZ : VarTable::kX] = at;
                    // The walk raises the flag but does not lower it, so it is cleared for each
                    // point.
                    w->jumpFlag = false;
                }
                const bool defined = Evaluate(fast, fastTree.get());
                ASSERT_EQ(defined, ReferenceEval(reference, referenceTree.get()))
                    << text << (complexMode ? " complex" : " real") << " at "
                    << static_cast<double>(at.re);
                EXPECT_EQ(fast.jumpFlag, reference.jumpFlag) << text;
                if (defined)
                    ExpectSameNodes(fastTree.get(), referenceTree.get(), text + " @");
            }
        }
    }
}

// A variable on the left is read before a sum on the right changes it, also inside a power.
TEST(EvaluatorWalk, LeftOperandsAreReadBeforeTheRightOnesChangeVariables) {
    struct Case {
        const char* tree;
        Real expected;
    };
    // With K = 10 the sum over K from 1 to 3 is 6, so the results are 10 + 6, 10^2 + 6, 10^3 - 6
    // and 6 sin 10. A left operand fetched after the sum would see K as the loop left it.
    const Case cases[] = {
        {"(+ K (SUM (TERM K K) (BOUNDS 1 3)))", 16},
        {"(+ (POW 2 K) (SUM (TERM K K) (BOUNDS 1 3)))", 106},
        {"(- (^ K 3) (SUM (TERM K K) (BOUNDS 1 3)))", 994},
        {"(* (SIN K) (SUM (TERM K K) (BOUNDS 1 3)))", 6 * std::sin(Real{10})},
    };
    for (bool complexMode : {false, true}) {
        for (const Case& c : cases) {
            FormulaEngine w;
            w.complexMode = complexMode;
            w.vars.values['K' - '@'] = {10, 0};
            TreePtr tree = Sexpr(c.tree);
            ASSERT_TRUE(Evaluate(w, tree.get())) << c.tree;
            EXPECT_EQ(tree->value.re, c.expected) << c.tree;
        }
    }
}

} // namespace
