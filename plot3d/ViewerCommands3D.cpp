// The commands of the submenus "Betrachter" and "Drehen" that move the observer: in, out, far
// out, isometric, turns right and left, up and down, the rotation step and the observer
// dialog. The geometry is ViewerMove's; here the moves reach the window: the observer dialog's
// fields, the scaled observer, the projection, the document and the picture.
#include "plot3d/ViewerCommands3D.h"

#include <numbers>
#include <string>

#include "base/GeometryConstants.h"
#include "framework/dialogs/InpDlg.h"
#include "plot3d/Commands3D.h"
#include "plot3d/ObserverDlg.h"
#include "plot3d/PlotRWin.h"
#include "plot3d/ViewerMove.h"
#include "resources/Ids.h"
#include "resources/Resources.h"

namespace {

using geometry::kDegreesPerRadian;
// The rotation step's field takes 21 characters.
constexpr int kStepBuffer = 23;

ObserverLimits LimitsOf(const TPlotRWin& w) {
    return {[&w](const Point3& p) { return w.InsideXYBox(p); },
            [&w](const Point3& p) { return w.BeyondViewerLimit(p); }};
}

ViewerMove MoveOf(const TPlotRWin& w) {
    return ViewerMove(w, LimitsOf(w));
}

// The observer dialog's fields, the scaled observer and the projection after a move.
void ObserverMoved(TPlotRWin& w) {
    w.RefreshObserverFields();
    RefreshScaledObserver(w);
    w.ComputeViewGeometry();
}

// The common end of a move: the observer is part of the document; the picture is drawn again
// from the new place without a refit.
void FinishMove(TPlotRWin& w) {
    ObserverMoved(w);
    w.Modified = true;
    w.ViewerMoved(false);
}

void ViewerIn(TPlotRWin& w, UINT) {
    if (const auto p = MoveOf(w).In(w.Observer)) {
        w.Observer = *p;
        FinishMove(w);
    }
}

void ViewerOut(TPlotRWin& w, UINT) {
    w.Observer = MoveOf(w).Out(w.Observer);
    w.ClampObserverDistance();
    FinishMove(w);
}

void ViewerFarOut(TPlotRWin& w, UINT) {
    w.Observer = MoveOf(w).FarOut(w.Observer);
    FinishMove(w);
}

void Isometric(TPlotRWin& w, UINT) {
    w.Observer = MoveOf(w).Isometric();
    // A scene far out on the diagonal can hold the isometric place over its box.
    if (w.InsideXYBox(w.Observer))
        w.ClampObserverDistance();
    w.RefreshObserverFields();
    RefreshScaledObserver(w);
    w.Modified = true;
    w.ViewerMoved(true);
}

void Rotate(TPlotRWin& w, UINT command) {
    RotateAboutZ(w, command == kCmTurnRight);
    w.Modified = true;
    w.ViewerMoved(false);
}

void Tilt(TPlotRWin& w, UINT command) {
    const auto p = MoveOf(w).Tilt(w.Observer, command == kCmTurnUp, w.RotateAboutAxis != 0);
    if (!p)
        return;
    w.Observer = *p;
    FinishMove(w);
}

void RotationStep(TPlotRWin& w, UINT) {
    std::string text = w.FormatValue(w.RotationStep * kDegreesPerRadian);
    if (TInpDlg(&w, LoadStringRes(kStrRotationStepCaption), LoadStringRes(kStrInputCaption), text,
                kStepBuffer)
            .Execute() != IDOK)
        return;
    Real degrees = 0;
    if (w.EvaluateText(text, degrees) != 0 || !std::isfinite(degrees)) {
        w.ShowError(kErrNotUnderstood);
        return;
    }
    w.RotationStep = degrees / kDegreesPerRadian;
    w.Modified = true;
}

void ViewerCoordinates(TPlotRWin& w, UINT) {
    TObsDlg& dialog = w.ObserverDlg();
    dialog.SetHidden(false);
    dialog.ShowWindow(SW_SHOW);
    dialog.CmSpherical();
    dialog.BringWindowToTop();
}

} // namespace

void RotateAboutZ(TPlotRWin& w, bool right) {
    w.Observer = MoveOf(w).Rotate(w.Observer, w.RotationStep, right, w.RotateAboutAxis != 0);
    ObserverMoved(w);
}

TObsDlg& TPlotRWin::ObserverDlg() {
    if (!ObserverDialog) {
        ObserverDialog = &Adopt(std::make_unique<TObsDlg>(*this));
        ObserverDialog->Create();
        ObserverDialog->ShowWindow(SW_HIDE);
    }
    return static_cast<TObsDlg&>(*ObserverDialog);
}

void TPlotRWin::RefreshObserverFields() {
    if (ObserverDialog && !ObserverDialog->IsHidden())
        static_cast<TObsDlg*>(ObserverDialog)->ShowObserver();
}

void RegisterViewerCommands3D() {
    RegisterCommand3D(kCmViewerIn, ViewerIn);
    RegisterCommand3D(kCmViewerOut, ViewerOut);
    RegisterCommand3D(kCmViewerFar, ViewerFarOut);
    RegisterCommand3D(kCmIsometric, Isometric);
    RegisterCommand3D(kCmTurnRight, Rotate);
    RegisterCommand3D(kCmTurnLeft, Rotate);
    RegisterCommand3D(kCmTurnUp, Tilt);
    RegisterCommand3D(kCmTurnDown, Tilt);
    RegisterCommand3D(kCmTurnAngle, RotationStep);
    RegisterCommand3D(kCmViewerCoordinates, ViewerCoordinates);
}
