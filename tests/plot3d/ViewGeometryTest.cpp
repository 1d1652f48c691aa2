// The geometry of the 3-D view as plain objects: central projection from the observer, the
// way back from the image plane, the entry and scene boxes, the fitted view and the observer
// clamp. Expected values come from the geometric form of the projection, computed here.
#include <gtest/gtest.h>

#include <cmath>

#include "plot3d/FitView.h"
#include "plot3d/Observer.h"
#include "plot3d/SceneBox.h"
#include "tests/plot3d/ExpectNear3.h"
#include "tests/plot3d/View3DPerspective.h"

namespace {

// Checks the projection and camera code by setting fields of a Projection by hand, running the
// function under test and comparing the result with values worked out independently. The tests
// with a view start from the scene built here. Derived values do not follow the fields by
// themselves: a test that moves the box or the observer and then projects must call
// ComputeViewGeometry again first. The box helpers work in place on plain corner points and need
// no view, while the clamp gets its two limits as callbacks that read the box.
Projection DefaultScene() {
    Projection view; // observer (60, 80, 60), box (0, 0, 0) to (2, 2, 2)
    view.Dimension = kDimension3D;
    view.ProjectionMode = kProjectCentral;
    ComputeViewGeometry(view);
    return view;
}

// Both sides are rounded to double before the comparison, so a tolerance much below 1e-16 times
// the size of the values has no meaning.
void ExpectNear2(const Point2& q, const Point2& want, Real tol = 1e-14L) {
    EXPECT_NEAR(double(q.x), double(want.x), double(tol));
    EXPECT_NEAR(double(q.y), double(want.y), double(tol));
}

TEST(View3DGeometryTest, DefaultObserverProjectsLikeTheGeometricForm) {
    const Projection view = DefaultScene();
    const Point3 centre{1, 1, 1};
    // Points outside the box, such as (-3, 5, 7), must project by the same formula: ProjectPoint
    // does not clip to the box.
    const Point3 cases[] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0},  {0, 0, 1},       {1, 1, 1},
                            {2, 2, 2}, {2, 0, 0}, {-3, 5, 7}, {0.5L, 1.5L, -2}};
    for (const Point3& p : cases) {
        SCOPED_TRACE(testing::Message() << double(p.x) << "," << double(p.y) << "," << double(p.z));
        ExpectNear2(view.ProjectPoint(p), Perspective(view.Observer, centre, p));
    }
    // The centre projects to the picture centre; +z goes straight up.
    ExpectNear2(view.ProjectPoint(centre), {0, 0});
    // One unit straight above the centre, so the sideways coordinate must vanish.
    const Point2 up = view.ProjectPoint({1, 1, 2});
    EXPECT_NEAR(double(up.x), 0, 1e-15);
    EXPECT_GT(up.y, 0);
}

TEST(View3DGeometryTest, CubicViewProjectsTheBoxAsACubeAboutTheCentre) {
    Projection view = DefaultScene();
    view.BoxMin = {1000, -5, 40};
    view.BoxMax = {1010, 15, 41};
    // Centre, scales and observer are all in place before RefreshScaledObserver, because the
    // scaled observer depends on each of them.
    view.BoxCentre = Midpoint3(view.BoxMin, view.BoxMax);
    view.ComputeBoxScales();
    view.Observer = {1100, 120, 60};
    view.Cubic = 1;
    RefreshScaledObserver(view);
    ComputeViewGeometry(view);
    const Point3 eye = view.CubicObserver;
    // The observer's offset from the centre (1005, 5, 40.5) is (95, 115, 19.5); divided by the
    // box's extents 10, 20 and 1 it gives (9.5, 5.75, 19.5).
    ExpectNear3(eye, {9.5L, 5.75L, 19.5L});
    // The box corner is seen in cube coordinates from the scaled observer.
    ExpectNear2(view.ProjectPoint(view.BoxMax), Perspective(eye, {0, 0, 0}, {0.5L, 0.5L, 0.5L}));
    const Rect4 r = ProjectedBoxBounds(view, view.BoxMin, view.BoxMax);
    // FitTarget must apply the same cube scaling as the projection, otherwise its centre would not
    // be the middle of the projected bounds.
    const ViewTarget t = FitTarget(view, view.BoxMin, view.BoxMax);
    EXPECT_NEAR(double(t.centre.x), double((r.xMin + r.xMax) / 2), 1e-15);
    EXPECT_LT(std::fabs(double(t.centre.x)), 0.2); // the cube stands in the middle
    EXPECT_LT(r.xMax - r.xMin, 2.0L);
}

TEST(View3DGeometryTest, UnprojectedPointsLieInTheImagePlaneAndProjectBack) {
    const Projection view = DefaultScene();
    const Point2 cases[] = {{0, 0}, {1, 0}, {0, 1}, {-2.5L, 3.25L}};
    for (const Point2& q : cases) {
        const Point3 p = UnprojectPoint(view, q.x, q.y);
        // A zero product means that p lies in the plane through the box centre at right angles to
        // the line of sight. The view vector is about 115 long and enlarges rounding errors by
        // that factor, hence the wider tolerance.
        EXPECT_NEAR(double(Dot3(p - view.BoxCentre, view.ViewVector)), 0, 1e-12);
        ExpectNear2(view.ProjectPoint(p), q, 1e-12L);
    }
}

TEST(View3DGeometryTest, FitTargetEnclosesTheProjectedCornersWithAMargin) {
    const Projection view = DefaultScene();
    const Point3 lo{-1, -2, 0}, hi{3, 1, 4};
    Real umin = 1e9, umax = -1e9, vmin = 1e9, vmax = -1e9;
    // The three bits of k choose the upper or lower bound for x, y and z: k = 5 gives (hi.x, lo.y,
    // hi.z).
    for (int k = 0; k < 8; ++k) {
        const Point2 q =
            Perspective(view.Observer, view.BoxCentre,
                        {k & 1 ? hi.x : lo.x, k & 2 ? hi.y : lo.y, k & 4 ? hi.z : lo.z});
        umin = std::min(umin, q.x), umax = std::max(umax, q.x);
        vmin = std::min(vmin, q.y), vmax = std::max(vmax, q.y);
    }
    // The box to fit differs from the view's own box, whose centre stays the picture centre. The
    // target centre is therefore compared with the middle of the corners and not with (0, 0).
    const ViewTarget t = FitTarget(view, lo, hi);
    ExpectNear2(t.centre, {(umin + umax) / 2, (vmin + vmax) / 2}, 1e-12L);
    // Half the width would be a factor of 0.5, so 0.55 adds a tenth: a width of 4 gives 4.01 *
    // 0.55 = 2.2055. The added 0.01 keeps the window open even when the width is 0.
    EXPECT_NEAR(double(t.halfWidth), double((0.01L + umax - umin) * 0.55L), 1e-12);
    EXPECT_NEAR(double(t.halfHeight), double((0.01L + vmax - vmin) * 0.55L), 1e-12);
}

TEST(View3DGeometryTest, EntryBoxRules) {
    Point3 lo{0, 0, 0}, hi{1, 2, 0};
    // The margin is 1 percent of each axis's own extent, so the flat z axis gets none. It comes
    // before EnsureExtent3; the other way round, z would end at -0.51 and 0.51.
    WidenBoxMargin(lo, hi);
    ExpectNear3(lo, {-0.01L, -0.02L, 0});
    ExpectNear3(hi, {1.01L, 2.02L, 0});
    EnsureExtent3(lo, hi, 0.5L);
    ExpectNear3(lo, {-0.01L, -0.02L, -0.5L}); // only the flat axis grows
    ExpectNear3(hi, {1.01L, 2.02L, 0.5L});
    // Coordinates beyond a face are pulled back to 1e-13 outside it, so the point still counts as
    // outside; 0.5 lies within its range and is unchanged.
    EXPECT_EQ(PinOutsideBox({-3, 0.5L, 9}, {0, 0, 0}, {1, 1, 1}),
              (Point3{-1e-13L, 0.5L, 1 + 1e-13L}));
}

TEST(View3DGeometryTest, LongAxisIsShortenedToThreeTimesTheOthers) {
    struct Case {
        Point3 lo, hi;
        bool kept;
        Point3 wantLo, wantHi;
    };
    // The limit is three times the sum of the other two extents. In the second row z is 40 long
    // against 1 + 1, so it shrinks to 6 about its middle 10, giving 7 to 13; in the fourth, 40 is
    // below 3 * (40 + 1) and nothing changes.
    const Case cases[] = {
        {{0, 0, 0}, {1, 1, 6}, true, {0, 0, 0}, {1, 1, 6}},            // exactly 3 times: kept
        {{0, 0, -10}, {1, 1, 30}, false, {0, 0, 7}, {1, 1, 13}},       // z about its middle
        {{-50, 0, 0}, {50, 2, 1}, false, {-4.5L, 0, 0}, {4.5L, 2, 1}}, // x
        {{0, 0, 0}, {40, 40, 1}, true, {0, 0, 0}, {40, 40, 1}},        // two long axes
        {{0, -20, 0}, {1, 20, 1}, false, {0, -3, 0}, {1, 3, 1}},       // y
    };
    for (const Case& c : cases) {
        Point3 lo = c.lo, hi = c.hi;
        // True means the box was within the limit and left alone; false means the corners were
        // changed in place.
        EXPECT_EQ(LimitBoxAspect(lo, hi), c.kept);
        ExpectNear3(lo, c.wantLo);
        ExpectNear3(hi, c.wantHi);
    }
}

TEST(View3DGeometryTest, SceneBoxTakesNewBoxesOnlyWhenTheyMove) {
    Projection view = DefaultScene();
    Real shift = 0.1L;
    SpaceBox box;
    EXPECT_FALSE(TakeSceneBox(view, box, shift)); // nothing visible: the old box stays
    EXPECT_EQ(view.BoxMax, (Point3{2, 2, 2}));

    box.Add({-1, -2, 5});
    box.Add({3, 4, 5}); // flat in z
    ASSERT_TRUE(TakeSceneBox(view, box, shift));
    EXPECT_EQ(view.BoxMin, (Point3{-1, -2, 5}));
    // The flat axis is opened upwards by 1, from 5 to 6, and the centre and the scales below are
    // derived from this widened box: 1/4, 1/6 and 1/1.
    EXPECT_EQ(view.BoxMax, (Point3{3, 4, 6}));
    EXPECT_EQ(view.BoxCentre, (Point3{1, 1, 5.5L}));
    EXPECT_EQ(view.AxisScale, (Point3{0.25L, 1.0L / 6, 1}));
    EXPECT_NEAR(double(shift), 0.01, 1e-15);

    // Differs from the stored box by only 4e-14 in two bounds, which must count as not moved.
    SpaceBox nearly;
    nearly.Add({-1 + 4e-14L, -2, 5});
    nearly.Add({3, 4, 6 - 4e-14L});
    view.BoxCentre = {7, 7, 7}; // a change would set it again
    EXPECT_FALSE(TakeSceneBox(view, nearly, shift));
    EXPECT_EQ(view.BoxCentre, (Point3{7, 7, 7}));
}

// The limits of the window: over the box's x-y rectangle is too near, farther than 10000 box
// sizes (taxicab) from the centre too far.
ObserverLimits LimitsOf(const Projection& v) {
    // The callbacks hold the view by reference: it must outlive them, and they see later changes
    // to its box. They are matched by position, tooNear first, then tooFar.
    return {
        [&v](const Point3& p) {
            // Height plays no part, so an observer far above the rectangle is still too near.
            return p.x >= v.BoxMin.x && p.x <= v.BoxMax.x && p.y >= v.BoxMin.y && p.y <= v.BoxMax.y;
        },
        [&v](const Point3& p) {
            return TaxicabDistance3(p, v.BoxCentre) > 10000 * TaxicabDistance3(v.BoxMax, v.BoxMin);
        }};
}

TEST(View3DGeometryTest, ObserverClampEndsBetweenTheLimits) {
    struct Case {
        const char* what;
        Point3 lo, hi, observer;
        bool changed;
        Point3 want; // checked when the loops themselves can succeed
        bool exact;
    };
    // Scaling is about the origin. With a box of taxicab size 6 the limit is 60000, so 96000 is
    // halved once; (0.5, 0.25, 9) needs three doublings, since after two x = 2 still touches the
    // box. In the last three rows scaling cannot help: the scene lies away from the origin, x = y
    // = 0 stays 0, and infinity stays infinite.
    const Case cases[] = {
        {"in range", {0, 0, 0}, {2, 2, 2}, {60, 80, 60}, false, {60, 80, 60}, true},
        {"too far, halved", {0, 0, 0}, {2, 2, 2}, {0, 96000, 0}, true, {0, 48000, 0}, true},
        {"too near, doubled", {-1, -1, -1}, {2, 2, 2}, {0.5L, 0.25L, 9}, true, {4, 2, 72}, true},
        {"small scene far from the origin",
         {1e5, 1e5, 0},
         {1e5 + 1, 1e5 + 1, 1},
         {60, 80, 60},
         true,
         {},
         false},
        {"above the origin inside the rectangle",
         {-1, -1, -1},
         {1, 1, 1},
         {0, 0, 50},
         true,
         {},
         false},
        {"not finite", {0, 0, 0}, {2, 2, 2}, {INFINITY, 0, 0}, true, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Projection view = DefaultScene();
        view.BoxMin = c.lo;
        view.BoxMax = c.hi;
        view.BoxCentre = Midpoint3(c.lo, c.hi);
        view.Observer = c.observer;
        const ObserverLimits limits = LimitsOf(view);
        EXPECT_EQ(ClampObserverDistance(view, limits), c.changed);
        const Point3 e = view.Observer;
        // Checked separately because comparisons with NaN are false, so a NaN observer would pass
        // both limits below.
        EXPECT_TRUE(std::isfinite(e.x) && std::isfinite(e.y) && std::isfinite(e.z));
        EXPECT_FALSE(limits.tooNear(e));
        EXPECT_FALSE(limits.tooFar(e));
        if (c.exact) {
            EXPECT_EQ(e, c.want);
        }
    }
}

TEST(View3DGeometryTest, FallbackObserverKeepsAUsableLineOfSight) {
    Projection view = DefaultScene();
    view.BoxMin = {1e5, 1e5, 0};
    view.BoxMax = {1e5 + 1, 1e5 + 1, 1};
    view.BoxCentre = Midpoint3(view.BoxMin, view.BoxMax);
    // The limit here is 30000, and halving towards the origin never comes that close to a scene
    // 1e5 away on both x and y, so the clamp must place the observer another way.
    view.Observer = view.BoxCentre + Point3{3e6, 0, 0}; // too far, on the +x side
    ClampObserverDistance(view, LimitsOf(view));
    const Point3 d = view.Observer - view.BoxCentre;
    EXPECT_GT(d.x, 0); // still seen from +x
    EXPECT_NEAR(double(d.y), 0, 1e-9);
    EXPECT_NEAR(double(d.z), 0, 1e-9);
    ComputeViewGeometry(view);
    // Projecting the centre shows that the new observer still gives a line of sight of nonzero
    // length.
    ExpectNear2(view.ProjectPoint(view.BoxCentre), {0, 0});
}

} // namespace
