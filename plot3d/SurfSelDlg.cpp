/*
 * Fills two lists with the same surfaces and turns the chosen rows into a pair of inventory
 * indices with their types. The lists and rows_ grow together, so a row number picks its inventory
 * index directly. The caller's pair is written only after it has been ordered without error.
 */
#include "plot3d/SurfSelDlg.h"

#include "platform/Controls.h"
#include "plot3d/PlotRWin.h"
#include "resources/Ids.h"

TSurfSelDlg::TSurfSelDlg(TPlotRWin& window, SurfacePair& result)
    : TDlg(&window, "EQUA317"), window_(window), result_(result),
      first_(std::make_unique<TComboBox>(this, kIdlGraph1)),
      second_(std::make_unique<TComboBox>(this, kIdlGraph2)) {}

TSurfSelDlg::~TSurfSelDlg() = default;

void TSurfSelDlg::SetupWindow() {
    TDlg::SetupWindow();
    rows_.clear();
    for (TComboBox* box : {first_.get(), second_.get()}) {
        if (const TFont* font = window_.ListFont())
            box->SetFont(font->GetObject());
        box->ClearList();
    }
    for (int i = 0; i <= window_.Inventory.LastIndex; ++i) {
        const PlotItem& e = window_.Inventory[i];
        if (!MeetsInCurve(e.type))
            continue;
        first_->AddString(e.texts[kDisplayText]);
        second_->AddString(e.texts[kDisplayText]);
        rows_.push_back(static_cast<std::int16_t>(i));
    }
    first_->SetSelIndex(0);
    // Preselects the last surface against the first; with a single surface both lists start on row
    // 0, and with none the index is -1.
    second_->SetSelIndex(static_cast<int>(rows_.size()) - 1);
}

void TSurfSelDlg::CmOk() {
    const int row1 = first_->GetSelIndex(), row2 = second_->GetSelIndex();
    const int rows = static_cast<int>(rows_.size());
    // A row below 0 or past rows_ ends here, before it can be used as an index.
    if (row1 < 0 || row2 < 0 || row1 >= rows || row2 >= rows) {
        window_.ShowError(kErrChooseTwo);
        return;
    }
    SurfacePair pair;
    pair.first = rows_[std::size_t(row1)];
    pair.second = rows_[std::size_t(row2)];
    pair.firstType = window_.Inventory[pair.first].type;
    pair.secondType = window_.Inventory[pair.second].type;
    if (const ErrorCode error = OrderSurfacePair(pair); error != kErrNone) {
        window_.ShowError(error);
        return;
    }
    result_ = pair;
    EndDialog(IDOK);
}
