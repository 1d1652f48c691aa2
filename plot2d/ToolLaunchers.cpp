// The tool-dialog launchers of the 2-D window and the hooks that look after the open dialogs:
// refresh after a parameter change, the graph of the initial-value dialog in use, and the
// deletion of dialogs whose graphs have gone.
#include "plot2d/ToolLaunchers.h"

#include <algorithm>
#include <array>

#include "framework/dialogs/Dlg.h"
#include "plot2d/LBDatDlg.h"
#include "plot2d/PlotCWin.h"
#include "resources/Ids.h"

namespace {

// Graph type lists, each ended by -1.
constexpr int kExplicit[] = {201, -1};
constexpr int kCurves[] = {201, 202, 203, -1};
constexpr int kCurvesAndSegments[] = {201, 202, 203, 205, -1};
constexpr int kZeroGraphs[] = {201, 205, 208, -1};
constexpr int kCrossingGraphs[] = {201, 202, 203, 204, 205, 208, -1};
constexpr int kImplicit[] = {204, -1};
// The two lists that follow split this one without overlap; a type added here belongs in one of
// them too, or a graph of that type alone would not enable the command.
constexpr int kMovable[] = {201, 202, 203, 204, 205, 208, 209, 210, 211, 212, -1};
constexpr int kMovableCurves[] = {201, 202, 203, 204, 205, -1};
constexpr int kMovableOthers[] = {208, 209, 210, 211, 212, -1};
constexpr int kTranslatable[] = {201, 203, 204, 205, 208, 209, -1};
constexpr int kTranslatableCurves[] = {201, 203, 204, 205, -1};
constexpr int kLinesAndPoints[] = {208, 209, -1};
constexpr int kSystems[] = {210, -1};
constexpr int kDyDx[] = {211, -1};
constexpr int kSequences[] = {212, -1};

// Indices into TPlot11Win::ToolSelections.
constexpr int kCurrentSystem = 0;
constexpr int kCurrentDyDx = 1;
constexpr int kCurrentSequence = 2;

using enum ToolSlot;
// No graph matches an empty list, so HasGraphOfTypes gives false for it.
constexpr TypeList kNone{};

// Commands must be unique, since FindToolLaunch takes the first match, but slots need not be: the
// two Riemann commands share one dialog, and so do the volume and surface of revolution. The
// initial-value rows need no enabling lists, because ToolAvailable decides them by the current
// graph.
const ToolLaunch kLaunches[] = {
    {kCmRiemannOne, Riemann, "RIEM", kExplicit, kExplicit, kNone},
    {kCmRiemannTwo, Riemann, "RIEM", kExplicit, kExplicit, kNone},
    {kCmRoulettes, Roulette, "ROUL", kCurves, kCurves, kNone},
    {kCmEvolute, Evolute, "EVOL", kCurves, kCurves, kNone},
    {kCmVolumeOfRevolution, Revolve, "REVOLVE", kCurves, kCurves, kNone},
    {kCmSurfaceOfRevolution, Revolve, "REVOLVE", kCurves, kCurves, kNone},
    {kCmVolumeTwo, VolTwo, "VOLTWO", kExplicit, kExplicit, kNone},
    {kCmSectorArea, Sector, "AREA", kCurves, kCurves, kNone},
    {kCmSectionSolid, Section, "SECTION", kExplicit, kExplicit, kNone},
    {kCmCurveRotate, SurfRev, "SURFREV", kCurvesAndSegments, kCurvesAndSegments, kNone},
    {kCmZeros, Zero, "ZEROS", kZeroGraphs, kExplicit, kNone},
    {kCmExtremes, Extrema, "EXTREMES", kCurves, kCurves, kNone},
    {kCmIntersections, Inter, "INTER", kCrossingGraphs, kCrossingGraphs, kNone},
    {kCmTrace, Trace, "TRACE", kCurves, kCurves, kNone},
    {kCmShade, Shade, "SHADE", kExplicit, kExplicit, kNone},
    {kCmRegions, Region, "CENTROID", kNone, kImplicit, kNone},
    {kCmReflect, Reflect, "REFLECT", kMovable, kMovableCurves, kMovableOthers},
    {kCmRotate, Rotate, "ROTATE", kMovable, kMovableCurves, kMovableOthers},
    {kCmTranslate, Translate, "TRANSLATE", kTranslatable, kTranslatableCurves, kLinesAndPoints},
    {kCmIvpSystem, Ivp10, "IVP10", kSystems, kNone, kNone, LaunchKind::InitialValue,
     kCurrentSystem},
    {kCmIvpDydx, Ivp11, "IVP11", kDyDx, kNone, kNone, LaunchKind::InitialValue, kCurrentDyDx},
    {kCmIvpSequence, Ivp12, "IVP12", kSequences, kNone, kNone, LaunchKind::InitialValue,
     kCurrentSequence},
};

std::array<ToolDialogClass, kToolSlotCount>& Registry() {
    // Made on the first call, so registration does not depend on the order in which static objects
    // are set up. Slots not yet registered hold an empty class, which the launchers test through
    // make.
    static std::array<ToolDialogClass, kToolSlotCount> classes{};
    return classes;
}

// The other initial-value dialogs a launcher hides, in order.
std::array<ToolSlot, 2> OtherInitialValueSlots(ToolSlot slot) {
    switch (slot) {
    case Ivp10: return {Ivp11, Ivp12};
    case Ivp11: return {Ivp10, Ivp12};
    // Ivp12, and any slot that is not an initial-value one.
    default: return {Ivp11, Ivp10};
    }
}

} // namespace

// Returns a pointer into the constant table, valid for the whole run, or null for a command that
// launches no tool.
const ToolLaunch* FindToolLaunch(UINT command) {
    const auto* it = std::find_if(std::begin(kLaunches), std::end(kLaunches),
                                  [command](const ToolLaunch& l) { return l.command == command; });
    return it == std::end(kLaunches) ? nullptr : it;
}

void RegisterToolDialog(ToolSlot slot, const ToolDialogClass& dialogClass) {
    // The index is not checked here: the slot must lie below kToolSlotCount.
    Registry()[static_cast<std::size_t>(ToSlotIndex(slot))] = dialogClass;
}

const ToolDialogClass& ToolDialogClassOf(ToolSlot slot) {
    return Registry()[static_cast<std::size_t>(ToSlotIndex(slot))];
}

// ---- the window's side ----

bool TPlotCWin::ToolDialogShown(ToolSlot slot) const {
    const TDlg* dialog = ToolDialog(slot);
    return dialog && !dialog->IsHidden();
}

bool TPlotCWin::HasGraphOfTypes(TypeList types) const {
    for (int i = 0; i <= Inventory.LastIndex; ++i)
        for (int type : types) {
            // The -1 ends only the pass over the types; the next inventory entry is still tried.
            if (type < 0)
                break;
            if (Inventory[i].type == type)
                return true;
        }
    return false;
}

// Precondition: the slot's class has a make function, which CmToolDialog has checked. An
// initial-value dialog receives a pointer to its element of ToolSelections, other dialogs null.
TDlg& TPlotCWin::MakeToolDialog(const ToolLaunch& launch) {
    std::int16_t* current = launch.currentGraph >= 0
                                ? &ToolSelections[static_cast<std::size_t>(launch.currentGraph)]
                                : nullptr;
    TDlg& dialog = Adopt(ToolDialogClassOf(launch.slot).make(*this, launch, current), true);
    // Entered before Create, so that a lookup of the slot during creation already finds the
    // dialog.
    ToolDialogs[static_cast<std::size_t>(ToSlotIndex(launch.slot))] = &dialog;
    dialog.Create();
    return dialog;
}

void TPlotCWin::CmToolDialog(UINT command) {
    const ToolLaunch* launch = FindToolLaunch(command);
    if (!launch || !ToolDialogClassOf(launch->slot).make)
        return;
    if (launch->kind == LaunchKind::InitialValue)
        LaunchInitialValueDialog(*launch);
    else
        LaunchToolDialog(*launch);
}

// A dialog is made on the first launch and reused afterwards, whether it is hidden or merely
// behind other windows. beforeShow also receives the command, the only thing that differs between
// two commands sharing a slot; afterShow runs once the dialog is visible and on top.
void TPlotCWin::LaunchToolDialog(const ToolLaunch& launch) {
    const ToolDialogClass& dialogClass = ToolDialogClassOf(launch.slot);
    TDlg* dialog = ToolDialog(launch.slot);
    if (!dialog)
        dialog = &MakeToolDialog(launch);
    if (dialogClass.beforeShow)
        dialogClass.beforeShow(*dialog, launch.command);
    dialog->ShowWindow(SW_SHOWNORMAL);
    dialog->SetHidden(false);
    dialog->BringWindowToTop();
    if (dialogClass.afterShow)
        dialogClass.afterShow(*dialog);
}

void TPlotCWin::LaunchInitialValueDialog(const ToolLaunch& launch) {
    TDlg* dialog = ToolDialog(launch.slot);
    // Only the dy/dt dialog puts its start values in again when it comes back from hiding.
    const bool hiddenBefore = dialog && launch.slot == Ivp10 && dialog->IsHidden();
    if (!dialog)
        dialog = &MakeToolDialog(launch);
    // Hiding the other two keeps at most one initial-value dialog in use, which lets
    // ToolDialogGraph stop at the first one shown.
    for (ToolSlot other : OtherInitialValueSlots(launch.slot))
        if (TDlg* d = ToolDialog(other))
            d->HideWindow();
    dialog->ShowWindow(SW_SHOWNORMAL);
    dialog->SetHidden(false);
    if (const auto reshow = ToolDialogClassOf(launch.slot).reshow; reshow && hiddenBefore)
        reshow(*dialog);
    MouseMode = kCmMouseTrajectories;
    UpdateMenuChecks(false);
    InvalidateLayer(kComposedLayer);
    Invalidate(false);
}

bool TPlotCWin::ToolAvailable(const ToolLaunch& launch) const {
    if (!ToolDialogClassOf(launch.slot).make)
        return false;
    // An initial-value tool needs a chosen graph, not just one of the right type: -1 means none is
    // chosen. For the other tools either list suffices, so a lone graph of type 208 enables
    // Reflect through its second list.
    if (launch.currentGraph >= 0)
        return ToolSelections[static_cast<std::size_t>(launch.currentGraph)] != -1;
    return HasGraphOfTypes(launch.enabledBy) || HasGraphOfTypes(launch.enabledByToo);
}

void TPlotCWin::CmMouseData() {
    // The dialog gets the address of MouseDataGraph and runs to its end before the next line reads
    // the choice; with -1 the mouse mode stays as it was.
    TLBDatDlg(*this, "LBDATA", &MouseDataGraph).Execute();
    if (MouseDataGraph != -1)
        MouseMode = kCmMouseCoordinates;
    UpdateMenuChecks(false);
}

void TPlotCWin::CeToolDialog(TCommandEnabler& ce) {
    const ToolLaunch* launch = FindToolLaunch(ce.GetId());
    // A command without a table row is disabled, and so is one whose class is not registered.
    ce.Enable(launch && ToolAvailable(*launch));
}

void TPlotCWin::ShowToolDialogs() {
    TPlotBWin::ShowToolDialogs();
    // Hidden dialogs are passed over, so their contents can be out of date until they are shown
    // again.
    for (ToolSlot slot : {Trace, Ivp10})
        if (const auto refresh = ToolDialogClassOf(slot).refresh; refresh && ToolDialogShown(slot))
            refresh(*ToolDialog(slot));
}

std::int16_t TPlotCWin::ToolDialogGraph() {
    constexpr std::pair<ToolSlot, int> kInUse[] = {
        {Ivp10, kCurrentSystem}, {Ivp11, kCurrentDyDx}, {Ivp12, kCurrentSequence}};
    // Gives -1 when none of the three is shown, and also when the one shown has no graph chosen.
    for (const auto& [slot, current] : kInUse)
        if (ToolDialogShown(slot))
            return ToolSelections[static_cast<std::size_t>(current)];
    return -1;
}

void TPlotCWin::CloseToolDialog(ToolSlot slot) {
    // A reference to the table's element, so that clearing it below empties the slot itself.
    TDlg*& dialog = ToolDialogs[static_cast<std::size_t>(ToSlotIndex(slot))];
    if (!dialog)
        return;
    // The slot is emptied before Destroy: a lookup during the closing finds no dialog, and a
    // nested call for the same slot returns at once.
    TDlg* closing = dialog;
    dialog = nullptr;
    closing->Destroy(IDCANCEL);
}

void TPlotCWin::CloseToolDialogs(bool all) {
    TPlotBWin::CloseToolDialogs(all);
    // Told first, while the dialog surely still exists; it may be closed further down.
    if (TDlg* inter = ToolDialog(Inter))
        if (const auto changed = ToolDialogClassOf(Inter).inventoryChanged)
            changed(*inter);
    // With all set, every group below counts as gone, whatever the inventory holds. Otherwise a
    // group closes when its last graph has gone: with only a graph of type 205 left, Zero closes,
    // although its own list holds 205, because its command needs a 201. Empty slots need no test,
    // since CloseToolDialog ignores them.
    const auto gone = [&](TypeList types) { return all || !HasGraphOfTypes(types); };
    if (gone(kExplicit))
        for (ToolSlot slot : {Zero, Shade, Riemann, Section})
            CloseToolDialog(slot);
    if (gone(kCurves))
        for (ToolSlot slot : {Extrema, Trace, SurfRev, Roulette, Evolute, Revolve, Sector})
            CloseToolDialog(slot);
    if (gone(kCrossingGraphs))
        CloseToolDialog(Inter);
    if (gone(kDyDx))
        CloseToolDialog(Ivp11);
    // The slots the graph core keeps in other windows: systems, sequences and regions.
    if (gone(kSystems))
        CloseToolDialog(Ivp10);
    if (gone(kSequences))
        CloseToolDialog(Ivp12);
    if (gone(kImplicit))
        CloseToolDialog(Region);
}
