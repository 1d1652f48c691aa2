/*
 * Draws a random-dot stereogram of the owner's marked surfaces. PaintGraphs calls Layout, which
 * copies the owner's settings and joins the boxes of the marked entries, and then Render for one
 * marked entry after another. Render starts random dots in the first strip and follows each to the
 * right, alternating DrawDot and LinkedPosition. They share layout_ and dotColour_, so a
 * successful Layout and a chosen colour must come before the first dot. An abort in Render travels
 * back through PaintGraphs as its key.
 */
#include "plot3d/RDSWin.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>
#include <utility>

#include "base/ComplexArg.h"
#include "base/Random.h"
#include "base/SmallRecords.h"
#include "formula/NodeCodes.h"
#include "framework/dialogs/ScreenMetrics.h"
#include "graphcore/EntryTypeCodes.h"
#include "graphcore/FieldTrajectory.h"
#include "graphcore/PointEvaluation.h"
#include "graphcore/TrajectoryPainter.h"
#include "platform/DC.h"
#include "platform/Run.h"
#include "plot3d/LiveCopy.h"
#include "plot3d/PlotRWin.h"
#include "plot3d/SceneBox.h"
#include "resources/Ids.h"
#include "resources/Resources.h"

namespace {

using namespace type_code;

constexpr int kPlacementX = 80;
constexpr int kPlacementY = 30;
constexpr Real kViewMargin = 0.55L;
constexpr int kPercent = 100;
// How often the window shows the rows drawn so far.
constexpr std::chrono::milliseconds kShowEvery{100};

bool IsStereogramType(std::uint16_t type) {
    return type == kExplicitSurface || type == kCylindricalSurface;
}

} // namespace

// Lets the caption change only when the whole percentage does. With 200 rows, row 1 gives p = 0
// and so -1, row 2 gives p = 1 against q = 0 and returns 1, and row 3 gives 1 for both and so -1.
int StereogramPrintPercent(int r, int rows) {
    if (rows <= 0)
        return -1;
    const int p = static_cast<int>(std::floor(Real(r) * kPercent / rows));
    const int q = static_cast<int>(std::floor(Real(r - 1) * kPercent / rows));
    return p >= 1 && p != q ? p : -1;
}

TRDSWin::TRDSWin(TPlotRWin& owner, const char* title)
    : TPlotQWin(&owner, title, &owner.Inventory), owner_(&owner) {
    HiddenLines = 0;
    SettingsFileName = "rds.ini";
    Attr.AccelTable = "RDSMENU";
    AssignMenu("RDSMENU");
    Attr.Style = WS_CAPTION | WS_THICKFRAME | WS_SYSMENU;
    FileData.FileName = title;
    AdoptVarTables(owner.Engine().vars);
    const ScreenMetrics screen = CurrentScreenMetrics();
    // The window is square, computed in integers: a screen 1920 wide gives 4 * 960 / 5 = 768.
    const int side = 4 * (screen.width / 2) / 5;
    SetWindowPlacement(Placement, ProgramRandom().Next() % kPlacementX,
                       ProgramRandom().Next() % kPlacementY + screen.menuAndCaptionHeight, side,
                       side, false);
}

TRDSWin::~TRDSWin() = default;

void TRDSWin::SetupWindow() {
    TPlotQWin::SetupWindow();
    TPlotQWin::ResetDocument();
    ApplyDefaults();
    if (MouseMode < kCmMouseText || MouseMode > kCmMouseCoordinates)
        MouseMode = kCmMouseText;
    MoveWindow(Placement.x, Placement.y, Placement.width, Placement.height);
    SetupView();
    {
        TClientDC dc(*this);
        RebuildLayers(kGraphLayer, dc);
    }
    UpdateMenuChecks(true);
}

void TRDSWin::Destroy(int retVal) {
    // Once the platform window is gone (a later delete) the owner may be gone too.
    if (GetHandle()) {
        StoreDefaults();
        // The owner's pointer is cleared only while it still names this window, so another
        // stereogram window it may hold by then is not lost.
        if (owner_->StereogramWindow == this)
            owner_->StereogramWindow = nullptr;
    }
    TPlotQWin::Destroy(retVal);
}

void TRDSWin::PaintWindow(TDC& dc) {
    // Only a new client size runs the graph layer from here, which places fresh random dots; at
    // the same size just DrawPicture is called.
    if (ClientSizeChanged()) {
        SetupView();
        RebuildLayers(kGraphLayer, dc);
    }
    DrawPicture(dc);
}

bool TRDSWin::Marked(int entry) const {
    const PlotItem& e = Inventory[entry];
    return IsStereogramType(e.type) && e.stereogramMark != 0;
}

bool TRDSWin::Layout() {
    StereoWords = owner_->StereoWords;
    StereoRatio = owner_->StereoRatio;
    settings_ = {StereoWords[0], StereoWords[1], StereoWords[2], StereoRatio};
    MouseMode = 0;
    SpaceBox box;
    for (int i = 0; i <= Inventory.LastIndex; ++i) {
        if (Marked(i)) {
            box.Add(Inventory[i].boxMin);
            box.Add(Inventory[i].boxMax);
        }
    }
    const Point3 low = box.min, high = box.max;
    if (box.IsEmpty() ||
        !LayOutStereogram(settings_, PlotArea.width, PlotArea.height, low, high, layout_)) {
        // With -1 the row loop of Render, which runs from 0 to rows inclusive, does not execute at
        // all.
        layout_.rows = -1;
        return false;
    }
    // Printing leaves the view box as it is. On the screen a box 10 wide in x passes 5.5 as its x
    // extent.
    if (!Printing) {
        const Real dx = high.x - low.x, dy = high.y - low.y;
        SetViewBox(layout_.centre.x, layout_.centre.y, kViewMargin * dx, kViewMargin * dy, false);
    }
    return true;
}

// Sets the variables of the surface to the midpoint, evaluates its height there and asks the
// layout for the partner at that height. The variables stay changed afterwards, so a caller that
// needs them must save them first.
Real TRDSWin::LinkedPosition(int entry, Real x, Real y) {
    const PlotItem& e = Inventory[entry];
    const Real xm = x + layout_.halfStrip; // the height halfway between a dot and its partner
    if (e.type == kCylindricalSurface) {
        // The cylindrical surface takes polar variables: xm = 3 and y = 4 give the radius 5.
        SetVar(kSlotR, std::hypot(xm, y));
        SetVar(kSlotT, ArgOf(xm, y));
    } else {
        SetVar(VarTable::kX, xm);
        SetVar(VarTable::kY, y);
    }
    Complex z;
    Real h = FiniteValue(*this, e.trees[2].get(), z) ? z.re : layout_.boxMax.z;
    // The height is held within the entry's own box, also when the surface is undefined and the
    // top of the layout's box stands in. For a box from 0 to 2, a height of 5 becomes 2 and one of
    // -1 becomes 0.
    h = std::max(std::min(h, e.boxMax.z), e.boxMin.z);
    return layout_.Partner(x, h);
}

bool TRDSWin::DrawDot(TDC& dc, Real x, int py) {
    const int size = settings_.pointSize;
    const int column = layout_.Column(x, size);
    // A negative column means outside the picture; the true returned here is what ends a chain in
    // Render.
    if (column < 0)
        return true;
    const int px = PlotArea.left + column;
    if (size == 1) {
        dc.SetPixel(px, py, dotColour_);
    } else if (!Printing) {
        // PATCOPY paints with the brush selected in dc, so the caller must have selected one of
        // dotColour_ before. The other two branches use dotColour_ directly.
        dc.PatBlt(px, py, size, size, PATCOPY);
    } else {
        for (int dy = 0; dy < size; ++dy)
            for (int dx = 0; dx < size; ++dx)
                dc.SetPixel(px + dx, py + dy, dotColour_);
    }
    return false;
}

int TRDSWin::Render(TDC& dc, int entry, LiveCopy* live) {
    dotColour_ = GetColour(ValidColourIndex(Inventory[entry].pen.colourIndex));
    const TBrush brush(dotColour_);
    dc.SelectObject(brush);
    const StereogramLayout& l = layout_;
    // y chooses the place on the surface and py the pixel row. Both must advance once per row, or
    // the dots would show heights of another row.
    Real y = View.viewBox.yMax;
    int py = YToPixel(y);
    StepKeys keys(*this);
    // A while printing; on the screen A taken now, or before inside an evaluation.
    const auto stopped = [&] {
        if (Printing)
            return false;
        const TRun* run = TRun::Of(*this);
        return (run && run->Aborted()) || keys.Poll() == kAbortKey; // nothing while animating
    };
    auto shown = std::chrono::steady_clock::now();
    bool stop = false;
    for (int r = 0; r <= l.rows && !stop; ++r) {
        // The partner of the left edge bounds the first strip on this row. The negated comparison
        // below also ends the row if the limit is not a number.
        const Real limit = LinkedPosition(entry, l.boxMin.x, y);
        // Chains start in the first strip; each runs at most chain length partners on.
        for (int c = 0; c < l.columns && !stop; ++c) {
            const Real x = l.boxMin.x + c * l.columnStep;
            if (!(x < limit))
                break;
            // With density 30 the remainders 0 to 29 start a chain and the rest leave the column
            // empty.
            if (ProgramRandom().Next() % kPercent >= settings_.density)
                continue;
            Real p = x;
            // The height is evaluated anew at each dot, since it differs along the row. With a
            // chain length of 4 at most 5 dots are tried, fewer when one falls outside.
            for (int k = 0; k <= l.chainLength && !DrawDot(dc, p, py); ++k)
                p = LinkedPosition(entry, p, y);
            // Asked after each chain, and once more after the row, so that a row without a chain
            // can be stopped too.
            stop = stopped();
        }
        y -= l.rowStep;
        py += l.cell;
        if (Printing)
            ShowPrintProgress(entry, r);
        else
            stop = stop || stopped();
        if (const auto now = std::chrono::steady_clock::now(); live && now - shown >= kShowEvery) {
            live->Show();
            shown = now;
        }
    }
    // The brush is a local object, so it has to leave the device context before it is destroyed.
    dc.RestoreObjects();
    return stop ? kAbortKey : 0;
}

void TRDSWin::ShowPrintProgress(int entry, int r) {
    if (r == layout_.rows) {
        TFileMsgWin::SetCaption(false);
        return;
    }
    const int p = StereogramPrintPercent(r, layout_.rows);
    if (p < 0)
        return;
    const std::string caption = Inventory[entry].texts[kDisplayText] + " " + std::to_string(p) +
                                "% " + std::string(LoadStringRes(kStrDone));
    SetCaption(caption.c_str());
}

// The resize flag is cleared as it is read, so it holds back a single pass; the pass after it
// draws again.
int TRDSWin::PaintGraphs(TDC& dc) {
    // The window took its frame's size while the user stopped its drawing: the new size shows
    // no dots until the user asks for them again.
    if (std::exchange(stoppedOnResize_, false))
        return kAbortKey;
    if (!Layout())
        return 0;
    TRun run(*this); // the rows are drawn in a loop that polls the keys
    run.TakeFocus();
    ShowProgress(run, kProgressAbortWithA);
    // On the screen the rows show as they are drawn.
    std::optional<LiveCopy> live;
    if (!Printing && !PictexRunning() && GetHandle())
        live.emplace(*this, dc);
    // Taken before the first Render, because LinkedPosition overwrites the x and y or the r and t
    // variables for each dot.
    const SavedVariables saved(*this);
    int key = 0;
    for (int i = 0; i <= Inventory.LastIndex && key != kAbortKey; ++i)
        if (Marked(i))
            key = Render(dc, i, live ? &*live : nullptr);
    dotColour_ = GetColour(0);
    const TBrush guide(dotColour_);
    dc.SelectObject(guide);
    // The guide dots sit in the lowest band of one cell, two half strips apart about the centre:
    // height 400 and cell 3 put them 397 pixels below the top. They are drawn after a stop as
    // well.
    const int py = PlotArea.top + layout_.height - layout_.cell;
    DrawDot(dc, layout_.centre.x - layout_.halfStrip, py);
    DrawDot(dc, layout_.centre.x + layout_.halfStrip, py);
    dc.RestoreObjects();
    // The run may have been aborted after the last poll in Render, which then returned 0, so it is
    // asked again.
    if (run.Aborted())
        key = kAbortKey;
    // A window shown for the drawing may take its frame's size meanwhile: its next paint then
    // leaves out what the user stopped.
    const TRect client = GetClientRect();
    stoppedOnResize_ = key == kAbortKey && (client.Width() != PlotArea.width ||
                                            std::max(client.Height(), 1) != PlotArea.height);
    return key == kAbortKey ? key : 0;
}
