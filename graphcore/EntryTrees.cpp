/*
 * Turns the formula texts of one graph entry into expression trees and derives further trees from
 * them. The working state is the entry's array of seven tree slots, whose meaning changes with the
 * type. Parsing fills slots 0 to 3, completion by type rewrites or adds some of them, and
 * differentiation then fills slots up to 6 from the result. Curvature and evolute read those
 * derivative slots, so they come after differentiation. Several builders replace their own input
 * slots, which makes the order of calls matter and a second call without parsing again wrong.
 */
#include "graphcore/EntryTrees.h"

#include <algorithm>
#include <initializer_list>
#include <string>

#include "formula/FormulaEngine.h"
#include "formula/Parser.h"
#include "formula/Simplify.h"
#include "formula/TreeBuilders.h"
#include "graphcore/CurveTrees.h"
#include "graphcore/EntryTypeCodes.h"
#include "graphcore/SurfaceTrees.h"
#include "graphcore/TreeParts.h"

using namespace tree_parts;
using namespace type_code;

namespace {

constexpr int kPolynomialLevels = 9; // coefficients A to I

bool IsOneOf(std::uint16_t type, std::initializer_list<std::uint16_t> types) {
    return std::find(types.begin(), types.end(), type) != types.end();
}

bool HasAll(const PlotItem& item, std::initializer_list<int> slots) {
    return std::all_of(slots.begin(), slots.end(), [&](int k) { return item.trees[k] != nullptr; });
}

// Code 0 means success; with another code the parser's tree is dropped, so callers need to test
// only for an empty pointer.
TreePtr ParsedOrEmpty(FormulaEngine& w, std::string_view text) {
    ParseResult parsed = Parse(w, text);
    return parsed.code == 0 ? std::move(parsed.tree) : nullptr;
}

// "(1-t)(" first ")+t(" second ")": the segment from the first value to the second in T.
TreePtr ParseJoined(FormulaEngine& w, const std::string& first, const std::string& second) {
    // The parentheses keep an entered sum together: "a+1" and "3" give (1-t)(a+1)+t(3), which is
    // a+1 at T = 0 and 3 at T = 1.
    return ParsedOrEmpty(w, "(1-t)(" + first + ")+t(" + second + ")");
}

// For a surface of revolution, typeSetting holds the type code of the plane curve that is rotated.
bool IsRevolutionOf(const PlotItem& item, std::int16_t profile) {
    return item.type == kRevolution && item.typeSetting == profile;
}

// Tells whether text k compiles straight into tree k. A polynomial is left out for text 1 because
// CompleteTypeTrees supplies its template, and a tangent plane is left out because its texts are
// not the source of its trees here.
bool ParsesText(const PlotItem& item, int k) {
    const std::uint16_t t = item.type;
    const bool ownPlane = t == kPlane && item.derivedKind != kTangentPlane;
    switch (k) {
    case 0:
        return IsOneOf(t,
                       {kParametric, kSegment, kLine, kPlanePoint, kSystem, kSequence, kSumGraph,
                        kParamSurface, kSpaceCurve, kTube, kSpacePoint, kSpaceSystem,
                        kSpaceSequence, kSphericalSurface, kComplexMap, kPlaneMap, kPlaneMap3}) ||
               IsRevolutionOf(item, kParametric) || ownPlane;
    case 1:
        return (t == kExplicit && !item.IsPolynomial()) ||
               (t == kPlanePoint && item.altMode == 0) ||
               IsOneOf(t, {kParametric, kSegment, kLine, kSystem, kSequence, kSumGraph,
                           kParamSurface, kSpaceCurve, kTube, kSpacePoint, kSpaceSystem,
                           kSpaceSequence, kSphericalSurface, kPlaneMap, kPlaneMap3}) ||
               (t == kRevolution && item.typeSetting != kPolar && item.typeSetting != kIntegral) ||
               ownPlane;
    case 2:
        return IsOneOf(t, {kPolar, kImplicit, kSegment, kLine, kSlopeField, kExplicitSurface,
                           kCylindricalSurface, kParamSurface, kSpaceCurve, kTube, kSpacePoint,
                           kSpaceSystem, kSpaceSequence, kSphericalSurface, kPlaneMap3}) ||
               IsRevolutionOf(item, kPolar) || ownPlane;
    // For the plane implicit curve and the two systems, text 3 counts only while restricted is
    // set.
    case 3:
        return IsOneOf(t, {kSegment, kImplicitSurface, kTube}) ||
               (IsOneOf(t, {kImplicit, kSystem, kSpaceSystem}) && item.restricted != 0);
    default: return false;
    }
}

// f repeated along the x axis with the period [start, start + length).
TreePtr Periodic(TreePtr f, Real start, Real length) {
    // The node carries three values: the start, the repeated piece f and, in its third child, the
    // length of the period.
    TreePtr node = Node(kPeriodic, Num(start), std::move(f));
    node->third = NewConstantNode(length);
    return node;
}

void SetPolar(PlotItem& item, const ExprNode* radius, const ExprNode* angle) {
    // Both coordinates are cleared together, so an entry does not end up with a new x beside an
    // old y.
    if (radius == nullptr || angle == nullptr) {
        item.trees[0].reset();
        item.trees[1].reset();
        return;
    }
    ExprNode *x = nullptr, *y = nullptr;
    BuildPolarXY(radius, angle, x, y);
    item.trees[0] = Own(x);
    item.trees[1] = Own(y);
}

TreePtr Simplified(FormulaEngine& w, ExprNode* built) {
    // Ownership is taken before simplifying, which then works on the tree in place.
    TreePtr tree = Own(built);
    Simplify(w, tree.get());
    return tree;
}

// Type rows that end the completion.
bool CompleteFinalRows(PlotItem& item) {
    auto& trees = item.trees;
    if (item.type == kExplicitSurface) {
        // The surface z = f(x, y) gets the implicit form f - z, which is zero on the surface: for
        // f = XY the point (2, 3, 6) gives 6 - 6 = 0. SightLineTree can then treat explicit and
        // implicit surfaces alike, through tree 3.
        trees[3] = trees[2] ? Sub(Copy(trees[2].get()), Leaf(kVarZ)) : nullptr;
        return true;
    }
    if (item.type == kPolar || IsRevolutionOf(item, kPolar)) {
        // The angle is T itself and the radius comes from tree 2. A polar curve keeps that radius
        // tree, and its derivative later lands in tree 6; a revolution drops it.
        const TreePtr t = Leaf(kVarT);
        SetPolar(item, trees[2].get(), t.get());
        if (item.type == kRevolution)
            trees[2].reset();
        return true;
    }
    if ((item.type == kParametric || IsRevolutionOf(item, kParametric)) && item.polarOption != 0) {
        // Here trees 0 and 1 hold the entered radius and angle. They are moved out because the
        // same slots receive x and y. There is no return: a parametric curve still needs its tree
        // 2 from the block below, which must see the converted coordinates.
        const TreePtr radius = std::move(trees[0]), angle = std::move(trees[1]);
        SetPolar(item, radius.get(), angle.get());
    }
    if (item.type == kParametric) {
        trees[2] =
            HasAll(item, {0, 1}) ? Own(BuildSumOfSquares(trees[0].get(), trees[1].get())) : nullptr;
        return true;
    }
    if (item.type == kSystem) {
        trees[2] = Num(0);
        return true;
    }
    if (IsRevolutionOf(item, kExplicit)) {
        // The profile y = f(x) becomes the parametric pair (T, f(T)), so x² turns into (t, t²).
        // Tree 0 stays empty when f did not parse.
        RenameXToT(trees[1].get());
        trees[0] = trees[1] ? Leaf(kVarT) : nullptr;
        return true;
    }
    return false;
}

} // namespace

TreePtr PolynomialTemplate() {
    TreePtr root = Num(0);
    // slot points into the tree owned by root, at the innermost 0. Each pass turns that node in
    // place into (X * 0) + letter and steps down to the new 0: first X*0 + A, then X*(X*0 + B) +
    // A, and so on.
    ExprNode* slot = root.get();
    for (int k = 0; k < kPolynomialLevels; ++k) {
        BuildNewtonTerm(slot, 0, kVarA + k, false, 0);
        slot = slot->left->right; // the 0 of (X * 0) + letter
    }
    return root;
}

void ParseEntryTexts(FormulaEngine& w, PlotItem& item) {
    // Clearing all the slots also drops the old derivative and curvature trees, so those have to
    // be built again after parsing.
    for (TreePtr& tree : item.trees)
        tree.reset();
    if (item.type == kExplicit)
        item.trees[0] = Copy(w.templates.x.get());
    // Only texts 0 to 3 are handled here. The point and the size of a plane, texts 3 and 5, are
    // read later by BuildPlane and BuildPlaneParametrization.
    for (int k = 0; k < 4; ++k)
        if (ParsesText(item, k))
            item.trees[k] = ParsedOrEmpty(w, item.texts[k]);
    // A polynomial has no tree 1 yet at this stage, so it is not wrapped as periodic.
    if (item.type == kExplicit && item.periodic != 0 && item.trees[1])
        item.trees[1] = Periodic(std::move(item.trees[1]), item.extraReals[kPeriodStartReal],
                                 item.extraReals[kPeriodLengthReal]);
}

void CompleteTypeTrees(FormulaEngine& w, PlotItem& item) {
    auto& trees = item.trees;
    auto& texts = item.texts;
    // The template goes in first, so the later steps find a tree 1 for a polynomial too.
    if (item.IsPolynomial())
        trees[1] = PolynomialTemplate();
    if (CompleteFinalRows(item))
        return;
    if (IsRevolutionOf(item, kSegment)) {
        // The end points are (text 0, text 1) and (text 2, text 3). Tree 1, already parsed from
        // text 1 alone, is replaced here by the joined form.
        trees[0] = ParseJoined(w, texts[0], texts[2]);
        trees[1] = ParseJoined(w, texts[1], texts[3]);
    } else if (item.type == kSpaceSegment) {
        // The second end point is spread over texts 3, 5 and 6; text 4 takes no part in this.
        trees[0] = ParseJoined(w, texts[0], texts[3]);
        trees[1] = ParseJoined(w, texts[1], texts[5]);
        trees[2] = ParseJoined(w, texts[2], texts[6]);
    } else if (item.type == kSegment) {
        // Tree 6 holds y as a function of x, and BuildDerivativeTrees differentiates it into tree
        // 5.
        trees[6] = HasAll(item, {0, 1, 2, 3})
                       ? Simplified(w, BuildLineThroughPoints(trees[0].get(), trees[1].get(),
                                                              trees[2].get(), trees[3].get()))
                       : nullptr;
    } else if (item.type == kLine) {
        trees[6] =
            HasAll(item, {0, 1, 2})
                ? Simplified(w, BuildLineSolveY(trees[0].get(), trees[1].get(), trees[2].get()))
                : nullptr;
    }
}

void BuildDerivativeTrees(FormulaEngine& w, PlotItem& item, bool noDerivatives) {
    const std::uint16_t t = item.type;
    // Returning here leaves the derivative slots untouched; after a fresh parse they are empty
    // anyway.
    if (noDerivatives || IsOneOf(t, {kPlanePoint, kSpacePoint, kPointSequence}))
        return;
    auto& trees = item.trees;
    auto d = [&](int k, NodeCode var) { return DerivativeOf(w, trees[k].get(), var); };
    trees[5].reset();
    // Segments and lines must leave before the resets below, because their tree 6 is the input of
    // the derivative and not a result.
    if (t == kSegment || t == kLine) {
        trees[5] = d(6, kVarX);
        return;
    }
    trees[4].reset();
    trees[6].reset();
    if (t == kExplicit) {
        // The order matters, since tree 6 is the derivative of the new tree 5. For f = X³, tree 5
        // is 3X² and tree 6 is 6X, while tree 4 is 1, the derivative of the X in tree 0.
        trees[5] = d(1, kVarX);
        trees[4] = trees[1] ? Num(1) : nullptr;
        trees[6] = d(5, kVarX);
    } else if (IsOneOf(t, {kPolar, kParametric, kSpaceCurve})) {
        for (int k = 0; k < 3; ++k)
            trees[4 + k] = d(k, kVarT);
    } else if (t == kImplicit || t == kExplicitSurface) {
        // Together with the -1 in tree 6 these are the partial derivatives of f - z, the implicit
        // form kept in tree 3.
        trees[4] = d(2, kVarX);
        trees[5] = d(2, kVarY);
        if (t == kExplicitSurface && trees[2])
            trees[6] = Num(-1);
    } else if (t == kImplicitSurface) {
        trees[4] = d(3, kVarX);
        trees[5] = d(3, kVarY);
        trees[6] = d(3, kVarZ);
    } else if (t == kComplexMap) {
        trees[4] = d(0, kVarZ);
    } else if (t == kPlaneMap) {
        // Slots 3 to 6 hold the four partial derivatives row by row. The map (XY, X + Y) gives Y,
        // X, 1, 1. Tree 3 is free for this because the type does not parse text 3.
        trees[3] = d(0, kVarX);
        trees[4] = d(0, kVarY);
        trees[5] = d(1, kVarX);
        trees[6] = d(1, kVarY);
    }
}

void BuildCurvature(FormulaEngine& w, PlotItem& item, std::int16_t dimension) {
    auto& trees = item.trees;
    if (dimension == 2) {
        // Needs the first derivatives in trees 4 and 5. The last argument marks an explicit curve,
        // and it relies on kExplicit being the lowest type code.
        trees[3] = PlaneCurvatureTree(w, trees[4].get(), trees[5].get(), item.type <= kExplicit);
    } else if (item.derivedKind > 0) {
        trees[3] = EmptyCurvatureHolder();
    } else {
        const ExprNode* const d[3] = {trees[4].get(), trees[5].get(), trees[6].get()};
        trees[3] = SpaceCurvatureTree(w, d);
    }
}

void BuildEvolute(FormulaEngine& w, PlotItem& evolute, const PlotItem& source) {
    const auto& s = source.trees;
    // The source must already have its derivative trees. An explicit source fits the same call,
    // with X in tree 0 and 1 in tree 4.
    TreePair e =
        EvoluteTrees(w, s[0].get(), s[1].get(), s[4].get(), s[5].get(), source.type <= kExplicit);
    evolute.trees[0] = std::move(e.x);
    evolute.trees[1] = std::move(e.y);
}

void BuildTube(FormulaEngine& w, PlotItem& item, Real sample) {
    const ExprNode* const curve[3] = {item.trees[0].get(), item.trees[1].get(),
                                      item.trees[2].get()};
    // The tube is built completely before trees 0 to 2 are overwritten, because they are also its
    // input.
    TreeTriple tube = TubeTrees(w, curve, item.trees[3].get(), sample);
    for (int k = 0; k < 3; ++k)
        item.trees[k] = std::move(tube[k]);
}

std::int32_t EnteredCylinders(const PlotItem& item) {
    const std::int16_t rows = item.meshDivisions1;
    // The count is taken as entered if nothing was expanded, or if the count or the mode has
    // changed since the expansion.
    if (item.expandedRows == 0 || rows != item.expandedRows || item.typeMode != item.expandedMode)
        return rows;
    // Undoes the expansion, so that compiling again does not expand an expanded count: 10 rows
    // give 5 + 1 = 6 cylinders for a mode below 11 and 5 for the others.
    return rows / 2 + (item.typeMode < 11 ? 1 : 0);
}

void BuildRevolution(FormulaEngine& w, PlotItem& item) {
    const auto& r = item.extraReals;
    // The cylinder count must be fetched before meshDivisions1 is changed below. Elements 5 and 8
    // of the reals are not passed on.
    RevolutionShape shape{r[0], r[1],  r[2],          item.paramOption != 0, r[3], r[4], r[6], r[7],
                          r[9], r[10], item.typeMode, EnteredCylinders(item)};
    // rows goes in as the present mesh count and is read back after the call as the expanded one.
    std::int32_t rows = item.meshDivisions1;
    TreeTriple surface = RevolutionTrees(w, item.trees[0].get(), item.trees[1].get(), shape, rows);
    for (int k = 0; k < 3; ++k)
        item.trees[k] = std::move(surface[k]);
    if (!item.trees[0])
        return; // nothing built: the count stays as it is
    const bool expanded = item.typeMode > 0 && shape.cylinders >= 1;
    if (expanded)
        item.meshDivisions1 = static_cast<std::int16_t>(rows);
    // These two fields let EnteredCylinders find the way back next time, so they are taken after
    // the new count is stored. Zero rows marks a surface that was not expanded.
    item.expandedRows = expanded ? item.meshDivisions1 : std::int16_t{0};
    item.expandedMode = expanded ? item.typeMode : std::int16_t{0};
}

void BuildPlaneParametrization(FormulaEngine& w, PlotItem& item) {
    auto& trees = item.trees;
    const TreePtr size = ParsedOrEmpty(w, item.texts[5]);
    // Trees 0 to 2 are the normal on entry and the parametrisation on return, so a second call
    // without parsing again would take the surface for a normal.
    const ExprNode* const normal[3] = {trees[0].get(), trees[1].get(), trees[2].get()};
    const ExprNode* const point[3] = {trees[4].get(), trees[5].get(), trees[6].get()};
    TreeTriple plane = PlaneParametrization(normal, point, size.get());
    for (int k = 0; k < 3; ++k)
        trees[k] = std::move(plane[k]);
}

std::uint16_t BuildPlane(FormulaEngine& w, PlotItem& item) {
    TreeTriple point;
    const std::uint16_t code = ParseCoordinateTriple(w, item.texts[3], point);
    for (int k = 0; k < 3; ++k)
        item.trees[4 + k] = std::move(point[k]);
    // The parametrisation runs whatever the parser's code was; the caller learns of a bad point
    // from the result. BuildDerivativeTrees clears trees 4 to 6 for this type, so the point does
    // not outlast a later call to it.
    BuildPlaneParametrization(w, item);
    return code;
}

TreePtr SightLineTree(const PlotItem& item) {
    TreePtr f = Copy(item.trees[3].get());
    if (!f)
        return nullptr;
    // Replacing the axes one after another is sound because the inserted lines hold only extra
    // slots and T, no X, Y or Z. For F = X + Y - Z, P = (0, 0, 5) and D = (0, 0, -1) the result
    // equals T - 5, so the line meets the surface at T = 5.
    for (NodeCode axis = 0; axis < 3; ++axis) {
        const TreePtr line =
            Own(BuildVarPlusProduct(kExtraSlot0 + axis, kExtraSlot0 + 3 + axis, kVarT));
        SubstituteVar(f.get(), kVarX + axis, line.get());
    }
    return f;
}

TreePtr PlaneEquationOf(const PlotItem& item, std::int32_t& mode) {
    // A negative division count is treated as 0 before the conversion to an unsigned type, where
    // it would become huge. With 20 divisions the third point has index 21, so the cache must hold
    // at least 22 points.
    const auto third = static_cast<std::size_t>(std::max<std::int16_t>(item.meshDivisions2, 0)) + 1;
    if (item.points.size() <= third) {
        mode = -6;
        return nullptr;
    }
    return PlaneEquationTree(item.points[0], item.points[1], item.points[third], mode);
}

void RenameVarInTrees(PlotItem& item, NodeCode from, NodeCode to) {
    for (TreePtr& tree : item.trees)
        ReplaceVarByVar(tree.get(), from, to);
}

bool TakesCurvature(std::uint16_t type) {
    return IsOneOf(type, {kExplicit, kPolar, kParametric, kSpaceCurve});
}

bool TakesSightLine(std::uint16_t type) {
    return type == kExplicitSurface || type == kImplicitSurface;
}
