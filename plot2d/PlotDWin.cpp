#include "plot2d/PlotDWin.h"

#include <vector>

#include "platform/Menu.h"
#include "resources/Ids.h"

namespace {

// Removes the top-level menu that holds the command: its menu bar then offers none of the
// menu's commands.
void RemoveMenuOf(TMenu& bar, UINT command) {
    auto& items = bar.Items();
    std::erase_if(items, [command](const TMenu::Item& item) {
        return item.popup && item.popup->FindItem(command);
    });
}

} // namespace

TPlotDWin::TPlotDWin(TWindow* parent, const char* title, TPlotDWin** ownerLink)
    : TPlotCWin(parent, title), OwnerLink(ownerLink) {}

TPlotDWin::~TPlotDWin() = default;

void TPlotDWin::SetupWindow() {
    TPlotCWin::SetupWindow();
    // The parameter menu ("&Anim"): the sliders stay with the owner.
    if (TMenu* bar = GetMenu()) {
        RemoveMenuOf(*bar, kCmLinkedWindow);
        RebuildMenuBar();
    }
    StartFromDefaults();
    ShowNewPicture();
}

void TPlotDWin::CleanupWindow() {
    if (OwnerLink)
        *OwnerLink = nullptr;
    StoreDefaults();
    TPlotCWin::CleanupWindow();
}
