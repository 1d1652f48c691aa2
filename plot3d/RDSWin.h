#pragma once
// TRDSWin: the stereogram window "Stereogramm" of a 3-D window. It shows the owner's inventory
// (not an own one) and fills its plot area with random dots in the colours of the marked
// surfaces (types 301 and 302), each dot repeated to the right at the distance the surface's
// height gives (StereogramLayout). It keeps its own parameter values, its placement and fonts
// in "rds.ini", and lays out and draws anew at every pass of its graph layer.
#include <cstdint>
#include <string>

#include "plot3d/PlotQWin.h"
#include "plot3d/StereogramLayout.h"

class LiveCopy;
class TPlotRWin;

class TRDSWin final : public TPlotQWin {
public:
    // The window of the owner, on the owner's inventory, with the owner's parameter values.
    TRDSWin(TPlotRWin& owner, const char* title);
    ~TRDSWin() override;

    // The base set-up, an empty document with the values of "rds.ini", a mouse mode of the
    // menu, the window's place, view and picture layers.
    void SetupWindow() override;
    // A new plot-area size lays the picture out anew; then it is drawn.
    void PaintWindow(TDC& dc) override;
    // Lays out and draws every marked surface, then the two guide dots; the key that stopped it.
    int PaintGraphs(TDC& dc) override;
    // The user asks for the stereogram again: a stopped drawing no longer holds back the next
    // paint.
    void DrawAnew() { stoppedOnResize_ = false; }
    // Closes without a question.
    bool CanClose() override { return true; }
    // Stores the defaults; the owner forgets the window.
    void Destroy(int retVal = 0) override;

    // The layout of the current plot area from the owner's settings; false when nothing can be
    // drawn (unusable settings, no marked surface, an area too small).
    bool Layout();
    const StereogramLayout& CurrentLayout() const { return layout_; }
    // The x of the partner of a dot at x on the row at height y of the surface entry.
    Real LinkedPosition(int entry, Real x, Real y);
    // One surface's dots, shown in the window every little while when live is given; the key
    // that stopped it.
    int Render(TDC& dc, int entry, LiveCopy* live = nullptr);
    // A dot at x on pixel row py; true when it lies outside and was not drawn.
    bool DrawDot(TDC& dc, Real x, int py);

private:
    // The surface is drawn in the stereogram.
    bool Marked(int entry) const;
    // After row r while printing: the percentage done in the caption, the title at the end.
    void ShowPrintProgress(int entry, int r);

    TPlotRWin* owner_;
    StereogramSettings settings_;
    StereogramLayout layout_;
    COLORREF dotColour_ = 0;
    // The user stopped the drawing while the window took a new size: the next paint draws no
    // dots.
    bool stoppedOnResize_ = false;
};

// The percentage to show after row r of rows is printed: floor(100 r / rows) when it is at
// least 1 and moved on from row r - 1; else -1.
int StereogramPrintPercent(int r, int rows);
