/*
 * Opens the stereogram dialog from the menu, shows the stereogram window and refills the lists of
 * the 3-D tool dialogs. The dialog and the window are each built on first use and kept in pointers
 * of the 3-D window, so later calls reuse them. Each opening of the window lays it out again and
 * repaints it.
 */
#include "plot3d/StereogramCommands.h"

#include <memory>
#include <string>

#include "graphcore/ComboDlg.h"
#include "plot3d/Commands3D.h"
#include "plot3d/KeptDialog.h"
#include "plot3d/PlotRWin.h"
#include "plot3d/RDSDlg.h"
#include "plot3d/RDSWin.h"
#include "resources/Ids.h"
#include "resources/Resources.h"

namespace {

constexpr std::size_t kTitleChars = 49;

void OpenStereogramDialog(TPlotRWin& w, UINT) {
    OpenKeptDialog(w, w.StereogramDialog, [&w] { return std::make_unique<TRDSDlg>(w); });
}

} // namespace

void RegisterStereogramCommands() {
    RegisterCommand3D(kCmStereogram, OpenStereogramDialog);
}

void TPlotRWin::OpenStereogramWindow() {
    if (!StereogramWindow) {
        const std::string title(LoadStringRes(kStrStereogram).substr(0, kTitleChars));
        auto made = std::make_unique<TRDSWin>(*this, title.c_str());
        made->ReadSettingsFlag = UseDefaults == 0;
        TRDSWin& window = Adopt(std::move(made), true);
        if (!window.Create())
            return;
        // Stored only once Create has succeeded, so after a failure the pointer is still null and
        // the next call builds a window again.
        StereogramWindow = &window;
    }
    TPlotQWin& window = *StereogramWindow;
    static_cast<TRDSWin&>(window).DrawAnew();
    window.ShowWindow(SW_SHOW);
    window.Hidden = false;
    window.BringWindowToTop();
    {
        // A new layout for the plot area as it is now, then new dots.
        TClientDC dc(window);
        window.UpdateClientSize();
        window.SetupView();
        window.RebuildLayers(kGraphLayer, dc);
    }
    window.InvalidateLayer(kGraphLayer);
    window.Invalidate(false);
    window.UpdateWindow();
}

void TPlotRWin::RefillTool3DLists() {
    // A dialog not yet made is a null pointer, for which dynamic_cast gives null, so it is
    // skipped.
    for (TWindow* dialog :
         {static_cast<TWindow*>(DoubleIntegralDialog), static_cast<TWindow*>(SurfaceAreaDialog),
          static_cast<TWindow*>(FluxIntegralDialog)})
        if (auto* graphs = dynamic_cast<TComboDlg*>(dialog))
            graphs->RefillList();
    if (auto* stereogram = dynamic_cast<TRDSDlg*>(StereogramDialog))
        stereogram->RefillList();
}
