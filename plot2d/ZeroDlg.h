#pragma once
// TZeroDlg "ZEROS": the zeros of one graph y = f(x), segment or line of the 2-D window, one per
// "Nächste", walking through the graph's drawing range and starting again at its beginning.
// Each zero is shown, stored with the graph as a marked point (kind 10), and can be put into
// a parameter letter or added to the inventory as a point entry.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "base/PlaneGeometry.h"
#include "graphcore/ComboDlg.h"
#include "plot2d/ToolLaunchers.h"

class TPlotCWin;
class TStatic;

// The kind of the marked points of zeros.
inline constexpr std::uint16_t kZeroMarkKind = 10;

class TZeroDlg : public TComboDlg {
public:
    TZeroDlg(TPlotCWin& window, std::string_view templateName, std::span<const int> types);
    ~TZeroDlg() override;

    // The picker's set-up (which searches for its first graph), the letters A to Z with A
    // chosen, the search from the start of the range.
    void SetupWindow() override;
    bool Find(TEventInfo& ev) override;
    void EvChildNotify(UINT id, UINT notifyCode) override;
    // A graph was chosen: the next zero, from where the last search stopped.
    void SelectionChanged() override { NextZero(); }

    // One search from subinterval Subinterval on; the result is shown.
    void NextZero();
    // Code 1 found (ZeroX), 0 not found, any other "zu viele".
    void ShowResult(std::int16_t code);

    void CmStore();
    void CmPoint();
    void CeStore(TCommandEnabler& ce) { ce.Enable(Found); }
    void CePoint(TCommandEnabler& ce);

    // The point the window marks for this dialog: (ZeroX, 0) while it is shown and found.
    std::optional<Point2> MarkedResult() const;

    TPlotCWin& PlotWindow;
    std::int16_t StoreSlot = 1;   // letter of "x speichern als": 1 A .. 26 Z
    std::int16_t Subinterval = 0; // next subinterval to search
    bool Found = false;
    // The zero last found and three zeros: the value block of its marked point.
    std::array<Real, 4> ZeroValues{};
    Real ZeroX() const { return ZeroValues[0]; }

private:
    void EnableButtons();

    std::unique_ptr<TStatic> result_;
    std::unique_ptr<TComboBox> letters_;
};

// The class of the zeros slot of the 2-D window's launchers.
const ToolDialogClass& ZeroDialogClass();
