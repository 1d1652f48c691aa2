/*
 * Gives a 2-D graph window its identity and ties the life of two linked 3-D windows to it. The
 * constructor sets the kind, menu and file settings over those of the base class. On closing,
 * CanClose first asks the base and the linked windows, and Destroy then takes the linked windows
 * down before this one. The switch for joined points updates its menu check and has the graphs
 * drawn again.
 */
#include "plot2d/PlotAWin.h"

#include <string>

#include "platform/ResponseTable.h"
#include "resources/Ids.h"
#include "resources/Resources.h"

namespace {

constexpr std::size_t kFilterChars = 255;
constexpr int kSlotTangent = 4;
constexpr int kSlotSecant = 5;
constexpr std::uint16_t kFirst2DType = 201;
constexpr std::uint16_t kLast2DType = 299;

// Asks a linked 3-D window whether it may close; none may always.
bool LinkedWindowCanClose(TZEBWin* window) {
    return !window || !window->GetHandle() || window->CanClose();
}

// Takes the pointer by reference so that the member itself becomes null; a second call then does
// nothing.
void CloseLinkedWindow(TZEBWin*& window) {
    if (window && window->GetHandle())
        window->Destroy();
    window = nullptr;
}

} // namespace

TPlotAWin::TPlotAWin(TWindow* parent, const char* title, PlotInventory* sharedInventory)
    : TPlot111Win(parent, title, sharedInventory) {
    KindId = kKind2D;
    Dimension = kDimension2D;
    Axes.axesShown = true;
    Attr.AccelTable = "PLOT2MENU";
    AssignMenu("PLOT2MENU");
    WindowKindName = "quorvil2";
    SettingsFileName = "qv2.ini";
    FileData =
        TOpenSaveData(OFN_HIDEREADONLY | OFN_FILEMUSTEXIST,
                      std::string(LoadStringRes(kStrFilterQv2).substr(0, kFilterChars)), "qv2");
    // Must follow the assignment above, which replaces the whole of FileData, its file name
    // included.
    FileData.FileName = InitialName;
    CaptionIds[kSlotTangent] = kStrColourTangent;
    CaptionIds[kSlotSecant] = kStrColourSecant;
}

TPlotAWin::~TPlotAWin() {
    FreeShadeList();
}

bool TPlotAWin::Find(TEventInfo& ev) {
    using Table = TResponseTable<TPlotAWin>;
    static const Table table{
        Table::Command(kCmConnectPoints, &TPlotAWin::CmConnectPoints),
    };
    return table.Find(*this, ev) || TPlot111Win::Find(ev);
}

bool TPlotAWin::CanClose() {
    // The first refusal ends the questions: the windows after it are not asked.
    return TPlot111Win::CanClose() && LinkedWindowCanClose(RevolutionWindow) &&
           LinkedWindowCanClose(SectionsWindow);
}

void TPlotAWin::Destroy(int retVal) {
    CloseLinkedWindow(RevolutionWindow);
    CloseLinkedWindow(SectionsWindow);
    TPlot111Win::Destroy(retVal);
}

void TPlotAWin::UpdateMenuChecks(bool redrawMenuBar) {
    CheckMenuCmd(*this, kCmConnectPoints, !DontConnect);
    TPlot111Win::UpdateMenuChecks(redrawMenuBar);
}

// i must be a valid index, as it is not checked here.
bool TPlotAWin::ListsEntry(int i) {
    const PlotItem& entry = Inventory[i];
    return entry.type >= kFirst2DType && entry.type <= kLast2DType && entry.typeMode >= 0;
}

void TPlotAWin::CmConnectPoints() {
    DontConnect = !DontConnect;
    UpdateMenuChecks(false);
    // The graphs are kept in a cached layer, so a repaint alone would show the old curves; the
    // layer is invalidated before the window is asked to repaint, without erasing its background.
    InvalidateLayer(kGraphLayer);
    Invalidate(false);
}
