#pragma once
// What a graph window and the linked window it opens share: the start of the linked window
// and the parameter values that follow the opener.
#include "framework/launcher/WindowKinds.h"

class TPlot1Win;
class TZEBWin;

// A linked window starts with a notes window, opens no document and reads the stored settings
// unless its opener uses the defaults.
StartOptions LinkedWindowStart(const TZEBWin& opener, bool notesWindow);
// The values (real and imaginary parts) of the 27 parameter slots; the limits stay.
void CopyParameterValues(const TPlot1Win& from, TPlot1Win& to);
// The value of the slot (0..26) goes to the linked window, which is restored when minimised
// and drawn again; another slot changes nothing.
void PassParameterOn(const TPlot1Win& from, TPlot1Win& to, int slot);
