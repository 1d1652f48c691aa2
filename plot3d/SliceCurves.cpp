// The slices of the slice dialog in the 3-D window's overlay, and the dialog kept up with the
// window's parameters.
#include "platform/DC.h"
#include "platform/Run.h"
#include "plot3d/PlotRWin.h"
#include "plot3d/SliceDlg.h"
#include "plot3d/SlowDrawing.h"

namespace {

constexpr int kSliceSamples = 100;
constexpr std::int16_t kSlicePenWidth = 2;

} // namespace

void TPlotRWin::DrawSliceCurves(TDC& dc) {
    auto* slices = dynamic_cast<TSliceDlg*>(SlicesDialog);
    if (!slices || slices->IsHidden())
        return;
    const int entry = slices->Surface();
    if (entry < 0)
        return;
    // Each sample is tested against every surface: the slices take a while on a slow surface.
    TRun run(*this);
    run.TakeFocus();
    ShowProgress(run, kProgressAbortWithA);
    const SavedVariables saved(*this);
    PenSpec slicePen = Inventory[entry].pen;
    slicePen.penWidth = kSlicePenWidth;
    const TPen pen = MakePen(slicePen);
    dc.SelectObject(pen);
    // Along the first variable with the second held at its value, then the other way round.
    if (DrawSlowLine(*this, dc, entry, kAlongFirst, kSliceSamples, slices->Value(1)) == 0)
        DrawSlowLine(*this, dc, entry, kAlongSecond, kSliceSamples, slices->Value(0));
    dc.RestorePen();
}

void TPlotRWin::RefreshSliders() {
    TPlotQWin::RefreshSliders();
    if (auto* slices = dynamic_cast<TSliceDlg*>(SlicesDialog))
        slices->Refresh();
}
