// New point entries and the commands of the shared tool dialogs: which graphs each tool needs
// and how an opened tool dialog comes forward.
#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <memory>

#include "framework/dialogs/Dlg.h"
#include "graphcore/EntryTypeCodes.h"
#include "graphcore/Plot11Win.h"
#include "graphcore/SharedToolDialogs.h"
#include "graphcore/TimeWindowLink.h"
#include "resources/Ids.h"

namespace {

using namespace type_code;

// The tool a command opens and the time window it picks.
struct ToolCommand {
    UINT id;
    SharedTool tool;
    // Index of the time window, passed on to OpenTimeWindow. The other tools carry 0 here, and
    // OpenTool does not read it for them.
    int k;
};

// A command needs a row here as well as an entry in the response table of Find. An id inside the
// range kCmTimeWindowFirst..kCmTimeWindowLast without a row would still reach CmTool, which then
// does nothing, and CeTool would grey it.
constexpr ToolCommand kToolCommands[] = {
    {kCmArcLength, SharedTool::ArcLength, 0},
    {kCmPointList, SharedTool::PointList, 0},
    {kCmCombinations, SharedTool::Combinations, 0},
    {kCmCheckData, SharedTool::CheckData, 0},
    {kCmDistance, SharedTool::Distance, 0},
    {kCmLineIntegral, SharedTool::LineIntegral, 0},
    {kCmPointSequence, SharedTool::PointSequence, 0},
    {kCmTimeWindowFirst, SharedTool::TimeWindow, 0},
    {kCmTimeWindowFirst + 1, SharedTool::TimeWindow, 1},
    {kCmTimeWindowFirst + 2, SharedTool::TimeWindow, 2},
    {kCmTimeWindowLast, SharedTool::TimeWindow, 3},
};

// Linear search by command id. An unlisted id gives null, which both callers test; a found pointer
// stays valid because it points into the constant table.
const ToolCommand* FindToolCommand(UINT id) {
    const auto* it = std::find_if(std::begin(kToolCommands), std::end(kToolCommands),
                                  [id](const ToolCommand& c) { return c.id == id; });
    return it == std::end(kToolCommands) ? nullptr : it;
}

} // namespace

bool TPlot11Win::Find(TEventInfo& ev) {
    using Table = TResponseTable<TPlot11Win>;
    // Built once, at the first call, and shared by the windows of this class. An event it does not
    // handle goes on to the base window's commands.
    static const Table table{
        Table::CommandRange(kCmArcLength, kCmArcLength, &TPlot11Win::CmTool, &TPlot11Win::CeTool),
        Table::CommandRange(kCmPointList, kCmPointList, &TPlot11Win::CmTool, &TPlot11Win::CeTool),
        Table::CommandRange(kCmCombinations, kCmCombinations, &TPlot11Win::CmTool,
                            &TPlot11Win::CeTool),
        Table::CommandRange(kCmCheckData, kCmCheckData, &TPlot11Win::CmTool, &TPlot11Win::CeTool),
        Table::CommandRange(kCmDistance, kCmDistance, &TPlot11Win::CmTool, &TPlot11Win::CeTool),
        Table::Command(kCmShowInventory, &TPlot11Win::CmShowInventory,
                       &TPlot11Win::CeShowInventory),
        Table::CommandRange(kCmLineIntegral, kCmLineIntegral, &TPlot11Win::CmTool,
                            &TPlot11Win::CeTool),
        Table::CommandRange(kCmPointSequence, kCmPointSequence, &TPlot11Win::CmTool,
                            &TPlot11Win::CeTool),
        Table::CommandRange(kCmTimeWindowFirst, kCmTimeWindowLast, &TPlot11Win::CmTool,
                            &TPlot11Win::CeTool),
    };
    return table.Find(*this, ev) || TPlot1Win::Find(ev);
}

// ---- tool commands ----

void TPlot11Win::ShowToolDialog(TDlg& dialog) {
    dialog.ShowWindow(SW_SHOW);
    // For a TDlg, OpenTool and RefreshSharedTools read this flag, not the window's visibility. If
    // it stayed set, a dialog on the screen would be passed over by the refresh and treated as
    // hidden by the next OpenTool.
    dialog.SetHidden(false);
    dialog.BringWindowToTop();
}

// Answers whether the inventory holds what the tool works on. CeTool greys the command by it, and
// ToolKeepsGraphs falls back on it to decide whether an open tool may stay.
bool TPlot11Win::ToolHasGraphs(SharedTool tool) const {
    const bool space = Dimension == kDimension3D;
    const auto has = [this](std::initializer_list<std::uint16_t> types) {
        return FindGraphOfTypes(types) >= 0;
    };
    switch (tool) {
    case SharedTool::ArcLength:
    case SharedTool::PointSequence: return has({201, 202, 203, 304});
    case SharedTool::Combinations:
        // In 3-D one of the two groups is enough to offer the command: a window with a single
        // graph of type 310 passes through the second test.
        return space ? has({301, 302, 303, 304, 315, 316}) || has({310, 312})
                     : has({201, 202, 203, 210, 211, 212});
    case SharedTool::CheckData: return !Inventory.Empty();
    case SharedTool::Distance: {
        const std::uint16_t point = space ? kSpacePoint : kPlanePoint;
        int points = 0;
        // LastIndex is -1 for an empty inventory, so the loop is then skipped and the count stays
        // 0. One matching point is still too few, since a distance needs two.
        for (int i = 0; i <= Inventory.LastIndex; ++i)
            points += Inventory[i].type == point ? 1 : 0;
        return points >= 2;
    }
    case SharedTool::LineIntegral:
        // Both partners must be present: a system and a curve to integrate along, in the types of
        // the window's dimension.
        return has({space ? kSpaceSystem : kSystem}) && has({space ? kSpaceCurve : kParametric});
    case SharedTool::PointList:
    case SharedTool::TimeWindow: return true;
    }
    return false;
}

// The rule for staying open differs from the rule for opening in two 3-D cases. Combinations are
// stricter, needing a graph from both groups; the line integral is looser, needing one of its two
// partners. The rest share ToolHasGraphs.
bool TPlot11Win::ToolKeepsGraphs(SharedTool tool) const {
    // An open combination dialog of a 3-D window works on both groups at once.
    if (tool == SharedTool::Combinations && Dimension == kDimension3D)
        return FindGraphOfTypes({301, 302, 303, 304, 315, 316}) >= 0 &&
               FindGraphOfTypes({310, 312}) >= 0;
    // The line integral of a 3-D window stays open while a system or a space curve remains.
    if (tool == SharedTool::LineIntegral && Dimension == kDimension3D)
        return FindGraphOfTypes({kSpaceSystem, kSpaceCurve}) >= 0;
    return ToolHasGraphs(tool);
}

void TPlot11Win::CloseSharedTool(SharedTool tool) {
    // The cast to an unsigned type turns a negative value into a very large one, so the single
    // upper bound check below covers both ends.
    const auto index = static_cast<std::size_t>(tool);
    if (index >= SharedTools.size() || !SharedTools[index])
        return;
    TWindow* closing = SharedTools[index];
    // The slot is emptied before the window is destroyed, so code that runs during the destruction
    // and asks SharedToolWindow gets null and not a dying window.
    SharedTools[index] = nullptr;
    closing->Destroy(IDCANCEL);
}

void TPlot11Win::CloseToolDialogs(bool all) {
    TPlot1Win::CloseToolDialogs(all);
    for (int i = 0; i < kSharedToolCount; ++i) {
        const auto tool = static_cast<SharedTool>(i);
        // The cheap test for an open window comes first, so the inventory is not searched for
        // tools that are closed. With all set, the graphs no longer matter.
        if (SharedToolWindow(tool) && (all || !ToolKeepsGraphs(tool)))
            CloseSharedTool(tool);
    }
}

// Null means either that the tool is not open or that the value lies outside the array; callers
// treat both alike.
TWindow* TPlot11Win::SharedToolWindow(SharedTool tool) const {
    const auto index = static_cast<std::size_t>(tool);
    return index < SharedTools.size() ? SharedTools[index] : nullptr;
}

// A tool exists here when its class entry has a maker. The time window also needs the view
// function, because OpenTimeWindow refuses to work without both.
bool TPlot11Win::ProvidesTool(SharedTool tool) const {
    if (tool == SharedTool::TimeWindow)
        return TimeWindowClassOf().make && TimeWindowClassOf().view;
    return SharedToolClassOf(tool).make != nullptr;
}

// The first call makes the window and keeps it in its slot; later calls bring the same window
// forward again. Time windows take their own path because several of them can exist, told apart by
// k.
void TPlot11Win::OpenTool(SharedTool tool, int k) {
    if (tool == SharedTool::TimeWindow)
        return OpenTimeWindow(k);
    const auto index = static_cast<std::size_t>(tool);
    const SharedToolClass& toolClass = SharedToolClassOf(tool);
    if (index >= SharedTools.size() || !toolClass.make)
        return;
    // A reference to the slot itself, so the assignment below stores the new window in
    // SharedTools. The pointer does not own the window; Adopt takes the ownership.
    TWindow*& kept = SharedTools[index];
    const bool made = kept == nullptr;
    if (made) {
        std::unique_ptr<TWindow> window = toolClass.make(*this);
        // A maker that returns nothing leaves the slot empty, so the next command tries again.
        if (!window)
            return;
        kept = &Adopt(std::move(window));
        kept->Create();
    }
    auto* dialog = dynamic_cast<TDlg*>(kept);
    // Must be read before the window is shown, because ShowToolDialog clears the hidden flag. A
    // window just made does not count as hidden.
    const bool wasHidden = !made && (dialog ? dialog->IsHidden() : !kept->IsWindowVisible());
    if (dialog) {
        ShowToolDialog(*dialog);
    } else {
        kept->ShowWindow(SW_SHOW);
        kept->BringWindowToTop();
    }
    // Runs for a kept window that comes back from hiding. A new window and one that was already
    // visible skip it.
    if (wasHidden && toolClass.reshow)
        toolClass.reshow(*kept);
}

void TPlot11Win::RefreshSharedTools() {
    for (std::size_t i = 0; i < SharedTools.size(); ++i) {
        TWindow* tool = SharedTools[i];
        const auto refresh = SharedToolClassOf(static_cast<SharedTool>(i)).refresh;
        if (!tool || !refresh)
            continue;
        const auto* dialog = dynamic_cast<const TDlg*>(tool);
        // Uses the same test of visibility as OpenTool. A hidden tool is skipped here; its reshow
        // function, where it has one, runs when it is opened again.
        if (dialog ? !dialog->IsHidden() : tool->IsWindowVisible())
            refresh(*tool);
    }
}

// Unlike RefreshSharedTools, this also reaches a tool that is open but hidden, and does nothing
// when the tool was not made or has no list to refill.
void TPlot11Win::RefillSharedTool(SharedTool tool) {
    if (TWindow* window = SharedToolWindow(tool))
        if (const auto refill = SharedToolClassOf(tool).refillList)
            refill(*window);
}

void TPlot11Win::CmTool(UINT id) {
    if (const ToolCommand* command = FindToolCommand(id))
        OpenTool(command->tool, command->k);
}

void TPlot11Win::CeTool(TCommandEnabler& ce) {
    const ToolCommand* command = FindToolCommand(ce.GetId());
    // The null test must stand first, since the other two conditions read the command.
    ce.Enable(command && ProvidesTool(command->tool) && ToolHasGraphs(command->tool));
}

// ---- point entries ----

void TPlot11Win::NewPoint(std::int16_t system) {
    if (!HasRoom(true))
        return;
    const bool space = Dimension == kDimension3D;
    // AppendGraph raises LastIndex without a check, which is why HasRoom is asked first. The two
    // empty texts keep the starting texts of the type.
    AppendGraph(space ? kSpacePoint : kPlanePoint, 0, 1, {"2.54", "pi/3", "pi/4", "", ""});
    const int i = Inventory.LastIndex;
    PlotItem& point = Inventory[i];
    if (system == kPointComplex)
        point.SetText(0, "2.0+1.6i");
    // Replaces the pen width for new graphs that AppendGraph has just set.
    point.pen.penWidth = PointSize;
    point.arrowOption = system == kPointPolar || system == kPointSpherical; // angles given
    // True for all 3-D points, whatever their system: a spherical point has both this option and
    // arrowOption set, a plane polar point just arrowOption.
    point.polarOption = system == kPointCartesian || space;
    point.polynomial = 0;
    point.altMode = system == kPointComplex;
    point.typeChoice = system;

    std::uint16_t changes = 0;
    DialogPosition unused;
    // Plane points also use the slot of the space point, so both kinds share one remembered dialog
    // position. Without a slot the position goes into a local that is thrown away.
    const int slot = KindIndex(kSpacePoint);
    DialogPosition& position = slot >= 0 ? DialogPositions[slot] : unused;
    const int result = [&] {
        // The scope ends with the lambda, so the inventory dialog is free again before the entry
        // is dropped or drawn.
        const InventoryEditScope editing(*this);
        return RunEquationDialog(i, "EQUA309", position, changes);
    }();
    if (result != IDOK) {
        // Cancelling takes back what AppendGraph did. GraphCounter has not advanced yet, so the
        // next new graph gets the colour this one had.
        point.Free();
        Inventory.Name(i).Clear();
        --Inventory.LastIndex;
        return;
    }
    ++GraphCounter;
    // LastIndex 0 means that this point is the first entry of the window; an otherwise empty 3-D
    // window then gets its axes.
    if (space && Inventory.LastIndex == 0) {
        Axes.axesShown = true;
        UpdateMenuChecks(false);
    }
    CompileEntry(i);
    AddGraphLabel();
    // A 3-D window goes through its change hook, while a 2-D window can add the one point to its
    // cached picture.
    if (space)
        GraphChanged(i, true);
    else
        DrawNewGraph(i);
    UpdateMenuState(true);
    SetFocus();
}
