// Tables of integer roots and poles: the picked tables, their texts, values and the fitted
// coefficient that gives an integer value at 0.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "quiz/FactorTable.h"
#include "quiz/QuizDraws.h"

namespace {

// Checks tables that give each integer position r a signed count m: a positive m stands for the
// factor (x-r) taken m times, a negative one for the same factor in the denominator. Small tables
// built by hand fix the text, the poles and the values. Randomly drawn tables are then checked
// against the rules for their degree and passed on, with the span returned by the draw, to the fit
// of a coefficient.
FactorTable Table(std::initializer_list<std::pair<int, int>> factors) {
    FactorTable t;
    for (const auto& [r, m] : factors)
        t.At(r) = static_cast<std::int16_t>(m);
    return t;
}

TEST(QuizFactorTable, TextsPolesAndValues) {
    struct Case {
        FactorTable table;
        const char* text;
        std::vector<Real> poles;
        Real atHalf;
    };
    // Factors appear in ascending order of position, and a repeated factor is written out. A
    // double pole is listed once. At 0.5 the first table gives 2.5 * (-0.5)^2 = 0.625.
    const Case cases[] = {
        {Table({{-2, 1}, {1, 2}}), "(x+2)(x-1)(x-1)", {}, 2.5L * 0.25L},
        {Table({{3, 1}, {-1, -1}}), "(x-3)/(x+1)", {-1}, -2.5L / 1.5L},
        {Table({{1, -2}}), "1/((x-1)(x-1))", {1}, 4},
        {Table({{2, 1}, {-3, -1}, {4, -1}}), "(x-2)/((x+3)(x-4))", {-3, 4}, -1.5L / (3.5L * -3.5L)},
    };
    for (const Case& k : cases) {
        std::vector<Real> poles;
        EXPECT_EQ(BuildFactorText(k.table, poles), k.text);
        EXPECT_EQ(poles, k.poles) << k.text;
        EXPECT_NEAR(EvaluateFactors(k.table, 0.5L), k.atHalf, 1e-15L) << k.text;
        // The products are sizes without sign, hence the fabs: for (x-2)/((x+3)(x-4)) they are 2
        // and 12, and the value at 0 has size 1/6.
        const FactorProducts p = ProductsAtZero(k.table);
        EXPECT_NEAR(p.roots / p.poles, std::fabs(EvaluateFactors(k.table, 0)), 1e-15L) << k.text;
    }
}

TEST(QuizFactorTable, CoefficientsInLowestTerms) {
    struct Case {
        std::int64_t num, den;
        const char* text;
    };
    // A whole positive number stands bare, fractions and negative numbers get parentheses, and a
    // coefficient of 1 gives no text.
    for (const Case k : {Case{6, 4, "(3/2)"}, Case{-6, 4, "(-3/2)"}, Case{4, 2, "2"},
                         Case{-2, 2, "(-1)"}, Case{3, 3, ""}, Case{5, 7, "(5/7)"}}) {
        std::int64_t num = k.num, den = k.den;
        ReduceFraction(num, den);
        EXPECT_EQ(CoefficientText(num, den), k.text) << k.num << "/" << k.den;
    }
}

TEST(QuizFactorTable, PickedTablesHaveTheirDegreeAndNeverAFactorAtZero) {
    // The fixed seed repeats the same draws in every run; all rounds share one generator, so
    // changing the loops changes the later tables.
    RandomGenerator generator(11);
    QuizDraws draws(generator);
    for (const bool polynomial : {true, false})
        for (int degree = 1; degree <= 8; ++degree)
            for (int k = 0; k < 30; ++k) {
                FactorTable t;
                const bool simple = k % 2 == 0;
                const PositionSpan span = PickFactors(t, polynomial, degree, simple, draws);
                int total = 0, used = 0, poles = 0, largest = 0;
                for (int r = kLowestPosition; r <= kHighestPosition; ++r) {
                    const int m = t.At(r);
                    // The degree counts multiplicities, while used and poles count positions:
                    // (x+2)(x-1)(x-1) has total 3 but used 2.
                    total += std::abs(m);
                    used += m != 0;
                    poles += m < 0;
                    largest = std::max(largest, std::abs(m));
                    if (m != 0) {
                        EXPECT_TRUE(span.smallest <= r && r <= span.largest);
                    }
                }
                // A factor at 0 would make the value there zero or undefined, and no coefficient
                // could then give a nonzero integer.
                EXPECT_EQ(t.At(0), 0);
                EXPECT_EQ(total, degree);
                EXPECT_LE(largest, simple ? 1 : polynomial ? 4 : 2);
                // Half of the used positions, rounded down, are poles, but at least one: five
                // positions give 2, a single one gives 1.
                EXPECT_EQ(poles, polynomial ? 0 : std::max(1, used / 2));
                const FittedFactors fit = FitFactoredFunction(t, span, 0.75L);
                // The fit may refuse a table; its coefficient and range are checked only when it
                // accepts.
                if (!fit.accepted)
                    continue;
                // The coefficient makes the value at 0 a nonzero integer.
                const Real y0 = Real(fit.num) / Real(fit.den) * EvaluateFactors(t, 0);
                EXPECT_NEAR(y0, std::round(y0), 1e-9L);
                // Needed besides the check above, which a value of 0 would also pass.
                EXPECT_NE(std::round(y0), 0);
                // Its y range holds that value's size.
                EXPECT_LE(fit.low, std::fabs(y0) + 1e-9L);
                // The range is compared with the size of y0, so for y0 = -3 it must contain 3.
                EXPECT_GE(fit.high, std::fabs(y0) - 1e-9L);
            }
}

} // namespace
