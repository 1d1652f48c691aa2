// The 2-D window's graph pass: the shadings and the regions of inequalities under everything,
// then the coordinate system, then every entry in inventory order with points and point
// sequences last, so that they stand above the curves.
#include <utility>

#include "base/ScopedValue.h"
#include "graphcore/EntryTypeCodes.h"
#include "platform/Messages.h"
#include "platform/Run.h"
#include "plot2d/PlotCWin.h"
#include "plot2d/ShadeDrawing.h"
#include "tools/RegionSampling.h"

namespace {

using namespace type_code;

constexpr int kFirstLetter = 1; // A
constexpr int kLastLetter = 23; // W

bool IsPointEntry(std::uint16_t type) {
    return type == kPlanePoint || type == kPointSequence;
}

bool IsLetter(int letter) {
    return letter >= kFirstLetter && letter <= kLastLetter;
}

// The raster operation of a colour variant of filled shadings.
int RasterOfVariant(std::uint16_t variant) {
    switch (variant) {
    case kXorModeFirst + 1: return R2_NOTXORPEN;
    case kXorModeFirst + 2: return R2_XORPEN;
    default: return R2_COPYPEN;
    }
}

// A raster operation for the life of the object; the former one afterwards.
class RasterMode {
public:
    RasterMode(TDC& dc, int rop) : dc_(dc), former_(dc.SetROP2(rop)) {}
    ~RasterMode() { dc_.SetROP2(former_); }
    RasterMode(const RasterMode&) = delete;
    RasterMode& operator=(const RasterMode&) = delete;

private:
    TDC& dc_;
    int former_;
};

} // namespace

int TPlotCWin::PaintGraphs(TDC& dc) {
    if (!std::exchange(backdropPass_, false))
        return PaintGraphPass(dc, false);
    WantBackdrop(dc);
    Unchanging.Compose(dc, [this](TDC& backdrop) {
        PaintPicture(backdrop);
        DrawAxes(backdrop);
        return !Painter.AxesStopped();
    });
    return PaintGraphPass(dc, true);
}

bool TPlotCWin::BackdropServes(const TDC& dc) const {
    const TSize surface = dc.GetSurfaceSize();
    return !Printing && !ScaledOutput && !PictexRunning() && Shadings.empty() &&
           !HasInequality(*this) && surface.cx == PlotArea.width && surface.cy == PlotArea.height;
}

void TPlotCWin::WantBackdrop(const TDC& dc) {
    // As the axes find the grid colour: never the background's.
    if (ColourSlots[kSlotGrid] == ColourSlots[kSlotBackground])
        ColourSlots[kSlotGrid] = 0;
    BackdropKey& key = Unchanging.wanted;
    key.size = {0, 0, PlotArea.width, PlotArea.height};
    key.pixelRatio = dc.PixelRatio();
    key.view = View;
    key.axes = Axes;
    key.metrics = Metrics;
    key.output = CurrentOutput();
    key.fill = BrushColour(ColourSlots[kSlotBackground]);
    key.picture = PictureSerial;
    key.pictureSize = {0, 0, PictureWidth, PictureHeight};
    Backdrop::ReadState(dc, key);
}

int TPlotCWin::PaintBackgroundAndGraphs(TDC& dc) {
    if (!BackdropServes(dc))
        return TPlotWin::PaintBackgroundAndGraphs(dc);
    dc.SetBkColor(GetColour(ColourSlots[kSlotBackground]));
    // The graph pass of the window kind draws the backdrop first (a kind may change its view
    // before it).
    const ScopedValue<bool> backdrop(backdropPass_, true);
    return PaintGraphs(dc);
}

int TPlotCWin::PaintGraphPass(TDC& dc, bool axesDrawn) {
    if (Inventory.Empty()) {
        if (!axesDrawn)
            DrawAxes(dc);
        return 0;
    }
    TRun run(*this); // the graph pass is one long run
    if (!NoFocus)
        run.TakeFocus(); // the abort key A must reach this window
    ShowProgress(run, kProgressAbortWithA);
    int key = DrawShadeRecords(dc);
    if (key == 0)
        DrawInequalityRegions(dc);
    if (!axesDrawn)
        DrawAxes(dc);
    if (key == 0)
        key = DrawEntries(dc, false);
    if (key == 0)
        key = DrawEntries(dc, true);
    return key;
}

int TPlotCWin::DrawEntries(TDC& dc, bool points) {
    for (int i = 0; i <= Inventory.LastIndex; ++i) {
        if (IsPointEntry(Inventory[i].type) != points)
            continue;
        if (const int key = DrawGraph(dc, i))
            return key;
    }
    return 0;
}

void TPlotCWin::FollowShadeLetters() {
    const auto& values = Engine().vars.values;
    for (ShadeRecord& shade : Shadings) {
        if (!shade.bounded || shade.pattern <= 8)
            continue;
        const ShadeLetters letters = shade.BoundLetters();
        if (IsLetter(letters.lower))
            shade.lowerBound = values[static_cast<std::size_t>(letters.lower)].re;
        if (IsLetter(letters.upper))
            shade.upperBound = values[static_cast<std::size_t>(letters.upper)].re;
    }
}

int TPlotCWin::DrawShadeRecords(TDC& dc) {
    FollowShadeLetters();
    if (Shadings.empty())
        return 0;
    ShadeDrawing shading(*this, dc);
    if (ShadeOption) {
        if (ColourFill)
            shading.FillIntersection();
        else
            shading.HatchIntersection();
    } else {
        const RasterMode raster(dc, ColourFill ? RasterOfVariant(XorMode) : dc.GetROP2());
        for (const ShadeRecord& shade : Shadings)
            shading.Draw(shade);
    }
    return shading.Stopped() ? kAbortKey : 0;
}
