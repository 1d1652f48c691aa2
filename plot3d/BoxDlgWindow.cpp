// The box dialog of the 3-D window: the entry's box shown in the window's number format, read
// back through the window's text-to-number operation (so "pi/2" is accepted), and a changed
// box recomputed, refitted and drawn.
#include <string>
#include <vector>

#include "graphcore/FnListDlg.h"
#include "plot3d/BoxDlg.h"
#include "plot3d/PlotRWin.h"
#include "plot3d/SceneBoxEntries.h"

void TPlotRWin::EditBox() {
    if (!InventoryDialog)
        return;
    const std::vector<int> selected = InventoryDialog->SelectedEntries();
    if (selected.size() == 1)
        EditBox(selected.front());
}

void TPlotRWin::EditBox(int index) {
    if (!HasEntry(index))
        return;
    PlotItem& e = Inventory[index];
    const EntryBox before{e.boxMin, e.boxMax, !HasAutoBox(e), CoversExtremes(e)};
    BoxFields fields = ShowBox(before, [this](Real v) { return FormatValue(v); });
    if (!RunBoxDialog(this, BoxTemplateName(e.type), fields))
        return;
    const BoxOutcome out = ReadBox(
        before, fields, [this](std::string_view text, Real& v) { return EvaluateText(text, v); });
    if (out.error != kErrNone) {
        ShowError(out.error);
        return;
    }
    AutoBox(e) = out.box.fixed ? 0 : 1;
    CoverExtremes(e) = out.box.cover ? 1 : 0;
    if (!out.changed)
        return;
    e.boxMin = out.box.min;
    e.boxMax = out.box.max;
    RecomputeScene(index);
    GraphChanged(index, false);
}
