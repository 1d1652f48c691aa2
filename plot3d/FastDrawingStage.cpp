// The fast stage of the 3-D graph pass: every visible surface whose fast drawing is on, drawn
// as patches sorted by depth across all of them; and the axis symbol of a window without
// entries.
#include <cmath>
#include <numbers>
#include <string>

#include "framework/frame2d/FramePens.h"
#include "framework/frame2d/LabelPlacement.h"
#include "graphcore/DerivedOrder.h"
#include "graphcore/TrajectoryPainter.h"
#include "plot3d/IntersectionCurve.h"
#include "plot3d/PlotRWin.h"
#include "plot3d/PointCacheLimit.h"
#include "plot3d/SceneBoxEntries.h"
#include "resources/Ids.h"
#include "resources/Resources.h"
#include "tools/CombineDlg.h"

namespace {

constexpr int kAxesSlot = 3;
constexpr int kSurfaceBackgroundSlot = 0;

// A surface whose fast drawing is off is drawn as lines by the entry stage.
bool DrawnFast(const PlotItem& e) {
    return e.visible != 0 && e.IsMeshType(true) && e.arrowOption == 0;
}

SurfaceStyle StyleOf(const PlotItem& e) {
    SurfaceStyle style;
    style.colour = e.pen.colourIndex;
    style.width = RecordPenWidth(e.pen.penWidth);
    style.gradient = e.polynomial != 0; // "Farbverlauf"
    style.grid = e.polarOption != 0;    // "Gitter"
    style.gridColour = e.gridColour;
    style.twoSided = e.checkOption != 0; // "Färben"
    style.sideColours[0] = std::int16_t(e.surfaceColour);
    style.sideColours[1] = std::int16_t(e.surfaceColour2);
    return style;
}

// The surface's part of the pass; false when it is not drawn fast or its mesh does not fit its
// node cache.
bool FastSurfaceOf(PlotItem& e, FastSurface& s) {
    const MeshSize mesh = MeshSizeOf(e);
    if (!DrawnFast(e) || !MeshFitsPointCache(mesh.rows, mesh.columns) ||
        !MeshCachesOf(e, mesh, s.caches))
        return false;
    s.mesh = mesh;
    s.boxMin = e.boxMin;
    s.boxMax = e.boxMax;
    s.coverExtremes = CoversExtremes(e);
    s.style = StyleOf(e);
    return true;
}

} // namespace

int TPlotRWin::PaintPainter(TDC& dc) {
    fastSurfaces_.clear();
    for (int i = 0; i <= Inventory.LastIndex; ++i) {
        FastSurface s;
        if (FastSurfaceOf(Inventory[i], s))
            fastSurfaces_.push_back(s);
    }
    const Projection& projection = *this;
    StepKeys keys(*this);
    const FastScene scene{&projection,
                          &View,
                          HeightRange::Of(BoxMin.z, BoxMax.z),
                          &ThePalette,
                          {Printing, PrintArea.colourPrinter, ColourSlots[0]},
                          [&keys] { return keys.Poll(); }};
    return painter_.Paint(dc, fastSurfaces_, scene);
}

std::string TPlotRWin::PictexHint() const {
    for (int i = 0; i <= Inventory.LastIndex; ++i)
        if (DrawnFast(Inventory[i]))
            return std::string(LoadStringRes(kStrPictexFastSurfaces));
    return {};
}

// Three arrows 120 degrees apart from the origin of a fixed view, the first pointing down to
// the left, each with its axis name beyond its tip.
void TPlotRWin::PaintEmptyScene(TDC& dc) {
    PaintPicture(dc);
    SetViewBox(0, 2, 8, 7, false);
    const int colour = ValidColourIndex(ColourSlots[kAxesSlot]);
    const int width = Printing ? Axes.axisWidth.y : Axes.axisWidth.x;
    const TPen oldPen = dc.GetPen();
    const TBrush oldBrush = dc.GetBrush();
    const LOGFONT oldFont = dc.GetFont();
    const PenSpec pen{std::int16_t(colour), std::int16_t(width), 0};
    dc.SelectObject(MakePen(pen));
    dc.SelectObject(TBrush(GetColour(colour)));
    dc.SelectObject(TFont(Fonts.fonts[kFontAxisNames]));
    Point2 a{-std::sqrt(48.0L), -4};
    for (std::size_t k = 0; k < 3; ++k) {
        DrawLineHelper(dc, {0, 0}, a, HalfLetterHeight, pen, true, true);
        std::string name = Axes.axisNames[k];
        const Real beyond = 1 + 1.125L * View.pixelSize.x;
        Point2 at{a.x * beyond, a.y * beyond};
        PixelRect rect;
        MeasureLabel(dc, name, at, kLabelCentre, kLabelBottom, rect);
        DrawLabelBox(dc, name, rect, kSurfaceBackgroundSlot, kAxesSlot);
        Rotate2(a, 2 * std::numbers::pi_v<Real> / 3);
    }
    dc.SelectObject(oldPen);
    dc.SelectObject(oldBrush);
    dc.SelectObject(TFont(oldFont));
}

void TPlotRWin::RebuildDerived(int index) {
    ForEachDerivedToRebuild(Inventory, index, [&](int i) {
        // Kinds without a builder here stay marked, so the entries built from them follow.
        const std::int16_t kind = Inventory[i].derivedKind;
        if (IsCombinationKind(kind)) {
            RebuildCombination(*this, i);
            if (Inventory[i].IsMeshType(true))
                ComputeSurfaceBox(i);
            return;
        }
        if (RebuildSharedDerived(i))
            return;
        switch (kind) {
        case kDerivedTangentPlane:
            if (RebuildTangentPlane(i))
                ComputeSurfaceBox(i);
            break;
        default:
            if (IsIntersectionKind(kind))
                ComputeIntersectionCurve(i);
            break;
        }
    });
}
