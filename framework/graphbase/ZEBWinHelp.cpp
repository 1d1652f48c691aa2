// Help texts, notes and colour slots of the graph-window base.
#include "base/ByteReader.h"
#include "framework/graphbase/ColWin.h"
#include "framework/graphbase/NotesBlock.h"
#include "framework/graphbase/ZEBWin.h"
#include "framework/textwin/HelpText.h"
#include "framework/textwin/NoteWin.h"
#include "framework/textwin/TextWin.h"
#include "resources/Ids.h"
#include "resources/Resources.h"

namespace {

constexpr int kSearchLine = 4;

} // namespace

// An empty name, an unknown one and an absent help window all end in the same error, before any
// text is replaced.
void TZEBWin::ShowHelpText(std::string_view name, std::string_view word) {
    const RawResource* resource = name.empty() ? nullptr : FindRawResource(name);
    if (!resource || !HelpWindow) {
        ShowError(kErrCannotOpen);
        return;
    }
    HelpWindow->TextBuffer = CutHelpText(resource->bytes);
    HelpWindow->ShowText();
    // SW_SHOW would leave a minimised help window an icon, so that case is restored instead.
    HelpWindow->ShowWindow(HelpWindow->IsIconic() ? SW_RESTORE : SW_SHOW);
    HelpWindow->BringWindowToTop();
    HelpWindow->Hidden = false;
    if (word.empty())
        return;
    HelpWindow->FindText(word);
    HelpWindow->SearchText = std::string(word.substr(0, kSearchTextMax));
    HelpWindow->ScrollSelectionToLine(kSearchLine);
}

void TZEBWin::CmHelp() {
    ShowHelpText(GeneralHelpName);
}

// The id must lie in the menu help commands, 330 to 342, because the array index is not checked:
// 330 gives entry 0, 342 gives entry 12. An entry left empty ends in the error of ShowHelpText.
void TZEBWin::CmMenuHelp(UINT id) {
    ShowHelpText(MenuHelpNames[id - kCmMenuHelpFirst]);
}

// ---- notes ----

void TZEBWin::CmNotes() {
    if (!HasNotes || !NotesWindow || !CheckAccess(kProtectNotes))
        return;
    NotesWindow->ShowWindow(SW_SHOW);
    NotesWindow->Hidden = false;
    Modified = true;
}

// A block is written even without a notes window, because ReadNotes reads one whether or not the
// window keeps notes.
void TZEBWin::WriteNotes() {
    if (!NotesWindow) {
        WriteNotesBlock(DocFile.Out(), "");
        return;
    }
    NotesWindow->TakeControlText();
    WriteNotesBlock(DocFile.Out(), NotesWindow->TextBuffer);
}

// The block is read before the part is looked up, so the reader stands behind it even when the
// notes are dropped. False means only that the block could not be read.
bool TZEBWin::ReadNotes(DocumentParts& parts) {
    std::string notes;
    if (!ReadNotesBlock(DocFile.In(), notes))
        return false;
    if (GraphNotes* part = parts.Find<GraphNotes>())
        part->text = std::move(notes);
    return true;
}

// ---- colours ----

void TZEBWin::CmColour(int slot) {
    if (slot < 0 || slot >= kColourSlotCount)
        return;
    OpenColourWindow(CaptionIds[slot], ColourSlots[slot], ChangeCodes[slot]);
    // Opening the colour window already counts as a change, but only when the colours travel with
    // the document; a change noted earlier is kept.
    Modified = Modified || ColoursInDocument;
}

void TZEBWin::OpenColourWindow(std::int32_t captionId, std::int16_t& index, std::int32_t changeCode,
                               std::string_view captionText) {
    if (!ColourWindow)
        return;
    ColourWindow->PointAt(index, changeCode, captionId, captionText);
    ColourWindow->ShowWindow(SW_SHOW);
    ColourWindow->Hidden = false;
    ColourWindow->InvalidateLayer(0);
    ColourWindow->Invalidate(false);
}

bool TZEBWin::ColourWindowOpen() const {
    return ColourWindow && ColourWindow->GetHandle() && !ColourWindow->Hidden;
}

void TZEBWin::CloseColourWindow() {
    if (ColourWindowOpen())
        ColourWindow->HideWindow();
}

// Slot 0 is the background. WhitePaper sets it to white for a printout, and as the state is built
// afresh for each call, the colours follow the printing at once.
ColourOutputState TZEBWin::OutputState() const {
    return {Printing, PrintArea.colourPrinter, ColourSlots[0]};
}

// The leading :: picks the free function; without it the member of the same name would hide it.
std::int16_t TZEBWin::NextGraphColour(int n) const {
    return ::NextGraphColour(GraphColourSequence, NextGraphBlack, n);
}

COLORREF TZEBWin::OutputColour(int index, bool contrast) const {
    return ::OutputColour(ThePalette, OutputState(), index, contrast);
}

COLORREF TZEBWin::ContrastColour(int index) const {
    return ::ContrastColour(ThePalette, OutputState(), index);
}

std::int16_t TZEBWin::ValidColourIndex(int index) const {
    return ::ValidColourIndex(OutputState(), index);
}

std::string TZEBWin::ColourText(int index) const {
    const COLORREF c = ThePalette.colours[CheckedPaletteIndex(index)];
    return std::string(LoadStringRes(kStrColourTextPrefix)) + "(" + std::to_string(RedOf(c)) + "," +
           std::to_string(GreenOf(c)) + "," + std::to_string(BlueOf(c)) + ")";
}
