#pragma once
// The box around a 3-D scene as geometry: its twelve edges, each marked as a front edge when
// the observer lies outside one of the two faces that meet there, and the two opposite corners
// whose coordinates are shown, with their texts.
#include <array>
#include <string>

#include "base/SpaceGeometry.h"

struct BoxEdge {
    Point3 from;
    Point3 to;
    bool front = false; // in front of everything inside the box: drawn without hidden-line test
};

// The edges in drawing order: the three at the minimum corner, the three at the maximum corner,
// then the six that join them around the box.
std::array<BoxEdge, 12> BoxEdges(const Point3& lo, const Point3& hi, const Point3& observer);

// The labelled corners: the first on the observer's side in x and y and on the far side in z,
// the second opposite it. side is 1 when the observer's z is positive, else -1: with 1 the
// first label hangs below its corner and the second stands above its corner, with -1 the other
// way round.
struct BoxCornerLabels {
    Point3 first;
    Point3 second;
    int side = 1;
};
BoxCornerLabels ChooseCornerLabels(const Point3& lo, const Point3& hi, const Point3& observer);

// "(x,y,z)" with each coordinate in width 4 and 2 decimals, as long as the numbers need.
std::string CornerText(const Point3& p);
