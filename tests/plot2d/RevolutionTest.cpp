// Volumes and surfaces of revolution, sector areas and volumes between two graphs against their
// closed forms, and what they do with axes, entries and integrands they cannot use.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "base/GeometryConstants.h"
#include "plot2d/PlotAWin.h"
#include "plot2d/RevolutionIntegrals.h"
#include "plot2d/SolidTexts.h"
#include "tests/plot2d/Plot2Window.h"

namespace {

using geometry::kPi;

// One plot entry in short form: Prepare hands texts[k] to text place k of the entry, so the
// position in the list matters and an unused place in front needs an empty string.
struct RevolutionEntry {
    // The type decides which places the cases fill: 201 has its formula in place 1, 203 its two
    // coordinates in places 0 and 1, 202 and 204 their text in place 2.
    std::uint16_t type;
    std::vector<std::string> texts;
};

using RevolutionRun = std::function<std::uint16_t(TPlotWin&)>;

// Nothing is computed here. The returned run holds its own copy of the axis and is called only
// after Prepare has put entry 0 and the interval into the window, which is why a table of cases
// can be built before any entry exists.
RevolutionRun Volume(RevolutionAxis axis) {
    return [=](TPlotWin& w) { return VolumeOfRevolution(w, 0, axis); };
}
RevolutionRun Surface(RevolutionAxis axis) {
    return [=](TPlotWin& w) { return RevolutionSurface(w, 0, axis); };
}
// Takes no axis: the area is the one swept by the ray from the origin to the curve. For y = 1 over
// [0, 1] that is the triangle (0,0), (0,1), (1,1) with area 0.5, not the square under the graph.
RevolutionRun Sector() {
    return [](TPlotWin& w) { return SectorArea(w, 0); };
}
// Entry 0 is f and entry 1 is g, and their order gives the sign: f = 2, g = 1 about y = 0 yields
// pi (4 - 1) = 3 pi, swapped -3 pi. The number c places the axis, at y = c for Horizontal and at x
// = c for Vertical.
RevolutionRun Between(TurnAxis axis, Real c) {
    return [=](TPlotWin& w) { return VolumeBetweenGraphs(w, 0, 1, axis, c); };
}

// The three numbers are a, b, c of the line ax + by = c, so {0, 1, 0} is y = 0, and {0, 1, 1} in
// the cases below is the line y = 1.
constexpr RevolutionAxis kXAxis{0, 1, 0};
constexpr RevolutionAxis kYAxis{1, 0, 0};

class RevolutionTest : public Plot2WindowTest {
protected:
    // Entries 0, 1 ... compiled, the interval and the strips set.
    void Prepare(const std::vector<RevolutionEntry>& entries, Real a, Real b, std::int32_t n) {
        // Only the places 0 to size - 1 are written. Runs of one curve are given index 0 and runs
        // of two graphs 0 and 1, so each reads just what its own case has put there.
        for (std::size_t i = 0; i < entries.size(); ++i) {
            PlotItem& e = PutEntry(*w_, int(i), entries[i].type, kEntryColour);
            for (std::size_t k = 0; k < entries[i].texts.size(); ++k)
                e.SetText(int(k), entries[i].texts[k]);
            // Compiling comes after the last text of the entry, since a curve of type 203 needs
            // both of its formulas.
            w_->CompileEntry(int(i));
        }
        // The runs receive only the window, indices and an axis; the interval and the number of
        // strips reach them through these members.
        w_->SumLeft = a;
        w_->SumRight = b;
        w_->SumStrips = n;
    }
};

const RevolutionEntry kOne{201, {"", "1"}};
const RevolutionEntry kTwo{201, {"", "2"}};
const RevolutionEntry kZero{201, {"", "0"}};
const RevolutionEntry kSine{201, {"", "sin(x)"}};

TEST_F(RevolutionTest, ValuesMatchTheirClosedForms) {
    struct Case {
        const char* name;
        std::vector<RevolutionEntry> entries;
        Real a, b;
        RevolutionRun run;
        // The closed form, written out rather than computed by another rule, so an error shared by
        // two numerical methods cannot hide.
        Real exact;
    };
    // The L suffix selects the long double square root; a double result would already be off in
    // the 17th digit.
    const Real sqrt2 = std::sqrt(2.0L);
    // An axis counts as a line, whatever the scale of its coefficients: 0x + 2y = 0 must give the
    // 2 pi of y = 0, while a distance not divided by the length of (a, b) would give four times
    // that. The segment from (0, 1) to (1, 0) lies 1/sqrt(2) from x + y = 0 and is sqrt(2) long,
    // hence the volume pi / 2 * sqrt(2) = pi / sqrt(2). About x = 0 on [-1, 2] the part [-1, 0]
    // turns into space that [0, 1] fills already, so the result is pi * 2^2 = 4 pi and not 5 pi.
    const std::vector<Case> cases = {
        {"y = 1 on [0, 2] about the x-axis: volume", {kOne}, 0, 2, Volume(kXAxis), 2 * kPi},
        {"y = 1 on [0, 2] about the x-axis: surface", {kOne}, 0, 2, Surface(kXAxis), 4 * kPi},
        {"the x-axis as 0x + 2y = 0: volume", {kOne}, 0, 2, Volume({0, 2, 0}), 2 * kPi},
        {"the x-axis as 0x + 2y = 0: surface", {kOne}, 0, 2, Surface({0, 2, 0}), 4 * kPi},
        {"y = x on [0, 1]: the cone", {{201, {"", "x"}}}, 0, 1, Volume(kXAxis), kPi / 3},
        {"sin on [0, pi]: volume", {kSine}, 0, kPi, Volume(kXAxis), kPi * kPi / 2},
        {"sin on [0, pi]: surface",
         {kSine},
         0,
         kPi,
         Surface(kXAxis),
         2 * kPi * (sqrt2 + std::log(1 + sqrt2))},
        {"y = x^2 on [0, 1] about the y-axis", {{201, {"", "x^2"}}}, 0, 1, Volume(kYAxis), kPi / 2},
        {"y = x on [0, 1] about the y-axis: surface",
         {{201, {"", "x"}}},
         0,
         1,
         Surface(kYAxis),
         kPi * sqrt2},
        {"y = 2 about the line y = 1", {kTwo}, 0, 3, Volume({0, 1, 1}), 3 * kPi},
        {"a segment parallel to the axis x + y = 0: the cylinder",
         {{203, {"t", "1-t"}}},
         0,
         1,
         Volume({1, 1, 0}),
         kPi / sqrt2},
        {"the same: its mantle", {{203, {"t", "1-t"}}}, 0, 1, Surface({1, 1, 0}), 2 * kPi},
        {"a segment across the axis x + y = 0 sweeps a disc",
         {{203, {"t", "t"}}},
         0,
         1,
         Surface({1, 1, 0}),
         2 * kPi},
        {"the disc has no volume", {{203, {"t", "t"}}}, 0, 1, Volume({1, 1, 0}), 0},
        {"the circle r = 1 about the x-axis: the sphere",
         {{202, {"", "", "1"}}},
         0,
         kPi,
         Volume(kXAxis),
         4 * kPi / 3},
        {"sector of r = 1 over [0, 2 pi]", {{202, {"", "", "1"}}}, 0, 2 * kPi, Sector(), kPi},
        {"sector of y = 1 over [0, 1]: a triangle", {kOne}, 0, 1, Sector(), 0.5L},
        {"sector of the spiral r = t over [0, 2 pi]",
         {{202, {"", "", "t"}}},
         0,
         2 * kPi,
         Sector(),
         4 * kPi * kPi * kPi / 3},
        {"f = 2, g = 1 about y = 0", {kTwo, kOne}, 0, 1, Between(TurnAxis::Horizontal, 0), 3 * kPi},
        {"f and g swapped", {kOne, kTwo}, 0, 1, Between(TurnAxis::Horizontal, 0), -3 * kPi},
        {"f = 2, g = 1 about y = 1", {kTwo, kOne}, 0, 1, Between(TurnAxis::Horizontal, 1), kPi},
        {"sin and 0 about y = 0",
         {kSine, kZero},
         0,
         kPi,
         Between(TurnAxis::Horizontal, 0),
         kPi * kPi / 2},
        {"f = 1, g = 0 about x = 0 on [1, 2]",
         {kOne, kZero},
         1,
         2,
         Between(TurnAxis::Vertical, 0),
         3 * kPi},
        {"left of the axis on [-2, -1]",
         {kOne, kZero},
         -2,
         -1,
         Between(TurnAxis::Vertical, 0),
         3 * kPi},
        {"both sides on [-1, 2]: the overlap once",
         {kOne, kZero},
         -1,
         2,
         Between(TurnAxis::Vertical, 0),
         4 * kPi},
        {"both sides, the left one longer, on [-2, 1]",
         {kOne, kZero},
         -2,
         1,
         Between(TurnAxis::Vertical, 0),
         4 * kPi},
        {"about x = 1 on [2, 3]", {kOne, kZero}, 2, 3, Between(TurnAxis::Vertical, 1), 3 * kPi},
        {"sin and 0 about x = 0 by shells",
         {kSine, kZero},
         0,
         kPi,
         Between(TurnAxis::Vertical, 0),
         2 * kPi * kPi},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // With 1000 strips the curved cases, too, come within the 1e-9 allowed below.
        Prepare(c.entries, c.a, c.b, 1000);
        EXPECT_EQ(c.run(*w_), kIntegrationDone);
        EXPECT_NEAR(w_->SumResults[kSimpsonRule], c.exact, 1e-9);
        // Compared exactly, since a limit that was changed and calculated back could differ in its
        // last bits.
        EXPECT_EQ(w_->SumLeft, c.a) << "the interval stays as entered";
        EXPECT_EQ(w_->SumRight, c.b);
    }
}

// Every volume and area of graphs over a graph with a value everywhere, with a removable point,
// with a pole, without a value anywhere, too large for the numbers somewhere, and beyond the
// numbers: a sample at the removable point takes the graph's limit there, one at the pole counts
// as 0, the same each time; no value at all, a value too large at a sample, or a result that is
// no finite number, is refused. The values over a point without a value are those of
// tests/tools/integral_reference.py (the same rules, apart).
TEST_F(RevolutionTest, RemovablePointsTakeTheirLimitAndResultsWithoutNumberAreRefused) {
    // Marks the cases to be refused. It has to be tested with isnan, as NaN compares unequal even
    // to itself.
    const Real refused = std::numeric_limits<Real>::quiet_NaN();
    const Real beyond = 1e4930L; // times 1000, or 1000 squared, beyond the largest number
    const RevolutionEntry sinc{201, {"", "sin(x)/x"}}; // no value at 0, the limit 1
    // The expected 117.438... is the sum of the rule, not an integral, which diverges here. With
    // the sample at 0 counted as 0, the largest share comes from the middle of the first strip, x
    // = 0.05, where 1/x^2 is 400.
    const RevolutionEntry pole{201, {"", "1/x"}};
    // The radicand is at most -1 for every x, so no sample anywhere has a value.
    const RevolutionEntry none{201, {"", "sqrt(-1-x^2)"}};
    const RevolutionEntry large{201, {"", "1000"}};
    const RevolutionEntry growing{201, {"", "exp(x)"}}; // too large for the numbers from x = 5000
    // Ten strips over [0, 20000] are 2000 wide, so the samples from x = 6000 on lie in the range
    // where exp(x) is too large, while those before it still have values.
    const Real far = 2e4L;
    // SectionVolume belongs to TPlotAWin and the run gets the base class, hence the cast; on a
    // reference it throws if the window is of another class. With g = 0 the side of each square is
    // f itself.
    const RevolutionRun squares = [](TPlotWin& w) {
        return dynamic_cast<TPlotAWin&>(w).SectionVolume(0, 1, SectionShape::Square, "", false);
    };
    struct Case {
        const char* solid;
        const char* graph;
        std::vector<RevolutionEntry> entries;
        Real b; // over [0, b] in 10 strips
        RevolutionRun run;
        Real expected; // NaN: refused with "nicht zu integrieren"
    };
    // Several rows check one another. Washers with g = 0 about y = 0 must equal the volume about
    // the x-axis, 2.819075... for sin(x)/x, and the square sections are that number divided by pi,
    // 0.897339... Beyond the numbers even the smallest of these results, the sector with 0.5 *
    // 1000 * 1e4930 = 5e4932, exceeds the largest extended number of about 1.19e4932.
    const std::vector<Case> cases = {
        {"volume", "with values", {kOne}, 1, Volume(kXAxis), kPi},
        {"volume", "removable at 0", {sinc}, 1, Volume(kXAxis), 2.819075444546510496968046L},
        {"volume", "a pole at 0", {pole}, 1, Volume(kXAxis), 117.4383696192879454770057L},
        {"volume", "without any value", {none}, 1, Volume(kXAxis), refused},
        {"volume", "beyond the numbers", {large}, beyond, Volume(kXAxis), refused},
        {"volume", "too large from x = 5000", {growing}, far, Volume(kXAxis), refused},
        {"surface", "with values", {kOne}, 1, Surface(kXAxis), 2 * kPi},
        {"surface", "removable at 0", {sinc}, 1, Surface(kXAxis), 6.036644911454096131732806L},
        {"surface", "without any value", {none}, 1, Surface(kXAxis), refused},
        {"surface", "beyond the numbers", {large}, beyond, Surface(kXAxis), refused},
        {"surface", "too large from x = 5000", {growing}, far, Surface(kXAxis), refused},
        {"sector", "with values", {kOne}, 1, Sector(), 0.5L},
        {"sector", "removable at 0", {sinc}, 1, Sector(), 0.5253475695005634008297668L},
        {"sector", "without any value", {none}, 1, Sector(), refused},
        {"sector", "beyond the numbers", {large}, beyond, Sector(), refused},
        {"sector", "too large from x = 5000", {growing}, far, Sector(), refused},
        {"washers", "with values", {kOne, kZero}, 1, Between(TurnAxis::Horizontal, 0), kPi},
        {"washers",
         "removable at 0",
         {sinc, kZero},
         1,
         Between(TurnAxis::Horizontal, 0),
         2.819075444546510496968046L},
        {"washers",
         "without any value",
         {none, kZero},
         1,
         Between(TurnAxis::Horizontal, 0),
         refused},
        {"washers",
         "beyond the numbers",
         {large, kZero},
         beyond,
         Between(TurnAxis::Horizontal, 0),
         refused},
        {"washers",
         "too large from x = 5000",
         {growing, kZero},
         far,
         Between(TurnAxis::Horizontal, 0),
         refused},
        {"shells", "with values", {kOne, kZero}, 1, Between(TurnAxis::Vertical, 0), kPi},
        {"shells",
         "removable at 0",
         {sinc, kZero},
         1,
         Between(TurnAxis::Vertical, 0),
         2.888365897833975411943321L},
        {"shells", "without any value", {none, kZero}, 1, Between(TurnAxis::Vertical, 0), refused},
        // 2 pi x stops growing at the evaluator's bound e^5000 for products; over this interval
        // even that is too much.
        {"shells",
         "beyond the numbers",
         {kOne, kZero},
         beyond,
         Between(TurnAxis::Vertical, 0),
         refused},
        {"shells",
         "too large from x = 5000",
         {growing, kZero},
         far,
         Between(TurnAxis::Vertical, 0),
         refused},
        {"square sections", "with values", {kOne, kZero}, 1, squares, 1},
        {"square sections",
         "removable at 0",
         {sinc, kZero},
         1,
         squares,
         0.8973395838971188470565357L},
        {"square sections", "without any value", {none, kZero}, 1, squares, refused},
        {"square sections", "beyond the numbers", {large, kZero}, beyond, squares, refused},
        {"square sections", "too large from x = 5000", {growing, kZero}, far, squares, refused},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.solid) + ", " + c.graph);
        // The count of 10 belongs to the expected numbers: they are the sums for ten strips, not
        // the exact integrals, and any other count would miss them.
        Prepare(c.entries, 0, c.b, 10);
        const std::uint16_t code = c.run(*w_);
        // Kept before the second run, which writes its result to the same place.
        const Real first = w_->SumResults[kSimpsonRule];
        EXPECT_EQ(c.run(*w_), code);
        const Real second = w_->SumResults[kSimpsonRule];
        // A refused case ends here: the code has to be right and the result NaN, so that a caller
        // who ignores the code does not show an old number.
        if (std::isnan(c.expected)) {
            EXPECT_EQ(code, kErrNotIntegrable);
            EXPECT_TRUE(std::isnan(first)) << "no value is left";
            continue;
        }
        EXPECT_EQ(code, kIntegrationDone);
        // EXPECT_NEAR compares doubles. Near 117.4 neighbouring doubles are about 1.4e-14 apart,
        // so there 1e-15 asks for the same double.
        EXPECT_NEAR(first, c.expected, 1e-15);
        // The extended format has 10 bytes of value; the rest of the variable is padding, which
        // may differ between equal numbers and must stay out of the comparison.
        EXPECT_EQ(std::memcmp(&first, &second, 10), 0) << "the same number each time";
    }
}

TEST_F(RevolutionTest, UnusableAxesEntriesAndIntegrandsGiveCodesAndNoValue) {
    struct Case {
        const char* name;
        std::vector<RevolutionEntry> entries;
        RevolutionRun run;
        std::uint16_t code;
    };
    const Real infinite = std::numeric_limits<Real>::infinity();
    // With a = b = 0 the equation ax + by = c has no direction and describes no line. The entry
    // 1e-9, 0, 0 could be scaled to x = 0 but counts as zero all the same. The axis is judged
    // separately from the curve: its faults give kErrContradictory, those of entries and
    // integrands kErrNotIntegrable.
    const std::vector<Case> cases = {
        {"axis a = b = 0", {kOne}, Volume({0, 0, 1}), kErrContradictory},
        {"axis a, b near 0", {kOne}, Surface({1e-9L, 0, 0}), kErrContradictory},
        {"an infinite axis", {kOne}, Volume({infinite, 0, 0}), kErrContradictory},
        {"an axis at infinity", {kOne}, Volume({0, 1, infinite}), kErrContradictory},
        {"an implicit curve", {{204, {"", "", "xx+yy=1"}}}, Volume(kXAxis), kErrNotIntegrable},
        {"no entry there", {kOne}, [](TPlotWin& w) { return SectorArea(w, 5); }, kErrNotIntegrable},
        {"a graph without any value in the interval",
         {{201, {"", "sqrt(-2-x)"}}},
         Volume(kXAxis),
         kErrNotIntegrable},
        {"two graphs, one a polar curve",
         {kOne, {202, {"", "", "1"}}},
         Between(TurnAxis::Horizontal, 0),
         kErrNotIntegrable},
        {"a graph without any value between two",
         {{201, {"", "ln(-2-x)"}}, kZero},
         Between(TurnAxis::Vertical, 0),
         kErrNotIntegrable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // On [-1, 1] the term -2 - x runs from -1 down to -3, so neither its root nor its
        // logarithm has a value at any sample.
        Prepare(c.entries, -1, 1, 100);
        // A value no case expects: a run that returned its code without touching the results would
        // leave the 7 and fail the NaN check.
        w_->SumResults.fill(7);
        EXPECT_EQ(c.run(*w_), c.code);
        EXPECT_TRUE(std::isnan(w_->SumResults[kSimpsonRule])) << "no value is left";
    }
}

} // namespace
