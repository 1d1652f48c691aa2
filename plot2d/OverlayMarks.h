#pragma once
// What the tool dialogs of the 2-D window draw over its graphs in the overlay pass beyond their
// result marks. A tool joins by registering, for its slot, how it draws its own marks; the pass
// asks only dialogs that exist and are shown. A tool that has not joined draws nothing.
#include "plot2d/ToolLaunchers.h"

class TDC;
class TPlotCWin;

// Draws a shown dialog's own marks with its own pens.
using OverlayDrawer = void (*)(TPlotCWin& window, TDC& dc, TDlg& dialog);

// Where a drawer runs in the pass: before the polynomial points and the Riemann strips, or
// after the result marks.
enum class OverlayPlace { Early, Late };

// A registration replaces the slot's earlier one; null removes it.
void RegisterOverlayDrawer(ToolSlot slot, OverlayPlace place, OverlayDrawer draw);

OverlayDrawer OverlayDrawerOf(ToolSlot slot, OverlayPlace place);
