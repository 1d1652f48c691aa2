// The inventory dialog of the window: made hidden with the window, shown by "Inventar ...",
// refilled after inventory changes and marked busy while an entry is edited.
#include <memory>

#include "framework/docwin/ErrorCodes.h"
#include "framework/docwin/PasswordBlock.h"
#include "graphcore/FnListDlg.h"
#include "graphcore/Plot11Win.h"
#include "resources/Ids.h"

namespace {

constexpr int kFontInventory = 7;

} // namespace

void TPlot11Win::SetupWindow() {
    TPlot1Win::SetupWindow();
    InventoryDialog = &Adopt(std::make_unique<TFnListDlg>(*this, InventoryTemplate));
    InventoryDialog->Create();
    InventoryDialog->HideWindow();
}

void TPlot11Win::ShowInventory() {
    if (!InventoryDialog || !CheckAccess(kProtectInventory))
        return;
    SetCaption(false);
    InventoryDialog->UpdateTitle();
    // In front, but the keyboard stays with the window the user works in.
    InventoryDialog->ShowWindow(SW_SHOWNA);
    InventoryDialog->SetHidden(false);
    InventoryDialog->SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    InventoryPending = false;
}

bool TPlot11Win::InventoryShown() const {
    return InventoryDialog && !InventoryDialog->IsHidden();
}

void TPlot11Win::OpenInventoryDialog() {
    ShowInventory();
    // Asked for by the user: it takes the keyboard.
    if (InventoryShown())
        InventoryDialog->BringWindowToTop();
}

bool TPlot11Win::InventoryIdle() {
    if (!InventoryDialog || !InventoryDialog->Busy())
        return true;
    ShowError(kErrBusy);
    return false;
}

void TPlot11Win::RefillInventory(bool selectLast) {
    if (InventoryDialog)
        InventoryDialog->FillList(selectLast ? Inventory.LastIndex : -1);
}

void TPlot11Win::ResetInventoryDialog(bool hide) {
    if (!InventoryDialog)
        return;
    if (hide)
        InventoryDialog->HideWindow();
    InventoryDialog->FillList(0);
}

void TPlot11Win::SetInventoryEditing(bool done) {
    if (InventoryDialog)
        InventoryDialog->SetWindowEditing(!done);
}

bool TPlot11Win::ResizeInventory(int highest, bool keep) {
    if (!TPlot1Win::ResizeInventory(highest, keep))
        return false;
    if (keep && InventoryDialog)
        InventoryDialog->FillList(0);
    return true;
}

void TPlot11Win::FontChanged(int slot) {
    if (slot != kFontInventory)
        return TPlot1Win::FontChanged(slot);
    ListFontHandle.emplace(Fonts.fonts[kFontInventory]);
    RefillInventory(false);
}
