/*
 * Sends a point through the trees of a map entry by writing its coordinates into the window's
 * variables and evaluating the trees there. The coordinates stay in the variables afterwards.
 */
#include "graphcore/PointMapping.h"

#include "framework/funcwin/FuncWin.h"
#include "graphcore/PlotItem.h"

namespace {

// The value of tree k at the window's variables; false when it is missing or undefined.
bool TreeValue(TFuncWin& window, PlotItem& map, int k, Complex& value) {
    ExprNode* tree = map.trees[static_cast<std::size_t>(k)].get();
    if (!tree || !window.Evaluate(tree))
        return false;
    value = tree->value;
    return true;
}

} // namespace

void SetMapLetters(TFuncWin& window, const Point2& point) {
    VarTable& vars = window.Engine().vars;
    if (window.ComplexMode())
        vars.values[VarTable::kZ] = {point.x, point.y};
    else {
        vars.values[VarTable::kX].re = point.x;
        vars.values[VarTable::kY].re = point.y;
    }
}

bool MapThroughEntry(TFuncWin& window, PlotItem& map, Point2& point) {
    // The letters take the original point before it is overwritten, so tree 1 still works on the
    // old x and y.
    SetMapLetters(window, point);
    Complex image;
    if (!TreeValue(window, map, 0, image))
        return false;
    // In real mode y is provisional until tree 1 replaces it; if that tree fails, the point is
    // left changed.
    point = ToPoint2(image);
    if (window.ComplexMode())
        return true;
    if (!TreeValue(window, map, 1, image))
        return false;
    point.y = image.re;
    return true;
}

bool MapThroughEntry3D(TFuncWin& window, PlotItem& map, Point3& point) {
    VarTable& vars = window.Engine().vars;
    vars.values[VarTable::kX].re = point.x;
    vars.values[VarTable::kY].re = point.y;
    vars.values[VarTable::kZ].re = point.z;
    // The image is gathered apart, so a failing tree leaves the point as it was.
    Real image[3];
    for (int k = 0; k < 3; ++k) {
        Complex value;
        if (!TreeValue(window, map, k, value))
            return false;
        image[k] = value.re;
    }
    point = {image[0], image[1], image[2]};
    return true;
}
