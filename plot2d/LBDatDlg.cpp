/*
 * Lets the user pick one inventory entry or none, writing the choice through the caller's pointer,
 * which must stay valid while the dialog is open. The list is filled in inventory order, so a list
 * position is also an inventory index.
 */
#include "plot2d/LBDatDlg.h"

#include "graphcore/PlotWin.h"
#include "platform/Controls.h"
#include "resources/Ids.h"

TLBDatDlg::TLBDatDlg(TPlotWin& window, std::string_view templateName, std::int16_t* graph)
    : TDlg(&window, templateName), window_(window), graph_(graph) {
    list_ = std::make_unique<TComboBox>(this, kIdlGraph1);
    none_ = std::make_unique<TRadioButton>(this, kIdr1);
    chosen_ = std::make_unique<TRadioButton>(this, kIdr2);
}

// Defined here because the control classes are only declared in the header.
TLBDatDlg::~TLBDatDlg() = default;

void TLBDatDlg::SetupWindow() {
    TDlg::SetupWindow();
    list_->ClearList();
    for (int i = 0; i <= window_.Inventory.LastIndex; ++i)
        list_->AddString(window_.Inventory[i].texts[kDisplayText]);
    list_->SetSelIndex(0);
    // A choice whose entry has gone since it was made is dropped.
    if (*graph_ > window_.Inventory.LastIndex)
        *graph_ = -1;
    if (*graph_ < 0) {
        none_->Check();
        return;
    }
    chosen_->Check();
    list_->SetSelIndex(*graph_);
}

void TLBDatDlg::EvCommand(UINT id, HWND control, UINT notifyCode) {
    const int which = static_cast<int>(id);
    if (which == kIdlGraph1 || which == kIdr1 || which == kIdr2)
        ChoiceChanged();
    TDlg::EvCommand(id, control, notifyCode);
}

// While the "none" button is checked, a selection in the list still yields -1.
void TLBDatDlg::ChoiceChanged() {
    if (none_->GetCheck() == BF_CHECKED)
        *graph_ = -1;
    else
        *graph_ = static_cast<std::int16_t>(list_->GetSelIndex());
}
