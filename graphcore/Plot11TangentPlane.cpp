// Tangent planes of mesh surfaces: a plane entry whose normal is the cross product of the
// surface's two partial derivatives at a point of its domain, and whose point is the surface
// point there. The point is given by two numbers or by two parameters; with parameters the
// plane's trees name them, so it follows their sliders without a rebuild.
#include "formula/ExprTree.h"
#include "formula/TreeBuilders.h"
#include "graphcore/EntryTypeCodes.h"
#include "graphcore/Plot11Win.h"
#include "graphcore/SurfaceTrees.h"
#include "graphcore/TreeParts.h"

using namespace tree_parts;
using namespace type_code;

namespace {

constexpr Real kPlaneHalfRange = 1;
constexpr const char* kPlaneSize = "2.0"; // side of the drawn square
constexpr int kSizeText = 5;
constexpr int kPointX = 0; // positions of the touching point in extraReals
constexpr int kPointY = 1;
constexpr int kPointZ = 2;
constexpr std::int16_t kNoLetter = '@'; // letter code of slot 0

// The surface point as three trees of its two variables, and the variables: (X, Y, f) for
// z = f(x, y), (R cos T, R sin T, f) for the cylindrical form, the three formulas of T and U
// otherwise. False when a tree is missing.
bool SurfacePointTrees(const PlotItem& s, TreeTriple& p, NodeCode& first, NodeCode& second) {
    if (s.type == kExplicitSurface || s.type == kCylindricalSurface) {
        if (!s.trees[2])
            return false;
        const bool cylindrical = s.type == kCylindricalSurface;
        first = cylindrical ? kVarR : kVarX;
        second = cylindrical ? kVarT : kVarY;
        if (cylindrical) {
            const TreePtr r = Leaf(kVarR), t = Leaf(kVarT);
            ExprNode *x = nullptr, *y = nullptr;
            BuildPolarXY(r.get(), t.get(), x, y);
            p[0] = Own(x);
            p[1] = Own(y);
        } else {
            p[0] = Leaf(kVarX);
            p[1] = Leaf(kVarY);
        }
        p[2] = Copy(s.trees[2].get());
        return true;
    }
    first = kVarT;
    second = kVarU;
    for (int k = 0; k < 3; ++k) {
        if (!s.trees[k])
            return false;
        p[k] = Copy(s.trees[k].get());
    }
    return true;
}

// The tree with the two variables replaced by copies of a and b.
TreePtr AtPoint(const ExprNode* tree, NodeCode first, const ExprNode* a, NodeCode second,
                const ExprNode* b) {
    const TreePtr once = Own(SubstitutedCopy(tree, first, a));
    return Own(SubstitutedCopy(once.get(), second, b));
}

// The value of the touching point's coordinate: the parameter's leaf, or the stored number.
TreePtr PointCoordinate(std::int16_t letter, Real value) {
    return letter > kNoLetter ? Leaf(static_cast<NodeCode>(letter)) : Num(value);
}

} // namespace

bool TPlot11Win::AddTangentPlane(int source, Real u, Real v, int firstSlot, int secondSlot) {
    if (!HasEntry(source) || !Inventory.HasRoom() || !Inventory[source].IsMeshType(true))
        return false;
    if (firstSlot > 0) {
        u = GetVar(static_cast<unsigned>(firstSlot));
        v = GetVar(static_cast<unsigned>(secondSlot));
    }
    AppendGraph(kPlane, -kPlaneHalfRange, kPlaneHalfRange);
    const int i = Inventory.LastIndex;
    PlotItem& plane = Inventory[i];
    plane.rangeMin2 = -kPlaneHalfRange;
    plane.rangeMax2 = kPlaneHalfRange;
    plane.linkedNumber = static_cast<std::int16_t>(kNoLetter + firstSlot);
    plane.tangentYLetter = static_cast<std::int16_t>(kNoLetter + (firstSlot > 0 ? secondSlot : 0));
    plane.extraReals[kPointX] = u;
    plane.extraReals[kPointY] = v;
    plane.extraReals[kPointZ] = 0;
    plane.firstSource = static_cast<std::int16_t>(source);
    plane.secondSource = -1;
    plane.derivedKind = kDerivedTangentPlane;
    plane.SetText(kSizeText, kPlaneSize);
    if (!RebuildTangentPlane(i)) {
        plane.Free();
        Inventory[i] = PlotItem();
        --Inventory.LastIndex;
        return false;
    }
    ++GraphCounter;
    AddGraphLabel();
    ScanUsedSymbols();
    Modified = true;
    GraphChanged(i, true);
    UpdateMenuState(true);
    return true;
}

bool TPlot11Win::RebuildTangentPlane(int i) {
    PlotItem& plane = Inventory[i];
    if (!HasEntry(plane.firstSource) || plane.firstSource == i)
        return false;
    const PlotItem& source = Inventory[plane.firstSource];
    TreeTriple p;
    NodeCode first = 0, second = 0;
    if (!source.IsMeshType(true) || !SurfacePointTrees(source, p, first, second))
        return false;
    TreeTriple along1, along2;
    for (int k = 0; k < 3; ++k)
        if (!Differentiate(p[k].get(), first, along1[k]) || !along1[k] ||
            !Differentiate(p[k].get(), second, along2[k]) || !along2[k])
            return false;
    ExprNode* normal[3] = {};
    const TreeCRef a1[3] = {along1[0].get(), along1[1].get(), along1[2].get()};
    const TreeCRef a2[3] = {along2[0].get(), along2[1].get(), along2[2].get()};
    BuildCross3(normal, a1, a2);
    const TreePtr n[3] = {Own(normal[0]), Own(normal[1]), Own(normal[2])};
    const TreePtr a = PointCoordinate(plane.linkedNumber, plane.extraReals[kPointX]);
    const TreePtr b = PointCoordinate(plane.tangentYLetter, plane.extraReals[kPointY]);
    for (int k = 0; k < 3; ++k) {
        plane.trees[k] = AtPoint(n[k].get(), first, a.get(), second, b.get());
        plane.trees[4 + k] = AtPoint(p[k].get(), first, a.get(), second, b.get());
    }
    MakePlaneParametrization(i);
    DescribeEntry(i);
    return true;
}
