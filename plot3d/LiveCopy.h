#pragma once
// Shows a drawing in progress in its window: the drawing (done off the screen, into the picture
// the window keeps) is copied, the overlays go on the copy, never into the drawing, and the copy
// goes to the window.
#include "platform/DC.h"
#include "platform/GdiObjects.h"

class TPlotQWin;

class LiveCopy {
public:
    LiveCopy(TPlotQWin& w, TDC& drawing);
    ~LiveCopy();
    LiveCopy(const LiveCopy&) = delete;
    LiveCopy& operator=(const LiveCopy&) = delete;

    // The drawing so far, with the overlays, in the window.
    void Show();

private:
    TPlotQWin& w_;
    TDC& drawing_;
    TClientDC window_;
    TBitmap bitmap_;
    TMemoryDC copy_;
};
