/*
 * Computes the arc length of the one selected curve through ArcLength, inside the dialog frame of
 * TPreRiemDlg, and gives its rows their own kind and label.
 */
#include "tools/ArcLenDlg.h"

#include "graphcore/Plot11Win.h"
#include "platform/Controls.h"
#include "resources/Ids.h"
#include "tools/IntegrationBuilders.h"

TArcLenDlg::TArcLenDlg(TPlotWin& window, std::span<const int> types)
    : TPreRiemDlg(window, "ARCLEN", types) {
    RowKind = kArcLengthRowKind;
    SetRowLabel(kStrArcLength);
}

void TArcLenDlg::SetupControls() {
    second_.box->ShowWindow(SW_HIDE);
}

std::uint16_t TArcLenDlg::Compute() {
    return ArcLength(Window, Selected);
}

std::unique_ptr<TWindow> MakeArcLenDlg(TPlot11Win& window) {
    return std::make_unique<TArcLenDlg>(window, kCurveToolTypes);
}

void RefillArcLenDlg(TWindow& dialog) {
    // The cast is unchecked: dialog must be a TArcLenDlg.
    static_cast<TArcLenDlg&>(dialog).RefillList();
}
