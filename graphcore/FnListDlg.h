#pragma once
// TFnListDlg: the modeless inventory dialog of a graph window ("Inventar"). It lists the
// window's entries one line each ("versteckt: " for hidden ones, then "name: " and the display
// text), lets the user select one or several lines and runs the entry commands on them through
// the window's services. While an entry is being edited the dialog is busy and refuses every
// command but the label toggle: while a command of its own runs a step (a run of the dialog that
// answers its input, see TRun) and while the window edits an entry in a window of its own.
// "Schließen" only hides it.
#include <memory>
#include <string_view>
#include <vector>

#include "framework/dialogs/Dlg.h"
#include "graphcore/DocumentNameFollower.h"
#include "platform/Controls.h"

class TPlot1Win;

class TFnListDlg : public TDlg, public DocumentNameFollower {
public:
    TFnListDlg(TPlot1Win& window, std::string_view templateName);
    ~TFnListDlg() override;

    // Sideways extent of the list, caption, the kind-dependent button caption, then the list
    // with entry 0 selected.
    void SetupWindow() override;
    bool Find(TEventInfo& ev) override;
    void EvChildNotify(UINT id, UINT notifyCode) override;
    // Enter does nothing; "Schließen" (and Escape) only hide the dialog.
    void CmOk() override {}
    void CmCancel() override { HideWindow(); }

    // Lists the window's entries again. With an inventory index that entry's line is selected
    // (line 0 when it is not listed); with -1 the selected lines stay as they were.
    void FillList(int select);
    // "Inventar für " and the document's file name.
    void UpdateTitle();
    void DocumentNameChanged() override { UpdateTitle(); }
    // The selected lines as the list shows them; a list of one line counts as selected.
    void EvSelChange();

    // The inventory indices of the selected lines, in list order.
    std::vector<int> SelectedEntries() const;
    // The list's lines as shown.
    std::vector<std::string> Lines() const;

    // True while a command of the dialog runs a step and while the window edits an entry.
    bool Busy() const;
    // The window opened or closed an editor of an entry: an equation dialog, the points of a
    // polynomial, the dialog of a level or intersection curve.
    void SetWindowEditing(bool editing) { windowEditing_ = editing; }

    // ---- commands ----
    void EvDblClk();
    void CmDelete();
    void CmCopy();
    void CmClipboard();
    void CmTable();
    void CmFamily();
    void CmToggleGraph();
    void CmToggleLabel();
    void CmName();
    void CmSwapOrDerive();
    void CmKindTool();

private:
    // The lines and the selection of FillList.
    void RefillLines(int select);
    // Enables each button by the selection.
    void UpdateButtons();
    // Captions of the swap/derive button and of the table button by the selection.
    void UpdateCaptions();
    // False, after "am Bearbeiten", while busy or while the window's mouse edit mode is on.
    bool CheckNotBusy();
    // The entry of the only selected line, -1 unless exactly one line is selected.
    int OneEntry() const;
    // OneEntry once the busy check passed, else -1.
    int IdleOneEntry();
    int FirstEntry() const;
    // The command's button would be enabled for the current selection.
    bool Allows(UINT id) const;
    // Runs the action as a command of the dialog: busy while it lasts, refusing its other
    // commands.
    template <class F>
    void WhileBusy(F action);

    TPlot1Win& window_;
    std::unique_ptr<TListBox> list_;
    std::unique_ptr<TEdit> clipboardEdit_;
    const bool mapper_;
    const bool threeD_;
    std::vector<int> lineMap_;  // list line -> inventory index
    std::vector<int> selected_; // selected list lines
    bool filling_ = false;
    bool windowEditing_ = false;
    int commands_ = 0; // the dialog's commands at work (WhileBusy)
};
