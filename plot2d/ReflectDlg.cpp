/*
 * Lets the user add a reflected, turned or shifted copy of the chosen graph and take the last copy
 * back. TMoveDlg owns the three text fields and the Apply and undo commands; each derived dialog
 * reads its buttons in CmApply and hands the field texts unparsed to the plot window, which builds
 * the entry. No dialog remembers what it made: undo compares the kind of the last inventory entry
 * with the range given at construction. The state of the undo button therefore depends on the
 * inventory and is worked out again after set-up, refilling, applying and undoing.
 */
#include "plot2d/ReflectDlg.h"

#include <string>
#include <vector>

#include "graphcore/PlotItem.h"
#include "platform/Controls.h"
#include "platform/ResponseTable.h"
#include "plot2d/MoveKinds.h"
#include "plot2d/PlotCWin.h"
#include "resources/Ids.h"
#include "resources/Resources.h"

namespace {

constexpr int kFieldIds[3] = {kIde1, kIde2, kIde3};

} // namespace

// ---- the shared part ----

TMoveDlg::TMoveDlg(TPlotCWin& window, const ToolLaunch& launch, std::int16_t firstKind,
                   std::int16_t lastKind)
    : TComboDlg(window, launch.templateName, launch.types), plot_(window), firstKind_(firstKind),
      lastKind_(lastKind) {
    for (std::size_t k = 0; k < fields_.size(); ++k)
        fields_[k] = std::make_unique<TEdit>(this, kFieldIds[k], kFormulaTextChars + 1);
}

TMoveDlg::~TMoveDlg() = default;

bool TMoveDlg::Find(TEventInfo& ev) {
    using Table = TResponseTable<TMoveDlg>;
    // One table serves all instances, since it holds only member pointers and receives the dialog
    // at each call. Commands it does not know go on to TComboDlg.
    static const Table table{
        Table::Command(kIdbApply, &TMoveDlg::Apply),
        Table::Command(kIdbUndoLast, &TMoveDlg::CmUndo, &TMoveDlg::CeUndo),
    };
    return table.Find(*this, ev) || TComboDlg::Find(ev);
}

void TMoveDlg::RefillList() {
    TComboDlg::RefillList();
    // Without a handle there are no buttons to update yet.
    if (GetHandle())
        ApplyButtonEnablers(*this, {kIdbUndoLast});
}

void TMoveDlg::Apply() {
    // The selection can be empty, or name an entry that the inventory no longer holds; CmApply
    // relies on a valid source.
    if (SelectedPosition >= 0 && Window.HasEntry(Selected))
        CmApply();
    ApplyButtonEnablers(*this, {kIdbUndoLast});
}

void TMoveDlg::CmUndo() {
    const int last = plot_.Inventory.LastIndex;
    if (last < 0)
        return;
    // The kind is tested here as well as in CeUndo, so the command leaves a last entry of a
    // foreign kind alone even if it arrives while the button is out of date.
    const std::int16_t kind = plot_.Inventory[last].derivedKind;
    if (kind < firstKind_ || kind > lastKind_)
        return;
    plot_.DeleteGraphs(std::vector<int>{last});
    plot_.EntriesChanged();
    ApplyButtonEnablers(*this, {kIdbUndoLast});
}

void TMoveDlg::CeUndo(TCommandEnabler& ce) {
    const int last = plot_.Inventory.LastIndex;
    // Kind 0 stands for an empty inventory; the button is then disabled as long as 0 lies outside
    // the dialog's range.
    const std::int16_t kind = last >= 0 ? plot_.Inventory[last].derivedKind : 0;
    ce.Enable(kind >= firstKind_ && kind <= lastKind_);
}

std::string TMoveDlg::Field(int k) const {
    return fields_[std::size_t(k)]->GetText().substr(0, kFormulaTextChars);
}

void TMoveDlg::SetFields(const char* a, const char* b, const char* c) {
    fields_[0]->SetText(a);
    fields_[1]->SetText(b);
    fields_[2]->SetText(c);
}

// ---- reflections ----

TReflDlg::TReflDlg(TPlotCWin& window, const ToolLaunch& launch)
    : TMoveDlg(window, launch, kKindMirrorLine, kKindLine),
      mirrors_{
          std::make_unique<TRadioButton>(this, kIdr1), std::make_unique<TRadioButton>(this, kIdr2),
          std::make_unique<TRadioButton>(this, kIdr3), std::make_unique<TRadioButton>(this, kIdr4)},
      showLine_(std::make_unique<TCheckBox>(this, kIdx1)) {
    ListPolynomials = true;
}

TReflDlg::~TReflDlg() = default;

void TReflDlg::SetupWindow() {
    TMoveDlg::SetupWindow();
    SetFields("1.0", "2.0", "3.0");
    mirrors_[0]->Check();
    showLine_->Uncheck();
    ApplyButtonEnablers(*this, {kIdbUndoLast});
}

void TReflDlg::CmApply() {
    if (!plot_.HasRoom(true))
        return;
    int mirror = 0;
    for (std::size_t k = 0; k < mirrors_.size(); ++k)
        if (mirrors_[k]->GetCheck() == BF_CHECKED)
            mirror = static_cast<int>(k);
    // The button index is added to the first kind, so the four reflection kinds must stay
    // consecutive and in the order of the buttons: the third button gives kKindXAxis + 2. The
    // field texts are passed for the axes too, although only the general line reads them.
    plot_.NewTransformed(Selected, static_cast<std::int16_t>(kKindXAxis + mirror), Field(0),
                         Field(1), Field(2), showLine_->GetCheck() == BF_CHECKED);
}

// ---- turns ----

TRotaDlg::TRotaDlg(TPlotCWin& window, const ToolLaunch& launch)
    : TMoveDlg(window, launch, kKindPointReflection, kKindTurn),
      pointReflection_(std::make_unique<TRadioButton>(this, kIdr1)),
      angle_(std::make_unique<TRadioButton>(this, kIdr2)) {
    ListPolynomials = true;
}

TRotaDlg::~TRotaDlg() = default;

void TRotaDlg::SetupWindow() {
    TMoveDlg::SetupWindow();
    SetFields("pi/3", "0.0", "0.0");
    pointReflection_->Check();
    angle_->Uncheck();
    ApplyButtonEnablers(*this, {kIdbUndoLast});
}

void TRotaDlg::CmApply() {
    if (!plot_.HasRoom(true))
        return;
    const bool point = pointReflection_->GetCheck() == BF_CHECKED;
    // A point reflection is a half turn, so "pi" is stored as its angle text whatever the first
    // field holds. The rebuild of that kind parses only the centre, texts 1 and 2.
    plot_.NewTransformed(Selected, point ? kKindPointReflection : kKindTurn,
                         point ? std::string("pi") : Field(0), Field(1), Field(2), false);
}

// ---- shifts ----

TTranDlg::TTranDlg(TPlotCWin& window, const ToolLaunch& launch)
    : TMoveDlg(window, launch, kKindShift, kKindShift) {}

void TTranDlg::SetupWindow() {
    TMoveDlg::SetupWindow();
    SetFields("1.0", "2.0", "3.0");
    const bool space = plot_.Dimension >= 3;
    for (int id : {kIde3, kIdt3})
        if (TWindow* control = GetDlgItem(id))
            control->ShowWindow(space ? SW_SHOW : SW_HIDE);
    // The caption strings must be numbered by dimension: the plane uses kStrTranslateBy + 2.
    SetCaption(LoadStringRes(kStrTranslateBy + plot_.Dimension));
    ApplyButtonEnablers(*this, {kIdbUndoLast});
}

void TTranDlg::CmApply() {
    if (!plot_.HasRoom(true))
        return;
    // The third field is passed even while it is hidden in the plane. A code other than 0 is the
    // reason why no shift was made.
    if (const std::uint16_t code = plot_.NewTranslation(Selected, Field(0), Field(1), Field(2)))
        plot_.ShowError(code);
}

ToolDialogClass ReflectDialogClass() {
    return RefillingDialogClass<TReflDlg>();
}

ToolDialogClass RotateDialogClass() {
    return RefillingDialogClass<TRotaDlg>();
}

ToolDialogClass TranslateDialogClass() {
    return RefillingDialogClass<TTranDlg>();
}
