// Combination entries: made from the base graph, their trees built from copies of the trees
// of f and g at every rebuild.
#include <array>
#include <initializer_list>
#include <string>

#include "formula/ExprTree.h"
#include "formula/TreeBuilders.h"
#include "graphcore/EntryTypeCodes.h"
#include "tools/CombineDlg.h"

using namespace type_code;

namespace {

// Linear search over a short list of codes; an empty list gives false.
bool OneOf(std::uint16_t t, std::initializer_list<std::uint16_t> types) {
    for (std::uint16_t x : types)
        if (x == t)
            return true;
    return false;
}

// The tree positions an arithmetic combination of the type combines.
bool CombinesTree(std::uint16_t t, int k) {
    // Each case lists the types whose tree k is combined. Type 203 stands under 0 and 1, so both
    // its trees are joined; 304 joins 0, 1 and 2; 305 joins only tree 3. A type missing from a
    // list keeps that position empty unless RebuildCombination fills it separately.
    switch (k) {
    case 0: return OneOf(t, {203, 210, 212, 304, 310, 312, 401, 402});
    case 1: return OneOf(t, {201, 203, 210, 212, 304, 310, 312, 402});
    case 2: return OneOf(t, {202, 204, 211, 301, 304, 310, 312});
    case 3: return t == 305;
    default: return false;
    }
}

bool IsArithmetic(std::int16_t kind) {
    // Only these kinds double as node code and as operator character in RebuildCombination, so a
    // new kind may be added here only if its number works as both.
    return OneOf(static_cast<std::uint16_t>(kind),
                 {kCombinePlus, kCombineMinus, kCombineTimes, kCombineDivide, kCombinePower});
}

// The base whose type and settings the combination takes: f, but g when a map f takes a
// parametric curve g (the image of a curve is again a curve).
int BaseOf(const PlotInventory& inv, std::int16_t kind, int f, int g) {
    // A plane map f applied to a parametric curve g gives g, so the result is drawn with the
    // curve's type and settings; two plane maps give f.
    const std::uint16_t tf = inv[f].type, tg = inv[g].type;
    return kind == kCombineCompose && tg == kParametric && (tf == kComplexMap || tf == kPlaneMap)
               ? g
               : f;
}

// The new entry must own its nodes, since the trees of f and g stay with their entries.
TreePtr Copy(const TreePtr& t) {
    return TreePtr(CloneTree(t.get()));
}

// f(G) for the variables (X, Y) or Z of f at the trees of g.
TreePtr At(const TreePtr& f, const TreePtr& gx, const TreePtr& gy) {
    // A missing tree gives an empty result, which leaves that position of the new entry empty
    // instead of failing the rebuild.
    if (!f || !gx || !gy)
        return nullptr;
    // The substitution works in place, so it is done on a copy and the source entry f stays as it
    // is.
    TreePtr t = Copy(f);
    SubstitutePair(t.get(), kVarX, gx.get(), kVarY, gy.get());
    return t;
}

// Puts g into f according to the two types. With f = x^2 and g = sin(x), X in f's tree is replaced
// by g's tree, giving sin(x)^2. A pair of types that matches no branch leaves the trees as
// RebuildCombination cleared them.
void Compose(PlotItem& e, const PlotItem& f, const PlotItem& g) {
    auto& t = e.trees;
    // Tree 1 holds the function value; tree 0 stays empty here and is set to plain X by
    // RebuildCombination afterwards.
    if (f.type == kExplicit && g.type == kExplicit) {
        t[1] = f.trees[1] && g.trees[1]
                   ? TreePtr(SubstitutedCopy(f.trees[1].get(), kVarX, g.trees[1].get()))
                   : nullptr;
    } else if (f.type == kComplexMap && g.type == kComplexMap) {
        t[0] = f.trees[0] && g.trees[0]
                   ? TreePtr(SubstitutedCopy(f.trees[0].get(), kVarZ, g.trees[0].get()))
                   : nullptr;
    } else if (f.type == kPlaneMap && g.type == kPlaneMap) {
        t[0] = At(f.trees[0], g.trees[0], g.trees[1]);
        t[1] = At(f.trees[1], g.trees[0], g.trees[1]);
    } else if (g.type == kParametric && f.type == kPlaneMap) {
        // The curve's two coordinate trees take the places of X and Y, so the result is again a
        // pair of coordinates in the curve's parameter.
        t[0] = At(f.trees[0], g.trees[0], g.trees[1]);
        t[1] = At(f.trees[1], g.trees[0], g.trees[1]);
    } else if (g.type == kParametric && f.type == kComplexMap && f.trees[0]) {
        // z = x(t) + i y(t); the image's coordinates are the parts of F(z).
        TreePtr z(NewNode(kAdd, CloneTree(g.trees[0].get()),
                          NewNode(kMul, NewComplexConstant({0, 1}), CloneTree(g.trees[1].get()))));
        TreePtr image(SubstitutedCopy(f.trees[0].get(), kVarZ, z.get()));
        // Both coordinates need the whole image. The real part takes a clone and the imaginary
        // part then takes the original, so this order matters: after release() the image pointer
        // is empty.
        t[0].reset(NewNode(kRe, nullptr, CloneTree(image.get())));
        t[1].reset(NewNode(kIm, nullptr, image.release()));
    }
}

// lambda g (parallel) or f - lambda g (perpendicular), lambda = (f . g) / (g . g).
void Project(PlotItem& e, const PlotItem& f, const PlotItem& g, int n, bool parallel) {
    // Plain borrowed pointers to the sources' trees. They stay valid because e is a different
    // entry from f and g, which RebuildCombination ensures by requiring lower source indices.
    std::array<const ExprNode*, 3> fs{}, gs{};
    for (int k = 0; k < n; ++k) {
        fs[std::size_t(k)] = f.trees[std::size_t(k)].get();
        gs[std::size_t(k)] = g.trees[std::size_t(k)].get();
        // If one component is missing, the function stops before anything is written to e, so no
        // half-built vector results.
        if (!fs[std::size_t(k)] || !gs[std::size_t(k)])
            return;
    }
    const auto dot = [&](const std::array<const ExprNode*, 3>& a,
                         const std::array<const ExprNode*, 3>& b) {
        return TreePtr(n == 3 ? BuildDot3(a.data(), b.data()) : BuildDot2(a[0], b[0], a[1], b[1]));
    };
    // d is f . g and q is g . g. For f = (3, 4) and g = (1, 0) they are 3 and 1, so lambda is 3;
    // the parallel part is (3, 0) and the perpendicular part (0, 4).
    const TreePtr d = dot(fs, gs), q = dot(gs, gs);
    const TreePtr lambda(BuildQuotient(d.get(), q.get()));
    for (int k = 0; k < n; ++k) {
        // lambda is cloned for every component because each tree owns its nodes. For the
        // perpendicular part the new subtraction node takes over the product through release().
        TreePtr along(NewNode(kMul, CloneTree(lambda.get()), CloneTree(gs[std::size_t(k)])));
        e.trees[std::size_t(k)] =
            parallel ? std::move(along)
                     : TreePtr(NewNode(kSub, CloneTree(fs[std::size_t(k)]), along.release()));
    }
}

// All six component trees must exist; otherwise e is left with empty trees. BuildCross3 hands back
// three raw trees, and e takes ownership of them in the last loop.
void Cross(PlotItem& e, const PlotItem& f, const PlotItem& g) {
    const TreeCRef a[3] = {f.trees[0].get(), f.trees[1].get(), f.trees[2].get()};
    const TreeCRef b[3] = {g.trees[0].get(), g.trees[1].get(), g.trees[2].get()};
    for (int k = 0; k < 3; ++k)
        if (!a[k] || !b[k])
            return;
    ExprNode* out[3] = {nullptr, nullptr, nullptr};
    BuildCross3(out, a, b);
    for (int k = 0; k < 3; ++k)
        e.trees[std::size_t(k)].reset(out[k]);
}

} // namespace

bool IsCombinationKind(std::int16_t kind) {
    return IsArithmetic(kind) || kind == kCombineParallel || kind == kCombinePerpendicular ||
           kind == kCombineCompose || kind == kCombineCross;
}

std::string CombinedText(std::string_view f, char op, std::string_view g) {
    std::string text;
    // The extra 5 characters are four parentheses and the operator: "x^2" and "sin(x)" need 3 + 6
    // + 5 = 14.
    text.reserve(f.size() + g.size() + 5);
    // The parentheses keep each operand whole: x+1 times x-1 becomes (x+1)*(x-1), not x+1*x-1.
    text.append("(").append(f).append(")");
    text.push_back(op);
    text.append("(").append(g).append(")");
    return text;
}

void NewCombination(TPlot11Win& w, std::int16_t kind, int f, int g) {
    // All checks come before the inventory grows, so a refusal here has nothing to undo.
    if (!w.HasEntry(f) || !w.HasEntry(g) || !w.HasRoom(true))
        return;
    const int base = BaseOf(w.Inventory, kind, f, g);
    // The new entry goes behind both sources, which gives it the higher index that
    // RebuildCombination demands.
    const int i = ++w.Inventory.LastIndex;
    const PlotItem& from = w.Inventory[base];
    PlotItem& e = w.Inventory[i];
    e.Init(static_cast<std::int16_t>(from.type), 0, kDefaultStepCount);
    e.CopyFrom(from, true);
    // The copy starts with the base's settings, but items attached to the base and its marked
    // points do not describe the new graph.
    e.FreeAttachedItems();
    e.FreeMarkedPoints();
    w.Inventory.Name(i).Clear();
    // An explicit result has f as its base, and its interval and ranges are then replaced by those
    // of g. This applies to every kind, not only to the substitution.
    if (e.type == kExplicit) {
        const PlotItem& second = w.Inventory[g];
        e.ClearOptionFlags();
        e.fixedInterval = second.fixedInterval;
        e.rangeMin1 = second.rangeMin1;
        e.rangeMax1 = second.rangeMax1;
        e.rangeMin2 = second.rangeMin2;
        e.rangeMax2 = second.rangeMax2;
    }
    e.polarOption = 0; // the copied trees of a curve are cartesian
    // Sources and kind must be stored before RebuildCombination is called, because it reads them
    // from the entry and takes only the index.
    e.firstSource = static_cast<std::int16_t>(f);
    e.secondSource = static_cast<std::int16_t>(g);
    e.derivedKind = kind;
    // On failure the slot is freed first and then given back, so LastIndex again names the entry
    // that was last before.
    if (!RebuildCombination(w, i)) {
        e.Free();
        --w.Inventory.LastIndex;
        return;
    }
    w.AddGraphLabel();
    w.ScanUsedSymbols();
    if (w.Dimension == kDimension3D) {
        // GraphChanged comes before the second box is set, so that box2 takes over the box as it
        // stands after the change.
        w.GraphChanged(i, true);
        e.box2Min = e.boxMin;
        e.box2Max = e.boxMax;
    } else {
        w.DrawNewGraph(i);
    }
    w.UpdateMenuState(true);
}

bool RebuildCombination(TPlot11Win& w, int i) {
    PlotItem& e = w.Inventory[i];
    // Both sources must lie before the entry. This rules out an entry that is its own source,
    // whose trees the reset below would destroy, and lets a pass in rising index order find
    // sources already rebuilt.
    if (!w.HasEntry(e.firstSource) || !w.HasEntry(e.secondSource) || e.firstSource >= i ||
        e.secondSource >= i)
        return false;
    const PlotItem& f = w.Inventory[e.firstSource];
    const PlotItem& g = w.Inventory[e.secondSource];
    const std::int16_t kind = e.derivedKind;
    // Clearing first means that a position which no branch fills ends up empty and does not keep a
    // tree from the last build.
    for (TreePtr& tree : e.trees)
        tree.reset();
    if (kind == kCombineParallel || kind == kCombinePerpendicular) {
        Project(e, f, g, w.Dimension == kDimension3D ? 3 : 2, kind == kCombineParallel);
    } else if (kind == kCombineCross) {
        Cross(e, f, g);
    } else if (kind == kCombineCompose) {
        Compose(e, f, g);
    } else if (IsArithmetic(kind)) {
        // Tree 0 of an explicit entry is copied from f and not combined, so only the function
        // value in tree 1 is joined with g's.
        if (e.type == kExplicit)
            e.trees[0].reset(CloneTree(f.trees[0].get()));
        for (int k = 0; k < 4; ++k) {
            const std::size_t s = std::size_t(k);
            if (!CombinesTree(e.type, k))
                continue;
            // The kind itself is the code of the new node. A tree missing in either source leaves
            // the position empty, while the joined text below is set all the same.
            if (f.trees[s] && g.trees[s])
                e.trees[s].reset(NewNode(static_cast<NodeCode>(kind), CloneTree(f.trees[s].get()),
                                         CloneTree(g.trees[s].get())));
            e.SetText(k, CombinedText(f.texts[s], static_cast<char>(kind), g.texts[s]));
        }
    }
    // Reached with an empty tree 0 after a substitution, for example; the graph then runs over
    // plain X.
    if (e.type == kExplicit && !e.trees[0])
        e.trees[0].reset(NewNode(kVarX));
    // These steps work on the entry by its index, so they follow once its base trees are complete.
    // Curvature is made only for the curve types listed.
    w.MakeTypeTrees(i);
    w.MakeDerivatives(i);
    if (OneOf(e.type, {kExplicit, kPolar, kParametric, kSpaceCurve}))
        w.MakeCurvature(i);
    w.DescribeEntry(i);
    return true;
}
