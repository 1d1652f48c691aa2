#pragma once
// Draws the coordinate system of the 2-D frame (grid, polar sectors, raster crosses, axes with
// ticks, arrowheads and scale numbers, axis names) onto a drawing target: a picture layer, a
// bitmap, a printer page, or a PiCTeX export, which leaves the polar grid and the origin letter
// on the pass's device context.
#include <functional>
#include <optional>
#include <string>

#include "framework/frame2d/AxisScale.h"
#include "framework/frame2d/AxisSettings.h"
#include "framework/frame2d/DeviceTarget.h"
#include "framework/frame2d/DrawTarget.h"
#include "framework/frame2d/LabelBox.h"
#include "framework/frame2d/ViewFrame.h"
#include "framework/pictex/PictexTarget.h"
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

    friend bool operator==(const FrameOutput&, const FrameOutput&) = default;
};

// The target of one drawing pass on a device context: the PiCTeX export while it runs, else
// the device itself.
class PassTarget {
public:
    PassTarget(TDC& dc, const ViewFrame& view, PictexWriter& pictex, const LabelStyle& labels);
    DrawTarget& operator*() { return pictex_ ? static_cast<DrawTarget&>(*pictex_) : *device_; }

private:
    std::optional<DeviceTarget> device_;
    std::optional<PictexTarget> pictex_;
};

// One of the two axes.
enum class Axis { X, Y };

// The scale numbers are drawn through this hook, so that a window can replace the x number.
class ScaleLabelHook {
public:
    virtual void DrawScaleLabel(DrawTarget& out, const Point2& anchor, bool atFrame,
                                bool axisDrawn) = 0;
    virtual void DrawYScaleLabel(DrawTarget& out, const Point2& anchor, bool atFrame,
                                 bool axisDrawn) = 0;

protected:
    ~ScaleLabelHook() = default;
};

class CoordinatePainter {
public:
    CoordinatePainter(const ViewFrame& view, AxisSettings& settings, const AxisMetrics& metrics,
                      PictexWriter& pictex);

    FrameOutput output;
    ScaleLabelHook* scaleLabelHook = nullptr;
    // Asked between the ticks of the axes, whose pen a document or the width command may make
    // thousands of pixels wide: true ends the drawing of the axes. Empty: never.
    std::function<bool()> stopRequested;

    // The labels as the settings and the output want them.
    LabelStyle Labels() const;
    PassTarget TargetFor(TDC& dc) { return PassTarget(dc, view_, pictex_, Labels()); }

    // The whole coordinate system; adapts the tick intervals to the view first.
    void DrawAxes(TDC& dc);
    void DrawAxes(DrawTarget& out);
    // The last DrawAxes was ended by stopRequested before it was complete.
    bool AxesStopped() const { return stopped_; }

    // Axis line, arrowhead, ticks and scale numbers of one axis.
    void DrawAxis(DrawTarget& out, Axis axis, const LatticeRange& range, const TPen& axisPen,
                  const TBrush& axisBrush);
    // The scale number of an axis at its anchor; a y number below the view is never drawn.
    void DrawScaleLabel(DrawTarget& out, Axis axis, const Point2& anchor, bool atFrame,
                        bool axisDrawn);
    // The letter "O" below left of the origin; it is drawn on the device in every output.
    void DrawOriginLabel(TDC& dc);

    void DrawRectGrid(DrawTarget& out, const LatticeRange& range, const TPen& pen1,
                      const TPen& pen2);
    // The polar grid has no export form: it is drawn on the device in every output.
    void DrawPolarSectors(TDC& dc, const TPen& pen);
    void DrawRasterCrosses(DrawTarget& out, const LatticeRange& range, const TPen& pen);
    bool DrawPolarCircle(TDC& dc, const Point2& centre, Real r, Real a0, Real a1);

    // The label services on a device context, with the labels of Labels().
    void MeasureLabel(TDC& dc, std::string& text, Point2& point, int horizontal, int vertical,
                      PixelRect& rect);
    void DrawLabelBox(TDC& dc, const std::string& text, const PixelRect& rect, COLORREF background,
                      COLORREF textColour);
    void DrawLabel(TDC& dc, std::string& text, Real x, Real y, int horizontal, int vertical);
    void DrawAxisNames(DrawTarget& out);
    // Open head: the two sides to the tip; filled: a triangle with the selected brush.
    void DrawArrowhead(TDC& dc, const Point2& cornerA, const Point2& tip, const Point2& cornerB,
                       bool filled);

private:
    // The drawing of the axes was stopped (stopRequested said so once since DrawAxes began).
    bool Stopped();
    bool stopped_ = false;
    // The axis line with its arrowhead.
    void DrawAxisLine(DrawTarget& out, const Point2& from, const Point2& to, const Point2& tip,
                      const Point2& direction, const TPen& axisPen, const TBrush& axisBrush);
    // Ticks and scale numbers of the indices first..last; the axis pixel across is there when
    // the axis is drawn.
    void DrawTicks(DrawTarget& out, Axis axis, std::int32_t first, std::int32_t last,
                   std::optional<std::int32_t> axisPixel, const TPen& axisPen);
    bool DrawArcAsChords(TDC& dc, const Point2& centre, Real r, Real a0, Real a1);

    const ViewFrame& view_;
    AxisSettings& settings_;
    const AxisMetrics& metrics_;
    PictexWriter& pictex_;
};
