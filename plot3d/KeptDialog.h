#pragma once
// A modeless tool dialog that the 3-D window keeps in one of its slots: made on first use and
// owned by the window, shown on top at every use.
#include "framework/dialogs/Dlg.h"
#include "graphcore/Plot11Win.h"

// make() gives the new dialog (a unique_ptr to a TDlg kind); kept stays null when its window
// cannot be created.
template <class Make>
void OpenKeptDialog(TPlot11Win& w, TDlg*& kept, Make make) {
    if (!kept) {
        TDlg& made = w.Adopt(make(), true);
        if (!made.Create())
            return;
        kept = &made;
    }
    TPlot11Win::ShowToolDialog(*kept);
}
