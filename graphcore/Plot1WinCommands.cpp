// The menu commands every graph window answers above the option commands: the slider dialogs
// and their step counts, the inventory as text in the notes window, the value table, hiding or
// showing all points or all equation labels, and the switches "Parameter als Werte" and
// "Vorgaben nutzen".
#include <algorithm>
#include <limits>
#include <string>
#include <string_view>

#include "base/NumberFormat.h"
#include "base/TextHelpers.h"
#include "framework/dialogs/GenDlg.h"
#include "framework/docwin/PasswordBlock.h"
#include "framework/textwin/NoteWin.h"
#include "graphcore/EntryTypeCodes.h"
#include "graphcore/Plot1Win.h"
#include "resources/Ids.h"
#include "resources/Resources.h"

namespace {

constexpr int kStepTextBuffer = 20;
// Fewer positions would not survive the document: its reader takes 3 and more.
constexpr Real kFewestSliderSteps = 3;
constexpr Real kMostSliderSteps = std::numeric_limits<std::int32_t>::max();
// The notes window holds at most this many characters.
constexpr std::size_t kNotesTextMax = 64000;

bool IsPointEntry(const PlotItem& entry) {
    return entry.type == type_code::kPlanePoint || entry.type == type_code::kSpacePoint;
}

// The notes with the listing below them; the listing stops before the first line that would
// not fit the notes window.
std::string WithListing(std::string notes, std::string_view listing) {
    if (!notes.empty())
        notes += "\r\n";
    std::size_t end = 0;
    for (std::size_t next = listing.find("\r\n");
         next != std::string_view::npos && notes.size() + next + 2 <= kNotesTextMax;
         next = listing.find("\r\n", end))
        end = next + 2;
    notes.append(listing.substr(0, end));
    notes.resize(std::min(notes.size(), kNotesTextMax));
    return notes;
}

} // namespace

bool TPlot1Win::Find(TEventInfo& ev) {
    using Table = TResponseTable<TPlot1Win>;
    static const Table table{
        Table::Command(kCmSliderSteps, &TPlot1Win::CmSliderSteps),
        Table::Command(kCmInventoryText, &TPlot1Win::CmInventoryText),
        Table::Command(kCmTogglePoints, &TPlot1Win::CmTogglePoints),
        Table::Command(kCmToggleLabels, &TPlot1Win::CmToggleLabels),
        Table::Command(kCmDefaults, &TPlot1Win::CmUseDefaults),
        Table::CommandRange(kCmParameterFirst, kCmParameterAll, &TPlot1Win::CmParameter),
        Table::Command(kCmParamsAsValues, &TPlot1Win::CmParamsAsValues),
        Table::Command(kCmTable, &TPlot1Win::CmTable, &TPlot1Win::CeTable),
    };
    return table.Find(*this, ev) || TPlot0Win::Find(ev);
}

void TPlot1Win::UpdateMenuChecks(bool redrawMenuBar) {
    CheckMenuCmd(*this, kCmDefaults, UseDefaults);
    CheckMenuCmd(*this, kCmParamsAsValues, WindowFlags[kFlagParamsAsValues]);
    CheckMenuCmd(*this, kCmBoxVisible, BoxVisible);
    CheckMenuCmd(*this, kCmShowCoordinates, ShowCoordinates);
    CheckMenuCmd(*this, kCmHideEdges, HideEdges);
    CheckMenuCmd(*this, kCmDashed, Dashed);
    CheckMenuCmd(*this, kCmCubic, Cubic);
    CheckMenuCmd(*this, kCmSetAxisLength, SetAxisLength);
    CheckMenuCmd(*this, kCmTestParametric, TestParametric);
    CheckMenuCmd(*this, kCmShowAxisNames, Axes.namesShown);
    CheckMenuCmd(*this, kCmAxisArrows, Axes.arrowsShown);
    CheckMenuCmd(*this, kCmRotateAboutAxis, !RotateAboutAxis);
    TPlot0Win::UpdateMenuChecks(redrawMenuBar);
}

// ---- slider dialogs ----

void TPlot1Win::CmParameter(UINT id) {
    ShowParamDialog(static_cast<int>(id) - kCmParameterFirst);
}

void TPlot1Win::SliderDialogHidden(int slot) {
    if (slot >= 0 && slot <= kSliderAllParameters)
        SliderDialogsShown[slot] = 0;
}

void TPlot1Win::CmSliderSteps() {
    if (!CheckAccess(kProtectInventory))
        return;
    std::string small = std::to_string(SliderSteps);
    std::string medium = std::to_string(SliderSteps / std::max(SliderDivisor, 1));
    if (TGenDlg(this, "CALIB", kStepTextBuffer, &small, &medium).Execute() != IDOK)
        return;
    const Real smallSteps = ParseLongDouble(small);
    const Real mediumSteps = ParseLongDouble(medium);
    if (!(smallSteps >= kFewestSliderSteps && smallSteps <= kMostSliderSteps) ||
        !(mediumSteps >= 1 && mediumSteps <= smallSteps)) {
        ShowError(kErrOutOfRange);
        return;
    }
    SliderSteps = static_cast<std::int32_t>(smallSteps);
    SliderDivisor = SliderSteps / static_cast<std::int32_t>(mediumSteps);
    RefreshSliders();
    Modified = true;
}

// ---- inventory text and table ----

std::string TPlot1Win::InventoryText() {
    std::string text;
    for (int i = 0; i <= Inventory.LastIndex; ++i)
        if (ListsEntry(i))
            text += Inventory[i].texts[kDisplayText] + "\r\n";
    return text;
}

void TPlot1Win::CmInventoryText() {
    // The listing reveals the formulas and goes into the notes: both may be protected.
    if (!NotesWindow || !CheckAccess(kProtectInventory | kProtectNotes))
        return;
    TNoteWin& notes = *NotesWindow;
    notes.TakeControlText();
    // A listing of an earlier command is replaced; notes of the user keep the listing below
    // them and must not be lost unasked.
    if (notes.TextBuffer == NotesListing)
        notes.TextBuffer.clear();
    else if (!notes.TextBuffer.empty() || notes.IsTextModified())
        Modified = true;
    notes.TextBuffer = WithListing(std::move(notes.TextBuffer), InventoryText());
    NotesListing = notes.TextBuffer;
    notes.ShowText();
    notes.ShowWindow(SW_SHOW);
    notes.Hidden = false;
    notes.SetCaption(std::string(LoadStringRes(kStrInventoryFor)) +
                     FileNameOfPath(FileData.FileName));
}

void TPlot1Win::CeTable(TCommandEnabler& ce) {
    ce.Enable(HasEntryTool(EntryTool::Table) && !Inventory.Empty());
}

// ---- hiding and showing ----

void TPlot1Win::CmTogglePoints() {
    int first = -1;
    for (int i = 0; i <= Inventory.LastIndex && first < 0; ++i)
        if (IsPointEntry(Inventory[i]))
            first = i;
    if (first < 0)
        return;
    const std::uint8_t visible = Inventory[first].visible ? 0 : 1;
    for (int i = first; i <= Inventory.LastIndex; ++i)
        if (IsPointEntry(Inventory[i]))
            Inventory[i].visible = visible;
    InvalidateLayer(kGraphLayer);
    Invalidate(false);
    UpdateMenuState(true);
}

void TPlot1Win::ToggleLabels() {
    if (EquationLabels.empty())
        return;
    const std::uint8_t shown = EquationLabels.front().shown ? 0 : 1;
    for (TextRecord& label : EquationLabels)
        label.shown = shown;
    InvalidateLayer(kComposedLayer);
    Invalidate(false);
}

// ---- switches ----

void TPlot1Win::CmUseDefaults() {
    UseDefaults = !UseDefaults;
    UpdateMenuChecks(false);
}

void TPlot1Win::CmParamsAsValues() {
    std::uint8_t& flag = WindowFlags[kFlagParamsAsValues];
    flag = !flag;
    UpdateMenuChecks(false);
}
