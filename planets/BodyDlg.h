#pragma once
// TBodyDlg "EQUA219" ("Planetensystem"): edits a planet system in place: each body's start
// position and velocity, mass, pen width, colour and name, the system's gravitational constant,
// duration, computations, positions and switches; adds and deletes bodies and chooses the
// display origin. Its owner keeps a copy of the entry and restores it unless the dialog closes
// with "Zeichnen". Number fields are read as plain decimal numbers (a text that is no number
// reads as 0).
#include <cstdint>

#include "framework/dialogs/Dlg.h"

class TPlotXWin;
class PlanetSystem;
struct PlotItem;

class TBodyDlg : public TDlg {
public:
    TBodyDlg(TPlotXWin& owner, int entry);
    // The colour window, when this dialog pointed it at a record, is parked and hidden.
    ~TBodyDlg() override;

    void SetupWindow() override;
    bool Find(TEventInfo& ev) override;
    void EvChildNotify(UINT id, UINT notifyCode) override;
    // "Zeichnen": the selected body, then G, duration, positions and computations (refused,
    // the dialog staying open, when G or the duration is not above 1e-16 or a count is below 1
    // or beyond its bound), the switches and the point size.
    bool CanClose() override;

    // The list of records by name, the reference record marked " *" in relative mode.
    void FillBodyList();
    void SelectBody(int index);
    // Start values (editable) or current values ("Jetzt") of the selected record.
    void ShowValues();
    void ShowBody();
    // The fields of the selected record into the entry; values that are out of range are
    // ignored.
    void ReadBody();
    void OpenColour();

    void EvSelChange();
    void CmColour();
    void CmMany();
    void CmErase();
    void CmAbsolute();
    void CmCentre();
    void CmNew();
    void CmDelete();
    void CmHelp();
    void CeNew(TCommandEnabler& ce);
    void CeDelete(TCommandEnabler& ce);

private:
    PlotItem& Entry();
    // After the record list changed: the list, the selection, the fields and the buttons.
    void RecordsChanged(int select);
    // The colour window follows the selected record while this dialog points it.
    void FollowColour();

    TPlotXWin& window_;
    int entry_;
    int selection_ = 0;
    // This dialog pointed the colour window at a record (which may move or vanish).
    bool colourPointed_ = false;
    bool colourOpened_ = false;
};
