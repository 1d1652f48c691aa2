/*
 * Keeps the list of start values, the input fields and the plot window in step for the entry
 * selected in the dialog. The start values live in the entry's attached list; currentIndex_ picks
 * one, and ShowValues copies it into the fields, the marker and the colour slot. Drawing goes the
 * other way: a derived DrawSolution reads the fields, calls BeginSolution, draws, may call
 * StoreAsText and ends with SolutionDrawn. That order matters, because SolutionDrawn refills the
 * list and overwrites the fields. Deleting ends in the same refill through StartValuesDeleted.
 */
#include "tools/IvpDlg.h"

#include <cmath>
#include <cstdio>

#include "base/TextHelpers.h"
#include "framework/dialogs/IntegerText.h"
#include "framework/graphbase/ColWin.h"
#include "graphcore/AttachedCompile.h"
#include "graphcore/Plot1Win.h"
#include "graphcore/Projection.h"
#include "graphcore/UsedLetters.h"
#include "platform/Controls.h"
#include "platform/ResponseTable.h"
#include "resources/Ids.h"
#include "resources/Resources.h"

namespace {

// The window's colour slot for the next solution; ShowValues loads it from the current start
// value, or from the entry when there is none.
constexpr int kNewSolutionColourSlot = 8;
constexpr int kListExtentPixels = 1000;
constexpr std::size_t kFormulaFieldChars = 255;
constexpr std::size_t kDelayFieldChars = 20;
constexpr std::size_t kDensityFieldChars = 30;
constexpr int kIvpAnswerYes = 6;

// The cast is unchecked: the dialog must be opened on a TPlot1Win.
TPlot1Win& Owner(TPlotWin& w) {
    return static_cast<TPlot1Win&>(w);
}

} // namespace

RadioTriple::RadioTriple(TWindow* dialog)
    : buttons_{std::make_unique<TRadioButton>(dialog, kIdr1),
               std::make_unique<TRadioButton>(dialog, kIdr2),
               std::make_unique<TRadioButton>(dialog, kIdr3)} {}

RadioTriple::~RadioTriple() = default;

// Only the first two buttons are asked, so 2 is also the answer when none is checked.
int RadioTriple::Checked() const {
    for (int i = 0; i < 2; ++i)
        if (buttons_[static_cast<std::size_t>(i)]->GetCheck() == BF_CHECKED)
            return i;
    return 2;
}

// Sets all three buttons itself, so exactly one stays on for 0 to 2, without relying on the
// controls to clear each other.
void RadioTriple::Check(int which) {
    for (int i = 0; i < 3; ++i)
        buttons_[static_cast<std::size_t>(i)]->SetCheck(i == which ? BF_CHECKED : BF_UNCHECKED);
}

TIvpDlg::TIvpDlg(TPlotWin& window, std::string_view templateName, std::span<const int> types,
                 std::int16_t* selectionSlot)
    : TComboDlg(window, templateName, types), SelectionSlot(selectionSlot),
      list_(std::make_unique<TListBox>(this, kIdlIvpStartValues)),
      storeAsText_(std::make_unique<TCheckBox>(this, kIdxIvpStoreAsText)) {
    ListDerived = true;
    Is3D = window.Dimension == kDimension3D;
}

TIvpDlg::~TIvpDlg() = default;

void TIvpDlg::SetupWindow() {
    TComboDlg::SetupWindow();
    if (Window.ColourWindowOpen())
        Window.CmColour(kNewSolutionColourSlot);
    UpdateCaption();
    storeAsText_->Uncheck();
    const auto hide = [this](int id) {
        if (TWindow* control = GetDlgItem(id))
            control->ShowWindow(SW_HIDE);
    };
    if (!Is3D) {
        hide(kIde3);
        hide(kIdt3);
    }
    // In complex mode the first field takes the whole number z, so the field for y has no use;
    // ReadStartPoint makes the same distinction.
    if (Window.ComplexMode()) {
        hide(kIdt2);
        hide(kIde2);
        SetDlgItemText(kIdt1, "z =");
    }
    SetDlgItemText(kIde4, "1");
}

bool TIvpDlg::Find(TEventInfo& ev) {
    using Table = TResponseTable<TIvpDlg>;
    static const Table table{
        Table::Command(kIdbApply, &TIvpDlg::CmDraw),
        Table::Command(kIdbIvpFollow, &TIvpDlg::CmFollow),
        Table::Command(kIdbDelete, &TIvpDlg::CmDelete, &TIvpDlg::CeHasValue),
        Table::Command(kIdbIvpDeleteAll, &TIvpDlg::CmDeleteAll, &TIvpDlg::CeHasValue),
        Table::Command(kIdbPenColour, &TIvpDlg::CmColour),
        Table::Command(kIdbTable, &TIvpDlg::CmTable, &TIvpDlg::CeHasValue),
    };
    return table.Find(*this, ev) || TComboDlg::Find(ev);
}

void TIvpDlg::EvChildNotify(UINT id, UINT notifyCode) {
    if (static_cast<int>(id) == kIdlIvpStartValues && notifyCode == LBN_SELCHANGE)
        EvListSelChange();
    else
        TComboDlg::EvChildNotify(id, notifyCode);
}

void TIvpDlg::SetupControls() {
    list_->SetHorizontalExtent(kListExtentPixels);
}

void TIvpDlg::UpdateCaption() {
    std::string caption;
    StrCat8(caption, LoadStringRes(kStrIvpFor), FileNameOfPath(Window.FileData.FileName));
    SetCaption(caption);
}

// ---- the start values ----

PlotItem* TIvpDlg::Entry() {
    // Both conditions count: nothing may be selected, or the selected number may no longer have an
    // entry in the window. Callers must handle null.
    if (SelectedPosition < 0 || !Window.HasEntry(Selected))
        return nullptr;
    return &Window.Inventory[Selected];
}

// A view into the entry's own list, not a copy. Adding or erasing start values may invalidate it,
// so fetch it again after each change.
std::span<PlotSubRec> TIvpDlg::StartList() {
    PlotItem* e = Entry();
    return e ? std::span<PlotSubRec>(e->attached) : std::span<PlotSubRec>();
}

PlotSubRec* TIvpDlg::CurrentValue() {
    // The index is checked against the list as it is now, so one left over from a longer list
    // gives null rather than a wrong element.
    const std::span<PlotSubRec> items = StartList();
    if (currentIndex_ < 0 || currentIndex_ >= std::ssize(items))
        return nullptr;
    return &items[static_cast<std::size_t>(currentIndex_)];
}

std::vector<std::string> TIvpDlg::Lines() const {
    std::vector<std::string> lines;
    for (int i = 0; i < list_->GetCount(); ++i)
        lines.push_back(list_->GetString(i));
    return lines;
}

// Refills the list box from the entry and makes the first start value current, or none (-1) when
// there are none. currentIndex_ has to be set before RefreshFields, which reads it through
// CurrentValue. SolutionDrawn and StartValuesDeleted also come through here, so an earlier choice
// in the list is lost after drawing or deleting.
void TIvpDlg::SelectionChanged() {
    list_->ClearList();
    for (const PlotSubRec& item : StartList())
        list_->AddString(Window.DescribeIvp(item, Window.NumberFormat.decimals));
    list_->SetSelIndex(0);
    currentIndex_ = StartList().empty() ? -1 : 0;
    if (SelectionSlot != nullptr && Entry() != nullptr)
        *SelectionSlot = Selected;
    RefreshFields();
}

void TIvpDlg::SelectStartValue(int position) {
    const int count = static_cast<int>(StartList().size());
    // A position outside the list falls back to the first start value: with 3 values, -1 or 3
    // becomes 0. With an empty list the result is -1.
    currentIndex_ = position >= 0 && position < count ? position : (count > 0 ? 0 : -1);
    list_->SetSelIndex(currentIndex_);
    RefreshFields();
    Window.InvalidateLayer(kComposedLayer);
    Window.Invalidate(false);
}

void TIvpDlg::EvListSelChange() {
    SelectStartValue(list_->GetSelIndex());
}

// ---- the fields ----

std::string TIvpDlg::FieldText(int id, std::size_t limit) const {
    return GetDlgItemText(id).substr(0, limit);
}

std::int32_t TIvpDlg::FieldInteger(int id, std::size_t limit) const {
    return ParseLeadingInt(FieldText(id, limit));
}

void TIvpDlg::SetFieldValue(int id, Real value) {
    SetDlgItemText(id, Window.FormatValue(value));
}

void TIvpDlg::SetFieldInteger(int id, std::int32_t value) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", static_cast<int>(value));
    SetDlgItemText(id, text);
}

void TIvpDlg::ShowValues() {
    // Without a current start value the last values shown stay in the fields, so deleting the last
    // solution does not wipe the input.
    IvpStartValues v = StartValues;
    if (PlotSubRec* r = CurrentValue()) {
        // Evaluated before start and startTime are read, so that a start value stored as formulas
        // shows its present numbers.
        Window.EvaluateItemFormulas(*r);
        v = {r->start.x, r->start.y, r->start.z, r->startTime};
        Window.ColourSlots[kNewSolutionColourSlot] = r->pen.colourIndex;
        if (Window.ColourWindowOpen())
            Window.ColourWindow->Invalidate(false);
    } else if (const PlotItem* e = Entry()) {
        Window.ColourSlots[kNewSolutionColourSlot] = e->pen.colourIndex;
    }
    SetFieldValue(kIde1, v.x);
    SetFieldValue(kIde2, v.y);
    SetFieldValue(kIde3, v.z);
    SetFieldValue(kIde6, v.t);
    // Remembered as the fallback for the next call that finds no current start value.
    StartValues = v;
    SetFieldInteger(kIde5, Window.TrajectoryDelay);
    MarkerPoint = {v.x, v.y, 0};
    EnableButtons();
    Window.InvalidateLayer(kComposedLayer);
    Window.Invalidate(false);
}

void TIvpDlg::EnableButtons() {
    // kIdbIvpEndPoint is listed here although its enabler is in the table of TIvp10Dlg.
    ApplyButtonEnablers(*this, {kIdbDelete, kIdbIvpDeleteAll, kIdbTable, kIdbIvpEndPoint});
}

// Fills p from the formula fields and returns the first error; p may be used only when the code is
// 0. In complex mode one field gives two coordinates: the value 2 + 3i becomes x = 2, y = 3.
// Otherwise each coordinate has its own field and only the real part is taken. z is 0 unless the
// window is 3-D.
std::uint16_t TIvpDlg::ReadStartPoint(Point3& p) {
    // One formula field: its value, complex in a complex-plane window.
    const auto read = [this](int id, Complex& value) -> std::uint16_t {
        ParseResult parsed = Window.Parse(FieldText(id, kFormulaFieldChars));
        if (parsed.code != 0)
            return parsed.code;
        if (!Window.Evaluate(parsed.tree.get()))
            return kIvpNotUnderstood;
        value = parsed.tree->value;
        // A start point must be a point: nothing infinite or undefined is handed on.
        if (!std::isfinite(value.re) || !std::isfinite(value.im))
            return kIvpNotUnderstood;
        return 0;
    };
    Complex v{};
    std::uint16_t code = read(kIde1, v);
    p.x = v.re;
    if (Window.ComplexMode()) {
        p.y = v.im;
    } else if (code == 0) {
        code = read(kIde2, v);
        p.y = v.re;
    }
    p.z = 0;
    if (Is3D && code == 0) {
        code = read(kIde3, v);
        p.z = v.re;
    }
    return code;
}

void TIvpDlg::ApplyStartPoint() {
    Point3 p;
    if (ReadStartPoint(p) == 0)
        RefreshFields();
}

std::optional<std::int32_t> TIvpDlg::DelayField() const {
    const std::int32_t delay = FieldInteger(kIde5, kDelayFieldChars);
    if (delay < 1)
        return std::nullopt;
    return delay;
}

std::uint16_t TIvpDlg::ReadDelay() {
    // A delay below 1 leaves the window's TrajectoryDelay as it was.
    const std::optional<std::int32_t> delay = DelayField();
    if (!delay)
        return kIvpNotPositive;
    Window.TrajectoryDelay = *delay;
    return 0;
}

std::int16_t TIvpDlg::ReadDensity() const {
    const std::int32_t density = FieldInteger(kIde4, kDensityFieldChars);
    // An entry outside 1 to kIvpMaxDensity is not reported but replaced by 1. The test comes
    // before the cast, so that a large number cannot wrap into the 16-bit range.
    return density >= 1 && density <= kIvpMaxDensity ? static_cast<std::int16_t>(density) : 1;
}

bool TIvpDlg::StoreAsTextChecked() const {
    return storeAsText_->GetCheck() == BF_CHECKED;
}

// Attaches the texts now in the fields to r, so the fields must still hold what r was drawn from:
// call it before SolutionDrawn.
void TIvpDlg::StoreAsText(PlotSubRec& r) {
    r.AllocTexts();
    // The kind is shifted only once; a second shift for an item already stored as text would give
    // a different kind.
    if (!r.IsTermItem())
        r.kind = static_cast<std::int16_t>(r.kind + kTermItemKindBase);
    constexpr int kFields[kTermTextCount] = {kIde1, kIde2, kIde3, kIde6};
    for (int k = 0; k < kTermTextCount; ++k)
        r.SetText(k, FieldText(kFields[k], kTermTextChars));
    TPlotWin& w = Window;
    // Compiling turns the new texts into trees, and the callback records the letters they use in
    // the window's UsedLetters.
    CompileAttachedItem(w, r, [&w](const ExprNode& tree) { MarkUsed(&tree, w.UsedLetters); });
}

// ---- drawing and deleting ----

PlotItem* TIvpDlg::BeginSolution(std::uint16_t code, const Point3& p) {
    // Null tells the caller to stop: either the error has been shown, or there is no entry to draw
    // into, which passes without a message. The marker moves only when drawing goes ahead.
    if (code > 0) {
        Window.ShowError(code);
        return nullptr;
    }
    PlotItem* e = Entry();
    if (e == nullptr)
        return nullptr;
    MarkerPoint = p;
    return e;
}

void TIvpDlg::SolutionDrawn() {
    // Comes first, while the window still has its new solution at hand; afterwards the dialog
    // takes the focus back for the next input.
    SelectionChanged();
    BringWindowToTop();
    SetFocus();
}

// The common end of both delete commands, called once the entry's list has changed: it brings the
// dialog, the child windows and the trajectory trace up to date, repaints the graph layer and
// marks the document as modified.
void TIvpDlg::StartValuesDeleted() {
    SelectionChanged();
    TPlot1Win& owner = Owner(Window);
    owner.RefreshChildWindows();
    owner.TrajectoriesCleared();
    Window.InvalidateLayer(kGraphLayer);
    Window.Invalidate(false);
    Window.Modified = true;
}

void TIvpDlg::CmDelete() {
    PlotItem* e = Entry();
    if (e == nullptr || e->attached.empty())
        return;
    const int line = list_->GetSelIndex();
    // Without a selected line, or with one beyond the list, the first start value is deleted; the
    // early return above guarantees that there is one.
    const std::size_t position =
        line >= 0 && line < std::ssize(e->attached) ? static_cast<std::size_t>(line) : 0;
    e->attached.erase(e->attached.begin() + static_cast<std::ptrdiff_t>(position));
    StartValuesDeleted();
}

void TIvpDlg::CmDeleteAll() {
    PlotItem* e = Entry();
    if (e == nullptr)
        return;
    if (Window.MessageBox(LoadStringRes(kStrCaution), LoadStringRes(kStrDeleteAllIvp), kBoxYesNo) !=
        kIvpAnswerYes)
        return;
    e->attached.clear();
    StartValuesDeleted();
}

void TIvpDlg::CmColour() {
    Window.CmColour(kNewSolutionColourSlot);
    ColourWindowOpened = true;
}

void TIvpDlg::ShowTable() {
    if (CurrentValue() != nullptr)
        Owner(Window).OpenIvpTable(Selected, currentIndex_);
}

// Shared by the buttons that need a start value; TIvp10Dlg uses it for its end point button too.
void TIvpDlg::CeHasValue(TCommandEnabler& ce) {
    ce.Enable(CurrentValue() != nullptr);
}

void TIvpDlg::RedrawParent() {
    Window.MouseMode = kPlotMouseMode;
    TComboDlg::RedrawParent();
}
