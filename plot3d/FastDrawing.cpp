/*
 * Paints surfaces back to front. Paint reserves the memory, has BuildPatches project the nodes and
 * record a depth and a side for each patch, sorts the patches of all surfaces together and hands
 * over to FillPatches. A patch record holds just a surface position, row and column, through which
 * FillPatches finds pixels, heights and sides in the caches again, so surfaces and caches must not
 * change in between.
 */
#include "plot3d/FastDrawing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <new>

#include "base/NumberHelpers.h"
#include "platform/DeviceShapes.h"

namespace {

// Far beyond every device, near enough that the device's arithmetic stays exact.
constexpr Real kFarPixel = 1 << 22;

// Limits a position to 4194304 pixels either way, so that rounding always fits 32 bits.
std::int32_t BoundedPixel(Real p) {
    if (!(p > -kFarPixel)) // also an undefined position
        return -std::int32_t(kFarPixel);
    return p < kFarPixel ? RoundToInt(p) : std::int32_t(kFarPixel);
}

// The comparisons are strict: a node exactly on a face of the box counts as outside.
bool InsideBox(const FastSurface& s, const Point3& p) {
    return s.boxMin.x < p.x && p.x < s.boxMax.x && s.boxMin.y < p.y && p.y < s.boxMax.y &&
           s.boxMin.z < p.z && p.z < s.boxMax.z;
}

// The nodes the depths and sides are measured on: the world nodes, or their cubic copies.
std::span<const Point3> EyeNodes(const FastSurface& surface, const Projection& projection,
                                 std::vector<Point3>& cubic) {
    if (!projection.Cubic)
        return surface.caches.nodes;
    // The buffer is shared by all surfaces, so the returned span holds only until the next surface
    // is built.
    cubic.assign(surface.caches.nodes.begin(), surface.caches.nodes.end());
    for (Point3& p : cubic)
        projection.CentreAndScale(p);
    return cubic;
}

} // namespace

PixelPair NodePixel(const ViewFrame& view, const Point2& q, double ratio) {
    PixelPair pixel{BoundedPixel(view.XToPixelF(q.x) * ratio),
                    BoundedPixel(view.YToPixelF(q.y) * ratio)};
    if (pixel.x == kNodeLeftOut)
        --pixel.x;
    return pixel;
}

void FastDrawing::BuildPatches(const FastSurface& surface, int position, const FastScene& scene) {
    const Projection& projection = *scene.projection;
    const MeshCaches& caches = surface.caches;
    for (std::size_t k = 0; k < caches.nodes.size(); ++k) {
        const Point3& p = caches.nodes[k];
        if (surface.coverExtremes || InsideBox(surface, p))
            caches.pixels[k] = NodePixel(*scene.view, projection.ProjectPoint(p), ratio_);
        else
            caches.pixels[k] = {kNodeLeftOut, 0};
    }
    const std::span<const Point3> nodes = EyeNodes(surface, projection, cubicNodes_);
    const Point3& eye = projection.Cubic ? projection.CubicObserver : projection.Observer;
    const MeshSize mesh = surface.mesh;
    for (int r = 0; r < mesh.rows; ++r) {
        for (int c = 0; c < mesh.columns; ++c) {
            const Point3& p1 = nodes[std::size_t(mesh.NodeIndex(r, c))];
            const Point3& p2 = nodes[std::size_t(mesh.NodeIndex(r, c + 1))];
            const Point3& p3 = nodes[std::size_t(mesh.NodeIndex(r + 1, c + 1))];
            const Point3& p4 = nodes[std::size_t(mesh.NodeIndex(r + 1, c))];
            // One depth stands for the whole patch: the distance from the eye to the mean of its
            // corners.
            const Real depth = Distance3(eye, 0.25L * (p1 + p2 + p3 + p4));
            const std::size_t patch = std::size_t(mesh.PatchIndex(r, c));
            caches.depths[patch] = depth;
            // The sign tells which side of the patch's plane the eye is on. With p1 at the origin,
            // p2 = (1,0,0) and p4 = (0,1,0), an eye at (0,0,5) gives 5 and side 1, one at (0,0,-5)
            // gives side 0. An eye in the plane also gives 0.
            caches.sides[patch] = Det3(p2 - p1, p4 - p1, eye - p1) > 0 ? 1 : 0;
            // Position, row and column are narrowed to 16 bits, so none may exceed 32767.
            patches_.Append({std::int16_t(position), std::int16_t(r), std::int16_t(c)}, depth);
        }
    }
}

int FastDrawing::Paint(TDC& dc, std::span<const FastSurface> surfaces, const FastScene& scene) {
    int n = 0;
    std::size_t nodes = 0;
    for (const FastSurface& s : surfaces) {
        n += s.mesh.Patches();
        nodes = std::max(nodes, s.caches.nodes.size());
    }
    if (n < 1)
        return 0;
    if (!patches_.Prepare(n))
        return kFastDrawingNoMemory;
    try {
        // Room for the largest surface lets EyeNodes copy nodes without allocating, so a lack of
        // memory shows before anything is drawn.
        if (scene.projection->Cubic)
            cubicNodes_.reserve(nodes);
    } catch (const std::bad_alloc&) {
        return kFastDrawingNoMemory;
    }
    ratio_ = dc.PixelRatio();
    for (std::size_t k = 0; k < surfaces.size(); ++k)
        BuildPatches(surfaces[k], int(k), scene);
    // Back to 1, so that a direct call of BuildPatches works in plain pixels.
    ratio_ = 1;
    patches_.SortByDepth();
    return FillPatches(dc, surfaces, scene);
}

int FastDrawing::FillPatches(TDC& dc, std::span<const FastSurface> surfaces,
                             const FastScene& scene) {
    const TPen oldPen = dc.GetPen();
    const TBrush oldBrush = dc.GetBrush();
    int status = 0;
    // The list counts from 1, and walking it downward takes the farthest patch first.
    for (int k = patches_.Size(); k >= 1 && status == 0; --k) {
        // After an abort the current patch is still finished; the loop condition then ends the
        // pass, and the old pen and brush are restored as usual.
        if (scene.pollKey && scene.pollKey() == kAbortKey)
            status = kAbortKey;
        const PatchRecord& patch = patches_.At(k);
        const FastSurface& s = surfaces[std::size_t(patch.surface)];
        const MeshSize mesh = s.mesh;
        const int r = patch.row, c = patch.column;
        const std::array<int, 4> corners = {mesh.NodeIndex(r, c), mesh.NodeIndex(r, c + 1),
                                            mesh.NodeIndex(r + 1, c + 1), mesh.NodeIndex(r + 1, c)};
        std::array<TPoint, 4> points;
        bool shown = true;
        for (std::size_t i = 0; i < 4; ++i) {
            const PixelPair& p = s.caches.pixels[std::size_t(corners[i])];
            // A single left-out corner drops the whole patch; it is not cut at the box.
            shown = shown && p.x != kNodeLeftOut;
            points[i] = {int(p.x), int(p.y)};
        }
        if (!shown)
            continue;
        const std::size_t index = std::size_t(mesh.PatchIndex(r, c));
        // The height comes from the world nodes in cubic mode too, where only a copy was rescaled.
        const PatchColours colours = ChoosePatchColours(
            s.style, *scene.palette, scene.output, scene.heights,
            s.caches.nodes[std::size_t(corners[0])].z, s.caches.sides[index] != 0);
        dc.SelectObject(TPen(colours.pen, s.style.width, PS_SOLID));
        dc.SelectObject(TBrush(colours.fill));
        // On a high-density surface the corners are in device pixels (BuildPatches).
        DevicePolygon(dc, points.data(), 4);
    }
    dc.SelectObject(oldPen);
    dc.SelectObject(oldBrush);
    return status;
}
