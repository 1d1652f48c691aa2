#pragma once
// A small 3-D scene for the fast drawing without a window: the default observer (60, 80, 60)
// looking at the origin, a view of 400 x 300 pixels showing -2..2 by -1.5..1.5, a white
// canvas, and surfaces z = f(x, y) over [-1, 1]² whose caches the scene owns. The expected
// pixels are computed here from the geometry of the central projection, independently of the
// code under test.
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "framework/frame2d/ViewFrame.h"
#include "graphcore/Projection.h"
#include "platform/DC.h"
#include "platform/GdiObjects.h"
#include "plot3d/FastDrawing.h"

inline constexpr int kPaint3DWidth = 400;
inline constexpr int kPaint3DHeight = 300;
inline constexpr COLORREF kPaint3DWhite = RGB(255, 255, 255);

// Caches of one surface, owned by the test.
struct Paint3DMesh {
    std::vector<Point3> nodes;
    std::vector<PixelPair> pixels;
    std::vector<Real> depths;
    std::vector<std::uint8_t> sides;
    FastSurface surface;

    // z = f(x, y) over [-1, 1]², drawn in one colour on both sides.
    Paint3DMesh(int rows, int columns, const std::function<Real(Real, Real)>& f,
                std::int16_t colour) {
        surface.mesh = {rows, columns};
        const std::size_t n = std::size_t(surface.mesh.Nodes());
        const std::size_t m = std::size_t(surface.mesh.Patches());
        nodes.resize(n);
        pixels.resize(n);
        depths.resize(m);
        sides.resize(m);
        FillMeshNodes(surface.mesh, {-1, 1, -1, 1}, nodes, [&](Real t, Real u, Point3& p) {
            p = {t, u, f(t, u)};
            return true;
        });
        surface.caches = {nodes, pixels, depths, sides};
        surface.boxMin = {-10, -10, -10};
        surface.boxMax = {10, 10, 10};
        surface.style.colour = colour;
        surface.style.twoSided = true;
        surface.style.sideColours[0] = surface.style.sideColours[1] = colour;
    }
};

// The pixel p is seen at from the observer looking at the centre: the central projection onto
// the plane through the centre perpendicular to the line of sight, with the horizontal image
// axis h = (-dy, dx, 0) / |d_xy| and the vertical one g = (-dx dz, -dy dz, |d_xy|²) / (|d_xy| |d|),
// then the view box stretched over the plot area (its first and last pixels on the edges).
inline TPoint ExpectedPixel3D(const Point3& observer, const Point3& centre, const ViewFrame& view,
                              const Point3& p, Real imageScale = 1) {
    const Point3 d = observer - centre;
    const Point3 q = p - centre;
    const Real rxy = std::sqrt(d.x * d.x + d.y * d.y);
    const Real r2 = d.x * d.x + d.y * d.y + d.z * d.z;
    const Real r = std::sqrt(r2);
    const Real scale = imageScale * r2 / (r2 - (q.x * d.x + q.y * d.y + q.z * d.z));
    const Real u = (-d.y * q.x + d.x * q.y) / rxy * scale;
    const Real v = (-d.x * d.z * q.x - d.y * d.z * q.y + rxy * rxy * q.z) / (rxy * r) * scale;
    const Rect4& box = view.viewBox;
    const PixelArea& area = view.area;
    return {
        int(std::lround(area.left + (u - box.xMin) * (area.width - 1) / (box.xMax - box.xMin))),
        int(std::lround(area.top + (box.yMax - v) * (area.height - 1) / (box.yMax - box.yMin)))};
}

struct Paint3DScene {
    Projection projection;
    ViewFrame view;
    Palette palette;
    TBitmap bitmap{kPaint3DWidth, kPaint3DHeight};
    TMemoryDC dc;
    FastScene scene;

    Paint3DScene() {
        projection.Dimension = kDimension3D;
        projection.ProjectionMode = kProjectCentral;
        projection.BoxMin = {-1, -1, -1};
        projection.BoxMax = {1, 1, 1};
        projection.BoxCentre = {0, 0, 0};
        projection.ComputeBoxScales();
        projection.Observer = {60, 80, 60};
        projection.SetViewVector(projection.Observer - projection.BoxCentre);
        view.viewCentre = {0, 0};
        view.halfWidth = 2;
        view.SetupView({0, 0, kPaint3DWidth, kPaint3DHeight});
        dc.SelectObject(bitmap);
        dc.FillRect(TRect(0, 0, kPaint3DWidth, kPaint3DHeight), TBrush(kPaint3DWhite));
        scene = {&projection, &view, HeightRange::Of(-1, 1), &palette, {}, {}};
    }

    // In the cubic mode of a box from -1 to 1 the image is the world image times 0.5.
    TPoint ExpectedPixel(const Point3& p, Real imageScale = 1) const {
        return ExpectedPixel3D(projection.Observer, projection.BoxCentre, view, p, imageScale);
    }
    COLORREF PixelAt(const Point3& p, Real imageScale = 1) const {
        const TPoint c = ExpectedPixel(p, imageScale);
        return dc.GetPixel(c.x, c.y);
    }
    COLORREF Colour(int index) const { return palette.Colour(index); }
};
