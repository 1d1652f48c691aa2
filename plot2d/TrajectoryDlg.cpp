/*
 * Turns the dialog's fields into a numerical solution of a dy/dx entry and keeps those fields in
 * step with the current start value. DrawSolution reads start point, step and, when following, the
 * delay; each reader returns 0 or an error code, and the first error ends the reading.
 * BeginSolution receives that code and decides whether the window's TrajectoryFrom is called. The
 * table's step count is kept in the start value's endTime, which ShowTable writes and
 * RefreshFields reads back. The end of the code registers this dialog and its two siblings through
 * one shared template.
 */
#include "plot2d/TrajectoryDlg.h"

#include <algorithm>
#include <cmath>

#include "graphcore/DyDxIntegrator.h"
#include "plot2d/PlotAWin.h"
#include "plot2d/PlotCWin.h"
#include "plot2d/ToolLaunchers.h"
#include "resources/Ids.h"
#include "tools/Ivp10Dlg.h"
#include "tools/Ivp12Dlg.h"

namespace {

constexpr std::size_t kNumberFieldChars = 30;
constexpr Real kSmallestStep = 1e-16L;

} // namespace

TIvp11Dlg::TIvp11Dlg(TPlotAWin& window, std::string_view templateName, std::span<const int> types,
                     std::int16_t* selectionSlot)
    : TIvpDlg(window, templateName, types, selectionSlot), window2D_(window), method_(this) {}

TIvp11Dlg::~TIvp11Dlg() = default;

void TIvp11Dlg::SetupWindow() {
    TIvpDlg::SetupWindow();
    method_.Check(0);
}

std::int16_t TIvp11Dlg::GetMethod() const {
    return static_cast<std::int16_t>(method_.Checked());
}

void TIvp11Dlg::RefreshFields() {
    ShowValues();
    const PlotSubRec* r = CurrentValue();
    SetFieldValue(kIdeIvpStep, r ? r->step : kIvpDefaultStep);
    std::int32_t steps = kIvpDefaultTableSteps;
    // The finite test must come first, since converting a NaN to an integer is undefined. A stored
    // 20.4 shows as 20, -3 as 0, and an infinite end time leaves the default of 20.
    if (r && std::isfinite(r->endTime))
        steps = static_cast<std::int32_t>(
            std::clamp<Real>(std::round(r->endTime), 0, Real(kMaxDyDxSteps)));
    SetFieldInteger(kIde7, steps);
    // Without a current start value the radio buttons keep their last choice.
    if (r)
        method_.Check(static_cast<int>(DyDxMethodOf(r->method)));
}

std::uint16_t TIvp11Dlg::ReadStartPoint(Real& x, Real& y) {
    const auto read = [this](int id, Real& v) -> std::uint16_t {
        if (const std::uint16_t code = Window.EvaluateText(FieldText(id, kNumberFieldChars), v))
            return code;
        // Text can evaluate without an error code and still give an infinity or NaN, which must
        // not reach the integrator.
        return std::isfinite(v) ? 0 : kIvpNotUnderstood;
    };
    std::uint16_t code = read(kIde1, x);
    if (code == 0)
        code = read(kIde2, y);
    return code;
}

std::uint16_t TIvp11Dlg::ReadStep(Real& h) {
    if (const std::uint16_t code =
            Window.EvaluateText(FieldText(kIdeIvpStep, kNumberFieldChars), h))
        return code;
    if (!std::isfinite(h))
        return kIvpNotUnderstood;
    // The sign is free, so -0.1 passes, while 0 or 1e-17 is refused.
    return std::fabs(h) < kSmallestStep ? kIvpContradictory : 0;
}

void TIvp11Dlg::DrawSolution(bool follow) {
    Real x = 0, y = 0, h = 0;
    std::uint16_t code = ReadStartPoint(x, y);
    if (code == 0)
        code = ReadStep(h);
    // The delay matters only when following, so a bad entry there does not stop a plain drawing.
    if (follow && code == 0)
        code = ReadDelay();
    if (BeginSolution(code, {x, y, 0}) == nullptr)
        return;
    {
        // The inner block ends the follow scope before SolutionDrawn runs.
        const TPlotWin::FollowScope following(window2D_, follow);
        window2D_.TrajectoryFrom(Selected, {x, y, 0}, h, GetMethod(), ReadDensity());
    }
    SolutionDrawn();
}

void TIvp11Dlg::ShowTable() {
    PlotSubRec* r = CurrentValue();
    if (r == nullptr)
        return;
    // Only the low 16 bits count, read as signed: 40000 becomes -25536 and is refused below.
    const std::int32_t steps =
        static_cast<std::int16_t>(FieldInteger(kIde7, kNumberFieldChars) & 0xFFFF);
    if (steps < 1) {
        Window.ShowError(kIvpNotPositive);
        return;
    }
    r->endTime = steps;
    TIvpDlg::ShowTable();
}

// ---- the launcher classes ----

namespace {

template <class Dialog, class Window>
ToolDialogClass IvpDialogClass() {
    // The lambdas capture nothing, so they convert to the plain function pointers that
    // ToolDialogClass holds.
    return {
        .make = [](TPlotCWin& window, const ToolLaunch& launch,
                   std::int16_t* current) -> std::unique_ptr<TDlg> {
            return std::make_unique<Dialog>(static_cast<Window&>(window), launch.templateName,
                                            launch.types, current);
        },
        .reshow = [](TDlg& d) { static_cast<TIvpDlg&>(d).ShowValues(); },
        .refresh = [](TDlg& d) { static_cast<TIvpDlg&>(d).ApplyStartPoint(); },
        .refillList = [](TDlg& d) { static_cast<TIvpDlg&>(d).RefillList(); },
    };
}

} // namespace

void RegisterInitialValueDialogs() {
    RegisterToolDialog(ToolSlot::Ivp10, IvpDialogClass<TIvp10Dlg, TPlotWin>());
    RegisterToolDialog(ToolSlot::Ivp11, IvpDialogClass<TIvp11Dlg, TPlotAWin>());
    RegisterToolDialog(ToolSlot::Ivp12, IvpDialogClass<TIvp12Dlg, TPlotWin>());
}
