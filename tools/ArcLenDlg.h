#pragma once
// TArcLenDlg: the arc length of a curve (y = f(x), polar, parametric, space curve) over the
// interval of the interval dialogs, by Simpson's rule; the rows it records are labelled
// "Bogenlänge".
#include <memory>

#include "tools/PreRiemDlg.h"

class TPlot11Win;
class TWindow;

inline constexpr std::uint16_t kArcLengthRowKind = 53;

class TArcLenDlg : public TPreRiemDlg {
public:
    TArcLenDlg(TPlotWin& window, std::span<const int> types);

    // One graph is integrated: the second list stays hidden.
    void SetupControls() override;
    std::uint16_t Compute() override;
};

// The shared tool's maker and its step after the inventory changed.
std::unique_ptr<TWindow> MakeArcLenDlg(TPlot11Win& window);
void RefillArcLenDlg(TWindow& dialog);
