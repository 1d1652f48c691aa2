// Maps sent through a mapper pair's range window many points at once give every image, its
// definedness, the fitted box of the grid and the engine's state bit for bit as the points
// mapped one by one do, in both planes and for maps the batches do not cover.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "formula/FormulaEngine.h"
#include "graphcore/MapBatch.h"
#include "graphcore/PointMapping.h"
#include "mapper/RangeFit.h"
#include "tests/mapper/MapperPair.h"

namespace {

using MapBatches = MapperPairTest;

// Compares the ten bytes that hold the value of an x87 extended number; the padding that fills up
// its storage may differ between equal numbers and is left out. Unlike ==, this tells 0 from -0
// and takes a NaN as equal to one with the same bits.
bool SameBits(Real a, Real b) {
    return std::memcmp(&a, &b, 10) == 0;
}

// The evaluator states (quotient signs) of a tree's nodes, in a fixed order, read or put back.
void States(ExprNode* n, std::vector<std::uint32_t>& states, std::size_t& k, bool restore) {
    // A node comes before its left, right and third child, so reading and putting back visit the
    // same nodes in the same order as long as the tree keeps its shape. k counts on through
    // several trees and matters only when restoring; the caller sets it to 0 before the first
    // tree.
    if (n == nullptr)
        return;
    if (restore)
        n->ref = states[k++];
    else
        states.push_back(n->ref);
    for (ExprNode* child : {n->left, n->right, n->third})
        States(child, states, k, restore);
}

// A grid over [-2, 2] x [-2, 2] through 0, the diagonal and the unit circle's points.
std::vector<Point2> GridPoints() {
    std::vector<Point2> points;
    for (int i = 0; i <= 40; ++i)
        for (int j = 0; j <= 40; ++j)
            points.push_back({-2 + i * Real{0.1L}, -2 + j * Real{0.1L}});
    // These points do not depend on how -2 + i * 0.1 rounds: 0 is the pole of 1/z and lies on the
    // diagonal where x/(x-y) divides by 0, and 1 is the pole of (z+i)^2/(z-1). The square of 1e300
    // is beyond a double but within an x87 extended number.
    points.push_back({0, 0});
    points.push_back({1, 0});
    points.push_back({0, 1});
    points.push_back({1e300L, -1e300L});
    return points;
}

TEST_F(MapBatches, GiveTheImagesAndTheFitOfPointsMappedOneByOne) {
    struct Case {
        UINT plane;
        const char* u;
        const char* v;
    };
    const Case cases[] = {
        {kCmMapZ, "z^3-1", ""},
        {kCmMapZ, "(z+i)^2/(z-1)", ""},
        {kCmMapZ, "1/z", ""},
        {kCmMapZ, "ln(z)", ""}, // walked
        {kCmMapXy, "2x-y+sin(y)", "x+y"},
        {kCmMapXy, "x/(x-y)", "y^3-3x"},
        {kCmMapXy, "x", "sqrt(xx-1)"}, // walked
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.u);
        const MapperPair pair = OpenByCommand(c.plane);
        ASSERT_NE(pair.range, nullptr);
        NewMap(*pair.domain, c.u, c.v);
        TRan2Win& range = *pair.range;
        range.TakeDomainState();
        PlotItem& map = range.Inventory[range.ActiveMapEntry];
        FormulaEngine& engine = range.Engine();

        // Mapping a point may change the quotient signs in the nodes, so they are kept here and
        // put back before the batch; otherwise the two passes would start from different states.
        std::vector<std::uint32_t> states;
        std::size_t k = 0;
        for (auto& tree : map.trees)
            States(tree.get(), states, k, false);

        std::vector<Point2> walked = GridPoints();
        std::vector<char> walkedDefined(walked.size());
        // Cleared before each pass, so that the flag read afterwards tells only what that pass
        // set.
        engine.jumpFlag = false;
        for (std::size_t j = 0; j < walked.size(); ++j)
            walkedDefined[j] = MapThroughEntry(range, map, walked[j]);
        const VarTable walkedVars = engine.vars;
        const bool walkedJump = engine.jumpFlag;

        k = 0;
        for (auto& tree : map.trees)
            States(tree.get(), states, k, true);
        std::vector<Point2> batched = GridPoints();
        // A std::vector<bool> packs its elements into bits and cannot be seen through a
        // std::span<bool>, so a plain array is used.
        auto defined = std::make_unique<bool[]>(batched.size());
        engine.jumpFlag = false;
        MapBatch batch(range, map);
        batch.Map(batched, {defined.get(), batched.size()});
        EXPECT_EQ(engine.jumpFlag, walkedJump);
        // The variables must end as the last point, (1e300, -1e300), leaves them when the points
        // are mapped singly.
        for (std::size_t slot = 0; slot < walkedVars.values.size(); ++slot) {
            EXPECT_TRUE(SameBits(engine.vars.values[slot].re, walkedVars.values[slot].re));
            EXPECT_TRUE(SameBits(engine.vars.values[slot].im, walkedVars.values[slot].im));
        }
        int images = 0;
        for (std::size_t j = 0; j < batched.size(); ++j) {
            SCOPED_TRACE(j);
            ASSERT_EQ(defined[j], walkedDefined[j] != 0);
            if (!defined[j])
                continue;
            ++images;
            EXPECT_TRUE(SameBits(batched[j].x, walked[j].x));
            EXPECT_TRUE(SameBits(batched[j].y, walked[j].y));
        }
        // Undefined points are skipped above, so without this count a map that is defined nowhere
        // would pass.
        EXPECT_GT(images, 100);

        const Rect4 rectangle{-2, 2, -3, 3};
        const FitBox byPoint =
            ImagesOfCrossings(rectangle, 30, 20, [&](std::span<Point2> points, std::span<bool> d) {
                for (std::size_t j = 0; j < points.size(); ++j)
                    d[j] = MapThroughEntry(range, map, points[j]);
            });
        const FitBox byBatch =
            ImagesOfCrossings(rectangle, 30, 20, [&](std::span<Point2> points, std::span<bool> d) {
                batch.Map(points, d);
            });
        // Two boxes that were both not found would also agree, so a box must really be there.
        EXPECT_TRUE(byBatch.found);
        EXPECT_EQ(byBatch.found, byPoint.found);
        for (const auto& [a, b] : {std::pair{byBatch.lo, byPoint.lo}, {byBatch.hi, byPoint.hi}}) {
            EXPECT_TRUE(SameBits(a.x, b.x));
            EXPECT_TRUE(SameBits(a.y, b.y));
        }
        ClosePair(pair);
    }
}

} // namespace
