#pragma once
// A drag: the left button held down in a window while a handler follows the mouse (a rubber
// band, a text or a point carried along, a cursor). It is a run of the window (platform/Run.h):
// the run takes the mouse and gives it back at its end, and the window's other input waits for
// it. Between two mouse messages the drag sleeps until the next one arrives, so that a mouse
// held still costs no processor time, and a move is answered as soon as it comes.
#include <functional>

#include "platform/Geometry.h"

class TRun;

// Follows the mouse in the run's window from the press at `start`: takes the mouse through the
// run and hands every move with the left button held to `moved` (the point in client
// coordinates), until the left button is released, a mouse message comes without it (the release
// went to another program), another window takes the mouse or the window closes. Other mouse
// messages of the window (the right button, a double click) are taken and left. Returns where
// the drag ended: the point of the release or of the message without the button, else the last
// point seen.
TPoint FollowDrag(TRun& run, TPoint start, const std::function<void(TPoint)>& moved = {});
