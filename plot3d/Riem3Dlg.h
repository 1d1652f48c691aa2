#pragma once
// TRiem3Dlg: the 3-D window's modeless dialog on "RIEM3" in one of two modes: the double
// integral of an explicit surface z = f(x;y) over a <= x <= b, c <= y <= d, or the area of a
// parametric surface over a <= t <= b, c <= u <= d. Both use Simpson's rule nested, the outer
// variable in N strips and the inner one in M strips. "Wert =" shows the value and keeps it
// with the surface as a marked point (kind 54 or 56) labelled "N x M" and the mode's word.
#include <cstdint>

#include "base/Complex.h"
#include "graphcore/ComboDlg.h"

// Marked-point kinds of the results.
inline constexpr std::uint16_t kDoubleIntegralMark = 54;
inline constexpr std::uint16_t kSurfaceAreaMark = 56;
// Characters read from a limit or strip field.
inline constexpr std::size_t kRiem3FieldChars = 29;

class TRiem3Dlg final : public TComboDlg {
public:
    enum class Mode : std::uint16_t { DoubleIntegral = 0, SurfaceArea = 1 };

    TRiem3Dlg(TPlotWin& window, Mode mode);

    // The mode's labels and caption, and the limits and strip counts kept from the last read.
    void SetupControls() override;
    bool Find(TEventInfo& ev) override;

    // The six fields in the order a, b, N, then c, d, M: 0 when all are valid, and then they
    // are kept; else the code of the first that is not, and nothing changes.
    std::uint16_t ReadLimits();
    // "Wert =": reads, integrates, shows and records; an error shows its message, the key A
    // stops without one. Fields that cannot be read leave the value shown; an integration
    // that is stopped or gives no value clears it.
    void CmValue();

    Real A = 0, B = 1, C = 0, D = 1;
    std::int32_t N = 100, M = 100;
    Real Value = 0; // the last value shown

private:
    // The integral of the chosen surface with the limits kept; the kernels' code.
    std::uint16_t Integrate(Real& out);
    void Record(Real value);
    void ShowLimits();

    Mode mode_;
};
