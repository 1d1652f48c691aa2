// The piecewise-linear builders of stacks of cylinders against the step functions they stand
// for.
#include <cmath>

#include "graphcore/CylinderSteps.h"
#include "tests/graphcore/TreeCheck.h"

namespace {

using CylinderSteps = TreeCheck;

// Over [0, 1] split into 2n - 1 pieces: the foot rises by 1/n on the even pieces and rests on
// the odd ones; the radius sample of mode 1 rests on the even pieces and rises on the odd ones.
struct Pieces {
    int n;
    Real g;
    int Piece() const { return std::min(static_cast<int>(g * (2 * n - 1)), 2 * n - 2); }
    Real Within() const { return g * (2 * n - 1) - Piece(); }
    Real Foot() const {
        const int j = Piece();
        return j % 2 == 0 ? (j / 2 + Within()) / n : (j + 1) / 2 / Real(n);
    }
    Real LeftSample() const {
        const int j = Piece();
        return j % 2 == 0 ? j / 2 / Real(n) : ((j - 1) / 2 + Within()) / n;
    }
};

TEST_F(CylinderSteps, StaircaseAndSamplesFollowTheCylinders) {
    for (int n : {1, 3, 4})
        for (Real g = 0; g <= 1; g += 1.0L / 64) {
            const Pieces p{n, g};
            TreePtr t = P("t");
            ExpectClose(At(BuildStaircase(n, t.get()).get(), {{'T', g}}), p.Foot(), "foot");
            const Real offsets[] = {0, 0, 0.5L / n, 1.0L / n}; // modes 1, 2 and other
            for (int mode : {1, 2, 3})
                ExpectClose(At(BuildStaircaseSample(n, t.get(), mode).get(), {{'T', g}}),
                            std::min<Real>(1, p.LeftSample() + offsets[mode]), "sample");
        }
}

TEST_F(CylinderSteps, ClampRescaleAndWindow) {
    TreePtr t = P("t"), g = P("3t");
    struct Case {
        TreePtr tree;
        Real at, expected;
    } cases[] = {
        {BuildClamp01(g.get()), -1, 0},
        {BuildClamp01(g.get()), 0.2L, 0.6L},
        {BuildClamp01(g.get()), 1, 1},
        {BuildRescaleClamp(t.get(), 0.25L, 0.75L), 0.5L, 0.5L},
        {BuildRescaleClamp(t.get(), 0.25L, 0.75L), 0.1L, 0},
        {BuildRescaleClamp(t.get(), 0.25L, 0.75L), 0.8L, 1},
        {BuildRescaleClamp(t.get(), 0.5L, 0.5L), 0.8L, 0.8L}, // an empty interval: g itself
        {BuildWindow(g.get(), t.get(), 0.25L, 0.75L), 0.25L, 0.75L},
        {BuildWindow(g.get(), t.get(), 0.25L, 0.75L), 0.75L, 2.25L},
        {BuildWindow(g.get(), t.get(), 0.25L, 0.75L), 0.2L, 0},
        {BuildWindow(g.get(), t.get(), 0.25L, 0.75L), 0.8L, 0},
    };
    for (const Case& c : cases)
        ExpectClose(At(c.tree.get(), {{'T', c.at}}), c.expected, "step function");
}

} // namespace
