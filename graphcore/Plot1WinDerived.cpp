// Entries built from other entries: the vector field of an entry's derivatives and the end
// points of a segment, and what the derivative command accepts.
#include "formula/ExprTree.h"
#include "graphcore/Plot1Win.h"

namespace {

// Builds entries whose formulas come from another entry: a field takes clones of its source's
// derivative trees, and two points take the coordinate texts of a segment. The new entry stores
// its source's index in firstSource, and the rebuild methods read that index back from the entry.
// An add method therefore fills in the references first, then rebuilds, and after that adds the
// label and draws.
constexpr NodeCode kTwoArgumentArg = 191;
constexpr std::int16_t kFieldVectors = 2;
constexpr int kFirstDerivativeTree = 4;
constexpr std::int16_t kEndPointSteps = 50;

} // namespace

void TPlot1Win::AddDerivedGraph(int source) {
    if (!HasEntry(source) || !HasRoom(true))
        return;
    AppendGraph(static_cast<std::uint16_t>(Dimension * 100 + 10), 0, 1);
    const int i = Inventory.LastIndex;
    PlotItem& field = Inventory[i];
    const PlotItem& from = Inventory[source];
    field.boxMin = from.boxMin;
    field.boxMax = from.boxMax;
    field.pen.colourIndex = from.pen.colourIndex;
    field.derivedKind = kDerivedVectorField;
    field.firstSource = static_cast<std::int16_t>(source);
    field.fieldKind = kFieldVectors;
    // The rebuild finds the source through firstSource, so that field must be set by now. On
    // failure the entry just appended is freed and LastIndex steps back over it.
    if (!RebuildDerivedGraph(i)) {
        Inventory[i].Free();
        --Inventory.LastIndex;
        return;
    }
    Inventory.Name(i).Clear();
    UpdateMenuState(true);
    AddGraphLabel();
    DrawNewGraph(i);
}

bool TPlot1Win::RebuildDerivedGraph(int index) {
    PlotItem& field = Inventory[index];
    if (!HasEntry(field.firstSource))
        return false;
    const PlotItem& source = Inventory[field.firstSource];
    // Tree 0 becomes a clone of source tree 4, tree 1 of tree 5 and, in 3D, tree 2 of tree 6.
    // Cloning leaves the source in possession of its own trees.
    for (int k = 0; k < Dimension && k < 3; ++k)
        field.trees[k].reset(CloneTree(source.trees[kFirstDerivativeTree + k].get()));
    if (Dimension != kDimension3D)
        field.trees[2].reset(NewConstantNode(0));
    DescribeEntry(index);
    return true;
}

// Searches the whole tree for the one node code that rules a derivative out. A missing tree or
// child counts as acceptable, which also ends the recursion.
bool TPlot1Win::CanDifferentiate(const ExprNode* tree) {
    if (!tree)
        return true;
    if (tree->code == kTwoArgumentArg)
        return false;
    return CanDifferentiate(tree->left) && CanDifferentiate(tree->right);
}

void TPlot1Win::AddSegmentEndPoints(int segment) {
    // A nonzero polynomial field is the condition for adding end points; it is cleared at the end,
    // so a second call on the same segment adds nothing.
    if (!HasEntry(segment) || !Inventory[segment].polynomial)
        return;
    for (int e = 0; e < 2 && Inventory.HasRoom(); ++e) {
        const int i = ++Inventory.LastIndex;
        const PlotItem& from = Inventory[segment];
        PlotItem& point = Inventory[i];
        point.Init(209, from.pen.colourIndex, kEndPointSteps);
        point.derivedKind = kDerivedSegmentEnd;
        point.firstSource = static_cast<std::int16_t>(segment);
        // Index of the end's first coordinate text: 0 for the first end (texts 0 and 1), 2 for the
        // second (texts 2 and 3).
        point.secondSource = static_cast<std::int16_t>(2 * e);
        point.pen.penWidth = PointSize;
        point.pen.penStyle = 0;
        point.fieldKind = 0;
        point.arrowOption = from.arrowOption;
        Inventory.Name(i).Clear();
        RebuildLinkedPoint(i);
        AddGraphLabel();
        DrawNewGraph(i);
    }
    Inventory[segment].polynomial = 0;
}

bool TPlot1Win::RebuildLinkedPoint(int point) {
    PlotItem& entry = Inventory[point];
    // The old trees go first, so a rebuild that fails leaves the point without coordinates, and
    // EntryPoint then reports false for it.
    entry.trees[0].reset();
    entry.trees[1].reset();
    if (!HasEntry(entry.firstSource))
        return false;
    const PlotItem& segment = Inventory[entry.firstSource];
    const int k = entry.secondSource;
    if (k < 0 || k + 1 >= kFormulaCount)
        return false;
    // Both texts are parsed before either tree is stored, so the point receives both coordinates
    // or neither.
    ParseResult x = Parse(segment.texts[k]);
    ParseResult y = Parse(segment.texts[k + 1]);
    if (x.code >= 1 || y.code >= 1)
        return false;
    entry.trees[0] = std::move(x.tree);
    entry.trees[1] = std::move(y.tree);
    MakeTypeTrees(point);
    DescribeEntry(point);
    return true;
}

bool TPlot1Win::EntryPoint(int index, Point3& out) {
    if (!HasEntry(index))
        return false;
    PlotItem& entry = Inventory[index];
    const int count = Dimension == kDimension3D ? 3 : 2;
    Real values[3] = {0, 0, 0};
    // Evaluation leaves its result in the root node, from which the real part is taken. Outside 3D
    // the third coordinate stays 0; on failure out is not written.
    for (int k = 0; k < count; ++k) {
        ExprNode* tree = entry.trees[k].get();
        if (!tree || !Evaluate(tree))
            return false;
        values[k] = tree->value.re;
    }
    out = {values[0], values[1], values[2]};
    return true;
}
