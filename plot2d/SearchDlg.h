#pragma once
// TSearchDlg: what the one-graph search dialogs of the 2-D window (zeros, extrema) share. A
// request searches the chosen graph from the subinterval where the last one stopped; a result
// is shown, stored with the graph as a marked point, can be put into a parameter letter
// ("speichern") and added as a point entry ("Punkt"). "Punkt" works only on a result;
// "speichern" does where the dialog says so (StoresWithoutResult).
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "base/PlaneGeometry.h"
#include "graphcore/ComboDlg.h"
#include "plot2d/ToolLaunchers.h"

class TPlotCWin;
class TStatic;

class TSearchDlg : public TComboDlg {
public:
    // resultChars: the length of the result text.
    TSearchDlg(TPlotCWin& window, std::string_view templateName, std::span<const int> types,
               std::size_t resultChars);
    ~TSearchDlg() override;

    // The picker's set-up (which chooses the first graph), the letters A to Z with A chosen;
    // the first search, from the start of the range, comes once the dialog is shown.
    void SetupWindow() override;
    bool Find(TEventInfo& ev) override;
    void EvChildNotify(UINT id, UINT notifyCode) override;

    // One request, a run of the window (SearchRun): FindNext from subinterval Subinterval on.
    // A dialog that is not shown does not search; it searches when it is shown. A stopped
    // search shows that it was stopped and no result.
    void Search();
    // The command shows the dialog: the next result.
    void SearchOnShow();

    void CmStore();
    void CmPoint();
    void CeStore(TCommandEnabler& ce) { ce.Enable(CanStore()); }
    void CePoint(TCommandEnabler& ce);

    // The point the window marks for this dialog while it is shown and has a result.
    std::optional<Point2> MarkedResult() const;

    TPlotCWin& PlotWindow;
    std::int16_t StoreSlot = 1;   // letter of "speichern": 1 A .. 26 Z
    std::int16_t Subinterval = 0; // next subinterval to search
    bool Found = false;

protected:
    // One request inside the run; ends in ShowFound, ShowNotFound or ShowStopped.
    virtual void FindNext() = 0;
    // Whether "speichern" stays enabled without a result, storing the value last found.
    virtual bool StoresWithoutResult() const { return false; }
    // The value "speichern" stores; none stores nothing.
    virtual std::optional<Real> StoredValue() const = 0;
    // Where the result lies in the plane.
    virtual Point2 ResultPoint() const = 0;

    // The result text, and the result marked with the chosen graph (the first count values).
    void ShowFound(const std::string& text, std::uint16_t kind, const std::array<Real, 4>& values,
                   std::int16_t count, std::string_view label);
    void ShowNotFound(const std::string& text);
    // The key A ended the search: no result, the text says so.
    void ShowStopped();

    // A graph is chosen in the list and still in the inventory.
    bool HasGraph() const;

private:
    bool CanStore() const { return Found || StoresWithoutResult(); }
    void Show(const std::string& text);

    std::size_t resultChars_;
    bool shownBefore_ = false;
    std::unique_ptr<TStatic> result_;
    std::unique_ptr<TComboBox> letters_;
};

// The launcher class of a search dialog: made with the launch's template and types, one more
// search after every show, a new list when the inventory changed.
template <class Dialog>
const ToolDialogClass& SearchDialogClass() {
    static const ToolDialogClass searchClass{
        .make = [](TPlotCWin& window, const ToolLaunch& launch,
                   std::int16_t*) -> std::unique_ptr<TDlg> {
            return std::make_unique<Dialog>(window, launch.templateName, launch.types);
        },
        .afterShow = [](TDlg& d) { static_cast<TSearchDlg&>(d).SearchOnShow(); },
        .refillList = [](TDlg& d) { static_cast<TSearchDlg&>(d).RefillList(); },
    };
    return searchClass;
}
