#pragma once
// TDataWin: the check-data window of a graph window. It lists the data rows that the tools
// stored with one entry (zeros, extrema, intersections, integrals ...) as plain text in the
// window's number format, newest first; F2 steps to the next entry, and the rows of the shown
// entry can be deleted. The listing can be saved ("PlotData.txt"), printed and copied like
// any text and is never cut, however many rows there are.
#include <memory>
#include <string>
#include <vector>

#include "framework/textwin/TextWin.h"
#include "graphcore/MarkedPoint.h"

class TPlot11Win;
class TPlotWin;
class TZEBWin;

// One row as listed: the label, " = ", then the value, or for two to four values "(" the
// values separated by "," ")"; each value in the window's number format, "?" when it is not a
// finite number. A count outside 1..4 (a damaged document) lists the values it can name.
std::string DataRowText(const MarkedPoint& row, const TZEBWin& format);
// The rows in list order, each line ended by CR LF; empty for no rows.
std::string DataListing(const std::vector<MarkedPoint>& rows, const TZEBWin& format);

class TDataWin : public TTextWin {
public:
    explicit TDataWin(TPlotWin& window);

    // The text window's set-up, then the listing.
    void SetupWindow() override;
    bool Find(TEventInfo& ev) override;
    // The listing can always be saved.
    bool CanSave() override { return Edit != nullptr; }
    // After saving the caption names the shown entry again.
    void SetCaption(bool saving) override;

    // The caption "Daten für " and the entry's display text, and the listing of its rows, or
    // "bisher keine Daten"; an entry index beyond the inventory starts again at 0.
    void FillText();
    // F2: the next entry, after the last the first.
    void CmNextEntry();
    // Asks "Daten von diesem Eintrag löschen?"; yes deletes the shown entry's rows and marks
    // the document changed.
    void CmDeleteData();

    int DataEntry = 0; // the inventory index of the entry shown

private:
    TPlotWin& window_;
    std::string caption_;
};

// The check-data window of the graph window, for the shared tools' registry.
std::unique_ptr<TWindow> MakeDataWin(TPlot11Win& window);
// Lists the rows again (after a new row or an inventory change).
void RefillDataWin(TWindow& dataWindow);
// Shown again after it was closed: no longer hidden, and listing the rows as they are now.
void ReshowDataWin(TWindow& dataWindow);
