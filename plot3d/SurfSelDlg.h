#pragma once
// "Schnittkurve für" ("EQUA317"): the modal choice of the two surfaces whose intersection
// curve the 3-D window draws. Both lists show the explicit and implicit surfaces and the
// planes in inventory order; OK checks and orders the pair (OrderSurfacePair) and stays open
// with the error when it is refused.
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/dialogs/Dlg.h"
#include "plot3d/IntersectionCurve.h"

class TComboBox;
class TPlotRWin;

class TSurfSelDlg : public TDlg {
public:
    TSurfSelDlg(TPlotRWin& window, SurfacePair& result);
    ~TSurfSelDlg() override;

    void SetupWindow() override;
    void CmOk() override;

private:
    TPlotRWin& window_;
    SurfacePair& result_;
    std::unique_ptr<TComboBox> first_;
    std::unique_ptr<TComboBox> second_;
    std::vector<std::int16_t> rows_; // list row to inventory index
};
