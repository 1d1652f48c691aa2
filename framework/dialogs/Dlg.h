#pragma once
// TDlg: base of every dialog of the program. It places the dialog beside its parent window
// (or at a caller-owned remembered position), stores the position back when the dialog ends,
// and lets modeless dialogs hide instead of closing.
#include <initializer_list>
#include <string_view>

#include "platform/Dialog.h"
#include "platform/Geometry.h"

class TDlg : public TDialog {
public:
    // position: caller-owned top-left corner, kept alive for the dialog's lifetime; (-1, -1)
    // when not known yet; null for no remembered position.
    TDlg(TWindow* parent, std::string_view templateName, TPoint* position = nullptr);

    void SetupWindow() override;
    // Hides the dialog; a modeless tool dialog closes this way and keeps its state.
    virtual void HideWindow();

    bool IsHidden() const { return hidden_; }
    void SetHidden(bool hidden) { hidden_ = hidden; }

protected:
    // Moves the dialog beside its parent (or to the remembered position).
    void Place();
    // Stores the position back, however the dialog ends.
    void CleanupWindow() override;

private:
    TPoint* position_;
    bool hidden_ = false;
};

// Enables or greys each button of the dialog as its command enabler says.
void ApplyButtonEnablers(TDialog& dialog, std::initializer_list<int> buttons);
