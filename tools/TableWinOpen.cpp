// The graph window's side of its value table: made on first use, then given the entry to list.
#include <memory>

#include "tools/Plot111Win.h"
#include "tools/TableWin.h"

namespace {

// Opens the value table of a graph window for one inventory entry. OpenTable and OpenIvpTable turn
// an item of the entry into its serial number and hand it to OpenStartValueTable, which makes the
// table window on first use and refills it afterwards. An index out of range leaves the table as
// it was.
constexpr int kTableFontSlot = 6;

} // namespace

bool TPlot111Win::HasEntryTool(EntryTool tool) const {
    return tool == EntryTool::Table || TPlot11Win::HasEntryTool(tool);
}

void TPlot111Win::OpenTable(int index) {
    if (!HasEntry(index))
        return;
    const std::vector<PlotSubRec>& items = Inventory[index].attached;
    // An entry without attached items passes no serial and still gets its table.
    OpenStartValueTable(index, items.empty() ? std::nullopt
                                             : std::optional<std::int16_t>(items.front().serial));
}

void TPlot111Win::OpenIvpTable(int entry, int startItem) {
    if (!HasEntry(entry))
        return;
    const std::vector<PlotSubRec>& items = Inventory[entry].attached;
    if (startItem < 0 || static_cast<std::size_t>(startItem) >= items.size())
        return;
    OpenStartValueTable(entry, items[static_cast<std::size_t>(startItem)].serial);
}

void TPlot111Win::OpenStartValueTable(int entry, std::optional<std::int16_t> serial) {
    if (!HasEntry(entry))
        return;
    if (!TableWindow) {
        TableWindow = &Adopt(std::make_unique<TTableWin>(*this, kTableFontSlot));
        TableWindow->Create();
    }
    TTableWin& table = *TableWindow;
    // The three fields must be set before BuildTableInRun, which builds the table from them.
    table.TableEntry = entry;
    table.TableType = Inventory[entry].type;
    table.TableValue = serial;
    table.BuildTableInRun();
    table.Hidden = false;
    table.ShowWindow(SW_SHOW);
    table.BringWindowToTop();
}
