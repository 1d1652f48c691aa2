#pragma once
// TRDSDlg: the 3-D window's modeless stereogram dialog "RDS". It lists the surfaces z = f(x;y)
// and z = f(r;t), several of which may be chosen, and the four settings of the stereogram
// (density, strips, point size, depth); "Zeichnen" marks the chosen surfaces and opens the
// stereogram window.
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/dialogs/Dlg.h"

class TListBox;
class TPlotRWin;

class TRDSDlg final : public TDlg {
public:
    explicit TRDSDlg(TPlotRWin& window);
    ~TRDSDlg() override;

    // The list in the window's list font, no row chosen; the settings of the window.
    void SetupWindow() override;
    bool Find(TEventInfo& ev) override;

    // Every surface of type 301 or 302 by its display text, in inventory order; none chosen.
    void RefillList();
    // Density, strips and point size in 1..99 (formulas allowed), then the depth, at least
    // 1e-13: 0 and the four stored in the window, or the code of the first that is wrong and
    // nothing stored.
    std::uint16_t ReadSettings();
    // "Zeichnen": the settings read, the chosen surfaces (the only one when just one is
    // listed) marked and the others unmarked, and the stereogram window opened.
    void CmDraw();
    // "Schließen" hides the dialog; Enter does nothing.
    void CmCancel() override { HideWindow(); }
    void CmOk() override {}

    TPlotRWin& Window;

private:
    std::unique_ptr<TListBox> list_;
    std::vector<std::int16_t> rows_; // list row to inventory index
};
