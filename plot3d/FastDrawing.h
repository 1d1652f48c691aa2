#pragma once
// The fast drawing of surfaces by the painter's rule: every patch of every surface is filled
// as a quadrilateral with its own colours, all patches of all surfaces farthest first, so that
// nearer patches cover farther ones and surfaces that pass through each other interleave.
//
// Only the nodes are projected, once each. The projected nodes, the patch depths and the side
// flags stay in each surface's caches after the pass (the hidden-line tests read them). The
// drawing keeps its buffers from pass to pass, so a pass allocates nothing once they have grown.
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "framework/frame2d/ViewFrame.h"
#include "graphcore/Projection.h"
#include "platform/DC.h"
#include "platform/Messages.h"
#include "plot3d/ColourGradient.h"
#include "plot3d/PatchList.h"
#include "plot3d/PointCache.h"

// One surface of the pass with its mesh caches (nodes in world coordinates).
struct FastSurface {
    MeshSize mesh;
    MeshCaches caches;
    Point3 boxMin;
    Point3 boxMax;
    bool coverExtremes = false; // nodes outside the box are drawn too
    SurfaceStyle style;
};

// What the pass draws with: the projection, the view's pixels, the scene's height range for the
// gradient, the palette and the kind of output.
struct FastScene {
    const Projection* projection = nullptr;
    const ViewFrame* view = nullptr;
    HeightRange heights;
    const Palette* palette = nullptr;
    ColourOutputState output;
    // Polled between patches: the key pressed, or 0; kAbortKey stops the pass.
    std::function<int()> pollKey;
};

// Status of a pass that had no memory for its patch list.
inline constexpr int kFastDrawingNoMemory = 4;

// The pixel of a view point. Points beyond the plot area keep their true position (the device
// clips what it fills) up to a far bound; a true position on the left-out mark moves one pixel
// further off the device. On a surface of a pixel ratio above 1 the position is in its device
// pixels (pixel p at p * ratio), finer than a pixel.
PixelPair NodePixel(const ViewFrame& view, const Point2& q, double ratio = 1);

class FastDrawing {
public:
    // Fills the patches of the surfaces farthest first: 0, or kFastDrawingNoMemory when there
    // was no room for the patch list (nothing is drawn then).
    int Paint(TDC& dc, std::span<const FastSurface> surfaces, const FastScene& scene);

    // Projects the surface's nodes, fills its depths and side flags and appends its patches as
    // those of the given position in the surface list.
    void BuildPatches(const FastSurface& surface, int position, const FastScene& scene);
    const PatchList& Patches() const { return patches_; }

private:
    // The patches from the farthest to the nearest; kAbortKey when A stopped them.
    int FillPatches(TDC& dc, std::span<const FastSurface> surfaces, const FastScene& scene);

    PatchList patches_;
    std::vector<Point3> cubicNodes_; // the nodes in cubic coordinates in the cubic mode
    double ratio_ = 1;               // device pixels per pixel of the surface Paint draws on
};
