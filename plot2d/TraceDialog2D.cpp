// The trace dialog's class in the 2-D window's launchers.
#include <memory>

#include "plot2d/PlotCWin.h"
#include "plot2d/ToolLaunchers.h"
#include "plot2d/Trace2D.h"
#include "tools/TraceDlg.h"

namespace {

std::unique_ptr<TDlg> MakeTraceDlg(TPlotCWin& window, const ToolLaunch& launch, std::int16_t*) {
    return std::make_unique<TTraceDlg>(window, launch.templateName, launch.types);
}

// The cast is unchecked, so these steps may only be given the dialog that MakeTraceDlg built for
// this slot.
TTraceDlg& Trace(TDlg& dialog) {
    return static_cast<TTraceDlg&>(dialog);
}

} // namespace

const ToolDialogClass& TraceDialogClass() {
    // RefillList runs after every launch as well as on inventory changes, while a changed
    // parameter only re-evaluates the selection and leaves the list alone.
    static const ToolDialogClass dialogClass{
        .make = MakeTraceDlg,
        .afterShow = [](TDlg& d) { Trace(d).RefillList(); },
        .refresh = [](TDlg& d) { Trace(d).SelectionChanged(); },
        .refillList = [](TDlg& d) { Trace(d).RefillList(); },
    };
    return dialogClass;
}

void TPlotCWin::RefreshSliders() {
    TPlotBWin::RefreshSliders();
    // The cast gives null for an empty slot, so moving sliders before the first launch does
    // nothing here.
    if (auto* trace = dynamic_cast<TTraceDlg*>(ToolDialog(ToolSlot::Trace)))
        trace->SetScrollFromValue();
}
