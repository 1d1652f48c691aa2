#pragma once
// TManyPtDlg: the point-list editor. It adds many plain point entries in one go, all in one
// style: either the numbers on the clipboard taken two (2-D) or three (3-D) at a time, or one
// point for each whole value of a parameter letter put into coordinate formulas, in cartesian,
// polar (cylindrical) or spherical coordinates.
#include <array>
#include <memory>

#include "framework/dialogs/Dlg.h"
#include "graphcore/DocumentNameFollower.h"
#include "graphcore/PlotItem.h"

class TCheckBox;
class TComboBox;
class TEdit;
class TPlot11Win;
class TRadioButton;
class TStatic;

class TManyPtDlg : public TDlg, public DocumentNameFollower {
public:
    explicit TManyPtDlg(TPlot11Win& window);
    ~TManyPtDlg() override;

    void SetupWindow() override;
    bool Find(TEventInfo& ev) override;
    // The caption "Punkte [" and the document's name "]".
    void DocumentNameChanged() override;
    // Empties the working point before the dialog's own close check.
    bool CanClose() override;

    // "Zeigen": the settings into the working point, then the points from the clipboard or
    // from the formulas; an error is shown in the window's words.
    void CmShow();
    // "Farbe": the colour of the points.
    void CmColour();
    // The coordinate system chosen: the labels of the formulas and "Bogen" follow it.
    void SystemChanged();
    void CmSystem(UINT) { SystemChanged(); }
    // Enter does nothing; "Schließen" hides the dialog and the colour window it opened.
    void CmOk() override {}
    void CmCancel() override;

    // The settings every new point starts from; lives as long as the dialog.
    PlotItem WorkingPoint;

private:
    int System() const;

    TPlot11Win& window_;
    std::array<std::unique_ptr<TRadioButton>, 7> radios_; // 251 .. 257
    std::array<std::unique_ptr<TCheckBox>, 4> checks_;    // 271 .. 274
    std::array<std::unique_ptr<TEdit>, 6> edits_;         // 211 .. 216
    std::array<std::unique_ptr<TStatic>, 3> labels_;      // 281 .. 283
    std::unique_ptr<TComboBox> letter_;
    bool colourOpened_ = false;
};

// The shared tool's maker and its step when it is shown again.
std::unique_ptr<TWindow> MakeManyPtDlg(TPlot11Win& window);
