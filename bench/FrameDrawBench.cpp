// Drawing speed of the 2-D frame's coordinate system: the default view with axes, ticks, scale
// numbers on both axes and the rectangular grid in a 1000 x 800 bitmap, beside the platform
// doing the same number of plain lines and opaque texts itself, in turn every round, as a ratio
// with its spread and a goal: the difference is the frame's own work (mapping, lattice, number
// texts, label placement). Each draws over its own bitmap again and again: clearing 1000 x 800
// pixels would cost more than the drawing itself. A curve of many segments, drawn through the
// drawing target beside straight on the device, shows what the target costs per primitive.
//
//   cmake -S . -B build-bench -G Ninja -DQV_BENCH=ON -DCMAKE_BUILD_TYPE=Release
//   cmake --build build-bench && build-bench/bench/FrameDrawBench
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/BenchApplication.h"
#include "bench/BenchTiming.h"
#include "framework/frame2d/FrameDrawing.h"
#include "framework/frame2d/LabelPlacement.h"
#include "framework/frame2d/ScaleNumber.h"
#include "framework/framewin/CoordinatePainter.h"
#include "platform/Application.h"

namespace {

constexpr int kWidth = 1000;
constexpr int kHeight = 800;

LOGFONT ScaleFont() {
    return TFont("Courier New", -12, 0, 0, 0, FW_NORMAL, FIXED_PITCH | FF_MODERN).GetObject();
}

// The default view with grid, axes and numbers.
struct FrameScene {
    FrameScene() : painter(view, settings, metrics, pictex) {
        view.SetupView({0, 0, kWidth, kHeight});
        settings.axesShown = true;
        settings.gridFlags = kGridRectangular + 15;
        settings.scaleFlags = kScaleNumbersX + kScaleNumbersY;
        metrics = ComputeAxisMetrics(view, settings);
        painter.output.gridColour = RGB(180, 180, 180);
        painter.output.labelColour = RGB(0, 0, 160);
        painter.output.scaleFont = ScaleFont();
    }
    ViewFrame view;
    AxisSettings settings;
    AxisMetrics metrics;
    PictexWriter pictex;
    CoordinatePainter painter;
};

struct PlainLine {
    TPoint a, b;
};
struct PlainText {
    PixelPoint anchor;
    std::string text;
};

// The lines and texts the frame draws for the scene, as pixels and strings: the grid lines of
// the four passes (the lines through the origin twice), both axis lines, every tick and every
// number.
void CollectPrimitives(FrameScene& scene, std::vector<PlainLine>& lines,
                       std::vector<PlainText>& texts) {
    LatticeRange r;
    PrepareAxisScale(scene.settings, scene.view, r);
    const ViewFrame& v = scene.view;
    const Rect4& box = v.viewBox;
    const Real mx = 0.002L * v.halfWidth, my = 0.002L * v.halfHeight;
    const int left = v.XToPixel(box.xMin + mx), right = v.XToPixel(box.xMax - mx);
    const int top = v.YToPixel(box.yMax - my), bottom = v.YToPixel(box.yMin + my);
    const int c0 = v.XToPixel(0), r0 = v.YToPixel(0);
    auto horizontal = [&](int from, int to) {
        for (int j = from; j <= to; ++j)
            if (j > box.yMin)
                lines.push_back({{left, v.YToPixel(j)}, {right, v.YToPixel(j)}});
    };
    auto vertical = [&](int from, int to) {
        for (int i = from; i <= to; ++i)
            if (i > box.xMin)
                lines.push_back({{v.XToPixel(i), bottom}, {v.XToPixel(i), top}});
    };
    horizontal(r.j0, 0);
    horizontal(0, r.j1);
    vertical(r.i0, 0);
    vertical(0, r.i1);
    lines.push_back({{left, r0}, {right, r0}});
    lines.push_back({{c0, bottom}, {c0, top}});
    for (int i = r.i0; i <= r.i1; ++i) {
        if (i == 0)
            continue;
        lines.push_back({{v.XToPixel(i), r0 + 5}, {v.XToPixel(i), r0 - 6}});
        texts.push_back({{v.XToPixel(i), r0 + 5}, FormatScaleNumber(i, 1, false, 'p', 176)});
    }
    for (int j = r.j0; j <= r.j1; ++j) {
        if (j == 0)
            continue;
        lines.push_back({{c0 - 5, v.YToPixel(j)}, {c0 + 6, v.YToPixel(j)}});
        texts.push_back({{c0 - 5, v.YToPixel(j)}, FormatScaleNumber(j, 1, false, 'p', 176)});
    }
}

// The platform drawing the same lines and labelled texts itself (measured, boxed, written).
struct PlainFrame {
    explicit PlainFrame(FrameScene& scene) { CollectPrimitives(scene, lines, texts); }
    void Draw(TDC& dc) const {
        dc.SelectObject(gridPen);
        for (const PlainLine& l : lines) {
            dc.MoveTo(l.a);
            dc.LineTo(l.b);
        }
        for (const PlainText& t : texts) {
            const TSize size = dc.GetTextExtent(t.text);
            const PixelRect box = PlaceLabel(t.anchor, size.cx, size.cy, 0, -1);
            dc.SelectObject(boxPen);
            dc.SelectObject(boxBrush);
            dc.Rectangle(box.left, box.top, box.right, box.bottom);
            dc.SetTextColor(RGB(0, 0, 160));
            dc.TextOut(box.left, box.top, t.text);
        }
        dc.RestoreBrush();
        dc.RestorePen();
    }
    std::vector<PlainLine> lines;
    std::vector<PlainText> texts;
    const TPen gridPen{RGB(180, 180, 180)};
    const TPen boxPen{RGB(255, 255, 255)};
    const TBrush boxBrush{RGB(255, 255, 255)};
};

// The frame's coordinate system beside the platform drawing its lines and texts plainly, each
// over its own bitmap, in turn every round.
void BM_FrameCoordinateSystem(benchmark::State& state) {
    EnsureApplication();
    FrameScene scene;
    const PlainFrame plain(scene);
    TBitmap frameBitmap(kWidth, kHeight), plainBitmap(kWidth, kHeight);
    TMemoryDC frameDc, plainDc;
    frameDc.SelectObject(frameBitmap);
    plainDc.SelectObject(plainBitmap);
    for (TMemoryDC* dc : {&frameDc, &plainDc})
        dc->FillRect({0, 0, kWidth, kHeight}, TBrush(RGB(255, 255, 255)));
    plainDc.SelectObject(TFont(ScaleFont()));
    TimeRounds(
        state,
        [&] {
            scene.painter.DrawAxes(frameDc);
            benchmark::DoNotOptimize(frameDc.GetPixel(500, 400));
        },
        [&] {
            plain.Draw(plainDc);
            benchmark::DoNotOptimize(plainDc.GetPixel(500, 400));
        });
    state.counters["lines"] = static_cast<double>(plain.lines.size());
    state.counters["texts"] = static_cast<double>(plain.texts.size());
}
BENCHMARK(BM_FrameCoordinateSystem)->Unit(benchmark::kMillisecond);

// A curve of many short segments (a sine over the view), each step as its own segment: straight
// through the device context, and through the drawing target as the graph drawers do it.
constexpr int kCurveSteps = 20000;

std::vector<Point2> SineCurve() {
    std::vector<Point2> points;
    for (int k = 0; k <= kCurveSteps; ++k) {
        const Real x = -5 + 10.0L * k / kCurveSteps;
        points.push_back({x, 4 * std::sin(3 * x)});
    }
    return points;
}

// The curve's steps through the drawing target as the graph drawers draw them, beside the same
// steps drawn straight on the device context, each over its own bitmap, in turn every round.
void BM_CurveSegmentsThroughTheTarget(benchmark::State& state) {
    EnsureApplication();
    FrameScene scene;
    const std::vector<Point2> curve = SineCurve();
    TBitmap targetBitmap(kWidth, kHeight), deviceBitmap(kWidth, kHeight);
    TMemoryDC targetDc, deviceDc;
    targetDc.SelectObject(targetBitmap);
    deviceDc.SelectObject(deviceBitmap);
    PassTarget pass = scene.painter.TargetFor(targetDc);
    DrawTarget* target = &*pass;
    benchmark::DoNotOptimize(target); // the drawers see only the interface
    TimeRounds(
        state,
        [&] {
            for (std::size_t k = 1; k < curve.size(); ++k)
                target->Segment(curve[k - 1], curve[k], true);
            benchmark::DoNotOptimize(targetDc.GetPixel(500, 400));
        },
        [&] {
            for (std::size_t k = 1; k < curve.size(); ++k)
                DrawSegment(deviceDc, scene.view, curve[k - 1], curve[k], true);
            benchmark::DoNotOptimize(deviceDc.GetPixel(500, 400));
        });
}
BENCHMARK(BM_CurveSegmentsThroughTheTarget)->Unit(benchmark::kMillisecond);

} // namespace
