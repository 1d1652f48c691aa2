#pragma once
// TPlot111Win: the layer between the graph-window core and the 2-D and 3-D window chains. It owns
// the window's trajectory trace dialog and the command that opens it.
#include <optional>

#include "graphcore/Plot11Win.h"
#include "tools/TraceTrajMaker.h"

class TPlot111Win : public TPlot11Win {
public:
    TPlot111Win(TWindow* parent, const char* title, PlotInventory* sharedInventory = nullptr);
    ~TPlot111Win() override;

    void SetupWindow() override;
    bool Find(TEventInfo& ev) override;
    // Closes the trajectory trace; the window frees it with itself.
    void Destroy(int retVal = 0) override;
    // A shown trajectory trace lists the start values again.
    void TrajectoriesCleared() override;

    // "&Kurvenverlauf ...": makes the trajectory trace at its first use, then shows it as it
    // was left (its lists are not refilled).
    void TraceTrajectory();
    // Enabled while some system entry of the window's dimension (210 or 310) has a start
    // value, and only when the program can make the dialog.
    void CeTraceTrajectory(TCommandEnabler& ce);
    // Some entry of the type has at least one start value.
    bool HasStartValueOfType(std::uint16_t type) const;

    // The trajectory trace, made at its first command; owned by the window as an adopted window.
    TComboDlg* TraceTrajDialog = nullptr;

public:
    // ==== value tables (TableWinOpen.cpp) ====
    // The window offers value tables (and whatever its layers below offer).
    bool HasEntryTool(EntryTool tool) const override;
    // The value table of the entry, for an initial-value entry of its newest start value.
    void OpenTable(int index) override;
    // The value table of one start value (by its serial number) of an initial-value entry, as
    // the initial-value dialogs' "Tabelle" asks for it. The table window is made on first use
    // and kept; while the table is built the caption says how to stop.
    void OpenStartValueTable(int entry, std::optional<std::int16_t> serial);
    // The initial-value dialogs' "Tabelle": the table of the start value at that position.
    void OpenIvpTable(int entry, int startItem) override;
    // ==== end of value tables ====
};
