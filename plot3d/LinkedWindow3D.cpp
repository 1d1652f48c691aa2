// "&Fenster ...": a linked 3-D window that shows its own graphs for the parameter values of
// this window.
#include <memory>
#include <string>

#include "graphcore/LinkedParameters.h"
#include "platform/ResponseTable.h"
#include "plot3d/Plot3Win.h"
#include "plot3d/PlotSWin.h"
#include "resources/Ids.h"
#include "resources/Resources.h"

bool TPlot3Win::Find(TEventInfo& ev) {
    using Table = TResponseTable<TPlot3Win>;
    static const Table table{
        Table::Command(kCmLinkedWindow, &TPlot3Win::CmLinkedWindow),
    };
    return table.Find(*this, ev) || TPlotRWin::Find(ev);
}

void TPlot3Win::CmLinkedWindow() {
    if (LinkedWindow) {
        if (LinkedWindow->Hidden) {
            LinkedWindow->ShowWindow(SW_SHOWNORMAL);
            LinkedWindow->Hidden = false;
        }
        return;
    }
    const std::string title = std::string(LoadStringRes(kStrLinkedWindowTitle)) + ".qv3";
    auto made = std::make_unique<TPlotSWin>(this, title.c_str());
    made->Linked = 1;
    ApplyStartOptions(*made, LinkedWindowStart(*this, true));
    // It closes with this window, which frees it with itself.
    TPlotSWin& linked = Adopt(std::move(made));
    if (!linked.Create())
        return;
    LinkedWindow = &linked;
    CopyParameterValues(*this, linked);
    linked.ShowWindow(SW_SHOWNORMAL);
}

void TPlot3Win::ParameterChanged(int slot) {
    TPlotRWin::ParameterChanged(slot);
    if (LinkedWindow)
        PassParameterOn(*this, *LinkedWindow, slot);
}
