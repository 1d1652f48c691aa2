/*
 * Builds formula trees for surfaces and planes from copies of the given trees. A revolution passes
 * through stages whose order matters: bounds replace T in the curve, the curve is split into a
 * foot point and signed radii about the axis, the cylinder mode reshapes T in those parts, and
 * cosine and sine are attached last. The parametrised plane leaves its special cases to evaluation
 * through fallback nodes, whereas the plane through three points picks its form at once from the
 * numbers.
 */
#include "graphcore/SurfaceTrees.h"

#include <cmath>
#include <string>

#include "base/TextHelpers.h"
#include "formula/FormulaEngine.h"
#include "formula/Parser.h"
#include "formula/Simplify.h"
#include "formula/TreeBuilders.h"
#include "graphcore/CylinderSteps.h"
#include "graphcore/TreeParts.h"

using namespace tree_parts;

namespace {

constexpr Real kNearZero = 1e-16L;
constexpr std::size_t kMaxPiece = 255;

// The letter index (1..23) of one half of a packed pair, 0 for none.
int PackedLetter(Real packed, bool upper) {
    // The negated test also rejects NaN, and it must precede the cast, which is undefined for
    // values outside int. 312 then splits into upper letter 3 and lower letter 12.
    if (!(packed >= 0 && packed < 10000))
        return 0;
    const int whole = static_cast<int>(packed);
    const int index = upper ? whole / 100 : whole % 100;
    return index >= 1 && index <= 23 ? index : 0;
}

TreePtr Bound(Real packed, bool upper, Real value) {
    const int letter = PackedLetter(packed, upper);
    // A letter goes in as a variable leaf, so the bound follows that parameter at evaluation; a
    // plain value is fixed now.
    return letter != 0 ? Leaf(static_cast<NodeCode>(kVarAt + letter)) : Num(value);
}

// ((p * x) + (q * y)) - r.
TreePtr LinearForm(Real p, const ExprNode* x, Real q, const ExprNode* y, Real r) {
    return Sub(Add(Mul(Num(p), Copy(x)), Mul(Num(q), Copy(y))), Num(r));
}

void SubstituteT(std::initializer_list<ExprNode*> trees, const ExprNode* replacement) {
    for (ExprNode* t : trees)
        SubstituteVar(t, kVarT, replacement);
}

// The pieces of a revolution before the rotation: the foot (fx, fy) of the perpendicular on
// the axis and the signed distance d, with d scaled by a' and b'.
struct AxisParts {
    TreePtr fx, fy, d, ad, bd;
};

// Expects a * a + b * b = 1. Then d = a x + b y - c is a true distance and the foot (x - a d, y -
// b d) is expanded here into linear forms. For a = 0, b = 1, c = 0 the foot is (x, 0), d = y, a d
// = 0 and b d = y.
AxisParts AxisPartsOf(const ExprNode* x, const ExprNode* y, Real a, Real b, Real c) {
    return {LinearForm(b * b, x, -a * b, y, -a * c), LinearForm(-a * b, x, a * a, y, -b * c),
            LinearForm(a, x, b, y, c), LinearForm(a * a, x, a * b, y, a * c),
            LinearForm(b * a, x, b * b, y, b * c)};
}

// Turns the parts into a stack of n cylinders; returns the new row count.
std::int32_t MakeCylinders(AxisParts& p, std::int32_t n, std::int32_t mode) {
    const TreePtr t = Leaf(kVarT);
    const TreePtr foot = BuildStaircase(n, t.get());
    // The units digit of the mode selects where the radii are sampled, while the foot follows the
    // plain staircase.
    const TreePtr sample = BuildStaircaseSample(n, t.get(), mode % 10);
    SubstituteT({p.fx.get(), p.fy.get()}, foot.get());
    SubstituteT({p.d.get(), p.ad.get(), p.bd.get()}, sample.get());
    if (mode < 11)
        return 2 * n - 1;
    const Real rows = 2 * n + 1;
    // Closed ends need one more row at each end: for n = 4 there are 9 rows and the stack is given
    // T from 1/9 to 8/9.
    const TreePtr inner = BuildRescaleClamp(t.get(), 1 / rows, 2 * n / rows);
    SubstituteT({p.fx.get(), p.fy.get(), p.d.get(), p.ad.get(), p.bd.get()}, inner.get());
    return 2 * n + 1;
}

// Closes the ends of a stack of cylinders: the radial factors are 0 on the first and last row.
void CloseEnds(AxisParts& p, std::int32_t rows) {
    // Must run after MakeCylinders, because a later substitution would also rewrite the T that
    // these windows test.
    const TreePtr t = Leaf(kVarT);
    const Real from = 1.0L / rows, to = (rows - 1.0L) / rows;
    for (TreePtr* factor : {&p.d, &p.ad, &p.bd})
        *factor = BuildWindow(factor->get(), t.get(), from, to);
}

// Divides after the fallback: fb(e, f) is e where defined, else f.
TreePtr Fallback(TreePtr e, TreePtr f) {
    return Node(kFallback, std::move(e), std::move(f));
}

} // namespace

TreeTriple RevolutionTrees(FormulaEngine& w, const ExprNode* x, const ExprNode* y,
                           const RevolutionShape& s, std::int32_t& rows) {
    const Real axis2 = s.a * s.a + s.b * s.b;
    if (x == nullptr || y == nullptr || !(axis2 >= kNearZero))
        return {};
    TreePtr cx = Copy(x), cy = Copy(y), angle;
    if (s.boundsAsParameters) {
        const TreePtr tl = Bound(s.tLetters, false, s.tLower),
                      tu = Bound(s.tLetters, true, s.tUpper);
        const TreePtr ul = Bound(s.uLetters, false, s.uLower),
                      uu = Bound(s.uLetters, true, s.uUpper);
        const TreePtr lerp = Own(BuildLerp(kVarT, tl.get(), tu.get()));
        SubstituteT({cx.get(), cy.get()}, lerp.get());
        angle = Own(BuildLerp(kVarU, ul.get(), uu.get()));
    } else {
        angle = Leaf(kVarU);
    }
    // Dividing a, b and c by one length keeps the axis: 3x + 4y = 10 becomes 0.6x + 0.8y = 2.
    const Real k = 1 / std::sqrt(axis2);
    AxisParts p = AxisPartsOf(cx.get(), cy.get(), k * s.a, k * s.b, k * s.c);
    if (s.cylinderMode > 0 && s.cylinders >= 1) {
        rows = MakeCylinders(p, s.cylinders, s.cylinderMode);
        if (s.cylinderMode >= 11)
            CloseEnds(p, rows);
    }
    // Angle 0 gives back the curve point, foot + d (a, b). Braced initialisers are evaluated left
    // to right, so both copies of angle exist before the third entry moves it away.
    TreeTriple out{Add(std::move(p.fx), Mul(std::move(p.ad), Fn(kCos, Copy(angle.get())))),
                   Add(std::move(p.fy), Mul(std::move(p.bd), Fn(kCos, Copy(angle.get())))),
                   Mul(std::move(p.d), Fn(kSin, std::move(angle)))};
    for (TreePtr& t : out)
        Simplify(w, t.get());
    return out;
}

std::uint16_t ParseCoordinateTriple(FormulaEngine& w, std::string_view text, TreeTriple& out) {
    const std::vector<std::string> pieces = SplitCommaList(text, 3);
    std::uint16_t code = 0;
    for (std::size_t k = 0; k < out.size(); ++k) {
        if (code == 0) {
            ParseResult parsed = Parse(w, std::string_view(pieces[k]).substr(0, kMaxPiece));
            code = parsed.code;
            out[k] = std::move(parsed.tree);
        }
        // Also replaces whatever the failed parse left. If the second piece fails, the first tree
        // stays and the third piece is not parsed, so its code cannot hide the first failure.
        if (code != 0)
            out[k] = Num(0);
    }
    return code;
}

TreeTriple PlaneParametrization(const ExprNode* const normal[3], const ExprNode* const point[3],
                                const ExprNode* size) {
    for (const ExprNode* t : {normal[0], normal[1], normal[2], point[0], point[1], point[2], size})
        if (t == nullptr)
            return {};
    const ExprNode *a = normal[0], *b = normal[1], *c = normal[2];
    const TreePtr s = Mul(Num(0.5L), Copy(size));
    const TreePtr zero = Num(0);
    const TreePtr n = Own(BuildNorm3(a, b, c));
    // The length of the normal's horizontal part; it is 0 for a horizontal plane, which makes the
    // divisions by it below undefined and brings in the fallbacks.
    const TreePtr rho = Own(BuildNorm3(a, b, zero.get()));
    // -(e c s) / (|n| rho) for e = a, b
    auto tilt = [&](const ExprNode* e) {
        return Neg(
            Div(Mul(Mul(Copy(e), Copy(c)), Copy(s.get())), Mul(Copy(n.get()), Copy(rho.get()))));
    };
    auto turn = [&](TreePtr e) { return Div(Mul(std::move(e), Copy(s.get())), Copy(rho.get())); };
    // For normal (3, 0, 4) and size 10, s = 5, n = 5 and rho = 3, giving A = (-4, 0, 3) and B =
    // (0, -5, 0).
    const TreeTriple dirA{
        Fallback(tilt(a), Copy(s.get())), Fallback(tilt(b), Num(0)),
        Fallback(Div(Mul(Copy(rho.get()), Copy(s.get())), Copy(n.get())), Num(0))};
    const TreeTriple dirB{Fallback(turn(Copy(b)), Num(0)),
                          Fallback(turn(Neg(Copy(a))), Copy(s.get())), Num(0)};
    const TreePtr t = Leaf(kVarT), u = Leaf(kVarU);
    TreeTriple plane;
    for (int k = 0; k < 3; ++k)
        plane[k] = Own(BuildAddDot2(point[k], t.get(), dirA[k].get(), u.get(), dirB[k].get()));
    return plane;
}

TreePtr PlaneEquationTree(const Point3& p0, const Point3& p1, const Point3& p2,
                          std::int32_t& mode) {
    Point3 n;
    Cross3(n, p1 - p0, p2 - p0);
    ScaleBySmallestComponent3(n);
    auto offset = [](NodeCode v, Real at) { return Sub(Leaf(v), Num(at)); };
    auto term = [&](Real k, NodeCode v, Real at) { return Mul(Num(k), offset(v, at)); };
    if (mode > 0) {
        // Only ratios of n enter the solved forms, so its scale cancels. Points (0,0,1), (1,0,3),
        // (0,1,1) give n proportional to (-2, 0, 1) and thus Z = 2X + 1.
        if (std::fabs(n.z) > kNearZero) {
            mode = 3;
            return Add(Add(term(-n.x / n.z, kVarX, p0.x), term(-n.y / n.z, kVarY, p0.y)),
                       Num(p0.z));
        }
        if (std::fabs(n.y) > kNearZero) {
            mode = 2;
            return Add(term(-n.x / n.y, kVarX, p0.x), Num(p0.y));
        }
        if (std::fabs(n.x) > kNearZero) {
            mode = 1;
            return Num(p0.x);
        }
        // No component is usable, so there is nothing to divide by; control falls through to the
        // implicit form.
        mode = -6;
    }
    return Add(Add(term(n.x, kVarX, p0.x), term(n.y, kVarY, p0.y)), term(n.z, kVarZ, p0.z));
}
