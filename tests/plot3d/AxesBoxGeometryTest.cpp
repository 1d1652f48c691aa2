// Where the 3-D axes end and which box edges and corners the window draws and labels.
#include <gtest/gtest.h>

#include <cmath>

#include "plot3d/Axes3D.h"
#include "plot3d/Box3D.h"
#include "plot3d/Observer.h"

namespace {

// A positive end is 1.3 times the box maximum, so 5 gives 6.5, and a negative end is 1.3 times the
// minimum, so -4 gives -5.2. The two limits at zero differ: a minimum of 0 gives no negative
// half-axis, while a maximum of 0 still gives a positive one of length 1. An axis whose range lies
// wholly above 0 gets a negative end at -1.
TEST(Axes3DGeometryTest, AxisEndsFollowTheSceneBox) {
    struct Case {
        const char* what;
        Point3 lo, hi;
        AxisEnds want;
    };
    const Case cases[] = {
        {"around the origin", {-5, -5, -3}, {5, 5, 3}, {{6.5L, 6.5L, 3.9L}, {-6.5L, -6.5L, -3.9L}}},
        {"minimum 0: no negative half-axis", {0, 0, 0}, {2, 2, 2}, {{2.6L, 2.6L, 2.6L}, {0, 0, 0}}},
        {"maximum 0 and wholly positive",
         {-4, 1, 0.5L},
         {0, 2, 3},
         {{1, 2.6L, 3.9L}, {-5.2L, -1, -1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const AxisEnds e = ComputeAxisEnds(c.lo, c.hi);
        for (const auto& [got, want] :
             {std::pair{e.positive, c.want.positive}, std::pair{e.negative, c.want.negative}}) {
            // The tolerance leaves room for about one rounding step of a double at these sizes,
            // since 1.3 has no exact binary form.
            EXPECT_NEAR(double(got.x), double(want.x), 1e-15);
            EXPECT_NEAR(double(got.y), double(want.y), 1e-15);
            EXPECT_NEAR(double(got.z), double(want.z), 1e-15);
        }
    }
}

TEST(Axes3DGeometryTest, NameStandsNinePixelsBeyondTheProjectedEnd) {
    Projection view;
    view.Observer = {60, 80, 60};
    ComputeViewGeometry(view);
    // One pixel measures 0.02 in the units of the projected picture, so the nine pixels are a
    // distance of 0.18.
    const Real pixel = 0.02L;
    for (int k = 0; k < 3; ++k) {
        const Point3 end = AxisPoint(k, 3);
        Point3 anchor;
        ASSERT_TRUE(AxisNameAnchor(view, end, pixel, anchor));
        const Point2 o = view.ProjectPoint({0, 0, 0}), p = view.ProjectPoint(end),
                     a = view.ProjectPoint(anchor);
        // On the axis beyond its end, about nine pixels further along the picture.
        const Real along = Dot3(anchor, AxisPoint(k, 1));
        // Exact equality holds only if the other two coordinates of the anchor are exactly zero,
        // so the anchor may not leave its axis at all.
        EXPECT_EQ(anchor, AxisPoint(k, along));
        EXPECT_GT(along, 3);
        const Real beyond = std::hypot(a.x - p.x, a.y - p.y) / pixel;
        EXPECT_GT(beyond, 8.5L);
        EXPECT_LT(beyond, 9.5L);
        EXPECT_GT(std::hypot(a.x - o.x, a.y - o.y), std::hypot(p.x - o.x, p.y - o.y));
    }
    // An axis pointing straight at the observer has no place for its name.
    view.Observer = {0, 0.5L, 60};
    view.BoxCentre = {0, 0, 0};
    ComputeViewGeometry(view);
    Point3 anchor;
    // AxisPoint(0, 0) is the origin itself. Its projection coincides with that of the origin,
    // which leaves no direction in the picture to move along, and the function must report false.
    EXPECT_FALSE(AxisNameAnchor(view, AxisPoint(0, 0), pixel, anchor));
}

TEST(Box3DGeometryTest, EdgesJoinNeighbourCornersAndFaceTheObserver) {
    const Point3 lo{-5, -5, -3}, hi{5, 5, 3};
    // The observers see three faces (x = 5, y = 5, z = 3), two faces (x = -5, z = -3), none from
    // inside the box, and just y = 5.
    const Point3 observers[] = {{60, 80, 60}, {-60, 0, -10}, {0, 0, 0}, {0, 40, 1}};
    for (const Point3& v : observers) {
        const auto edges = BoxEdges(lo, hi, v);
        for (const BoxEdge& e : edges) {
            const Real f[3] = {e.from.x, e.from.y, e.from.z}, t[3] = {e.to.x, e.to.y, e.to.z};
            const Real l[3] = {lo.x, lo.y, lo.z}, h[3] = {hi.x, hi.y, hi.z};
            const Real w[3] = {v.x, v.y, v.z};
            int moving = 0;
            bool front = false;
            for (int k = 0; k < 3; ++k) {
                if (f[k] != t[k]) {
                    ++moving;
                    continue;
                }
                // The two coordinates that stay fixed name the faces meeting in the edge; it is a
                // front edge if the observer is strictly beyond at least one of them. From (0, 40,
                // 1) the edge y = 5, z = 3 is in front because 40 > 5, although 1 is not above 3.
                front = front || (f[k] == l[k] && w[k] < l[k]) || (f[k] == h[k] && w[k] > h[k]);
            }
            EXPECT_EQ(moving, 1);
            EXPECT_EQ(e.front, front);
        }
        for (std::size_t i = 0; i < edges.size(); ++i)
            for (std::size_t j = 0; j < i; ++j) {
                // An edge given in the opposite direction counts as the same edge, since it would
                // be drawn twice.
                const bool same = (edges[i].from == edges[j].from && edges[i].to == edges[j].to) ||
                                  (edges[i].from == edges[j].to && edges[i].to == edges[j].from);
                EXPECT_FALSE(same) << i << " " << j;
            }
    }
}

TEST(Box3DGeometryTest, LabelledCornersByTheObserversSide) {
    const Point3 lo{-5, -5, -3}, hi{5, 5, 3};
    const BoxCornerLabels above = ChooseCornerLabels(lo, hi, {60, 80, 60});
    EXPECT_EQ(above.first, (Point3{5, 5, -3}));
    EXPECT_EQ(above.second, (Point3{-5, -5, 3}));
    EXPECT_EQ(above.side, 1);
    // The height -1 lies within the box's z range and still counts as below. The first label then
    // moves to the upper corner on the observer's x and y side, and the second to the corner
    // diagonally opposite.
    const BoxCornerLabels below = ChooseCornerLabels(lo, hi, {-60, 80, -1});
    EXPECT_EQ(below.first, (Point3{-5, 5, 3}));
    EXPECT_EQ(below.second, (Point3{5, -5, -3}));
    EXPECT_EQ(below.side, -1);
}

TEST(Box3DGeometryTest, CornerTextsHoldAnyValue) {
    EXPECT_EQ(CornerText({-5, -5, -3}), "(-5.00,-5.00,-3.00)");
    // A small negative value that rounds to zero must lose its sign: -0.004 reads 0.00, not -0.00.
    EXPECT_EQ(CornerText({0.126L, 12.5L, -0.004L}), "(0.13,12.50,0.00)");
    // 2 to the power 200 has 61 digits before the point, so the whole text takes 77 characters and
    // would not fit a 64-character buffer.
    const std::string huge = CornerText({-std::ldexp(1.0L, 200), 2, 3});
    EXPECT_GT(huge.size(), 64u);
    EXPECT_EQ(huge.substr(0, 3), "(-1");
    EXPECT_EQ(huge.substr(huge.size() - 14), ".00,2.00,3.00)");
}

} // namespace
