#pragma once
// Draws the coordinate system of the 2-D frame (grid, polar sectors, raster crosses, axes with
// ticks, arrowheads and scale numbers, axis names) onto any device context: a picture layer,
// a bitmap, a printer page; while a PiCTeX export runs most elements go to the export instead.
#include <string>

#include "framework/frame2d/AxisScale.h"
#include "framework/frame2d/AxisSettings.h"
#include "framework/frame2d/ViewFrame.h"
#include "framework/pictex/PictexWriter.h"
#include "platform/DC.h"
#include "platform/GdiObjects.h"

// What the current output asks of the coordinate system: the window decides the colours and
// fonts, the painter only uses them.
struct FrameOutput {
    bool printing = false;
    bool scaledOutput = false; // metafile and clipboard output: widths times the factor
    int outputFactor = 1;
    bool copyWithBackground = false;
    COLORREF axisColour = RGB(0, 0, 0);             // axes, ticks, arrowheads
    COLORREF gridColour = RGB(0, 0, 0);             // grid lines, polar sectors, raster
    COLORREF labelColour = RGB(0, 0, 0);            // scale numbers and axis names
    COLORREF backgroundColour = RGB(255, 255, 255); // the box behind opaque labels
    LOGFONT scaleFont{};                            // scale numbers
    LOGFONT nameFont{};                             // axis names
};

// The x scale number is drawn through this hook, so that a window can replace it.
class ScaleLabelHook {
public:
    virtual void DrawScaleLabel(TDC& dc, const Point2& anchor, bool atFrame, bool axisDrawn) = 0;

protected:
    ~ScaleLabelHook() = default;
};

class CoordinatePainter {
public:
    CoordinatePainter(const ViewFrame& view, AxisSettings& settings, const AxisMetrics& metrics,
                      PictexWriter& pictex);

    FrameOutput output;
    ScaleLabelHook* scaleLabelHook = nullptr;

    // The whole coordinate system; adapts the tick intervals to the view first.
    void DrawAxes(TDC& dc);

    // Axis line, arrowhead, ticks and scale numbers of one axis.
    void DrawXAxis(TDC& dc, const LatticeRange& range, const TPen& axisPen,
                   const TBrush& axisBrush);
    void DrawYAxis(TDC& dc, const LatticeRange& range, const TPen& axisPen,
                   const TBrush& axisBrush);
    void DrawScaleLabel(TDC& dc, const Point2& anchor, bool atFrame, bool axisDrawn);
    void DrawYScaleLabel(TDC& dc, const Point2& anchor, bool atFrame, bool axisDrawn);
    void DrawOriginLabel(TDC& dc);

    void DrawRectGrid(TDC& dc, const LatticeRange& range, const TPen& pen1, const TPen& pen2);
    void DrawPolarSectors(TDC& dc, const TPen& pen);
    void DrawRasterCrosses(TDC& dc, const LatticeRange& range, const TPen& pen);
    bool DrawPolarCircle(TDC& dc, const Point2& centre, Real r, Real a0, Real a1);

    // The label's pixel rectangle for the alignment codes in the selected font; the text gets
    // the long hyphen when it is on, the point becomes the world point of the top left corner.
    void MeasureLabel(TDC& dc, std::string& text, Point2& point, int horizontal, int vertical,
                      PixelRect& rect);
    // Writes the text in the rectangle, on a box of the background colour for opaque labels; a
    // rectangle starting left of or above the surface is dropped.
    void DrawLabelBox(TDC& dc, const std::string& text, const PixelRect& rect, COLORREF background,
                      COLORREF textColour);
    void DrawLabel(TDC& dc, std::string& text, Real x, Real y, int horizontal, int vertical);
    void DrawAxisNames(TDC& dc);
    // Open head: the two sides to the tip; filled: a triangle with the selected brush.
    void DrawArrowhead(TDC& dc, const Point2& cornerA, const Point2& tip, const Point2& cornerB,
                       bool filled);

private:
    bool Exporting() const { return pictex_.running; }
    // The axis line with its arrowhead.
    void DrawAxisLine(TDC& dc, Point2 from, Point2 to, const Point2& tip, const Point2& direction,
                      const TPen& axisPen, const TBrush& axisBrush);
    bool DrawArcAsChords(TDC& dc, const Point2& centre, Real r, Real a0, Real a1);
    void DrawGridLine(TDC& dc, const Point2& a, const Point2& b, bool wide, const TPen& pen1,
                      const TPen& pen2);

    const ViewFrame& view_;
    AxisSettings& settings_;
    const AxisMetrics& metrics_;
    PictexWriter& pictex_;
};
