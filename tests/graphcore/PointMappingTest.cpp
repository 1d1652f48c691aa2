// Points sent through a map entry of the mapper, in the complex and the real plane and in
// space; where the map is undefined the point is refused.
#include <gtest/gtest.h>

#include "framework/funcwin/FuncWin.h"
#include "graphcore/PlotItem.h"
#include "graphcore/PointMapping.h"
#include "tests/framework/TestGraphWindow.h"

namespace {

class PointMappingTest : public GraphWindowTest {
protected:
    void SetUp() override {
        GraphWindowTest::SetUp();
        ASSERT_TRUE(w_.Create());
    }
    // A map entry whose trees are the formulas (a formula that does not parse leaves its
    // tree empty, as compiling does).
    PlotItem Map(std::initializer_list<const char*> formulas) {
        PlotItem map(402, 1, 100);
        int k = 0;
        for (const char* formula : formulas)
            map.trees[static_cast<std::size_t>(k++)] = w_.Parse(formula).tree;
        return map;
    }

    TFuncWin w_{nullptr, "Abbildung1.ma2"};
};

TEST_F(PointMappingTest, PlanePointsTakeTheirImages) {
    struct Case {
        bool complexMode;
        std::initializer_list<const char*> map;
        Point2 point;
        bool defined;
        Point2 image;
    };
    const Case cases[] = {
        {false, {"x+y", "x*y"}, {1, 2}, true, {3, 2}}, {false, {"1/x", "y"}, {0, 2}, false, {}},
        {false, {"x", "sqrt(y)"}, {1, -4}, false, {}}, {false, {"x", ")"}, {1, 1}, false, {}},
        {true, {"z^2"}, {1, 1}, true, {0, 2}},         {true, {"1/z"}, {0, 0}, false, {}},
    };
    for (const Case& c : cases) {
        w_.SetComplexMode(c.complexMode);
        PlotItem map = Map(c.map);
        Point2 p = c.point;
        ASSERT_EQ(MapThroughEntry(w_, map, p), c.defined) << *c.map.begin();
        if (c.defined) {
            EXPECT_EQ(p, c.image) << *c.map.begin();
        }
    }
}

TEST_F(PointMappingTest, SpacePointsTakeTheirImages) {
    PlotItem map = Map({"y", "z", "x+1"});
    Point3 p{1, 2, 3};
    ASSERT_TRUE(MapThroughEntry3D(w_, map, p));
    EXPECT_EQ(p, (Point3{2, 3, 2}));

    PlotItem undefinedY = Map({"x", "ln(y)", "z"});
    Point3 q{1, -1, 3};
    EXPECT_FALSE(MapThroughEntry3D(w_, undefinedY, q));
}

} // namespace
