// The random problems: over many seeds each family has the properties that make it readable
// off its graph.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <set>
#include <vector>

#include "quiz/ProblemMaker.h"
#include "tests/quiz/QuizWindow.h"

namespace {

// Makes problems from a run of seeds and judges each by measuring it: by the values of its
// formula, by the view and by the asymptote lists, mostly without an expected formula. A test
// narrows the choice with Allow, then calls Problem, which replaces the problem that Value and F
// evaluate as well as the view and lists in w_, so the checks have to follow in that order.
// DegreeFromValues recovers a polynomial's degree from samples alone. Two tests stand apart: one
// draws families straight from a ProblemMaker, the other makes the search stop at once.
constexpr int kSeeds = 40;

using QuizFamilies = QuizWindowTest;

// The degree of the polynomial through its values at 0, 1, ..., 9: the order of the last
// finite difference that is not 0.
int DegreeFromValues(const std::function<Real(Real)>& f) {
    // Ten samples allow differences up to order 9, so degree 8, the highest asked for, still
    // leaves a ninth difference that must vanish. For x^2 the values 0, 1, 4, ..., 81 give 1, 3,
    // ..., 17, then a row of 2s, then zeros: the loop stops at order 3 and the result is 2.
    std::vector<Real> d;
    // Starting at 1 keeps the tolerance from shrinking to nothing when the values are tiny; larger
    // values raise it, as rounding errors grow with them.
    Real scale = 1;
    for (int x = 0; x <= 9; ++x) {
        d.push_back(f(x));
        scale = std::max(scale, std::fabs(d.back()));
    }
    int degree = 0;
    for (int order = 1; d.size() > 1; ++order) {
        Real largest = 0;
        for (std::size_t k = 0; k + 1 < d.size(); ++k) {
            // Going upwards, d[k + 1] still holds the previous order's value when it is read, so
            // the row can be overwritten in place. The last element is stale afterwards and is
            // popped.
            d[k] = d[k + 1] - d[k];
            largest = std::max(largest, std::fabs(d[k]));
        }
        d.pop_back();
        // Once one order vanishes, all higher ones do too. An exact comparison with 0 would count
        // rounding noise as a further degree.
        if (largest <= 1e-12L * scale)
            break;
        degree = order;
    }
    return degree;
}

TEST_F(QuizFamilies, PolynomialsHaveTheirDegreeIntegerRootsInViewAndAnIntegerValueAtZero) {
    struct Case {
        int minDegree, maxDegree;
    };
    // With equal bounds the two degree checks below pin the degree exactly; with 2 to 5 it only
    // has to lie between them.
    for (const Case k : {Case{2, 2}, Case{3, 3}, Case{2, 5}, Case{8, 8}}) {
        Allow({kFamilyPolynomial}, k.minDegree, k.maxDegree);
        for (int seed = 1; seed <= kSeeds; ++seed) {
            const std::string formula = Problem(seed);
            SCOPED_TRACE(formula);
            const Real y0 = Value(0);
            // A missing value arrives as NaN and fails here, since a comparison with NaN is false.
            // A value other than 0 also rules out a root at the origin.
            EXPECT_TRUE(IsInteger(y0) && std::round(y0) != 0) << y0;
            const int degree = DegreeFromValues([&](Real x) { return Value(x); });
            EXPECT_GE(degree, k.minDegree);
            EXPECT_LE(degree, k.maxDegree);
            int roots = 0;
            // Counts distinct integer roots, so a double root adds one. Roots between the integers
            // are neither counted nor reported.
            for (int r = -4; r <= 4; ++r)
                if (std::fabs(Value(r)) < 1e-9L) {
                    ++roots;
                    EXPECT_TRUE(w_->InView(r, 0)) << r;
                }
            EXPECT_GE(roots, 1);
            EXPECT_TRUE(w_->VerticalAsymptotes.empty() && w_->HorizontalAsymptotes.empty());
        }
    }
}

TEST_F(QuizFamilies, FirstDegreeGivesLinesThroughARootOffTheOrigin) {
    Allow({kFamilyPolynomial}, 1, 1);
    for (int seed = 1; seed <= kSeeds; ++seed) {
        const std::string formula = Problem(seed);
        SCOPED_TRACE(formula);
        EXPECT_EQ(DegreeFromValues([&](Real x) { return Value(x); }), 1);
        // Staying 0 means either that no root was found or that the line passes through the
        // origin; the one check below rejects both.
        int root = 0;
        for (int r = -4; r <= 4; ++r)
            if (std::fabs(Value(r)) < 1e-12L)
                root = r;
        EXPECT_NE(root, 0);
        EXPECT_EQ(w_->View.viewCentre.x, root);
    }
}

TEST_F(QuizFamilies, RationalFunctionsHaveIntegerPolesAsAsymptotesAndAnIntegerValueAtZero) {
    Allow({kFamilyRational}, 2, 5);
    for (int seed = 1; seed <= kSeeds; ++seed) {
        const std::string formula = Problem(seed);
        SCOPED_TRACE(formula);
        const Real y0 = Value(0);
        EXPECT_TRUE(IsInteger(y0) && std::round(y0) != 0) << y0;
        // Fatal, because with an empty list the loop below would check nothing and pass.
        ASSERT_FALSE(w_->VerticalAsymptotes.empty());
        for (const Real pole : w_->VerticalAsymptotes) {
            EXPECT_TRUE(IsInteger(pole) && pole != 0 && std::fabs(pole) <= 4) << pole;
            // The function grows without bound toward the pole.
            EXPECT_GT(std::fabs(Value(pole + 1e-9L)), 100 * std::fabs(Value(pole + 1e-6L)));
        }
    }
}

TEST_F(QuizFamilies, ParabolasHaveALatticeVertexOffTheYAxisAndAnIntegerValueAtZero) {
    Allow({kFamilyParabola});
    for (int seed = 1; seed <= kSeeds; ++seed) {
        const std::string formula = Problem(seed);
        SCOPED_TRACE(formula);
        // The vertex is read from the centre of the view and then confirmed by values: the curve
        // passes through it and has equal heights at equal distances to either side.
        const Point2 vertex = w_->View.viewCentre;
        EXPECT_TRUE(IsInteger(vertex.x) && IsInteger(vertex.y) && vertex.x != 0);
        EXPECT_NEAR(Value(vertex.x), vertex.y, 1e-12L);
        for (Real t : {0.5L, 1.0L, 3.0L})
            EXPECT_NEAR(Value(vertex.x - t), Value(vertex.x + t), 1e-9L);
        EXPECT_NE(Value(vertex.x + 1), vertex.y) << "a parabola, not a constant";
        EXPECT_TRUE(IsInteger(Value(0)));
    }
}

TEST_F(QuizFamilies, SineAndCosineWavesFitIntoTheViewWithAMarginOfOne) {
    for (int family : {kFamilySin, kFamilyCos}) {
        Allow({family});
        for (int seed = 1; seed <= kSeeds; ++seed) {
            const std::string formula = Problem(seed);
            SCOPED_TRACE(formula);
            // Samples 401 points from -4 to 4, so a true crest may lie slightly above the highest
            // sample. Taking absolute values covers the troughs too, which suits a view centred on
            // the origin.
            Real highest = 0;
            for (int k = 0; k <= 400; ++k)
                highest = std::max(highest, std::fabs(Value(-4 + k * 0.02L)));
            EXPECT_GT(w_->View.halfHeight, highest + 1);
            EXPECT_EQ(w_->View.viewCentre, (Point2{0, 0}));
            EXPECT_TRUE(IsInteger(Value(0)));
            EXPECT_TRUE(w_->VerticalAsymptotes.empty());
        }
    }
}

TEST_F(QuizFamilies, PoleFamiliesListEveryPoleAcrossTheViewAndTanAndCotHaveAmplitudeOne) {
    struct Case {
        int family;
        bool halfShifted; // poles at odd multiples of half a period
    };
    for (const Case k : {Case{kFamilyTan, true}, Case{kFamilySec, true}, Case{kFamilyCsc, false},
                         Case{kFamilyCot, false}}) {
        Allow({k.family});
        for (int seed = 1; seed <= kSeeds; ++seed) {
            const std::string formula = Problem(seed);
            SCOPED_TRACE(formula);
            const std::vector<Real>& poles = w_->VerticalAsymptotes;
            // Two poles are the least from which a spacing can be measured; with fewer, the
            // accesses below would run past the list.
            ASSERT_GE(poles.size(), 2u);
            // Neighbouring poles are pi / b apart for all four functions of b x, although sec and
            // csc repeat only after two such steps. With b = 2 the spacing is pi/2: tan(2x) has a
            // pole at pi/4, which is 1 half step, and cot(2x) has them at 0 and pi/2, which are 0
            // and 2 half steps.
            const Real period = poles[1] - poles[0];
            const Real b = std::numbers::pi_v<Real> / period;
            EXPECT_TRUE(IsInteger(b, 1e-12L)) << b;
            // One more pole at either end would fall outside the view, so none is missing there;
            // this relies on the list being in ascending order. InView below checks the reverse,
            // that no listed pole lies outside.
            EXPECT_LT(poles.front() - period, w_->View.viewBox.xMin);
            EXPECT_GT(poles.back() + period, w_->View.viewBox.xMax);
            for (const Real pole : poles) {
                const Real halves = pole / (period / 2);
                // The remainder of a negative odd number is -1, so oddness is tested against 0 and
                // not against 1.
                EXPECT_TRUE(IsInteger(halves, 1e-9L) &&
                            (std::lround(halves) % 2 != 0) == k.halfShifted);
                EXPECT_TRUE(w_->InView(pole, w_->View.viewCentre.y));
            }
            if (k.family == kFamilyTan) {
                // From 0 to a quarter period tan rises by tan(pi/4) = 1. The difference cancels a
                // vertical shift, and fabs a negative sign.
                EXPECT_NEAR(std::fabs(Value(period / 4) - Value(0)), 1, 1e-12L);
            }
            if (k.family == kFamilyCot) {
                // cot has a pole at 0, so its zero at half a period is the reference instead:
                // cot(pi/4) - cot(pi/2) = 1 - 0.
                EXPECT_NEAR(std::fabs(Value(period / 4) - Value(period / 2)), 1, 1e-12L);
            }
        }
    }
}

TEST_F(QuizFamilies, ExponentialsShowTheirInterceptAndApproachTheirAsymptote) {
    Allow({kFamilyExponential});
    for (int seed = 1; seed <= kSeeds; ++seed) {
        const std::string formula = Problem(seed);
        SCOPED_TRACE(formula);
        EXPECT_TRUE(w_->InView(0, Value(0)));
        // This far left a growing exponential has faded, e^-60 being about 1e-26, and only the
        // vertical shift is left. A falling one would be huge here.
        const Real far = Value(-60);
        ASSERT_LE(w_->HorizontalAsymptotes.size(), 1u);
        // An empty list stands for the x axis itself as the asymptote.
        const Real level = w_->HorizontalAsymptotes.empty() ? 0 : w_->HorizontalAsymptotes[0];
        EXPECT_NEAR(far, level, 1e-9L);
    }
}

TEST_F(QuizFamilies, LogarithmsLiveOnTheirSideOfTheAsymptote) {
    struct Case {
        int family;
        bool left, right; // defined left and right of the asymptote
    };
    for (const Case k : {Case{kFamilyLogRight, false, true}, Case{kFamilyLogLeft, true, false},
                         Case{kFamilyLogBoth, true, true}}) {
        Allow({k.family});
        for (int seed = 1; seed <= kSeeds; ++seed) {
            const std::string formula = Problem(seed);
            SCOPED_TRACE(formula);
            ASSERT_LE(w_->VerticalAsymptotes.size(), 1u);
            // As with the exponentials, an empty list stands for an asymptote on the axis, here x
            // = 0.
            const Real c = w_->VerticalAsymptotes.empty() ? 0 : w_->VerticalAsymptotes[0];
            EXPECT_TRUE(IsInteger(c) && std::fabs(c) <= 3);
            // F has no value where the logarithm is undefined, so half a unit to either side tells
            // which sides belong to the function.
            EXPECT_EQ(F(c - 0.5L).has_value(), k.left);
            EXPECT_EQ(F(c + 0.5L).has_value(), k.right);
        }
    }
}

TEST_F(QuizFamilies, PowersAreCurvedWhereTheyAreDefined) {
    Allow({kFamilyPower});
    for (int seed = 1; seed <= kSeeds; ++seed) {
        const std::string formula = Problem(seed);
        SCOPED_TRACE(formula);
        const Real x = 5; // right of every shift, so every root is defined
        ASSERT_TRUE(F(x) && F(x + 1) && F(x + 2));
        // The second difference is 0 for a straight line. For sqrt(x) it is 2.6458 - 2 * 2.4495 +
        // 2.2361, about -0.017, far beyond the threshold in size.
        EXPECT_GT(std::fabs(Value(x + 2) - 2 * Value(x + 1) + Value(x)), 1e-6L);
    }
}

TEST_F(QuizFamilies, AbsoluteValuesNeverGoBelowTheAxis) {
    Allow({kAbsoluteValues, kFamilyParabola, kFamilySin, kFamilyExponential, kFamilyLogBoth,
           kFamilyPower});
    int withAbs = 0;
    // More seeds than elsewhere, because a problem without abs( in front is skipped and checks
    // nothing.
    for (int seed = 1; seed <= 4 * kSeeds; ++seed) {
        const std::string formula = Problem(seed);
        // rfind from position 0 can match only at the very start, so a formula with abs( further
        // in is skipped as well.
        if (formula.rfind("abs(", 0) != 0)
            continue;
        ++withAbs;
        for (int k = 0; k <= 40; ++k)
            if (const auto y = F(-8 + k * 0.4L)) {
                EXPECT_GE(*y, 0) << formula;
            }
    }
    // Fails a run in which every seed was skipped.
    EXPECT_GT(withAbs, 0);
}

TEST_F(QuizFamilies, ProblemsComeOnlyFromTheAllowedFamiliesAndEachOfThemComes) {
    // The maker needs a view port to be built; this one ignores placements and reports a default
    // frame, so no window takes part in the draws.
    class NoView : public QuizViewPort {
        void PlaceView(Real, Real, Real, Real) override {}
        const ViewFrame& CurrentView() const override { return view; }
        Real HeightPerWidth() const override { return 0.75L; }
        ViewFrame view;
    } port;
    const std::set<int> allowedSets[] = {{kFamilyParabola},
                                         {kFamilySin, kFamilyLogLeft, kFamilyPower}};
    for (const std::set<int>& allowed : allowedSets) {
        FamilyChoice choice;
        choice.flags.fill(0);
        for (int f : allowed)
            choice.flags[static_cast<std::size_t>(f)] = 1;
        // A fixed seed makes the 200 draws repeatable, so the equality below does not depend on
        // chance from run to run.
        RandomGenerator generator(7);
        QuizDraws draws(generator);
        ProblemMaker maker(choice, draws, port);
        std::set<int> seen;
        for (int k = 0; k < 200; ++k)
            seen.insert(maker.PickFamily());
        // Equality checks both directions: nothing outside the set was drawn and nothing in it was
        // left out.
        EXPECT_EQ(seen, allowed);
    }
}

TEST_F(QuizFamilies, KeyAStopsTheSearchWithAFixedExample) {
    struct Case {
        int family;
        const char* formula;
    };
    for (const Case k :
         {Case{kFamilyPolynomial, "(x-1)(x-2)(x+1)"}, Case{kFamilyRational, "(x-1)(x-2)/(x+1)"}}) {
        // Degree 8 is asked for, but the expected formulas have only three linear factors, which
        // shows that they do not come from a completed search.
        Allow({k.family}, 8, 8);
        // Has to be set before Problem, which runs the search that asks StopRequested.
        w_->stopAtOnce = true;
        EXPECT_EQ(Problem(3), k.formula);
        // At 0 both examples give 2: (-1)(-2)(1) and (-1)(-2)/1.
        EXPECT_EQ(Value(0), 2);
    }
}

} // namespace
