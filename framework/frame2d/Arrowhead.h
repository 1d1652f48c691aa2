#pragma once
// Arrowhead corners that keep their shape in pixels when the x and y scales differ.
#include "base/PlaneGeometry.h"

// The two back corners of a head of the given world length at a tip, as offsets A and B from
// the tip, for a shaft along `direction`. Each corner lies 0.5 · widthRatio · length beside the
// shaft, at right angles in pixel space (aspect = world height of a pixel / its width). False,
// A and B unchanged, when the direction is too short.
bool ArrowheadPoints(const Point2& direction, Real length, Real aspect, Real widthRatio, Point2& a,
                     Point2& b);
