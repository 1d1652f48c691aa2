/*
 * Binds edit fields and check boxes to strings and flags that the caller owns and must keep alive
 * as long as the dialog. The constructors create a control object only for a non-null pointer, and
 * the later loops test that object, so a null entry is not dereferenced. Setup copies the caller's
 * values into the controls after the base class has run; the close check copies them back.
 */
#include "framework/dialogs/GenDlg.h"

#include "framework/dialogs/InpDlg.h"
#include "resources/Ids.h"

TGenDlg::TGenDlg(TWindow* parent, std::string_view templateName, int capacity, std::string* buffer1,
                 std::string* buffer2, std::string* buffer3, std::string* buffer4,
                 std::string* buffer5, std::string* buffer6, std::string* buffer7)
    : TDlg(parent, templateName), buffers_{buffer1, buffer2, buffer3, buffer4,
                                           buffer5, buffer6, buffer7},
      capacity_(capacity) {
    // Field i has the id kIde1 + i, so a null buffer in the middle shifts no later field.
    for (int i = 0; i < kGenDlgFields; ++i)
        if (buffers_[i])
            edits_[i] = std::make_unique<TEdit>(this, kIde1 + i, static_cast<UINT>(capacity));
}

void TGenDlg::SetupWindow() {
    TDlg::SetupWindow();
    for (int i = 0; i < kGenDlgFields; ++i)
        if (edits_[i])
            edits_[i]->SetText(*buffers_[i]);
}

bool TGenDlg::CanClose() {
    // The texts go back before TDlg::CanClose is asked, so they are stored even if it refuses.
    for (int i = 0; i < kGenDlgFields; ++i)
        if (edits_[i])
            *buffers_[i] = FieldText(*edits_[i], capacity_);
    return TDlg::CanClose();
}

// Passes on six buffers; buffer7 keeps its null default, which leaves the seventh field unbound.
TGenBoolDlg::TGenBoolDlg(TWindow* parent, std::string_view templateName, bool* flag1, bool* flag2,
                         int capacity, std::string* buffer1, std::string* buffer2,
                         std::string* buffer3, std::string* buffer4, std::string* buffer5,
                         std::string* buffer6)
    : TGenDlg(parent, templateName, capacity, buffer1, buffer2, buffer3, buffer4, buffer5, buffer6),
      flags_{flag1, flag2} {
    for (int i = 0; i < 2; ++i)
        if (flags_[i])
            boxes_[i] = std::make_unique<TCheckBox>(this, kIdx1 + i);
}

void TGenBoolDlg::SetupWindow() {
    TGenDlg::SetupWindow();
    for (int i = 0; i < 2; ++i)
        if (boxes_[i])
            boxes_[i]->SetCheck(*flags_[i] ? BF_CHECKED : BF_UNCHECKED);
}

bool TGenBoolDlg::CanClose() {
    // A state other than BF_CHECKED is stored as false.
    for (int i = 0; i < 2; ++i)
        if (boxes_[i])
            *flags_[i] = boxes_[i]->GetCheck() == BF_CHECKED;
    return TGenDlg::CanClose();
}
