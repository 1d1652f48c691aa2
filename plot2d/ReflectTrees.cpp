// Moves of the plane as trees and the images of 2-D entries under them.
#include "plot2d/ReflectTrees.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "formula/FormulaEngine.h"
#include "formula/Solve.h"
#include "formula/TreeBuilders.h"
#include "formula/VarTable.h"
#include "graphcore/EntryTypeCodes.h"
#include "graphcore/PlotItem.h"
#include "graphcore/TreeParts.h"

using namespace type_code;

namespace {

using tree_parts::Copy;
using tree_parts::Leaf;
using tree_parts::Num;
using tree_parts::Own;

TreePtr Bin(NodeCode op, TreePtr a, TreePtr b) {
    return Own(NewNode(op, a.release(), b.release()));
}
TreePtr Negated(TreePtr t) {
    NegateTree(t.get());
    return t;
}
TreePtr Fn(NodeCode f, const ExprNode* argument) {
    return Own(NewNode(f, nullptr, CloneTree(argument)));
}

bool IsConstant(const ExprNode* t, Real v) {
    return t && t->code == kConst && !t->left && !t->right && !t->third && t->value.re == v &&
           t->value.im == 0;
}

// k u with the factors 0, 1 and -1 written out; empty for 0.
TreePtr Times(const TreePtr& k, const ExprNode* u) {
    if (IsConstant(k.get(), 0))
        return nullptr;
    if (IsConstant(k.get(), 1))
        return Copy(u);
    if (IsConstant(k.get(), -1))
        return Negated(Copy(u));
    return Bin(kMul, Copy(k.get()), Copy(u));
}

// a + b where an empty tree stands for 0.
TreePtr Plus(TreePtr a, TreePtr b) {
    if (!a)
        return b;
    if (!b)
        return a;
    return Bin(kAdd, std::move(a), std::move(b));
}

TreePtr OrZero(TreePtr t) {
    return t ? std::move(t) : Num(0);
}

TreePtr Square(const ExprNode* a) {
    return Bin(kMul, Copy(a), Copy(a));
}

PlaneMove Linear(Real a11, Real a12, Real a21, Real a22) {
    return {{Num(a11), Num(a12), Num(a21), Num(a22)}, {Num(0), Num(0)}};
}

// Every X and Y of the tree at the move's inverse image of (X, Y).
void AtInverse(const PlaneMove& inverse, TreePtr& tree) {
    if (!tree)
        return;
    const TreePtr x = Leaf(kVarX), y = Leaf(kVarY);
    const TreePtr rx = inverse.Image(0, x.get(), y.get());
    const TreePtr ry = inverse.Image(1, x.get(), y.get());
    SubstitutePair(tree.get(), kVarX, rx.get(), kVarY, ry.get());
}

// Trees u and v (a point, a pair of coordinates) become their image.
void MovePoint(const PlaneMove& move, TreePtr& u, TreePtr& v) {
    if (!u || !v) {
        u.reset();
        v.reset();
        return;
    }
    TreePtr x = move.Image(0, u.get(), v.get());
    v = move.Image(1, u.get(), v.get());
    u = std::move(x);
}

void TurnPair(const PlaneMove& move, TreePtr& u, TreePtr& v) {
    if (!u || !v)
        return;
    TreePtr x = move.Turned(0, u.get(), v.get());
    v = move.Turned(1, u.get(), v.get());
    u = std::move(x);
}

// (r; t) into (r cos t; r sin t).
void PolarToCartesian(TreePtr& r, TreePtr& t) {
    if (!r || !t)
        return;
    ExprNode *x = nullptr, *y = nullptr;
    BuildPolarXY(r.get(), t.get(), x, y);
    r = Own(x);
    t = Own(y);
}

// The value of x -> a11 x + e1 at x; false where it has none.
bool ImageAbscissa(FormulaEngine& w, const PlaneMove& move, Real x, Real& out) {
    const TreePtr xLeaf = Leaf(kVarX), yLeaf = Num(0);
    const TreePtr image = move.Image(0, xLeaf.get(), yLeaf.get());
    return EvaluateAt(w, image.get(), VarTable::kX, x, out) && std::isfinite(out);
}

// Maps lo..hi through x -> a11 x + e1; unchanged where the image has no value.
void MoveInterval(FormulaEngine& w, const PlaneMove& move, Real& lo, Real& hi) {
    Real a = 0, b = 0;
    if (!ImageAbscissa(w, move, lo, a) || !ImageAbscissa(w, move, hi, b))
        return;
    lo = std::min(a, b);
    hi = std::max(a, b);
}

// y = f(x) under a move that keeps graphs: y = a22 f(x*) + e2 with x* the inverse image of x;
// a periodic continuation keeps its period, its base interval moved.
void MoveGraph(FormulaEngine& w, PlotItem& e, const PlaneMove& move) {
    TreePtr& f = e.trees[1];
    if (!f)
        return;
    const PlaneMove inverse = move.Inverse();
    const TreePtr x = Leaf(kVarX), y = Leaf(kVarY);
    const TreePtr xInverse = inverse.Image(0, x.get(), y.get());
    if (f->code == kPeriodic && f->left && f->third) {
        Real s = f->left->value.re;
        Real end = s + f->third->value.re;
        MoveInterval(w, move, s, end);
        f->left->MakeConstant({s, 0});
        SubstituteVar(f->right, kVarX, xInverse.get());
    } else if (IsConstant(move.a[0].get(), 1)) {
        // A shift along x moves the break values of joins with the graph.
        ExprNode* shift = move.e[0].get();
        Real ignored = 0;
        EvaluateAt(w, shift, VarTable::kX, 0, ignored);
        ShiftVarInTree(f.get(), kVarX, shift);
    } else {
        SubstituteVar(f.get(), kVarX, xInverse.get());
    }
    f = OrZero(Plus(Times(move.a[3], f.get()), Copy(move.e[1].get())));
    MoveInterval(w, move, e.rangeMin1, e.rangeMax1);
}

// The normal (a, b) of a x + b y = c turns with A, and c grows by the new normal . e.
void MoveLine(const PlaneMove& move, PlotItem& e) {
    auto& t = e.trees;
    if (!t[0] || !t[1] || !t[2])
        return;
    TurnPair(move, t[0], t[1]);
    TreePtr shift = Plus(Times(move.e[0], t[0].get()), Times(move.e[1], t[1].get()));
    if (IsConstant(move.e[0].get(), 0) && IsConstant(move.e[1].get(), 0))
        shift.reset();
    t[2] = Plus(std::move(t[2]), std::move(shift));
}

// The slope F of y' = F(x, y): the direction (1, F) turns with A, read at the inverse image.
void MoveSlope(const PlaneMove& move, TreePtr& slope) {
    if (!slope)
        return;
    AtInverse(move.Inverse(), slope);
    const TreePtr one = Num(1);
    TreePtr rise = OrZero(Plus(Copy(move.a[2].get()), Times(move.a[3], slope.get())));
    TreePtr run = Plus(Times(move.a[0], one.get()), Times(move.a[1], slope.get()));
    if (IsConstant(move.a[2].get(), 0))
        rise = OrZero(Times(move.a[3], slope.get()));
    if (run && IsConstant(run.get(), 1))
        slope = std::move(rise);
    else
        slope = Bin(kDiv, std::move(rise), OrZero(std::move(run)));
}

} // namespace

PlaneMove PlaneMove::XAxis() {
    return Linear(1, 0, 0, -1);
}

PlaneMove PlaneMove::YAxis() {
    return Linear(-1, 0, 0, 1);
}

PlaneMove PlaneMove::Diagonal() {
    return Linear(0, 1, 1, 0);
}

PlaneMove PlaneMove::Line(const ExprNode* a, const ExprNode* b, const ExprNode* c) {
    const TreePtr n = Own(BuildSumOfSquares(a, b));
    const auto over = [&](TreePtr t) { return Bin(kDiv, std::move(t), Copy(n.get())); };
    PlaneMove m;
    m.a[0] = over(Bin(kSub, Square(b), Square(a)));
    m.a[1] = over(Own(BuildScaledProduct(-2, a, b)));
    m.a[2] = Copy(m.a[1].get());
    m.a[3] = over(Bin(kSub, Square(a), Square(b)));
    m.e[0] = over(Own(BuildScaledProduct(2, a, c)));
    m.e[1] = over(Own(BuildScaledProduct(2, b, c)));
    return m;
}

PlaneMove PlaneMove::Turn(const ExprNode* angle, const ExprNode* cx, const ExprNode* cy) {
    PlaneMove m;
    m.a[0] = Fn(kCos, angle);
    m.a[1] = Negated(Fn(kSin, angle));
    m.a[2] = Fn(kSin, angle);
    m.a[3] = Fn(kCos, angle);
    // e = c - A c, so that the centre stays where it is.
    m.e[0] = Bin(kSub, Copy(cx), m.Turned(0, cx, cy));
    m.e[1] = Bin(kSub, Copy(cy), m.Turned(1, cx, cy));
    return m;
}

PlaneMove PlaneMove::PointReflection(const ExprNode* cx, const ExprNode* cy) {
    PlaneMove m = Linear(-1, 0, 0, -1);
    m.e[0] = Own(ScaleTree(2, cx));
    m.e[1] = Own(ScaleTree(2, cy));
    return m;
}

PlaneMove PlaneMove::Shift(const ExprNode* dx, const ExprNode* dy) {
    PlaneMove m = Linear(1, 0, 0, 1);
    m.e[0] = Copy(dx);
    m.e[1] = Copy(dy);
    return m;
}

PlaneMove PlaneMove::Inverse() const {
    PlaneMove m;
    m.a = {Copy(a[0].get()), Copy(a[2].get()), Copy(a[1].get()), Copy(a[3].get())};
    for (int k = 0; k < 2; ++k) {
        TreePtr turned = m.Turned(k, e[0].get(), e[1].get());
        m.e[std::size_t(k)] =
            IsConstant(turned.get(), 0) ? std::move(turned) : Negated(std::move(turned));
    }
    return m;
}

bool PlaneMove::KeepsGraphs() const {
    const bool diagonal = IsConstant(a[1].get(), 0) && IsConstant(a[2].get(), 0);
    return diagonal && (IsConstant(a[0].get(), 1) || IsConstant(a[0].get(), -1));
}

TreePtr PlaneMove::Turned(int k, const ExprNode* u, const ExprNode* v) const {
    const std::size_t row = 2 * std::size_t(k);
    return OrZero(Plus(Times(a[row], u), Times(a[row + 1], v)));
}

TreePtr PlaneMove::Image(int k, const ExprNode* u, const ExprNode* v) const {
    const ExprNode* shift = e[std::size_t(k)].get();
    TreePtr turned = Turned(k, u, v);
    if (IsConstant(shift, 0))
        return turned;
    return Bin(kAdd, Copy(shift), std::move(turned));
}

void MoveEntryTrees(FormulaEngine& w, PlotItem& entry, const PlaneMove& move) {
    auto& t = entry.trees;
    switch (entry.type) {
    case kExplicit:
        if (move.KeepsGraphs()) {
            MoveGraph(w, entry, move);
            return;
        }
        t[0] = Leaf(kVarT);
        RenameXToT(t[1].get());
        [[fallthrough]];
    case kPolar:
    case kParametric:
        entry.type = kParametric;
        entry.polarOption = 0;
        MovePoint(move, t[0], t[1]);
        return;
    case kImplicit:
        AtInverse(move.Inverse(), t[2]);
        AtInverse(move.Inverse(), t[3]);
        return;
    case kSegment:
    case kPlanePoint:
        if (entry.arrowOption != 0) {
            PolarToCartesian(t[0], t[1]);
            PolarToCartesian(t[2], t[3]);
            entry.arrowOption = 0;
        }
        MovePoint(move, t[0], t[1]);
        if (entry.type == kSegment)
            MovePoint(move, t[2], t[3]);
        return;
    case kLine: MoveLine(move, entry); return;
    case kSystem:
    case kSequence: {
        const PlaneMove inverse = move.Inverse();
        for (int k : {0, 1, 3})
            AtInverse(inverse, t[std::size_t(k)]);
        if (entry.type == kSystem)
            TurnPair(move, t[0], t[1]); // a vector turns and never shifts
        else
            MovePoint(move, t[0], t[1]); // a point goes where the move takes it
        return;
    }
    case kSlopeField: MoveSlope(move, t[2]); return;
    default: return;
    }
}
