/*
 * Ties the three integral commands to dialogs that the window keeps in its own pointers, creating
 * each through a factory passed to OpenKeptDialog.
 */
#include "plot3d/IntegralCommands3D.h"

#include <memory>

#include "plot3d/Commands3D.h"
#include "plot3d/KeptDialog.h"
#include "plot3d/PlotRWin.h"
#include "plot3d/Riem3Dlg.h"
#include "resources/Ids.h"
#include "tools/LineIntDlg.h"

namespace {

void OpenDoubleIntegral(TPlotRWin& w, UINT) {
    OpenKeptDialog(w, w.DoubleIntegralDialog, [&w] {
        return std::make_unique<TRiem3Dlg>(w, TRiem3Dlg::Mode::DoubleIntegral);
    });
}

void OpenSurfaceArea(TPlotRWin& w, UINT) {
    OpenKeptDialog(w, w.SurfaceAreaDialog,
                   [&w] { return std::make_unique<TRiem3Dlg>(w, TRiem3Dlg::Mode::SurfaceArea); });
}

void OpenFluxIntegral(TPlotRWin& w, UINT) {
    // The window's pointer has another type than the TDlg pointer handed on here, so a local one
    // is used and written back afterwards.
    TDlg* kept = dynamic_cast<TDlg*>(w.FluxIntegralDialog);
    // Read before OpenKeptDialog, which may change it. A newly created dialog gives false and is
    // not refilled.
    const bool shownAgain = kept && kept->IsHidden();
    OpenKeptDialog(w, kept, [&w] { return std::make_unique<TFluxDlg>(w); });
    w.FluxIntegralDialog = kept;
    // Fields and surfaces added while the dialog was hidden are listed.
    if (shownAgain)
        RefillLineDlg(*kept);
}

} // namespace

void RegisterIntegral3DCommands() {
    RegisterCommand3D(kCmDoubleIntegral, OpenDoubleIntegral);
    RegisterCommand3D(kCmSurfaceArea, OpenSurfaceArea);
    RegisterCommand3D(kCmFluxIntegral, OpenFluxIntegral);
}
