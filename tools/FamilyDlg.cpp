/*
 * Edits the family settings of one entry in a modal dialog. SetupWindow copies them from the entry
 * into the fields, and ReadFamily brings them back, but only after all fields have passed their
 * checks. The sign of the step count carries the check box, so both directions have to treat it
 * alike. Drawing and deleting both close the dialog with IDOK and leave the redrawing to the
 * caller.
 */
#include "tools/FamilyDlg.h"

#include <cctype>
#include <string>

#include "framework/dialogs/DialogFields.h"
#include "framework/docwin/ErrorCodes.h"
#include "graphcore/DescriptionText.h"
#include "graphcore/PlotWin.h"
#include "platform/ResponseTable.h"
#include "resources/Ids.h"
#include "resources/Resources.h"

namespace {

constexpr UINT kFieldChars = 50;
// Delay and steps end up in 16-bit signed fields, so both limits must stay below 32768; the steps
// are also stored negated.
constexpr std::int16_t kMostDelay = 32750;
constexpr std::int16_t kMostSteps = 4000;
constexpr int kLastLetter = 17; // Q

} // namespace

TFamDlg::TFamDlg(TPlotWin& window, int entry)
    : TDlg(&window, "FAM"), window_(window), entry_(entry) {}

bool TFamDlg::Find(TEventInfo& ev) {
    using Table = TResponseTable<TFamDlg>;
    static const Table table{
        Table::Command(kIdbApply, &TFamDlg::CmDraw),
        Table::Command(kIdbDelete, &TFamDlg::CmDelete),
    };
    return table.Find(*this, ev) || TDlg::Find(ev);
}

void TFamDlg::SetupWindow() {
    TDlg::SetupWindow();
    const PlotItem& e = window_.Inventory[entry_];
    SetCaption(std::string(LoadStringRes(kStrFamily)) + " [" + e.texts[kDisplayText] + "]");
    // A control that is missing or is no edit field is skipped.
    for (int id : {kIde1, kIde2, kIde3, kIde4, kIde5})
        if (auto* edit = dynamic_cast<TEdit*>(GetDlgItem(id)))
            edit->LimitText(kFieldChars);
    SetDlgItemText(kIde4, std::string(1, ParameterLetter(e.familyLetter, true)));
    SetDlgItemText(kIde1, window_.FormatValue(e.familyMin));
    SetDlgItemText(kIde2, window_.FormatValue(e.familyMax));
    // Stored steps of -20 appear as 20 with the box checked.
    SetDlgItemText(kIde3, std::to_string(e.familySteps < 0 ? -e.familySteps : e.familySteps));
    SetDlgItemText(kIde5, std::to_string(e.typeWord));
    SetChecked(*this, kIdx1, e.familySteps < 0);
}

bool TFamDlg::ReadFamily() {
    // Every check may overwrite the error of an earlier one, so the order of the checks decides
    // which message appears. A minimum above the maximum together with a bad step count reports
    // the range error.
    int error = 0;
    Real minimum = 0, maximum = 0;
    if (window_.EvaluateText(GetDlgItemText(kIde1), minimum) != 0 ||
        window_.EvaluateText(GetDlgItemText(kIde2), maximum) != 0)
        error = kErrNotUnderstood;
    // Equal bounds are allowed.
    if (minimum > maximum)
        error = kErrContradictory;
    std::uint16_t delay = 0, steps = 0;
    if (window_.ReadShort(GetDlgItemText(kIde5), 0, kMostDelay, delay) != 0)
        error = kErrOutOfRange;
    if (window_.ReadShort(GetDlgItemText(kIde3), 0, kMostSteps, steps) != 0)
        error = kErrOutOfRange;
    const std::string letterText = ReadField(*this, kIde4, kFieldChars);
    // Letters count from 1: "c" becomes C and gives 3. An empty field gives 0, which the check
    // below refuses. The cast to unsigned char is needed because toupper is undefined for negative
    // values.
    const int letter =
        letterText.empty() ? 0 : std::toupper(static_cast<unsigned char>(letterText[0])) - 'A' + 1;
    if (letter < 1 || letter > kLastLetter)
        error = kErrOutOfRange;
    if (error != 0) {
        window_.ShowError(error);
        return false;
    }
    PlotItem& e = window_.Inventory[entry_];
    const bool follow = IsChecked(*this, kIdx1);
    e.familyOn = 1;
    e.familyMin = minimum;
    e.familyMax = maximum;
    // 20 steps are stored as -20 when the box is checked.
    e.familySteps = static_cast<std::int16_t>(follow ? -steps : steps);
    e.familyLetter = static_cast<std::int16_t>(letter);
    e.typeWord = static_cast<std::int16_t>(delay);
    return true;
}

void TFamDlg::CmDraw() {
    // After a failed check the dialog stays open with the user's input.
    if (ReadFamily())
        EndDialog(IDOK);
}

void TFamDlg::CmDelete() {
    // Only the switch is cleared; range, steps and letter stay and fill the fields at the next
    // opening.
    window_.Inventory[entry_].familyOn = 0;
    EndDialog(IDOK);
}
