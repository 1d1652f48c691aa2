// TDom2Win: the grid entries, built from the window's grid fields.
#include "formula/NodeCodes.h"
#include "mapper/Dom2Win.h"
#include "mapper/MapGridDlg.h"
#include "mapper/Ran2Win.h"
#include "mapper/RangeFit.h"
#include "resources/Ids.h"

void TDom2Win::MakeGrid() {
    const std::int16_t colours[2] = {ColourSlots[kSlotLinesX], ColourSlots[kSlotLinesY]};
    EquationLabels.clear();
    for (int i : {kLinesX, kLinesY}) {
        // LastIndex moves with the loop, so the inventory ends at the entry being built and holds
        // just the two grid entries afterwards.
        Inventory.LastIndex = static_cast<std::int16_t>(i);
        InitGridEntry(Inventory[i], Grid, i == kLinesX, colours[i]);
        Inventory.Name(i).Clear();
        CompileEntry(i);
        AddGraphLabel();
    }
    // Has to follow CompileEntry, since a compile brings the ordinary parameters back.
    RenameGridVariables();
    const CentredView view = ViewAroundBox({Grid.xMin, Grid.yMin}, {Grid.xMax, Grid.yMax});
    SetViewBox(view.centre.x, view.centre.y, view.halfWidth, view.halfHeight, false);
}

GridSpec TDom2Win::CurrentGrid() const {
    // Until both grid entries exist, the fields for the next grid answer instead.
    if (Inventory.Count() < 2)
        return Grid;
    return GridOfEntries(Inventory[kLinesX], Inventory[kLinesY]);
}

void TDom2Win::RenameGridVariables() {
    for (int i : {kLinesX, kLinesY}) {
        // Edits and rebuilds come here too, when the places may be missing or hold something other
        // than a grid entry; those keep their parameters.
        if (i > Inventory.LastIndex || !IsGridEntry(Inventory[i]))
            continue;
        RenameVarInEntry(i, kVarT, kExtraSlot0);
        RenameVarInEntry(i, kVarK, kExtraSlot0 + 1);
    }
}

void TDom2Win::CmGrid() {
    if (Inventory.Count() < 2)
        return;
    TMapGridDlg dialog(*this);
    // Without OK the document is not marked as modified and neither window is redrawn.
    if (dialog.Execute() != IDOK)
        return;
    Modified = true;
    Redraw(true);
    RedrawRange();
}
