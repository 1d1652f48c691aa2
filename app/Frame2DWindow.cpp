/*
 * Draws the coordinate system over a background that Paint fills itself, using the colour slots
 * and axis settings made in the constructor.
 */
#include "app/Frame2DWindow.h"

#include "framework/graphbase/Palette.h"
#include "platform/DC.h"
#include "platform/GdiObjects.h"

TFrame2DWindow::TFrame2DWindow(TWindow* parent, const char* title) : TZEBWing(parent, title) {
    ColourSlots[kSlotBackground] = kPaletteWhite;
    ColourSlots[kSlotAxes] = kPaletteBlack;
    ColourSlots[kSlotGrid] = kPaletteLightGrey;
    Axes.axesShown = true;
    Axes.gridFlags = kGridRectangular + 15;
}

void TFrame2DWindow::Paint(TDC& dc, bool, TRect&) {
    SetupView();
    dc.FillRect(GetClientRect(), TBrush(GetColour(ColourSlots[kSlotBackground])));
    DrawAxes(dc);
}

void TFrame2DWindow::EvSize(UINT sizeType, const TSize& size) {
    TZEBWing::EvSize(sizeType, size);
    // The whole picture depends on the client size; Paint covers all of it, so no erase is
    // requested.
    Invalidate(false);
}
