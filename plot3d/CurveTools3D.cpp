/*
 * Connects two tool commands of the 3-D window to their handlers; the trace dialog is created on
 * the first use, kept in the window's SpaceTraceDialog and refilled on every use.
 */
#include "plot3d/CurveTools3D.h"

#include <memory>

#include "graphcore/EntryTypeCodes.h"
#include "plot3d/Commands3D.h"
#include "plot3d/IntersectionPointsDlg.h"
#include "plot3d/PlotRWin.h"
#include "resources/Ids.h"
#include "tools/TraceDlg.h"

namespace {

constexpr int kTracedTypes[] = {type_code::kSpaceCurve, -1};

} // namespace

void CmTrace3D(TPlotRWin& w) {
    if (!w.SpaceTraceDialog) {
        auto& dialog = w.Adopt(std::make_unique<TTraceDlg>(w, "TRACE3", kTracedTypes), true);
        w.SpaceTraceDialog = &dialog;
        dialog.Create();
    }
    // Only a trace dialog has the list to refill, so the kept pointer is checked by its real type.
    auto* dialog = dynamic_cast<TTraceDlg*>(w.SpaceTraceDialog);
    if (!dialog)
        return;
    TPlot11Win::ShowToolDialog(*dialog);
    dialog->RefillList();
}

void RegisterCurveTools3D() {
    RegisterCommand3D(kCmTrace, [](TPlotRWin& w, UINT) { CmTrace3D(w); });
    RegisterCommand3D(kCmIntersections, [](TPlotRWin& w, UINT) { CmIntersectionPoints(w); });
}
