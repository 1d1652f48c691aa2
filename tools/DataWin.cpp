/*
 * Lists the marked points stored with one inventory entry as text in a text window. FillText is
 * the centre: set-up, stepping, deleting and the refill and reshow functions all end there, and it
 * reads the marks afresh, so no copy of the rows has to be kept in step. It builds the caption
 * and, through DataListing and DataRowText, the listing. The caption is also kept in a member,
 * because saving replaces it for a while.
 */
#include "tools/DataWin.h"

#include <algorithm>
#include <cmath>

#include "framework/docwin/FileMsgWin.h"
#include "graphcore/Plot11Win.h"
#include "platform/ResponseTable.h"
#include "resources/Ids.h"
#include "resources/Resources.h"

namespace {

constexpr int kDataFontSlot = 6;

// Both NaN and infinity become "?", so the number format only gets finite values.
void AppendValue(std::string& out, Real value, const TZEBWin& format) {
    out += std::isfinite(value) ? format.FormatValue(value) : "?";
}

} // namespace

std::string DataRowText(const MarkedPoint& row, const TZEBWin& format) {
    // The clamp keeps the index inside the values: a count of 0 is read as 1 and a count of 7 as
    // 4.
    const auto n = static_cast<std::size_t>(std::clamp<int>(row.valueCount, 1, 4));
    std::string text = row.label + " = ";
    if (n == 1) {
        AppendValue(text, row.values[0], format);
        return text;
    }
    text += '(';
    // Two values 1 and 2 with the label P give "P = (1,2)", numbers as formatted by the window.
    for (std::size_t k = 0; k < n; ++k) {
        if (k > 0)
            text += ',';
        AppendValue(text, row.values[k], format);
    }
    text += ')';
    return text;
}

std::string DataListing(const std::vector<MarkedPoint>& rows, const TZEBWin& format) {
    std::string listing;
    for (const MarkedPoint& row : rows) {
        listing += DataRowText(row, format);
        listing += "\r\n";
    }
    return listing;
}

// ---------------------------------------------------------------- TDataWin

TDataWin::TDataWin(TPlotWin& window)
    : TTextWin(&window, std::string(LoadStringRes(kStrDataTitle)).c_str(),
               LoadStringRes(kStrDataFileName), "", kDataFontSlot, "DATAMENU"),
      window_(window) {
    TextLimit = 0;
}

void TDataWin::SetupWindow() {
    // The text window is set up first, because FillText ends by showing text in it.
    TTextWin::SetupWindow();
    FillText();
}

bool TDataWin::Find(TEventInfo& ev) {
    using Table = TResponseTable<TDataWin>;
    static const Table table{
        Table::Command(kCmNextDataEntry, &TDataWin::CmNextEntry),
        Table::Command(kCmDeleteData, &TDataWin::CmDeleteData),
    };
    return table.Find(*this, ev) || TTextWin::Find(ev);
}

void TDataWin::SetCaption(bool saving) {
    // Once saving is over, the stored caption goes straight to the frame window, past the text
    // window's own version.
    if (saving)
        TTextWin::SetCaption(true);
    else
        TFrameWindow::SetCaption(caption_);
}

void TDataWin::FillText() {
    const int last = window_.Inventory.LastIndex;
    // Also does the wrap for CmNextEntry: with LastIndex 2, stepping from 2 gives 3, which becomes
    // 0. With an empty inventory the index is 0 too, and the check on last below keeps it from
    // being used.
    if (DataEntry < 0 || DataEntry > last)
        DataEntry = 0;
    caption_ = LoadStringRes(kStrDataFor);
    std::string listing;
    if (last >= 0) {
        const PlotItem& entry = window_.Inventory[DataEntry];
        caption_ += entry.texts[kDisplayText];
        listing = DataListing(entry.marks, window_);
    }
    if (listing.empty())
        listing = LoadStringRes(kStrNoData);
    TFrameWindow::SetCaption(caption_);
    TextBuffer = std::move(listing);
    ShowText();
}

void TDataWin::CmNextEntry() {
    ++DataEntry;
    FillText();
}

void TDataWin::CmDeleteData() {
    // With an empty inventory DataEntry is still 0, so the entry must be checked before it is
    // used.
    if (!window_.HasEntry(DataEntry))
        return;
    const int answer =
        MessageBox(LoadStringRes(kStrCaution), LoadStringRes(kStrDeleteDataQuestion), kBoxYesNo);
    if (answer != IDYES)
        return;
    window_.Inventory[DataEntry].marks.clear();
    window_.Modified = true;
    FillText();
}

std::unique_ptr<TWindow> MakeDataWin(TPlot11Win& window) {
    return std::make_unique<TDataWin>(window);
}

void RefillDataWin(TWindow& dataWindow) {
    // A window of another class is left alone.
    if (auto* data = dynamic_cast<TDataWin*>(&dataWindow))
        data->FillText();
}

void ReshowDataWin(TWindow& dataWindow) {
    if (auto* data = dynamic_cast<TDataWin*>(&dataWindow)) {
        data->Hidden = false;
        data->FillText();
    }
}
