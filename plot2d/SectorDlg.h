#pragma once
// TSectorDlg ("AREA", "Sektorfläche"): the area that the ray from the origin sweeps along the
// chosen curve (201, 202, 203) over the window's interval, kept as a data row "Fläche".
#include <cstdint>
#include <span>

#include "plot2d/ToolLaunchers.h"
#include "tools/PreRiemDlg.h"

class TSectorDlg : public TPreRiemDlg {
public:
    TSectorDlg(TPlotWin& window, std::span<const int> types);

    std::uint16_t Compute() override;
};

// The class of the AREA slot.
ToolDialogClass SectorDlgClass();
