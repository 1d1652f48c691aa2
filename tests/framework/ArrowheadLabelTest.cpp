#include <gtest/gtest.h>

#include <cmath>

#include "framework/frame2d/Arrowhead.h"
#include "framework/frame2d/LabelPlacement.h"

namespace {

TEST(ArrowheadPoints, SquarePixels) {
    const Real px = 0.02L;
    Point2 a, b;
    ASSERT_TRUE(ArrowheadPoints({1, 0}, 7 * px, 1, 1, a, b));
    EXPECT_NEAR(double(a.x), -7 * 0.02, 1e-15);
    EXPECT_NEAR(double(a.y), 3.5 * 0.02, 1e-15);
    EXPECT_NEAR(double(b.x), -7 * 0.02, 1e-15);
    EXPECT_NEAR(double(b.y), -3.5 * 0.02, 1e-15);
    const Point2 keep{9, 9};
    a = b = keep;
    EXPECT_FALSE(ArrowheadPoints({0, 0}, 1, 1, 1, a, b));
    EXPECT_FALSE(ArrowheadPoints({0, 0}, 1, 3, 1, a, b));
    EXPECT_EQ(a, keep);
}

// With unequal scales the head keeps its pixel shape: a vertical shaft in a view whose pixels
// are 4 units high and 1 unit wide gets corners 3.5 pixels beside it and 7 pixels back.
TEST(ArrowheadPoints, UnequalScalesKeepPixelShape) {
    const Real aspect = 4, px = 1;
    Point2 a, b;
    ASSERT_TRUE(ArrowheadPoints({0, 7 * px * aspect}, 7 * px, aspect, 1, a, b));
    EXPECT_NEAR(double(a.x / px), -3.5, 1e-12);
    EXPECT_NEAR(double(a.y / (px * aspect)), -7, 1e-12);
    EXPECT_NEAR(double(b.x / px), 3.5, 1e-12);
}

TEST(PlaceLabel, AlignmentCodesTruncateTowardZero) {
    EXPECT_EQ(PlaceLabel({100, 50}, 30, 12, kLabelEnd, kLabelTop), (PixelRect{70, 50, 100, 62}));
    EXPECT_EQ(PlaceLabel({100, 50}, 31, 13, kLabelCentre, kLabelCentre),
              (PixelRect{85, 44, 116, 57}));
    EXPECT_EQ(PlaceLabel({100, 50}, 30, 12, kLabelStart, kLabelBottom),
              (PixelRect{100, 38, 130, 50}));
}

// A printed label crossing an edge of the print area moves onto it whole; one whose middle lies
// off the area stays where it is.
TEST(KeepLabelOnArea, MovesALabelAcrossAnEdgeOntoTheArea) {
    const PixelArea area{100, 50, 200, 100}; // x 100..300, y 50..150
    const struct {
        PixelRect label;
        PixelRect kept;
    } cases[] = {
        {{90, 60, 110, 70}, {100, 60, 120, 70}},      // centred on the left edge
        {{290, 60, 310, 70}, {280, 60, 300, 70}},     // centred on the right edge
        {{150, 45, 170, 55}, {150, 50, 170, 60}},     // across the top
        {{150, 145, 170, 155}, {150, 140, 170, 150}}, // across the bottom
        {{90, 145, 110, 155}, {100, 140, 120, 150}},  // across a corner
        {{150, 60, 170, 70}, {150, 60, 170, 70}},     // inside
        {{70, 60, 99, 70}, {70, 60, 99, 70}},         // its middle left of the area
        {{150, 140, 170, 162}, {150, 140, 170, 162}}, // its middle below the area
        {{50, 60, 350, 70}, {100, 60, 400, 70}},      // wider than the area: from its left edge
    };
    for (const auto& c : cases)
        EXPECT_EQ(KeepLabelOnArea(c.label, area), c.kept)
            << c.label.left << " " << c.label.top << " " << c.label.right << " " << c.label.bottom;
}

} // namespace
