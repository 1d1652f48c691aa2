#pragma once
// The dialogs and windows of the tools that the 2-D and 3-D windows share (arc length, distance,
// line integrals, check data, point lists, combinations, point sequences).
//
// Each tool's class joins once through RegisterSharedTool, from the layer that defines it; the
// window makes the tool's dialog at its first command, keeps it, and shows it again afterwards.
// A tool whose class has not joined keeps its command greyed.
#include <memory>

#include "graphcore/Plot11Win.h"

struct SharedToolClass {
    // A new dialog or window for the tool, not yet created; the window adopts it.
    using Make = std::unique_ptr<TWindow> (*)(TPlot11Win& window);
    using Step = void (*)(TWindow& tool);
    Make make = nullptr;
    Step reshow = nullptr;       // shown again after it was hidden
    Step refresh = nullptr;      // a parameter value changed while it is shown
    Step refillList = nullptr;   // the inventory changed: its graph lists are filled again
    Step marksChanged = nullptr; // marked points were added or removed
};

// The class of a tool; a class registered again replaces the earlier one. The time windows are
// not kept here.
void RegisterSharedTool(SharedTool tool, const SharedToolClass& toolClass);
const SharedToolClass& SharedToolClassOf(SharedTool tool);
