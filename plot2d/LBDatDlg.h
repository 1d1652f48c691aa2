#pragma once
// TLBDatDlg: the small modal dialog "Daten linke Taste" that chooses the graph into which left
// clicks in the mouse mode "xy-Koord. (L)" write data points, or none. Every choice is written
// at once, so closing the dialog keeps the last one.
#include <cstdint>
#include <memory>
#include <string_view>

#include "framework/dialogs/Dlg.h"

class TComboBox;
class TPlotWin;
class TRadioButton;

class TLBDatDlg : public TDlg {
public:
    // graph: the window's data graph (inventory index, -1 none), kept up to date by the dialog.
    TLBDatDlg(TPlotWin& window, std::string_view templateName, std::int16_t* graph);
    ~TLBDatDlg() override;

    // Every entry's display text; "Keine Daten" or the chosen graph's line.
    void SetupWindow() override;
    void EvCommand(UINT id, HWND control, UINT notifyCode) override;
    // The graph index from the radio buttons and the list.
    void ChoiceChanged();

private:
    TPlotWin& window_;
    std::int16_t* graph_;
    std::unique_ptr<TComboBox> list_;
    std::unique_ptr<TRadioButton> none_;
    std::unique_ptr<TRadioButton> chosen_;
};
