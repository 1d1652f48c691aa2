/*
 * Draws the components of a parent graph window's solutions and sequences against time. The
 * constructor takes dimension, box and vertical range from the parent and shares its inventory;
 * SetupWindow then places the window and builds the graph layer. Full drawings go through
 * PaintGraphs, which first copies the parent's variable values, while DrawTrajectoryStep adds
 * single segments directly to the screen. The window's kind fixes the projection mode, and that
 * mode decides which components a step draws.
 */
#include "tools/TimeWin.h"

#include <algorithm>
#include <memory>

#include "base/SpaceGeometry.h"
#include "base/TextHelpers.h"
#include "framework/graphbase/ColWin.h"
#include "framework/textwin/NoteWin.h"
#include "graphcore/EntryTypeCodes.h"
#include "graphcore/Plot11Win.h"
#include "platform/DC.h"
#include "platform/GdiObjects.h"
#include "platform/ResponseTable.h"
#include "platform/Run.h"
#include "resources/Ids.h"
#include "resources/Resources.h"

namespace {

constexpr Real kTimeHalfRange = 11.5L;
constexpr int kCascade = 20;               // pixels between the kinds' windows
constexpr std::size_t kExtrasHelpSlot = 7; // "QV2MISCH" or "QV3MISCH"

// The vertical world range of kind k: a component of the parent's view (2-D) or box (3-D), or
// the range that holds them all.
std::pair<Real, Real> VerticalRange(const TPlot11Win& parent, int kind) {
    // A 2-D parent has no z range, so its points get z = 0, which the cases below leave unused for
    // kinds 0 to 2.
    const bool space = parent.Dimension == kDimension3D;
    const Point3 low =
        space ? parent.BoxMin : Point3{parent.View.viewBox.xMin, parent.View.viewBox.yMin, 0};
    const Point3 high =
        space ? parent.BoxMax : Point3{parent.View.viewBox.xMax, parent.View.viewBox.yMax, 0};
    switch (kind) {
    case 0: return {low.x, high.x};
    case 1: return {low.y, high.y};
    case 2:
        if (space)
            return {low.z, high.z};
        // Kind 2 of a 2-D parent shows x and y together: with x from -5 to 5 and y from -2 to 8
        // the range is -5 to 8.
        return {std::min(low.x, low.y), std::max(high.x, high.y)};
    default: return {std::min({low.x, low.y, low.z}), std::max({high.x, high.y, high.z})};
    }
}

// The vertical axis name: x, y, z for the windows of one component, empty for the combined
// ones.
std::string VerticalName(int kind, int dimension) {
    // The combined window's kind equals the dimension: 2 for x and y in 2-D, 3 for x, y and z in
    // 3-D. In 3-D, kind 2 is therefore the z window.
    if (kind == dimension)
        return {};
    return kind == 0 ? "x" : kind == 1 ? "y" : "z";
}

} // namespace

TTimeWin::TTimeWin(TPlot11Win& parent, const char* caption, int kind)
    : TPlot1Win(&parent, caption, &parent.Inventory), Kind(kind), parent_(&parent) {
    TimeWindow = 1;
    // DrawTrajectoryStep relies on this sum: it compares the mode with kProjectTimeX + Dimension
    // to recognise the combined window.
    ProjectionMode = static_cast<std::int16_t>(kProjectTimeX + kind);
    Dimension = parent.Dimension;
    BoxMin = parent.BoxMin;
    BoxMax = parent.BoxMax;
    const std::string vertical = VerticalName(kind, parent.Dimension);
    Axes.axesShown = true;
    Axes.axisNames = {"t", vertical, ""};
    SettingsFileName = "time" + std::to_string(kind) + ".ini";
    KindId = kKindTimeWindow;
    Attr.AccelTable = "TXMENU";
    AssignMenu("TXMENU");
    Attr.Style = WS_CAPTION | WS_THICKFRAME;
    FileData = TOpenSaveData(OFN_HIDEREADONLY | OFN_FILEMUSTEXIST,
                             std::string(LoadStringRes(kStrFilterQv2)), "qv2");
    // TitleAfterParent reads Kind, Dimension and parent_, so this must come after they are set.
    FileData.FileName = TitleAfterParent();
    const auto [low, high] = VerticalRange(parent, kind);
    View.cornerMode = true;
    View.viewBox = {-kTimeHalfRange, kTimeHalfRange, low, high};
    // Kind 0 is shifted by 20 pixels and kind 2 by 60, so windows of several kinds don't cover
    // each other exactly.
    const int step = (kind + 1) * kCascade;
    SetWindowPlacement(Placement, step + ScreenWidth / 7, step + 2 * ScreenHeight / 7,
                       4 * ScreenWidth / 7, 2 * ScreenHeight / 7, false);
}

std::string TTimeWin::TitleAfterParent() const {
    // "x-Fenster für name.qv2", or "Zeitfenster für name.qv2" for the combined window; the
    // parent's folders are left out so that the caption names both.
    const std::string vertical = VerticalName(Kind, Dimension);
    std::string title = vertical.empty() ? std::string(LoadStringRes(kStrTimeWindow))
                                         : vertical + std::string(LoadStringRes(kStrWindowSuffix));
    StrCat8(title, " ", LoadStringRes(kStrFor), " ", FileNameOfPath(parent_->FileData.FileName));
    return title;
}

void TTimeWin::DocumentNameChanged() {
    // A window with a name of its own keeps it when the parent's document is renamed.
    if (!parent_ || Named)
        return;
    FileData.FileName = TitleAfterParent();
    // Before the window exists just the name changes; SetupWindow sets the caption later.
    if (GetHandle())
        SetCaption(false);
}

bool TTimeWin::Find(TEventInfo& ev) {
    using Table = TResponseTable<TTimeWin>;
    static const Table table{
        Table::Command(kCmHelp, &TTimeWin::CmHelp),
        Table::Command(kCmRedraw, &TTimeWin::CmRedraw),
    };
    // The window's own commands come first; whatever the table doesn't handle goes to the base
    // class.
    return table.Find(*this, ev) || TPlot1Win::Find(ev);
}

void TTimeWin::CmHelp() {
    // The window has its parent's dimension, so its "Extras" help is the parent's.
    ShowHelpText(MenuHelpNames[kExtrasHelpSlot], LoadStringRes(kStrTimeWindowHelp));
}

void TTimeWin::CmRedraw() {
    // The layer has to be marked as out of date as well, since a repaint request alone doesn't ask
    // for the solutions to be computed again.
    InvalidateLayer(kGraphLayer);
    Invalidate(false);
}

void TTimeWin::SetupWindow() {
    TPlot1Win::SetupWindow();
    // The inherited constructors leave parent_ null; such a window gets the base set-up alone.
    if (!parent_)
        return;
    // Comes after the base set-up, because reading the settings file there may replace the
    // placement chosen in the constructor.
    MoveWindow(Placement.x, Placement.y, Placement.width, Placement.height);
    SetupView();
    TClientDC dc(*this);
    RebuildLayers(kGraphLayer, dc);
    UpdateMenuChecks(true);
    Follow = 0;
    SetCaption(false);
}

void TTimeWin::CleanupWindow() {
    // The rectangle is read while the handle still exists. A maximized window leaves the earlier
    // placement in force, so its full-screen size isn't stored as the normal one.
    if (GetHandle() && !IsZoomed()) {
        const TRect r = GetWindowRect();
        SetWindowPlacement(Placement, r.left, r.top, r.Width(), r.Height(), false);
    }
    TPlot1Win::CleanupWindow();
}

void TTimeWin::HideWindow() {
    // Each of these windows may be missing or not yet created, hence both tests before hiding it.
    for (TWindow* w :
         {static_cast<TWindow*>(ColourWindow.get()), static_cast<TWindow*>(NotesWindow.get()),
          static_cast<TWindow*>(HelpWindow.get())})
        if (w && w->GetHandle())
            w->ShowWindow(SW_HIDE);
    TPlot1Win::HideWindow();
}

void TTimeWin::TakeParentValues() {
    if (parent_)
        Engine().vars.values = parent_->Engine().vars.values;
}

// Returns 0 after a complete drawing, or the nonzero key that ended it. With an empty inventory or
// no parent, the axes are all that is drawn.
int TTimeWin::PaintGraphs(TDC& dc) {
    DrawAxes(dc);
    if (Inventory.Empty() || !parent_)
        return 0;
    TRun run(*this); // the trajectories are drawn in loops that poll the keys
    ShowProgress(run, kProgressAbortWithA);
    TakeParentValues();
    const SavedVariables saved(*this);
    int key = 0;
    for (int i = 0; i <= Inventory.LastIndex && key == 0; ++i) {
        const PlotItem& e = Inventory[i];
        // Hidden entries are skipped, and so are types other than systems and sequences, which the
        // switch passes over.
        if (e.visible == 0)
            continue;
        switch (e.type) {
        case type_code::kSystem:
        case type_code::kSpaceSystem: key = DrawAllTrajectories(dc, i); break;
        case type_code::kSequence:
        case type_code::kSpaceSequence: key = DrawSequenceFamily(dc, i); break;
        default: break;
        }
    }
    // The texts are drawn even when a key has stopped the loop.
    DrawTexts(dc, Texts, 0);
    return key;
}

void TTimeWin::DrawTrajectoryStep(Real t0, Real t1, const Point3& p0, const Point3& p1,
                                  std::int32_t pen) {
    TClientDC dc(*this);
    TPen ink(GetColour(pen));
    dc.SelectObject(ink);
    const bool space = Dimension == kDimension3D;
    const int code = ProjectionMode;
    // In a 2-D parent the combined mode is kProjectTimeX + 2, so kind 2 draws both the x and the y
    // segment, while kind 0 draws x alone.
    const int combined = Dimension + kProjectTimeX;
    if (code == kProjectTimeX || code == combined)
        DrawSegment(dc, {t0, p0.x}, {t1, p1.x}, true);
    if (code == kProjectTimeY || code == combined)
        DrawSegment(dc, {t0, p0.y}, {t1, p1.y}, true);
    // The test for space keeps the 2-D combined window, whose mode also lies above kProjectTimeY,
    // from drawing a z segment. In 3-D it lets through the z window and the combined one.
    if (space && code > kProjectTimeY)
        DrawSegment(dc, {t0, p0.z}, {t1, p1.z}, true);
    // The pen is destroyed before the device context at the end of the scope, so it must be
    // deselected first.
    dc.RestoreObjects();
}

TTimeWin* MakeTimeWin(TPlot11Win& owner, const std::string& caption, int kind, bool readSettings) {
    auto w = std::make_unique<TTimeWin>(owner, caption.c_str(), kind);
    // Set before the window is handed over, since the base set-up looks at it to decide whether to
    // read the settings file.
    w->ReadSettingsFlag = readSettings;
    // The owner takes over the window; the returned pointer doesn't own it, so callers must not
    // delete it.
    return &owner.Adopt(std::move(w));
}

TPlotWin& TimeWinView(TTimeWin& window) {
    return window;
}

void DrawTimeWinStep(TTimeWin& window, Real t0, Real t1, const Point3& p0, const Point3& p1,
                     std::int32_t pen) {
    window.DrawTrajectoryStep(t0, t1, p0, p1, pen);
}
