/*
 * Runs the window that owns the mapper's document and keeps the range window in step with it.
 * Changes to entries go through the base handler first, then the grid's parameters are renamed
 * where a compile may have reset them, and RedrawRange maps the strokes anew and repaints the
 * partner. The index of the active map is held in both windows and set through SetActiveMap, with
 * -1 for no map. RangePartner may be null, so the code tests it before use.
 */
#include "mapper/Dom2Win.h"

#include <string>

#include "base/ScopedValue.h"
#include "framework/textwin/TextWin.h"
#include "graphcore/EntryTypeCodes.h"
#include "mapper/Ran2Win.h"
#include "platform/DC.h"
#include "platform/ResponseTable.h"
#include "platform/Run.h"
#include "resources/Ids.h"
#include "resources/Resources.h"

using namespace type_code;

namespace {

constexpr std::size_t kFilterChars = 255;
constexpr int kMouseMenu = 3;
constexpr int kMapMenu = 4;
constexpr std::uint16_t kFirstListedType = 201;
constexpr std::uint16_t kLastListedType = 212;

TOpenSaveData MapperFileData(int filterId, const char* extension, const char* name) {
    TOpenSaveData data(OFN_HIDEREADONLY | OFN_FILEMUSTEXIST,
                       std::string(LoadStringRes(filterId).substr(0, kFilterChars)), extension);
    data.FileName = name;
    return data;
}

} // namespace

TDom2Win::TDom2Win(TWindow* parent, const char* title, bool complexPlane)
    : TMap2Win(parent, title), Ma2FileData(MapperFileData(kStrFilterMa2, "ma2", title)),
      MazFileData(MapperFileData(kStrFilterMaz, "maz", title)) {
    Attr.AccelTable = "DOM2MENU";
    AssignMenu("DOM2MENU");
    SettingsFileName = "dom2.ini";
    WindowKindName = "quorkart2";
    MapperWindow = 1;
    SetComplexMode(complexPlane);
    FileData = complexPlane ? MazFileData : Ma2FileData;
    RangePlacement = Placement;
    // The range window starts from this window's own placement, moved right by half a screen so
    // that the two stand side by side.
    RangePlacement.x += HalfScreenWidth;
}

TDom2Win::~TDom2Win() = default;

bool TDom2Win::Find(TEventInfo& ev) {
    using Table = TResponseTable<TDom2Win>;
    static const Table table{
        Table::Command(kCmPlaneXy, &TDom2Win::CmPlaneXY),
        Table::Command(kCmPlaneZ, &TDom2Win::CmPlaneZ),
        Table::Command(kCmNewMap, &TDom2Win::CmNewMap, &TDom2Win::CeRoom),
        Table::Command(kCmMapGrid, &TDom2Win::CmGrid),
        Table::Command(kCmMapTables, &TDom2Win::CmTables, &TDom2Win::CeTables),
        Table::Command(kCmClearDrawing, &TDom2Win::CmClearDrawing),
    };
    // The window's own table is asked first, so its handlers win over those of the base for the
    // same command.
    return table.Find(*this, ev) || TMap2Win::Find(ev);
}

void TDom2Win::SetupWindow() {
    TMap2Win::SetupWindow();
    // After the base set-up, which gives every menu the 2-D window's help.
    MenuHelpNames[kMouseMenu] = "QVMBTNSH";
    MenuHelpNames[kMapMenu] = "QV2MAPH";
    MouseMode = kCmMouseCursor;
    // Defaults are needed just when no document was opened. MakeGrid comes last because it builds
    // from Grid, which the stored defaults fill.
    if (OpenStartDocument() != kErrNone) {
        StartFromDefaults();
        TakeMapperDefaults();
        MakeGrid();
    }
    // The plane is already known here; setting it again brings the file dialog's filter and
    // extension, and the range window, into line with it.
    SetPlane(ComplexMode());
    ShowNewPicture();
    SetCaption(false);
}

void TDom2Win::Destroy(int retVal) {
    // Defaults are stored while the range window is still linked, because its settings belong to
    // them; a window that was not created stores nothing.
    if (GetHandle()) {
        StoreDefaults();
        StoreMapperDefaults();
    }
    if (RangePartner) {
        // A copy of the pointer is kept because Unlink breaks up the pair, after which
        // RangePartner can no longer be relied on.
        TRan2Win* range = RangePartner;
        range->Unlink();
        if (range->GetHandle())
            range->Destroy();
    }
    JacobiWindow.reset();
    MapTableWindow.reset();
    TMap2Win::Destroy(retVal);
}

void TDom2Win::PaintWindow(TDC& dc) {
    if (ClientSizeChanged()) {
        // The old half sizes are read before KeepHalfSizes sets the view up again;
        // ViewScaleChanged needs both the new and the old pair.
        const Real halfWidth = View.halfWidth, halfHeight = View.halfHeight;
        KeepHalfSizes(halfWidth, halfHeight);
        ViewScaleChanged(View.halfWidth, View.halfHeight, halfWidth, halfHeight);
        RebuildLayers(kGraphLayer, dc);
    }
    DrawPicture(dc);
    UpdateMenuChecks(false);
}

void TDom2Win::KeepHalfSizes(Real halfWidth, Real halfHeight) {
    // Set up as a box, the view takes the aspect that fits the box to the new size.
    const Point2 c = View.viewCentre;
    // The box is the centre plus and minus the half sizes: centre 1 with half-width 3 gives -2 to
    // 4.
    View.viewBox = {c.x - halfWidth, c.x + halfWidth, c.y - halfHeight, c.y + halfHeight};
    // Corner mode holds for this one set-up; the user's own setting comes back when the function
    // returns.
    const ScopedValue<bool> byCorners(View.cornerMode, true);
    SetupView();
}

void TDom2Win::SetFileExt() {
    const std::string title(LoadStringRes(kStrMapperTitle));
    Ma2FileData.FileName = title + ".ma2";
    MazFileData.FileName = title + ".maz";
    FileData.FileName = ComplexMode() ? MazFileData.FileName : Ma2FileData.FileName;
}

void TDom2Win::SetPlane(bool complexPlane) {
    SetComplexMode(complexPlane);
    const TOpenSaveData& kind = complexPlane ? MazFileData : Ma2FileData;
    // Just the filter and extension are copied, so the current file name survives a change of
    // plane; SetFileExt is what renames it.
    FileData.Filter = kind.Filter;
    FileData.DefExt = kind.DefExt;
    if (RangePartner)
        RangePartner->SetComplexMode(complexPlane);
}

void TDom2Win::NewPlaneDocument(bool complexPlane) {
    // Asked before anything changes, so a refusal leaves both the plane and the document as they
    // were. The plane is then set ahead of FileNew, whose SetFileExt chooses the name by it.
    if (!CanDiscard())
        return;
    SetPlane(complexPlane);
    FileNew();
}

void TDom2Win::FileNew() {
    if (!InventoryIdle())
        return;
    ResetDocument();
    MakeGrid();
    SetFileExt();
    UpdateMenuChecks(false);
    // A new document holds the grid but no map yet, and the image table command stays disabled
    // while the index is negative.
    SetActiveMap(-1);
    if (RangePartner)
        RangePartner->TakeUserFunctions();
    InvalidateLayer(kGraphLayer);
    if (GetHandle()) {
        TClientDC dc(*this);
        DrawPicture(dc);
    }
    SetCaption(false);
    TellNameFollowers();
    ShowJacobiCaption();
    if (RangePartner) {
        // Needs the new grid entries and the cleared active map, both set above.
        RangePartner->FitRangeToGrid();
        ShowRangeCaption();
    }
    RedrawRange();
    ResetInventoryDialog(true);
    InventoryPending = true;
}

bool TDom2Win::ListsEntry(int i) {
    const PlotItem& e = Inventory[i];
    if (e.typeMode < 0)
        return false;
    // Both ends count: 201 and 212 are listed, while 213 would have to be one of the three codes
    // named.
    return (e.type >= kFirstListedType && e.type <= kLastListedType) || e.type == kSumGraph ||
           e.type == kComplexMap || e.type == kPlaneMap;
}

void TDom2Win::SetActiveMap(int index) {
    ActiveMapEntry = static_cast<std::int16_t>(index);
    if (RangePartner)
        RangePartner->ActiveMapEntry = ActiveMapEntry;
}

void TDom2Win::GraphsChanged(int index) {
    // The index may not name an entry, and an entry that is not a map leaves the active map as it
    // is.
    if (!HasEntry(index))
        return;
    const std::uint16_t type = Inventory[index].type;
    if (type != kComplexMap && type != kPlaneMap)
        return;
    SetActiveMap(index);
    Modified = true;
    UpdateMenuState(false);
    // The view is fitted before the redraw, so that the new map is drawn once, in its final view.
    if (RangePartner)
        RangePartner->FitRangeToGrid();
    RedrawRange();
}

void TDom2Win::DrawNewGraph(int index) {
    TMap2Win::DrawNewGraph(index);
    RedrawRange();
}

void TDom2Win::EntriesChanged() {
    TMap2Win::EntriesChanged();
    RedrawRange();
}

void TDom2Win::GraphEdited(std::uint16_t type) {
    TMap2Win::GraphEdited(type);
    // The edited entry may have been compiled again, so the grid's parameters are moved before the
    // range window draws the same entries.
    RenameGridVariables();
    RedrawRange();
}

void TDom2Win::RefreshChildWindows() {
    TMap2Win::RefreshChildWindows();
    if (!RangePartner)
        return;
    // While this window animates, the range window's picture is part of the frame: its drawing
    // leaves the keys to the animation, which reads them between frames, so that A ends the
    // animation after a whole frame instead of cutting the range window's picture short.
    const TRun frame(*RangePartner, AnimationRunning() ? kRunAnimation : kRunPlain);
    // The run above has to last until this drawing returns; it ends with the function.
    RedrawRange();
}

void TDom2Win::RebuildDerived(int index) {
    TMap2Win::RebuildDerived(index);
    RenameGridVariables();
}

void TDom2Win::UserFunctionsChanged() {
    TMap2Win::UserFunctionsChanged();
    if (!RangePartner)
        return;
    // The partner takes the functions first, since the redraw already evaluates maps that may use
    // them.
    RangePartner->TakeUserFunctions();
    RedrawRange();
}

void TDom2Win::MapPointList() {
    if (!RangePartner)
        return;
    TRan2Win& range = *RangePartner;
    // MapPoint depends on the map, plane and parameters taken over here, so this comes before the
    // loop.
    range.TakeDomainState();
    range.DrawnPoints.clear();
    for (const MapPointNode& node : DrawnPoints) {
        Point2 image = node.point;
        const bool defined = range.MapPoint(image);
        // One node is stored per domain node, in the same order. An undefined image gets penUp, so
        // no segment leaves it; a pen lifted in the domain stays lifted.
        range.DrawnPoints.push_back({image, node.penUp || !defined});
    }
}

void TDom2Win::RedrawRange() {
    if (!RangePartner)
        return;
    MapPointList();
    RangePartner->Redraw(true);
}

void TDom2Win::CmClearDrawing() {
    if (DrawnPoints.empty())
        return;
    DrawnPoints.clear();
    // Strokes belong to the overlays, so the graph layer can stay. The partner's list is emptied
    // directly because there is nothing left to map.
    Redraw(false);
    if (RangePartner) {
        RangePartner->DrawnPoints.clear();
        RangePartner->Redraw(false);
    }
}

void TDom2Win::CmNewMap() {
    if (!HasRoom(true))
        return;
    const bool complexPlane = ComplexMode();
    const std::uint16_t type = complexPlane ? kComplexMap : kPlaneMap;
    // The new entry starts with a usable example; in the real plane (1, 1) goes to (2 - 1, 1 + 1)
    // = (1, 2).
    if (complexPlane)
        AppendGraph(type, 0, 1, {"zz", "", "", "", ""});
    else
        AppendGraph(type, 0, 1, {"2x-y", "x+y", "", "", ""});
    const int i = Inventory.LastIndex;
    Inventory[i].pen.colourIndex = 0;
    // EditNewEntry has already freed the entry when the dialog is cancelled, so the previous
    // active map remains.
    if (!EditNewEntry(i, type))
        return;
    // Compiling and activating come before the fit, because FitRangeToGrid sends the crossings
    // through the active entry.
    CompileEntry(i);
    AddGraphLabel();
    SetActiveMap(i);
    UpdateMenuState(true);
    Modified = true;
    if (RangePartner)
        RangePartner->FitRangeToGrid();
    RedrawRange();
}
