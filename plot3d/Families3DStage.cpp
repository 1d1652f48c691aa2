// The slow lines of a surface (plot3d/SlowDrawing.h), shown line by line while the window
// draws them off the screen.
#include "platform/DC.h"
#include "platform/GdiObjects.h"
#include "plot3d/PlotQWin.h"
#include "plot3d/SlowDrawing.h"

namespace {

// Puts the drawing so far into the window: the drawing is copied, the overlays go on the copy
// (never into the drawing, which the window keeps as its cached picture), the copy goes to the
// window.
class LiveCopy {
public:
    LiveCopy(TPlotQWin& w, TDC& drawing)
        : w_(w), drawing_(drawing), window_(w),
          bitmap_(drawing, w.PlotArea.width, w.PlotArea.height), copy_(drawing) {
        copy_.SelectObject(bitmap_);
    }
    ~LiveCopy() { copy_.RestoreBitmap(); }
    LiveCopy(const LiveCopy&) = delete;
    LiveCopy& operator=(const LiveCopy&) = delete;

    void Show() {
        const PixelArea& area = w_.PlotArea;
        copy_.BitBlt(0, 0, area.width, area.height, drawing_, 0, 0, SRCCOPY);
        w_.PaintOverlays(copy_);
        copy_.RestoreObjects();
        window_.BitBlt(area.left, area.top, area.width, area.height, copy_, 0, 0, SRCCOPY);
    }

private:
    TPlotQWin& w_;
    TDC& drawing_;
    TClientDC window_;
    TBitmap bitmap_;
    TMemoryDC copy_;
};

} // namespace

int TPlotQWin::DrawFamily(TDC& dc, int entry, int direction) {
    if (!LiveDrawing() || !GetHandle() || PictexRunning() || Printing)
        return DrawSlowLines(*this, dc, entry, direction);
    LiveCopy live(*this, dc);
    return DrawSlowLines(*this, dc, entry, direction, [&live] { live.Show(); });
}
