#pragma once
// TTraceTrajDlg ("TRACETRAJ", caption "Graphverlauf"): follows one solution of a system entry
// along t. The user chooses the entry and one of its start values; a slider or a typed t moves
// the point, and the dialog shows the point and the field vector there. The window draws the
// point with the vector (its own length, or the length "Längen" gives) in its overlay pass.
//
// The chosen start value is kept as its place in the entry's list, never as a reference into
// the list: every use looks it up again, and after a change of the inventory the dialog lists
// the entry's start values anew when they are no longer the ones it shows.
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "base/SpaceGeometry.h"
#include "graphcore/ComboDlg.h"
#include "graphcore/Plot11Win.h"
#include "tools/TracePoint.h"

class TCheckBox;
class TEdit;
class TListBox;
class TPlot111Win;
class TScrollBar;
class TStatic;
struct PlotSubRec;

class TTraceTrajDlg : public TComboDlg {
public:
    TTraceTrajDlg(TPlot111Win& window, std::span<const int> types);
    ~TTraceTrajDlg() override;

    void SetupWindow() override;
    // "Vektordichte" shows the window's thick trace pens, "Längen" is checked with 1.0.
    void SetupControls() override;
    bool Find(TEventInfo& ev) override;
    void EvChildNotify(UINT id, UINT notifyCode) override;
    void EvHScroll(UINT code, UINT thumbPos, HWND scrollBar) override;

    // The chosen entry's start values fill the list; the first is chosen and the point moves
    // to the slider's t. Without start values: "Auswahl treffen" and no slider.
    void SelectionChanged() override;
    // After a change of the inventory: the choice stays while the entry still lists the same
    // start values; otherwise the lists are filled again and the first start value is chosen.
    void RefillList() override;
    // Enter: the typed t (within the start value's range) moves the point and the slider.
    void CmOk() override;
    // "Vektordichte" and "Längen": the window's trace pens follow the first; the point is
    // computed again and the window repaints.
    void CmCheckBox();
    // "Punkt", "Vektor", "Gerade": the typed t (and the length while "Längen" is checked) moves
    // the point, and the point, the field vector or the line along it joins the inventory.
    void CmPoint() { AddEntry(TPlot11Win::kDerivedTrajectoryPoint); }
    void CmVector() { AddEntry(TPlot11Win::kDerivedTrajectoryVector); }
    void CmLine() { AddEntry(TPlot11Win::kDerivedTrajectoryLine); }
    // While a start value is chosen and the inventory has room.
    void CeAddEntry(TCommandEnabler& ce);

    // The chosen start value of the chosen entry; null when there is none (any more).
    PlotSubRec* CurrentValue();
    const PlotSubRec* CurrentValue() const;
    // The place of the chosen start value in the entry's list; -1 none.
    int CurrentIndex() const { return current_; }

    // The point at t on the chosen solution, the field vector there and the vector drawn;
    // false when no start value is chosen.
    bool MoveTo(Real t);
    // The t of the slider's position.
    Real CurrentParameter() const;
    // -1 while "Längen" is not checked; else the code of reading the length (17 for a length
    // below 1e-13), the length in Length.
    int ReadLength();

    TracePoint Cursor;
    Point3 Velocity;
    Point3 DrawnVector;
    Real Speed = 0;
    Real Length = 1;

private:
    TPlot111Win& plot_;
    // The start-value list shows these descriptions; a change of them means other values.
    std::vector<std::string> shown_;
    int current_ = -1;

    std::vector<std::string> Descriptions() const;
    // No start value: the t field, its label and the slider hidden, "Auswahl treffen".
    void ShowNoValue();
    void EvListSelChange();
    void SetScrollFromValue();
    void PlaceSlider(Real v);
    void UpdateReadout();
    void AddEntry(std::int16_t kind);
    void UpdateButtons();
    // lo and hi of the slider: the chosen value's start and end time, else the view's x range.
    void Range(Real& lo, Real& hi) const;

    std::unique_ptr<TListBox> values_;
    std::unique_ptr<TScrollBar> bar_;
    std::unique_ptr<TStatic> pointText_;
    std::unique_ptr<TStatic> paramLabel_;
    std::unique_ptr<TEdit> paramEdit_;
    std::unique_ptr<TEdit> lengthEdit_;
    std::unique_ptr<TCheckBox> thickBox_;
    std::unique_ptr<TCheckBox> lengthBox_;
};

// Installs the maker through which the graph windows make their trajectory trace.
void RegisterTrajectoryTrace();
