/*
 * Moves functions between the text fields and the engine's list, and shows that list line by line,
 * so that an index in the list box also serves as an index into engine_.userFunctions. Entering
 * goes from the fields through AddUserFunction into the engine, while editing and copying load a
 * stored function back into the fields. The state between these steps is editTarget_, the id that
 * the next entry hands over as the function to replace. Entering and deleting both refill the list
 * box, because its lines are copies of the text.
 */
#include "framework/funcwin/FuncDlg.h"

#include "formula/FormulaEngine.h"
#include "framework/docwin/FileMsgWin.h"
#include "platform/Controls.h"
#include "platform/ResponseTable.h"
#include "resources/Ids.h"

namespace {

constexpr int kListExtent = 1000;
constexpr std::size_t kFieldChars = 255;
constexpr ErrorCode kErrChoose = 15; // "Auswahl treffen"

// Text beyond 255 characters is dropped without a message.
std::string FieldText(const TEdit& edit) {
    return edit.GetText().substr(0, kFieldChars);
}

} // namespace

std::string UserFunctionLine(const UserFunction& function) {
    return function.name + (function.argumentCount == 2 ? "(X,Y) = " : "(X) = ") + function.text;
}

TFuncDlg::TFuncDlg(TFileMsgWin& window, FormulaEngine& engine, std::string_view templateName)
    : TDlg(&window, templateName), window_(window), engine_(engine),
      list_(std::make_unique<TListBox>(this, kIdlFunctions)),
      name_(std::make_unique<TEdit>(this, kIde1)), formulaX_(std::make_unique<TEdit>(this, kIde2)),
      formulaXY_(std::make_unique<TEdit>(this, kIde3)),
      oneArgument_(std::make_unique<TRadioButton>(this, kIdr1)),
      twoArguments_(std::make_unique<TRadioButton>(this, kIdr2)) {}

TFuncDlg::~TFuncDlg() = default;

void TFuncDlg::SetupWindow() {
    TDlg::SetupWindow();
    list_->SetHorizontalExtent(kListExtent);
    FillList();
    oneArgument_->Check();
    twoArguments_->Uncheck();
}

bool TFuncDlg::Find(TEventInfo& ev) {
    using Table = TResponseTable<TFuncDlg>;
    // Built on the first call and shared by all dialogs of this class; the object itself comes in
    // through Find.
    static const Table table{
        Table::Command(kIdbApply, &TFuncDlg::EnterFunction),
        Table::Command(kIdbEdit, &TFuncDlg::CmEdit),
        Table::Command(kIdbCopy, &TFuncDlg::CmCopy),
        Table::Command(kIdbDelete, &TFuncDlg::CmDelete),
        Table::Command(kIdr1, &TFuncDlg::CmOneArgument),
        Table::Command(kIdr2, &TFuncDlg::CmTwoArguments),
    };
    return table.Find(*this, ev) || TDlg::Find(ev);
}

TEdit& TFuncDlg::FormulaField(bool oneArgument) const {
    return oneArgument ? *formulaX_ : *formulaXY_;
}

void TFuncDlg::FocusAll(TEdit& edit) {
    edit.SelectAll();
    edit.SetFocus();
}

void TFuncDlg::FillList() {
    list_->ClearList();
    for (const UserFunction& function : engine_.userFunctions)
        list_->AddString(UserFunctionLine(function));
}

int TFuncDlg::SelectedIndex() {
    const int count = list_->GetCount();
    if (count <= 0)
        return -1;
    if (count == 1)
        return 0;
    const int selected = list_->GetSelIndex();
    if (selected < 0)
        window_.ShowError(kErrChoose);
    return selected < 0 ? -1 : selected;
}

// The checked button decides which formula field is read, so text in the other field is neither
// checked nor cleared.
void TFuncDlg::EnterFunction() {
    const bool oneArgument = oneArgument_->GetCheck() == BF_CHECKED;
    TEdit& formulaField = FormulaField(oneArgument);
    const std::uint16_t code = AddUserFunction(
        engine_, FieldText(*name_), FieldText(formulaField), oneArgument,
        [this](std::uint16_t warning) { window_.ShowError(warning); }, editTarget_);
    // The code packs field and error: 2015 is field 2 with error 15, so 15 is shown and the
    // formula field is selected. Returning here leaves editTarget_ alone, so a corrected second
    // try still replaces the same function.
    if (code != 0) {
        window_.ShowError(code % 1000);
        FocusAll(code / 1000 == kFieldName ? *name_ : formulaField);
        return;
    }
    FillList();
    name_->Clear();
    formulaField.Clear();
    UserFunctionsChanged(engine_);
    name_->SetFocus();
    // Reset only after success; the next entry then adds a function unless another edit is begun.
    editTarget_ = kNoUserFunction;
}

void TFuncDlg::LoadSelected(bool edit) {
    const int index = SelectedIndex();
    // The index comes from the list box, and the engine's list may have become shorter since
    // FillList last ran.
    if (index < 0 || index >= static_cast<int>(engine_.userFunctions.size()))
        return;
    const UserFunction& function = engine_.userFunctions[index];
    name_->SetText(function.name);
    // Both buttons are cleared first, so that exactly one is checked afterwards whatever the user
    // had chosen.
    oneArgument_->Uncheck();
    twoArguments_->Uncheck();
    const bool oneArgument = function.argumentCount != 2;
    FormulaField(oneArgument).SetText(function.text);
    (oneArgument ? *oneArgument_ : *twoArguments_).Check();
    name_->SetFocus();
    if (edit)
        editTarget_ = function.id;
}

void TFuncDlg::CmDelete() {
    const int index = SelectedIndex();
    if (index < 0 || index >= static_cast<int>(engine_.userFunctions.size()))
        return;
    // Remove takes the id, not the line number; the lines below move up, hence the refill.
    engine_.userFunctions.Remove(engine_.userFunctions[index].id);
    FillList();
    name_->SetFocus();
}

void TFuncDlg::CmOneArgument() {
    FocusAll(*formulaX_);
}

void TFuncDlg::CmTwoArguments() {
    FocusAll(*formulaXY_);
}
