// The launchers of the 3-D window's start-value dialogs in the menu "Eine": "DGL Kurve ..." for
// the ODE systems and "Folgen ..." for the recursions. Each dialog is made once and then only
// shown; showing one hides the other, and the ODE dialog sets the mouse to start trajectories.
#include <memory>
#include <span>
#include <string_view>

#include "plot3d/Commands3D.h"
#include "plot3d/PlotRWin.h"
#include "plot3d/ViewCommands3D.h"
#include "resources/Ids.h"
#include "tools/Ivp10Dlg.h"
#include "tools/Ivp12Dlg.h"

namespace {

constexpr int kSystemTypes[] = {310, -1};
constexpr int kRecursionTypes[] = {312, -1};

// The dialog, made on first use on the template with the types; the window's index of the
// first entry of those types is the dialog's selection.
template <class Dialog>
TDlg& StartValueDialog(TPlotRWin& w, TDlg*& dialog, std::string_view templateName,
                       std::span<const int> types, std::int16_t& selection) {
    if (!dialog) {
        dialog = &w.Adopt(std::make_unique<Dialog>(w, templateName, types, &selection), true);
        dialog->Create();
    }
    return *dialog;
}

void ShowStartValueDialog(TDlg& shown, TDlg* other) {
    if (other)
        other->HideWindow();
    shown.ShowWindow(SW_SHOW);
    shown.SetHidden(false);
}

void OdeCurve(TPlotRWin& w, UINT) {
    TDlg& dialog = StartValueDialog<TIvp10Dlg>(w, w.OdeCurveDialog, "IVP10", kSystemTypes,
                                               w.ToolSelections[0]);
    w.MouseMode = kCmMouseTrajectories; // a click sets a start point
    w.UpdateMenuChecks(false);
    ShowStartValueDialog(dialog, w.SequencesDialog);
}

void Sequences(TPlotRWin& w, UINT) {
    TDlg& dialog = StartValueDialog<TIvp12Dlg>(w, w.SequencesDialog, "IVP12", kRecursionTypes,
                                               w.ToolSelections[2]);
    ShowStartValueDialog(dialog, w.OdeCurveDialog);
}

} // namespace

void RegisterStartValueLaunchers3D() {
    RegisterCommand3D(kCmIvpSystem, OdeCurve);
    RegisterCommand3D(kCmIvpSequence, Sequences);
}
