/*
 * Fills drop-down lists with the inventory entries a tool accepts and turns a chosen line back
 * into an inventory index through a map built alongside the list. Setup, refill and the selection
 * notification all end in one step that reads the line, stores position, index and type, and calls
 * the subclass hook. The two-list dialog adds a second list that follows the same path after the
 * first. The maps hold inventory indices, so they go stale when the inventory changes until the
 * lists are refilled.
 */
#include "graphcore/ComboDlg.h"

#include "graphcore/EntryTypeCodes.h"
#include "graphcore/PlotWin.h"
#include "platform/Controls.h"
#include "resources/Ids.h"

TypeMask BuildTypeMask(std::span<const int> types) {
    TypeMask mask{};
    for (const int code : types) {
        // A negative code ends the list: {201, 205, -1, 208} accepts 201 and 205 but not 208.
        if (code < 0)
            break;
        if (code < kTypeMaskSize)
            mask[code] = 1;
    }
    return mask;
}

TComboDlg::TComboDlg(TPlotWin& window, std::string_view templateName, std::span<const int> types)
    : TDlg(&window, templateName), Window(window) {
    SetHidden(false);
    first_.box = std::make_unique<TComboBox>(this, kIdlGraph1);
    first_.mask = BuildTypeMask(types);
}

TComboDlg::~TComboDlg() = default;

void TComboDlg::SetupWindow() {
    TDlg::SetupWindow();
    SetupControls();
    FillCombo(first_);
    first_.box->SetSelIndex(0);
    // Windows sends no CBN_SELCHANGE for a selection set by the program, so the choice is taken by
    // a direct call.
    EvSelChange();
}

void TComboDlg::EvChildNotify(UINT id, UINT notifyCode) {
    if (static_cast<int>(id) == kIdlGraph1 && notifyCode == CBN_SELCHANGE)
        EvSelChange();
    else
        TDlg::EvChildNotify(id, notifyCode);
}

bool TComboDlg::Lists(const TypeMask& mask, int i) const {
    const PlotItem& entry = Window.Inventory[i];
    // The bound is tested first because the type indexes the mask, which has no element for codes
    // from kTypeMaskSize on.
    if (entry.type >= kTypeMaskSize || !mask[entry.type])
        return false;
    if (!ListPolynomials && Window.IsLagrange(i))
        return false;
    // Internal entries (the mapper's grid families) mark themselves with a negative mode.
    if (entry.typeMode < 0)
        return false;
    return ListDerived || entry.derivedKind < 1;
}

void TComboDlg::FillCombo(GraphList& list) {
    if (const TFont* font = Window.ListFont())
        list.box->SetFont(font->GetObject());
    list.box->ClearList();
    list.map.clear();
    list.lastPosition = -1;
    for (int i = 0; i <= Window.Inventory.LastIndex; ++i) {
        if (!Lists(list.mask, i))
            continue;
        list.box->AddString(Window.Inventory[i].texts[kDisplayText]);
        list.map.push_back(static_cast<std::int16_t>(i));
        ++list.lastPosition;
    }
}

bool TComboDlg::TakeSelection(const GraphList& list, std::int16_t& position, std::int16_t& index,
                              std::uint16_t& type) const {
    const int line = list.box->GetSelIndex();
    // The position is written even when the call fails, while index and type keep their earlier
    // values. After a failure with no line chosen, only the position of -1 shows that the stored
    // index no longer counts.
    position = static_cast<std::int16_t>(line < 0 ? -1 : line);
    if (line < 0 || line >= static_cast<int>(list.map.size()))
        return false;
    index = list.map[line];
    type = Window.Inventory[index].type;
    return true;
}

void TComboDlg::EvSelChange() {
    if (!TakeSelection(first_, SelectedPosition, Selected, SelectedType))
        return;
    // Set before the hook runs, so that SelectionChanged already finds the new graph's colour in
    // the slot.
    Window.ColourSlots[kToolColourSlot] = Window.Inventory[Selected].pen.colourIndex;
    SelectionChanged();
}

void TComboDlg::RefillList() {
    const int kept = first_.box->GetSelIndex();
    FillCombo(first_);
    first_.box->SetSelIndex(kept >= 0 && kept <= first_.lastPosition ? kept : 0);
    EvSelChange();
}

void TComboDlg::CmCancel() {
    // A colour window that this dialog did not open stays open.
    if (ColourWindowOpened && Window.ColourWindowOpen())
        Window.CloseColourWindow();
    ColourWindowOpened = false;
    HideWindow();
    RedrawParent();
}

void TComboDlg::RedrawParent() {
    SetHidden(true);
    Window.Invalidate();
}

int TComboDlg::FindIn(const GraphList& list, int inventoryIndex) {
    for (std::size_t line = 0; line < list.map.size(); ++line)
        if (list.map[line] == inventoryIndex)
            return static_cast<int>(line);
    return -1;
}

int TComboDlg::FindComboIndex(int inventoryIndex) const {
    return FindIn(first_, inventoryIndex);
}

bool TComboDlg::IsExplicitOrLine(int inventoryIndex) const {
    if (!Window.HasEntry(inventoryIndex))
        return false;
    const std::uint16_t type = Window.Inventory[inventoryIndex].type;
    return type == type_code::kExplicit || type == type_code::kSegment || type == type_code::kLine;
}

// ---------------------------------------------------------------- T2ComboDlg

T2ComboDlg::T2ComboDlg(TPlotWin& window, std::string_view templateName, std::span<const int> types,
                       std::span<const int> types2)
    : TComboDlg(window, templateName, types) {
    second_.box = std::make_unique<TComboBox>(this, kIdlGraph2);
    second_.mask = BuildTypeMask(types2);
}

T2ComboDlg::~T2ComboDlg() = default;

void T2ComboDlg::SetupWindow() {
    // The base call already triggers SelectionChanged while the second list is still empty, so an
    // override must not rely on Selected2 at that point.
    TComboDlg::SetupWindow();
    FillCombo(second_);
    // For an empty list lastPosition is -1, which selects nothing, and EvSelChange2 then skips the
    // hook.
    second_.box->SetSelIndex(second_.lastPosition);
    EvSelChange2();
}

void T2ComboDlg::EvChildNotify(UINT id, UINT notifyCode) {
    if (static_cast<int>(id) == kIdlGraph2 && notifyCode == CBN_SELCHANGE)
        EvSelChange2();
    else
        TComboDlg::EvChildNotify(id, notifyCode);
}

void T2ComboDlg::EvSelChange2() {
    if (TakeSelection(second_, SelectedPosition2, Selected2, SelectedType2))
        SelectionChanged2();
}

void T2ComboDlg::RefillList() {
    TComboDlg::RefillList();
    const int kept = second_.box->GetSelIndex();
    FillCombo(second_);
    second_.box->SetSelIndex(kept < 0 || kept > second_.lastPosition ? second_.lastPosition : kept);
    EvSelChange2();
}
