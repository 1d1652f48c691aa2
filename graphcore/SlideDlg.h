#pragma once
// The parameter slider dialogs of a graph window: "SPARAM" for one letter A..W, "PARAMS" for
// every letter through a drop-down list, "TPARAM" for the time parameter "@". Moving the
// slider, typing a value, setting a limit or starting an animation changes the parameter in
// the window's variable table and tells the window (ParameterChanged). The dialogs are
// modeless; "Schließen" only hides them.
#include <cstdint>
#include <memory>
#include <string_view>

#include "base/Complex.h"
#include "framework/dialogs/Dlg.h"
#include "platform/Controls.h"

class TPlotWin;
class TSlideDlg;

// The slider of one dialog: positions 0..N stand for the lower to the upper limit.
class TParamBar : public TScrollBar {
public:
    TParamBar(TSlideDlg& dialog, int resourceId, TPlotWin& window, int slot, TEdit& valueEdit);
    // Every move: unless the dialog is still being set up or moves the thumb itself, the
    // parameter takes the value of the position and the window is told; the value field
    // always shows the value, at once, before the window redraws.
    void SetPosition(int position) override;
    // Moves the thumb without changing the parameter.
    void MoveThumb(int position);

    int Slot = 1;
    bool InSetup = true;
    bool ProgramMove = false;

private:
    TSlideDlg& dialog_;
    TPlotWin& window_;
    TEdit& valueEdit_;
};

class TSlideDlg : public TDlg {
public:
    // slot: 0 "@", 1..23 A..W, 24 or more all letters (starting on A).
    TSlideDlg(TPlotWin& window, std::string_view templateName, int slot);
    ~TSlideDlg() override;

    void SetupWindow() override;
    bool Find(TEventInfo& ev) override;
    void EvChildNotify(UINT id, UINT notifyCode) override;
    // Enter in the value field: the typed value (a formula) becomes the parameter; a value
    // outside the limits moves that limit.
    void CmOk() override;
    // "Schließen": hidden, kept for the next use.
    void CmCancel() override { HideWindow(); }
    // Hides the dialog and tells the window, which keeps the shown dialogs for its document.
    void HideWindow() override;
    void CmLeftLimit() { SetLimit(false); }
    void CmRightLimit() { SetLimit(true); }
    void CmAutoReverse() { RunAnimation(true); }
    void CmAutoCycle() { RunAnimation(false); }
    // The letter chosen in the list becomes the dialog's parameter; the value field takes the
    // keyboard with its value selected.
    void EvSelChange();

    // The slider's range from the window's step counts and its thumb from the value.
    void SetScrollFromValue();
    // The value field (and the thumb) show the parameter's value.
    void UpdateDisplay();
    // The keyboard in the value field with its whole text selected, so that typing replaces it.
    void SelectValue();

    int Slot() const { return slot_; }
    TParamBar* Slider() const { return slider_.get(); }
    // 23 at first; once read, the index of the last photo of the series asked for.
    int PhotoCount() const { return photoCount_; }

    // The width in which values are shown: the window's decimals and two places more.
    std::string FormatValue(Real value) const;

private:
    void SetLimit(bool right);
    void RunAnimation(bool reverse);
    // Reads the photo count in photo mode; false (after the message) when it is refused.
    bool ReadPhotoCount(bool& photoMode);
    void UpdateCaption();
    int ThumbOf(Real value) const;

    TPlotWin& window_;
    int windowSlot_; // the window's slot of the dialog (24 for all letters)
    int slot_;
    bool allLetters_;
    std::unique_ptr<TEdit> value_;
    std::unique_ptr<TEdit> photoField_;
    std::unique_ptr<TCheckBox> photoCheck_;
    std::unique_ptr<TParamBar> slider_;
    std::unique_ptr<TComboBox> letters_;
    int photoCount_ = 23;
};

// The slider position of a value between the limits for n steps; limits closer than 1e-16
// count as a span of 1.
int SliderPosition(Real value, Real lower, Real upper, int steps);
// The value of a slider position.
Real SliderValue(int position, Real lower, Real upper, int steps);
