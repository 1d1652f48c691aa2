#pragma once
// What the tool dialogs of the 2-D window put over its graphs in the overlay pass. A tool joins
// by registering, for its slot, how its result point is read or how it draws its own marks;
// the pass asks only dialogs that exist and are shown. A tool that has not joined draws nothing.
#include <optional>

#include "base/PlaneGeometry.h"
#include "plot2d/ToolLaunchers.h"

class TDC;
class TPlotCWin;

// The point a shown dialog marks with the result pen (colour slot 1), none while it has none.
using ResultMarkReader = std::optional<Point2> (*)(const TDlg& dialog);
// Draws a shown dialog's own marks with its own pens.
using OverlayDrawer = void (*)(TPlotCWin& window, TDC& dc, TDlg& dialog);

// Where a drawer runs in the pass: before the polynomial points and the Riemann strips, or
// after the result marks.
enum class OverlayPlace { Early, Late };

// A registration replaces the slot's earlier one; null removes it.
void RegisterResultMark(ToolSlot slot, ResultMarkReader read);
void RegisterOverlayDrawer(ToolSlot slot, OverlayPlace place, OverlayDrawer draw);

ResultMarkReader ResultMarkOf(ToolSlot slot);
OverlayDrawer OverlayDrawerOf(ToolSlot slot, OverlayPlace place);
