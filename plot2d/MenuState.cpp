// The 2-D window's command table with the enablers of its menus, and the refresh after every
// change of the inventory: the inventory list, the tool dialogs' graph lists and the current
// systems, dy/dx equations and sequences.
#include "framework/dialogs/Dlg.h"
#include "framework/docwin/PasswordBlock.h"
#include "graphcore/ComboDlg.h"
#include "plot2d/PlotCWin.h"
#include "resources/Ids.h"

// Searches this window's own table first and turns to the base class only when nothing there
// matches, so an entry here takes precedence over a base entry for the same command. The table is
// static: it is built on the first call and shared by all windows of the class, which is why it
// holds member pointers and gets the window as *this at each search.
bool TPlotCWin::Find(TEventInfo& ev) {
    using Table = TResponseTable<TPlotCWin>;
    using C = TPlotCWin;
    // A range of one command, because a range handler is given the command id. CmNewEquation needs
    // it to pick the example texts and the type, so one handler serves all these menu items.
    const auto newEntry = [](UINT id) {
        return Table::CommandRange(id, id, &C::CmNewEquation, &C::CeRoom);
    };
    const auto tool = [](UINT id) {
        return Table::CommandRange(id, id, &C::CmToolDialog, &C::CeToolDialog);
    };
    static const Table table{
        newEntry(kCmNewExplicit),
        newEntry(kCmNewPolar),
        newEntry(kCmNewParametric),
        newEntry(kCmNewImplicit),
        newEntry(kCmNewSegment),
        newEntry(kCmNewPolarSegment),
        newEntry(kCmNewLine),
        Table::Command(kCmNewPoint, &C::CmNewPoint, &C::CeRoom),
        Table::Command(kCmNewPolarPoint, &C::CmNewPolarPoint, &C::CeRoom),
        newEntry(kCmNewSystem),
        newEntry(kCmNewDydx),
        newEntry(kCmNewRecursion),
        Table::Command(kCmNewPolynomial, &C::CmNewPolynomial, &C::CeRoom),
        Table::Command(kCmPolyAttributes, &C::CmPolyAttributes),
        Table::Command(kCmShowPolynomial, &C::CmShowPolynomial, &C::CePolyEdited),
        Table::Command(kCmPolyAccept, &C::CmPolyAccept, &C::CePolyEdited),
        Table::Command(kCmPolyCoordinates, &C::CmPolyCoordinates),
        Table::Command(kCmRedraw, &C::CmRedraw, &C::CeHasEntries),
        Table::Command(kCmFitWindow, &C::CmFitWindow),
        Table::Command(kCmImplicitAutoUpdate, &C::CmImplicitUpdate),
        Table::Command(kCmMouseData, &C::CmMouseData, &C::CeHasEntries),
        Table::EnablerOnly(kCmMouseTrajectories, &C::CeTrajectoryMouse),
        tool(kCmTrace),
        tool(kCmZeros),
        tool(kCmExtremes),
        tool(kCmRiemannOne),
        tool(kCmSectorArea),
        tool(kCmVolumeOfRevolution),
        tool(kCmSurfaceOfRevolution),
        tool(kCmIvpSequence),
        tool(kCmIvpDydx),
        tool(kCmIvpSystem),
        tool(kCmTranslate),
        tool(kCmReflect),
        tool(kCmRotate),
        tool(kCmRoulettes),
        tool(kCmEvolute),
        tool(kCmCurveRotate),
        tool(kCmIntersections),
        tool(kCmRiemannTwo),
        tool(kCmVolumeTwo),
        tool(kCmSectionSolid),
        tool(kCmShade),
        tool(kCmRegions),
    };
    return table.Find(*this, ev) || TPlotBWin::Find(ev);
}

// ---- enablers ----

void TPlotCWin::CeRoom(TCommandEnabler& ce) {
    ce.Enable(HasRoom(false));
}

void TPlotCWin::CeHasEntries(TCommandEnabler& ce) {
    // LastIndex is an index, not a count: 0 already means one entry.
    ce.Enable(Inventory.LastIndex >= 0);
}

void TPlotCWin::CePolyEdited(TCommandEnabler& ce) {
    // Entry 0 can be the one being edited, so the test must include zero.
    ce.Enable(PolyEditEntry >= 0);
}

void TPlotCWin::CeTrajectoryMouse(TCommandEnabler& ce) {
    ce.Enable(ToolDialogGraph() != -1);
}

// ---- menu state ----

void TPlotCWin::RefillToolLists(std::initializer_list<ToolSlot> slots) {
    // Slots whose class has no refill function and dialogs that do not exist are passed over, so
    // callers may name any slot. Existence alone counts: a hidden dialog is refilled too.
    for (ToolSlot slot : slots)
        if (const auto refill = ToolDialogClassOf(slot).refillList; refill && ToolDialog(slot))
            refill(*ToolDialog(slot));
}

// Must run after the inventory has changed, since every list is rebuilt from it. selectLast
// reaches the inventory list only; the commands that append an entry pass true.
void TPlotCWin::UpdateMenuState(bool selectLast) {
    using enum ToolSlot;
    RefillInventoryList(selectLast);
    // These tools change the inventory themselves and always list it as it is.
    RefillToolLists({Reflect, Rotate, Translate});
    RefillSharedTool(SharedTool::Distance);
    // While a tool adds its point entry the other lists, and the current graphs, stay.
    if (!ToolListsFrozen()) {
        RefillToolLists({Shade, Trace});
        RefillSharedTool(SharedTool::ArcLength);
        RefillSharedTool(SharedTool::LineIntegral);
        if (TraceTrajDialog)
            TraceTrajDialog->RefillList();
        RefillToolLists({Inter, Zero, SurfRev, Riemann, Roulette, Evolute, Sector, Revolve, Extrema,
                         Ivp10, Ivp11, Ivp12, Region, Section, VolTwo});
        // The type gives the index directly: 210, 211 and 212 fill places 0, 1 and 2.
        for (std::uint16_t type : {210, 211, 212})
            ToolSelections[type - 210u] = static_cast<std::int16_t>(FindGraphOfTypes({type}));
    }
    // Leaves before the pending flag is cleared, so a request made while the inventory is locked
    // stays waiting for a call after unlocking. The lists above are refreshed even when locked.
    if ((ProtectionFlags & kProtectInventory) != 0 && !Unlocked)
        return;
    // A pending request is served once, while a dialog already shown is brought up at every
    // refresh.
    if (InventoryPending || InventoryDialogShown()) {
        BringInventoryDialogUp();
        InventoryPending = false;
    }
}
