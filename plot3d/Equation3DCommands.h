#pragma once
// The commands of the 3-D window's menu "Gleichung" that create entries: the new-equation
// commands of every 3-D type, the three point commands and the meridian.

// Registers their handlers with the window's command table (Commands3D.h).
void RegisterEquation3DCommands();
