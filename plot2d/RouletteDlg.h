#pragma once
// TRoulDlg ("ROUL", "Rollkurven"): a roulette of the chosen curve (201, 202, 203) from the
// fields min, Start, max, Radius and Arm, read as formulas, and the side the circle rolls on.
// TEvolDlg ("EVOL", "Evolute"): the evolute of the chosen curve.
#include <array>
#include <cstdint>
#include <memory>

#include "base/Complex.h"
#include "graphcore/ComboDlg.h"
#include "plot2d/ToolLaunchers.h"

class TEdit;
class TPlotCWin;
class TRadioButton;

// What the roulette dialog read.
struct RouletteInputs {
    Real min = 0;
    Real start = 0;
    Real max = 0;
    Real radius = 1;
    Real arm = 1;
    bool left = true;
};

class TRoulDlg final : public TComboDlg {
public:
    TRoulDlg(TPlotCWin& window, const ToolLaunch& launch);
    ~TRoulDlg() override;

    // min 0.0, Start 0.0, max 2pi, Radius 1.0, Arm 1.0, "Linke Seite".
    void SetupWindow() override;
    bool Find(TEventInfo& ev) override;
    // The fields in order, each a formula; the first error stops the reading: a field that
    // does not evaluate, 17 for a value that is no finite number, 6 when min <= Start <= max
    // with min < max does not hold or the radius is below 1e-16. 0 when all were read.
    std::uint16_t ReadInputs();
    // The roulette from the fields, or the message why it cannot be made.
    void CmDraw();

    RouletteInputs Inputs;

private:
    TPlotCWin& plot_;
    std::array<std::unique_ptr<TEdit>, 5> fields_;
    std::unique_ptr<TRadioButton> left_;
    std::unique_ptr<TRadioButton> right_;
};

class TEvolDlg final : public TComboDlg {
public:
    TEvolDlg(TPlotCWin& window, const ToolLaunch& launch);
    bool Find(TEventInfo& ev) override;
    // The evolute of the chosen curve, or the message why it cannot be made.
    void CmDraw();

private:
    TPlotCWin& plot_;
};

ToolDialogClass RouletteDialogClass();
ToolDialogClass EvoluteDialogClass();
