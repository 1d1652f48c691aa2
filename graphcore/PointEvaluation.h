#pragma once
// Model points into the formula variables of a graph window and the values of its trees there:
// what the drawers and the trajectory integrator evaluate. A point (x, y, z) sets the real
// parts of X and Y (and of Z in 3-D windows); a complex window takes it as Z = x + iy.
#include <array>

#include "base/SpaceGeometry.h"
#include "formula/ExprNode.h"
#include "framework/funcwin/FuncWin.h"
#include "graphcore/FieldTrajectory.h"
#include "graphcore/Projection.h"

// The variable slot of the time t (the letter T).
inline constexpr int kSlotT = 20;
// The variable slot of the letter R.
inline constexpr int kSlotR = 18;

void SetPointVars(TFuncWin& w, std::int16_t dimension, const Point3& p);
// Trees 0 and 1 at X = x, Y = y (Z = x + iy in a complex window); (0, 0) and false when either
// is undefined.
bool EvaluatePair(TFuncWin& w, Real x, Real y, ExprNode* const trees[2], Point2& r);
// Trees 0, 1, 2 at p, in order up to the first undefined one; an empty tree is 0. The zero
// vector and false when one is undefined.
bool EvaluateField(TFuncWin& w, std::int16_t dimension, const Point3& p, ExprNode* const trees[3],
                   Point3& v);
// True when the condition's value at p is positive, and when it cannot be evaluated there or
// there is none.
bool ConditionHolds(TFuncWin& w, std::int16_t dimension, const Point3& p, ExprNode* condition);

// The trees of a trajectory run as the integrator's field: trees 0 to 2 the components,
// trees 3 and 4 conditions (empty when absent). The time is variable T; the view test is the
// point's transform at t = 0 in the window's view box.
class TreeField : public VectorField {
public:
    TreeField(TFuncWin& w, const Projection& projection, const std::array<ExprNode*, 5>& trees)
        : w_(w), projection_(projection), trees_(trees) {}

    bool Field(const Point3& p, Real t, Point3& v) override;
    bool Passes(const Point3& p, Real t) override;
    bool HasConditions() const override { return trees_[3] != nullptr || trees_[4] != nullptr; }
    bool Planar() const override { return trees_[2] == nullptr; }
    bool InView(const Point3& p) override;

private:
    TFuncWin& w_;
    const Projection& projection_;
    std::array<ExprNode*, 5> trees_;
};

// The tree's value; false when the tree is empty, undefined or not finite.
bool FiniteValue(TFuncWin& w, ExprNode* tree, Complex& z);

// The real parts of the trees' values, in order up to the first that is undefined.
template <std::size_t N>
bool RealValues(TFuncWin& w, ExprNode* const (&trees)[N], Real (&out)[N]) {
    for (std::size_t k = 0; k < N; ++k) {
        Complex z;
        if (!FiniteValue(w, trees[k], z))
            return false;
        out[k] = z.re;
    }
    return true;
}
