// Derivatives evaluated at points against central differences of the formula, one table per
// rule group, in real and in complex mode; and the simplified shapes.
#include <cmath>
#include <complex>
#include <string>

#include "formula/Derivative.h"
#include "formula/Evaluator.h"
#include "formula/Parser.h"
#include "tests/formula/ParserTestUtil.h"

namespace {

using C = std::complex<Real>;

struct Point {
    const char* formula;
    Real x;     // real mode: the point; complex mode: its real part
    Real y = 0; // complex mode: the imaginary part
};

class DerivativeValue : public testing::Test {
protected:
    DerivativeValue() { BuildKeywordTable(w); }

    void UseComplexMode() {
        w.complexMode = true;
        BuildKeywordTable(w);
    }

    TreePtr Formula(const char* text) {
        ParseResult r = Parse(w, text);
        EXPECT_EQ(r.code, 0) << text;
        return std::move(r.tree);
    }

    // The value of the tree at the point; NaN where it is undefined.
    C ValueAt(ExprNode* tree, C z) {
        // Complex mode sets only Z, though "x*y+z" is sampled this way too: X and Y have to follow
        // from Z.
        if (w.complexMode)
            w.vars.values[kVarZ - kVarAt] = {z.real(), z.imag()};
        else
            w.SetVar(kVarX - kVarAt, z.real());
        // EXPECT_NEAR fails on NaN, so a point where the formula or its derivative is undefined
        // cannot pass unnoticed.
        if (!Evaluate(w, tree))
            return {NAN, NAN};
        return {tree->value.re, tree->value.im};
    }

    // Compares the derivative by var at the point with the central difference along the
    // direction in which var moves Z (1 for X and Z, i for Y); real mode moves X.
    void ExpectDerivative(const Point& p, NodeCode var = kVarX) {
        TreePtr f = Formula(p.formula);
        if (!f)
            return;
        TreePtr d;
        ASSERT_TRUE(Differentiate(w, f.get(), var, d));
        const C z{p.x, p.y};
        const C step = var == kVarY ? C{0, 1} : C{1, 0};
        // The truncation error of a central difference shrinks with h^2, here about 1e-12 times a
        // third derivative, far below the tolerance. A much smaller h would let rounding errors,
        // divided by 2h, take over.
        const Real h = 1e-6L;
        // Divides by 2h and not by 2h * step, so the result is the slope per unit of var: for f =
        // Z and var = Y it is 2ih / 2h = i, matching the rule for Z.
        const C expected =
            (ValueAt(f.get(), z + h * step) - ValueAt(f.get(), z - h * step)) / (2 * h);
        const C got = ValueAt(d.get(), z);
        // Absolute near zero and relative for steep slopes: 1e-7 at slope 0, 1e-5 at slope 99.
        const Real tolerance = 1e-7L * (1 + std::abs(expected));
        EXPECT_NEAR(got.real(), expected.real(), tolerance) << p.formula << " at " << p.x;
        EXPECT_NEAR(got.imag(), expected.imag(), tolerance) << p.formula << " at " << p.x;
    }

    FormulaEngine w;
};

} // namespace

TEST_F(DerivativeValue, Operators) {
    // A keeps this value while ValueAt changes only X, so a*x, x^a and x+a see the same A in both
    // samples and in the derivative.
    w.SetVar(kVarA - kVarAt, 1.5L);
    for (const Point& p : std::initializer_list<Point>{{"x^3-2x+1", 0.7L},
                                                       {"(x+1)/(x^2+1)", -0.3L},
                                                       {"x^x", 1.3L},
                                                       {"2^x", -1.1L},
                                                       {"a*x", 2},
                                                       {"3-x", 0.5L},
                                                       {"x^a", 2.2L},
                                                       {"x*sin(x)", 1.2L},
                                                       {"1/x", 0.25L},
                                                       {"(2x+1)^(x/3)", 0.9L},
                                                       {"-x^2", 0.8L},
                                                       {"x+a", 4}}) {
        ExpectDerivative(p);
    }
}

TEST_F(DerivativeValue, CircularAndHyperbolicChains) {
    // With 2x+1 inside, a lost chain factor shows as a result wrong by a factor of 2. The two
    // points put the inner value at 1.7 and -1.4, on both sides of zero and off the poles at 0 and
    // pi/2.
    for (const char* f : {"sin(2x+1)", "cos(2x+1)", "tan(2x+1)", "cot(2x+1)", "sec(2x+1)",
                          "csc(2x+1)", "sinh(2x+1)", "cosh(2x+1)", "tanh(2x+1)", "coth(2x+1)",
                          "sech(2x+1)", "csch(2x+1)", "x/tan(x)"}) {
        ExpectDerivative({f, 0.35L});
        ExpectDerivative({f, -1.2L});
    }
}

TEST_F(DerivativeValue, InverseFunctionsAndLogarithms) {
    // Each point has to lie inside its function's domain, such as 1.9 for argcosh and 0.3 for
    // argtanh. abs(x^3-1) is taken where its argument is negative (-0.875), and frac(3x) at 1.2,
    // away from a jump.
    for (const Point& p : std::initializer_list<Point>{
             {"arctan(x^2)", 0.8L},  {"arccot(x)", -0.6L},  {"arcsin(x/2)", 0.9L},
             {"arccos(x/2)", -0.4L}, {"arcsec(x)", 1.7L},   {"arccsc(x)", -2.5L},
             {"argsinh(3x)", 0.4L},  {"argcosh(x)", 1.9L},  {"argtanh(x)", 0.3L},
             {"argcoth(x)", 2.5L},   {"argsech(x)", 0.6L},  {"argcsch(x)", 1.4L},
             {"ln(x^2+1)", 1.5L},    {"log(x)", 3},         {"log(2,x)", 5},
             {"sqrt(x^2+1)", -0.7L}, {"root(3,x)", 2.2L},   {"exp(-x^2)", 0.6L},
             {"erf(x)", 0.5L},       {"gauss(x)", -1.3L},   {"abs(x^3-1)", 0.5L},
             {"frac(3x)", 0.4L},     {"pow(3,x-1)", -0.2L}, {"x\xB2+1", 2}}) {
        ExpectDerivative(p);
    }
}

TEST_F(DerivativeValue, ControlNodes) {
    // MAX, MIN, JOINX and IFPOS are tested on both sides of their switch and well off it, since a
    // central difference across a kink would average two slopes. max(x,x^2) follows x at 0.5 and
    // x^2 at 1.5, where the slope is 3.
    for (const Point& p : std::initializer_list<Point>{{"max(x,x^2)", 0.5L},
                                                       {"max(x,x^2)", 1.5L},
                                                       {"min(x,x^2)", 0.5L},
                                                       {"min(x,x^2)", 1.5L},
                                                       {"joinx(x^2|1,3x-2)", 0.5L},
                                                       {"joinx(x^2|1,3x-2)", 1.5L},
                                                       {"ifpos(x|sin(x),x^3)", 0.7L},
                                                       {"ifpos(x|sin(x),x^3)", -0.7L},
                                                       {"iter(3,x^2/2+0.1)", 0.9L},
                                                       {"sum(x^i,i,1,4)", 0.8L},
                                                       {"prod(x+i,i,1,3)", 0.6L},
                                                       {"abs(x,2x+1)", 0.3L},
                                                       {"arg(x,1-x)", 0.4L},
                                                       {"sum(x*k,k,1,3)", 2}}) {
        ExpectDerivative(p);
    }
}

TEST_F(DerivativeValue, ComplexMode) {
    UseComplexMode();
    for (const Point& p : std::initializer_list<Point>{{"z^3", 0.6L, -0.4L},
                                                       {"exp(z)*sin(z)", 0.3L, 0.7L},
                                                       {"2i*z^3", -0.5L, 0.8L},
                                                       {"cis(z)", 0.4L, 0.2L},
                                                       {"ln(z)", 1.2L, -0.9L},
                                                       {"1/(z^2+1)", 0.3L, 0.4L},
                                                       {"sqrt(z)", 2, 1},
                                                       {"z*conj(z)", 0.5L, 0.5L}}) {
        // Z moves along the real axis here. This matters for z*conj(z) = x^2 + y^2, whose slope
        // depends on the direction: the expected value at 0.5+0.5i is 2x = 1.
        ExpectDerivative(p, kVarZ);
    }
    // By the real and imaginary parts of Z.
    for (const Point& p : std::initializer_list<Point>{{"abs(z)", 0.6L, -0.8L},
                                                       {"arg(z)", -0.3L, 0.5L},
                                                       {"re(z^2)", 0.7L, 0.2L},
                                                       {"im(z^2)", 0.7L, 0.2L},
                                                       {"x*y+z", 0.4L, 0.9L}}) {
        ExpectDerivative(p, kVarX);
        // The two directions give different slopes: x*y+z at 0.4+0.9i has y + 1 = 1.9 by X and x +
        // i = 0.4 + i by Y.
        ExpectDerivative(p, kVarY);
    }
}

TEST_F(DerivativeValue, SimplifiedShapes) {
    struct Case {
        const char* formula;
        const char* derivative;
    } cases[] = {
        {"x+3", "1"},
        {"3x", "3"},
        {"x^2", "(* 2 (pow 1 X))"},
        {"max(x,2-x)", "(#193 1 (- X (- 2 X)) (- 0 1))"}, // not folded
        {"sin(x)", "(cos X)"},
        {"fact(x)+gamma(x)", "0"},
    };
    // The trees of this fixture come out simplified: 3x gives 3, where the plain product rule
    // leaves ((3*1)+(X*0)). The texts also pin where folding stops: the power keeps its exponent
    // 1, and 0 - 1 stays a difference.
    for (const Case& c : cases) {
        TreePtr f = Formula(c.formula);
        TreePtr d;
        Differentiate(w, f.get(), kVarX, d);
        EXPECT_EQ(Prefix(d.get()), c.derivative) << c.formula;
    }
}

TEST_F(DerivativeValue, UndefinedWhereTheRulesSaySo) {
    // The FRAC step factor at a whole number, LN's POW(-1, u) at u = 0.
    TreePtr f = Formula("frac(x)");
    TreePtr d;
    Differentiate(w, f.get(), kVarX, d);
    EXPECT_TRUE(std::isnan(ValueAt(d.get(), 2).real()));
    // Zero is a whole number too, but unlike at 2 the step factor has a value there, and the
    // derivative is 1.
    EXPECT_EQ(ValueAt(d.get(), 0).real(), 1);
    EXPECT_EQ(ValueAt(d.get(), 0.5L).real(), 1);
    // MAX takes a' where both sides are equal, MIN takes b'.
    f = Formula("max(x,2-x)");
    Differentiate(w, f.get(), kVarX, d);
    // At x = 1 both sides are 1 and their slopes are 1 and -1, so the result tells which branch a
    // zero difference selects.
    EXPECT_EQ(ValueAt(d.get(), 1).real(), 1);
    f = Formula("min(x,2-x)");
    Differentiate(w, f.get(), kVarX, d);
    EXPECT_EQ(ValueAt(d.get(), 1).real(), -1);
}
