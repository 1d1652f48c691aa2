// Model points through the projection modes and the central perspective of the 3-D windows.
#include <gtest/gtest.h>

#include <cmath>

#include "graphcore/PixelLengths.h"
#include "graphcore/Projection.h"

namespace {

constexpr Real kEps = 1e-15L;

void ExpectNear(const Point2& q, Real x, Real y) {
    EXPECT_NEAR(double(q.x), double(x), double(kEps));
    EXPECT_NEAR(double(q.y), double(y), double(kEps));
}

// Observer on the +x axis at distance r, looking at the origin.
Projection FromPlusX(Real r) {
    Projection p;
    p.Dimension = kDimension3D;
    p.ProjectionMode = kProjectCentral;
    p.Observer = {r, 0, 0};
    p.SetViewVector({r, 0, 0});
    return p;
}

TEST(ProjectionTest, PointsInThePictureCentresPlaneKeepTheirDistance) {
    const Projection p = FromPlusX(10);
    EXPECT_EQ(p.RatioX, 10);
    EXPECT_EQ(p.RatioY, 1);
    ExpectNear(p.ProjectPoint({0, 1, 0}), 1, 0); // +y to the right
    ExpectNear(p.ProjectPoint({0, 0, 1}), 0, 1); // +z upward
    ExpectNear(p.ProjectPoint({0, -2, 3}), -2, 3);
    // Halfway to the eye a point looks twice as far from the centre.
    ExpectNear(p.ProjectPoint({5, 1, 1}), 2, 2);
}

TEST(ProjectionTest, ObliqueViewIsACentralProjection) {
    // Eye (60, 80, 60), line of sight through the origin: the picture axes are
    // e1 = (ny, -nx, 0) / |n_xy| and e2 = (nx nz, ny nz, -|n_xy|^2) / (|n| |n_xy|).
    Projection p;
    p.SetViewVector(p.Observer);
    const Point3 n = p.Observer;
    const Real len = std::sqrt(Dot3(n, n));
    const Real lenXY = std::hypot(n.x, n.y);
    EXPECT_NEAR(double(p.RatioX), double(len * len / lenXY), 1e-12);
    for (const Point3& pt : {Point3{1, 2, 3}, Point3{-4, 0.5L, 7}, Point3{10, -10, -10}}) {
        const Point3 d = n - pt;
        const Real depth = Dot3(n, d) / len;
        const Real e1 = (n.y * d.x - n.x * d.y) / lenXY;
        const Real e2 = (n.x * n.z * d.x + n.y * n.z * d.y - lenXY * lenXY * d.z) / (len * lenXY);
        const Point2 q = p.ProjectPoint(pt);
        EXPECT_NEAR(double(q.x), double(len * e1 / depth), 1e-12);
        EXPECT_NEAR(double(q.y), double(len * e2 / depth), 1e-12);
    }
}

TEST(ProjectionTest, PointAtTheObserversDepthProjectsFinite) {
    const Projection p = FromPlusX(10);
    const Point2 q = p.ProjectPoint({10, 1, 2});
    EXPECT_TRUE(std::isfinite(q.x) && std::isfinite(q.y));
    ExpectNear(Point2{q.x * 1e-16L, q.y * 1e-16L}, 100, 200); // factor 1e16, whatever the sign
    const Point2 behind = p.ProjectPoint({10 + 1e-18L, 1, 0});
    EXPECT_GT(behind.x, 0);
}

TEST(ProjectionTest, CubicViewNormalisesTheBox) {
    Projection p = FromPlusX(10);
    p.BoxMin = {-2, 0, 10};
    p.BoxMax = {6, 1, 110};
    p.BoxCentre = Midpoint3(p.BoxMin, p.BoxMax);
    p.ComputeBoxScales();
    Point3 lo = p.BoxMin, hi = p.BoxMax;
    p.CentreAndScale(lo);
    p.CentreAndScale(hi);
    EXPECT_EQ(lo, (Point3{-0.5L, -0.5L, -0.5L}));
    EXPECT_EQ(hi, (Point3{0.5L, 0.5L, 0.5L}));

    // With the cubic view on, the box corner is projected from its normalised place and the
    // cubic observer.
    p.Cubic = 1;
    p.CubicObserver = {10, 0, 0};
    ExpectNear(p.ProjectPoint(p.BoxMax), 0.5L * 10 / 9.5L, 0.5L * 10 / 9.5L);
}

TEST(ProjectionTest, FlatBoxKeepsAFiniteScale) {
    Projection p;
    p.BoxMin = {0, 3, 0};
    p.BoxMax = {4, 3, 2};
    p.ComputeBoxScales();
    EXPECT_EQ(p.AxisScale, (Point3{0.25L, 1, 0.5L}));
}

TEST(ProjectionTest, ModesPickTheirCoordinates) {
    struct Case {
        std::int16_t mode;
        std::int16_t dimension;
        Point2 expected;
    };
    const Point3 pt{1, 2, 3};
    const Real t = 7;
    const Point2 untouched{-99, -98};
    for (const Case& c : {
             Case{kProjectXY, 2, {1, 2}},
             Case{4, 3, untouched},
             Case{kProjectZX, 3, {3, 1}},
             Case{kProjectYZ, 3, {2, 3}},
             Case{8, 3, untouched},
             Case{kProjectTimeX, 2, {7, 1}},
             Case{kProjectTimeY, 2, {7, 2}},
             Case{kProjectTimeSecond, 3, {7, 3}},
             Case{kProjectTimeSecond, 2, {7, 1}},
             Case{kProjectTimeZ, 3, {7, 3}},
             Case{0, 2, untouched},
             Case{13, 2, untouched},
         }) {
        Projection p;
        p.ProjectionMode = c.mode;
        p.Dimension = c.dimension;
        Point2 q = untouched;
        p.TransformPoint(pt, q, t);
        EXPECT_EQ(q, c.expected) << "mode " << c.mode << " dimension " << c.dimension;
    }
    Projection central = FromPlusX(10);
    Point2 q;
    central.TransformPoint({0, 1, 0}, q, t);
    ExpectNear(q, 1, 0);
}

TEST(ProjectionTest, PixelOfAPointOutsideThePlotAreaHasXMinusOne) {
    ViewFrame view;                   // -5..5 both ways
    view.SetupView({0, 0, 101, 101}); // 10 pixels a unit
    const Projection p = FromPlusX(10);
    const PixelPoint inside = p.ProjectToPixel({0, 1, 1}, view);
    EXPECT_EQ(inside, (PixelPoint{60, 40}));
    EXPECT_EQ(p.ProjectToPixel({0, 6, 0}, view).x, -1);
    EXPECT_EQ(p.ProjectToPixel({0, 0, -6}, view).x, -1);
}

TEST(ProjectionTest, WorldLengthsFollowThePixelWidth) {
    PixelLengths lengths;
    lengths.Rederive(0.02L, false);
    EXPECT_NEAR(double(lengths.LoopToleranceWorld), 0.014, 1e-15);
    EXPECT_NEAR(double(lengths.ZeroVectorWorld), 0.002, 1e-15);
    EXPECT_NEAR(double(lengths.LoopCheckWorld), 0.1, 1e-15);
    EXPECT_EQ(lengths.PixelWidth, 0.02L);

    // A zoom that halves the pixel width halves the world copies; a time window keeps the
    // pixel width its parent gave it.
    lengths.Rederive(0.01L, true);
    EXPECT_NEAR(double(lengths.LoopToleranceWorld), 0.007, 1e-15);
    EXPECT_NEAR(double(lengths.ZeroVectorWorld), 0.001, 1e-15);
    EXPECT_NEAR(double(lengths.LoopCheckWorld), 0.05, 1e-15);
    EXPECT_EQ(lengths.PixelWidth, 0.02L);
}

} // namespace
