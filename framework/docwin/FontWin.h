#pragma once
// TFontWin: the layer of a document window above TFileMsgWin with ten font slots (records,
// point sizes, colours, font dialog captions), the font dialog for a slot and the
// number-format command.
#include <optional>

#include "framework/docwin/FileMsgWin.h"
#include "framework/docwin/FontSlots.h"
#include "resources/Ids.h"

class TFontWin : public TFileMsgWin {
public:
    TFontWin(TWindow* parent, const char* title);

    // The font of a slot was changed through ChooseFontSlot; the base does nothing.
    virtual void FontChanged(int slot) {}
    // The font dialog for slot 0..9; true when the user chose a font.
    virtual bool ChooseFontSlot(int slot);
    // The number format was changed through the number-format dialog; the base does nothing.
    virtual void NumberFormatChanged() {}

    void SetupWindow() override;
    bool Find(TEventInfo& ev) override;
    void KeepStateForRead() override;
    void RestoreStateAfterFailedRead() override;
    void DropKeptState() override;

    // The default fonts for the screen the window is on.
    void InitFonts();
    void CmNumberFormat();

    FontSlots Fonts;
    // The records saved while the fonts are scaled for a printer or metafile.
    std::optional<FontRecords> FontBackup;
    std::uint32_t TextFontSlot = kDefaultTextFontSlot;
    bool FontChangeMarksModified = true;

private:
    std::optional<FontSlots> keptFonts_;
};
