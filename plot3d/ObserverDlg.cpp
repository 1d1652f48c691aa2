/*
 * Converts the window's observer into the three numbers of the dialog's fields and typed numbers
 * back into an observer. Both directions take an ObserverMode read afresh from the two check
 * boxes, so a change of mode only formats the window's observer again and discards what was typed
 * but not applied. Typed values pass through the formula evaluator, the conversion and the two
 * distance tests before the window is touched.
 */
#include "plot3d/ObserverDlg.h"

#include <cmath>
#include <numbers>
#include <string>

#include "base/GeometryConstants.h"
#include "base/PlaneGeometry.h"
#include "platform/ResponseTable.h"
#include "plot3d/PlotRWin.h"
#include "resources/Ids.h"

namespace {

using geometry::kDegreesPerRadian;
using geometry::kTiny;
// A field takes at most this many characters.
constexpr UINT kFieldChars = 30;

constexpr const char* kCartesianCaptions[] = {"x =", "y =", "z ="};
constexpr const char* kSphericalCaptions[] = {"rho =", "theta =", "phi ="};

} // namespace

Point3 ShownObserver(const Point3& observer, ObserverMode mode) {
    if (!mode.spherical)
        return observer;
    // In degrees the observer (0, 3, 4) shows rho 5, theta 90 and phi acos(4 / 5), about 36.87.
    const Real rho = std::sqrt(Dot3(observer, observer));
    const Real theta = ArgOfPoint({observer.x, observer.y});
    Real phi = 0;
    // Next to the origin the quotient z / rho is not formed, as rho may be 0; phi is then 0 for a
    // positive z and pi otherwise.
    if (rho < kTiny)
        phi = observer.z > 0 ? 0 : std::numbers::pi_v<Real>;
    else
        phi = std::acos(observer.z / rho);
    const Real k = mode.degrees ? kDegreesPerRadian : 1;
    return {rho, theta * k, phi * k};
}

Point3 TypedObserver(Point3 typed, ObserverMode mode) {
    if (!mode.spherical)
        return typed;
    // Undoes the factor of ShownObserver, so a typed 90 becomes pi / 2 before the conversion; rho
    // is a length and stays.
    if (mode.degrees) {
        typed.y /= kDegreesPerRadian;
        typed.z /= kDegreesPerRadian;
    }
    SphericalToCartesian(typed);
    return typed;
}

TObsDlg::TObsDlg(TPlotRWin& window) : TDlg(&window, "SETOBS"), window_(window) {
    for (int k = 0; k < 3; ++k)
        fields_[static_cast<std::size_t>(k)] =
            std::make_unique<TEdit>(this, kIde1 + k, kFieldChars + 1);
    spherical_ = std::make_unique<TCheckBox>(this, kIdx1);
    degrees_ = std::make_unique<TCheckBox>(this, kIdx2);
    SetHidden(true);
}

TObsDlg::~TObsDlg() = default;

void TObsDlg::SetupWindow() {
    TDlg::SetupWindow();
    // The box is cleared first, so CmSpherical writes the cartesian captions here; a hidden dialog
    // gets only its fields filled.
    spherical_->Uncheck();
    if (!IsHidden())
        CmSpherical();
    else
        ShowObserver();
}

bool TObsDlg::Find(TEventInfo& ev) {
    using Table = TResponseTable<TObsDlg>;
    static const Table table{
        Table::Command(kIdbApply, &TObsDlg::CmApply),
        Table::Command(kIdx1, &TObsDlg::CmSpherical),
        Table::Command(kIdx2, &TObsDlg::CmDegrees),
    };
    return table.Find(*this, ev) || TDlg::Find(ev);
}

bool TObsDlg::IsSpherical() const {
    return spherical_->GetCheck() == BF_CHECKED;
}

bool TObsDlg::IsDegrees() const {
    return degrees_->GetCheck() == BF_CHECKED;
}

void TObsDlg::ShowObserver() {
    const Point3 shown = ShownObserver(window_.Observer, Mode());
    const Real values[] = {shown.x, shown.y, shown.z};
    for (int k = 0; k < 3; ++k)
        fields_[static_cast<std::size_t>(k)]->SetText(window_.FormatValue(values[k]));
}

void TObsDlg::CmSpherical() {
    const auto& captions = IsSpherical() ? kSphericalCaptions : kCartesianCaptions;
    for (int k = 0; k < 3; ++k)
        SetDlgItemText(kIdt1 + k, captions[k]);
    ShowObserver();
}

void TObsDlg::CmApply() {
    Real typed[3] = {0, 0, 0};
    // All three fields are evaluated before anything is stored, and the first one that fails ends
    // the command with its own error code.
    for (int k = 0; k < 3; ++k) {
        const std::string text = fields_[static_cast<std::size_t>(k)]->GetText();
        if (const std::uint16_t code = window_.EvaluateText(text, typed[k]); code != 0) {
            window_.ShowError(code);
            return;
        }
    }
    const Point3 p = TypedObserver({typed[0], typed[1], typed[2]}, Mode());
    // The tests need world coordinates, so they come after the conversion and serve both modes.
    if (window_.InsideXYBox(p)) {
        window_.ShowError(kErrTooNear);
        return;
    }
    // A value that is no number counts as farther than any limit.
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z) ||
        window_.BeyondViewerLimit(p)) {
        window_.ShowError(kErrTooFar);
        return;
    }
    window_.Observer = p;
    // CentreAndScale changes its argument in place, so the cubic observer starts as a copy of the
    // new one. ViewerMoved comes last, when both are up to date.
    window_.CubicObserver = p;
    window_.CentreAndScale(window_.CubicObserver);
    window_.Modified = true; // the observer is part of the document
    window_.ViewerMoved(true);
}
