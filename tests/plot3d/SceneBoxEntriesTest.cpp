// Entry boxes and the scene box of a 3-D scene computed from the entries' graphs, and the view
// fitted around it, on a headless window of the shared graph layer.
#include <gtest/gtest.h>

#include "plot3d/FitWindow.h"
#include "plot3d/SceneBoxEntries.h"
#include "tests/drivers/TestSeam.h"
#include "tests/plot3d/View3DSceneWindow.h"

namespace {

class View3DEntryBoxTest : public View3DSceneTest {
protected:
    PlotItem& Surface(int i, std::uint16_t type, const std::vector<std::string>& texts, Point2 lo,
                      Point2 hi, std::int16_t rows = 10, std::int16_t columns = 10) {
        PlotItem& e = Entry(i, type, texts);
        e.rangeMin1 = lo.x, e.rangeMax1 = hi.x, e.rangeMin2 = lo.y, e.rangeMax2 = hi.y;
        e.meshDivisions1 = rows, e.meshDivisions2 = columns;
        return e;
    }
    static void ExpectBox(const PlotItem& e, const Point3& lo, const Point3& hi) {
        for (const auto& [got, want] : {std::pair{e.boxMin, lo}, std::pair{e.boxMax, hi}}) {
            EXPECT_NEAR(double(got.x), double(want.x), 1e-12);
            EXPECT_NEAR(double(got.y), double(want.y), 1e-12);
            EXPECT_NEAR(double(got.z), double(want.z), 1e-12);
        }
    }
};

TEST_F(View3DEntryBoxTest, CurveLikeEntriesGetTheirBoxFromTheGraph) {
    Entry(0, 309, {"1", "2", "3"});
    RecomputeEntryBox(*w_, 0, false);
    ExpectBox(w_->Inventory[0], {0.745L, 1.745L, 2.745L}, {1.255L, 2.255L, 3.255L});

    PlotItem& curve = Entry(1, 304, {"t", "2t", "0"});
    curve.rangeMin1 = 0, curve.rangeMax1 = 1;
    ComputeCurveBox(*w_, 1); // flat in z: 0.5 either side, then the margin
    ExpectBox(curve, {-0.01L, -0.02L, -0.51L}, {1.01L, 2.02L, 0.51L});

    PlotItem& cylindrical = Entry(2, 309, {"2", "pi/2", "1"});
    cylindrical.typeChoice = 1; // (r, angle, z)
    w_->CompileEntry(2);
    ComputeCurveBox(*w_, 2);
    ExpectBox(cylindrical, {-0.25L, 1.75L, 0.75L}, {0.25L, 2.25L, 1.25L});
}

TEST_F(View3DEntryBoxTest, SurfaceNodesFillTheCacheAndTheBox) {
    PlotItem& e = Surface(0, 301, {"", "", "x*y"}, {0, -1}, {2, 1}, 4, 2);
    ComputeSurfaceBox(*w_, 0);
    ExpectBox(e, {0, -1, -2}, {2, 1, 2});
    EXPECT_EQ(e.points[1 * 3 + 2], (Point3{0.5L, 1, 0.5L})); // node (1, 2) at x = 0.5, y = 1
    EXPECT_EQ(MeshNodeCount(e), 15);
}

TEST_F(View3DEntryBoxTest, TheKeyAStopsTheNodesAndLeavesTheRestUndefined) {
    PlotItem& e = Surface(0, 301, {"", "", "x*y+5"}, {0, -1}, {2, 1}, 4, 2);
    testseam::PostKey(*w_, 'A');
    testseam::NextPollIn({}); // the first ask looks at the keys
    EXPECT_FALSE(ComputeSurfaceBox(*w_, 0));
    // A waited before the first node: every node is undefined, (x, y, 0).
    EXPECT_EQ(e.points[1 * 3 + 2], (Point3{0.5L, 1, 0}));
    EXPECT_EQ(e.points[4 * 3 + 2], (Point3{2, 1, 0}));
    EXPECT_TRUE(ComputeSurfaceBox(*w_, 0));
    EXPECT_EQ(e.points[1 * 3 + 2], (Point3{0.5L, 1, 5.5L}));
    ExpectBox(e, {0, -1, 3}, {2, 1, 7});
    // Without evaluating (after A stopped a surface before it) the nodes are left undefined.
    EXPECT_TRUE(ComputeSurfaceBox(*w_, 0, false));
    EXPECT_EQ(e.points[1 * 3 + 2], (Point3{0.5L, 1, 0}));
}

TEST_F(View3DEntryBoxTest, LongAxisIsCutAndTheBoxFixedUnlessAFamilyRuns) {
    PlotItem& e = Surface(0, 301, {"", "", "100x"}, {0, 0}, {1, 1});
    RecomputeEntryBox(*w_, 0, false);
    EXPECT_FALSE(HasAutoBox(e));
    // z over 1.02 by 1.02 after the margin: at most 6.12 long, about the middle 50.
    EXPECT_NEAR(double(e.boxMax.z - e.boxMin.z), 6.12, 1e-9);
    EXPECT_NEAR(double(e.boxMin.z + e.boxMax.z), 100, 1e-9);
    EXPECT_EQ(e.points[0].z, e.boxMin.z - 1e-13L); // the node at z = 0 lies just outside
    EXPECT_FALSE(e.ContainsPoint(e.points[0]));
    EXPECT_TRUE(e.ContainsPoint(e.points[5 * 11 + 5])); // z = 50 stays inside

    PlotItem& family = Surface(1, 301, {"", "", "100x"}, {0, 0}, {1, 1});
    family.familyOn = 1;
    RecomputeEntryBox(*w_, 1, false);
    EXPECT_TRUE(HasAutoBox(family));
    EXPECT_NEAR(double(family.boxMax.z), 101, 1e-9);
}

TEST_F(View3DEntryBoxTest, ShownAxesPutTheOriginIntoEveryBox) {
    Entry(0, 309, {"5", "6", "7"});
    RecomputeEntryBox(*w_, 0, true);
    ExpectBox(w_->Inventory[0], {0, 0, 0}, {5.255L, 6.255L, 7.255L});
    // An implicit surface keeps the box it was given, however often it is recomputed.
    PlotItem& implicit = Entry(1, 305, {"", "", "", "x^2+y^2+z^2-4"});
    implicit.boxMin = {1, 1, 1};
    implicit.boxMax = {2, 3, 4};
    RecomputeEntryBox(*w_, 1, false);
    RecomputeEntryBox(*w_, 1, true);
    ExpectBox(implicit, {0, 0, 0}, {2, 3, 4});
}

TEST_F(View3DEntryBoxTest, MeshCountsBeyondThePointCacheAreNotEvaluated) {
    PlotItem& e = Surface(0, 301, {"", "", "1"}, {0, 0}, {1, 1}, 100, 100);
    const Point3 lo = e.boxMin, hi = e.boxMax;
    ComputeSurfaceBox(*w_, 0);
    EXPECT_EQ(MeshNodeCount(e), 0);
    EXPECT_EQ(e.boxMin, lo);
    EXPECT_EQ(e.boxMax, hi);
    e.meshDivisions1 = 0;
    ComputeSurfaceBox(*w_, 0);
    EXPECT_EQ(e.boxMax, hi);
}

TEST_F(View3DEntryBoxTest, SceneBoxAndFittedViewFollowTheVisibleEntries) {
    Entry(0, 309, {"1", "2", "3"});
    Entry(1, 309, {"-1", "0", "9"}).visible = 0;
    RecomputeEntryBox(*w_, 0, false);
    RecomputeEntryBox(*w_, 1, false);
    ASSERT_TRUE(RecomputeSceneBox(*w_));
    EXPECT_EQ(w_->BoxMin, w_->Inventory[0].boxMin);
    EXPECT_EQ(w_->BoxCentre, (Point3{1, 2, 3}));
    EXPECT_NEAR(double(w_->HiddenLineTolerance), 0.001 * 1.02, 1e-15);
    EXPECT_FALSE(RecomputeSceneBox(*w_)); // nothing moved
    EXPECT_FALSE(w_->InsideXYBox(w_->Observer));

    FitToWindow(*w_, nullptr);
    // Every corner of the scene box is in the view, and the view is no wider than needed.
    Real umin = 1e9, umax = -1e9, vmin = 1e9, vmax = -1e9;
    for (int k = 0; k < 8; ++k) {
        const Point3 c{k & 1 ? w_->BoxMax.x : w_->BoxMin.x, k & 2 ? w_->BoxMax.y : w_->BoxMin.y,
                       k & 4 ? w_->BoxMax.z : w_->BoxMin.z};
        const Point2 q = w_->ProjectPoint(c);
        EXPECT_TRUE(w_->InView(q.x, q.y));
        umin = std::min(umin, q.x), umax = std::max(umax, q.x);
        vmin = std::min(vmin, q.y), vmax = std::max(vmax, q.y);
    }
    const Rect4& v = w_->View.viewBox;
    const Real spareX = (v.xMax - v.xMin) - 1.1L * (0.01L + umax - umin);
    const Real spareY = (v.yMax - v.yMin) - 1.1L * (0.01L + vmax - vmin);
    EXPECT_GT(spareX, -1e-9L);
    EXPECT_GT(spareY, -1e-9L);
    EXPECT_LT(std::min(spareX, spareY), 1e-9L); // tight in one direction
}

TEST_F(View3DEntryBoxTest, SmallSceneFarFromTheOriginGetsAUsableObserver) {
    Entry(0, 309, {"100000", "100000", "0"});
    RecomputeEntryBox(*w_, 0, false);
    ASSERT_TRUE(RecomputeSceneBox(*w_)); // the halving towards the origin could never end
    EXPECT_FALSE(w_->InsideXYBox(w_->Observer));
    EXPECT_FALSE(w_->BeyondViewerLimit(w_->Observer));
    const Point3 scaled = w_->CubicObserver, e = w_->Observer;
    EXPECT_NEAR(double(scaled.x), double((e.x - 1e5L) / 0.51L), 1e-9);
    EXPECT_NEAR(double(scaled.y), double((e.y - 1e5L) / 0.51L), 1e-9);
    EXPECT_NEAR(double(scaled.z), double(e.z / 0.51L), 1e-9);
}

} // namespace
