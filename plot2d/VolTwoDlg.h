#pragma once
// T2VolDlg ("VOLTWO", "Rotationsvolumen"): the volume of the solid that the region between the
// graphs f (first list) and g (second list), both y = f(x), sweeps over the window's interval
// turning about the line "y =" c or c "= x" (radio buttons 251, 252; c in field 214). The data
// row goes to f, with the default label.
#include <cstdint>
#include <memory>
#include <span>

#include "plot2d/ToolLaunchers.h"
#include "tools/PreRiemDlg.h"

class TEdit;
class TRadioButton;

class T2VolDlg : public TPreRiemDlg {
public:
    T2VolDlg(TPlotWin& window, std::span<const int> types);
    ~T2VolDlg() override;

    // The base set-up, then "y =" checked and the axis at 0.0.
    void SetupWindow() override;
    // The interval, then the axis value c.
    std::uint16_t ReadInterval() override;
    // Washers about y = c (f below g counts negative), shells about x = c (both sides of the
    // axis, their overlap once).
    std::uint16_t Compute() override;

private:
    Real axisValue_ = 0;
    std::unique_ptr<TRadioButton> horizontal_;
    std::unique_ptr<TRadioButton> vertical_;
    std::unique_ptr<TEdit> axis_;
};

// The class of the VOLTWO slot.
ToolDialogClass VolTwoDlgClass();
