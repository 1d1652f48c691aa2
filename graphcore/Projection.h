#pragma once
// The projection of a graph window: how a model point (x, y, z and a time t) becomes a point of
// the 2-D world plane of the view box. 2-D windows take a pair of coordinates, the level-curve
// window an axis pair, the time windows (t, coordinate), and the 3-D windows a central
// perspective from the observer, optionally of the box normalised to a cube about the origin.
#include <cstdint>

#include "base/PlaneGeometry.h"
#include "base/SpaceGeometry.h"
#include "framework/frame2d/ViewFrame.h"

// Modes of Projection::TransformPoint.
inline constexpr std::int16_t kProjectXY = 3;      // 2-D windows; level window along z
inline constexpr std::int16_t kProjectZX = 5;      // level window along y
inline constexpr std::int16_t kProjectYZ = 6;      // level window along x
inline constexpr std::int16_t kProjectCentral = 7; // 3-D windows
inline constexpr std::int16_t kProjectTimeX = 9;   // time windows: 9 + their kind
inline constexpr std::int16_t kProjectTimeY = 10;
inline constexpr std::int16_t kProjectTimeSecond = 11; // z in 3-D windows, x in 2-D ones
inline constexpr std::int16_t kProjectTimeZ = 12;

// A depth closer to 0 than this projects with the factor 1e16 instead of its reciprocal.
inline constexpr Real kMinDepth = 1e-16L;

// Window kinds' dimensions.
inline constexpr std::int16_t kDimension2D = 2;
inline constexpr std::int16_t kDimension3D = 3;

struct Projection {
    std::int16_t Dimension = kDimension2D; // set by the window kind
    std::int16_t ProjectionMode = kProjectXY;

    // The scene's box (document reals 53 to 58); the centre is kept at its midpoint by the 3-D
    // window.
    Point3 BoxMin{0, 0, 0};
    Point3 BoxMax{2, 2, 2};
    Point3 BoxCentre{1, 1, 1};
    Point3 AxisScale{1, 1, 1}; // 1 / (max - min) per axis

    std::uint8_t Cubic = 0;           // "Kubisch", word 37 (written as 137): the box as a cube
    Point3 Observer{60, 80, 60};      // document reals 11 to 13
    Point3 CubicObserver{60, 80, 60}; // the observer in normalised coordinates

    // Direction from the picture centre to the observer, and what the projection derives from
    // it: RatioX = |n|^2 / |n_xy|, RatioY = |n| / |n_xy|.
    Point3 ViewVector{0, 0, 0};
    Real RatioX = 0;
    Real RatioY = 0;
    Real ViewLength = 0;     // |n|
    Real ViewLengthXY = 0;   // |n_xy|
    Real InverseLengths = 0; // 1 / (|n| |n_xy|)
    Real ViewLengthXYSquared = 0;

    // Stores n and everything derived from it. An n on the z axis (|n_xy| = 0) has no
    // horizontal picture axis: the ratios are then 0 and every point projects to the centre.
    void SetViewVector(const Point3& n);

    // p := ((p - centre) * scale) per axis.
    void CentreAndScale(Point3& p) const;
    // scale := 1 / (max - min) per axis; an axis without extent keeps the factor 1.
    void ComputeBoxScales();

    // Central projection onto the plane through the picture centre perpendicular to the line
    // of sight, scaled so that points of that plane keep their distance from the centre.
    Point2 ProjectPoint(Point3 p) const;
    void ProjectPoint(const Point3& p, Point2& q) const { q = ProjectPoint(p); }
    // The projected point's pixel; x is -1 when the frame puts it outside the plot area.
    PixelPoint ProjectToPixel(const Point3& p, const ViewFrame& view) const;
    // The world point of p at time t by the mode; q keeps its value in modes without a
    // transform.
    void TransformPoint(const Point3& p, Point2& q, Real t) const;
};
