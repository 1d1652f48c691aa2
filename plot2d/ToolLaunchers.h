#pragma once
// The tool dialogs of the 2-D window: one slot per dialog kind, the commands that launch them
// with the graph types each accepts, and the registry through which a dialog class joins.
//
// A launcher builds its slot's dialog on first use and shows it again afterwards. The class of
// each slot is registered once (RegisterToolDialog) with a maker and its optional steps; a
// command whose slot has no class yet stays greyed.
#include <cstdint>
#include <memory>
#include <span>

#include "platform/Win32Defs.h"

class TDlg;
class TPlotCWin;

enum class ToolSlot {
    Ivp11,     // dy/dx trajectories "IVP11"
    Trace,     // "TRACE"
    Zero,      // "ZEROS"
    Inter,     // "INTER"
    Extrema,   // "EXTREMES"
    Shade,     // "SHADE"
    Riemann,   // "RIEM"
    Roulette,  // "ROUL"
    Evolute,   // "EVOL"
    Revolve,   // "REVOLVE"
    Sector,    // "AREA"
    Section,   // "SECTION"
    SurfRev,   // "SURFREV"
    Reflect,   // "REFLECT"
    Rotate,    // "ROTATE"
    Translate, // "TRANSLATE"
    VolTwo,    // "VOLTWO"
    Ivp10,     // dy/dt trajectories "IVP10"
    Ivp12,     // sequence start values "IVP12"
    Region,    // regions defined by inequalities "CENTROID"
    Count
};
inline constexpr int kToolSlotCount = static_cast<int>(ToolSlot::Count);
constexpr int ToSlotIndex(ToolSlot slot) {
    return static_cast<int>(slot);
}

// How a launcher shows its dialog.
enum class LaunchKind {
    Tool,         // shown and brought to the top
    InitialValue, // hides the other initial-value dialogs and starts mouse trajectories
};

// Graph types ended by -1; an empty list where a tool takes none.
using TypeList = std::span<const int>;

// One tool command: its slot, template and the graph types its dialog lists; the types whose
// presence enables it (either list); for the initial-value tools the current graph it works
// on (0 systems, 1 dy/dx, 2 sequences) instead.
struct ToolLaunch {
    UINT command;
    ToolSlot slot;
    const char* templateName;
    TypeList types;
    TypeList enabledBy;
    TypeList enabledByToo;
    LaunchKind kind = LaunchKind::Tool;
    int currentGraph = -1;
};

// The tool commands of the 2-D window; null for a command that launches nothing.
const ToolLaunch* FindToolLaunch(UINT command);

// What a slot's dialog class provides. Only make is required.
struct ToolDialogClass {
    // A new dialog for the launch, not yet created; the window adopts it. current is the
    // window's current graph for the initial-value tools, else null.
    using Make = std::unique_ptr<TDlg> (*)(TPlotCWin& window, const ToolLaunch& launch,
                                           std::int16_t* current);
    using Step = void (*)(TDlg& dialog);
    using CommandStep = void (*)(TDlg& dialog, UINT command);
    Make make = nullptr;
    CommandStep beforeShow = nullptr; // every call, before the dialog is shown (its mode)
    Step afterShow = nullptr;         // every call, after it was shown (the next result)
    Step reshow = nullptr;            // shown again after it was hidden (its start values)
    Step refresh = nullptr;           // a parameter value changed
    Step refillList = nullptr;        // the inventory changed
    Step inventoryChanged = nullptr;  // entries were deleted or changed in bulk
};

// The class of a dialog made from the window and its launch whose graph list follows every
// change of the inventory (its RefillList).
template <class Dialog>
ToolDialogClass RefillingDialogClass() {
    ToolDialogClass c;
    c.make = [](TPlotCWin& w, const ToolLaunch& launch, std::int16_t*) -> std::unique_ptr<TDlg> {
        return std::make_unique<Dialog>(w, launch);
    };
    c.refillList = [](TDlg& d) { static_cast<Dialog&>(d).RefillList(); };
    c.inventoryChanged = c.refillList;
    return c;
}

// The class of a slot; a class registered again replaces the earlier one.
void RegisterToolDialog(ToolSlot slot, const ToolDialogClass& dialogClass);
const ToolDialogClass& ToolDialogClassOf(ToolSlot slot);
