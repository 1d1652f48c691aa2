#pragma once
// TFuncDlg ("FNLIB", "Eigene Funktionen"): the modeless dialog in which the user defines,
// edits, copies and deletes the functions of a window's formula engine.
#include <memory>
#include <string>

#include "formula/UserFunctions.h"
#include "framework/dialogs/Dlg.h"
#include "resources/Ids.h"

class FormulaEngine;
class TFileMsgWin;
class TEdit;
class TListBox;
class TRadioButton;

class TFuncDlg : public TDlg {
public:
    // The window shows the messages; the engine holds the functions.
    TFuncDlg(TFileMsgWin& window, FormulaEngine& engine, std::string_view templateName = "FNLIB");
    ~TFuncDlg() override;

    void SetupWindow() override;
    bool Find(TEventInfo& ev) override;
    // OK and "Eingabe" (the Enter key) enter the function; "Schließen" hides the dialog.
    void CmOk() override { EnterFunction(); }
    void CmCancel() override { HideWindow(); }

    void CmEdit() { LoadSelected(true); }
    void CmCopy() { LoadSelected(false); }
    void CmDelete();
    void CmOneArgument();
    void CmTwoArguments();

    // One line per function: "NAME(X) = formula" or "NAME(X,Y) = formula".
    void FillList();
    // The chosen line: the only line when there is one; with several and none selected, error
    // 15 ("Auswahl treffen") and -1; -1 without lines.
    int SelectedIndex();
    // Checks and stores the function in the fields; on an error the field to blame is
    // selected.
    void EnterFunction();
    // The selected function into the fields; with edit set, "Eingabe" will replace it.
    void LoadSelected(bool edit);

    UserFunctionId EditTarget() const { return editTarget_; }

private:
    TEdit& FormulaField(bool oneArgument) const;
    void FocusAll(TEdit& edit);

    TFileMsgWin& window_;
    FormulaEngine& engine_;
    std::unique_ptr<TListBox> list_;
    std::unique_ptr<TEdit> name_;
    std::unique_ptr<TEdit> formulaX_;
    std::unique_ptr<TEdit> formulaXY_;
    std::unique_ptr<TRadioButton> oneArgument_;
    std::unique_ptr<TRadioButton> twoArguments_;
    UserFunctionId editTarget_ = kNoUserFunction;
};

// The list line of a function.
std::string UserFunctionLine(const UserFunction& function);
