/*
 * Carries one integration from the typed fields to a stored result. Calculate has ReadInterval
 * check the fields and write the window's SumLeft, SumRight and SumStrips, then lets Compute work
 * with them; ShowResult and RecordResult afterwards take the Simpson value from the window's
 * SumResults. A subclass replaces single steps through the virtual methods and can use ShowValue,
 * RecordValue and RecordRow for values of its own. A code other than 0 from reading or computing
 * ends the run before anything is shown or recorded.
 */
#include "tools/PreRiemDlg.h"

#include <cmath>
#include <cstdio>

#include "framework/docwin/ErrorCodes.h"
#include "graphcore/IntegrationSettings.h"
#include "graphcore/PlotWin.h"
#include "platform/Controls.h"
#include "platform/Messages.h"
#include "platform/ResponseTable.h"
#include "resources/Ids.h"
#include "resources/Resources.h"
#include "tools/StripRange.h"

namespace {

std::string FieldText(const TEdit& field) {
    return field.GetText().substr(0, kLimitFieldChars);
}

} // namespace

TPreRiemDlg::TPreRiemDlg(TPlotWin& window, std::string_view templateName,
                         std::span<const int> types)
    : T2ComboDlg(window, templateName, types, types),
      lower_(std::make_unique<TEdit>(this, kIde1, kLimitFieldChars + 1)),
      upper_(std::make_unique<TEdit>(this, kIde2, kLimitFieldChars + 1)),
      strips_(std::make_unique<TEdit>(this, kIde3, kLimitFieldChars + 1)),
      result_(std::make_unique<TStatic>(this, kIdtIntervalResult)) {
    ListDerived = true;
    ListPolynomials = true;
    SetRowLabel(kStrIntervalRow);
}

TPreRiemDlg::~TPreRiemDlg() = default;

void TPreRiemDlg::SetRowLabel(int stringId) {
    RowLabel = std::string(LoadStringRes(stringId).substr(0, kMarkedLabelChars - 1));
}

void TPreRiemDlg::SetupWindow() {
    T2ComboDlg::SetupWindow();
    lower_->SetText(Window.FormatValue(Window.SumLeft));
    upper_->SetText(Window.FormatValue(Window.SumRight));
    // Sixteen characters hold the largest strip count, 2147483647, and its terminator.
    char strips[16];
    std::snprintf(strips, sizeof strips, "%d", static_cast<int>(Window.SumStrips));
    strips_->SetText(strips);
}

bool TPreRiemDlg::Find(TEventInfo& ev) {
    using Table = TResponseTable<TPreRiemDlg>;
    static const Table table{
        Table::Command(kIdbIntervalCompute, &TPreRiemDlg::CmCalculate),
    };
    return table.Find(*this, ev) || T2ComboDlg::Find(ev);
}

std::uint16_t TPreRiemDlg::ReadInterval() {
    std::string lowerText = FieldText(*lower_);
    Real lower = 0;
    StripRange range;
    std::uint16_t code = Window.ParseParamName(lowerText, lower, LimitParameter);
    // The lower limit is parsed separately because it may name a parameter; the other fields and
    // the order of the limits are then checked against it in one call. The results wait in range,
    // so a failure leaves the window's settings as they were.
    if (code == 0)
        code = ReadStripRangeAbove(Window, lower, FieldText(*upper_), FieldText(*strips_), range);
    if (code != 0)
        return code;
    Window.SumLeft = range.low;
    Window.SumRight = range.high;
    Window.SumStrips = range.strips;
    return 0;
}

void TPreRiemDlg::Calculate() {
    // Without a chosen graph the fields are not even read, so the shared settings stay unchanged.
    std::uint16_t code = SelectedPosition < 0 ? kErrChooseGraph : ReadInterval();
    if (code == 0)
        code = Compute();
    // Clearing comes before both early returns, so neither a stop nor an error leaves an old value
    // beside new input.
    if (code != 0)
        ClearResult();
    if (code == kAbortKey) // stopped by the user: no message
        return;
    if (code > 0) {
        Window.ShowError(code);
        return;
    }
    ShowResult();
    RecordResult();
    // The integration gave the focus to the graph window, where the key A is polled.
    BringWindowToTop();
    SetFocus();
}

void TPreRiemDlg::ShowResult() {
    ShowValue(Window.SumResults[kSimpsonRule]);
}

void TPreRiemDlg::ClearResult() {
    result_->SetText("");
}

void TPreRiemDlg::RecordResult() {
    RecordValue(Window.SumResults[kSimpsonRule]);
}

void TPreRiemDlg::ShowValue(Real value) {
    result_->SetText(std::isfinite(value) ? Window.FormatValue(value) : "?");
}

void TPreRiemDlg::RecordValue(Real value) {
    // An integral of 9 over 0 to 3 in 100 strips gives the row (0, 3, 9, 100).
    RecordRow({Window.SumLeft, Window.SumRight, value, Real(Window.SumStrips)}, 4);
}

void TPreRiemDlg::RecordRow(const std::array<Real, 4>& values, std::int16_t count) {
    if (SelectedPosition < 0 || !Window.HasEntry(Selected))
        return;
    // One infinite or NaN value drops the whole row; k also stays within the four places of the
    // array, whatever count says.
    for (std::int16_t k = 0; k < count && k < 4; ++k)
        if (!std::isfinite(values[k]))
            return;
    if (AddMarkedPoint(Window.Inventory[Selected].marks, RowKind, values, count, RowLabel))
        Window.MarkedPointsChanged();
}
