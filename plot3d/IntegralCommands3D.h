#pragma once
// The 3-D window's integral commands: "Integriere f(x,y) dxdy ..." and "Flächeninhalt ..."
// (TRiem3Dlg in its two modes) and "Flächenintegral ..." (the shared flux dialog).

// Registers their handlers with the window's command table (Commands3D.h).
void RegisterIntegral3DCommands();
