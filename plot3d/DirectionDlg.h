#pragma once
// The direction dialog of the level window: the angle theta of the direction (cos theta,
// sin theta) in which the window shows the directional derivative, typed as a formula or set
// with a bar that runs once around the circle. Every change goes at once to the window.
#include <memory>
#include <string_view>

#include "base/Complex.h"
#include "framework/dialogs/Dlg.h"
#include "platform/Controls.h"

class TPlotQWin;

// The bar of the direction dialog: position p of 0..S stands for the angle p 2 pi / S, S being
// the window's number of slider positions.
class TCycleBar : public TScrollBar {
public:
    TCycleBar(TDialog& dialog, int resourceId, TPlotQWin& window, TEdit& angleField, Real& angle);
    // Unless the bar is being set up or moved by the dialog, the angle follows the position
    // and the window is told; the field always shows the angle.
    void SetPosition(int position) override;
    // Moves the bar without changing the angle.
    void MoveThumb(int position);
    // Range and page step from the window, the thumb at the angle.
    void Setup();

    bool Initialising = true;
    bool ProgramMove = false;

private:
    TDialog& dialog_;
    TPlotQWin& window_;
    TEdit& angleField_;
    Real& angle_;
};

class TPctDlg : public TDlg {
public:
    TPctDlg(TPlotQWin& window, std::string_view templateName, Real& angle);
    ~TPctDlg() override;

    void SetupWindow() override;
    // Enter in the angle field: the formula's value, brought into [0, 2 pi), becomes the angle.
    void CmOk() override;
    // Escape leaves the dialog open: the level window shows and hides it.
    void CmCancel() override {}

    TCycleBar& Bar() { return *bar_; }

private:
    TPlotQWin& window_;
    Real& angle_;
    std::unique_ptr<TEdit> angleField_;
    std::unique_ptr<TCycleBar> bar_;
};
