#pragma once
// The modeless dialogs on "RIEM4" that integrate a vector field, a system dx/dt, dy/dt (and
// dz/dt) read as F(X, Y[, Z]): TLineDlg along a parametric curve, F(r(t)) . r'(t) dt, and
// TFluxDlg through a parametric surface, F(r(t, u)) . (r_t x r_u) dt du. "Wert =" reads the
// ranges into the window's integration settings, integrates, shows the value in the window's
// number format and keeps it as a data row of both graphs.
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "base/Complex.h"
#include "graphcore/ComboDlg.h"
#include "tools/StripRange.h"

class TPlot11Win;
class TPlotWin;
class TWindow;

// The data-row kinds of the two dialogs (a row equal to one of the same kind is not added).
inline constexpr std::uint16_t kLineIntegralRow = 60;
inline constexpr std::uint16_t kFluxIntegralRow = 61;

class TFieldIntegralDlg : public T2ComboDlg {
public:
    TFieldIntegralDlg(TPlotWin& window, std::span<const int> fields, std::span<const int> others,
                      int captionId, std::uint16_t rowKind);

    // The lists with derived entries, the caption and the ranges from the window's settings.
    void SetupWindow() override;
    bool Find(TEventInfo& ev) override;

    // "Wert =": reads the ranges, integrates and shows the value and keeps its row; a wrong
    // range, missing graphs or an integrand without any value give their message and the result
    // "?"; the key A stops the computation, clears the value shown and keeps no row.
    void CmCompute();
    // The typed ranges into the window's settings: 0, or the first error code, and then
    // nothing is written.
    virtual std::uint16_t ReadInputs() = 0;
    // The row (range, value, strips) for the field and for the other graph; the window lists
    // the rows again when one was new.
    virtual void RecordResult() = 0;

    Real Value = 0;       // the last value shown
    std::string RowLabel; // "(links,rechts,Wert,Teilung)"

protected:
    // The window's settings into the fields.
    virtual void ShowSettings() = 0;
    // The integral by the window's settings; the kernels' code.
    virtual std::uint16_t Integrate(Real& out) = 0;
    // The range in the three fields from firstField on: limits in the number format, the
    // strips as a whole number.
    void ShowRange(int firstField, Real low, Real high, std::int32_t strips);
    std::uint16_t ReadRange(int firstField, StripRange& out);
    void AddRows(Real low, Real high, std::int32_t strips);

private:
    void ShowResult(const std::string& text);

    int captionId_;
    std::uint16_t rowKind_;
};

class TLineDlg final : public TFieldIntegralDlg {
public:
    // fields: 210 (2-D) or 310 (3-D); curves: 203 or 304.
    TLineDlg(TPlotWin& window, std::span<const int> fields, std::span<const int> curves);
    std::uint16_t ReadInputs() override;
    void RecordResult() override;

protected:
    void ShowSettings() override;
    std::uint16_t Integrate(Real& out) override;
};

class TFluxDlg final : public TFieldIntegralDlg {
public:
    // Fields 310 through parametric surfaces 303.
    explicit TFluxDlg(TPlotWin& window);
    // Shows the u range as well.
    void SetupWindow() override;
    std::uint16_t ReadInputs() override;
    void RecordResult() override;

protected:
    void ShowSettings() override;
    std::uint16_t Integrate(Real& out) override;
};

// The line-integral dialog of the window's dimension, for the shared tools' registry.
std::unique_ptr<TWindow> MakeLineDlg(TPlot11Win& window);
// The dialog's graph lists follow the inventory (also when it is shown again).
void RefillLineDlg(TWindow& dialog);
