// The nodes of a surface's mesh evaluated row by row in batches are, node by node and bit for
// bit, those the window's surface points give one after another, for explicit, cylindrical and
// parametric surfaces, at poles and where the formulas have no value, across batches.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "graphcore/Plot11Win.h"
#include "plot3d/PointCache.h"
#include "plot3d/SurfaceNodes.h"
#include "tests/plot3d/View3DSceneWindow.h"

namespace {

class SurfaceNodesTest : public View3DSceneTest {};

bool SameBits(const Point3& a, const Point3& b) {
    const auto same = [](Real x, Real y) { return std::memcmp(&x, &y, 10) == 0; };
    return same(a.x, b.x) && same(a.y, b.y) && same(a.z, b.z);
}

TEST_F(SurfaceNodesTest, BatchedRowsGiveTheWalksNodes) {
    struct Case {
        std::uint16_t type;
        std::vector<std::string> texts;
    };
    const Case cases[] = {
        {301, {"", "", "x*y/(x-y)"}},     {301, {"", "", "sin(x)cos(y)+1/x"}},
        {301, {"", "", "ln(x)+y"}},       {302, {"", "", "r^2/(t-1)"}},
        {303, {"t+u", "u/(t-u)", "t*u"}}, {303, {"1/t", "2u", "exp(1000u)"}},
    };
    const MeshSize mesh{4, 70}; // rows of 71 nodes: a batch of 64 and one of 7
    const MeshRange range{-1, 1, -1, 1};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.texts[2]);
        Entry(0, c.type, c.texts);
        Entry(1, c.type, c.texts);
        std::vector<Point3> batched(std::size_t(mesh.Nodes())), walked(batched.size());
        ASSERT_TRUE(FillSurfaceNodes(*w_, 0, mesh, range, batched, [] { return false; }));
        ASSERT_TRUE(FillMeshNodes(mesh, range, walked, [&](Real t, Real u, Point3& p) {
            return w_->ProjectSurfacePoint(1, p, t, u);
        }));
        for (std::size_t k = 0; k < walked.size(); ++k)
            EXPECT_TRUE(SameBits(batched[k], walked[k])) << k;
        for (int tree = 0; tree < 3; ++tree) {
            const ExprNode* a = w_->Inventory[0].trees[tree].get();
            const ExprNode* b = w_->Inventory[1].trees[tree].get();
            if (a != nullptr && b != nullptr) {
                EXPECT_EQ(a->ref, b->ref) << tree;
            }
        }
    }
}

} // namespace
