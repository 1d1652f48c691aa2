// The parts of the fast surface drawing on their own: the patch list's depth order, the patch
// colours, the mesh nodes and their cache limit, and the patches filled on a canvas.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "plot3d/ColourGradient.h"
#include "plot3d/PatchList.h"
#include "plot3d/PointCache.h"
#include "tests/plot3d/Paint3DScene.h"

namespace {

// ---- the patch list ----

TEST(Paint3DPatchList, SortsAnyListByAscendingDepth) {
    std::vector<std::vector<Real>> lists = {{}, {5}, {3, 1}, {2, 2, 1}, {1, 2, 3, 4}};
    std::vector<Real> mixed;
    for (int k = 0; k < 101; ++k)
        mixed.push_back(Real((k * 37) % 23)); // repeats included
    lists.push_back(mixed);
    for (const std::vector<Real>& depths : lists) {
        PatchList list;
        ASSERT_TRUE(list.Prepare(int(depths.size())));
        for (std::size_t k = 0; k < depths.size(); ++k)
            list.Append({0, std::int16_t(k), 0}, depths[k]);
        list.SortByDepth();
        std::vector<Real> sorted = depths;
        std::sort(sorted.begin(), sorted.end());
        ASSERT_EQ(list.Size(), int(depths.size()));
        for (int k = 1; k <= list.Size(); ++k) {
            EXPECT_EQ(list.DepthAt(k), sorted[std::size_t(k - 1)]) << depths.size();
            // every record keeps its own depth
            EXPECT_EQ(depths[std::size_t(list.At(k).row)], list.DepthAt(k));
        }
    }
}

TEST(Paint3DPatchList, AddsNothingBeyondItsRoom) {
    PatchList list;
    ASSERT_TRUE(list.Prepare(2));
    for (int k = 0; k < 5; ++k)
        list.Append({0, std::int16_t(k), 0}, k);
    EXPECT_EQ(list.Size(), 2);
    ASSERT_TRUE(list.Prepare(1)); // a new pass starts empty
    EXPECT_EQ(list.Size(), 0);
}

// ---- colours ----

TEST(Paint3DColours, GradientShareRisesFromFortyPercentAtTheBottom) {
    const HeightRange range = HeightRange::Of(-2, 3);
    const Real nan = std::numeric_limits<Real>::quiet_NaN();
    const struct {
        HeightRange heights;
        Real z;
        Real share;
    } cases[] = {
        {range, -2, 0.4L},
        {range, 3, 1},
        {range, 0.5L, 0.7L},
        {range, -7, 0.4L},
        {range, 9, 1},
        {range, nan, 0.4L},               // undefined height
        {HeightRange::Of(1, 1), 1, 0.4L}, // flat scene: no division by zero
    };
    for (const auto& c : cases)
        EXPECT_NEAR(double(GradientShare(c.heights, c.z)), double(c.share), 1e-12) << double(c.z);
}

TEST(Paint3DColours, PatchColoursFollowTheSurfaceStyle) {
    Palette palette;
    const HeightRange heights = HeightRange::Of(0, 10);
    const ColourOutputState screen;
    const ColourOutputState greyPrinter{true, false, 0};
    const ColourOutputState redBackground{false, false, 4};
    SurfaceStyle gradient;
    gradient.colour = 6; // blue (0, 0, 255)
    gradient.gradient = true;
    SurfaceStyle gradientGrid = gradient;
    gradientGrid.grid = true;
    gradientGrid.gridColour = 4; // red
    SurfaceStyle plain;
    plain.colour = 6;
    SurfaceStyle sided = plain;
    sided.twoSided = true;
    sided.sideColours[0] = 4;
    sided.sideColours[1] = 5;
    const int g = palette.grey[6] * 2 / 5; // 40 %, cut toward zero
    const struct {
        const char* name;
        SurfaceStyle style;
        ColourOutputState output;
        Real z;
        bool otherSide;
        ColourRef pen;
        ColourRef fill;
    } cases[] = {
        {"gradient at the bottom", gradient, screen, 0, false, RGB(0, 0, 102), RGB(0, 0, 102)},
        {"gradient at the top", gradient, screen, 10, false, RGB(0, 0, 255), RGB(0, 0, 255)},
        {"gradient with grid", gradientGrid, screen, 10, false, RGB(255, 0, 0), RGB(0, 0, 255)},
        {"gradient in grey", gradient, greyPrinter, 0, false, RGB(g, g, g), RGB(g, g, g)},
        {"plain", plain, screen, 0, false, RGB(0, 0, 255), RGB(255, 255, 255)},
        {"plain in grey", plain, greyPrinter, 0, false, RGB(0, 0, 0), RGB(255, 255, 255)},
        {"first side", sided, screen, 0, false, RGB(0, 0, 255), palette.Colour(4)},
        {"second side", sided, screen, 0, true, RGB(0, 0, 255), palette.Colour(5)},
        {"side in the background colour", sided, redBackground, 0, false, RGB(0, 0, 255),
         palette.Colour(0)},
        {"side in grey", sided, greyPrinter, 0, true, RGB(0, 0, 0), palette.GreyOf(5)},
    };
    for (const auto& c : cases) {
        const PatchColours got =
            ChoosePatchColours(c.style, palette, c.output, heights, c.z, c.otherSide);
        EXPECT_EQ(got.pen, c.pen) << c.name;
        EXPECT_EQ(got.fill, c.fill) << c.name;
    }
}

// ---- mesh nodes and the cache limit ----

TEST(Paint3DMesh, NodesRunRowByRowWithPlaceholdersWhereUndefined) {
    std::vector<Point3> nodes(12);
    const MeshSize mesh{2, 3};
    ASSERT_TRUE(FillMeshNodes(mesh, {0, 1, 10, 13}, nodes, [](Real t, Real u, Point3& p) {
        p = {t, u, t * u};
        return u != 12; // undefined in the third column
    }));
    EXPECT_EQ(nodes[std::size_t(mesh.NodeIndex(1, 1))], (Point3{0.5L, 11, 5.5L}));
    EXPECT_EQ(nodes[std::size_t(mesh.NodeIndex(2, 3))], (Point3{1, 13, 13}));
    EXPECT_EQ(nodes[std::size_t(mesh.NodeIndex(2, 2))], (Point3{1, 12, 0}));
}

TEST(Paint3DMesh, MeshesBeyondTheNodeCacheAreRefused) {
    PlotItem entry(301, 4, 0);
    const struct {
        int rows;
        int columns;
        bool fits;
    } cases[] = {{59, 99, true},   {60, 99, false}, {1, 2999, true}, {2999, 1, true},
                 {3000, 1, false}, {0, 5, false},   {-1, 4, false},  {32767, 32767, false}};
    for (const auto& c : cases) {
        MeshCaches caches;
        EXPECT_EQ(MeshCachesOf(entry, {c.rows, c.columns}, caches), c.fits)
            << c.rows << " x " << c.columns;
        if (c.fits) {
            EXPECT_EQ(caches.nodes.size(), std::size_t((c.rows + 1) * (c.columns + 1)));
        }
    }
    std::vector<Point3> small(11, Point3{7, 7, 7});
    EXPECT_FALSE(FillMeshNodes(MeshSize{2, 3}, {}, small, [](Real, Real, Point3& p) {
        p = {};
        return true;
    }));
    EXPECT_EQ(small.front(), (Point3{7, 7, 7}));
}

// ---- the patches on a canvas ----

TEST(Paint3DFastDrawing, PatchesFillTheirProjectedPlaces) {
    Paint3DScene s;
    Paint3DMesh flat(
        10, 10, [](Real, Real) { return 0; }, 6);
    ASSERT_EQ(FastDrawing().Paint(s.dc, {&flat.surface, 1}, s.scene), 0);
    for (const Point3& p : {Point3{0, 0, 0}, Point3{0.5L, -0.55L, 0}, Point3{-0.85L, 0.85L, 0}})
        EXPECT_EQ(s.PixelAt(p), s.Colour(6)) << double(p.x) << ", " << double(p.y);
    EXPECT_EQ(s.PixelAt({1.3L, 1.3L, 0}), kPaint3DWhite);
    EXPECT_EQ(s.PixelAt({0, 0, 1.2L}), kPaint3DWhite); // high above the surface
    // the projected nodes left in the cache
    const PixelPair corner = flat.pixels[std::size_t(flat.surface.mesh.NodeIndex(10, 0))];
    const TPoint expected = s.ExpectedPixel({1, -1, 0});
    EXPECT_NEAR(corner.x, expected.x, 1);
    EXPECT_NEAR(corner.y, expected.y, 1);
}

TEST(Paint3DFastDrawing, NodesOutsideTheBoxLeaveHolesUnlessExtremesAreCovered) {
    for (const bool cover : {false, true}) {
        Paint3DScene s;
        Paint3DMesh flat(
            10, 10, [](Real, Real) { return 0; }, 6);
        flat.surface.boxMin = {-0.5L, -2, -1};
        flat.surface.coverExtremes = cover;
        ASSERT_EQ(FastDrawing().Paint(s.dc, {&flat.surface, 1}, s.scene), 0);
        EXPECT_EQ(s.PixelAt({-0.85L, 0, 0}), cover ? s.Colour(6) : kPaint3DWhite) << cover;
        EXPECT_EQ(s.PixelAt({0.5L, 0, 0}), s.Colour(6)) << cover;
        EXPECT_EQ(flat.pixels[0].x, cover ? flat.pixels[0].x : kNodeLeftOut);
    }
}

// Two surfaces in either order of the list: the one nearer to the observer is seen.
TEST(Paint3DFastDrawing, NearerSurfaceCoversFartherOne) {
    for (const bool lowerFirst : {false, true}) {
        Paint3DScene s;
        Paint3DMesh upper(
            8, 8, [](Real, Real) { return 0.5L; }, 4);
        Paint3DMesh lower(
            8, 8, [](Real, Real) { return -0.5L; }, 6);
        const FastSurface list[2] = {lowerFirst ? lower.surface : upper.surface,
                                     lowerFirst ? upper.surface : lower.surface};
        ASSERT_EQ(FastDrawing().Paint(s.dc, list, s.scene), 0);
        // where the pictures of both planes overlap
        EXPECT_EQ(s.PixelAt({0.6L, 0.6L, 0.5L}), s.Colour(4)) << lowerFirst;
        EXPECT_EQ(s.PixelAt({0.5L, 0.7L, 0.5L}), s.Colour(4)) << lowerFirst;
        EXPECT_EQ(s.PixelAt({-0.4L, -0.75L, -0.5L}), s.Colour(4)) << lowerFirst;
    }
}

// z = 0.8 x and z = -0.8 x cross along the y axis: on each side of the crossing the surface
// that lies higher there is in front, so their patches must interleave.
TEST(Paint3DFastDrawing, CrossingSurfacesInterleavePatchByPatch) {
    for (const bool risingFirst : {false, true}) {
        Paint3DScene s;
        Paint3DMesh rising(
            20, 20, [](Real x, Real) { return 0.8L * x; }, 4);
        Paint3DMesh falling(
            20, 20, [](Real x, Real) { return -0.8L * x; }, 6);
        const FastSurface list[2] = {risingFirst ? rising.surface : falling.surface,
                                     risingFirst ? falling.surface : rising.surface};
        ASSERT_EQ(FastDrawing().Paint(s.dc, list, s.scene), 0);
        EXPECT_EQ(s.PixelAt({0.55L, 0.05L, 0.44L}), s.Colour(4)) << risingFirst;
        EXPECT_EQ(s.PixelAt({-0.55L, 0.05L, 0.44L}), s.Colour(6)) << risingFirst;
        EXPECT_EQ(s.PixelAt({0.75L, -0.45L, 0.6L}), s.Colour(4)) << risingFirst;
        EXPECT_EQ(s.PixelAt({-0.75L, -0.45L, 0.6L}), s.Colour(6)) << risingFirst;
    }
}

// The side facing the observer takes the first or the second side colour by the mesh's
// orientation; seen from below the colours swap.
TEST(Paint3DFastDrawing, TwoSidedColoursSwapWhenSeenFromTheOtherSide) {
    for (const Real height : {60.0L, -60.0L}) {
        Paint3DScene s;
        s.projection.Observer = {60, 80, height};
        s.projection.SetViewVector(s.projection.Observer - s.projection.BoxCentre);
        Paint3DMesh flat(
            6, 6, [](Real, Real) { return 0; }, 4);
        flat.surface.style.sideColours[1] = 6;
        ASSERT_EQ(FastDrawing().Paint(s.dc, {&flat.surface, 1}, s.scene), 0);
        EXPECT_EQ(s.PixelAt({0.1L, 0.1L, 0}), s.Colour(height > 0 ? 4 : 6)) << double(height);
    }
}

// In the cubic mode the box -1..1 becomes the cube -0.5..0.5, seen from the observer scaled
// alike: the picture is the world picture at half its size.
TEST(Paint3DFastDrawing, CubicModeShowsTheSceneScaledToTheCube) {
    Paint3DScene s;
    s.projection.Cubic = 1;
    s.projection.CubicObserver = 0.5L * s.projection.Observer;
    s.projection.SetViewVector(s.projection.CubicObserver);
    Paint3DMesh upper(
        8, 8, [](Real, Real) { return 0.5L; }, 4);
    Paint3DMesh lower(
        8, 8, [](Real, Real) { return -0.5L; }, 6);
    const FastSurface list[2] = {upper.surface, lower.surface};
    ASSERT_EQ(FastDrawing().Paint(s.dc, list, s.scene), 0);
    EXPECT_EQ(s.PixelAt({0.6L, 0.6L, 0.5L}, 0.5L), s.Colour(4)); // both planes' pictures
    EXPECT_EQ(s.PixelAt({0.8L, -0.8L, 0.5L}, 0.5L), s.Colour(4));
    EXPECT_EQ(s.PixelAt({2.5L, -2.5L, 0.5L}, 0.5L), kPaint3DWhite);
    EXPECT_EQ(s.PixelAt({0.8L, -0.8L, 0.5L}), kPaint3DWhite); // not at its world place
}

} // namespace
