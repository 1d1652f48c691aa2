// The 2-D window opens the family and cobweb dialogs of an entry from its inventory dialog.
#include "graphcore/EntryTypeCodes.h"
#include "plot2d/PlotCWin.h"
#include "tools/FamilyDlg.h"
#include "tools/WebDlg.h"

namespace {

// After a dialog changed the entry: its inventory line (and equation label when asked), the
// menu state, the picture, and the document counts as changed.
void EntryToolChanged(TPlotCWin& w, int index, bool label) {
    w.FormatInventoryLine(index);
    if (label)
        w.UpdateLabelText(index);
    w.UpdateMenuState(false);
    w.InvalidateLayer(kGraphLayer);
    w.Invalidate(false);
    w.Modified = true;
}

} // namespace

bool TPlotCWin::HasEntryTool(EntryTool tool) const {
    return tool == EntryTool::Family || tool == EntryTool::Cobweb || TPlotBWin::HasEntryTool(tool);
}

void TPlotCWin::OpenFamilyDlg(int index) {
    if (!HasEntry(index))
        return;
    TFamDlg dialog(*this, index);
    if (dialog.Execute() != IDOK)
        return;
    PlotItem& e = Inventory[index];
    if (e.type == type_code::kImplicit) {
        // The traced components belong to the old curve: search afresh, not in follow mode.
        e.FreeAttachedItems();
        e.paramOption = 1;
        e.periodic = 0;
    }
    EntryToolChanged(*this, index, true);
}

void TPlotCWin::OpenWebDlg(int index) {
    if (!HasEntry(index))
        return;
    TWebDlg dialog(*this, index);
    if (dialog.Execute() != IDOK)
        return;
    ScanUsedSymbols();
    EntryToolChanged(*this, index, false);
}
