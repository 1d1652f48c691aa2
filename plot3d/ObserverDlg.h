#pragma once
// TObsDlg "SETOBS": the observer of a 3-D window shown and typed as cartesian coordinates
// x, y, z or as spherical coordinates rho, theta, phi (angles in radians or degrees). The
// dialog keeps no numbers: its fields are always formatted from the window's observer and
// read back into it by "Anwenden". It is modeless, made once per window, and "Schließen" only
// hides it.
#include <array>
#include <memory>

#include "base/SpaceGeometry.h"
#include "framework/dialogs/Dlg.h"
#include "framework/docwin/ErrorCodes.h"
#include "platform/Controls.h"

class TPlotRWin;

// How the fields show the observer.
struct ObserverMode {
    bool spherical = false; // rho, theta, phi instead of x, y, z
    bool degrees = false;   // theta and phi in degrees
};

// The three numbers the fields show for the observer: x, y, z, or rho, theta (the polar angle
// of (x, y) in (-pi, pi]) and phi (the angle from the positive z-axis; 0 or pi at the origin).
Point3 ShownObserver(const Point3& observer, ObserverMode mode);
// The world point of three typed numbers; spherical angles of more than 5e18 leave the
// numbers as typed.
Point3 TypedObserver(Point3 typed, ObserverMode mode);

// A typed observer over the scene box's x-y rectangle: "zu nah".
inline constexpr ErrorCode kErrTooNear = 115;
// A typed observer beyond the viewer limit: "zu weit".
inline constexpr ErrorCode kErrTooFar = 118;

class TObsDlg : public TDlg {
public:
    explicit TObsDlg(TPlotRWin& window);
    ~TObsDlg() override;

    void SetupWindow() override;
    bool Find(TEventInfo& ev) override;

    // The fields from the window's observer in the current mode.
    void ShowObserver();
    // The captions of the current mode, then the fields.
    void CmSpherical();
    // Takes the typed position: a formula error, "zu nah" or "zu weit" is shown and nothing
    // changes; else the observer moves there, the document is modified and the window is
    // refitted and drawn.
    void CmApply();
    // Enter applies nothing.
    void CmOk() override {}
    // "Schließen" hides the dialog.
    void CmCancel() override { HideWindow(); }
    // "Gradmaß" shows the same observer with the angles converted.
    void CmDegrees() { ShowObserver(); }

    bool IsSpherical() const;
    bool IsDegrees() const;
    ObserverMode Mode() const { return {IsSpherical(), IsDegrees()}; }

private:
    TPlotRWin& window_;
    std::array<std::unique_ptr<TEdit>, 3> fields_;
    std::unique_ptr<TCheckBox> spherical_;
    std::unique_ptr<TCheckBox> degrees_;
};
