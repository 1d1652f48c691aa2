#pragma once
// TLevelWin: the level-curve window of a 3-D window ("Höhen") and its course window
// ("Verlauf"). It shows the level curves of one surface entry of its owner in one coordinate
// plane (z-levels in the xy-plane, y-levels in the zx-plane, x-levels in the yz-plane): the
// components stored with the entry, and new ones that a search finds and stores. For an
// explicit surface z = f(x, y) at z-levels it offers a cursor that shows f, the level line
// through it, the gradient and the directional derivative in the angle of its direction
// dialog. It shares its owner's inventory and keeps a parameter table of its own.
#include <cstdint>

#include "base/PlaneGeometry.h"
#include "graphcore/PlotItem.h"
#include "plot3d/PlotQWin.h"

class TPctDlg;
class TPlotRWin;

// The id the level windows write into "lev.ini" and look for when reading it.
inline constexpr std::int32_t kKindLevelWindow = 961;

class TLevelWin : public TPlotQWin {
public:
    // A course window draws every stored component of its entry, whatever the level; its owner
    // sets it up with SetupForAxis and searches with SearchContours as for a level.
    TLevelWin(TPlotRWin& owner, const char* title, bool course = false);
    ~TLevelWin() override;

    void SetupWindow() override;
    bool Find(TEventInfo& ev) override;
    // The settings go into the defaults block; the direction dialog goes with the window.
    void CleanupWindow() override;
    // The direction dialog is hidden too; the owner's view loses the cursor.
    void HideWindow() override;
    void NumberFormatChanged() override;
    void UpdateMenuChecks(bool redrawMenuBar) override;
    bool CanClose() override { return true; }
    // Closing only hides: the owner keeps the window and shows it again.
    void CloseWindow(int retVal = 0) override;
    // Entering or leaving the cursor mode shows or hides the cursor in both windows.
    void SetMouseMode(std::uint16_t mode) override;
    // Axes and grid, then the stored components (and a search when one is pending); only the
    // axes after a stopped search whose window changed its size meanwhile.
    int PaintGraphs(TDC& dc) override;
    // Texts and pictures, then the cursor, its direction and its gradient.
    int PaintOverlays(TDC& dc) override;
    // The angle changed: direction and directional derivative anew, the overlay redrawn.
    void DirectionChanged() override;
    void EvLButtonDown(UINT modKeys, const TPoint& point) override;
    void EvRButtonDown(UINT modKeys, const TPoint& point) override;

    // The window shows the request's entry, axis and level; a search is marked pending.
    void SetupForAxis(const LevelRequest& request);
    // Draws the stored components and searches new ones onto the graph layer (no axes, so that
    // a start point next to an axis still counts as new); the tracer's key (A: stopped).
    int SearchContours();
    // f, its gradient and the directional derivative at the cursor (cursor mode only).
    void UpdateCursor();
    // The cursor follows the mouse while the left button is down.
    void DragCursor(const TPoint& point);
    // The cursor dialog "LAGPT" on the clicked point.
    void EditCursor(const TPoint& point);

    void CmGradient();
    void CmDirectionalDerivative();
    void CmCursorMode() { SetMouseMode(kCmMouseCursorMode); }
    void CeCursorMode(TCommandEnabler& ce);
    void CeCursorOverlay(TCommandEnabler& ce);

    // The cursor can be used: a z-level of an explicit surface.
    bool CursorPossible() const;
    bool CursorShown() const { return MouseMode == kCmMouseCursorMode && !Hidden; }
    TPctDlg* DirectionDialog() const { return direction_; }
    int Surface() const { return surface_; }

    static constexpr std::uint16_t kCmMouseCursorMode = 128;

    bool Course = false;
    bool ShowGradient = false;
    bool ShowDirectionalDerivative = false;
    Point2 Cursor{0, 0};
    Point3 CursorSurfacePoint{0, 0, 0};
    Point2 Gradient{0, 0};
    Point2 Direction{0, 0};
    Real Theta = 2.0L;
    Real DirectionalDerivative = 0;
    // The cursor as a 3-D point entry of constant formulas, drawn in both windows.
    PlotItem CursorPoint;
    // The key of the last trace: kAbortKey when the user stopped it.
    int LastTraceKey = 0;

private:
    void PaintCursor(TDC& dc, int margin);
    void PaintDirection(TDC& dc, int margin);
    void PaintGradient(TDC& dc, int margin);
    // An arrow from the cursor along v in the colour of the slot, or the segment to where it
    // leaves the view; nothing when too short. Labels follow in that colour.
    void DrawCursorVector(TDC& dc, int slot, const Point2& v, bool tooShort);
    // After a cursor change: the owner's level lines and this window's overlay at once.
    void CursorMoved();
    void InitCursorPoint();
    // The label margin in device pixels.
    int LabelMargin(const TDC& dc) const;

    TPlotRWin& owner_;
    TPctDlg* direction_ = nullptr;
    int surface_ = -1;
    // The user stopped the search while the window took a new size: the next paint leaves
    // the stopped components out.
    bool stoppedOnResize_ = false;
};

// Adds a level line of the explicit surface entry through start (forward, and backward unless
// the forward run closed) in the window's colour of new trajectories, draws it and takes it
// away again; the entry's own items stay as they were. Each run is time-limited and closes
// within half a pixel.
void DrawCursorLevelLine(TPlotWin& w, TDC& dc, int entry, const Point3& start, std::int16_t colour);
