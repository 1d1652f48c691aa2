/*
 * Carries the 3-D graph window through its life: construction, reset to an empty document,
 * loading, painting and teardown. A window without a document passes through StartFromDefaults,
 * which empties it before the stored defaults go on. A loaded document must also pass a mesh size
 * check after the base class has read it. Owned dialogs and child windows are held in plain
 * pointers, which are cleared before the object behind them is destroyed.
 */
#include "plot3d/PlotRWin.h"

#include <algorithm>
#include <numbers>

#include "formula/NodeCodes.h"
#include "framework/dialogs/Dlg.h"
#include "graphcore/EntryTypeCodes.h"
#include "graphcore/GraphDocumentPart.h"
#include "platform/DC.h"
#include "platform/Run.h"
#include "plot3d/Commands3D.h"
#include "plot3d/PointCacheLimit.h"
#include "resources/Ids.h"

namespace {

constexpr int kSlotEditedEntry = 6;
constexpr std::int32_t kFrenetChangeCode = 1;
constexpr Real kResetHalfSizeR = 5;

// The nodes of the entry's mesh once it is compiled fit the node cache; a surface of
// revolution in cylinder mode gets up to two rows and one more per cylinder entered.
bool MeshFitsNodeCache(const PlotItem& e) {
    if (!e.IsMeshType(true))
        return true;
    const bool cylinders = e.type == type_code::kRevolution && e.typeMode > 0;
    // An upper bound taken before compiling: 20 divisions in cylinder mode count as 2 * 20 + 2 =
    // 42 rows, otherwise as 20.
    const int rows = cylinders ? 2 * e.meshDivisions1 + 2 : e.meshDivisions1;
    return MeshFitsPointCache(rows, e.meshDivisions2);
}

} // namespace

TPlotRWin::TPlotRWin(TWindow* parent, const char* title) : TPlotQWin(parent, title) {
    CaptionIds[kSlotTangent] = kStrColourTangent;
    CaptionIds[kSlotSecant] = kStrColourSecant;
    CaptionIds[kSlotFrenet] = kStrColourFrenet;
    ChangeCodes[kSlotFrenet] = kFrenetChangeCode;
    RegisterCommands3D();
}

// After Destroy the pointer is already null and the call returns at once; it does work only when
// the window is deleted without Destroy.
TPlotRWin::~TPlotRWin() {
    // Child windows that point back here go while this window is still whole.
    CloseChildWindow(StereogramWindow);
}

void TPlotRWin::Destroy(int retVal) {
    CloseToolDialogs(true);
    CloseChildWindow(LevelWindow);
    CloseChildWindow(CourseWindow);
    CloseChildWindow(StereogramWindow);
    TPlotQWin::Destroy(retVal);
}

void TPlotRWin::CloseDialog(TDlg*& dialog) {
    if (!dialog)
        return;
    TDlg* closing = dialog;
    // The member is cleared before Destroy, so code that runs during the closing finds no dialog
    // and cannot close it twice.
    dialog = nullptr;
    closing->Destroy(IDCANCEL);
}

void TPlotRWin::CloseChildWindow(TPlotQWin*& window) {
    if (!window)
        return;
    TPlotQWin* closing = window;
    window = nullptr;
    if (closing->GetHandle())
        closing->Destroy();
}

void TPlotRWin::ResetDocument() {
    for (int i = 0; i <= Inventory.LastIndex; ++i)
        Inventory[i].Free();
    TPreWin::RemovePicture();
    FreePictures();
    FreeTexts();
    FreeLabels();
    FreeUserFunctions();
    // Set only after the loop above, which needs the old last index to free every entry; -1 means
    // an empty inventory.
    Inventory.LastIndex = -1;
    Axes.axesShown = false;
    // -1 means no entry; CommandCondition greys the system and sequence commands on it.
    ToolSelections = {-1, -1, -1};
    CloseToolDialogs(true);
    View.viewCentre = {0, 0};
    View.halfWidth = kResetHalfSizeR;
    View.halfHeight = kResetHalfSizeR;
    SetupView();
    Modified = false;
    Named = false;
    Cubic = 0;
    ClearPassword();
    ParametricSurfaces = 0;
    SetVar(kVarE - kVarAt, std::numbers::e_v<Real>);
    Version = kGraphWindowVersion;
}

ErrorCode TPlotRWin::ReadBody(DocumentParts& parts) {
    // Cleared first, so that a read that fails in the base class does not leave the refusal of an
    // earlier document standing.
    MeshRefused = false;
    if (const ErrorCode code = TPlotQWin::ReadBody(parts); code != kErrNone)
        return code;
    if (const GraphDocumentPart* read = parts.Find<GraphDocumentPart>();
        read && !std::all_of(read->entries.begin(), read->entries.end(), MeshFitsNodeCache)) {
        MeshRefused = true;
        return kErrMeshTooFine;
    }
    return kErrNone;
}

void TPlotRWin::StartFromDefaults() {
    // The reset comes first so that it cannot overwrite anything the defaults set.
    ResetDocument();
    ApplyDefaults();
    if (MouseMode < kCmMouseText || MouseMode > kCmMouseCoordinates)
        MouseMode = kCmMouseText;
    MoveWindow(Placement.x, Placement.y, Placement.width, Placement.height);
}

void TPlotRWin::Paint(TDC& dc, bool erase, TRect& rect) {
    if (Printing)
        return;
    {
        // The inner block keeps the font alive while it is selected; RestoreFont must run before
        // the block ends and the font is destroyed.
        const TFont font(Fonts.fonts[kFontAxisNames]);
        dc.SelectObject(font);
        // Pixels to world units: a letter 16 pixels high at 0.02 units per pixel gives 16 * 0.02 /
        // 2 = 0.16.
        HalfLetterHeight = dc.GetTextExtent("A").cy * View.pixelSize.y / 2;
        dc.RestoreFont();
    }
    // A slow drawing rebuilt for this paint shows itself line by line.
    {
        const TRun live(*this, kRunLiveDrawing);
        PaintWindow(dc);
    }
    SetCaption(false);
}

void TPlotRWin::CmColour(int slot) {
    if (slot == kSlotEditedEntry && !Slot6AskedByDialog)
        slot = kSlotFrenet;
    // The flag serves one call only. With it set, slot 6 stays 6; the next call with slot 6 from
    // the menu is turned into 9 again.
    Slot6AskedByDialog = false;
    TPlotQWin::CmColour(slot);
}

bool TPlotRWin::ListsEntry(int i) {
    const PlotItem& entry = Inventory[i];
    if (entry.type == type_code::kPointSequence)
        return true;
    return entry.type >= 301 && entry.type <= 398 && entry.typeMode >= 0;
}

// The index is unused because the recomputation covers the whole scene. Without recompute the
// picture is still redrawn and the document still counts as modified.
void TPlotRWin::GraphChanged(int /*index*/, bool recompute) {
    {
        TRun run(*this); // the scene is computed and drawn in loops that poll the keys
        ShowProgress(run, kProgressAbortWithA);
        if (recompute)
            RecomputeScene();
        run.TakeFocus();
        InvalidateLayer(kGraphLayer);
        TClientDC dc(*this);
        DrawPicture(dc);
    }
    Modified = true;
}
