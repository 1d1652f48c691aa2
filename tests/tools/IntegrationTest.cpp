// The integration kernels and the integrals of entries against values known in closed form, the
// key A stopping them, and what they do with integrands and limits they cannot integrate.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "base/GeometryConstants.h"
#include "tests/drivers/TestSeam.h"
#include "tests/framework/TestSupport.h"
#include "tests/graphcore/Plot11Window.h"
#include "tools/IntegrationBuilders.h"
#include "tools/IntegrationKernels.h"

namespace {

using geometry::kPi;

// Type number and texts of one inventory entry. A text's position is its slot, so an empty string
// holds a place: {"", "x"} puts x into slot 1.
struct EntryText {
    std::uint16_t type;
    std::vector<std::string> texts;
};

// A window that runs work from a click, as the tool dialogs run their computations from the
// user's input, so that the keys pressed meanwhile wait in its queue.
class TIntegrationWin : public TTestPlot11Win {
public:
    std::function<void()> work;
    void EvLButtonDown(UINT, const TPoint&) override {
        // The function is moved out of work before it is called, so a further click handled during
        // the computation finds work empty and does not start it again.
        if (work)
            std::exchange(work, nullptr)();
    }
};

// The tests set up entries with Entries or single formulas with Tree and call the kernels on w_.
// RunAfterKey serves the cases in which a key has to be waiting while the kernel runs.
class IntegrationTest : public DrawingWindowTest<TIntegrationWin> {
protected:
    // Entries 0, 1 ... of the window of the dimension, compiled.
    void Entries(std::int16_t dimension, const std::vector<EntryText>& entries) {
        w_->Dimension = dimension;
        // Entries are filled from 0 upwards, over those of an earlier call. With an empty list the
        // loop does not run, so earlier entries and LastIndex stay; the cases without entries
        // integrate a parsed formula and don't need them.
        for (std::size_t i = 0; i < entries.size(); ++i) {
            PlotItem& e = w_->Inventory[int(i)];
            e.Init(std::int16_t(entries[i].type), kDarkColourIndex, 0);
            for (std::size_t k = 0; k < entries[i].texts.size(); ++k)
                e.SetText(int(k), entries[i].texts[k]);
            // LastIndex is raised to the entry before it is compiled. After the loop it stands at
            // the last one given, so entries left by a longer earlier list no longer count.
            w_->Inventory.LastIndex = std::int16_t(i);
            w_->CompileEntry(int(i));
        }
    }
    TreePtr Tree(const char* text) {
        ParseResult r = w_->Parse(text);
        // A formula that does not parse is reported with its text, since one test may parse dozens
        // of them.
        EXPECT_EQ(r.code, 0) << text;
        return std::move(r.tree);
    }
    // Runs the computation from a click, with the key pressed just before it starts.
    void RunAfterKey(UINT key, const std::function<void()>& computation) {
        bool done = false;
        w_->SetFocus();
        w_->work = [&] {
            // The key is posted from inside the click handler, so it is still in the queue when
            // the computation begins. Posted before the click, it would be handled as an ordinary
            // key before there is anything to stop.
            testseam::PostKey(*w_, key);
            computation();
            done = true;
        };
        testseam::PostMouse(*w_, WM_LBUTTONDOWN, {5, 5}, MK_LBUTTON);
        // The click is only queued, so messages are pumped until the handler has set done. The
        // lambda refers to this function's locals, which therefore have to outlive the run.
        ASSERT_TRUE(PumpUntil([&] { return done; }));
    }
};

TEST_F(IntegrationTest, SixSumsOfTheSquareAreTheirClosedForms) {
    const TreePtr f = Tree("x^2");
    w_->SumLeft = 0;
    w_->SumRight = 1;
    // For n = 2 the forms give left 0.125, midpoint 0.3125, right 0.625 and trapezoid 0.375.
    // Directly, the left sum is (0 + 0.25) / 2 and the right sum (0.25 + 1) / 2. One strip is the
    // edge case: left 0, right 1.
    for (const int n : {1, 2, 3, 7, 1000}) {
        SCOPED_TRACE(n);
        w_->SumStrips = n;
        ASSERT_EQ(IntegrateSums(*w_, f.get(), kIntegrateX), kIntegrationDone);
        // As a Real, k keeps the products and quotients below in floating point, where integer
        // division would cut them off.
        const Real k = n;
        const Real left = (k - 1) * (2 * k - 1) / (6 * k * k);
        const Real right = (k + 1) * (2 * k + 1) / (6 * k * k);
        const auto& s = w_->SumResults;
        EXPECT_NEAR(s[kLeftRule], left, 1e-16);
        EXPECT_NEAR(s[kMidpointRule], (4 * k * k - 1) / (12 * k * k), 1e-16);
        EXPECT_NEAR(s[kRightRule], right, 1e-16);
        EXPECT_NEAR(s[kTrapezoidRule], (left + right) / 2, 1e-16);
        // Simpson's rule is exact up to cubics, so the value is 1/3 for every n. With n = 2 it is
        // (0.125 + 4 * 0.3125 + 0.625) / 6.
        EXPECT_NEAR(s[kSimpsonRule], 1.0L / 3, 1e-17);
        // x^2 grows: a point of each strip gives a value between its two ends.
        EXPECT_GE(s[kRandomPointRule], left);
        EXPECT_LE(s[kRandomPointRule], right);
    }
}

TEST_F(IntegrationTest, SimpsonOfAPolynomialIsTheWalksSumToTheLastBit) {
    // The integrand's samples go through its per-sample program: the sum is the one that the
    // walk's values at the same points give.
    const TreePtr f = Tree("3x^5-2x^3+x-7");
    // Neither limit is exact in binary, so the sample points carry rounding that both computations
    // must share bit for bit.
    const RealRange range{-1.3L, 2.1L};
    const std::int32_t n = 100;
    Real out = 0;
    ASSERT_EQ(IntegrateSimpson(*w_, f.get(), kIntegrateX, n, range, out), kIntegrationDone);
    // Evaluates the tree at x the plain way: the value is written straight into the engine's
    // variable, with imaginary part 0, and the real part of the root is the result.
    const auto walk = [&](Real x) {
        w_->Engine().vars.values[kIntegrateX] = {x, 0};
        EXPECT_TRUE(w_->Evaluate(f.get()));
        return f->value.re;
    };
    const Real h = (range.to - range.from) / n;
    Real xl = range.from, fl = walk(xl), sum = 0;
    for (std::int32_t i = 1; i <= n; ++i) {
        // The strip ends come from StripEnd and not from adding h repeatedly, which would round
        // differently and move the points away from those expected of the kernel.
        const Real xr = StripEnd(range, n, i);
        const Real fm = walk((xl + xr) * 0.5L);
        const Real fr = walk(xr);
        sum += fl + 4 * fm + fr;
        xl = xr;
        // The right end of a strip is the left end of the next, so its value is carried over and
        // each inner boundary is evaluated once.
        fl = fr;
    }
    // The order of these operations matters: 1/6 is not exact in binary, so dividing by 6 instead
    // could change the last bit.
    const Real expected = sum * h * (1.0L / 6);
    // An x87 extended number fills 10 bytes. The rest of its storage is padding with no defined
    // content, so only these bytes are compared.
    EXPECT_EQ(std::memcmp(&out, &expected, 10), 0);
}

TEST_F(IntegrationTest, IntegralsWithClosedFormsComeOutRight) {
    using Run = std::function<std::uint16_t(TPlotWin&, Real&)>;
    // The Simpson element of the arc-length sums over [a, b] in n strips.
    auto arcLength = [](Real a, Real b, std::int32_t n) -> Run {
        // The limits and strip count are captured by value, because these parameters are gone by
        // the time the table's function runs.
        return [=](TPlotWin& w, Real& out) {
            w.SumLeft = a;
            w.SumRight = b;
            w.SumStrips = n;
            // ArcLength returns just a code and leaves its six sums in the window, so the Simpson
            // value is fetched from there.
            const std::uint16_t code = ArcLength(w, 0);
            out = w.SumResults[kSimpsonRule];
            return code;
        };
    };
    auto line = [](Real a, Real b, std::int32_t n) -> Run {
        return [=](TPlotWin& w, Real& out) {
            w.LineLeft = a;
            w.LineRight = b;
            w.LineStrips = n;
            // Entry 0 is the field and entry 1 the curve, so the cases below list them in that
            // order.
            return LineIntegral(w, 0, 1, out);
        };
    };
    auto flux = [](RealRange t, RealRange u) -> Run {
        // The strip counts are not set here, so the flux cases run with those the window already
        // has; the sphere's tolerance of 1e-7 is correspondingly wide.
        return [=](TPlotWin& w, Real& out) {
            w.FluxTLow = t.from;
            w.FluxTHigh = t.to;
            w.FluxULow = u.from;
            w.FluxUHigh = u.to;
            return FluxIntegral(w, 0, 1, out);
        };
    };
    const EntryText sphere{303, {"cos(u)cos(t)", "cos(u)sin(t)", "sin(u)"}};
    // Exchanging t and u exchanges the two tangent vectors and so turns the normal round, which is
    // why the flux of the same field is expected as -4 pi.
    const EntryText turnedSphere{303, {"cos(t)cos(u)", "cos(t)sin(u)", "sin(t)"}};
    struct Case {
        const char* name;
        std::int16_t dimension;
        std::vector<EntryText> entries;
        Run run;
        Real exact;
        Real tolerance;
    };
    // The exact values follow by hand. (2xy, x^2 + cos y) is the gradient of x^2 y + sin y, which
    // goes from 0 at (1, 0) to sin 1 at (0, 1). (yz, xz, xy) is that of xyz, which along (t, t^2,
    // t^3) is t^6, or 64 at t = 2. The tilted patch has a normal with z component 1, so its flux
    // is the parameter area 2 * 3. The helix has constant speed sqrt(2).
    const std::vector<Case> cases = {
        {"Simpson's rule is exact for a cubic",
         2,
         {},
         [&](TPlotWin& w, Real& out) {
             // Over [-1, 2] the four terms give 3.75 - 6 + 1.5 + 3 = 2.25. Three strips are
             // enough, as the rule has no error for a cubic.
             const TreePtr f = Tree("x^3-2x^2+x+1");
             return IntegrateSimpson(w, f.get(), kIntegrateX, 3, {-1, 2}, out);
         },
         9.0L / 4,
         1e-17},
        {"double integral of x y over [0, 2] x [1, 3]",
         2,
         {},
         [&](TPlotWin& w, Real& out) {
             const TreePtr f = Tree("x*y");
             // The first variable, strip count and range belong to the inner integral, the second
             // ones to the outer. Here x gives 2 and y gives 4, so the product is 8.
             return IntegrateSimpson2D(w, f.get(), {kIntegrateX, kIntegrateY, 2, 3, {0, 2}, {1, 3}},
                                       out);
         },
         8,
         1e-17},
        {"arc length of y = x over [0, 1]",
         2,
         {{201, {"", "x"}}},
         arcLength(0, 1, 10),
         std::sqrt(2.0L),
         1e-17},
        {"arc length of the circle r = 1",
         2,
         {{202, {"", "", "1"}}},
         arcLength(0, 2 * kPi, 1000),
         2 * kPi,
         1e-15},
        {"arc length of a plane curve in a 3-D window",
         3,
         {{203, {"t", "2t"}}},
         arcLength(0, 1, 10),
         std::sqrt(5.0L),
         1e-17},
        {"arc length of a helix",
         3,
         {{304, {"cos(t)", "sin(t)", "t"}}},
         arcLength(0, 2 * kPi, 1000),
         2 * kPi * std::sqrt(2.0L),
         1e-15},
        {"line integral of a gradient: the potential difference",
         2,
         {{210, {"2x*y", "x^2+cos(y)"}}, {203, {"cos(t)", "sin(t)"}}},
         line(0, kPi / 2, 1000),
         std::sin(1.0L),
         1e-12},
        {"line integral of (-y, x) round the unit circle",
         2,
         {{210, {"-y", "x"}}, {203, {"cos(t)", "sin(t)"}}},
         line(0, 2 * kPi, 1000),
         2 * kPi,
         1e-12},
        {"line integral in space",
         3,
         {{310, {"y*z", "x*z", "x*y"}}, {304, {"t", "t^2", "t^3"}}},
         line(0, 2, 1000),
         64,
         1e-9},
        {"flux of a constant field through a tilted patch",
         3,
         {{310, {"0", "0", "1"}}, {303, {"t", "u", "t+u"}}},
         flux({0, 2}, {0, 3}),
         6,
         1e-15},
        {"flux of (x, y, z) out of the unit sphere",
         3,
         {{310, {"x", "y", "z"}}, sphere},
         flux({0, 2 * kPi}, {-kPi / 2, kPi / 2}),
         4 * kPi,
         1e-7},
        {"the same with t and u exchanged",
         3,
         {{310, {"x", "y", "z"}}, turnedSphere},
         flux({-kPi / 2, kPi / 2}, {0, 2 * kPi}),
         -4 * kPi,
         1e-7},
        {"surface area of an eighth of the unit sphere",
         3,
         {sphere},
         [](TPlotWin& w, Real& out) {
             // Both parameters run over a quarter turn from 0, which covers one of the eight
             // octants: 4 pi / 8 = pi / 2.
             return SurfaceArea(w, 0, 100, 100, {0, kPi / 2}, {0, kPi / 2}, out);
         },
         kPi / 2,
         1e-9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Entries(c.dimension, c.entries);
        // The kernels use these variables as their running variables. Setting them beforehand to
        // values that are exact in binary lets the checks below ask for plain equality after the
        // run.
        w_->SetVar(kIntegrateX, 0.25L);
        w_->SetVar(kIntegrateT, 0.5L);
        Real value = 0;
        EXPECT_EQ(c.run(*w_, value), kIntegrationDone);
        EXPECT_NEAR(value, c.exact, c.tolerance);
        EXPECT_EQ(w_->GetVar(kIntegrateX), 0.25L) << "the variables are as they were";
        EXPECT_EQ(w_->GetVar(kIntegrateT), 0.5L);
    }
}

TEST_F(IntegrationTest, CurvesWithoutDerivativeTreesAreDifferentiatedWhenIntegrated) {
    Entries(2, {{210, {"-y", "x"}}, {203, {"cos(t)", "sin(t)"}}});
    // Takes slots 4 and 5 away from the compiled curve, so that the integrals have to obtain its
    // derivatives themselves and still reach the usual accuracy.
    for (const int k : {4, 5})
        w_->Inventory[1].trees[k].reset();
    // The line integral and the arc length read separate pairs of limits, so both pairs are set to
    // one full turn.
    w_->LineLeft = w_->SumLeft = 0;
    w_->LineRight = w_->SumRight = 2 * kPi;
    Real value = 0;
    EXPECT_EQ(LineIntegral(*w_, 0, 1, value), kIntegrationDone);
    EXPECT_NEAR(value, 2 * kPi, 1e-12);
    // Arc length works on entry 1 here, the circle itself, whose length is also 2 pi.
    EXPECT_EQ(ArcLength(*w_, 1), kIntegrationDone);
    EXPECT_NEAR(w_->SumResults[kSimpsonRule], 2 * kPi, 1e-15);
}

TEST_F(IntegrationTest, KeyAStopsALongIntegrationAndOtherKeysChangeNothing) {
    Entries(2, {{201, {"", "x"}}, {303, {"t", "u", "t*u"}}});
    // Large enough that the run cannot finish in a test's time, so it has to be the key that ends
    // it, and still below the 32-bit limit of 2,147,483,647.
    const std::int32_t kLong = 2'000'000'000;
    struct Case {
        const char* name;
        UINT key;
        std::function<std::uint16_t()> run;
        std::uint16_t code;
    };
    Real value = 0;
    const std::vector<Case> cases = {
        {"sums", 'A',
         [&] {
             w_->SumStrips = kLong;
             return ArcLength(*w_, 0);
         },
         kIntegrationStopped},
        {"double integral", 'A',
         [&] {
             return SurfaceArea(*w_, 1, kLong, kLong, {0, 1}, {0, 1}, value);
         },
         kIntegrationStopped},
        {"an integrand without any value", 'A',
         [&] {
             // Even when no sample has a value the key must be noticed, and the answer is then
             // that the run was stopped, not that the integrand cannot be integrated.
             const TreePtr f = Tree("sqrt(-1-x*x)");
             return IntegrateSimpson2D(
                 *w_, f.get(), {kIntegrateY, kIntegrateX, kLong, kLong, {0, 1}, {0, 1}}, value);
         },
         kIntegrationStopped},
        {"another key", 'B',
         [&] {
             // The first case left two billion strips in the window. This run is meant to finish,
             // so count and limits are set anew.
             w_->SumStrips = 10;
             w_->SumLeft = 0;
             w_->SumRight = 1;
             return ArcLength(*w_, 0);
         },
         kIntegrationDone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::uint16_t code = 1;
        // The computation is wrapped so that its code reaches this scope; RunAfterKey itself hands
        // nothing back.
        RunAfterKey(c.key, [&] { code = c.run(); });
        EXPECT_EQ(code, c.code);
        EXPECT_EQ(w_->GetCaption(), "Unbenannt1.qv2") << "the normal caption is back";
    }
    // The last case ran to its end despite the key B, so its result is still in the window: the
    // length of y = x over [0, 1].
    EXPECT_NEAR(w_->SumResults[kSimpsonRule], std::sqrt(2.0L), 1e-17);
}

// Si(1) = integral of sin(x)/x from 0 to 1, by its series: sum of (-1)^k / ((2k + 1) (2k + 1)!).
Real SineIntegralOfOne() {
    Real sum = 0, factorial = 1;
    // The terms begin 1 - 1/18 + 1/600, about 0.94611. Twelve of them suffice: the first one left
    // out is 1 / (25 * 25!), about 3e-27, far below the precision of Real.
    for (int k = 0; k < 12; ++k) {
        if (k > 0)
            factorial *= (2 * k) * (2 * k + 1);
        // At step k the running product is (2k + 1)!: 1, then 1 * 2 * 3 = 6, then 6 * 4 * 5 = 120.
        // As it is a Real, the division is not an integer one.
        sum += (k % 2 == 0 ? 1 : -1) / ((2 * k + 1) * factorial);
    }
    return sum;
}

// The integral of (e^x - 1)/x from 0 to 1, by its series: sum of 1 / (k k!).
Real ExponentialQuotientIntegral() {
    Real sum = 0, factorial = 1;
    // Starts at 1 because the constant term of e^x is cancelled by the -1. The sum runs 1 + 1/4 +
    // 1/18 and so on, and the first term left out is again about 3e-27.
    for (int k = 1; k < 25; ++k) {
        factorial *= k;
        sum += 1 / (k * factorial);
    }
    return sum;
}

// The integral of sin(xx + yy)/(xx + yy) over [0, 1]^2, by the series of sin(r)/r in r = xx + yy:
// sum of (-1)^k / (2k + 1)! times the integral of (xx + yy)^(2k), which is the sum over j of
// C(2k, j) / ((2j + 1) (4k - 2j + 1)).
Real ExampleSurfaceIntegral() {
    Real sum = 0, factorial = 1;
    for (int k = 0; k < 30; ++k) {
        if (k > 0)
            factorial *= (2 * k) * (2 * k + 1);
        // For k = 1 the inner sum is 1/5 + 2/9 + 1/5 = 0.6222. Divided by 3! = 6 and subtracted
        // from the 1 of k = 0, it gives 0.8963, already near the final 0.90302.
        Real square = 0, binomial = 1;
        for (int j = 0; j <= 2 * k; ++j) {
            square += binomial / ((2 * j + 1) * (4 * k - 2 * j + 1));
            // Steps from C(2k, j) to C(2k, j + 1): for k = 1 it goes 1, 2, 1. Multiplying before
            // dividing keeps the quotient a whole number. After the last j the factor 2k - j is 0,
            // but that value is no longer used.
            binomial = binomial * (2 * k - j) / (j + 1);
        }
        sum += (k % 2 == 0 ? 1 : -1) * square / factorial;
    }
    return sum;
}

// What a teacher checks against: with fine strips each integral through a removable point comes
// to the value its series gives, at an end, inside and at the corner of the rectangle.
TEST_F(IntegrationTest, IntegralsThroughARemovablePointComeToTheirTrueValues) {
    const Real si1 = SineIntegralOfOne();
    // The helper is checked against the known constant first, because two of the expected values
    // below are built on it.
    ASSERT_NEAR(si1, 0.946083070367183014941353313823L, 1e-18) << "the series itself";
    struct Case {
        const char* name;
        std::function<Real()> run;
        Real exact;
        Real tolerance;
    };
    const auto simpson = [this](const char* f, RealRange r, std::int32_t n) {
        // The formula pointer may be captured by value since it points to a string literal. The
        // return code is checked inside, so the table's function can return just the number.
        return [=, this] {
            const TreePtr tree = Tree(f);
            Real out = 0;
            EXPECT_EQ(IntegrateSimpson(*w_, tree.get(), kIntegrateX, n, r, out), kIntegrationDone);
            return out;
        };
    };
    // The third value comes from integrating by parts: over [-1, 1] the boundary term is -2 (1 -
    // cos 1) and the remaining integral is 2 Si(1). With 1000 strips the middle boundary falls on
    // x = 0, so the removable point is really sampled.
    const std::vector<Case> cases = {
        {"sin(x)/x over [0, 1]: Si(1)", simpson("sin(x)/x", {0, 1}, 1000), si1, 1e-15},
        {"(e^x-1)/x over [0, 1]", simpson("(exp(x)-1)/x", {0, 1}, 1000),
         ExponentialQuotientIntegral(), 1e-14},
        {"(1-cos(x))/x^2 over [-1, 1]: 2 (Si(1) + cos 1 - 1)",
         simpson("(1-cos(x))/x^2", {-1, 1}, 1000), 2 * (si1 + std::cos(1.0L) - 1), 1e-14},
        {"the example surface over [0, 1]^2, 100 x 100",
         [this] {
             // The formula has no value of its own at (0, 0), a corner of the rectangle and thus a
             // sample point of the first strip in both directions.
             const TreePtr f = Tree("sin(xx+yy)/(xx+yy)");
             Real out = 0;
             EXPECT_EQ(IntegrateSimpson2D(
                           *w_, f.get(), {kIntegrateY, kIntegrateX, 100, 100, {0, 1}, {0, 1}}, out),
                       kIntegrationDone);
             return out;
         },
         ExampleSurfaceIntegral(), 1e-11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(c.run(), c.exact, c.tolerance);
    }
    EXPECT_NEAR(ExampleSurfaceIntegral(), 0.9030167L, 1e-7) << "the value the teacher knows";
}

// Every kernel over integrands with a value everywhere; with a removable point, at an end of the
// interval, inside it or at a corner of the rectangle, where the sample takes the integrand's
// limit; with a pole, a jump or points outside the formula's domain, where a sample counts as 0,
// the same each time; without a value anywhere, too large for the numbers somewhere, and beyond
// the numbers, which are refused. The values are those of tests/tools/integral_reference.py,
// which computes the same rules apart, with 30 digits and the limits written out by hand.
TEST_F(IntegrationTest, RemovablePointsTakeTheirLimitOtherPointsWithoutValueCountZero) {
    using Run = std::function<std::uint16_t(TPlotWin&, Real&)>;
    // NaN marks a case that must be refused. It equals nothing, itself included, so the loop below
    // has to test for it with isnan.
    const Real refused = std::numeric_limits<Real>::quiet_NaN();
    const Real beyond = 1e4930L; // times 1000, or squared, beyond the largest number
    auto sum = [this](int rule, const char* f, RealRange r, std::int32_t n) -> Run {
        // IntegrateSums computes all rules in one call, and the case picks the one it compares.
        // The tree is parsed anew in every run, so nothing of it carries over from the first run
        // to the second.
        return [=, this](TPlotWin& w, Real& out) {
            const TreePtr tree = Tree(f);
            w.SumLeft = r.from;
            w.SumRight = r.to;
            w.SumStrips = n;
            const std::uint16_t code = IntegrateSums(w, tree.get(), kIntegrateX);
            out = w.SumResults[rule];
            return code;
        };
    };
    auto simpson = [this](const char* f, RealRange r, std::int32_t n) -> Run {
        return [=, this](TPlotWin& w, Real& out) {
            const TreePtr tree = Tree(f);
            return IntegrateSimpson(w, tree.get(), kIntegrateX, n, r, out);
        };
    };
    // The same after an evaluation elsewhere (a drawing) found a value too large.
    auto afterOverflow = [](Run run) -> Run {
        return [=](TPlotWin& w, Real& out) {
            // The flag is raised on purpose before the run. The case expects the same number as
            // without it, so an old overflow must not be taken for one of this integrand.
            w.Engine().overflow = true;
            return run(w, out);
        };
    };
    // x outer, y inner, as the 3-D window's double integral.
    auto twice = [this](const char* f, RealRange x, RealRange y, std::int32_t n) -> Run {
        return [=, this](TPlotWin& w, Real& out) {
            const TreePtr tree = Tree(f);
            // The inner variable comes first, so y and its range precede x. Both directions get
            // the same number of strips.
            return IntegrateSimpson2D(w, tree.get(), {kIntegrateY, kIntegrateX, n, n, y, x}, out);
        };
    };
    auto arcLength = [](RealRange r, std::int32_t n) -> Run {
        return [=](TPlotWin& w, Real& out) {
            w.SumLeft = r.from;
            w.SumRight = r.to;
            w.SumStrips = n;
            const std::uint16_t code = ArcLength(w, 0);
            // When the integral is refused the window's sums hold NaN, so this copy gives the
            // caller NaN as well.
            out = w.SumResults[kSimpsonRule];
            return code;
        };
    };
    auto line = [](RealRange t, std::int32_t n) -> Run {
        return [=](TPlotWin& w, Real& out) {
            w.LineLeft = t.from;
            w.LineRight = t.to;
            w.LineStrips = n;
            return LineIntegral(w, 0, 1, out);
        };
    };
    auto flux = [](RealRange t, RealRange u, std::int32_t n) -> Run {
        return [=](TPlotWin& w, Real& out) {
            w.FluxTLow = t.from;
            w.FluxTHigh = t.to;
            w.FluxULow = u.from;
            w.FluxUHigh = u.to;
            // Both counts are fixed here because the expected numbers are those of the rule at
            // this very fineness and not the limit values.
            w.FluxTStrips = w.FluxUStrips = n;
            return FluxIntegral(w, 0, 1, out);
        };
    };
    auto area = [](RealRange t, RealRange u, std::int32_t n) -> Run {
        return [=](TPlotWin& w, Real& out) { return SurfaceArea(w, 0, n, n, t, u, out); };
    };
    // The plane z = 0 over t, u: its normal is (0, 0, 1), so that a flux through it is the double
    // integral of the field's z component.
    const EntryText plane{303, {"t", "u", "0"}};
    // The curve's derivative is (1, 0), so the second component of the field drops out and the
    // result can be compared with that of the plain Simpson cases.
    const EntryText axis{203, {"t", "0"}}; // along it a line integral is that of F0
    struct Case {
        const char* kernel;
        const char* integrand;
        std::int16_t dimension;
        std::vector<EntryText> entries;
        Run run;
        Real expected; // NaN: refused with "nicht zu integrieren"
        Real tolerance;
    };
    // Some values can be followed by hand. The left sum of 1/x with 10 strips counts 0 at the pole
    // and gives 1 + 1/2 + ... + 1/9 = 2.82897. For abs(x)/x the left points give five times -1,
    // one 0 and four times 1, times the width 0.2: -0.2. For e^x from -20000 to 0, practically
    // only the sample at 0 counts: 2000 / 6 = 1000 / 3.
    const std::vector<Case> cases = {
        {"sums: left", "with values", 2, {}, sum(kLeftRule, "x", {0, 1}, 4), 0.375L, 1e-18},
        {"sums: left",
         "sin(x)/x, removable at the lower limit",
         2,
         {},
         sum(kLeftRule, "sin(x)/x", {0, 1}, 10),
         0.9537585226265103524985317L,
         1e-18},
        {"sums: midpoint",
         "sin(x)/x, removable at the lower limit",
         2,
         {},
         sum(kMidpointRule, "sin(x)/x", {0, 1}, 10),
         0.9462085788431453183006795L,
         1e-18},
        {"sums: right",
         "sin(x)/x, removable at the lower limit",
         2,
         {},
         sum(kRightRule, "sin(x)/x", {0, 1}, 10),
         0.937905621107300003163782L,
         1e-18},
        {"sums: trapezoid",
         "sin(x)/x, removable at the lower limit",
         2,
         {},
         sum(kTrapezoidRule, "sin(x)/x", {0, 1}, 10),
         0.9458320718669051778311568L,
         1e-18},
        {"sums: Simpson",
         "sin(x)/x, removable at the lower limit",
         2,
         {},
         sum(kSimpsonRule, "sin(x)/x", {0, 1}, 10),
         0.9460830765177319381441719L,
         1e-18},
        {"sums: Simpson",
         "(e^x-1)/x, removable inside",
         2,
         {},
         sum(kSimpsonRule, "(exp(x)-1)/x", {-1, 1}, 10),
         2.114502000263485114732045L,
         1e-17},
        {"sums: right",
         "(1-cos(x))/x^2, removable at the upper limit",
         2,
         {},
         sum(kRightRule, "(1-cos(x))/x^2", {-1, 0}, 10),
         0.4883355502963952109777327L,
         1e-15}, // digits of 1 - cos x cancel near 0
        {"sums: left",
         "1/x, a pole at the lower limit",
         2,
         {},
         sum(kLeftRule, "1/x", {0, 1}, 10),
         2.828968253968253968253968L,
         1e-17},
        {"sums: left",
         "abs(x)/x, a jump inside",
         2,
         {},
         sum(kLeftRule, "abs(x)/x", {-1, 1}, 10),
         -0.2L,
         1e-18},
        {"sums: Simpson",
         "sqrt(x), without values below 0",
         2,
         {},
         sum(kSimpsonRule, "sqrt(x)", {-1, 1}, 10),
         0.6640995897574209932368149L,
         1e-18},
        {"sums",
         "without any value",
         2,
         {},
         sum(kSimpsonRule, "sqrt(-1-x^2)", {0, 1}, 10),
         refused,
         0},
        {"sums", "beyond the numbers", 2, {}, sum(kMidpointRule, "x", {0, beyond}, 10), refused, 0},
        {"sums",
         "too large from x = 5000",
         2,
         {},
         sum(kLeftRule, "exp(x)", {0, 2e4L}, 10),
         refused,
         0},
        {"Simpson", "with values", 2, {}, simpson("x^2", {0, 1}, 2), 1.0L / 3, 1e-18},
        {"Simpson",
         "sin(x)/x, removable at the lower limit",
         2,
         {},
         simpson("sin(x)/x", {0, 1}, 10),
         0.9460830765177319381441719L,
         1e-18},
        {"Simpson",
         "(1-cos(x))/x^2, removable inside",
         2,
         {},
         simpson("(1-cos(x))/x^2", {-1, 1}, 10),
         0.9727707863232982714188278L,
         1e-16},
        {"Simpson", "1/x, a pole inside", 2, {}, simpson("1/x", {-1, 1}, 10), 0, 1e-17},
        {"Simpson", "without any value", 2, {}, simpson("ln(-1-x^2)", {-1, 1}, 10), refused, 0},
        {"Simpson", "beyond the numbers", 2, {}, simpson("1000", {0, beyond}, 10), refused, 0},
        {"Simpson", "too large from x = 5000", 2, {}, simpson("exp(x)", {0, 2e4L}, 10), refused, 0},
        {"Simpson", "sinh too large", 2, {}, simpson("sinh(x)", {-2e4L, 0}, 10), refused, 0},
        {"Simpson", "a power too large", 2, {}, simpson("2^(x+0.5)", {0, 2e4L}, 10), refused, 0},
        {"Simpson",
         "sin(x)/x, removable, after an overflow elsewhere",
         2,
         {},
         afterOverflow(simpson("sin(x)/x", {0, 1}, 10)),
         0.9460830765177319381441719L,
         1e-18},
        {"Simpson",
         "e^x below the numbers is 0",
         2,
         {},
         simpson("exp(x)", {-2e4L, 0}, 10),
         1e3L / 3,
         1e-15},
        {"double integral", "with values", 2, {}, twice("x*y", {0, 2}, {1, 3}, 2), 8, 1e-17},
        {"double integral",
         "the example surface, removable at the corner (0, 0)",
         2,
         {},
         twice("sin(xx+yy)/(xx+yy)", {0, 1}, {0, 1}, 100),
         0.9030166514650553159848899L,
         1e-16},
        {"double integral",
         "sin(x)/x without a value all along x = 0: approached in x",
         2,
         {},
         twice("sin(x)/x", {0, 1}, {0, 1}, 10),
         0.9460830765177319381441719L,
         1e-18},
        {"double integral",
         "a pole at the corner (0, 0)",
         2,
         {},
         twice("1/(xx+yy)", {0, 1}, {0, 1}, 10),
         5.645734476685177780262316L,
         1e-16},
        {"double integral",
         "the half ball, without value outside the disc",
         2,
         {},
         twice("sqrt(1-xx-yy)", {-1, 1}, {-1, 1}, 100),
         2.094462612383036748611853L,
         1e-12},
        {"double integral",
         "without any value",
         2,
         {},
         twice("sqrt(-1-xx-yy)", {0, 1}, {0, 1}, 4),
         refused,
         0},
        {"double integral",
         "beyond the numbers",
         2,
         {},
         twice("1", {0, 1e2500L}, {0, 1e2500L}, 2),
         refused,
         0},
        {"double integral",
         "too large from xy = 5000",
         2,
         {},
         twice("exp(x*y)", {0, 100}, {0, 100}, 4),
         refused,
         0},
        {"arc length",
         "with values",
         2,
         {{201, {"", "2x"}}},
         arcLength({0, 1}, 4),
         std::sqrt(5.0L),
         1e-17},
        {"arc length",
         "sin(x)/x, its slope removable at 0",
         2,
         {{201, {"", "sin(x)/x"}}},
         arcLength({0, 1}, 10),
         1.016202539017846158331704L,
         1e-18},
        {"arc length",
         "sqrt(x), its slope a pole at 0",
         2,
         {{201, {"", "sqrt(x)"}}},
         arcLength({0, 1}, 10),
         1.337297000751568942648729L,
         1e-15},
        {"arc length",
         "without any value",
         2,
         {{201, {"", "sqrt(-1-x^2)"}}},
         arcLength({0, 1}, 10),
         refused,
         0},
        {"arc length",
         "beyond the numbers",
         2,
         {{201, {"", "1000x"}}},
         arcLength({0, beyond}, 10),
         refused,
         0},
        {"arc length",
         "slope too large from x = 5000",
         2,
         {{201, {"", "exp(x)"}}},
         arcLength({0, 2e4L}, 10),
         refused,
         0},
        {"line integral",
         "with values",
         2,
         {{210, {"x", "0"}}, axis},
         line({0, 1}, 4),
         0.5L,
         1e-18},
        {"line integral",
         "sin(x)/x, removable at the lower limit",
         2,
         {{210, {"sin(x)/x", "0"}}, axis},
         line({0, 1}, 10),
         0.9460830765177319381441719L,
         1e-18},
        {"line integral",
         "(e^x-1)/x, removable inside",
         2,
         {{210, {"(exp(x)-1)/x", "0"}}, axis},
         line({-1, 1}, 10),
         2.114502000263485114732045L,
         1e-17},
        {"line integral",
         "without any value",
         2,
         {{210, {"sqrt(-1-x*x)", "0"}}, axis},
         line({0, 1}, 10),
         refused,
         0},
        {"line integral",
         "beyond the numbers",
         2,
         {{210, {"1000", "0"}}, axis},
         line({0, beyond}, 10),
         refused,
         0},
        {"line integral",
         "too large from x = 5000",
         2,
         {{210, {"exp(x)", "0"}}, axis},
         line({0, 2e4L}, 10),
         refused,
         0},
        {"flux",
         "with values",
         3,
         {{310, {"0", "0", "x+y"}}, plane},
         flux({0, 1}, {0, 2}, 2),
         3,
         1e-17},
        {"flux",
         "the example surface, removable at (0, 0)",
         3,
         {{310, {"0", "0", "sin(xx+yy)/(xx+yy)"}}, plane},
         flux({0, 1}, {0, 1}, 20),
         0.9030166497937213788667569L,
         1e-16},
        {"flux",
         "without any value",
         3,
         {{310, {"0", "0", "sqrt(-1-xx)"}}, plane},
         flux({0, 1}, {0, 1}, 4),
         refused,
         0},
        {"flux",
         "beyond the numbers",
         3,
         {{310, {"0", "0", "1"}}, plane},
         flux({0, 1e2500L}, {0, 1e2500L}, 2),
         refused,
         0},
        {"flux",
         "too large from x = 5000",
         3,
         {{310, {"0", "0", "exp(x)"}}, plane},
         flux({0, 2e4L}, {0, 1}, 4),
         refused,
         0},
        {"surface area", "with values", 3, {plane}, area({0, 2}, {0, 3}, 2), 6, 1e-17},
        {"surface area",
         "a cone, its normal removable at the tip",
         3,
         {{303, {"t", "u", "sqrt(tt+uu)"}}},
         area({0, 1}, {0, 1}, 10),
         std::sqrt(2.0L),
         1e-17},
        {"surface area",
         "without any value",
         3,
         {{303, {"t", "u", "sqrt(-1-tt)"}}},
         area({0, 1}, {0, 1}, 4),
         refused,
         0},
        {"surface area",
         "beyond the numbers",
         3,
         {plane},
         area({0, 1e2500L}, {0, 1e2500L}, 2),
         refused,
         0},
        {"surface area",
         "normal too large from t = 5000",
         3,
         {{303, {"t", "u", "exp(t)"}}},
         area({0, 2e4L}, {0, 1}, 4),
         refused,
         0},
    };
    for (const Case& c : cases) {
        // Kernel and integrand together name the case in a failure, since many cases share the
        // kernel's name.
        SCOPED_TRACE(std::string(c.kernel) + ", " + c.integrand);
        Entries(c.dimension, c.entries);
        // Both start at 7, which no case expects, so an output that was not written cannot pass
        // for a result or for NaN.
        Real first = 7, second = 7;
        const std::uint16_t code = c.run(*w_, first);
        // The second run starts from whatever the first left in the window and the engine, and
        // must return the same code.
        EXPECT_EQ(c.run(*w_, second), code);
        if (std::isnan(c.expected)) {
            EXPECT_EQ(code, kErrNotIntegrable);
            EXPECT_TRUE(std::isnan(first)) << "no number is left";
            // A refused case has no number to compare, so the checks of value and repetition are
            // passed over.
            continue;
        }
        EXPECT_EQ(code, kIntegrationDone);
        EXPECT_NEAR(first, c.expected, c.tolerance);
        // The comparison covers the 10 bytes that carry the number and asks for identical bits,
        // which is stricter than the tolerance above.
        EXPECT_EQ(std::memcmp(&first, &second, 10), 0) << "the same number each time";
    }
}

TEST_F(IntegrationTest, UnusableLimitsAndEntriesGiveNoNumber) {
    // An implicit curve, used at the end of the test; the loop in between integrates the parsed
    // formula x and does not use the entry.
    Entries(2, {{204, {"", "", "x^2+y^2=1"}}});
    const Real inf = std::numeric_limits<Real>::infinity();
    struct Case {
        const char* name;
        std::int32_t strips;
        RealRange range;
    };
    // Bad strip counts and bad limits share one error code. Each case spoils one of the two and
    // keeps the other usable, so the refusal can be traced to a single cause.
    const std::vector<Case> cases = {
        {"no strips", 0, {0, 1}},
        {"negative strips", -3, {0, 1}},
        {"infinite limit", 10, {0, inf}},
        {"limit not a number", 10, {std::nan(""), 1}},
    };
    const TreePtr f = Tree("x");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts as an ordinary number, so the NaN found after the call must have been written by
        // the kernel.
        Real value = 0;
        EXPECT_EQ(IntegrateSimpson(*w_, f.get(), kIntegrateX, c.strips, c.range, value),
                  kErrStripsOutOfRange);
        EXPECT_TRUE(std::isnan(value));
        w_->SumLeft = c.range.from;
        w_->SumRight = c.range.to;
        w_->SumStrips = c.strips;
        EXPECT_EQ(IntegrateSums(*w_, f.get(), kIntegrateX), kErrStripsOutOfRange);
        // A refusal has to clear all the rules' results, so that no sum of an earlier integration
        // is taken for the new one.
        for (const Real s : w_->SumResults)
            EXPECT_TRUE(std::isnan(s));
        // Only the inner direction gets the unusable count or range. The outer one, with 2 strips
        // over [0, 1], is fine, so one bad direction is enough for the refusal.
        EXPECT_EQ(IntegrateSimpson2D(*w_, f.get(),
                                     {kIntegrateX, kIntegrateY, c.strips, 2, c.range, {0, 1}},
                                     value),
                  kErrStripsOutOfRange);
        EXPECT_TRUE(std::isnan(value));
    }
    w_->SumStrips = 10;
    // SumLeft is still NaN from the last case, yet the expected code is the one for the entry: an
    // unsuitable entry is reported ahead of unusable limits.
    EXPECT_EQ(ArcLength(*w_, 0), kErrNotIntegrable) << "an implicit curve";
    // LastIndex is 0 here, so index 5 lies beyond the entries in use and must be turned down like
    // a curve of the wrong kind.
    EXPECT_EQ(ArcLength(*w_, 5), kErrNotIntegrable) << "no such entry";
}

} // namespace
