#pragma once
// The drawing target of a device context of any kind: world points are mapped to the pixels of
// the view and drawn with the pen, brush and font selected on the device.
#include "framework/frame2d/DrawTarget.h"
#include "framework/frame2d/LabelBox.h"
#include "framework/frame2d/ViewFrame.h"

class DeviceTarget final : public DrawTarget {
public:
    DeviceTarget(TDC& dc, const ViewFrame& view, const LabelStyle& labels)
        : DrawTarget(dc), view_(view), labels_(labels) {}

    void DashStyle(int, bool) override {}
    void Rule(const Point2& a, const Point2& b) override;
    bool Segment(Point2 a, Point2 b, bool clip) override;
    void Tick(const TickLine& tick) override;
    void Cross(const Point2& p, int dx, int dy) override;
    void Marker(const Point2& p, const MarkerShape& shape) override;
    void Arrowhead(const Point2& direction, const Point2& tip, const ArrowShape& shape) override;
    void Label(std::string& text, const Point2& anchor, const LabelAlign& align) override;
    void BoxedText(std::string_view text, const TextBox& box) override;
    void BeginCurve() override { curveStarted_ = false; }
    void CurvePoint(const Point2& p) override;
    void EndCurve() override {}
    void Fill(std::span<const Point2> polygon, int density) override;

private:
    const ViewFrame& view_;
    LabelStyle labels_;
    bool curveStarted_ = false;
};
