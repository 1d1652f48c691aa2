#pragma once
// TIvp11Dlg "IVP11": start values of dy/dx equations in the 2-D window: the start point, the
// method (Euler, modified Euler, Runge-Kutta), the step size, the pen width, the delay and the
// number of steps of a table. Also the launcher classes of the three initial-value dialogs.
#include "tools/IvpDlg.h"

class TPlotAWin;
struct ToolDialogClass;

// The step field shows this when no start value is current, the steps field this.
inline constexpr Real kIvpDefaultStep = 0.1L;
inline constexpr std::int32_t kIvpDefaultTableSteps = 20;

class TIvp11Dlg : public TIvpDlg {
public:
    TIvp11Dlg(TPlotAWin& window, std::string_view templateName, std::span<const int> types,
              std::int16_t* selectionSlot);
    ~TIvp11Dlg() override;

    // The base's set-up, then "Euler".
    void SetupWindow() override;
    // The base's fields, then the step size, the step count and the method of the current
    // start value (0.1 and 20 without one).
    void RefreshFields() override;
    void DrawSolution(bool follow) override;
    // The table of the current start value for at most "Schritte" steps; 14 when below 1.
    void ShowTable() override;

    // 0 "Euler", 1 "mod. Euler", else 2.
    std::int16_t GetMethod() const;
    // x and y as numbers: 0 or the first error code.
    std::uint16_t ReadStartPoint(Real& x, Real& y);
    // The step size: 0, an error code, or 6 when |h| < 1e-16.
    std::uint16_t ReadStep(Real& h);

private:
    TPlotAWin& window2D_;
    RadioTriple method_;
};

// The classes of the slots Ivp10, Ivp11 and Ivp12 of the 2-D window's launchers.
void RegisterInitialValueDialogs();
