/*
 * Checks logarithms, square and general roots, whole powers and the power operator, in real and
 * complex mode. A table row holds a kernel of one argument, so small templates fix the exponent at
 * compile time and pass the base through. The rows set the two modes against each other, as they
 * differ in domain, in the root they choose and in what happens to oversized results. Exponents
 * that do not fit the templates are tested by direct calls at the end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "KernelTestSupport.h"
#include "base/GeometryConstants.h"
#include "base/GlobalConstants.h"
#include "formula/KernelsLog.h"

namespace {

// Root, whole power and power operator with a fixed exponent, in the shape of a table row.
template <int N>
bool Root(const FormulaEngine& w, Complex z, Complex& out) {
    return EvalRoot(w, N, z, out);
}

template <int N>
bool Pow(const FormulaEngine& w, Complex z, Complex& out) {
    // Whole powers have a separate kernel for each mode, so the choice by mode is made here.
    if (w.complexMode)
        return ComplexIntPower(w, N, z, out);
    // The real kernel receives only the real part of the output, so the imaginary part is cleared
    // here for the comparison.
    out.im = 0;
    return RealIntPower(w, N, z.re, out.re);
}

template <int P, int Q = 1>
bool PowerOp(const FormulaEngine& w, Complex z, Complex& out) {
    // The cast comes before the division; as integers, 1 / 3 would be 0.
    return EvalPowerOp(w, z, {Real(P) / Q, 0}, out);
}

} // namespace

TEST(KernelsLog, LogarithmsAndSquareRoots) {
    // Real ln demands an imaginary part of exactly 0, so even 1e-30 is refused. The modes also
    // differ near zero: real ln accepts 1e-16, while complex ln refuses 1e-9 and complex sqrt
    // turns it into 0. Complex results are principal values: ln(-i) has the angle -pi/2, and
    // sqrt(-3-4i) is 1-2i, the root with the positive real part.
    const UnaryCase cases[] = {
        {"ln(0) real", kReal, EvalLn, {0, 0}, false, kAnyValue},
        {"ln(-1) real", kReal, EvalLn, {-1, 0}, false, kAnyValue},
        {"ln(2+1e-30i) real", kReal, EvalLn, {2, 1e-30L}, false, kAnyValue},
        {"ln(1e-16) real", kReal, EvalLn, {1e-16L, 0}, true, {std::log(1e-16L), 0}},
        {"ln(e) real", kReal, EvalLn, {std::numbers::e_v<Real>, 0}, true, {1, 0}},
        {"ln(-1) complex", kCplx, EvalLn, {-1, 0}, true, {0, geometry::kPi}},
        {"ln(0) complex", kCplx, EvalLn, {0, 0}, false, kAnyValue},
        {"ln(1e-9) complex", kCplx, EvalLn, {1e-9L, 0}, false, kAnyValue},
        {"ln(-i) complex", kCplx, EvalLn, {0, -1}, true, {0, -geometry::kPi / 2}},
        {"ln(3+4i)", kCplx, EvalLn, {3, 4}, true, {std::log(5.0L), std::atan(4.0L / 3)}},
        {"log(1000) real", kReal, EvalLog, {1000, 0}, true, {3, 0}},
        {"log(-100) complex", kCplx, EvalLog, {-100, 0}, true, {2, geometry::kPi / kLn10}},
        {"log(0) complex", kCplx, EvalLog, {0, 0}, false, kAnyValue},
        {"sqrt(-4) real", kReal, EvalSqrt, {-4, 0}, false, {-kExp42, 0}},
        {"sqrt(0) real", kReal, EvalSqrt, {0, 0}, true, {0, 0}},
        {"sqrt(2) real", kReal, EvalSqrt, {2, 0}, true, {kSqrt2, 0}},
        {"sqrt(-4) complex", kCplx, EvalSqrt, {-4, 0}, true, {0, 2}},
        {"sqrt(0) complex", kCplx, EvalSqrt, {0, 0}, true, {0, 0}},
        {"sqrt(1e-9) complex is 0", kCplx, EvalSqrt, {1e-9L, 0}, true, {0, 0}},
        {"sqrt(2i)", kCplx, EvalSqrt, {0, 2}, true, {1, 1}},
        {"sqrt(-3-4i)", kCplx, EvalSqrt, {-3, -4}, true, {1, -2}},
    };
    RunUnaryCases(cases);
}

TEST(KernelsLog, RootsAndWholePowers) {
    // The cube root of -8 is -2 in real mode but 1 + i sqrt(3) in complex mode, the root with
    // angle pi/3. Oversized powers differ too: real mode clamps to kExp5000, complex mode refuses.
    // The smallest 32-bit exponent has no positive counterpart in that type, so a kernel cannot
    // simply negate it; the row writes it as -2147483647 - 1 because 2147483648 is not an int
    // literal. (1+i)^5 is (1+i)^4 = -4 times 1+i.
    const UnaryCase cases[] = {
        {"root(3,-8) real", kReal, Root<3>, {-8, 0}, true, {-2, 0}},
        {"root(2,-8) real", kReal, Root<2>, {-8, 0}, false, kAnyValue},
        {"root(0,5) real", kReal, Root<0>, {5, 0}, false, kAnyValue},
        {"root(0,5) complex", kCplx, Root<0>, {5, 0}, false, kAnyValue},
        {"root(-2,0) real", kReal, Root<-2>, {0, 0}, false, {kExp42, 0}},
        {"root(3,0) real", kReal, Root<3>, {0, 0}, true, {0, 0}},
        {"root(-2,4) real", kReal, Root<-2>, {4, 0}, true, {0.5L, 0}},
        {"root(-3,-8) real", kReal, Root<-3>, {-8, 0}, true, {-0.5L, 0}},
        {"root(3,-8) complex", kCplx, Root<3>, {-8, 0}, true, {1, kSqrt3}},
        {"root(2,-4) complex", kCplx, Root<2>, {-4, 0}, true, {0, 2}},
        {"root(-2,4i) complex",
         kCplx,
         Root<-2>,
         {0, 4},
         true,
         {0.5L * std::cos(-geometry::kPi / 4), 0.5L * std::sin(-geometry::kPi / 4)}},
        {"root(3,0) complex", kCplx, Root<3>, {0, 0}, true, {0, 0}},
        {"root(-3,0) complex", kCplx, Root<-3>, {0, 0}, false, kAnyValue},
        {"pow(0,-1) real", kReal, Pow<-1>, {0, 0}, false, kAnyValue},
        {"pow(3,-2) real", kReal, Pow<3>, {-2, 0}, true, {-8, 0}},
        {"pow(-2,4) real", kReal, Pow<-2>, {4, 0}, true, {0.0625L, 0}},
        {"pow(0,x) real", kReal, Pow<0>, {7, 0}, true, {1, 0}},
        {"pow(1000,10) real clamped", kReal, Pow<1000>, {1e10L, 0}, true, {kExp5000, 0}},
        {"pow(-2147483648,2)", kReal, Pow<-2147483647 - 1>, {2, 0}, true, {0, 0}},
        {"pow(5,1+i)", kCplx, Pow<5>, {1, 1}, true, {-4, -4}},
        {"pow(-1,2i)", kCplx, Pow<-1>, {0, 2}, true, {0, -0.5L}},
        {"pow(2,1e10) complex", kCplx, Pow<2>, {1e10L, 0}, false, kAnyValue},
        {"pow(-1,0) complex", kCplx, Pow<-1>, {0, 0}, false, kAnyValue},
    };
    RunUnaryCases(cases);
}

TEST(KernelsLog, PowerOperator) {
    // In real mode only a whole exponent admits a negative base, so (-8)^(1/3) is refused although
    // Root<3> gives -2. Whole exponents also clamp, as 10^6000 does, where 10^6000.5 is refused.
    // 0^0.5 must be exactly exp(-2500), that is exp(0.5 * -5000), whereas 0^2 is a true 0.
    const UnaryCase cases[] = {
        {"(-2)^2 real", kReal, PowerOp<2>, {-2, 0}, true, {4, 0}},
        {"(-8)^(1/3) real", kReal, PowerOp<1, 3>, {-8, 0}, false, kAnyValue},
        {"8^(1/3) real", kReal, PowerOp<1, 3>, {8, 0}, true, {2, 0}},
        {"0^0.5 real", kReal, PowerOp<1, 2>, {0, 0}, true, {std::exp(-2500.0L), 0}, 0},
        {"0^2 real", kReal, PowerOp<2>, {0, 0}, true, {0, 0}},
        {"10^6000.5 real", kReal, PowerOp<12001, 2>, {10, 0}, false, kAnyValue},
        {"10^-6000.5 real", kReal, PowerOp<-12001, 2>, {10, 0}, true, {0, 0}},
        {"10^6000 real clamped", kReal, PowerOp<6000>, {10, 0}, true, {kExp5000, 0}},
        {"2^-2 real", kReal, PowerOp<-2>, {2, 0}, true, {0.25L, 0}},
        {"(-8)^(1/3) complex", kCplx, PowerOp<1, 3>, {-8, 0}, true, {1, kSqrt3}},
        {"(1+i)^2 complex", kCplx, PowerOp<2>, {1, 1}, true, {0, 2}},
        {"0^0.5 complex", kCplx, PowerOp<1, 2>, {0, 0}, false, kAnyValue},
        {"i^0.5 complex", kCplx, PowerOp<1, 2>, {0, 1}, true, {kSqrt2 / 2, kSqrt2 / 2}},
    };
    RunUnaryCases(cases);
}

TEST(KernelsLog, ComplexExponentOfPowerOperator) {
    FormulaEngine w;
    w.complexMode = true;
    Complex out;
    ASSERT_TRUE(EvalPowerOp(w, {std::numbers::e_v<Real>, 0}, {0, geometry::kPi}, out)); // e^(i pi)
    EXPECT_TRUE(Near(out, {-1, 0}, 1e-17L));
    // Taken literally, this exponent would give about 8 + 5.5e-10, so the exact 8 shows that it
    // was rounded to 3 first.
    ASSERT_TRUE(EvalPowerOp(w, {2, 0}, {3.0000000001L, 0}, out)); // counts as a whole exponent
    EXPECT_EQ(out, (Complex{8, 0}));
}
