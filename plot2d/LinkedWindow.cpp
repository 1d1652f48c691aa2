// "&Fenster ...": a linked 2-D window that shows its own graphs for the parameter values of
// this window.
#include <memory>
#include <string>

#include "graphcore/LinkedParameters.h"
#include "plot2d/PlotDWin.h"
#include "plot2d/PlotEWin.h"
#include "resources/Ids.h"
#include "resources/Resources.h"

namespace {

constexpr std::size_t kTitleChars = 255;

} // namespace

bool TPlotEWin::Find(TEventInfo& ev) {
    using Table = TResponseTable<TPlotEWin>;
    static const Table table{
        Table::Command(kCmLinkedWindow, &TPlotEWin::CmLinkedWindow),
    };
    return table.Find(*this, ev) || TPlotCWin::Find(ev);
}

void TPlotEWin::CmLinkedWindow() {
    if (LinkedWindow) {
        if (LinkedWindow->IsIconic())
            LinkedWindow->ShowWindow(SW_RESTORE);
        return;
    }
    const std::string title(LoadStringRes(kStrLinkedWindowTitle).substr(0, kTitleChars));
    auto made = std::make_unique<TPlotDWin>(this, title.c_str(), &LinkedWindow);
    ApplyStartOptions(*made, LinkedWindowStart(*this, true));
    // Freed soon after the user closes it; the owner destroys it before itself.
    TPlotDWin& linked = Adopt(std::move(made), true);
    LinkedWindow = &linked;
    if (!linked.Create()) {
        LinkedWindow = nullptr;
        return;
    }
    // After the set-up, whose reset gives E its own value.
    CopyParameterValues(*this, linked);
    linked.ShowWindow(SW_SHOWNORMAL);
}

void TPlotEWin::ParameterChanged(int slot) {
    TPlotCWin::ParameterChanged(slot);
    if (LinkedWindow)
        PassParameterOn(*this, *LinkedWindow, slot);
}
