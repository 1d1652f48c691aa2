/*
 * Edits the owner window's Choice in place. SetupWindow fills the check boxes and degree fields
 * from it, and CanClose writes them back in two steps: the flags first, then both degrees together
 * or neither. With no working copy, flags stored before a degree error stay stored.
 */
#include "quiz/SwitchDlg.h"

#include <string>

#include "framework/dialogs/IntegerText.h"
#include "quiz/PlotGWin.h"
#include "resources/Ids.h"

namespace {

constexpr UINT kDegreeChars = 8;

} // namespace

TSwitchDlg::TSwitchDlg(TPlotGWin* owner) : TDlg(owner, "SWITCH"), owner_(*owner) {
    for (int i = 0; i < kFamilyCount; ++i)
        boxes_[static_cast<std::size_t>(i)] =
            std::make_unique<TCheckBox>(this, kIdxFamilyFirst + i);
    minDegree_ = std::make_unique<TEdit>(this, kIde1, kDegreeChars + 1);
    maxDegree_ = std::make_unique<TEdit>(this, kIde2, kDegreeChars + 1);
}

void TSwitchDlg::SetupWindow() {
    TDlg::SetupWindow();
    const FamilyChoice& choice = owner_.Choice;
    for (int i = 0; i < kFamilyCount; ++i)
        boxes_[static_cast<std::size_t>(i)]->SetCheck(choice.Allows(i) ? BF_CHECKED : BF_UNCHECKED);
    minDegree_->SetText(std::to_string(choice.minDegree));
    maxDegree_->SetText(std::to_string(choice.maxDegree));
}

bool TSwitchDlg::CanClose() {
    FamilyChoice& choice = owner_.Choice;
    for (int i = 0; i < kFamilyCount; ++i)
        choice.flags[static_cast<std::size_t>(i)] =
            boxes_[static_cast<std::size_t>(i)]->GetCheck() == BF_CHECKED ? 1 : 0;
    // The cut at kDegreeChars bounds what the parser sees, and substr from position 0 is valid for
    // an empty field too.
    const int minimum = ParseLeadingInt(minDegree_->GetText().substr(0, kDegreeChars));
    const int maximum = ParseLeadingInt(maxDegree_->GetText().substr(0, kDegreeChars));
    // Tested while still int: after narrowing to int16_t, an entry of 65537 would pass as 1.
    if (!FamilyChoice::ValidDegrees(minimum, maximum)) {
        owner_.ShowError(kErrOutOfRange);
        return false;
    }
    choice.minDegree = static_cast<std::int16_t>(minimum);
    choice.maxDegree = static_cast<std::int16_t>(maximum);
    return TDlg::CanClose();
}
