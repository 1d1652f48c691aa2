#pragma once
// The trace dialog in the 2-D window: the class its launcher makes, and its marks over the
// graphs, which the window's overlay pass draws.
class TDC;
class TPlotCWin;
struct ToolDialogClass;

// The trace slot's class: the dialog on y = f(x), polar and parametric curves, kept following
// parameter changes and inventory changes.
const ToolDialogClass& TraceDialogClass();

// While the trace dialog is shown and has its graph: the cursor, then the secant with its
// reference point and the tangent as their boxes ask, with the osculating circle from degree 2
// on. With neither box checked its info text is emptied.
void DrawTraceMarks(TPlotCWin& window, TDC& dc);
