/*
 * Builds the integrands for volumes of revolution as expression trees. Both builders clone f and
 * g, shift the clones so that the axis lies at 0, and hand the assembled formula to target through
 * TakeOver. An operand needed in several places is copied for each, so no node gets two parents.
 */
#include "formula/RevolutionIntegrands.h"

#include <cmath>
#include <numbers>

#include "formula/ExprTree.h"
#include "formula/FormulaEngine.h"

namespace {

constexpr Real kAxisAtZero = 1e-13L; // smaller axis positions count as 0

ExprNode* Copy(const ExprNode* tree) {
    return CloneTree(tree);
}

ExprNode* Binary(NodeCode code, ExprNode* left, ExprNode* right) {
    return NewNode(code, left, right);
}

ExprNode* Square(ExprNode* a) {
    return NewNode(kSquare, nullptr, a);
}

ExprNode* MinusOneTimes(ExprNode* a) {
    return Binary(kMul, NewConstantNode(-1), a);
}

} // namespace

void BuildShellIntegrand(FormulaEngine& w, ExprNode* target, const ExprNode* f, const ExprNode* g,
                         Real k, bool mirrored) {
    TreePtr upper{Copy(f)};
    TreePtr lower{Copy(g)};
    // The shift has to precede the mirroring, which puts -X for X and so reflects about 0. With k
    // = 2, X = 1 reads f at 3.
    if (std::fabs(k) > kAxisAtZero) {
        TreePtr shifted{Binary(kAdd, Copy(w.templates.x.get()), NewConstantNode(k))};
        SubstituteVar(upper.get(), kVarX, shifted.get());
        SubstituteVar(lower.get(), kVarX, shifted.get());
    }
    ExprNode* height = Binary(kSub, Copy(upper.get()), Copy(lower.get()));
    if (mirrored) {
        const ExprNode* minusX = w.templates.minusX.get();
        TreePtr upperMirror{SubstitutedCopy(upper.get(), kVarX, minusX)};
        TreePtr lowerMirror{SubstitutedCopy(lower.get(), kVarX, minusX)};
        // The union is the sum of both lengths less their overlap, cut at 0 for disjoint spans:
        // [1, 4] and [3, 6] overlap by 4 - 3 = 1, giving 3 + 3 - 1 = 5.
        ExprNode* overlap = Binary(kSub, Binary(kMin, Copy(upper.get()), Copy(upperMirror.get())),
                                   Binary(kMax, Copy(lower.get()), Copy(lowerMirror.get())));
        ExprNode* mirrorHeight = Binary(kSub, Copy(upperMirror.get()), Copy(lowerMirror.get()));
        height = Binary(kAdd, height,
                        Binary(kSub, mirrorHeight, Binary(kMax, NewConstantNode(0), overlap)));
    }
    TakeOver(target, Binary(kMul, NewConstantNode(2 * std::numbers::pi_v<Real>),
                            Binary(kMul, Copy(w.templates.x.get()), height)));
}

void BuildWasherIntegrand(FormulaEngine& w, ExprNode* target, const ExprNode* f, const ExprNode* g,
                          Real k) {
    TreePtr upper{Copy(f)};
    TreePtr lower{Copy(g)};
    if (std::fabs(k) > kAxisAtZero) {
        upper.reset(Binary(kSub, upper.release(), NewConstantNode(k)));
        lower.reset(Binary(kSub, lower.release(), NewConstantNode(k)));
    }
    // An axis inside the region leaves no hole: F = 2, G = -1 gives r = 0, R = 2. Below the axis
    // the roles swap: F = -1, G = -3 gives r = 1, R = 3.
    ExprNode* inner = Binary(kMax, NewConstantNode(0),
                             Binary(kMax, MinusOneTimes(Copy(upper.get())), Copy(lower.get())));
    ExprNode* outer = Binary(kMax, Copy(upper.get()), MinusOneTimes(Copy(lower.get())));
    TakeOver(target, Binary(kMul, NewConstantNode(std::numbers::pi_v<Real>),
                            Binary(kSub, Square(outer), Square(inner))));
}
