/*
 * Answers whether one of the first three time windows is on screen, and marks single world points
 * in the plot. Both markers turn the world point into a pixel, draw nothing when the mark would
 * not fit, and otherwise stroke with the pen the caller has selected.
 */
#include "plot2d/PlotBWin.h"

#include "platform/DC.h"
#include "tools/TimeWin.h"

namespace {

constexpr int kArrowHalfWidth = 5;
constexpr int kArrowBarbRise = 5;
constexpr int kArrowLength = 12;
constexpr int kCrossArm = 7;
// The x(t), y(t) and xy(t) time windows; the fourth is not asked.
constexpr int kAskedTimeWindows = 3;

void Stroke(TDC& dc, int fromX, int fromY, const TPoint& to) {
    dc.MoveTo(fromX, fromY);
    dc.LineTo(to.x, to.y);
}

} // namespace

TPlotBWin::TPlotBWin(TWindow* parent, const char* title, PlotInventory* sharedInventory)
    : TPlotAWin(parent, title, sharedInventory) {}

TPlotBWin::~TPlotBWin() = default;

bool TPlotBWin::TimeWindowOpen() {
    for (int k = 0; k < kAskedTimeWindows; ++k) {
        // A slot is null while its window does not exist; a hidden window counts as not open.
        const TTimeWin* w = TimeWindows[static_cast<std::size_t>(k)];
        if (w && !w->Hidden)
            return true;
    }
    return false;
}

void TPlotBWin::DrawDownArrowMarker(TDC& dc, Real x, Real y) {
    TPoint tip;
    WorldToPixel(x, y, tip);
    // With a client area 200 pixels wide, tip.x may run from 5 to 195.
    if (tip.x < kArrowHalfWidth || tip.y < kArrowLength ||
        tip.x + kArrowHalfWidth > GetClientRect().Width())
        return;
    Stroke(dc, tip.x - kArrowHalfWidth, tip.y - kArrowBarbRise, tip);
    Stroke(dc, tip.x + kArrowHalfWidth, tip.y - kArrowBarbRise, tip);
    Stroke(dc, tip.x, tip.y - kArrowLength, tip);
}

void TPlotBWin::DrawXMarker(TDC& dc, Real x, Real y) {
    TPoint c;
    WorldToPixel(x, y, c);
    const TRect client = GetClientRect();
    // At a width of 100, c.x must lie in 7..93.
    if (c.x < kCrossArm || c.y < kCrossArm || c.x + kCrossArm > client.Width() ||
        c.y + kCrossArm > client.Height())
        return;
    dc.MoveTo(c.x - kCrossArm, c.y - kCrossArm);
    dc.LineTo(c.x + kCrossArm, c.y + kCrossArm);
    dc.MoveTo(c.x - kCrossArm, c.y + kCrossArm);
    dc.LineTo(c.x + kCrossArm, c.y - kCrossArm);
}
