/*
 * Opens the trajectory trace from its menu command and keeps it for the window's lifetime. The
 * dialog comes from a maker function that may be absent, so the enabler and the command both test
 * for it. Once made, it is shown again rather than rebuilt, and its hidden flag decides whether
 * cleared trajectories refill its list.
 */
#include "tools/Plot111Win.h"

#include <array>

#include "platform/ResponseTable.h"
#include "resources/Ids.h"

namespace {

// The system entries (x' = f, y' = g [, z' = h]) of a window: dimension * 100 + 10.
constexpr int kSystemTypeOffset = 10;

} // namespace

TPlot111Win::TPlot111Win(TWindow* parent, const char* title, PlotInventory* sharedInventory)
    : TPlot11Win(parent, title, sharedInventory) {}

TPlot111Win::~TPlot111Win() = default;

void TPlot111Win::SetupWindow() {
    TPlot11Win::SetupWindow();
}

bool TPlot111Win::Find(TEventInfo& ev) {
    using Table = TResponseTable<TPlot111Win>;
    static const Table table{
        Table::Command(kCmTraceTrajectory, &TPlot111Win::TraceTrajectory,
                       &TPlot111Win::CeTraceTrajectory),
    };
    return table.Find(*this, ev) || TPlot11Win::Find(ev);
}

void TPlot111Win::Destroy(int retVal) {
    // The dialog's window is closed before its parent's; without a handle there is nothing to
    // close.
    if (TraceTrajDialog && TraceTrajDialog->GetHandle())
        TraceTrajDialog->Destroy();
    TPlot11Win::Destroy(retVal);
}

void TPlot111Win::TrajectoriesCleared() {
    if (TraceTrajDialog && !TraceTrajDialog->IsHidden())
        TraceTrajDialog->RefillList();
}

bool TPlot111Win::HasStartValueOfType(std::uint16_t type) const {
    for (int i = 0; i <= Inventory.LastIndex; ++i)
        if (Inventory[i].type == type && !Inventory[i].attached.empty())
            return true;
    return false;
}

void TPlot111Win::CeTraceTrajectory(TCommandEnabler& ce) {
    const auto systemType = static_cast<std::uint16_t>(Dimension * 100 + kSystemTypeOffset);
    // A dialog that already exists needs no maker any more; a start value of the right type is
    // required in both cases.
    ce.Enable((TraceTrajDialog || TraceTrajDialogMaker()) && HasStartValueOfType(systemType));
}

void TPlot111Win::TraceTrajectory() {
    if (!TraceTrajDialog) {
        const TraceTrajMaker& maker = TraceTrajDialogMaker();
        if (!maker)
            return;
        const std::array<int, 2> types{Dimension * 100 + kSystemTypeOffset, -1};
        std::unique_ptr<TComboDlg> dialog = maker(*this, types);
        if (!dialog)
            return;
        // Adopt takes over ownership, so the member is a plain pointer that must not be deleted
        // here.
        TraceTrajDialog = &Adopt(std::move(dialog));
        TraceTrajDialog->Create();
    }
    TraceTrajDialog->ShowWindow(SW_SHOW);
    // TrajectoriesCleared asks this flag: if it stayed set, the visible dialog would miss its
    // refill.
    TraceTrajDialog->SetHidden(false);
    UpdateMenuChecks(false);
    Invalidate();
}
