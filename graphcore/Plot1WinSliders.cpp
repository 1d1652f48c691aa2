// The slider dialogs of a graph window: made on first use, kept by the window, shown again.
#include <memory>

#include "graphcore/Plot1Win.h"
#include "graphcore/SlideDlg.h"

void TPlot1Win::ShowParamDialog(int slot) {
    if (slot < 0 || slot > kSliderAllParameters)
        return;
    // The reference points into the window's table, so the assignment below also fills the slot
    // and the next call finds the dialog there. Adopt takes the unique_ptr; the table holds only a
    // plain pointer.
    TSlideDlg*& dialog = SlideDialogs[slot];
    if (!dialog) {
        const char* name = slot == kSliderAllParameters ? "PARAMS"
                           : slot == 0                  ? "TPARAM"
                                                        : "SPARAM";
        dialog = &Adopt(std::make_unique<TSlideDlg>(*this, name, slot));
        dialog->Create();
    }
    dialog->ShowWindow(SW_SHOW);
    dialog->UpdateDisplay();
    dialog->BringWindowToTop();
    dialog->SelectValue();
    dialog->SetHidden(false);
    SliderDialogsShown[slot] = 1;
    // The dialog for all parameters and those of single letters replace each other on screen. Slot
    // 0 takes no part: showing it hides nothing, and the loop starts at 1 to leave it open.
    if (slot == kSliderAllParameters) {
        for (int letter = 1; letter < kSliderAllParameters; ++letter)
            if (SlideDialogs[letter])
                SlideDialogs[letter]->HideWindow();
    } else if (slot > 0 && SlideDialogs[kSliderAllParameters]) {
        SlideDialogs[kSliderAllParameters]->HideWindow();
    }
}

void TPlot1Win::RefreshSliders() {
    for (TSlideDlg* dialog : SlideDialogs) {
        if (!dialog)
            continue;
        dialog->SetScrollFromValue();
        dialog->UpdateDisplay();
    }
}

void TPlot1Win::ShowDocumentSliders(const std::array<std::uint8_t, kSliderAllParameters + 1>& shown,
                                    bool printing) {
    for (TSlideDlg* dialog : SlideDialogs)
        if (dialog)
            dialog->HideWindow();
    // For printing only the flags are taken over; no dialog is made or shown.
    if (printing) {
        SliderDialogsShown = shown;
        return;
    }
    // Slots go upwards, so a flagged kSliderAllParameters comes last and hides the letters shown
    // before it.
    for (int slot = 0; slot <= kSliderAllParameters; ++slot)
        if (shown[slot])
            ShowParamDialog(slot);
}
