#pragma once
// The hidden-line tests of the 3-D window's surface entries: whether entry i of the window
// stands between the (already moved) point p and the observer. They read the entry's domain,
// box, trees and mesh nodes and the window's test count and flatness tolerance; they leave the
// variables they set in the window's variable table.
#include "base/SpaceGeometry.h"

class TPlotWin;

// z = f(x;y) (301), z = f(r;t) (302) and F(x;y;z) = 0 (305), sampled along the sight line.
bool ExplicitEntryHides(TPlotWin& w, int i, const Point3& p);
bool CylindricalEntryHides(TPlotWin& w, int i, const Point3& p);
bool ImplicitEntryHides(TPlotWin& w, int i, const Point3& p);
// Parametric surfaces (303, 306, 307, 316), only while "bei Parametern" is on, by their mesh;
// a plane (315) by the quadrilateral of its corner nodes.
bool ParametricEntryHides(TPlotWin& w, int i, const Point3& p);
bool PlaneEntryHides(TPlotWin& w, int i, const Point3& p);

// The window's test count as the tests use it: at least 1, at most kMaxHiddenLineSamples.
inline constexpr int kMaxHiddenLineSamples = 10000;
int HiddenLineSamples(const TPlotWin& w);
