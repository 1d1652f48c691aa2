#pragma once
// The commands of the 3-D window that its pieces bring (new equations, view, observer, tools):
// a piece registers the handler of each of its commands once; the window's menu offers a
// command only while a handler is registered and the command's condition holds.
#include "platform/Win32Defs.h"

class TPlotRWin;

using Command3DHandler = void (*)(TPlotRWin& window, UINT command);

// A handler registered again replaces the earlier one.
void RegisterCommand3D(UINT command, Command3DHandler handler);
// The handler of the command, null while none is registered.
Command3DHandler Command3DHandlerOf(UINT command);
// The registrations of the window's pieces; done once, by the first 3-D window.
void RegisterCommands3D();
