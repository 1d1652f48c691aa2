/*
 * Integrates a vector field along a curve or through a surface, from two graph pickers and typed
 * ranges. CmCompute runs the fixed sequence: check the two graphs, ReadInputs, Integrate, show the
 * value, RecordResult; the derived dialogs fill in the steps. The window's integration settings
 * connect them: the integral functions get the window and two entries but no range, so the ranges
 * must be stored before Integrate runs. Likewise Value must be set before RecordResult, because
 * AddRows takes it from there.
 */
#include "tools/LineIntDlg.h"

#include <array>
#include <cmath>

#include "framework/docwin/ErrorCodes.h"
#include "graphcore/EntryTypeCodes.h"
#include "graphcore/MarkedPoint.h"
#include "graphcore/Plot11Win.h"
#include "platform/ResponseTable.h"
#include "resources/Ids.h"
#include "resources/Resources.h"
#include "tools/IntegrationBuilders.h"

namespace {

using namespace type_code;

constexpr std::uint16_t kErrChooseGraphs = 15; // "Auswahl treffen"

// Type codes for the two pickers, each list closed by -1. The arrays have static storage, so the
// spans handed to a dialog stay valid however long it keeps them.
constexpr std::array<int, 2> kFields2D{kSystem, -1};
constexpr std::array<int, 2> kCurves2D{kParametric, -1};
constexpr std::array<int, 2> kFields3D{kSpaceSystem, -1};
constexpr std::array<int, 2> kCurves3D{kSpaceCurve, -1};
constexpr std::array<int, 2> kSurfaces{kParamSurface, -1};

// The u range and its labels, hidden unless the dialog integrates over a surface.
constexpr int kSurfaceControls[] = {kIde4,        kIde5,        kIde6,
                                    kIdtLineUMin, kIdtLineUMax, kIdtLineUStrips};

// A range read into the window's settings of one integration variable.
void StoreRange(const StripRange& range, Real& low, Real& high, std::int32_t& strips) {
    low = range.low;
    high = range.high;
    strips = range.strips;
}

} // namespace

TFieldIntegralDlg::TFieldIntegralDlg(TPlotWin& window, std::span<const int> fields,
                                     std::span<const int> others, int captionId,
                                     std::uint16_t rowKind)
    : T2ComboDlg(window, "RIEM4", fields, others), captionId_(captionId), rowKind_(rowKind) {
    ListDerived = true;
    RowLabel = std::string(LoadStringRes(kStrIntervalRow));
}

void TFieldIntegralDlg::SetupWindow() {
    // The base set-up comes first, because ShowSettings writes into the dialog's controls.
    // ShowSettings is virtual and so cannot be called from the constructor, where the derived part
    // does not exist yet.
    T2ComboDlg::SetupWindow();
    ShowSettings();
    SetCaption(LoadStringRes(captionId_));
}

bool TFieldIntegralDlg::Find(TEventInfo& ev) {
    using Table = TResponseTable<TFieldIntegralDlg>;
    static const Table table{Table::Command(kIdbIntervalCompute, &TFieldIntegralDlg::CmCompute)};
    return table.Find(*this, ev) || T2ComboDlg::Find(ev);
}

void TFieldIntegralDlg::CmCompute() {
    // A list position alone is not enough: the entry behind it may have left the inventory since
    // it was picked, so both are looked up again before anything uses them as an index.
    const bool chosen = SelectedPosition >= 0 && SelectedPosition2 >= 0 &&
                        Window.HasEntry(Selected) && Window.HasEntry(Selected2);
    // Without both graphs the ranges are not read at all, and the window's settings stay as they
    // were.
    if (const std::uint16_t code = chosen ? ReadInputs() : kErrChooseGraphs) {
        Window.ShowError(code);
        return;
    }
    Real value = 0;
    std::uint16_t code = Integrate(value);
    if (code == kIntegrationStopped) {
        ShowResult(""); // no value of an earlier integration stays standing
        return;
    }
    // A computation can run to its end and still give infinity or NaN. That is turned into an
    // error here, so such a value is neither stored in Value nor kept as a row.
    if (code == kIntegrationDone && !std::isfinite(value))
        code = kErrNotIntegrable;
    if (code != kIntegrationDone) {
        ShowResult("?");
        Window.ShowError(code);
        return;
    }
    Value = value;
    ShowResult(Window.FormatValue(value));
    RecordResult();
    BringWindowToTop();
    SetFocus();
}

void TFieldIntegralDlg::ShowResult(const std::string& text) {
    SetDlgItemText(kIdtIntervalResult, text);
}

// The three controls need consecutive ids in the order lower limit, upper limit, strips; ReadRange
// counts on the same order.
void TFieldIntegralDlg::ShowRange(int firstField, Real low, Real high, std::int32_t strips) {
    SetDlgItemText(firstField, Window.FormatValue(low));
    SetDlgItemText(firstField + 1, Window.FormatValue(high));
    SetDlgItemText(firstField + 2, std::to_string(strips));
}

std::uint16_t TFieldIntegralDlg::ReadRange(int firstField, StripRange& out) {
    const TypedRange typed{GetDlgItemText(firstField), GetDlgItemText(firstField + 1),
                           GetDlgItemText(firstField + 2)};
    return ReadStripRange(Window, typed, out);
}

void TFieldIntegralDlg::AddRows(Real low, Real high, std::int32_t strips) {
    // The order matches RowLabel: limits 0 and 2 with value 3.5 and 100 strips give the row {0, 2,
    // 3.5, 100}.
    const std::array<Real, 4> row{low, high, Value, Real(strips)};
    bool added = false;
    // The call stands to the left of ||, so the second graph gets its row even when the first one
    // was new. With the operands swapped, short-circuiting would skip it.
    for (const int entry : {int(Selected), int(Selected2)})
        added = AddMarkedPoint(Window.Inventory[entry].marks, rowKind_, row, 4, RowLabel) || added;
    // Both graphs already hold this row, as after computing twice with the same input: the
    // document has not changed and the lists need no refresh.
    if (!added)
        return;
    Window.Modified = true;
    Window.MarkedPointsChanged();
}

// ---------------------------------------------------------------- TLineDlg

TLineDlg::TLineDlg(TPlotWin& window, std::span<const int> fields, std::span<const int> curves)
    : TFieldIntegralDlg(window, fields, curves, kStrLineIntegral, kLineIntegralRow) {}

void TLineDlg::ShowSettings() {
    ShowRange(kIde1, Window.LineLeft, Window.LineRight, Window.LineStrips);
}

std::uint16_t TLineDlg::ReadInputs() {
    StripRange t;
    if (const std::uint16_t code = ReadRange(kIde1, t))
        return code;
    StoreRange(t, Window.LineLeft, Window.LineRight, Window.LineStrips);
    return 0;
}

std::uint16_t TLineDlg::Integrate(Real& out) {
    return LineIntegral(Window, Selected, Selected2, out);
}

// The limits come from the window's settings, not from the edit fields, so the row holds the
// numbers that were integrated with, even if the fields have been edited since.
void TLineDlg::RecordResult() {
    AddRows(Window.LineLeft, Window.LineRight, Window.LineStrips);
}

// ---------------------------------------------------------------- TFluxDlg

TFluxDlg::TFluxDlg(TPlotWin& window)
    : TFieldIntegralDlg(window, kFields3D, kSurfaces, kStrFluxIntegral, kFluxIntegralRow) {}

void TFluxDlg::SetupWindow() {
    TFieldIntegralDlg::SetupWindow();
    // The base set-up has already filled these fields through ShowSettings; here they only become
    // visible. An id without a control is passed over.
    for (const int id : kSurfaceControls)
        if (TWindow* control = GetDlgItem(id))
            control->ShowWindow(SW_SHOW);
}

void TFluxDlg::ShowSettings() {
    ShowRange(kIde1, Window.FluxTLow, Window.FluxTHigh, Window.FluxTStrips);
    ShowRange(kIde4, Window.FluxULow, Window.FluxUHigh, Window.FluxUStrips);
}

std::uint16_t TFluxDlg::ReadInputs() {
    StripRange t;
    StripRange u;
    if (const std::uint16_t code = ReadRange(kIde1, t))
        return code;
    if (const std::uint16_t code = ReadRange(kIde4, u))
        return code;
    // Both ranges are stored after both have been accepted. With t typed as 0 to 1 and u as 5 to
    // 2, the error for u returns earlier and the valid t range is not stored either.
    StoreRange(t, Window.FluxTLow, Window.FluxTHigh, Window.FluxTStrips);
    StoreRange(u, Window.FluxULow, Window.FluxUHigh, Window.FluxUStrips);
    return 0;
}

std::uint16_t TFluxDlg::Integrate(Real& out) {
    return FluxIntegral(Window, Selected, Selected2, out);
}

void TFluxDlg::RecordResult() {
    // A row has four places and so room for one range: the t range goes in, the u range is not
    // kept with the value.
    AddRows(Window.FluxTLow, Window.FluxTHigh, Window.FluxTStrips);
}

// ---------------------------------------------------------------- registry

std::unique_ptr<TWindow> MakeLineDlg(TPlot11Win& window) {
    if (window.Dimension == kDimension3D)
        return std::make_unique<TLineDlg>(window, kFields3D, kCurves3D);
    return std::make_unique<TLineDlg>(window, kFields2D, kCurves2D);
}

// The cast goes to the common base, so this works for the line and the flux dialog alike; a window
// of another kind is ignored.
void RefillLineDlg(TWindow& dialog) {
    if (auto* lines = dynamic_cast<TFieldIntegralDlg*>(&dialog))
        lines->RefillList();
}
