#pragma once
// TColWin: the colour window of a graph window. It shows the 61 palette colours as a grid and
// the edited slot's colour above them; a left click on a cell gives the slot that entry, a right
// click on the current colour opens the RGB dialog, which edits the palette entry itself.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "framework/dialogs/Dlg.h"
#include "framework/graphbase/ColourGrid.h"
#include "framework/graphbase/PreWin.h"
#include "resources/Ids.h"

class TColWin;

// The modeless dialog "RGB": red, green and blue of the palette entry of the edited slot.
class TEditRGBDlg : public TDlg {
public:
    TEditRGBDlg(TColWin& colourWindow, std::string_view templateName, std::int16_t* slot);

    // OK (also the Enter key) applies; the dialog stays open.
    void CmOk() override { Apply(); }
    // "Abbruch" hides the dialog.
    void CmCancel() override { HideWindow(); }
    void SetupWindow() override;
    bool Find(TEventInfo& ev) override;

    // The entry's red, green and blue into the three fields.
    void ShowRGB();
    // The fields into the palette entry of the slot (error 17 for a value outside 0..255).
    void Apply();
    void SetSlot(std::int16_t* slot) { slot_ = slot; }

private:
    TColWin& colourWindow_;
    std::int16_t* slot_;
};

class TColWin : public TPreWin {
public:
    TColWin(TPreWin& owner, const char* title);
    ~TColWin() override;

    void SetupWindow() override;
    void Paint(TDC& dc, bool erase, TRect& rect) override;
    void EvLButtonDown(UINT modKeys, const TPoint& point) override;
    void EvRButtonDown(UINT modKeys, const TPoint& point) override;
    // Copies the edited entry into the owner's palette and tells the owner.
    void ApplyColour() override;
    void HideWindow() override;

    // Points the window at a palette-index variable of the owner: its change code, the
    // variable, and the caption (a string id, or with a negative id the caption text).
    void PointAt(std::int16_t& slot, std::int32_t changeCode, std::int32_t captionId,
                 std::string_view captionText);
    // The owner's palette into the window's copy; the dialog follows the edited slot.
    void SyncPalette();
    void PaintGrid(TDC& dc);
    // The palette entry a left click picked becomes the slot's colour.
    void PickEntry(int entry);

    std::int16_t EditedIndex() const { return CheckedPaletteIndex(*Slot); }
    TEditRGBDlg& RgbDialog() { return *rgbDialog_; }

    TPreWin& Owner;
    std::int32_t ChangeCode = kNoColourChange;
    CellSize Cell;
    std::int32_t CaptionId = 0;
    std::string CaptionText;
    std::int16_t* Slot;

private:
    void ShowCaption();

    std::int16_t ownSlot_ = 0; // what Slot refers to until the owner points the window at a slot
    std::unique_ptr<TEditRGBDlg> rgbDialog_;
};
