#pragma once
// Points sent through a map entry of the mapper: tree 0 (and tree 1 in real mode) of the map
// give the image of a point; in 3-D trees 0 to 2.
#include "base/PlaneGeometry.h"
#include "base/SpaceGeometry.h"

class TFuncWin;
struct PlotItem;

// The image of the point under the map: in complex mode the point is z = x + iy and tree 0 is
// F(z); in real mode trees 0 and 1 are U(x,y) and V(x,y). False, the point possibly changed,
// where the map is undefined or lacks a tree.
bool MapThroughEntry(TFuncWin& window, PlotItem& map, Point2& point);
// The letters of the point as MapThroughEntry sets them: Z in complex mode, else X and Y.
void SetMapLetters(TFuncWin& window, const Point2& point);
// The image of a point of space: trees 0, 1 and 2 at (x, y, z), real parts.
bool MapThroughEntry3D(TFuncWin& window, PlotItem& map, Point3& point);
