#pragma once
// Where the drawers of the 2-D frame put what they draw. A target is either a device context of
// any kind (window, bitmap, printer, metafile) or a PiCTeX export; the drawers call the same
// primitives for both and never ask which one they have. Pens, brushes and fonts are selected on
// the pass's device context (Device()); a device draws with them, an export has no use for them.
// Elements that have no export form are drawn on Device() directly.
#include <span>
#include <string>
#include <string_view>

#include "base/PlaneGeometry.h"
#include "platform/DC.h"

// A tick: on a device the pixel line from `from` to `to`, its end pixel left out, across the
// axis at the world point onAxis; in an export the rule between the world points a and b.
struct TickLine {
    TPoint from;
    TPoint to;
    Point2 a;
    Point2 b;
    Point2 onAxis;
};

// An arrowhead of `length` world units (in x units), its width `widthRatio` times the length.
struct ArrowShape {
    Real length = 0;
    Real widthRatio = 1;
    bool filled = false;
};

// A point marker: on a device the marker style of DrawMarker with `size` pixels; in an export
// a dot or bullet of `texSize`, hollow or filled.
struct MarkerShape {
    int style = 0;
    int size = 2;
    int texSize = 0;
    bool hollow = false;
};

// Where a text label stands at its anchor (the alignment codes of LabelPlacement.h) on a device,
// and its PiCTeX orientation option such as "[t]" in an export.
struct LabelAlign {
    int horizontal = 0;
    int vertical = 0;
    std::string_view orientation;
};

// A free text as measured on the device (its top left pixel and its size there) with the world
// point its box is centred on.
struct TextBox {
    TPoint corner;
    TSize extent;
    Point2 centre;
    bool shown = true;
    bool filled = false; // on a box of the selected brush
};

class DrawTarget {
public:
    explicit DrawTarget(TDC& dc) : dc_(dc) {}
    DrawTarget(const DrawTarget&) = delete;
    DrawTarget& operator=(const DrawTarget&) = delete;

    // The device context of the pass.
    TDC& Device() const { return dc_; }

    // Line style of the following lines: a device's pens carry their style, an export switches
    // to the style (dots 1, dashes 2, patterns 3 and 4) and back to solid with reset.
    virtual void DashStyle(int style, bool reset) = 0;
    // A line along an axis between world points, not clipped; an export writes it only when
    // both ends lie in the view.
    virtual void Rule(const Point2& a, const Point2& b) = 0;
    // A segment between world points, with clip first cut to the view; false when nothing of
    // it is visible.
    virtual bool Segment(Point2 a, Point2 b, bool clip) = 0;
    virtual void Tick(const TickLine& tick) = 0;
    // A raster cross of 2·dx + 1 by 2·dy + 1 pixels at the world point; a dot in an export.
    virtual void Cross(const Point2& p, int dx, int dy) = 0;
    // A marker at the world point; a device draws it only when the point lies in the plot area.
    virtual void Marker(const Point2& p, const MarkerShape& shape) = 0;
    // An arrowhead at the tip for a shaft along `direction` (world units); an export writes an
    // arrow from tip - direction to the tip.
    virtual void Arrowhead(const Point2& direction, const Point2& tip, const ArrowShape& shape) = 0;
    // A text at the world anchor; a device may replace its hyphens (the text is changed in
    // place), an export writes it in math mode.
    virtual void Label(std::string& text, const Point2& anchor, const LabelAlign& align) = 0;
    // A free text: a device writes it in the selected font at its corner when it is shown and
    // the corner lies in the view; an export puts every text in math mode centred on its box.
    virtual void BoxedText(std::string_view text, const TextBox& box) = 0;
    // A curve through world points: one line through all points of the curve. A curve of one
    // point draws nothing in an export.
    virtual void BeginCurve() = 0;
    virtual void CurvePoint(const Point2& p) = 0;
    virtual void EndCurve() = 0;
    // The inside of a polygon in world points: with the selected pen and brush on a device,
    // shaded with the density in an export (when the polygon can be shaded column by column).
    virtual void Fill(std::span<const Point2> polygon, int density) = 0;

    void Polyline(std::span<const Point2> points) {
        BeginCurve();
        for (const Point2& p : points)
            CurvePoint(p);
        EndCurve();
    }

protected:
    ~DrawTarget() = default;

private:
    TDC& dc_;
};
