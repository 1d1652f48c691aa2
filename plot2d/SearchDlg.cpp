/*
 * Drives one search request at a time and keeps the dialog's state in step with its outcome.
 * Search opens a SearchRun and calls the derived class's FindNext, which reports through ShowFound
 * or ShowNotFound; these set Found and then call Show, which redraws the window, sets the text and
 * refreshes the buttons. Found also decides whether MarkedResult yields a point.
 */
#include "plot2d/SearchDlg.h"

#include "graphcore/MarkedPoint.h"
#include "platform/Controls.h"
#include "platform/ResponseTable.h"
#include "plot2d/FoundPoint.h"
#include "plot2d/PlotCWin.h"
#include "plot2d/SearchRun.h"
#include "resources/Ids.h"
#include "resources/Resources.h"

TSearchDlg::TSearchDlg(TPlotCWin& window, std::string_view templateName, std::span<const int> types,
                       std::size_t resultChars)
    : TComboDlg(window, templateName, types), PlotWindow(window), resultChars_(resultChars),
      result_(std::make_unique<TStatic>(this, kIdt1, resultChars + 1)),
      letters_(std::make_unique<TComboBox>(this, kIdlStoreLetter)) {
    ListDerived = true;
    ListPolynomials = true;
}

TSearchDlg::~TSearchDlg() = default;

void TSearchDlg::SetupWindow() {
    TComboDlg::SetupWindow();
    FillLetterCombo(*letters_, kStoreLetters);
    StoreSlot = 1;
    Subinterval = 0;
}

bool TSearchDlg::Find(TEventInfo& ev) {
    using Table = TResponseTable<TSearchDlg>;
    static const Table table{
        Table::Command(kIdbSearchNext, &TSearchDlg::Search),
        Table::Command(kIdbStoreValue, &TSearchDlg::CmStore, &TSearchDlg::CeStore),
        Table::Command(kIdbFoundPoint, &TSearchDlg::CmPoint, &TSearchDlg::CePoint),
    };
    return table.Find(*this, ev) || TComboDlg::Find(ev);
}

void TSearchDlg::EvChildNotify(UINT id, UINT notifyCode) {
    // List positions count from 0 and store slots from 1, so choosing the third letter, position
    // 2, sets StoreSlot to 3.
    if (static_cast<int>(id) == kIdlStoreLetter && notifyCode == CBN_SELCHANGE)
        StoreSlot = static_cast<std::int16_t>(letters_->GetSelIndex() + 1);
    else
        TComboDlg::EvChildNotify(id, notifyCode);
}

bool TSearchDlg::HasGraph() const {
    return SelectedPosition >= 0 && Window.HasEntry(Selected);
}

void TSearchDlg::Search() {
    if (!shownBefore_ || IsHidden() || !GetHandle())
        return;
    // The run must live until the function returns: its constructor hooks the evaluator's poll,
    // and its destructor gives the window's own poll back.
    const SearchRun run(PlotWindow);
    FindNext();
    // A stop does not wipe out a result: with Found set, the text and the mark stay.
    if (run.Stopped() && !Found)
        ShowStopped();
}

void TSearchDlg::SearchOnShow() {
    shownBefore_ = true;
    Search();
}

void TSearchDlg::CmStore() {
    if (!CanStore())
        return;
    if (const std::optional<Real> value = StoredValue())
        PlotWindow.StoreFoundValue(StoreSlot, *value);
}

void TSearchDlg::CmPoint() {
    if (CanAddFoundPoint(PlotWindow, Found)) {
        // Taken before the entry is added, so both coordinates come from the same result.
        const Point2 p = ResultPoint();
        AddFoundPointEntry(PlotWindow, p.x, p.y);
    }
    ApplyButtonEnablers(*this, {kIdbStoreValue, kIdbFoundPoint});
}

void TSearchDlg::CePoint(TCommandEnabler& ce) {
    ce.Enable(CanAddFoundPoint(PlotWindow, Found));
}

std::optional<Point2> TSearchDlg::MarkedResult() const {
    if (!Found || IsHidden())
        return std::nullopt;
    return ResultPoint();
}

void TSearchDlg::ShowFound(const std::string& text, std::uint16_t kind,
                           const std::array<Real, 4>& values, std::int16_t count,
                           std::string_view label) {
    // Only a true return marks the document as modified; the result is shown either way.
    if (AddMarkedPoint(Window.Inventory[Selected].marks, kind, values, count, label))
        Window.Modified = true;
    Window.MarkedPointsChanged();
    // Must be set before Show, because the button enablers that Show runs read it.
    Found = true;
    Show(text);
}

void TSearchDlg::ShowNotFound(const std::string& text) {
    Found = false;
    Show(text);
}

void TSearchDlg::ShowStopped() {
    ShowNotFound(std::string(LoadStringRes(kStrSearchStopped)));
}

void TSearchDlg::Show(const std::string& text) {
    Window.Invalidate();
    result_->SetText(text.substr(0, resultChars_));
    ApplyButtonEnablers(*this, {kIdbStoreValue, kIdbFoundPoint});
}
