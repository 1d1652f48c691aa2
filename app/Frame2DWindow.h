#pragma once
// The 2-D frame as a window of its own: the coordinate system on a white plane. It opens from
// the launcher's "2-dim" until the 2-D graph window takes its place.
#include "framework/frame2d/ZEBWing.h"

class TFrame2DWindow : public TZEBWing {
public:
    TFrame2DWindow(TWindow* parent, const char* title);
    void Paint(TDC& dc, bool erase, TRect& rect) override;
    void EvSize(UINT sizeType, const TSize& size) override;
};
