#pragma once
// TPtListDlg ("Punktfolge zeichnen"): marks points on a curve at a list of parameter values
// typed by the user, x values on y = f(x), t values on polar, parametric and space curves. The
// points form one derived entry, a point sequence, which follows its source curve.
#include <memory>
#include <string_view>

#include "graphcore/ComboDlg.h"

class TEdit;
class TPlot11Win;
class TStatic;
class TWindow;

// Largest point size of a point sequence.
inline constexpr int kPointSequenceSizeMax = 100;

// A new point sequence on the source curve with the values of the list, drawn at once in the
// window's current graph colour: a new last entry, labelled. The caller checked the room.
void NewPointSequence(TPlot11Win& window, int source, std::string_view values, int pointSize);

class TPtListDlg : public TComboDlg {
public:
    explicit TPtListDlg(TPlotWin& window);
    ~TPtListDlg() override;

    void SetupWindow() override;
    // The label names the curve's variable: "x =" for y = f(x), else "t =".
    void SelectionChanged() override;
    bool Find(TEventInfo& ev) override;

    // "Zeichnen": the list and the point size (0 to 100) make a new point sequence.
    void CmDraw();
    // "Farbe": the colour of the new points (the window's current graph colour).
    void CmColour();

private:
    std::unique_ptr<TEdit> values_;
    std::unique_ptr<TEdit> size_;
    std::unique_ptr<TStatic> label_;
};

// The shared tool's maker and its step after the inventory changed.
std::unique_ptr<TWindow> MakePtListDlg(TPlot11Win& window);
void RefillPtListDlg(TWindow& dialog);
