#pragma once
// TPlotSWin: the linked 3-D window that a 3-D window's "Fenster ..." and the 2-D window's
// solids of revolution and section solids open; a popup with caption and sizing border, closed
// through its own menu. It starts empty from the stored defaults and stores them when it
// closes; the linking itself comes with the linked-window work.
#include <cstdint>

#include "plot3d/PlotRWin.h"

class TPlotSWin : public TPlotRWin {
public:
    TPlotSWin(TWindow* parent, const char* title);
    ~TPlotSWin() override;

    void SetupWindow() override;
    void Destroy(int retVal = 0) override;

    // 1 when a 3-D window's "Fenster ..." opened this window, else 0.
    std::uint8_t Linked = 0;
};
