#pragma once
// TMapGridDlg ("Gitter"): the modal dialog on the mapper's grid entries: the rectangle, the
// number of cells across and up, and the visibility and colour of each family of lines.
#include <cstdint>

#include "framework/dialogs/Dlg.h"
#include "mapper/MapGrid.h"

class TDom2Win;

class TMapGridDlg : public TDlg {
public:
    explicit TMapGridDlg(TDom2Win& window);

    // The fields from the grid entries, edges in the window's number format.
    void SetupWindow() override;
    bool Find(TEventInfo& ev) override;
    // OK: the fields checked and written into the grid entries; an error is shown and the
    // dialog stays open.
    bool CanClose() override;
    // The colour window on the colour of the lines x = k or y = k.
    void CmColourX() { OpenColour(kSlotX); }
    void CmColourY() { OpenColour(kSlotY); }

    // The edges as formulas (x min, x max, y min, y max, stopping at the first error) and
    // the counts as whole numbers of 1..200: 0, a formula's error code, or 17.
    std::uint16_t ReadFields();

private:
    static constexpr int kSlotX = 4;
    static constexpr int kSlotY = 5;
    void OpenColour(int slot);

    TDom2Win& window_;
    GridSpec grid_;
    bool openedColour_ = false;
};
