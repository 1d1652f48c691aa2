#pragma once
// TPlot0Win: the graph layer above TPlotWin that paints the window, adapts the view to a new
// client size, serves printing, metafile and bitmap output, dispatches the mouse buttons by the
// mouse mode and keeps the equation labels (one per inventory entry).
#include <array>
#include <cstdint>

#include "graphcore/PlotWin.h"

// A region list of the shading tools; they own its contents.
struct ShadeRegionList;

inline constexpr std::int16_t kDefaultStepCount = 50;
inline constexpr std::uint16_t kXorModeFirst = 891;

class TPlot0Win : public TPlotWin {
public:
    TPlot0Win(TWindow* parent, const char* title, PlotInventory* sharedInventory = nullptr);
    ~TPlot0Win() override;

    // ---- fields ----
    std::uint8_t ShadeToolFlag = 0; // kept for the shading tools
    std::uint8_t ShadeOption = 0;   // a shading option of the 2-D window, saved in the document
    std::uint8_t ColourFill = 0;    // "Färben statt Schraffieren"
    std::int16_t ShadeParameter = 3;
    // The mixing mode of colour-filled shadings: 891, 892 or 893.
    std::uint16_t XorMode = kXorModeFirst;
    std::array<ShadeRegionList*, 3> RegionLists{};
    // The step count new entries get.
    std::int16_t DefaultStepCount = kDefaultStepCount;
    // Set after a document was read: the next paint brings the menu up to date.
    bool MenuRefreshPending = false;
};
