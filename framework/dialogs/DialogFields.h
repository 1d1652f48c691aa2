#pragma once
// Reading and setting the controls of a template dialog by their ids.
#include <cstddef>
#include <string>

#include "platform/Controls.h"
#include "platform/Dialog.h"

// The field's text, at most maxChars characters of it.
inline std::string ReadField(const TDialog& dialog, int id, std::size_t maxChars) {
    return dialog.GetDlgItemText(id).substr(0, maxChars);
}

inline bool IsChecked(const TDialog& dialog, int id) {
    const auto* box = dynamic_cast<const TCheckBox*>(dialog.GetDlgItem(id));
    return box && box->GetCheck() == BF_CHECKED;
}

inline void SetChecked(TDialog& dialog, int id, bool on) {
    if (auto* box = dynamic_cast<TCheckBox*>(dialog.GetDlgItem(id)))
        box->SetCheck(on ? BF_CHECKED : BF_UNCHECKED);
}
