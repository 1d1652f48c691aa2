#pragma once
// TCentroidDlg "CENTROID": the regions of a graph window given by inequalities. The implicit
// entries are listed above; "Ändere = zu <" and "Ändere = zu >" turn the chosen one into an
// inequality, listed below with its relation ("Löschen" and "Alles löschen" turn them back).
// The regions are hatched in the graph pass ("Schraffur"), their intersection or each on its
// own ("Schnitt"), or sampled at random points whose mean is shown as the centroid
// ("Schwerpunkt", "Erzeuge", optionally showing the points).
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/dialogs/Dlg.h"

class TButton;
class TCheckBox;
class TEdit;
class TListBox;
class TPlot11Win;
class TRadioButton;
class TStatic;

class TCentroidDlg : public TDlg {
public:
    explicit TCentroidDlg(TPlot11Win& window);
    ~TCentroidDlg() override;

    // Lists 1000 pixels wide, the colour window on the region colour when it is open, the
    // controls from the window; "Punkte anzeigen" starts unchecked.
    void SetupWindow() override;
    bool Find(TEventInfo& ev) override;

    // The sample count, "Schnitt" and the mode from the window, then both lists.
    void UpdateControls();
    // Both lists from the inventory; in a hatch mode the window repaints with them.
    void FillLists();
    // "Schwerpunkt" and "Punkte anzeigen" are both checked.
    bool PointsShown() const;

    void CmMode();
    void CmLess() { MakeInequality(1); }
    void CmGreater() { MakeInequality(-1); }
    void CmDelete();
    void CmDeleteAll();
    void CmColour();
    void CmCreate();
    void CmHelp();
    void CmCancel() override;
    void CmOk() override {}

private:
    // The inventory index of the list's chosen line: its only line, else the selected one;
    // -1 after "nichts zu tun" (empty) or "Auswahl treffen" (none selected).
    int ChosenEntry(const TListBox& list, const std::vector<int>& map);
    void MakeInequality(std::int16_t relation);
    void ShowModeControls(bool centroid);
    void RegionsChanged();

    TPlot11Win& window_;
    std::unique_ptr<TListBox> equations_;
    std::unique_ptr<TListBox> inequalities_;
    std::vector<int> equationMap_;   // line of the upper list -> inventory index
    std::vector<int> inequalityMap_; // line of the lower list -> inventory index
    std::unique_ptr<TCheckBox> intersect_;
    std::unique_ptr<TRadioButton> hatch_;
    std::unique_ptr<TRadioButton> centroid_;
    std::unique_ptr<TCheckBox> showPoints_;
    std::unique_ptr<TEdit> count_;
    std::unique_ptr<TStatic> readout_;
    bool colourOpened_ = false;
};
