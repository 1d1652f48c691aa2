#pragma once
// TFamDlg "FAM" ("Schar"): turns an entry into a family of curves, drawn once for each value of
// a parameter letter A..Q from a minimum to a maximum in n steps (n + 1 members), optionally
// one member after the other with a pause ("Verfolgen"). Modal; the entry changes only by
// "Zeichnen" (after every field was checked) or "Löschen" (family off), both ending with 1.
#include "framework/dialogs/Dlg.h"

class TPlotWin;

class TFamDlg : public TDlg {
public:
    TFamDlg(TPlotWin& window, int entry);

    // Caption "Schar [<entry>]", the entry's letter in lower case, its range, |steps|, delay
    // and "Verfolgen" when its steps are negative.
    void SetupWindow() override;
    bool Find(TEventInfo& ev) override;

    // Checks every field; on an error its message (the last failed check's) and false, the
    // entry unchanged. Else the family is stored and switched on.
    bool ReadFamily();
    void CmDraw();
    void CmDelete();
    void CmOk() override {}

private:
    TPlotWin& window_;
    int entry_;
};
