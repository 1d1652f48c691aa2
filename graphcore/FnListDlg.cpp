/*
 * Lists the entries of a graph window's inventory in a dialog and runs commands on the selected
 * ones. A refill writes one line per listed entry and records in lineMap_ which inventory index
 * each line shows. The selection is kept as line numbers in selected_, and commands turn these
 * back into indices before they call the window. Allows derives from the selection which buttons
 * are enabled, and Find asks it again before it dispatches a command. WhileBusy marks a command as
 * under way, and CheckNotBusy turns away guarded commands that arrive meanwhile.
 */
#include "graphcore/FnListDlg.h"

#include <algorithm>
#include <string>

#include "base/ScopedValue.h"
#include "base/TextHelpers.h"
#include "base/WorkScope.h"
#include "formula/NodeCodes.h"
#include "framework/dialogs/InpDlg.h"
#include "framework/docwin/ErrorCodes.h"
#include "graphcore/EntryReferences.h"
#include "graphcore/EntryTypeCodes.h"
#include "graphcore/Plot1Win.h"
#include "graphcore/SlideDlg.h"
#include "platform/Clipboard.h"
#include "resources/Ids.h"

namespace {

using namespace type_code;

using Table = TResponseTable<TFnListDlg>;
using EntryTool = TPlot1Win::EntryTool;

constexpr int kListExtent = 1000;
// The mouse mode in which points of an entry are edited with the mouse.
constexpr std::uint16_t kMouseEditMode = 126;
constexpr ErrorCode kErrNoCopy = 19; // "nicht zu kopieren"
constexpr std::uint16_t kTypeIntersection = 317;
constexpr std::uint16_t kTypeBodies3D = 319;

// Both bounds are exclusive, so 201 to 299 pass.
bool IsTwoD(std::uint16_t type) {
    return type > 200 && type < 300;
}
bool IsThreeD(std::uint16_t type) {
    return type > 300 && type < 400;
}
// Codes above 400, which Allows accepts for the kind tool in a mapper window, fail this test, so
// their entries get neither the visibility nor the label command.
bool IsGraphType(std::uint16_t type) {
    return type > 200 && type < 400;
}
// Bodies have a type code in each dimension. Allows uses this test to keep them from the family,
// label and kind tool commands.
bool IsBodies(std::uint16_t type) {
    return type == kTypePlanets || type == kTypeBodies3D;
}

// The table is built on the first call and then shared by all instances of the dialog, since it
// holds member pointers and no object.
const Table& Responses() {
    static const Table table{
        Table::Command(kIdbEdit, &TFnListDlg::EvDblClk),
        Table::Command(kIdbDelete, &TFnListDlg::CmDelete),
        Table::Command(kIdbEntryCopy, &TFnListDlg::CmCopy),
        Table::Command(kIdbCopy, &TFnListDlg::CmClipboard),
        Table::Command(kIdbTable, &TFnListDlg::CmTable),
        Table::Command(kIdbFamily, &TFnListDlg::CmFamily),
        Table::Command(kIdbGraphVisible, &TFnListDlg::CmToggleGraph),
        Table::Command(kIdbEquationLabel, &TFnListDlg::CmToggleLabel),
        Table::Command(kIdbEntryName, &TFnListDlg::CmName),
        Table::Command(kIdbSwapDerive, &TFnListDlg::CmSwapOrDerive),
        Table::Command(kIdbKindTool, &TFnListDlg::CmKindTool),
    };
    return table;
}

// The commands that depend on the selection. Find blocks and UpdateButtons greys only ids found
// here, so a new command of this kind needs an entry here, one in Responses and a case in Allows.
constexpr UINT kButtons[] = {kIdbEdit,      kIdbDelete,     kIdbEntryCopy,    kIdbCopy,
                             kIdbTable,     kIdbFamily,     kIdbGraphVisible, kIdbEquationLabel,
                             kIdbEntryName, kIdbSwapDerive, kIdbKindTool};

} // namespace

TFnListDlg::TFnListDlg(TPlot1Win& window, std::string_view templateName)
    : TDlg(&window, templateName), window_(window), mapper_(window.MapperWindow != 0),
      threeD_(window.Dimension == kDimension3D) {
    list_ = std::make_unique<TListBox>(this, kIdlInventory);
    clipboardEdit_ = std::make_unique<TEdit>(this, kIdeInventoryClip);
    lineMap_.reserve(static_cast<std::size_t>(window.Inventory.Capacity()));
}

TFnListDlg::~TFnListDlg() = default;

// The base call comes first because the steps after it address the controls. Passing 0 to FillList
// selects entry 0, or the first line when that entry is not listed.
void TFnListDlg::SetupWindow() {
    TDlg::SetupWindow();
    list_->SetHorizontalExtent(kListExtent);
    UpdateTitle();
    const int tool = threeD_ ? kStrColourBox : mapper_ ? kStrMakeActive : kStrCobweb;
    SetDlgItemText(kIdbKindTool, LoadStringRes(tool));
    FillList(0);
}

// Returning true for a blocked command reports it as handled, so it reaches neither the response
// table nor the base class.
bool TFnListDlg::Find(TEventInfo& ev) {
    // A command whose button is greyed does nothing, however it arrives.
    if (ev.kind == TEventInfo::Command &&
        std::ranges::find(kButtons, ev.id) != std::end(kButtons) && !Allows(ev.id))
        return true;
    return Responses().Find(*this, ev) || TDlg::Find(ev);
}

// A double click in the list calls EvDblClk directly and not through Find, so it has to ask Allows
// itself.
void TFnListDlg::EvChildNotify(UINT id, UINT notifyCode) {
    if (static_cast<int>(id) != kIdlInventory)
        return TDlg::EvChildNotify(id, notifyCode);
    // Emptying the list during a fill reports a change that is not the user's.
    if (notifyCode == LBN_SELCHANGE && !filling_)
        EvSelChange();
    else if (notifyCode == LBN_DBLCLK && Allows(kIdbEdit))
        EvDblClk();
}

void TFnListDlg::UpdateTitle() {
    std::string caption;
    StrCat8(caption, LoadStringRes(kStrInventoryFor), FileNameOfPath(window_.FileData.FileName));
    SetCaption(caption);
}

// ---- the list ----

void TFnListDlg::FillList(int select) {
    if (const TFont* font = window_.ListFont())
        list_->SetFont(font->GetObject());
    {
        // The list's own changes while it is refilled are no selection of the user's.
        const ScopedValue<bool> filling(filling_, true);
        RefillLines(select);
    }
    // Captions and buttons follow the refill because both read the selection through selected_ and
    // lineMap_, which must match the new lines by then.
    UpdateCaptions();
    UpdateButtons();
}

void TFnListDlg::RefillLines(int select) {
    list_->ClearList();
    lineMap_.clear();
    window_.NoteParametricSurfaces();
    const PlotInventory& inventory = window_.Inventory;
    int requestedLine = -1;
    for (int i = 0; i <= inventory.LastIndex; ++i) {
        const PlotItem& entry = inventory[i];
        if (!window_.ListsEntry(i))
            continue;
        std::string line;
        if (entry.visible == 0)
            line = LoadStringRes(kStrHiddenPrefix);
        if (!inventory.Name(i).text.empty())
            StrCat8(line, inventory.Name(i).text, ": ");
        line += entry.texts[kDisplayText];
        if (entry.familyOn)
            window_.AppendFamilyText(i, line);
        // The size before push_back is the number of the line about to be added.
        if (i == select)
            requestedLine = static_cast<int>(lineMap_.size());
        list_->AddString(line);
        lineMap_.push_back(i);
    }
    const int lines = static_cast<int>(lineMap_.size());
    if (select >= 0)
        selected_ = lines == 0 ? std::vector<int>{} : std::vector<int>{std::max(requestedLine, 0)};
    // Lines that no longer exist drop out of the kept selection; a single line counts as
    // selected.
    std::erase_if(selected_, [lines](int line) { return line < 0 || line >= lines; });
    if (lines == 1)
        selected_ = {0};
    // Index -1 addresses all lines of a multiple-selection list box, so this clears the selection
    // before the kept lines are set.
    list_->SetSel(-1, false);
    for (const int line : selected_)
        list_->SetSel(line, true);
}

// With a single line the control is not asked: that line counts as selected even after the user
// has deselected it, as it does after a refill.
void TFnListDlg::EvSelChange() {
    const int lines = static_cast<int>(lineMap_.size());
    if (lines == 1)
        selected_ = {0};
    else
        selected_ = list_->GetSelIndexes();
    std::erase_if(selected_, [lines](int line) { return line >= lines; });
    UpdateCaptions();
    UpdateButtons();
}

// Translates selected lines into inventory indices, in the order of selected_. Lines beyond the
// map and entries the window no longer has are left out, so the result can be shorter than the
// selection or empty.
std::vector<int> TFnListDlg::SelectedEntries() const {
    std::vector<int> entries;
    for (const int line : selected_)
        if (line >= 0 && line < static_cast<int>(lineMap_.size()) &&
            window_.HasEntry(lineMap_[line]))
            entries.push_back(lineMap_[line]);
    return entries;
}

std::vector<std::string> TFnListDlg::Lines() const {
    std::vector<std::string> lines;
    for (int k = 0; k < list_->GetCount(); ++k)
        lines.push_back(list_->GetString(k));
    return lines;
}

// Gives -1 for an empty selection and also for several entries, so a command for one entry never
// picks one of them by itself.
int TFnListDlg::OneEntry() const {
    const std::vector<int> entries = SelectedEntries();
    return entries.size() == 1 ? entries.front() : -1;
}

int TFnListDlg::FirstEntry() const {
    const std::vector<int> entries = SelectedEntries();
    return entries.empty() ? -1 : entries.front();
}

// Two buttons change their meaning with the selection. The texts chosen here have to agree with
// the branches in CmSwapOrDerive and CmTable, which decide what a press does.
void TFnListDlg::UpdateCaptions() {
    const std::vector<int> entries = SelectedEntries();
    const int pair = entries.size() == 2 ? kStrSwap : threeD_ ? kStrLevels : kStrDerive;
    SetDlgItemText(kIdbSwapDerive, LoadStringRes(pair));
    const bool derive =
        !entries.empty() && window_.Inventory[entries.front()].type == kTypeImplicitSurface;
    SetDlgItemText(kIdbTable, LoadStringRes(derive ? kStrDerive : kStrTable));
}

void TFnListDlg::UpdateButtons() {
    for (const UINT id : kButtons)
        if (TWindow* button = GetDlgItem(static_cast<int>(id)))
            button->EnableWindow(Allows(id));
}

// ---- which command the selection allows ----

bool TFnListDlg::Allows(UINT id) const {
    // This has to stay in step with the command methods, because several of them rely on it for
    // the entry's type and do not test it again.
    const std::vector<int> entries = SelectedEntries();
    const PlotInventory& inventory = window_.Inventory;
    const auto any = [&](auto pred) {
        return std::ranges::any_of(entries, [&](int i) { return pred(inventory[i]); });
    };
    const int one = entries.size() == 1 ? entries.front() : -1;
    // e is set only when exactly one entry is selected, so each case that tests e also rules out
    // none and several.
    const PlotItem* e = one >= 0 ? &inventory[one] : nullptr;
    const bool polynomial = one >= 0 && window_.IsLagrange(one);
    switch (id) {
    case kIdbEdit: return e != nullptr;
    // One planets entry in the selection blocks the deletion of the whole selection.
    case kIdbDelete:
        return !entries.empty() && !any([](const PlotItem& x) { return x.type == kTypePlanets; });
    case kIdbEntryCopy:
    case kIdbCopy:
    case kIdbEntryName: return e && e->type != kTypePlanets;
    // An implicit surface passes without a value table, because for it the button derives a new
    // graph.
    case kIdbTable:
        return e && (e->type == kTypeImplicitSurface ||
                     (window_.HasValueTable(one) && window_.HasEntryTool(EntryTool::Table)));
    case kIdbFamily:
        return e && !polynomial && !(e->type == kTypeExplicit && e->polarOption) &&
               !IsBodies(e->type) &&
               (IsTwoD(e->type) || e->type == kSpaceCurve || e->type == kSpaceSegment ||
                e->type == kSpacePoint) &&
               window_.HasEntryTool(EntryTool::Family);
    case kIdbGraphVisible: return any([](const PlotItem& x) { return IsGraphType(x.type); });
    case kIdbEquationLabel:
        return any([](const PlotItem& x) { return IsGraphType(x.type) && !IsBodies(x.type); });
    // Two selected entries can be swapped whatever their types; the tests below concern a single
    // entry only.
    case kIdbSwapDerive:
        if (entries.size() == 2)
            return true;
        if (!e)
            return false;
        if (threeD_)
            return e->type == kExplicitSurface || e->type == kTypeImplicitSurface;
        return e->type >= kTypeExplicit && e->type <= kImplicit &&
               TPlot1Win::CanDifferentiate(e->trees[1].get());
    case kIdbKindTool:
        if (!e || IsBodies(e->type))
            return false;
        if (mapper_)
            return e->type > 400 && e->type < 404;
        if (threeD_)
            return IsThreeD(e->type);
        return e->type == kTypeExplicit && !polynomial && !e->familyOn &&
               window_.HasEntryTool(EntryTool::Cobweb);
    // Ids outside kButtons end here and are not restricted.
    default: return true;
    }
}

// ---- commands ----

bool TFnListDlg::Busy() const {
    // Either source is enough: windowEditing_, or a command of this dialog running inside
    // WhileBusy.
    return windowEditing_ || commands_ > 0;
}

bool TFnListDlg::CheckNotBusy() {
    if (!Busy() && window_.MouseMode != kMouseEditMode)
        return true;
    window_.ShowError(kErrBusy);
    return false;
}

// The busy test comes first, so a busy window shows its error even when nothing is selected.
// Callers see -1 in both cases and just return.
int TFnListDlg::IdleOneEntry() {
    return CheckNotBusy() ? OneEntry() : -1;
}

template <class F>
void TFnListDlg::WhileBusy(F action) {
    // The scope object counts the command in commands_ until action returns, so Busy holds while a
    // dialog opened by action is up.
    const WorkScope command(commands_);
    action();
}

void TFnListDlg::EvDblClk() {
    if (!CheckNotBusy())
        return;
    const int i = FirstEntry();
    if (i < 0)
        return;
    const std::uint16_t type = window_.Inventory[i].type;
    WhileBusy([&] {
        if (type == kTypeIntersection)
            window_.OpenIntersectionCurveDialog(i);
        else if (type == kTypePlanets)
            window_.EditBodies();
        else
            window_.EditGraph(i, false);
    });
}

void TFnListDlg::CmDelete() {
    if (!CheckNotBusy())
        return;
    const std::vector<int> entries = SelectedEntries();
    if (entries.empty())
        return;
    window_.DeleteGraphs(entries);
    selected_.clear();
    window_.EntriesChanged();
}

void TFnListDlg::CmCopy() {
    const int i = IdleOneEntry();
    if (i < 0 || !window_.HasRoom(true))
        return;
    if (window_.IsLagrange(i)) {
        window_.ShowError(kErrNoCopy);
        return;
    }
    const TSlideDlg* all = window_.SlideDialogs[kSliderAllParameters];
    // Parameter values are put into the copy only if the window's flag is set, the slider dialog
    // for all parameters exists and is not hidden, and the entry uses the variable of that
    // dialog's slot. Otherwise an ordinary copy is made.
    const bool withValues =
        window_.WindowFlags[kFlagParamsAsValues] != 0 && all && !all->IsHidden() &&
        EntryUsesCode(window_.Inventory[i], static_cast<NodeCode>(kVarAt + all->Slot()));
    if (withValues) {
        window_.CopyGraphWithValues(i);
        return;
    }
    // The copy's line, so that the window's refill after the copy selects it.
    selected_ = {static_cast<int>(lineMap_.size())};
    WhileBusy([&] { window_.CopyGraph(i); });
    // Reads the selection back from the list. If no copy was made, the line number set above lies
    // one past the end, and this replaces it.
    EvSelChange();
}

void TFnListDlg::CmClipboard() {
    if (!CheckNotBusy())
        return;
    const int i = FirstEntry();
    if (i < 0)
        return;
    // The text passes through the edit control, and the clipboard receives what the control gives
    // back.
    clipboardEdit_->SetText(window_.Inventory[i].texts[kDisplayText]);
    clipboardEdit_->SelectAll();
    TClipboard(GetHandle()).SetText(clipboardEdit_->GetText());
}

void TFnListDlg::CmTable() {
    const int i = IdleOneEntry();
    if (i < 0)
        return;
    if (window_.Inventory[i].type == kTypeImplicitSurface)
        window_.AddDerivedGraph(i);
    else
        window_.OpenTable(i);
}

void TFnListDlg::CmFamily() {
    if (const int i = IdleOneEntry(); i >= 0)
        WhileBusy([&] { window_.OpenFamilyDlg(i); });
}

void TFnListDlg::CmToggleGraph() {
    if (!CheckNotBusy())
        return;
    // Each entry flips on its own, so a mixed selection stays mixed: flags 1 and 0 become 0 and 1.
    for (const int i : SelectedEntries()) {
        std::uint8_t& visible = window_.Inventory[i].visible;
        visible = visible == 0 ? 1 : 0;
    }
    // The refill updates the hidden prefix of the lines, and -1 keeps the selection, so a second
    // press reverses the first.
    FillList(-1);
    window_.InvalidateGraphs();
}

void TFnListDlg::CmToggleLabel() {
    // A label belongs to the entry whose index equals its number. Only the first match flips, and
    // an entry without a label is passed over.
    for (const int i : SelectedEntries())
        for (TextRecord& label : window_.EquationLabels)
            if (label.number == i) {
                label.shown = label.shown == 0 ? 1 : 0;
                break;
            }
    window_.Modified = true;
    window_.Invalidate();
}

void TFnListDlg::CmName() {
    const int i = IdleOneEntry();
    if (i < 0)
        return;
    std::string prompt;
    StrCat8(prompt, LoadStringRes(kStrNameLength), ": ", std::to_string(kItemNameBytes - 1));
    // The dialog edits a copy, so cancelling leaves the stored name as it was.
    std::string name = window_.Inventory.Name(i).text;
    // A buffer of the name's bytes and one more takes the 20 characters a name holds.
    constexpr int kBuffer = static_cast<int>(kItemNameBytes) + 1;
    int result = IDCANCEL;
    WhileBusy([&] {
        result =
            TInpDlg(this, LoadStringRes(kStrExampleDescription), prompt, name, kBuffer).Execute();
    });
    // The entry is looked up again because the inventory may have changed while the dialog was
    // open.
    if (result != IDOK || !window_.HasEntry(i))
        return;
    window_.Inventory.Name(i).Set(name);
    window_.Modified = true;
    FillList(i);
}

void TFnListDlg::CmSwapOrDerive() {
    if (!CheckNotBusy())
        return;
    const std::vector<int> entries = SelectedEntries();
    // The pair is tested before the dimension, so two entries are swapped in a 3-D window too.
    if (entries.size() == 2) {
        window_.SwapGraphs(entries[0], entries[1]);
        return;
    }
    if (entries.size() != 1)
        return;
    if (threeD_)
        window_.OpenLevelDialog(entries[0]);
    else if (window_.Inventory[entries[0]].type == kImplicit)
        window_.AddDerivedGraph(entries[0]);
    else
        window_.NewDerivative(entries[0]);
}

void TFnListDlg::CmKindTool() {
    const int i = IdleOneEntry();
    if (i < 0)
        return;
    if (mapper_)
        window_.GraphsChanged(i);
    else if (threeD_)
        window_.EditBox();
    else
        WhileBusy([&] { window_.OpenWebDlg(i); });
}
