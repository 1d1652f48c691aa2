#pragma once
// Keyboard polling for long work on the user-interface thread: a drawing loop, a search or an
// animation asks between its steps whether a key was pressed for its window. The loop runs in a
// TRun (platform/Run.h), opened by its handler: keys wait for the polls while it lasts; they
// count when pressed in the window or in a window it owns, such as its inventory dialog, and the
// abort key A also when pressed in any other window of the program (kAbortKey). An accelerator
// of the window stops the run as A does, at the first poll of any kind, and its command runs once
// the run has ended, in its place among the keys that waited. Once A was taken, every poll of the
// run's command answers A. A poll outside a run is a programming error.
#include "platform/Messages.h"
#include "platform/Run.h"

class TWindow;

// Takes one pending key press of the window without waiting; 0 when there is none. An
// accelerator of the window gives kAbortKey, so that it aborts the running work, and its command
// runs once the loop has ended. Otherwise the result is the character the key produces, or its
// key code when it produces none (function and cursor keys); a..z arrive as A..Z. Everything
// else waiting for the window (mouse, paint) stays queued for after the loop.
int PollKey(TWindow& window);

// The polled code with the lower-case letters raised to capitals (97..122 less 32).
int FoldPolledKey(int code);

// The poll of a loop that takes no keys but the stop (an evaluation, a step of a redraw): takes a
// pending press of A or of an accelerator of the window, true when there was one. Either ends the
// run as A does; the accelerator's command runs once the run has ended. Other keys and input stay
// queued for the loop's own polls or for after the loop.
bool PollForAbort(TWindow& window);
