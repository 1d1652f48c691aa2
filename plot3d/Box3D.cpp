/*
 * Computes the edges of the scene box with their front marks and chooses two opposite corners for
 * the coordinate labels, from the observer's position alone.
 */
#include "plot3d/Box3D.h"

#include "base/NumberFormat.h"

// For a box from -1 to 1 and the observer at (5, 0, 0) just fx1 holds, so the four edges around x
// = 1 are front. An observer inside the box gets no front edge.
std::array<BoxEdge, 12> BoxEdges(const Point3& lo, const Point3& hi, const Point3& v) {
    const Real x0 = lo.x, y0 = lo.y, z0 = lo.z, x1 = hi.x, y1 = hi.y, z1 = hi.z;
    // The observer lies outside the face x = x0, x = x1, y = y0, ...
    const bool fx0 = v.x<x0, fx1 = v.x> x1, fy0 = v.y<y0, fy1 = v.y> y1,
               fz0 = v.z<z0, fz1 = v.z> z1;
    return {{
        {{x0, y0, z0}, {x1, y0, z0}, fy0 || fz0},
        {{x0, y0, z0}, {x0, y1, z0}, fx0 || fz0},
        {{x0, y0, z0}, {x0, y0, z1}, fx0 || fy0},
        {{x1, y1, z1}, {x0, y1, z1}, fy1 || fz1},
        {{x1, y1, z1}, {x1, y0, z1}, fx1 || fz1},
        {{x1, y1, z1}, {x1, y1, z0}, fx1 || fy1},
        {{x1, y1, z0}, {x0, y1, z0}, fy1 || fz0},
        {{x0, y1, z0}, {x0, y1, z1}, fy1 || fx0},
        {{x0, y1, z1}, {x0, y0, z1}, fz1 || fx0},
        {{x0, y0, z1}, {x1, y0, z1}, fz1 || fy0},
        {{x1, y0, z1}, {x1, y0, z0}, fx1 || fy0},
        {{x1, y0, z0}, {x1, y1, z0}, fx1 || fz0},
    }};
}

BoxCornerLabels ChooseCornerLabels(const Point3& lo, const Point3& hi, const Point3& v) {
    BoxCornerLabels c;
    // For the same box and the observer at (5, 5, 5), first is (1, 1, -1) and second (-1, -1, 1).
    // A coordinate of exactly 0 counts as negative.
    c.first = {v.x > 0 ? hi.x : lo.x, v.y > 0 ? hi.y : lo.y, v.z > 0 ? lo.z : hi.z};
    c.second = {v.x > 0 ? lo.x : hi.x, v.y > 0 ? lo.y : hi.y, v.z > 0 ? hi.z : lo.z};
    c.side = v.z > 0 ? 1 : -1;
    return c;
}

std::string CornerText(const Point3& p) {
    return "(" + FormatFixed(p.x, 4, 2) + "," + FormatFixed(p.y, 4, 2) + "," +
           FormatFixed(p.z, 4, 2) + ")";
}
