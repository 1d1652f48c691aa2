/*
 * Checks the hyperbolic functions, their inverses and the arc cotangent in real and complex mode.
 * Two tables pair an argument with the expected definedness and value, and RunUnaryCases works
 * through them. Some refused real cases also state the value left in the output, so that value is
 * part of what is tested. The last test calls the coth and csch kernels directly, because the
 * branch word they keep from call to call does not show in the tables.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "KernelTestSupport.h"
#include "base/GeometryConstants.h"
#include "base/GlobalConstants.h"
#include "formula/KernelsHyperbolic.h"

namespace {

// These two kernels take a branch word as an extra parameter, as the last test shows. The wrapper
// gives them the shape of the other kernels in the tables.
constexpr auto Coth = Stateless<EvalCoth>;
constexpr auto Csch = Stateless<EvalCsch>;

} // namespace

// Large arguments part the functions into two groups. cosh and sinh grow without bound and are
// refused at 6000, while tanh, coth, sech and csch have limits and return exactly 1, -1 or 0
// there.
TEST(KernelsHyperbolic, RealModeRangesAndValues) {
    // A refused cosh leaves -kExp42 although cosh is positive, while a refused sinh leaves kExp42
    // with the sign of its argument. Near 0 coth leaves 1e16 with the sign of the argument, and 0
    // itself counts as positive. The inverse functions are refused outside their real domains, and
    // argsinh also for a nonzero imaginary part. argcoth(x) is atanh(1/x), so argcoth(2) is
    // compared with atanh(0.5). arccot has values between 0 and pi: arccot(-1) is 3 pi/4, not
    // -pi/4.
    const UnaryCase cases[] = {
        {"cosh(6000)", kReal, EvalCosh, {6000, 0}, false, {-kExp42, 0}},
        {"cosh(2)", kReal, EvalCosh, {2, 0}, true, {std::cosh(2.0L), 0}},
        {"sinh(-6000)", kReal, EvalSinh, {-6000, 0}, false, {-kExp42, 0}},
        {"sinh(6000)", kReal, EvalSinh, {6000, 0}, false, {kExp42, 0}},
        {"sinh(-2)", kReal, EvalSinh, {-2, 0}, true, {std::sinh(-2.0L), 0}},
        {"tanh(6000)", kReal, EvalTanh, {6000, 0}, true, {1, 0}},
        {"tanh(-6000)", kReal, EvalTanh, {-6000, 0}, true, {-1, 0}},
        {"sech(6000)", kReal, EvalSech, {6000, 0}, true, {0, 0}},
        {"sech(1)", kReal, EvalSech, {1, 0}, true, {1 / std::cosh(1.0L), 0}},
        {"coth(0)", kReal, Coth, {0, 0}, false, {1e16L, 0}},
        {"coth(1e-20)", kReal, Coth, {1e-20L, 0}, false, {1e16L, 0}},
        {"coth(-1e-20)", kReal, Coth, {-1e-20L, 0}, false, {-1e16L, 0}},
        {"coth(-7000)", kReal, Coth, {-7000, 0}, true, {-1, 0}},
        {"coth(0.5)", kReal, Coth, {0.5L, 0}, true, {1 / std::tanh(0.5L), 0}},
        {"csch(0)", kReal, Csch, {0, 0}, false, {1e16L, 0}},
        {"csch(7000)", kReal, Csch, {7000, 0}, true, {0, 0}},
        {"csch(-1)", kReal, Csch, {-1, 0}, true, {1 / std::sinh(-1.0L), 0}},
        {"argsinh(1)", kReal, EvalArgSinh, {1, 0}, true, {std::asinh(1.0L), 0}},
        {"argsinh(-1e10)", kReal, EvalArgSinh, {-1e10L, 0}, true, {std::asinh(-1e10L), 0}},
        {"argsinh(1+i)", kReal, EvalArgSinh, {1, 1}, false, kAnyValue},
        {"argcosh(0.5)", kReal, EvalArgCosh, {0.5L, 0}, false, kAnyValue},
        {"argcosh(2)", kReal, EvalArgCosh, {2, 0}, true, {std::acosh(2.0L), 0}},
        {"argtanh(1)", kReal, EvalArgTanh, {1, 0}, false, kAnyValue},
        {"argtanh(-0.5)", kReal, EvalArgTanh, {-0.5L, 0}, true, {std::atanh(-0.5L), 0}},
        {"argcoth(1)", kReal, EvalArgCoth, {1, 0}, false, kAnyValue},
        {"argcoth(0.5)", kReal, EvalArgCoth, {0.5L, 0}, false, kAnyValue},
        {"argcoth(2)", kReal, EvalArgCoth, {2, 0}, true, {std::atanh(0.5L), 0}},
        {"argcoth(-2)", kReal, EvalArgCoth, {-2, 0}, true, {-std::atanh(0.5L), 0}},
        {"arccot(0)", kReal, EvalArcCot, {0, 0}, true, {geometry::kPi / 2, 0}},
        {"arccot(-1)", kReal, EvalArcCot, {-1, 0}, true, {3 * geometry::kPi / 4, 0}},
    };
    RunUnaryCases(cases);
}

TEST(KernelsHyperbolic, ComplexMode) {
    // Parts for the argument 2+i: cosh(a+bi) = cosh a cos b + i sinh a sin b, and sinh(a+bi) =
    // sinh a cos b + i cosh a sin b.
    const Real c1 = std::cos(1.0L), s1 = std::sin(1.0L), ch2 = std::cosh(2.0L),
               sh2 = std::sinh(2.0L);
    // On the imaginary axis these become circular functions: tanh(i pi/4) = i tan(pi/4) = i, and
    // tanh(i pi/2) is a pole. At z = 100000 the difference -z + sqrt(z^2 + 1) is only 5e-6, so
    // forming it directly would lose about ten digits. Beyond i and -i on the axis, argsinh has a
    // real part with the sign of the imaginary argument. argcoth(0.5), refused in real mode, is
    // defined here with imaginary part pi/2. arccot(z) is pi/2 - arctan(z), which fails at i.
    const UnaryCase cases[] = {
        {"cosh(2+i)", kCplx, EvalCosh, {2, 1}, true, {ch2 * c1, sh2 * s1}},
        {"sinh(2+i)", kCplx, EvalSinh, {2, 1}, true, {sh2 * c1, ch2 * s1}},
        {"cosh(6000)", kCplx, EvalCosh, {6000, 0}, false, kAnyValue},
        {"tanh(1)", kCplx, EvalTanh, {1, 0}, true, {std::tanh(1.0L), 0}},
        {"tanh(i pi/4)", kCplx, EvalTanh, {0, geometry::kPi / 4}, true, {0, 1}},
        {"tanh(i pi/2)", kCplx, EvalTanh, {0, geometry::kPi / 2}, false, kAnyValue},
        {"sech(i pi)", kCplx, EvalSech, {0, geometry::kPi}, true, {-1, 0}},
        {"coth(i pi/4)", kCplx, Coth, {0, geometry::kPi / 4}, true, {0, -1}},
        {"coth(0)", kCplx, Coth, {0, 0}, false, kAnyValue},
        {"csch(i pi/2)", kCplx, Csch, {0, geometry::kPi / 2}, true, {0, -1}},
        {"argsinh(i)", kCplx, EvalArgSinh, {0, 1}, true, {0, geometry::kPi / 2}},
        {"argsinh(1)", kCplx, EvalArgSinh, {1, 0}, true, {std::asinh(1.0L), 0}},
        // Far from the origin, where -z + sqrt(z^2 + 1) would cancel; references from 30-digit
        // arithmetic.
        {"argsinh(100000)",
         kCplx,
         EvalArgSinh,
         {1e5L, 0},
         true,
         {12.20607264555517372951L, 0},
         1e-18L},
        {"argsinh(65970500)",
         kCplx,
         EvalArgSinh,
         {65970500, 0},
         true,
         {18.69786541093294484592L, 0},
         1e-18L},
        {"argsinh(-100000)",
         kCplx,
         EvalArgSinh,
         {-1e5L, 0},
         true,
         {-12.20607264555517372951L, 0},
         1e-18L},
        {"argsinh(100000+3i)",
         kCplx,
         EvalArgSinh,
         {1e5L, 3},
         true,
         {12.20607264600517372924L, 0.00002999999998950000000767L},
         1e-18L},
        {"argsinh(-2e7-5e6i)",
         kCplx,
         EvalArgSinh,
         {-2e7L, -5e6L},
         true,
         {-17.53470232298642834728L, -0.2449786631268638773555L},
         1e-18L},
        {"argsinh(3i)",
         kCplx,
         EvalArgSinh,
         {0, 3},
         true,
         {1.762747174039086050465L, 1.570796326794896619231L},
         1e-18L},
        {"argsinh(-3i)",
         kCplx,
         EvalArgSinh,
         {0, -3},
         true,
         {-1.762747174039086050465L, -1.570796326794896619231L},
         1e-18L},
        {"argsinh(0.5-2i)",
         kCplx,
         EvalArgSinh,
         {0.5L, -2},
         true,
         {1.361800900857845788205L, -1.293042070237182659054L},
         1e-18L},
        {"argcosh(2) as in real mode", kCplx, EvalArgCosh, {2, 0}, true, {std::acosh(2.0L), 0}},
        {"argcosh(0)", kCplx, EvalArgCosh, {0, 0}, true, {0, geometry::kPi / 2}},
        {"argcosh(1+i)",
         kCplx,
         EvalArgCosh,
         {1, 1},
         true,
         {1.06127506190503565203L, 0.90455689430238136413L}},
        {"argtanh(0.5)", kCplx, EvalArgTanh, {0.5L, 0}, true, {std::atanh(0.5L), 0}},
        {"argtanh(1)", kCplx, EvalArgTanh, {1, 0}, false, kAnyValue},
        {"argcoth(2)", kCplx, EvalArgCoth, {2, 0}, true, {std::atanh(0.5L), 0}},
        {"argcoth(0.5)",
         kCplx,
         EvalArgCoth,
         {0.5L, 0},
         true,
         {std::atanh(0.5L), geometry::kPi / 2}},
        {"argcoth(1)", kCplx, EvalArgCoth, {1, 0}, false, kAnyValue},
        {"arccot(1+i)",
         kCplx,
         EvalArcCot,
         {1, 1},
         true,
         {geometry::kPi / 2 - 1.01722196789785136772L, -0.40235947810852509365L}},
        {"arccot(i)", kCplx, EvalArcCot, {0, 1}, false, kAnyValue},
    };
    RunUnaryCases(cases);
}

// All calls share one branch variable, so the order of the expectations matters: a kernel that
// does not write it hands back the sign left by an earlier call, whichever of the two kernels made
// it.
TEST(KernelsHyperbolic, BranchWordFollowsTheSignNearZeroOnly) {
    FormulaEngine w;
    std::int32_t branch = 0;
    Complex out;
    // The result and the value are dropped on purpose; only the branch word counts here, whether
    // freshly written or kept.
    const auto coth = [&](Real x) {
        EvalCoth(w, {x, 0}, out, branch);
        return branch;
    };
    const auto csch = [&](Real x) {
        EvalCsch(w, {x, 0}, out, branch);
        return branch;
    };
    EXPECT_EQ(coth(-0.1L), -1);
    EXPECT_EQ(coth(0.1L), 1);
    EXPECT_EQ(coth(0), 1);
    EXPECT_EQ(csch(-2), -1);
    // The -1 comes from csch(-2) above; a fresh sign for 6000 would be 1.
    EXPECT_EQ(csch(6000), -1); // unchanged beyond 5000
    EXPECT_EQ(coth(-7000), -1);
    EXPECT_EQ(csch(3), 1);
    // Here the kept 1 comes from csch(3), although the argument is negative.
    EXPECT_EQ(coth(-9000), 1);
    // The branch stands at 1 from the calls above, so negative arguments would show a write.
    w.complexMode = true;
    EXPECT_EQ(coth(-0.5L), 1); // complex mode leaves it alone
    EXPECT_EQ(csch(-0.5L), 1);
}
