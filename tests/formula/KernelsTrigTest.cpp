/*
 * Checks complex and real division and multiplication, then the exponential, circular and inverse
 * circular kernels. The arithmetic tests concentrate on limits: which operands are refused, which
 * results are clamped or flushed to zero, and whether an output may share storage with an input.
 * The circular functions are run through tables, and a sweep then compares tan, cot and the real
 * cis kernel bit by bit with separate sine and cosine calls. Except in the tables run by
 * RunUnaryCases, the tests share two engines, one for each mode.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "KernelTestSupport.h"
#include "base/GeometryConstants.h"
#include "base/GlobalConstants.h"
#include "formula/KernelsArith.h"
#include "formula/KernelsTrig.h"

namespace {

// Both engines are created on the first call and live until the program ends, so a change made
// through the returned reference would carry over to later tests. The real engine keeps its
// default mode; the complex flag is set again on each call, which changes nothing after the first.
FormulaEngine& Engine(Mode mode) {
    static FormulaEngine real, cplx;
    cplx.complexMode = true;
    return mode == kCplx ? cplx : real;
}

// Gives both division kernels one signature. The real kernel gets only the real parts and writes
// only out.re, so the caller must have cleared out.im. Its sign result is dropped here and tested
// separately below.
bool Div(Mode mode, Complex a, Complex b, Complex& out) {
    if (mode == kCplx)
        return ComplexDivide(Engine(mode), a, b, out);
    std::int32_t sign = 0;
    return RealDivide(Engine(mode), a.re, b.re, out.re, sign);
}

} // namespace

TEST(KernelsArith, QuotientsAndProductsAtTheLimits) {
    struct Case {
        const char* what;
        Mode mode;
        // '/' selects division; any other character means multiplication.
        char op;
        Complex a, b;
        bool defined;
        Complex want;
    };
    // Complex mode works in a narrow range: an operand of 1e19 is refused even when divided by 1,
    // and a quotient of 1e-17 becomes 0. A divisor of 1e-17 is refused, but 6e-17 (1+i) passes and
    // gives (1-i) / 1.2e-16, about 8.33e15 in each part. Real mode clamps at kExp5000, where
    // e^5000 is about 1e2171, so 1e2100 / 1e-2000 = 1e4100 is clamped. A dividend of 1e3000 is
    // refused in a division, while in a product a single such factor is clamped and two are
    // refused.
    const Case cases[] = {
        // A small divisor gives the true quotient (its squared modulus is not raised).
        {"1/1e-9 complex", kCplx, '/', {1, 0}, {1e-9L, 0}, true, {1e9L, 0}},
        {"1/(1e-9 i)", kCplx, '/', {1, 0}, {0, 1e-9L}, true, {0, -1e9L}},
        {"1/1e-17 complex", kCplx, '/', {1, 0}, {1e-17L, 0}, false, kAnyValue},
        {"1e19/1 complex", kCplx, '/', {1e19L, 0}, {1, 0}, false, kAnyValue},
        {"1e10/1e-9 beyond e^42", kCplx, '/', {1e10L, 0}, {1e-9L, 0}, false, kAnyValue},
        {"1/(6e-17+6e-17i)",
         kCplx,
         '/',
         {1, 0},
         {6e-17L, 6e-17L},
         true,
         {8.333333333333333333e15L, -8.333333333333333333e15L}},
        {"(3+4i)/(1-2i)", kCplx, '/', {3, 4}, {1, -2}, true, {-1, 2}},
        {"1e-17/1 flushed", kCplx, '/', {1e-17L, 0}, {1, 0}, true, {0, 0}},
        {"1e10*1e10 complex", kCplx, '*', {1e10L, 0}, {1e10L, 0}, false, kAnyValue},
        {"2e18*1 complex", kCplx, '*', {2e18L, 0}, {1, 0}, false, {kExp42, kExp42}},
        {"(1+2i)(3-i)", kCplx, '*', {1, 2}, {3, -1}, true, {5, 5}},
        {"1e-9*1e-9 flushed", kCplx, '*', {1e-9L, 0}, {0, 1e-9L}, true, {0, 0}},
        {"1e10*1e10 real", kReal, '*', {1e10L, 0}, {1e10L, 0}, true, {1e20L, 0}},
        {"1/1e-9 real", kReal, '/', {1, 0}, {1e-9L, 0}, true, {1e9L, 0}},
        {"1/1e-2200 real", kReal, '/', {1, 0}, {1e-2200L, 0}, false, kAnyValue},
        {"1e2100/1e-2000 clamped", kReal, '/', {1e2100L, 0}, {1e-2000L, 0}, true, {kExp5000, 0}},
        {"-1e2100/1e-2000 clamped", kReal, '/', {-1e2100L, 0}, {1e-2000L, 0}, true, {-kExp5000, 0}},
        {"1e-2000/1e2100 flushed", kReal, '/', {1e-2000L, 0}, {1e2100L, 0}, true, {0, 0}},
        {"1e3000/2 real", kReal, '/', {1e3000L, 0}, {2, 0}, false, kAnyValue},
        {"1e2100*1e2100 clamped", kReal, '*', {1e2100L, 0}, {1e2100L, 0}, true, {kExp5000, 0}},
        {"-1e2100*1e3000 clamped", kReal, '*', {-1e2100L, 0}, {1e3000L, 0}, true, {-kExp5000, 0}},
        {"1e3000*1e3000 real", kReal, '*', {1e3000L, 0}, {1e3000L, 0}, false, {kExp42, 0}},
        {"1e-3000*1e-3000 real", kReal, '*', {1e-3000L, 0}, {1e-3000L, 0}, true, {0, 0}},
    };
    for (const Case& c : cases) {
        // Cleared for each case, because a real division fills in only the real part.
        Complex out{};
        // Products of both modes go through the same kernel, and the engine passed in decides
        // which limits apply.
        const bool defined = c.op == '/' ? Div(c.mode, c.a, c.b, out)
                                         : ComplexMultiply(Engine(c.mode), c.a, c.b, out);
        EXPECT_EQ(defined, c.defined) << c.what;
        EXPECT_TRUE(Near(out, c.want, 1e-18L)) << c.what;
    }
}

TEST(KernelsArith, RealDivideSignAndOutputMayAliasInput) {
    const FormulaEngine& w = Engine(kReal);
    Real out = 0;
    std::int32_t sign = 0;
    struct Case {
        Real a, b;
        std::int32_t sign;
    };
    // The sign is that of the quotient with zero counted as positive: 0 / -2 gives -1 and 0 / 0
    // gives 1. It is set for a zero divisor as well.
    for (const Case& c : {Case{-1, -2, 1}, Case{0, -2, -1}, Case{-3, 0, -1}, Case{0, 0, 1}}) {
        RealDivide(w, c.a, c.b, out, sign);
        EXPECT_EQ(sign, c.sign) << c.a << " " << c.b;
    }
    EXPECT_FALSE(RealDivide(w, 1, 0, out, sign));
    EXPECT_EQ(out, 1); // initial value, not a stale one
    Complex z{1, 2};
    // z is both factors and the output, so the kernel must finish reading before it writes. If the
    // real part -3 were stored first, the imaginary part would come out as -3 * 2 + 2 * -3 = -12
    // instead of 4.
    ASSERT_TRUE(ComplexMultiply(Engine(kCplx), z, z, z));
    EXPECT_EQ(z, (Complex{-3, 4}));
    // Here the divisor is also the output: 1 / (-3+4i) = (-3-4i) / 25.
    ASSERT_TRUE(ComplexDivide(w, {1, 0}, z, z));
    EXPECT_TRUE(Near(z, {-0.12L, -0.16L}, 1e-18L));
}

TEST(KernelsTrig, ExponentialCisAndCircularFunctions) {
    // These four kernels also report a jump state, which the table has no column for; the next
    // test checks it.
    constexpr auto tan = Stateless<EvalTan>;
    constexpr auto cot = Stateless<EvalCot>;
    constexpr auto sec = Stateless<EvalSec>;
    constexpr auto csc = Stateless<EvalCsc>;
    // exp is 0 at -5000 and refused at 5000, while 4999.9 is still computed. cis(z) is exp(iz), so
    // cis(i) is the real number 1/e. Real cos accepts 4e18 but not 1e19. For complex cos the
    // bounds on the imaginary part are not symmetric: 40i is refused, -40i gives cosh 40. On the
    // imaginary axis the results are hyperbolic, for example tan(i) = i tanh 1 and csc(i) = -i /
    // sinh 1.
    const UnaryCase cases[] = {
        {"exp(-5000)", kReal, EvalExp, {-5000, 0}, true, {0, 0}},
        {"exp(5000)", kReal, EvalExp, {5000, 0}, false, kAnyValue},
        {"exp(4999.9)", kReal, EvalExp, {4999.9L, 0}, true, {std::exp(4999.9L), 0}},
        {"exp(1) ignores im in real mode",
         kReal,
         EvalExp,
         {1, 7},
         true,
         {std::numbers::e_v<Real>, 0}},
        {"exp(i pi)", kCplx, EvalExp, {0, geometry::kPi}, true, {-1, 0}},
        {"exp(1+i)",
         kCplx,
         EvalExp,
         {1, 1},
         true,
         {std::exp(1.0L) * std::cos(1.0L), std::exp(1.0L) * std::sin(1.0L)}},
        {"exp(-6000+i)", kCplx, EvalExp, {-6000, 1}, true, {0, 0}},
        {"exp(5000) complex", kCplx, EvalExp, {5000, 0}, false, kAnyValue},
        {"exp(2e18 i)", kCplx, EvalExp, {0, 2e18L}, false, kAnyValue},
        {"cis(1)", kCplx, EvalCis, {1, 0}, true, {std::cos(1.0L), std::sin(1.0L)}},
        {"cis(i)", kCplx, EvalCis, {0, 1}, true, {std::exp(-1.0L), 0}},
        {"cos(1e19)", kReal, EvalCos, {1e19L, 0}, false, kAnyValue},
        {"cos(4e18)", kReal, EvalCos, {4e18L, 0}, true, {std::cos(4e18L), 0}},
        {"sin(2) real", kReal, EvalSin, {2, 3}, true, {std::sin(2.0L), 0}},
        {"cos(40i)", kCplx, EvalCos, {0, 40}, false, kAnyValue},
        {"cos(-40i)", kCplx, EvalCos, {0, -40}, true, {std::cosh(40.0L), 0}, 1e-17L},
        {"cos(20i) = cosh 20", kCplx, EvalCos, {0, 20}, true, {std::cosh(20.0L), 0}},
        {"cos(1+2i)",
         kCplx,
         EvalCos,
         {1, 2},
         true,
         {std::cos(1.0L) * std::cosh(2.0L), -std::sin(1.0L) * std::sinh(2.0L)}},
        {"sin(1+2i)",
         kCplx,
         EvalSin,
         {1, 2},
         true,
         {std::sin(1.0L) * std::cosh(2.0L), std::cos(1.0L) * std::sinh(2.0L)}},
        {"tan(pi/2) real", kReal, tan, {geometry::kPi / 2, 0}, false, kAnyValue},
        {"tan(1) real", kReal, tan, {1, 0}, true, {std::tan(1.0L), 0}},
        {"tan(6e18) real", kReal, tan, {6e18L, 0}, false, kAnyValue},
        {"tan(i)", kCplx, tan, {0, 1}, true, {0, std::tanh(1.0L)}},
        {"cot(i)", kCplx, cot, {0, 1}, true, {0, -1 / std::tanh(1.0L)}},
        {"cot(0) real", kReal, cot, {0, 0}, false, kAnyValue},
        {"cot(1) real", kReal, cot, {1, 0}, true, {1 / std::tan(1.0L), 0}},
        {"sec(pi/2) real", kReal, sec, {geometry::kPi / 2, 0}, false, kAnyValue},
        {"sec(1) real", kReal, sec, {1, 0}, true, {1 / std::cos(1.0L), 0}},
        {"sec(i)", kCplx, sec, {0, 1}, true, {1 / std::cosh(1.0L), 0}},
        {"csc(0) real", kReal, csc, {0, 0}, false, kAnyValue},
        {"csc(i)", kCplx, csc, {0, 1}, true, {0, -1 / std::sinh(1.0L)}},
        {"csc(0) complex", kCplx, csc, {0, 0}, false, kAnyValue},
    };
    RunUnaryCases(cases);
}

TEST(KernelsTrig, JumpStateIsTheDivisorsSignInRealModeOnly) {
    std::int32_t state = 0;
    Complex out;
    ASSERT_TRUE(EvalTan(Engine(kReal), {2, 0}, out, state)); // cos 2 < 0
    // tan and sec divide by the cosine, cot and csc by the sine, and the state is the sign of that
    // divisor. So csc(-1) gives -1 because sin(-1) is negative.
    EXPECT_EQ(state, -1);
    ASSERT_TRUE(EvalSec(Engine(kReal), {1, 0}, out, state));
    EXPECT_EQ(state, 1);
    ASSERT_TRUE(EvalCsc(Engine(kReal), {-1, 0}, out, state));
    EXPECT_EQ(state, -1);
    ASSERT_TRUE(EvalCot(Engine(kReal), {1, 0}, out, state));
    EXPECT_EQ(state, 1);
    // 7 is no possible sign, so it shows that both complex calls leave the state alone.
    state = 7;
    ASSERT_TRUE(EvalTan(Engine(kCplx), {2, 0}, out, state));
    ASSERT_TRUE(EvalCot(Engine(kCplx), {2, 0}, out, state));
    EXPECT_EQ(state, 7);
}

// Tangent, cotangent and cis take sine and cosine from one kernel: their values, definedness and
// divisor signs are those of the sine and the cosine taken one by one, to the last bit, near the
// poles, for large and tiny arguments and across a sweep.
TEST(KernelsTrig, OneKernelGivesTheBitsOfSineAndCosineApart) {
    // Both signed zeros are here because tan must keep the sign of zero. The last two values lie
    // on either side of the range limit of 5e18.
    std::vector<Real> xs = {0.0L, -0.0L, 1e-4000L, -1e-300L, 1, -2, 1e18L, -4.9e18L, 5.1e18L};
    // Multiples of pi/2 are where either the sine or the cosine vanishes, so the small offsets
    // place arguments on both sides of the threshold for a zero divisor.
    for (int k = -40; k <= 40; ++k)
        for (Real off : {0.0L, 1e-17L, -1e-17L, 1e-15L})
            xs.push_back(k * kPi / 2 + off);
    // 7919 and 20011 share no factor, so the 20000 remainders are all different and the whole
    // numbers scatter between -10005 and 10005. The scale runs from 2^-30 to 2^33, which keeps the
    // largest argument below 1e14, well within range.
    for (int i = 0; i < 20000; ++i)
        xs.push_back(std::ldexp(static_cast<Real>(i * 7919 % 20011) - 10005, i % 64 - 30));
    // The same value to the last bit, zeros with their sign.
    const auto same = [](Real a, Real b) { return a == b && std::signbit(a) == std::signbit(b); };
    for (const Real x : xs) {
        // The reference values come from two separate library calls, and the kernels must match
        // them exactly.
        const Real s = std::sin(x), c = std::cos(x);
        const bool inRange = std::fabs(x) <= 5e18L;
        Complex tan, cot, cis;
        std::int32_t tanSign = 0, cotSign = 0;
        const bool tanDefined = EvalTan(Engine(kReal), {x, 0}, tan, tanSign);
        const bool cotDefined = EvalCot(Engine(kReal), {x, 0}, cot, cotSign);
        CisReal(Engine(kReal), x, cis);
        // Refusal has just two causes, an argument out of range or a divisor below kNearZero.
        // Computing the expected answer from the separate sine and cosine shows whether the kernel
        // decides on the very same bits.
        ASSERT_EQ(tanDefined, inRange && std::fabs(c) >= kNearZero) << x;
        ASSERT_EQ(cotDefined, inRange && std::fabs(s) >= kNearZero) << x;
        if (tanDefined) {
            ASSERT_TRUE(same(tan.re, s / c)) << x;
            ASSERT_EQ(tanSign, c >= 0 ? 1 : -1) << x;
        }
        if (cotDefined) {
            ASSERT_TRUE(same(cot.re, c / s)) << x;
            ASSERT_EQ(cotSign, s >= 0 ? 1 : -1) << x;
        }
        // cis has no divisor, so it is compared for every argument, including the poles of tan and
        // cot and 5.1e18, where both of those are refused.
        ASSERT_TRUE(same(cis.re, c)) << x;
        ASSERT_TRUE(same(cis.im, s)) << x;
    }
}

TEST(KernelsTrig, InverseFunctions) {
    // Real arcsin and arccos refuse any nonzero imaginary part, even 1e-30, whereas real arctan
    // ignores it and gives pi/4 for 1+5i. In complex mode arcsin(2) becomes defined with real part
    // pi/2. arcsin(iy) is i argsinh(y), so at 100000i the same cancellation threatens as for
    // argsinh far from the origin, and those rows carry a tight tolerance on both signs. arctan
    // has its poles at i and -i, and both are refused.
    const UnaryCase cases[] = {
        {"arcsin(2) real", kReal, EvalArcSin, {2, 0}, false, kAnyValue},
        {"arcsin(0.5) real", kReal, EvalArcSin, {0.5L, 0}, true, {geometry::kPi / 6, 0}},
        {"arcsin(0.5+1e-30i) real", kReal, EvalArcSin, {0.5L, 1e-30L}, false, kAnyValue},
        {"arccos(-1) real", kReal, EvalArcCos, {-1, 0}, true, {geometry::kPi, 0}},
        {"arccos(0.5+i) real", kReal, EvalArcCos, {0.5L, 1}, false, kAnyValue},
        {"arctan(1+5i) real", kReal, EvalArcTan, {1, 5}, true, {geometry::kPi / 4, 0}},
        {"arcsin(2) complex",
         kCplx,
         EvalArcSin,
         {2, 0},
         true,
         {geometry::kPi / 2, -std::acosh(2.0L)}},
        {"arcsin(-100000i)",
         kCplx,
         EvalArcSin,
         {0, -1e5L},
         true,
         {0, -12.20607264555517372951L},
         1e-18L},
        {"arcsin(100000i)",
         kCplx,
         EvalArcSin,
         {0, 1e5L},
         true,
         {0, 12.20607264555517372951L},
         1e-18L},
        {"arccos(2) complex", kCplx, EvalArcCos, {2, 0}, true, {0, -std::acosh(2.0L)}},
        {"arccos(0.5) complex", kCplx, EvalArcCos, {0.5L, 0}, true, {geometry::kPi / 3, 0}},
        {"arcsin(1+i)",
         kCplx,
         EvalArcSin,
         {1, 1},
         true,
         {0.66623943249251525510L, 1.06127506190503565203L}},
        {"arctan(1) complex", kCplx, EvalArcTan, {1, 0}, true, {geometry::kPi / 4, 0}},
        {"arctan(1+i)",
         kCplx,
         EvalArcTan,
         {1, 1},
         true,
         {1.01722196789785136772L, 0.40235947810852509365L}},
        {"arctan(i)", kCplx, EvalArcTan, {0, 1}, false, kAnyValue},
        {"arctan(-i)", kCplx, EvalArcTan, {0, -1}, false, kAnyValue},
    };
    RunUnaryCases(cases);
}
