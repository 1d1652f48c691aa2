#pragma once
// TExtrDlg "EXTREMES": the extrema of a quantity along one graph of the 2-D window, one per
// request: y or y' (inflection points) of y = f(x); x, y or the distance r from the origin of
// a polar or parametric curve. An extremum is a change of sign of the quantity's derivative
// inside the drawing range; the ends of the range are never reported. Each one is shown,
// stored with the graph as a marked point (kinds 30 to 34), and can be put into a parameter
// letter or added to the inventory as a point entry.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "plot2d/SearchDlg.h"

// Quantity codes: the variable slots of R, T, X and Y, and Y' beyond them.
inline constexpr std::int16_t kQuantityR = 18;
inline constexpr std::int16_t kQuantityT = 20;
inline constexpr std::int16_t kQuantityX = 24;
inline constexpr std::int16_t kQuantityY = 25;
inline constexpr std::int16_t kQuantitySlope = 27; // Y'

class TExtrDlg : public TSearchDlg {
public:
    TExtrDlg(TPlotCWin& window, std::string_view templateName, std::span<const int> types);
    ~TExtrDlg() override;

    void EvChildNotify(UINT id, UINT notifyCode) override;
    // A graph was chosen: its curve variable, its quantities and values to store, a search.
    void SelectionChanged() override;

    // The quantity of the line chosen in its list; a search when it changed.
    void QuantityChanged();
    // The value "Speichere" stores, from the line chosen in its list.
    void StoreWhatChanged();
    // One search from subinterval Subinterval on; the result is shown.
    void NextExtremum();
    void ShowResult(bool found);

    Real ResultX() const { return Result[0]; }
    Real ResultY() const { return Result[1]; }
    Real ResultThird() const { return Result[2]; } // r, or y' for type 201
    Real ResultT() const { return Result[3]; }

    std::int16_t CurveVar = kQuantityX; // X for y = f(x), else T
    std::int16_t Quantity = 0;          // 0 until a graph was chosen
    std::int16_t StoreWhat = kQuantityX;
    std::string MarkLabel;
    std::uint16_t MarkKind = 0;
    std::array<Real, 4> Result{}; // x, y, r or y', t: the value block of the marked point

protected:
    void FindNext() override { NextExtremum(); }
    std::optional<Real> StoredValue() const override;
    Point2 ResultPoint() const override { return {ResultX(), ResultY()}; }

private:
    bool Explicit() const;
    // The values at the curve parameter s; false when one is not a finite number.
    bool ValuesAt(Real s);

    std::int16_t markCount_ = 2; // values of the marked point that count
    std::unique_ptr<TComboBox> quantities_;
    std::unique_ptr<TComboBox> storeWhat_;
};

// The class of the extrema slot of the 2-D window's launchers.
inline const ToolDialogClass& ExtremaDialogClass() {
    return SearchDialogClass<TExtrDlg>();
}
