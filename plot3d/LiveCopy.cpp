/*
 * Composes the drawing and its overlays in an off-screen bitmap, so the window receives only
 * finished pictures.
 */
#include "plot3d/LiveCopy.h"

#include "plot3d/PlotQWin.h"

LiveCopy::LiveCopy(TPlotQWin& w, TDC& drawing)
    : w_(w), drawing_(drawing), window_(w), bitmap_(drawing, w.PlotArea.width, w.PlotArea.height),
      copy_(drawing) {
    copy_.SelectObject(bitmap_);
}

LiveCopy::~LiveCopy() {
    copy_.RestoreBitmap();
}

void LiveCopy::Show() {
    const PixelArea& area = w_.PlotArea;
    // Recopying the whole area wipes the previous call's overlays from the copy.
    copy_.BitBlt(0, 0, area.width, area.height, drawing_, 0, 0, SRCCOPY);
    w_.PaintOverlays(copy_);
    copy_.RestoreObjects();
    window_.BitBlt(area.left, area.top, area.width, area.height, copy_, 0, 0, SRCCOPY);
}
