#pragma once
// TInterCCDlg: the modeless intersection dialog "INTER" of the 2-D window. Two graphs are
// chosen; each "Nächster Schnittpunkt" shows their next crossing with the angle between them
// (in radians, or degrees with "Gradmaß"), marks it on both graphs, and the crossing can
// become a point entry or give its x, y or angle to a parameter letter.
//
// The graphs are held as inventory indices and read from the inventory at each search, so a
// dialog outlives the deletion of its graphs and then finds nothing until another is chosen.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "graphcore/ComboDlg.h"
#include "plot2d/IntersectSearch.h"
#include "plot2d/IntersectTrace.h"
#include "plot2d/ToolLaunchers.h"

class TPlotCWin;
class TStatic;
class TCheckBox;

class TInterCCDlg : public T2ComboDlg {
public:
    TInterCCDlg(TPlotCWin& window, std::string_view templateName, std::span<const int> types);
    ~TInterCCDlg() override;

    // The lists with their first choices (no search yet), the degrees box from the window,
    // "X" and "A" chosen; then the first search.
    void SetupWindow() override;
    bool Find(TEventInfo& ev) override;
    void EvChildNotify(UINT id, UINT notifyCode) override;
    // A new graph in either list searches, once set up and while both lists have a choice.
    void SelectionChanged() override;
    void SelectionChanged2() override;
    // Both lists filled again, then one search for the pair they choose.
    void RefillList() override;

    // One search from where the last one stopped, a run of the window (SearchRun); its result
    // is shown. A hidden dialog does not search: it searches when it is shown again.
    void NextIntersection();
    // 1 found, 0 not found, 10 too many, 65 stopped: the text, the marks on both graphs, the
    // buttons.
    void ShowResult(int code);
    // Entries were deleted or changed: choices no longer search until the next set-up.
    void InventoryChanged() { Ready = false; }
    // The crossing the window marks while the dialog is shown; false when there is none.
    bool MarkedCrossing(Point2& p) const;

    void CmNext();
    void CmStore();
    void CmPoint();
    void CmDegrees();
    void CeStore(TCommandEnabler& ce);
    void CePoint(TCommandEnabler& ce);

    TPlotCWin& Plot;
    std::int16_t Subinterval = 0; // next subinterval, shared by every pair of graphs
    int Status = -1;              // -1 before any search, else the last result code
    Crossing Found;               // the last crossing found
    std::int16_t StoreWhat = 24;  // 24 x, 25 y, 26 the angle
    std::int16_t StoreSlot = 1;   // parameter slot, 1 = A
    bool Ready = false;
    TraceWalk Walk; // two implicit curves: where the walk along g stands

private:
    // The search itself, inside the run.
    void SearchOnce();
    // The chosen entry of a list, -1 when the list has no choice or the entry has gone.
    int ChosenEntry(int index, int position, int line) const;
    // A value as the dialog shows it: "?" when it has none.
    std::string Shown(Real value) const;
    // The point and store buttons follow their enablers.
    void UpdateButtons();

    std::unique_ptr<TStatic> result_;
    std::unique_ptr<TComboBox> storeWhat_;
    std::unique_ptr<TComboBox> letters_;
    std::unique_ptr<TCheckBox> degrees_;
};

// The class the window's launcher makes for the intersection slot.
const ToolDialogClass& IntersectionDialogClass();
