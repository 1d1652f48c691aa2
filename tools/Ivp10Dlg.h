#pragma once
// TIvp10Dlg "IVP10": start values of systems dx/dt, dy/dt (and dz/dt in 3-D): the start point
// and time, forward, backward or both ways, an optional duration, and the end point of a
// solution as the start of the next.
#include "tools/IvpDlg.h"

class TIvp10Dlg : public TIvpDlg {
public:
    TIvp10Dlg(TPlotWin& window, std::string_view templateName, std::span<const int> types,
              std::int16_t* selectionSlot);
    ~TIvp10Dlg() override;

    // The base's set-up, then "beides".
    void SetupWindow() override;
    bool Find(TEventInfo& ev) override;
    // The base's list, then the trajectory trace follows.
    void SelectionChanged() override;
    void DrawSolution(bool follow) override;

    // +1 "vor", -1 "rück", 0 "beides".
    int GetDirection() const;
    // The duration of "Dauer begrenzen auf": -1 without limit; 14 when it is not positive.
    std::uint16_t ReadDuration(Real& duration);

    // "Endpunkt": the end of the current solution becomes the start in the fields.
    void CmEndPoint();
    void CeEndPoint(TCommandEnabler& ce) { CeHasValue(ce); }

private:
    RadioTriple direction_;
    std::unique_ptr<TCheckBox> limitDuration_;
};
