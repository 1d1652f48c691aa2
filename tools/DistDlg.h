#pragma once
// TDistDlg: the distance of two point entries, chosen in the two graph lists, shown in the
// window's number format ("?" when a point is undefined for the current parameters). The
// window computes it again after every parameter change while the dialog is shown.
#include <memory>

#include "graphcore/ComboDlg.h"

class TPlot1Win;
class TPlot11Win;
class TStatic;

class TDistDlg : public T2ComboDlg {
public:
    TDistDlg(TPlot1Win& window, std::span<const int> types);
    ~TDistDlg() override;

    bool Find(TEventInfo& ev) override;
    // Command 91 "Abstand": static 231 shows the distance of the two chosen points.
    void ComputeDistance();

private:
    TPlot1Win& window_;
    std::unique_ptr<TStatic> result_;
};

// The shared tool's maker (type 209 in a 2-D window, 309 in a 3-D one), its step after a
// parameter change and its step after the inventory changed.
std::unique_ptr<TWindow> MakeDistDlg(TPlot11Win& window);
void RefreshDistDlg(TWindow& dialog);
void RefillDistDlg(TWindow& dialog);
