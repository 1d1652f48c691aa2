// TPlotRWin: its level window and level dialog, and the level window's cursor in the 3-D view.
#include <algorithm>
#include <memory>
#include <string>

#include "framework/docwin/WindowBeside.h"
#include "graphcore/EntryTypeCodes.h"
#include "platform/DC.h"
#include "plot3d/LevelDlg.h"
#include "plot3d/LevelWin.h"
#include "plot3d/PlotRWin.h"
#include "resources/Ids.h"
#include "resources/Resources.h"

using namespace type_code;

namespace {

constexpr int kNoMemory = 3;
constexpr Real kFlatBox = 1e-13L; // a box this close to z = 0 is widened to take the plane in
constexpr Real kPlaneMargin = 0.1L;

TLevelWin* LevelWin(TPlotQWin* w) {
    return static_cast<TLevelWin*>(w);
}

bool HasLevels(const PlotItem& e) {
    return e.type == kExplicitSurface || e.type == kImplicitSurface;
}

} // namespace

bool TPlotRWin::OpenLevelWindow(const LevelRequest& request) {
    if (request.entry < 0 || request.entry > Inventory.LastIndex)
        return false;
    return ShowLevelWindow(LevelWindow, kStrLevels, false, request);
}

bool TPlotRWin::ShowLevelWindow(TPlotQWin*& window, int titleString, bool course,
                                const LevelRequest& request) {
    const bool make = window == nullptr;
    if (make) {
        const std::string title = std::string(LoadStringRes(titleString)) + ".qv3";
        auto made = std::make_unique<TLevelWin>(*this, title.c_str(), course);
        made->ReadSettingsFlag = UseDefaults == 0;
        TLevelWin& level = Adopt(std::move(made));
        if (!level.Create()) {
            ShowError(kNoMemory);
            return false;
        }
        level.ColourSlots[0] = DocumentWords[1];
        level.ColourSlots[1] = DocumentWords[2];
        window = &level;
    }
    TLevelWin& level = *LevelWin(window);
    if (make || level.Hidden) {
        // It opens beside the 3-D window where that is now: the picture and the menu bar the
        // user works with stay in sight. A window shown before keeps the size it was given.
        const TRect shown = level.GetWindowRect();
        const TSize size = make ? TSize(level.Placement.width, level.Placement.height)
                                : TSize(shown.Width(), shown.Height());
        const TRect r = WindowBeside(GetWindowRect(), size, {0, 0, ScreenWidth, ScreenHeight});
        level.SetPlacement(r.left, r.top, r.Width(), r.Height(), false);
    }
    level.SetupForAxis(request);
    level.ShowWindow(SW_SHOW);
    level.Hidden = false;
    level.BringWindowToTop();
    // The dialog the user works in, which asked for the window, stays in front of it.
    if (TDlg* asking = course ? IntersectionCurveDialog : LevelDialog;
        asking && asking->IsWindowVisible())
        asking->BringWindowToTop();
    if (request.search) {
        level.SearchContours();
    } else {
        level.InvalidateLayer(1);
        level.Invalidate(false);
    }
    return true;
}

int TPlotRWin::LevelSearchKey() const {
    return LevelWindow ? LevelWin(LevelWindow)->LastTraceKey : 0;
}

int TPlotRWin::CourseSearchKey() const {
    return CourseWindow ? LevelWin(CourseWindow)->LastTraceKey : 0;
}

void TPlotRWin::HideLevelWindow() {
    if (LevelWindow && LevelWindow->GetHandle())
        LevelWindow->HideWindow();
}

void TPlotRWin::HideCourseWindow() {
    if (CourseWindow && CourseWindow->GetHandle())
        CourseWindow->HideWindow();
}

void TPlotRWin::OpenLevelDialog(int entry) {
    if (entry < 0 || entry > Inventory.LastIndex || !HasLevels(Inventory[entry]))
        return;
    if (!LevelDialog) {
        TLevelDlg& dialog = Adopt(std::make_unique<TLevelDlg>(*this, "LEVELS", entry));
        LevelDialog = &dialog;
        dialog.Create();
    } else if (auto* dialog = static_cast<TLevelDlg*>(LevelDialog); dialog->IsHidden()) {
        dialog->SetEntry(entry);
        dialog->BackupList();
        dialog->SetupLevels();
    }
    LevelDialog->SetHidden(false);
    LevelDialog->ShowWindow(SW_SHOW);
    LevelDialog->BringWindowToTop();
    BeginLastingEdit();
}

void TPlotRWin::CheckLevelDialog(bool all) {
    if (!LevelDialog)
        return;
    if (all) {
        HideLevelWindow();
        CloseDialog(LevelDialog);
        return;
    }
    auto* dialog = static_cast<TLevelDlg*>(LevelDialog);
    const int entry = dialog->Entry();
    const bool present = entry >= 0 && entry <= Inventory.LastIndex && HasLevels(Inventory[entry]);
    // A hidden dialog keeps nothing of an entry that may go or move: it is shown anew for an
    // entry with a new backup. A shown one whose entry went ends without touching it.
    if (dialog->IsHidden() || !present) {
        dialog->ForgetEntry();
        if (!dialog->IsHidden()) {
            HideLevelWindow();
            dialog->HideWindow();
            LastingEdit.reset();
        }
    }
}

void TPlotRWin::PaintLevelCurves(TDC& dc) {
    TLevelWin* level = LevelWindow ? LevelWin(LevelWindow) : nullptr;
    if (level == nullptr || !level->GetHandle())
        return;
    const int entry = level->Surface();
    if (!level->CursorShown() || !level->CursorPossible() || !Layer(kComposedLayer))
        return;
    TMemoryDC overlay(dc);
    TBitmap picture(PlotArea.width, PlotArea.height);
    overlay.SelectObject(picture);
    {
        TMemoryDC composed(dc);
        composed.SelectObject(*Layers[kComposedLayer]);
        overlay.BitBlt(0, 0, PlotArea.width, PlotArea.height, composed, 0, 0, SRCCOPY);
        composed.RestoreBitmap();
    }
    DrawEntry(overlay, level->CursorPoint);

    // The surface's box takes in the plane z = 0 while the lines are drawn.
    PlotItem& e = Inventory[entry];
    const Point3 boxMin = e.boxMin, boxMax = e.boxMax;
    e.boxMax.z = std::max(e.boxMax.z, boxMax.z < kFlatBox ? kPlaneMargin : boxMax.z);
    e.boxMin.z = std::min(e.boxMin.z, boxMin.z > -kFlatBox ? -kPlaneMargin : boxMin.z);
    const Point3 sceneMin = BoxMin, sceneMax = BoxMax;
    BoxMin.z = std::min(BoxMin.z, e.boxMin.z);
    BoxMax.z = std::max(BoxMax.z, e.boxMax.z);
    const Point3 on = level->CursorSurfacePoint;
    const std::int16_t colour = level->CursorPoint.pen.colourIndex;
    for (const Point3& start : {on, Point3{on.x, on.y, 0}})
        DrawCursorLevelLine(*this, overlay, entry, start, colour);
    e.boxMin = boxMin;
    e.boxMax = boxMax;
    BoxMin = sceneMin;
    BoxMax = sceneMax;

    dc.BitBlt(PlotArea.left, PlotArea.top, PlotArea.width, PlotArea.height, overlay, 0, 0);
    overlay.RestoreObjects();
    overlay.RestoreBitmap();
}
