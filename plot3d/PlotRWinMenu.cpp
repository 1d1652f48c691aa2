// The 3-D window's command table with the enablers of its menus, the refresh after every
// change of the inventory and the closing of tool dialogs whose graphs are gone.
#include "framework/dialogs/Dlg.h"
#include "framework/docwin/PasswordBlock.h"
#include "graphcore/ComboDlg.h"
#include "plot3d/Commands3D.h"
#include "plot3d/PlotRWin.h"
#include "resources/Ids.h"

namespace {

// Shared by CommandCondition and CloseToolDialogs, so the slices command is greyed under the same
// rule that closes its dialog.
constexpr std::initializer_list<std::uint16_t> kSurfaceTypes{301, 302, 303, 306, 307, 315, 316};

} // namespace

// Looks an event up in this window's own table first and asks TPlotQWin only when nothing matches,
// so an entry here takes precedence over one of the base class for the same command.
bool TPlotRWin::Find(TEventInfo& ev) {
    using Table = TResponseTable<TPlotRWin>;
    // The commands that the pieces of the window answer (Commands3D.h).
    const auto piece = [](UINT id) {
        // A range of a single id. All these commands share one handler and one enabler, which tell
        // them apart by the id and look up the function through Command3DHandlerOf.
        return Table::CommandRange(id, id, &TPlotRWin::CmCommand3D, &TPlotRWin::CeCommand3D);
    };
    // Built once, on the first call, and shared by all windows of the class. It holds only ids and
    // member pointers; the window itself is passed in at each lookup.
    static const Table table{
        // new entries
        piece(kCmNew3Explicit),
        piece(kCmNew3Cylindrical),
        piece(kCmNew3Parametric),
        piece(kCmNew3Curve),
        piece(kCmNew3Implicit),
        piece(kCmNew3Tube),
        piece(kCmNew3Segment),
        piece(kCmNew3Point),
        piece(kCmNew3System),
        piece(kCmNew3Recursion),
        piece(kCmNew3CylindricalPoint),
        piece(kCmNew3SphericalPoint),
        piece(kCmNew3Plane),
        piece(kCmNew3Spherical),
        piece(kCmMeridian),
        // view, box, observer and drawing mode
        piece(kCmSetAxisLength),
        piece(kCmShowAxisNames),
        piece(kCmAxisArrows),
        piece(kCmBoxVisible),
        piece(kCmShowCoordinates),
        piece(kCmCubic),
        piece(kCmBoxWidthScreen),
        piece(kCmBoxWidthPrint),
        piece(kCmDashed),
        piece(kCmHideEdges),
        piece(kCmTurnUp),
        piece(kCmTurnDown),
        piece(kCmTurnRight),
        piece(kCmTurnLeft),
        piece(kCmTurnAngle),
        piece(kCmTrip),
        piece(kCmPhotoCount),
        piece(kCmViewerIn),
        piece(kCmViewerOut),
        piece(kCmViewerFar),
        piece(kCmIsometric),
        piece(kCmViewerCoordinates),
        piece(kCmFitScene),
        piece(kCmFastDrawing),
        piece(kCmSlowDrawing),
        piece(kCmTestParametric),
        piece(kCmRotateAboutAxis),
        // tools
        piece(kCmDoubleIntegral),
        piece(kCmSurfaceArea),
        piece(kCmTrace),
        piece(kCmSlices),
        piece(kCmIvpSequence),
        piece(kCmIvpSystem),
        piece(kCmIntersections),
        piece(kCmIntersectionCurve),
        piece(kCmFluxIntegral),
        piece(kCmStereogram),
        Table::EnablerOnly(kCmMouseTrajectories, &TPlotRWin::CeMouseTrajectories),
    };
    return table.Find(*this, ev) || TPlotQWin::Find(ev);
}

// ---- enablers ----

bool TPlotRWin::HasGraphOfTypes(std::initializer_list<std::uint16_t> types) const {
    return FindGraphOfTypes(types) >= 0;
}

// The counts are added type by type, so a type named twice in the list would be counted twice.
int TPlotRWin::CountGraphsOfTypes(std::initializer_list<std::uint16_t> types) const {
    int n = 0;
    for (std::uint16_t type : types)
        n += CountEntriesOfKind(type);
    return n;
}

bool TPlotRWin::CommandCondition(UINT command) const {
    // Relies on the ids of the new-entry commands lying between these two. With a capacity of 100
    // the last permitted state is LastIndex 98, and the new entry then takes index 99.
    if (command >= kCmNew3Explicit && command <= kCmNew3Spherical)
        return Inventory.LastIndex < Inventory.Capacity() - 1;
    switch (command) {
    // Reads the index stored by UpdateMenuState, not the inventory, so that method has to run
    // after entries come or go.
    case kCmIvpSystem: return ToolSelections[0] >= 0;
    case kCmIvpSequence: return ToolSelections[2] >= 0;
    case kCmIntersections: return HasGraphOfTypes({301, 305, 315}) && HasGraphOfTypes({304});
    case kCmStereogram: return HasGraphOfTypes({301, 302});
    case kCmDoubleIntegral: return HasGraphOfTypes({301});
    case kCmSurfaceArea: return HasGraphOfTypes({303});
    case kCmTrace: return HasGraphOfTypes({304});
    case kCmIntersectionCurve:
        // At least two surfaces, and not all of type 305: two 305 entries give 2 and 0 and stay
        // greyed, while a 301 with a 305 gives 2 and 1 and is allowed.
        return CountGraphsOfTypes({301, 305, 315}) >= 2 && CountGraphsOfTypes({301, 315}) >= 1;
    case kCmTrip: return Inventory.LastIndex >= 0;
    case kCmSlices:
    case kCmFastDrawing:
    case kCmSlowDrawing: return HasGraphOfTypes(kSurfaceTypes);
    default: return true;
    }
}

void TPlotRWin::CeCommand3D(TCommandEnabler& ce) {
    // Both must hold: a handler is registered for the id, and the inventory meets the command's
    // condition.
    ce.Enable(Command3DHandlerOf(ce.GetId()) != nullptr && CommandCondition(ce.GetId()));
}

void TPlotRWin::CmCommand3D(UINT command) {
    if (const Command3DHandler handler = Command3DHandlerOf(command))
        handler(*this, command);
}

void TPlotRWin::CeMouseTrajectories(TCommandEnabler& ce) {
    ce.Enable(TrajectorySurface() >= 0);
}

// ---- menu state ----

void TPlotRWin::UpdateMenuState(bool selectLast) {
    RefillInventory(selectLast);
    RefillSharedTool(SharedTool::Distance);
    RefillSharedTool(SharedTool::ArcLength);
    RefillSharedTool(SharedTool::LineIntegral);
    if (TraceTrajDialog)
        TraceTrajDialog->RefillList();
    // The static cast requires that both members only ever hold a TComboDlg. The dynamic casts
    // further down skip a null pointer or another dialog type by themselves.
    for (TDlg* dialog : {OdeCurveDialog, SequencesDialog})
        if (dialog)
            static_cast<TComboDlg*>(dialog)->RefillList();
    // While the lists are frozen these two dialogs keep their contents; the slices dialog below is
    // refilled regardless.
    if (!ToolListsFrozen())
        for (TDlg* tool : {IntersectionPointsDialog, SpaceTraceDialog})
            if (auto* lists = dynamic_cast<TComboDlg*>(tool))
                lists->RefillList();
    if (auto* slices = dynamic_cast<TComboDlg*>(SlicesDialog))
        slices->RefillList();
    RefillTool3DLists();
    // The first entry of type 310 goes to element 0 and the first of type 312 to element 2,
    // negative when there is none; element 1 is left alone.
    ToolSelections[0] = static_cast<std::int16_t>(FindGraphOfTypes({310}));
    ToolSelections[2] = static_cast<std::int16_t>(FindGraphOfTypes({312}));
    // A protected, still locked document stops here, after the lists are up to date.
    // InventoryPending stays set, so a call after unlocking can still show the inventory.
    if ((ProtectionFlags & kProtectInventory) != 0 && !Unlocked)
        return;
    if (InventoryPending || InventoryShown()) {
        ShowInventory();
        InventoryPending = false;
    }
}

void TPlotRWin::CloseToolDialogs(bool all) {
    TPlotQWin::CloseToolDialogs(all);
    // True when everything is to close or when no entry of the listed types is left; one remaining
    // entry of one of them keeps the dialog.
    const auto gone = [&](std::initializer_list<std::uint16_t> types) {
        return all || !HasGraphOfTypes(types);
    };
    if (gone(kSurfaceTypes))
        CloseDialog(SlicesDialog);
    if (gone({301, 302}))
        CloseDialog(StereogramDialog);
    if (gone({310}))
        CloseDialog(OdeCurveDialog);
    if (gone({312}))
        CloseDialog(SequencesDialog);
    if (gone({304}))
        CloseDialog(SpaceTraceDialog);
    if (gone({301}))
        CloseDialog(DoubleIntegralDialog);
    if (gone({303}))
        CloseDialog(SurfaceAreaDialog);
    // This tool needs an entry from both groups, as in CommandCondition, so losing either group
    // closes it.
    if (gone({301, 305, 315}) || gone({304}))
        CloseDialog(IntersectionPointsDialog);
    CheckLevelDialog(gone({301, 305}));
    // Closes only when neither type is left, so a single 303 entry keeps it open. The pointer is a
    // TDialog, which CloseDialog cannot take, so its steps are repeated here in the same order.
    if (FluxIntegralDialog && gone({310, 303})) {
        TDialog* closing = FluxIntegralDialog;
        FluxIntegralDialog = nullptr;
        closing->Destroy(IDCANCEL);
    }
    if (gone({317})) {
        // The course window is only hidden, so it can be shown again for a later curve; Destroy is
        // what closes it.
        HideCourseWindow();
        CloseDialog(IntersectionCurveDialog);
    }
}
