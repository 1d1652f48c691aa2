#pragma once
// T3DIvpDlg: the base of the 3-D window's dialogs that edit the attached items of one entry
// while a child window searches for new ones (the level dialog, the intersection-curve dialog).
// It lists the items that pass its axis filter, deletes one or all of them, opens the colour
// window for the curve colour, and ends an edit by keeping the live list ("Beibehalten") or by
// putting back the list as it was when the edit began ("Verwerfen", only after a deletion).
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "framework/dialogs/Dlg.h"
#include "graphcore/PlotSubRec.h"
#include "platform/Controls.h"

// The colour slot of the curves the list dialogs search and keep.
inline constexpr int kCurveColourSlot = 8;

class TCommandEnabler;
class TListBox;
class TPlotRWin;
struct PlotItem;

class T3DIvpDlg : public TDlg {
public:
    T3DIvpDlg(TPlotRWin& owner, std::string_view templateName, int entry);
    ~T3DIvpDlg() override;

    void SetupWindow() override;
    bool Find(TEventInfo& ev) override;
    // Enter and Escape end the edit as the two buttons do.
    void CmOk() override { CmKeep(); }
    void CmCancel() override { CmDiscard(); }

    // "Beibehalten": the live list stays; the dialog and the level window are hidden.
    virtual void CmKeep();
    // "Verwerfen": after a deletion the list as it was when the edit began, then as CmKeep.
    virtual void CmDiscard();
    // "Löschen": the item of the selected row.
    virtual void DeleteSelected();
    // Every item the list shows.
    virtual void DeleteMarked();
    void CmDelete() { DeleteSelected(); }
    // "Alles löschen" after the question "jedes AWP löschen?".
    void CmDeleteAll();
    // "Farbe": the colour window on the curve colour (slot 8).
    void CmColour();
    void CeDelete(TCommandEnabler& ce);
    void CeDeleteAll(TCommandEnabler& ce);

    // A new edit begins: the entry's list is copied as the backup.
    void BackupList();
    // The rows of the items that pass the axis filter; row 0 selected.
    void RefillList();

    int Entry() const { return entry_; }
    // The dialog edits another entry (the caller takes a new backup).
    void SetEntry(int entry) { entry_ = entry; }
    // The entry went from the inventory: its backup goes with it and nothing refers to it.
    void ForgetEntry();
    bool HasBackup() const { return backup_.has_value(); }
    // The rows the list shows.
    const TListBox& List() const { return *list_; }
    bool Changed() const { return changed_; }

    // 0 every item, else only the items whose axis word is this (24 x, 25 y, 26 z).
    std::int16_t AxisFilter = 0;

protected:
    // The edited entry, null while the dialog has none.
    PlotItem* EditedEntry();
    // After a deletion: the rows, the picture, the document's modified mark.
    void Deleted();
    void SetChanged(bool changed) { changed_ = changed; }
    // The colour window it opened goes; the window's level window and the dialog are hidden.
    void EndEdit();

    TPlotRWin& owner_;
    std::unique_ptr<TListBox> list_;

private:
    int entry_;
    // A row stands for one item, or for the two runs of one curve from one start point (the
    // backward run before the forward one, as a search adds them).
    struct Row {
        int position = 0; // in the entry's list
        int count = 1;
    };
    std::vector<Row> rowMap_;
    std::optional<std::vector<PlotSubRec>> backup_; // none when the list was empty
    bool colourOpened_ = false;
    bool changed_ = false;
};
