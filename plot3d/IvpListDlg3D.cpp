/*
 * Turns the items attached to one inventory entry into list rows and deletes them again through
 * the same mapping. RefillList records in rowMap_ which positions a row covers; both deletions
 * read that map and then refill, because positions shift once items leave the vector. BackupList
 * has to run when an edit starts, since a discard puts back that copy. Keeping and discarding both
 * finish in EndEdit, which hides the dialog instead of destroying it, so the same object can serve
 * another entry.
 */
#include "plot3d/IvpListDlg3D.h"

#include "platform/Controls.h"
#include "platform/ResponseTable.h"
#include "plot3d/PlotRWin.h"
#include "resources/Ids.h"
#include "resources/Resources.h"

namespace {

constexpr int kListExtent = 1000; // pixels the rows may scroll sideways
constexpr int kYesNo = 1;
constexpr int kYes = 6;

// The two runs of one curve through one start point: the same field from the same point and
// time, one forwards and one backwards.
bool RunsOfOneCurve(const PlotSubRec& a, const PlotSubRec& b) {
    // An end time equal to the start counts as not forwards. Runs 0 to -1 and 0 to 1 pair up; 0 to
    // 1 and 0 to 2 do not.
    const auto forwards = [](const PlotSubRec& r) { return r.endTime > r.startTime; };
    return a.kind == b.kind && a.method == b.method && a.selectors == b.selectors &&
           a.paramSlot == b.paramSlot && a.paramValue == b.paramValue && a.start == b.start &&
           a.startTime == b.startTime && forwards(a) != forwards(b);
}

} // namespace

T3DIvpDlg::T3DIvpDlg(TPlotRWin& owner, std::string_view templateName, int entry)
    : TDlg(&owner, templateName), owner_(owner),
      list_(std::make_unique<TListBox>(this, kIdlLevelList)), entry_(entry) {}

T3DIvpDlg::~T3DIvpDlg() = default;

void T3DIvpDlg::SetupWindow() {
    TDlg::SetupWindow();
    list_->SetHorizontalExtent(kListExtent);
    BackupList();
}

bool T3DIvpDlg::Find(TEventInfo& ev) {
    using Table = TResponseTable<T3DIvpDlg>;
    static const Table table{
        Table::Command(kIdbDelete, &T3DIvpDlg::CmDelete, &T3DIvpDlg::CeDelete),
        Table::Command(kIdbDeleteAll, &T3DIvpDlg::CmDeleteAll, &T3DIvpDlg::CeDeleteAll),
        Table::Command(kIdbLevelColour, &T3DIvpDlg::CmColour),
    };
    return table.Find(*this, ev) || TDlg::Find(ev);
}

PlotItem* T3DIvpDlg::EditedEntry() {
    // LastIndex is itself a valid index, and -1 is what ForgetEntry leaves behind.
    if (entry_ < 0 || entry_ > owner_.Inventory.LastIndex)
        return nullptr;
    return &owner_.Inventory[entry_];
}

void T3DIvpDlg::ForgetEntry() {
    entry_ = -1;
    backup_.reset();
    rowMap_.clear();
    changed_ = false;
    if (list_->GetHandle())
        list_->ClearList();
}

void T3DIvpDlg::BackupList() {
    // Cleared first, so that an entry with an empty list does not inherit the backup of an earlier
    // edit.
    backup_.reset();
    if (const PlotItem* e = EditedEntry(); e != nullptr && !e->attached.empty())
        backup_ = e->attached;
    // Calls the owner directly, so colourOpened_ is not set here for a window that was already
    // open.
    if (owner_.ColourWindowOpen())
        owner_.CmColour(kCurveColourSlot);
}

void T3DIvpDlg::RefillList() {
    list_->ClearList();
    rowMap_.clear();
    if (const PlotItem* e = EditedEntry()) {
        const int decimals = owner_.NumberFormat.decimals;
        const std::vector<PlotSubRec>& items = e->attached;
        for (std::size_t k = 0; k < items.size(); ++k) {
            const PlotSubRec& item = items[k];
            if (AxisFilter > 0 && item.method != AxisFilter)
                continue;
            list_->AddString(owner_.DescribeIvp(item, decimals));
            // Only the next item is compared. Its axis word equals this one's, so it passes the
            // filter too. Items 0 and 1 as a pair and item 2 alone give the rows {0, 2} and {2,
            // 1}.
            const bool pair = k + 1 < items.size() && RunsOfOneCurve(item, items[k + 1]);
            rowMap_.push_back({static_cast<int>(k), pair ? 2 : 1});
            k += pair ? 1 : 0;
        }
    }
    list_->SetSelIndex(rowMap_.empty() ? -1 : 0);
    ApplyButtonEnablers(*this, {kIdbDelete, kIdbDeleteAll});
}

void T3DIvpDlg::CmColour() {
    owner_.CmColour(kCurveColourSlot);
    colourOpened_ = true;
}

void T3DIvpDlg::CeDelete(TCommandEnabler& ce) {
    ce.Enable(list_->GetHandle() && list_->GetSelIndex() >= 0 && !rowMap_.empty());
}

void T3DIvpDlg::CeDeleteAll(TCommandEnabler& ce) {
    ce.Enable(!rowMap_.empty());
}

void T3DIvpDlg::Deleted() {
    RefillList();
    owner_.InvalidateLayer(kGraphLayer);
    owner_.Invalidate(false);
    owner_.Modified = true;
    // Without this mark CmDiscard would leave the shortened list in place.
    changed_ = true;
}

void T3DIvpDlg::DeleteSelected() {
    PlotItem* e = EditedEntry();
    const int row = list_->GetSelIndex();
    if (e == nullptr || row < 0 || row >= static_cast<int>(rowMap_.size()))
        return;
    const Row shown = rowMap_[static_cast<std::size_t>(row)];
    // The positions date from the last refill; a list that has become shorter since must not be
    // erased past its end.
    if (shown.position + shown.count > static_cast<int>(e->attached.size()))
        return;
    const auto first = e->attached.begin() + shown.position;
    e->attached.erase(first, first + shown.count);
    Deleted();
}

void T3DIvpDlg::DeleteMarked() {
    PlotItem* e = EditedEntry();
    if (e == nullptr || rowMap_.empty())
        return;
    // Marking first and moving the survivors afterwards keeps their order and avoids working with
    // shifted positions.
    std::vector<bool> shown(e->attached.size(), false);
    for (const Row& row : rowMap_)
        for (int k = row.position; k < row.position + row.count; ++k)
            if (k < static_cast<int>(shown.size()))
                shown[static_cast<std::size_t>(k)] = true;
    std::vector<PlotSubRec> kept;
    for (std::size_t k = 0; k < e->attached.size(); ++k)
        if (!shown[k])
            kept.push_back(std::move(e->attached[k]));
    // Compared before the assignment below, after which the old size is gone.
    const bool removed = kept.size() < e->attached.size();
    e->attached = std::move(kept);
    if (removed)
        Deleted();
}

void T3DIvpDlg::CmDeleteAll() {
    const int answer =
        owner_.MessageBox(LoadStringRes(kStrCaution), LoadStringRes(kStrDeleteAllIvp), kYesNo);
    if (answer == kYes)
        DeleteMarked();
}

void T3DIvpDlg::EndEdit() {
    if (colourOpened_)
        owner_.CloseColourWindow();
    owner_.InvalidateLayer(kGraphLayer);
    owner_.Invalidate(false);
    owner_.HideLevelWindow();
    owner_.LastingEdit.reset();
    HideWindow();
}

void T3DIvpDlg::CmKeep() {
    EndEdit();
    // A later discard must not undo an edit that was kept.
    changed_ = false;
}

void T3DIvpDlg::CmDiscard() {
    if (PlotItem* e = EditedEntry(); e != nullptr && changed_) {
        // The live items go before the copy comes in. Without a backup nothing is put back, as the
        // list was empty when the edit began.
        e->FreeAttachedItems();
        if (backup_)
            e->attached = *backup_;
        changed_ = false;
    }
    EndEdit();
}
