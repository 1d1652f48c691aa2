/*
 * Gives a document window its font slots and the number-format command. SetupWindow fills the
 * slots with defaults, ChooseFontSlot edits one of them, and AddDocumentParts includes them in a
 * document read. FontChanged and NumberFormatChanged are called once the new values are stored.
 */
#include "framework/docwin/FontWin.h"

#include <algorithm>
#include <string>

#include "framework/docwin/FWDlg.h"
#include "platform/DC.h"
#include "platform/FontDialog.h"
#include "platform/ResponseTable.h"
#include "resources/Ids.h"
#include "resources/Resources.h"

TFontWin::TFontWin(TWindow* parent, const char* title) : TFileMsgWin(parent, title) {
    Fonts.titles.fill(kStrTextWindow);
}

void TFontWin::SetupWindow() {
    TFileMsgWin::SetupWindow();
    InitFonts();
}

void TFontWin::InitFonts() {
    // Needs an existing window, so the defaults are set in SetupWindow after the base call and not
    // in the constructor.
    TClientDC dc(*this);
    ::InitFonts(Fonts, dc.GetDeviceCaps(LOGPIXELSY));
}

bool TFontWin::Find(TEventInfo& ev) {
    using Table = TResponseTable<TFontWin>;
    static const Table table{Table::Command(kCmNumberFormat, &TFontWin::CmNumberFormat)};
    return table.Find(*this, ev) || TFileMsgWin::Find(ev);
}

void TFontWin::CmNumberFormat() {
    if (TFWDlg(*this).Execute() == IDOK)
        NumberFormatChanged();
}

void TFontWin::AddDocumentParts(DocumentParts& parts) {
    TFileMsgWin::AddDocumentParts(parts);
    parts.AddReplacing(Fonts, Fonts);
}

bool TFontWin::ChooseFontSlot(int slot) {
    if (slot < 0 || slot >= kFontSlotCount)
        return false;
    TChooseFontData data;
    data.Flags = CF_BOTH | CF_INITTOLOGFONTSTRUCT | (Fonts.effects[slot] ? CF_EFFECTS : 0);
    data.Color = Fonts.colours[slot];
    // The dialog counts in tenths of a point: 12 points go in as 120. On the way back the division
    // drops fractions, so 125 becomes 12.
    data.PointSize = static_cast<int>(Fonts.sizes[slot] * 10);
    data.LogFont = Fonts.fonts[slot];
    data.Caption = std::string(LoadStringRes(static_cast<int>(Fonts.titles[slot])));
    if (TChooseFontDialog(this, data).Execute() != IDOK)
        return false;
    Fonts.fonts[slot] = data.LogFont;
    Fonts.sizes[slot] = static_cast<std::uint32_t>(std::max(data.PointSize, 0) / 10);
    Fonts.colours[slot] = data.Color;
    // Only ever sets the flag; an earlier change stays marked.
    Modified = Modified || FontChangeMarksModified;
    FontChanged(slot);
    return true;
}
