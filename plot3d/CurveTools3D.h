#pragma once
// The 3-D window's tools on space curves: the trace "Graphverlauf ..." and the points where a
// curve meets a surface "Schnittpunkte ...".
class TPlotRWin;

// Command 708: the trace dialog of space curves ("TRACE3"), made at its first use; every use
// shows it and lets it choose its curve again.
void CmTrace3D(TPlotRWin& window);

// Registers the commands 708 and 710 with the 3-D window.
void RegisterCurveTools3D();
