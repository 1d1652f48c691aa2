#pragma once
// The drawing target of a PiCTeX export: every primitive with an export form is written as
// PiCTeX commands in world coordinates; the device context of the pass only receives the
// elements that the drawers put on it directly.
#include "framework/frame2d/DrawTarget.h"
#include "framework/frame2d/ViewFrame.h"
#include "framework/pictex/PictexWriter.h"

class PictexTarget final : public DrawTarget {
public:
    PictexTarget(TDC& dc, const ViewFrame& view, PictexWriter& writer)
        : DrawTarget(dc), view_(view), writer_(writer) {}

    void DashStyle(int style, bool reset) override { writer_.PictexDashStyle(style, reset); }
    void Rule(const Point2& a, const Point2& b) override { writer_.PictexLine(view_, a, b); }
    bool Segment(Point2 a, Point2 b, bool clip) override;
    void Tick(const TickLine& tick) override { writer_.PictexLine(view_, tick.a, tick.b); }
    void Cross(const Point2& p, int, int) override { writer_.PictexMarkerAt(p, 0, false); }
    void Marker(const Point2& p, const MarkerShape& shape) override {
        writer_.PictexMarkerAt(p, shape.texSize, shape.hollow);
    }
    void Arrowhead(const Point2& direction, const Point2& tip, const ArrowShape& shape) override {
        writer_.PictexArrow(view_, direction, tip, shape.length, shape.filled, shape.widthRatio);
    }
    void Label(std::string& text, const Point2& anchor, const LabelAlign& align) override {
        writer_.PictexText(text, align.orientation, anchor, true);
    }
    void BoxedText(std::string_view text, const TextBox& box) override {
        writer_.PictexText(text, {}, box.centre, true);
    }
    void BeginCurve() override { writer_.PictexBeginCurve(); }
    void CurvePoint(const Point2& p) override { writer_.PictexCurvePoint(p); }
    void EndCurve() override { writer_.PictexEndCurve(); }
    // Column shading along x, or along y when x does not work.
    void Fill(std::span<const Point2> polygon, int density) override;

private:
    const ViewFrame& view_;
    PictexWriter& writer_;
};
