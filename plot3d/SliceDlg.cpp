/*
 * Keeps two slice values in step with their scroll bars, formula fields and the curves drawn in
 * the 3-D window. The arrays lower_, values_ and upper_ are the shared state, with index 0 for the
 * surface's first variable and 1 for the second. Choosing a surface loads the limits and derives
 * the values from the bars; afterwards a moved bar, a typed formula or an animation changes a
 * value, and the other displays follow. The dialog draws nothing itself: RedrawSlices invalidates
 * the window's overlay, whose painting reads Surface and Value.
 */
#include "plot3d/SliceDlg.h"

#include <algorithm>
#include <cmath>

#include "base/NumberHelpers.h"
#include "base/TextHelpers.h"
#include "base/WorkScope.h"
#include "framework/dialogs/InpDlg.h"
#include "framework/docwin/ErrorCodes.h"
#include "graphcore/EntryTypeCodes.h"
#include "platform/Controls.h"
#include "plot3d/Commands3D.h"
#include "plot3d/Cycle.h"
#include "plot3d/PlotRWin.h"
#include "resources/Ids.h"
#include "resources/Resources.h"

using namespace type_code;

namespace {

constexpr int kSurfaces[] = {301, 302, 303, 306, 307, 315, 316, -1};
constexpr int kSliceFieldChars = 30;
constexpr ErrorCode kErrNameExists = 122; // "Bezeichnung schon vorhanden"
// The parameters that can hold the tangent point: A to W without R, T and U.
constexpr char kLetters[] = "abcdefghijklmnopqsvw";
// The terminating zero is not a letter, which leaves 20.
constexpr int kLetterCount = sizeof(kLetters) - 1;

// The names of the two variables of a surface type.
std::array<char, 2> VariableNames(std::uint16_t type) {
    switch (type) {
    case kExplicitSurface: return {'x', 'y'};
    case kCylindricalSurface: return {'r', 't'};
    // Type 0, which ShowValues passes when no surface is chosen, also ends here.
    default: return {'t', 'u'};
    }
}

} // namespace

TSliceDlg::TSliceDlg(TPlotRWin& window)
    : TComboDlg(window, "SLICER", kSurfaces),
      plot_(window), bars_{std::make_unique<TScrollBar>(this, kIdsSlice1),
                           std::make_unique<TScrollBar>(this, kIdsSlice2)},
      fields_{std::make_unique<TEdit>(this, kIde1, kSliceFieldChars + 1),
              std::make_unique<TEdit>(this, kIde2, kSliceFieldChars + 1)},
      valueCaptions_{std::make_unique<TStatic>(this, kIdtSliceValue1),
                     std::make_unique<TStatic>(this, kIdtSliceValue2)},
      letterCaptions_{std::make_unique<TStatic>(this, kIdtTangentLetter1),
                      std::make_unique<TStatic>(this, kIdtTangentLetter2)},
      fixed_(std::make_unique<TRadioButton>(this, kIdr1)),
      animated_(std::make_unique<TRadioButton>(this, kIdr2)),
      letters_{std::make_unique<TComboBox>(this, kIdlTangentLetter1),
               std::make_unique<TComboBox>(this, kIdlTangentLetter2)} {}

TSliceDlg::~TSliceDlg() = default;

bool TSliceDlg::Find(TEventInfo& ev) {
    using Table = TResponseTable<TSliceDlg>;
    // One table serves all dialogs: it holds member pointers, and the object is supplied at the
    // lookup.
    static const Table table{
        Table::Command(kIdbAutoReverse, &TSliceDlg::CmAutorev1),
        Table::Command(kIdbAutoCycle, &TSliceDlg::CmAutozyk1),
        Table::Command(kIdbAutoReverse2, &TSliceDlg::CmAutorev2),
        Table::Command(kIdbAutoCycle2, &TSliceDlg::CmAutozyk2),
        Table::Command(kIdbTangentPlane, &TSliceDlg::CmTangentPlane, &TSliceDlg::CeTangentPlane),
    };
    return table.Find(*this, ev) || TComboDlg::Find(ev);
}

void TSliceDlg::EvHScroll(UINT, UINT, HWND scrollBar) {
    // The scroll code and thumb position are ignored, since BarMoved asks the bar itself for its
    // position.
    for (int k = 0; k < 2; ++k)
        if (scrollBar == bars_[static_cast<std::size_t>(k)]->GetHandle())
            BarMoved(k);
}

// ---- set-up and choice ----

int TSliceDlg::Steps() const {
    // At least 1, because ValueAt divides by it.
    return std::max(plot_.SliderSteps, 1);
}

void TSliceDlg::SetupBars() {
    const int n = Steps();
    for (auto& bar : bars_) {
        bar->SetRange(0, n);
        // A page is at least one step: 100 steps with divisor 10 give 10, but 5 steps with divisor
        // 10 would give 0.
        bar->SetPageMagnitude(std::max(n / std::max(plot_.SliderDivisor, 1), 1));
    }
}

void TSliceDlg::SetupControls() {
    SetupBars();
    for (auto& bar : bars_)
        bar->SetPosition(Steps() / 2);
    fixed_->Check();
    animated_->Uncheck();
    for (int k = 0; k < 2; ++k) {
        TComboBox& list = *letters_[static_cast<std::size_t>(k)];
        list.ClearList();
        for (int i = 0; i < kLetterCount; ++i)
            list.AddString(std::string(1, kLetters[i]));
        // The lists start on different letters, a and b, so that "Animiert" is not refused for
        // equal names straight away.
        list.SetSelIndex(k);
    }
    DocumentNameChanged();
    RedrawSlices();
}

void TSliceDlg::DocumentNameChanged() {
    std::string caption(LoadStringRes(kStrSlices));
    StrCat8(caption, " ", LoadStringRes(kStrFor), " ", FileNameOfPath(plot_.FileData.FileName));
    SetCaption(caption);
}

int TSliceDlg::Surface() const {
    // The selection alone is not enough: its entry must still exist in the inventory.
    return SelectedPosition >= 0 && plot_.HasEntry(Selected) ? Selected : -1;
}

void TSliceDlg::SelectionChanged() {
    // The list refills while a tangent plane is added: the selection it shows meanwhile is not
    // the user's.
    if (addingTangentPlane_ > 0)
        return;
    const int i = Surface();
    if (i >= 0) {
        const PlotItem& e = plot_.Inventory[i];
        lower_ = {e.rangeMin1, e.rangeMin2};
        upper_ = {e.rangeMax1, e.rangeMax2};
    }
    // The bars stay where they are and the values adapt to the new domain: a bar at 50 of 100
    // gives 0 on -2 to 2. Without a surface the previous limits remain in use.
    for (int k = 0; k < 2; ++k)
        values_[static_cast<std::size_t>(k)] =
            ValueAt(k, bars_[static_cast<std::size_t>(k)]->GetPosition());
    ShowValues();
    RedrawSlices();
}

// ---- values ----

Real TSliceDlg::ValueAt(int k, int position) const {
    const auto j = static_cast<std::size_t>(k);
    // On -2 to 4 with 100 steps, position 25 gives -2 + 25 * 6 / 100 = -0.5.
    return lower_[j] + position * (upper_[j] - lower_[j]) / Steps();
}

void TSliceDlg::PlaceBar(int k) {
    const auto j = static_cast<std::size_t>(k);
    const Real span = upper_[j] - lower_[j];
    // The inverse of ValueAt, rounded to a whole step: on -2 to 4 with 100 steps, -0.49 gives
    // 25.17 and so position 25. Only the bar is rounded; values_ keeps -0.49. A domain without
    // extent puts the bar at 0.
    const Real position = span != 0 ? Steps() * (values_[j] - lower_[j]) / span : 0;
    bars_[j]->SetPosition(
        std::isfinite(position) ? RoundToInt(std::clamp<Real>(position, 0, Steps())) : 0);
}

void TSliceDlg::BarMoved(int k) {
    const auto j = static_cast<std::size_t>(k);
    values_[j] = ValueAt(k, bars_[j]->GetPosition());
    RedrawSlices();
    ShowValue(k);
}

void TSliceDlg::ShowValue(int k) {
    const auto j = static_cast<std::size_t>(k);
    fields_[j]->SetText(plot_.FormatValue(values_[j]));
}

void TSliceDlg::ShowValues() {
    const int i = Surface();
    const std::array<char, 2> names = VariableNames(i >= 0 ? plot_.Inventory[i].type : 0);
    for (int k = 0; k < 2; ++k) {
        const auto j = static_cast<std::size_t>(k);
        ShowValue(k);
        valueCaptions_[j]->SetText(ParamValueCaption(names[j]));
        letterCaptions_[j]->SetText(std::string(1, names[j]) + " <--");
    }
}

bool TSliceDlg::ReadSliceFields() {
    // Both fields are evaluated before either value is stored, so a failure in the second leaves
    // the first unchanged too.
    std::array<Real, 2> typed{};
    for (std::size_t j = 0; j < 2; ++j)
        if (plot_.EvaluateText(FieldText(*fields_[j], kSliceFieldChars), typed[j]) != 0 ||
            !std::isfinite(typed[j]))
            return false;
    for (int k = 0; k < 2; ++k) {
        const auto j = static_cast<std::size_t>(k);
        // The limits are sorted because a domain may run downwards, and clamp requires its lower
        // bound first. The field's text is not rewritten, so a formula stays there and can be
        // evaluated again by Refresh.
        values_[j] =
            std::clamp(typed[j], std::min(lower_[j], upper_[j]), std::max(lower_[j], upper_[j]));
        PlaceBar(k);
    }
    return true;
}

void TSliceDlg::CmOk() {
    if (!ReadSliceFields())
        plot_.ShowError(kErrNotUnderstood);
    // After an error this draws the slices at the previous values.
    RedrawSlices();
}

void TSliceDlg::Refresh() {
    // The ranges come first, since reading the fields places the bars on the new number of steps.
    // A field without a value is passed over silently here, and the values are updated even while
    // the dialog is hidden.
    SetupBars();
    ReadSliceFields();
    if (!IsHidden())
        RedrawSlices();
}

void TSliceDlg::RedrawSlices() {
    plot_.InvalidateLayer(kComposedLayer);
    plot_.Invalidate(false);
}

// ---- animation and tangent plane ----

void TSliceDlg::Cycle(int k, bool reverse) {
    const auto j = static_cast<std::size_t>(k);
    ShowWindow(SW_HIDE);
    RunCycle(plot_, lower_[j], values_[j], upper_[j], reverse);
    ShowWindow(SW_SHOWNORMAL);
    // The fields and the bar are brought up to values_ only after the cycle has ended.
    ShowValues();
    PlaceBar(k);
}

void TSliceDlg::CmTangentPlane() {
    const int surface = Surface();
    if (surface < 0)
        return;
    std::array<int, 2> slots{};
    for (std::size_t j = 0; j < 2; ++j) {
        // A list without a selection counts as its first letter.
        const int index = std::clamp(letters_[j]->GetSelIndex(), 0, kLetterCount - 1);
        // Slots number the alphabet from 1, so a is 1 and w is 23 despite the letters left out of
        // the list.
        slots[j] = kLetters[index] - 'a' + 1;
    }
    if (animated_->GetCheck() != BF_CHECKED) {
        // No letter yields slot 0, so it marks the plane as fixed; the second slot is then left as
        // chosen.
        slots[0] = 0;
    } else if (slots[0] == slots[1]) {
        // One parameter cannot hold both coordinates of the tangent point.
        plot_.ShowError(kErrNameExists);
        return;
    }
    // The scope has to outlast the call below. While the count is above 0, SelectionChanged
    // returns early; otherwise it would recompute the values from the bars, and a typed -0.49
    // would become -0.5.
    const WorkScope adding(addingTangentPlane_);
    plot_.AddTangentPlane(surface, values_[0], values_[1], slots[0], slots[1]);
}

void TSliceDlg::RefillList() {
    TComboDlg::RefillList();
    // The room in the inventory may have changed along with the list, so the button is enabled or
    // disabled anew.
    ApplyButtonEnablers(*this, {kIdbTangentPlane});
}

void TSliceDlg::CeTangentPlane(TCommandEnabler& ce) {
    ce.Enable(plot_.Inventory.HasRoom());
}

// ---- the command ----

void ShowSliceDialog(TPlotRWin& w) {
    // The dialog is created once; later calls show the same one again with its values.
    if (!w.SlicesDialog) {
        TSliceDlg& dialog = w.Adopt(std::make_unique<TSliceDlg>(w), true);
        w.SlicesDialog = &dialog;
        dialog.Create();
    }
    TDlg& dialog = *w.SlicesDialog;
    // The hidden flag must be cleared before the window repaints, because DrawSliceCurves draws
    // nothing for a hidden dialog.
    dialog.SetHidden(false);
    dialog.ShowWindow(SW_SHOWNORMAL);
    w.InvalidateLayer(kComposedLayer);
    w.Invalidate(false);
    dialog.BringWindowToTop();
}

void RegisterSliceCommands() {
    RegisterCommand3D(kCmSlices, [](TPlotRWin& w, UINT) { ShowSliceDialog(w); });
}
