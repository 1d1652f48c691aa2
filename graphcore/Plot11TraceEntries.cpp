// The entries the trace dialog adds: the point of a curve at a parameter, the Taylor polynomial
// of y = f(x) and the tangent line of the other curves. Their trees are copies of the source's
// with the parsed parameter text put in for the curve variable, so letters in either stay
// symbolic and the entry moves with their sliders; a rebuild follows a changed source.
#include "formula/ExprTree.h"
#include "formula/TreeBuilders.h"
#include "graphcore/EntryTypeCodes.h"
#include "graphcore/Plot11Win.h"
#include "graphcore/TreeParts.h"

using namespace tree_parts;

namespace {

constexpr int kParameterText = 3; // the parameter as typed
constexpr std::int16_t kNewEntrySteps = 50;
constexpr Real kTangentHalfRange2D = 5;
constexpr Real kTangentHalfRange3D = 1;
constexpr std::uint16_t kErrNotApproximable = 106;

// The derived kinds whose entries a Taylor polynomial may start from: own formulas (kinds
// below 1), the combinations and the composition.
bool Approximable(std::int16_t kind) {
    switch (kind) {
    case 42:
    case 43:
    case 45:
    case 47:
    case 94:
    case 177: return true;
    default: return kind < 1;
    }
}

// A copy of the tree with every node of the variable replaced by a copy of a.
TreePtr At(const ExprNode* tree, NodeCode variable, const ExprNode* a) {
    return tree ? Own(SubstitutedCopy(tree, variable, a)) : nullptr;
}

} // namespace

bool TPlot11Win::FinishDerivedEntry(int i, bool built) {
    if (!built) {
        Inventory[i].Free();
        Inventory[i] = PlotItem();
        --Inventory.LastIndex;
        return false;
    }
    AddGraphLabel();
    ScanUsedSymbols();
    Modified = true;
    DrawNewGraph(i);
    UpdateMenuState(true);
    SetFocus();
    return true;
}

void TPlot11Win::AddTracePoint(int source, std::string_view parameterText) {
    if (!HasEntry(source) || !Inventory.HasRoom())
        return;
    const int i = ++Inventory.LastIndex;
    PlotItem& point = Inventory[i];
    point.Init(Dimension == kDimension3D ? type_code::kSpacePoint : type_code::kPlanePoint, 0,
               kNewEntrySteps);
    point.CopyFrom(Inventory[source], true);
    point.ClearOptionFlags();
    point.SetText(kParameterText, parameterText);
    point.firstSource = static_cast<std::int16_t>(source);
    point.secondSource = -1;
    point.derivedKind = kDerivedTracePoint;
    point.pen.penWidth = PointSize;
    Inventory.Name(i).Clear();
    FinishDerivedEntry(i, RebuildTracePoint(i));
}

void TPlot11Win::AddTaylorPolynomial(int source, int degree, std::string_view parameterText) {
    if (!HasEntry(source) || !Inventory.HasRoom())
        return;
    const PlotItem& from = Inventory[source];
    if (!Approximable(from.derivedKind)) {
        ShowError(kErrNotApproximable);
        return;
    }
    if (from.type != type_code::kExplicit) {
        AddTangentLine(source, parameterText);
        return;
    }
    const int i = ++Inventory.LastIndex;
    PlotItem& taylor = Inventory[i];
    taylor.Init(type_code::kExplicit, 0, kNewEntrySteps);
    taylor.CopyFrom(from, true);
    taylor.ClearOptionFlags();
    taylor.entryCount = static_cast<std::int16_t>(degree);
    taylor.SetText(kParameterText, parameterText);
    taylor.firstSource = static_cast<std::int16_t>(source);
    taylor.secondSource = -1;
    taylor.derivedKind = kDerivedTaylor;
    Inventory.Name(i).Clear();
    if (!FinishDerivedEntry(i, RebuildTaylorPolynomial(i)))
        ShowError(kErrNotUnderstood);
}

void TPlot11Win::AddTangentLine(int source, std::string_view parameterText) {
    if (!HasEntry(source) || !Inventory.HasRoom())
        return;
    const int i = ++Inventory.LastIndex;
    PlotItem& line = Inventory[i];
    line.Assign(Inventory[source], true);
    line.type = Dimension == kDimension3D ? type_code::kSpaceCurve : type_code::kParametric;
    // The line is built in x and y; a polar reading of them would bend it.
    line.polarOption = 0;
    line.entryCount = 1;
    line.SetText(kParameterText, parameterText);
    line.firstSource = static_cast<std::int16_t>(source);
    line.secondSource = -1;
    line.derivedKind = kDerivedTangentLine;
    const Real h = Dimension == kDimension3D ? kTangentHalfRange3D : kTangentHalfRange2D;
    line.rangeMin1 = -h;
    line.rangeMax1 = h;
    Inventory.Name(i).Clear();
    FinishDerivedEntry(i, RebuildTangentLine(i));
}

bool TPlot11Win::RebuildTaylorPolynomial(int i) {
    PlotItem& taylor = Inventory[i];
    if (!HasEntry(taylor.firstSource))
        return false;
    ParseResult parsed = Parse(taylor.texts[kParameterText]);
    if (parsed.code != 0 || !parsed.tree)
        return false;
    const ExprNode* a = parsed.tree.get();
    const ExprNode* f0 = Inventory[taylor.firstSource].trees[1].get();
    if (!f0)
        return false;
    // The curve's x tree, as the source's own; then
    // T(X) = f(a) + (X - a)(f'(a) + (X - a)(f''(a)/2! + ... + (X - a) f^(d)(a)/d!)): each step
    // fills the hole with one level and leaves a new hole inside it.
    taylor.trees[0] = Copy(Inventory[taylor.firstSource].trees[0].get());
    taylor.trees[1] = Num(0);
    ExprNode* hole = taylor.trees[1].get();
    TreePtr f = Copy(f0);
    Real c = 1;
    bool ok = true;
    for (int k = 0; k < taylor.entryCount && ok; ++k) {
        const TreePtr g = At(f.get(), kVarX, a);
        BuildTaylorStep(hole, a, g.get(), c);
        hole = hole->left->right;
        c /= k + 1;
        TreePtr derivative;
        ok = Differentiate(f.get(), kVarX, derivative);
        f = std::move(derivative);
    }
    if (!ok || !f)
        return false;
    const TreePtr last = At(f.get(), kVarX, a);
    TakeOver(hole, ScaleTree(c, last.get()));
    MakeDerivatives(i);
    MakeCurvature(i);
    DescribeEntry(i);
    return true;
}

bool TPlot11Win::RebuildTangentLine(int i) {
    PlotItem& line = Inventory[i];
    if (!HasEntry(line.firstSource))
        return false;
    ParseResult parsed = Parse(line.texts[kParameterText]);
    if (parsed.code != 0 || !parsed.tree)
        return false;
    const ExprNode* a = parsed.tree.get();
    const auto& s = Inventory[line.firstSource].trees;
    const int axes = Dimension == kDimension3D ? 3 : 2;
    for (int k = 0; k < axes; ++k)
        if (!s[k] || !s[4 + k])
            return false;
    const TreePtr t = Leaf(kVarT);
    for (int k = 0; k < 3; ++k)
        line.trees[k].reset();
    for (int k = 0; k < axes; ++k) {
        const TreePtr point = At(s[k].get(), kVarT, a);
        const TreePtr velocity = At(s[4 + k].get(), kVarT, a);
        line.trees[k] = Own(BuildMulAdd(velocity.get(), t.get(), point.get()));
    }
    if (Dimension != kDimension3D)
        line.trees[2] = Own(BuildSumOfSquares(line.trees[0].get(), line.trees[1].get()));
    MakeDerivatives(i);
    MakeCurvature(i);
    DescribeEntry(i);
    return true;
}

bool TPlot11Win::RebuildTracePoint(int i) {
    PlotItem& point = Inventory[i];
    if (!HasEntry(point.firstSource))
        return false;
    ParseResult parsed = Parse(point.texts[kParameterText]);
    if (parsed.code != 0 || !parsed.tree)
        return false;
    const ExprNode* a = parsed.tree.get();
    const PlotItem& source = Inventory[point.firstSource];
    const bool explicitCurve = source.type == type_code::kExplicit;
    const NodeCode v = explicitCurve ? kVarX : kVarT;
    const int axes = Dimension == kDimension3D ? 3 : 2;
    // Only the point's coordinates: nothing of the curve's other trees stays with it.
    for (TreePtr& tree : point.trees)
        tree.reset();
    for (int k = 0; k < axes; ++k) {
        const TreePtr x = explicitCurve && k == 0 ? Leaf(kVarX) : Copy(source.trees[k].get());
        point.trees[k] = At(x.get(), v, a);
        point.SetText(k, source.texts[k]);
    }
    if (explicitCurve)
        point.SetText(0, point.texts[kParameterText]);
    DescribeEntry(i);
    return true;
}
