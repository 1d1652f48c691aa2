// The evaluator's in-line arithmetic gives exactly what the kernels give, on values chosen
// around every limit of the kernels.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "base/ComplexClass.h"
#include "base/GlobalConstants.h"
#include "formula/EvaluatorFastPaths.h"
#include "formula/FormulaEngine.h"
#include "formula/KernelsArith.h"
#include "formula/KernelsLog.h"
#include "formula/KernelsTrig.h"

namespace {

// Feeds the same operands to an evaluator path and to its reference function, then requires the
// same success result and, except for undefined complex powers, the same output. SpecialReals
// supplies the operands for the real arithmetic and the elementary functions, while the other
// tests carry their own tables. The loading test has no reference function and compares each
// loaded value with its source. The tests that call complex kernels set complexMode on the engine
// they pass before the first call.
std::vector<Real> SpecialReals() {
    std::vector<Real> v{0,
                        1,
                        2.5L,
                        1e-9L,
                        1e-17L,
                        3e9L,
                        1e18L,
                        1e19L,
                        1e300L,
                        1e-300L,
                        kExp42,
                        kExp5000,
                        kExpMinus5000,
                        kExp5000 * 2,
                        kExpMinus5000 / 2,
                        std::sqrt(kExp5000),
                        std::sqrt(kExp5000) * 2,
                        std::sqrt(kExpMinus5000),
                        std::sqrt(kExpMinus5000) / 2,
                        4999.9L,
                        5000,
                        4e18L,
                        6e18L,
                        2147483646,
                        2147483647,
                        2.0000000001L,
                        2.9999999999L};
    // The size is taken before the loop because push_back grows v; testing against v.size() would
    // never end. The 27 listed values become 54, and negating the leading 0 adds -0.
    const std::size_t n = v.size();
    for (std::size_t i = 0; i < n; ++i)
        v.push_back(-v[i]);
    return v;
}

// Two NaNs count as the same here, though == says they differ. The == also accepts 0 for -0, so
// this check does not see the sign of a zero.
bool Same(Real a, Real b) {
    return a == b || (std::isnan(a) && std::isnan(b));
}

TEST(EvaluatorFastPaths, RealArithmeticMatchesTheKernels) {
    FormulaEngine w;
    const auto values = SpecialReals();
    for (Real a : values) {
        for (Real b : values) {
            // Both outputs start from the same value, and they are compared even when the
            // operation is refused. A path that writes its output on a refusal therefore has to
            // write what the kernel writes. The division below goes on with the products left
            // here, which are already known to agree.
            Real fast = -7, kernel = -7;
            EXPECT_EQ(evaluator::MultiplyReal(a, b, fast), RealMultiply(w, a, b, kernel));
            EXPECT_TRUE(Same(fast, kernel))
                << static_cast<double>(a) << " * " << static_cast<double>(b);
            std::int32_t fastSign = 0, kernelSign = 0;
            EXPECT_EQ(evaluator::DivideReal(a, b, fast, fastSign),
                      RealDivide(w, a, b, kernel, kernelSign));
            EXPECT_EQ(fastSign, kernelSign);
            EXPECT_TRUE(Same(fast, kernel))
                << static_cast<double>(a) << " / " << static_cast<double>(b);
        }
    }
}

TEST(EvaluatorFastPaths, ComplexProductsMatchTheKernel) {
    FormulaEngine w;
    w.complexMode = true;
    const Real parts[] = {0, 1, -2.5L, 1e-9L, 1e-17L, 1e9L, 1e10L, 1.5e18L, kExp42, 1e19L};
    for (Real ar : parts)
        for (Real ai : parts)
            for (Real br : parts)
                for (Real bi : parts) {
                    // With positive parts the signs make the two terms of the real part oppose
                    // each other: all ones give (1 - i)(-1 + i), whose real part is -1 + 1 = 0 and
                    // whose imaginary part is 1 + 1 = 2. The -2.5 entry turns some of these signs
                    // round.
                    const Complex a{ar, -ai}, b{-br, bi};
                    Complex fast{-7, -7}, kernel{-7, -7};
                    EXPECT_EQ(evaluator::MultiplyComplex(a, b, fast),
                              ComplexMultiply(w, a, b, kernel));
                    EXPECT_TRUE(Same(fast.re, kernel.re) && Same(fast.im, kernel.im));
                }
}

TEST(EvaluatorFastPaths, WholePowersMatchTheKernels) {
    FormulaEngine real;
    FormulaEngine cx;
    cx.complexMode = true;
    // Large exponents drive these bases out of range in both directions: -1e2000 cubed would be
    // -1e6000, while an 80-bit extended value ends near 1e4932. Base 0 with exponent 0 is covered
    // too.
    const Real bases[] = {0, 1, -1, 0.5L, -3, 1e-9L, 1e10L, 1e300L, -1e2000L, 7e-1000L};
    for (std::int32_t n : {0, 1, 2, 3, 5, 8, 13, 64, 1000, 2147483647}) {
        for (Real x : bases) {
            Real fast = -7, kernel = -7;
            EXPECT_EQ(evaluator::PowerReal(n, x, fast), RealIntPower(real, n, x, kernel));
            EXPECT_TRUE(Same(fast, kernel)) << static_cast<double>(x) << " ^ " << n;
            const Complex z{x, x / 3};
            Complex cfast{-7, -7}, ckernel{-7, -7};
            const bool defined = ComplexIntPower(cx, n, z, ckernel);
            EXPECT_EQ(evaluator::PowerComplex(n, z, cfast), defined);
            // An undefined power leaves no meaningful value.
            EXPECT_TRUE(!defined || (Same(cfast.re, ckernel.re) && Same(cfast.im, ckernel.im)))
                << static_cast<double>(x) << " ^ " << n;
        }
    }
}

TEST(EvaluatorFastPaths, WholeNumberTestMatchesComplexAsInteger) {
    const Complex values[] = {
        {3, 0},      {-3, 0},         {0, 0},           {3.0000000001L, 0}, {2.5L, 0},  {4, 1e-8L},
        {4, 1e-10L}, {2147483647, 0}, {-2147483646, 0}, {2147483646.5L, 0}, {1e30L, 0}, {NAN, 0},
        {3, NAN},    {0x1p62L, 0},    {-0.0L, 0},       {7, -0.0L}};
    for (const Complex& z : values) {
        // The number is compared even where the test says "not whole", so both variants must leave
        // the same output as ComplexAsInteger on a refusal as well.
        std::int32_t fast = -7, inMemory = -7, reference = -7;
        const bool whole = ComplexAsInteger(z, reference);
        EXPECT_EQ(evaluator::WholeNumber(z, fast), whole)
            << static_cast<double>(z.re) << " " << static_cast<double>(z.im);
        EXPECT_EQ(fast, reference) << static_cast<double>(z.re);
        EXPECT_EQ(evaluator::WholeNumberInMemory(z, inMemory), whole) << static_cast<double>(z.re);
        EXPECT_EQ(inMemory, reference) << static_cast<double>(z.re);
    }
}

// Loading through a float where the value is one must give the very same bits.
TEST(EvaluatorFastPaths, LoadingFromBitsKeepsEveryValue) {
    // The values sit around what a float can hold: 0x1p-126 is its smallest normal number and
    // 0x1p-127 is subnormal, 0x1.fffffep127 is its largest and 0x1p128 is too big. 16777215 fits
    // in 24 significant bits, while 16777217 needs 25.
    const Real values[] = {0,
                           -0.0L,
                           1,
                           -2.5L,
                           3,
                           0.1L,
                           1e-9L,
                           0x1p-126L,
                           0x1p-127L,
                           0x1p127L,
                           0x1p128L,
                           0x1.fffffep127L,
                           0x1.ffffffp127L,
                           16777215,
                           16777217,
                           1e300L,
                           1e-4940L,
                           INFINITY,
                           -INFINITY,
                           NAN,
                           kExp5000};
    for (Real x : values) {
        const Real loaded = evaluator::LoadExtended(x);
        // Only the 10 bytes of the 80-bit format are compared, since the rest of a Real is padding
        // with no fixed content. Comparing bytes also tells -0 from 0 and lets a NaN match itself.
        EXPECT_EQ(std::memcmp(&loaded, &x, 10), 0) << static_cast<double>(x);
    }
}

TEST(EvaluatorFastPaths, ElementaryFunctionsMatchTheKernels) {
    FormulaEngine w;
    for (Real x : SpecialReals()) {
        Complex fast{-7, -7}, kernel{-7, -7};
        // The fast path receives only x, so the results can agree only if the kernel ignores the
        // imaginary part 0.5 in this mode.
        EXPECT_EQ(evaluator::SineReal(x, fast), EvalSin(w, {x, 0.5L}, kernel));
        EXPECT_EQ(fast, kernel) << static_cast<double>(x);
        EXPECT_EQ(evaluator::CosineReal(x, fast), EvalCos(w, {x, 0.5L}, kernel));
        EXPECT_EQ(fast, kernel) << static_cast<double>(x);
        EXPECT_EQ(evaluator::ExpReal(x, fast), EvalExp(w, {x, 0.5L}, kernel));
        EXPECT_EQ(fast, kernel) << static_cast<double>(x);
    }
}

} // namespace
