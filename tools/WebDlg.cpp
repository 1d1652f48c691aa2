/*
 * Edits the cobweb settings of one inventory entry, which is looked up by its index at each use.
 * SetupWindow copies the stored settings into the controls, and ReadWeb carries them back in one
 * go once all checks have passed. The colour takes its own path: it waits in Colour from the
 * constructor on and reaches the entry only through ReadWeb. Deleting bypasses the fields and
 * clears just the on flag.
 */
#include "tools/WebDlg.h"

#include <cstdlib>
#include <string>

#include "framework/dialogs/DialogFields.h"
#include "framework/docwin/ErrorCodes.h"
#include "graphcore/ParamLetterCombo.h"
#include "graphcore/PlotWin.h"
#include "platform/ResponseTable.h"
#include "resources/Ids.h"
#include "resources/Resources.h"

namespace {

constexpr std::size_t kWebFieldChars = 50;

} // namespace

TWebDlg::TWebDlg(TPlotWin& window, int entry)
    : TDlg(&window, "WEB"), window_(window), entry_(entry) {
    Colour = static_cast<std::int16_t>(CobwebColour(window.Inventory[entry]));
}

bool TWebDlg::Find(TEventInfo& ev) {
    using Table = TResponseTable<TWebDlg>;
    static const Table table{
        Table::Command(kIdbApply, &TWebDlg::CmDraw),
        Table::Command(kIdbDelete, &TWebDlg::CmDelete),
        Table::Command(kIdbWebColour, &TWebDlg::CmColour),
    };
    return table.Find(*this, ev) || TDlg::Find(ev);
}

void TWebDlg::SetupWindow() {
    TDlg::SetupWindow();
    PlotItem& e = window_.Inventory[entry_];
    SetCaption(std::string(LoadStringRes(kStrCobweb)) + " [" + e.texts[1] + "]");
    const int slot = CobwebStartSlot(e);
    SetDlgItemText(kIde1, window_.FormatValue(CobwebStart(e)));
    SetChecked(*this, kIdr1, slot < 1);
    SetChecked(*this, kIdr2, slot >= 1);
    SetDlgItemText(kIde2, std::to_string(CobwebSteps(e)));
    SetDlgItemText(kIde3, std::to_string(e.arrowSizeLess10 + 10));
    SetChecked(*this, kIdx1, CobwebArrows(e) != 0);
    SetChecked(*this, kIdx2, CobwebOnXAxis(e) != 0);
    // The sign only tells number from parameter, so the letter is preselected in both cases: slot
    // -3 checks the number button and still selects index 2. Slot 0 or a magnitude above
    // kLastParameterSlot gives -1, no selection.
    if (auto* letters = dynamic_cast<TComboBox*>(GetDlgItem(kIdlWebLetter)))
        FillParamLetterCombo(*letters,
                             std::abs(slot) <= kLastParameterSlot ? std::abs(slot) - 1 : -1);
    // colourOpened_ stays false here, so a colour window that was already open survives Destroy.
    if (window_.ColourWindowOpen())
        ShowColour();
}

void TWebDlg::Destroy(int retVal) {
    if (colourOpened_ && window_.ColourWindowOpen())
        window_.CloseColourWindow();
    colourOpened_ = false;
    TDlg::Destroy(retVal);
}

void TWebDlg::ShowColour() {
    window_.OpenColourWindow(kStrColour, Colour, kNoColourChange);
}

void TWebDlg::CmColour() {
    colourOpened_ = true;
    ShowColour();
}

bool TWebDlg::ReadWeb() {
    int error = 0;
    PlotItem& e = window_.Inventory[entry_];
    Real start = CobwebStart(e);
    const auto* letters = dynamic_cast<const TComboBox*>(GetDlgItem(kIdlWebLetter));
    const int slot = (letters ? letters->GetSelIndex() : -1) + 1;
    const bool byParameter = IsChecked(*this, kIdr2);
    // With a parameter start the number field is not evaluated, and start keeps the entry's old
    // value.
    if (!byParameter && window_.EvaluateText(ReadField(*this, kIde1, kWebFieldChars), start) != 0)
        error = kErrNotUnderstood;
    std::uint16_t steps = 0, arrowSize = 0;
    if (window_.ReadShort(ReadField(*this, kIde2, kWebFieldChars), 0, kMostWebSteps, steps) != 0 ||
        window_.ReadShort(ReadField(*this, kIde3, kWebFieldChars), 1, kMostArrowSize, arrowSize) !=
            0)
        error = kErrOutOfRange;
    // "Parameter" without a letter names nothing to start from.
    if (byParameter && slot < 1)
        error = kErrOutOfRange;
    // One message covers all fields; a range error replaces an earlier kErrNotUnderstood.
    if (error != 0) {
        window_.ShowError(error);
        return false;
    }
    CobwebOn(e) = 1;
    CobwebStart(e) = start;
    // A number start keeps the chosen letter as a negated slot: index 2 is stored as 3 or -3, no
    // selection as 0.
    CobwebStartSlot(e) = static_cast<std::int16_t>(byParameter ? slot : -slot);
    CobwebSteps(e) = static_cast<std::int16_t>(steps);
    // Size 25 is stored as 15, and the least size, 1, as -9; SetupWindow adds the 10 again.
    e.arrowSizeLess10 = static_cast<std::int16_t>(arrowSize - 10);
    CobwebArrows(e) = IsChecked(*this, kIdx1) ? 1 : 0;
    CobwebOnXAxis(e) = IsChecked(*this, kIdx2) ? 1 : 0;
    CobwebColour(e) = static_cast<std::uint16_t>(Colour);
    if (colourOpened_ && window_.ColourWindowOpen())
        window_.CloseColourWindow();
    colourOpened_ = false;
    return true;
}

void TWebDlg::CmDraw() {
    if (ReadWeb())
        EndDialog(IDOK);
}

void TWebDlg::CmDelete() {
    // Start, steps and colour stay in the entry, so the dialog shows them when it is next opened.
    CobwebOn(window_.Inventory[entry_]) = 0;
    EndDialog(IDOK);
}
