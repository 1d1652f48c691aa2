#pragma once
// TZeroDlg "ZEROS": the zeros of one graph y = f(x), segment or line of the 2-D window, one per
// "Nächste", walking through the graph's drawing range and starting again at its beginning.
// Each zero is shown, stored with the graph as a marked point (kind 10), and can be put into
// a parameter letter ("x speichern als") or added as a point entry ("Zeichnen Punkt").
// "x speichern als" is always enabled: after "nicht zu finden" it stores the zero found last
// (0 before any).
#include <array>
#include <cstdint>

#include "plot2d/SearchDlg.h"

// The kind of the marked points of zeros.
inline constexpr std::uint16_t kZeroMarkKind = 10;

class TZeroDlg : public TSearchDlg {
public:
    TZeroDlg(TPlotCWin& window, std::string_view templateName, std::span<const int> types);

    // A graph was chosen: the next zero, from where the last search stopped.
    void SelectionChanged() override { Search(); }

    // One search from subinterval Subinterval on; the result is shown.
    void NextZero();
    // Code 1 found (ZeroX), 0 not found, any other "zu viele".
    void ShowResult(std::int16_t code);

    // The zero last found and three zeros: the value block of its marked point.
    std::array<Real, 4> ZeroValues{};
    Real ZeroX() const { return ZeroValues[0]; }

protected:
    void FindNext() override { NextZero(); }
    bool StoresWithoutResult() const override { return true; }
    std::optional<Real> StoredValue() const override { return ZeroX(); }
    Point2 ResultPoint() const override { return {ZeroX(), 0}; }
};

// The class of the zeros slot of the 2-D window's launchers.
inline const ToolDialogClass& ZeroDialogClass() {
    return SearchDialogClass<TZeroDlg>();
}
