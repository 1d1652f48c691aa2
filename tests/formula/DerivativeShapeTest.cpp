// Shapes of derivative trees before simplification: the shortcuts, the rule groups and the
// nodes that only differentiation builds.
#include <gtest/gtest.h>

#include <string>

#include "TreeBuild.h"
#include "TreeText.h"
#include "formula/Derivative.h"
#include "formula/FormulaEngine.h"

namespace {

// The argument goes into the right child and the left one stays null. Trees print as left, third,
// right, hence the "[_;_;X]" of one-argument functions.
ExprNode* F(NodeCode fn, ExprNode* argument) {
    return NewNode(fn, nullptr, argument);
}
ExprNode* Sum(NodeCode code, ExprNode* f, NodeCode index, Real a, Real b) {
    return B(code, B(kSumTerm, f, L(index)), B(kSumBounds, K(a), K(b)));
}

class DerivativeShape : public ::testing::Test {
protected:
    DerivativeShape() { w.keywords.Build(); } // simplification stays off

    // Takes ownership of the source, so each call frees the tree built in its argument list. The
    // derivative is freed on return too, so only its text comes back; tests that look at node
    // fields call Differentiate themselves.
    std::string D(ExprNode* source, NodeCode var = kVarX) {
        TreePtr owner{source};
        const std::string before = TreeText(source);
        TreePtr result;
        EXPECT_TRUE(Differentiate(w, source, var, result));
        EXPECT_EQ(TreeText(source), before) << "the source must stay unchanged";
        EXPECT_EQ(w.diffVar, var);
        return TreeText(result.get());
    }

    FormulaEngine w;
};

} // namespace

TEST_F(DerivativeShape, LeavesAndShortcuts) {
    EXPECT_EQ(D(L(kVarX)), "1");
    EXPECT_EQ(D(L(kVarA)), "0");
    EXPECT_EQ(D(L(kVarAt)), "0");
    EXPECT_EQ(D(L(kVarT), kVarT), "1");
    EXPECT_EQ(D(K(5)), "0");
    EXPECT_EQ(D(B(kAdd, L(kVarX), K(3))), "1"); // no "+" node
    EXPECT_EQ(D(B(kAdd, K(3), L(kVarX))), "1");
    EXPECT_EQ(D(B(kSub, K(3), L(kVarX))), "(0-1)"); // constant minus: general rule
    // One constant letter as a factor is not enough for a shortcut: the product rule writes u*v' +
    // v*u' in full, here A*1 + X*0.
    EXPECT_EQ(D(B(kMul, L(kVarA), L(kVarX))), "((A*1)+(X*0))");
    EXPECT_EQ(D(B(kMul, L(kVarA), L(kVarB))), "0"); // both operands constant
    EXPECT_EQ(D(B(kPow, L(kVarA), K(2))), "0");
    // "@" never counts as constant for the shortcuts.
    EXPECT_EQ(D(B(kAdd, L(kVarX), L(kVarAt))), "(1+0)");
    // Functions with constant derivative, also at their jumps.
    for (NodeCode fn : {kFact, kGamma, kZeta, kRand, kInt, kSgn, kHvs, kFloor, kCeil, kChi})
        EXPECT_EQ(D(F(fn, L(kVarX))), "0") << fn;
    for (NodeCode fn : {kBinom, kMod, kGcd})
        EXPECT_EQ(D(B(fn, L(kVarX), K(2))), "0") << fn;
}

TEST_F(DerivativeShape, ComplexModeLetters) {
    w.complexMode = true;
    EXPECT_EQ(D(L(kVarZ), kVarX), "1");
    // Z is X + iY, so a step in Y moves it by i, printed as the complex constant (0,1).
    EXPECT_EQ(D(L(kVarZ), kVarY), "(0,1)");
    EXPECT_EQ(D(L(kVarX), kVarY), "0");
    EXPECT_EQ(D(L(kVarY), kVarY), "1");
    EXPECT_EQ(D(L(kVarZ), kVarT), "0");
    EXPECT_EQ(D(B(kMul, L(kVarZ), L(kVarZ)), kVarZ), "((Z*1)+(Z*1))");
    // Z is no constant while differentiating by a part of it.
    EXPECT_EQ(D(B(kAdd, L(kVarZ), L(kVarA)), kVarX), "1");
    EXPECT_EQ(D(B(kMul, L(kVarZ), L(kVarA)), kVarY), "((Z*0)+(A*(0,1)))");
}

TEST_F(DerivativeShape, PowerShortcutAndPow) {
    // 3 * POW(4, X) gives (12 * POW(3, X)) * 1.
    EXPECT_EQ(D(B(kMul, K(3), B(kPowFn, K(4), L(kVarX)))), "((12*#158[3;_;X])*1)");
    // POW(X, X) treats the exponent as constant.
    EXPECT_EQ(D(B(kPowFn, L(kVarX), L(kVarX))), "(1*(X*#158[(X-1);_;X]))");
    // The "^" operator differentiates both base and exponent: v' = 1 leads the first term in the
    // bracket, u'/u = 1/X ends the second.
    EXPECT_EQ(D(B(kPow, L(kVarX), L(kVarX))), "((X^X)*((1*#138[_;_;X])+(X*(1/X))))");
}

TEST_F(DerivativeShape, ComplexCoefficientKeepsItsImaginaryPart) {
    w.complexMode = true;
    ExprNode* twoI = NewComplexConstant({0, 2});
    // The coefficient is multiplied as a complex number, (0,2) * 3 = (0,6), while the exponent
    // falls from 3 to 2. Taking its real part alone would give 0.
    EXPECT_EQ(D(B(kMul, twoI, B(kPowFn, K(3), L(kVarZ))), kVarZ), "(((0,6)*#158[2;_;Z])*1)");
}

TEST_F(DerivativeShape, ChainFactorsAndDivisors) {
    struct Case {
        NodeCode fn;
        const char* expected;
    } cases[] = {
        {kSin, "(1*cos(X))"},
        {kCos, "(0-(1*sin(X)))"},
        {kTan, "(1*sq(#143[_;_;X]))"},
        {kCot, "(1*(-1*sq(#144[_;_;X])))"},
        {kSec, "(1*(#143[_;_;X]*#129[_;_;X]))"},
        {kCsc, "(1*(-1*(#144[_;_;X]*#145[_;_;X])))"},
        {kTanh, "(1*sq(#155[_;_;X]))"},
        {kSech, "(1*(-1*(#155[_;_;X]*#136[_;_;X])))"},
        {kCoth, "(1*(-1*sq(#157[_;_;X])))"},
        {kCsch, "(1*(-1*(#157[_;_;X]*#156[_;_;X])))"},
        {kLn, "(1*#158[-1;_;X])"},
        {kExp, "(1*#131[_;_;X])"},
        {kAbs, "(1*#148[_;_;X])"},
        {kFrac, "(1*#222[_;_;X])"},
        {kSquare, "(1*(2*X))"},
        {kGauss, "(1*(-1*(X*#174[_;_;X])))"},
        {kArcTan, "(1/(1+sq(X)))"},
        {kArcCot, "(0-(1/(1+sq(X))))"},
        {kArcSin, "(1/sqrt((1-sq(X))))"},
        {kArcCos, "(0-(1/sqrt((1-sq(X)))))"},
        {kSqrt, "(1/(2*sqrt(X)))"},
        {kArgSinh, "(1/sqrt((sq(X)+1)))"},
        {kArgCosh, "(1/(sqrt((X-1))*sqrt((X+1))))"},
        {kArgTanh, "(1/sq(sqrt((1-sq(X)))))"},
        {kArgCoth, "(1/(-1*sq(sqrt((sq(X)-1)))))"},
    };
    // The argument is plain X, so its inner derivative shows as the leading 1, or as the numerator
    // where the rule divides by something.
    for (const Case& c : cases)
        EXPECT_EQ(D(F(c.fn, L(kVarX))), c.expected) << c.fn;
    w.complexMode = true;
    EXPECT_EQ(D(F(kCis, L(kVarX))), "(1*((0,1)*#170[_;_;X]))");
    EXPECT_EQ(D(F(kRe, L(kVarX))), "#171[_;_;1]");
    EXPECT_EQ(D(F(kIm, L(kVarX))), "#172[_;_;1]");
}

TEST_F(DerivativeShape, NodesOnlyDifferentiationBuilds) {
    TreePtr iter{B(kIter, K(3), B(kDiv, L(kVarX), K(2)))};
    iter->ref = 3;
    TreePtr d;
    Differentiate(w, iter.get(), kVarX, d);
    EXPECT_EQ(TreeText(d.get()), "#199[(((2*1)-(X*0))/sq(2));_;(X/2)]");
    // The left child, the constant 3 in the source, has given way to the derivative of the body,
    // so the 3 survives only in ref. The text does not show ref for this node, hence the separate
    // check.
    EXPECT_EQ(d->ref, 3u);
    // The third child is the difference a - b that picks the branch at evaluation; left and right
    // are a' and b'. Here a = X and b = 2X.
    EXPECT_EQ(D(B(kMax, L(kVarX), B(kMul, K(2), L(kVarX)))), "#193[1;(X-(2*X));((2*1)+(X*0))]");
    EXPECT_EQ(D(B(kMin, L(kVarX), K(1))), "#194[1;(X-1);0]");
    ExprNode* ifpos = B(kIfPos, L(kVarX), F(kSin, L(kVarX)));
    // The third child is the tested expression: it is copied undifferentiated, while the left and
    // right branches are replaced by their derivatives.
    ifpos->third = B(kSub, L(kVarX), K(1));
    EXPECT_EQ(D(ifpos), "#166[1;(X-1);(1*cos(X))]");
    ExprNode* frac = F(kFrac, L(kVarX));
    Differentiate(w, frac, kVarX, d);
    // aux2 records which function the step factor came from. The text shows only #222, so the
    // field is read directly.
    EXPECT_EQ(d->right->aux2, kFrac);
    FreeTree(frac);
}

TEST_F(DerivativeShape, JoinsAndPeriodicContinuation) {
    // JOINX(X^2 | 0, 3X): the pieces differentiate, break value and letter stay.
    TreePtr join{B(kJoin, B(kMul, L(kVarX), L(kVarX)), B(kMul, K(3), L(kVarX)))};
    join->third = K(0);
    // ref holds the letter as an offset from "@": X gives 24, the number after the slash in the
    // expected text.
    join->ref = kVarX - kVarAt;
    TreePtr d;
    Differentiate(w, join.get(), kVarX, d);
    EXPECT_EQ(TreeText(d.get()), "#180/24[((X*1)+(X*1));0;((3*1)+(X*0))]");
    ExprNode* periodic = B(kPeriodic, K(-1), F(kSin, L(kVarX)));
    periodic->third = K(2);
    EXPECT_EQ(D(periodic), "#200[-1;2;(1*cos(X))]");
}

TEST_F(DerivativeShape, TwoArgumentFunctions) {
    EXPECT_EQ(D(B(kRoot, K(3), L(kVarX))), "(1*(#152[3;_;X]/(3*X)))");
    EXPECT_EQ(D(B(kAbsN, L(kVarX), L(kVarA))), "(((X*1)+(A*0))/#190[X;_;A])");
    EXPECT_EQ(D(B(kArg2, L(kVarX), L(kVarA))), "(((X*0)-(A*1))/(sq(X)+sq(A)))");
    EXPECT_EQ(D(F(kArg, L(kVarX))),
              "(((#171[_;_;X]*#172[_;_;1])-(#172[_;_;X]*#171[_;_;1]))/sq(#139[_;_;X]))");
    w.complexMode = true;
    // Complex ABS does not use the single factor of the real rule but (Re u * Re u' + Im u * Im
    // u') / |u|; unlike in ARG, the divisor is not squared.
    EXPECT_EQ(D(F(kAbs, L(kVarZ)), kVarZ),
              "(((#171[_;_;Z]*#171[_;_;1])+(#172[_;_;Z]*#172[_;_;1]))/#139[_;_;Z])");
}

TEST_F(DerivativeShape, SumsAndProducts) {
    EXPECT_EQ(D(Sum(kSum, B(kMul, L(kVarX), L(kVarI)), kVarI, 1, 3)),
              "#161[#220[((X*0)+(I*1));_;I];_;#221[1;_;3]]");
    EXPECT_EQ(D(Sum(kProd, B(kAdd, L(kVarX), L(kVarI)), kVarI, 1, 3)),
              "(#162[#220[(X+I);_;I];_;#221[1;_;3]]*#161[#220[(1/(X+I));_;I];_;#221[1;_;3]])");
    // A sum over the variable itself does not depend on it.
    EXPECT_EQ(D(Sum(kSum, B(kMul, L(kVarX), L(kVarX)), kVarX, 1, 3)), "0");
    EXPECT_EQ(D(Sum(kProd, L(kVarX), kVarX, 1, 3)), "0");
}
