/*
 * Checks the step functions, modulo, sign, extrema, the derivative factor of step functions, and
 * the polar and sign-magnitude splits. Many of these kernels return an integer index beside the
 * value, naming the piece of the step function that was hit. Outputs are often preset to odd
 * values, so a test can tell a written result from an untouched one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "KernelTestSupport.h"
#include "formula/ExprNode.h"
#include "formula/KernelsRounding.h"

namespace {

using StepKernel = void (*)(const FormulaEngine&, Real, Real&, std::int32_t&);

} // namespace

TEST(KernelsRounding, StepFunctionsAndTheirPieces) {
    struct Case {
        const char* what;
        StepKernel kernel;
        Real x, value;
        std::int32_t index;
    };
    // The index is not always the value: int and frac report the magnitude of the integer part, so
    // -2.3 gives 2, while floor and ceil report the signed result. 2^32 + 5 keeps only 5, and 1e30
    // as a long double is a multiple of 2^32, which leaves 0.
    const Case cases[] = {
        {"int(-2.3)", EvalInt, -2.3L, -2, 2},
        {"int(2.3)", EvalInt, 2.3L, 2, 2},
        {"int(-0.5)", EvalInt, -0.5L, 0, 0},
        {"int(0.5)", EvalInt, 0.5L, 0, 0},
        {"frac(-2.3)", EvalFrac, -2.3L, -0.3L, 2},
        {"frac(2.7)", EvalFrac, 2.7L, 0.7L, 2},
        {"frac(-0.25)", EvalFrac, -0.25L, -0.25L, 0},
        {"floor(-2.3)", EvalFloor, -2.3L, -3, -3},
        {"floor(2)", EvalFloor, 2, 2, 2},
        {"ceil(-2.3)", EvalCeil, -2.3L, -2, -2},
        {"ceil(2.1)", EvalCeil, 2.1L, 3, 3},
        {"hvs(0)", EvalHvs, 0, 1, 1},
        {"hvs(-1e-30)", EvalHvs, -1e-30L, 0, 0},
        // Only the low 32 bits of the integer part are kept.
        {"floor(2^32 + 5)", EvalFloor, 4294967301.0L, 4294967301.0L, 5},
        {"int(-(2^33 + 7))", EvalInt, -8589934599.0L, -8589934599.0L, 7},
        {"floor(1e30)", EvalFloor, 1e30L, 1e30L, 0},
    };
    for (const Case& c : cases) {
        FormulaEngine w;
        // No row expects 99, so an output that the kernel leaves unwritten fails.
        Real v = 99;
        std::int32_t index = 99;
        c.kernel(w, c.x, v, index);
        EXPECT_NEAR(v, c.value, 1e-18L) << c.what;
        EXPECT_EQ(index, c.index) << c.what;
    }
}

TEST(KernelsRounding, ModSignAndExtrema) {
    FormulaEngine w;
    Real v = 0;
    std::int32_t index = 0;
    struct ModCase {
        Real x, y, value;
        std::int32_t index;
    };
    // The quotient is rounded down: -7 / 3 gives -3, and -7 + 9 = 2. The sign of the divisor is
    // dropped, so 7 mod -3 equals 7 mod 3.
    for (const ModCase& c : {ModCase{7, 3, 1, 2}, ModCase{-7, 3, 2, -3}, ModCase{7, -3, 1, 2},
                             ModCase{5.5L, 2, 1.5L, 2}}) {
        ASSERT_TRUE(EvalMod(w, c.x, c.y, v, index)) << c.x << " " << c.y;
        EXPECT_NEAR(v, c.value, 1e-18L);
        EXPECT_EQ(index, c.index);
    }
    // A refused modulo sets the value to 0 but leaves the index alone.
    index = 42;
    EXPECT_FALSE(EvalMod(w, 5, 0, v, index));
    EXPECT_EQ(v, 0);
    EXPECT_EQ(index, 42);
    EXPECT_FALSE(EvalMod(w, 5, 1e-3000L, v, index));

    Complex s;
    struct SgnCase {
        Real x;
        Real value;
    };
    for (const SgnCase& c :
         {SgnCase{0, 0}, SgnCase{1e-14L, 1}, SgnCase{-1e-300L, -1}, SgnCase{-7, -1}}) {
        // Real mode ignores the imaginary part 5, and no tolerance surrounds 0: -1e-300 already
        // gives -1.
        EvalSgn(w, {c.x, 5}, s, index);
        EXPECT_EQ(s, (Complex{c.value, 0})) << c.x;
        EXPECT_EQ(index, static_cast<std::int32_t>(c.value));
    }
    // Complex mode returns z / |z|, here (3+4i) / 5, and does not touch the index.
    w.complexMode = true;
    index = 42;
    EvalSgn(w, {3, 4}, s, index);
    EXPECT_TRUE(Near(s, {0.6L, 0.8L}, 1e-18L));
    EvalSgn(w, {0, 0}, s, index);
    EXPECT_EQ(s, (Complex{0, 0}));
    EvalSgn(w, {1e-9L, 0}, s, index); // too short to scale: stays as it is
    EXPECT_EQ(s, (Complex{1e-9L, 0}));
    EXPECT_EQ(index, 42);

    EXPECT_EQ(MaxReal(2, 3), 3);
    EXPECT_EQ(MinReal(2, 3), 2);
    EXPECT_EQ(MaxReal(-0.0L, 0.0L), -0.0L);
    EXPECT_TRUE(std::signbit(MaxReal(-0.0L, 0.0L)));  // a when equal
    EXPECT_FALSE(std::signbit(MinReal(-0.0L, 0.0L))); // b when equal
}

TEST(KernelsRounding, StepDerivativeFactor) {
    FormulaEngine w;
    struct Case {
        Real x;
        bool defined;
    };
    // The breaks are the whole numbers other than 0, each reaching slightly outward: 2 + 1e-14 and
    // -2 - 1e-14 are refused, while the same distance towards 0 is accepted.
    const Case cases[] = {
        {2, false},     {2 + 1e-14L, false},  {2 - 1e-14L, true},  {0, true},
        {1e-14L, true}, {-2 - 1e-14L, false}, {-2 + 1e-14L, true}, {2.5L, true},
    };
    for (const Case& c : cases) {
        ExprNode node;
        // The factor becomes 1 even at a break; only the return value tells the cases apart.
        node.value = {5, 5};
        EXPECT_EQ(EvalStepDerivative(w, c.x, node), c.defined) << c.x;
        EXPECT_EQ(node.value, (Complex{1, 0}));
    }
}

TEST(KernelsRounding, PolarFormAndSignMagnitude) {
    FormulaEngine w;
    Complex p;
    // The modulus goes to re and the angle to im; a modulus near 1e-9 becomes 0.
    ASSERT_TRUE(ComplexToPolar(w, {-3, 4}, p));
    EXPECT_TRUE(Near(p, {5, std::atan2(4.0L, -3.0L)}, 1e-18L));
    ASSERT_TRUE(ComplexToPolar(w, {1e-9L, -1e-9L}, p));
    EXPECT_EQ(p.re, 0);
    Real m = 0, s = 0;
    SignAndMagnitude(w, -2.5L, m, s);
    EXPECT_EQ(m, 2.5L);
    EXPECT_EQ(s, -1);
    // Zero counts as positive here, whereas EvalSgn gives 0 for it.
    SignAndMagnitude(w, 0, m, s);
    EXPECT_EQ(s, 1);
}
