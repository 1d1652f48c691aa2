#pragma once
// A coordinate system of the 2-D frame drawn into a white memory bitmap, with distinct colours
// for axes, grid and labels so that tests can tell them apart by pixel.
#include <gtest/gtest.h>

#include "../platform/Canvas.h"
#include "framework/frame2d/LabelPlacement.h"
#include "framework/framewin/CoordinatePainter.h"

// The painter and the bitmap it draws into, at a device pixel ratio.
struct FramePainterScene {
    static constexpr COLORREF kAxis = RGB(0, 0, 0);
    static constexpr COLORREF kGrid = RGB(0, 160, 0);
    static constexpr COLORREF kLabel = RGB(0, 0, 255);
    static constexpr COLORREF kWhite = Canvas::kWhite;

    explicit FramePainterScene(int w = 501, int h = 401, double ratio = 1)
        : canvas(w, h, ratio), painter(view, settings, metrics, pictex) {
        Resize(w, h);
        settings.axesShown = true;
        settings.gridFlags = kGridRectangular + 15;
        settings.scaleFlags = kScaleNumbersX + kScaleNumbersY;
        painter.output.axisColour = kAxis;
        painter.output.gridColour = kGrid;
        painter.output.labelColour = kLabel;
        painter.output.backgroundColour = kWhite;
        painter.output.scaleFont =
            TFont("Courier New", -12, 0, 0, 0, FW_NORMAL, FIXED_PITCH | FF_MODERN).GetObject();
        painter.output.nameFont = painter.output.scaleFont;
    }
    // Sets the view up for a plot area of the given size (and the axis sizes with it).
    void Resize(int w, int h) {
        view.SetupView({0, 0, w, h});
        metrics = ComputeAxisMetrics(view, settings);
    }
    void Draw() { painter.DrawAxes(canvas.dc); }
    COLORREF At(int x, int y) const { return canvas.dc.GetPixel(x, y); }

    Canvas canvas;
    ViewFrame view;
    AxisSettings settings;
    AxisMetrics metrics;
    PictexWriter pictex;
    CoordinatePainter painter;
};

class FramePainterTest : public ::testing::Test, public FramePainterScene {};
