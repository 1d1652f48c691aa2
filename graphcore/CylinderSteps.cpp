/*
 * Builds formula trees for step functions of g by adding a triangle wave to a straight line, or
 * subtracting it. Both have the slope 1 - 0.5/n up to sign, so they cancel on alternate pieces.
 * Staircase and sample use the wave with opposite signs: one is flat where the other rises.
 */
#include "graphcore/CylinderSteps.h"

#include "graphcore/TreeParts.h"

using namespace tree_parts;

namespace {

constexpr Real kWiden = 1e-13L;

TreePtr Clamp01(TreePtr g) {
    return Node(kMin, Num(1), Node(kMax, Num(0), std::move(g)));
}

// (1/n) ABS(FRAC((n - 0.5) g) - 0.5): a triangle wave of height 0.5/n.
TreePtr TriangleWave(std::int32_t n, const ExprNode* g) {
    TreePtr frac = Fn(kFrac, Mul(Num(n - 0.5L), Copy(g)));
    return Mul(Num(1.0L / n), Fn(kAbs, Sub(std::move(frac), Num(0.5L))));
}

// (1 - 0.5/n) g.
TreePtr Slope(std::int32_t n, const ExprNode* g) {
    return Mul(Num(1 - 0.5L / n), Copy(g));
}

} // namespace

TreePtr BuildClamp01(const ExprNode* g) {
    return Clamp01(Copy(g));
}

TreePtr BuildStaircase(std::int32_t n, const ExprNode* g) {
    // For n = 2 the values at g = 0, 1/3, 2/3, 1 are 0, 1/2, 1/2, 1.
    TreePtr rising = Add(Slope(n, g), Num(0.5L / n));
    return Clamp01(Sub(std::move(rising), TriangleWave(n, g)));
}

TreePtr BuildStaircaseSample(std::int32_t n, const ExprNode* g, std::int32_t mode) {
    TreePtr base;
    // For n = 2, mode 1 goes 0, 0, 1/2, 1/2 at g = 0, 1/3, 2/3, 1.
    if (mode == 1)
        base = Sub(Slope(n, g), Num(0.5L / n));
    else if (mode == 2)
        base = Slope(n, g);
    else
        base = Add(Slope(n, g), Num(0.5L / n));
    return Clamp01(Add(std::move(base), TriangleWave(n, g)));
}

TreePtr BuildRescaleClamp(const ExprNode* g, Real a, Real b) {
    // Bounds that nearly coincide or are reversed would make 1 / (b - a) huge, infinite or
    // negative.
    if (b < a + kWiden)
        return Copy(g);
    return Clamp01(Mul(Num(1 / (b - a)), Sub(Copy(g), Num(a))));
}

TreePtr BuildWindow(const ExprNode* g, const ExprNode* h, Real a, Real b) {
    TreePtr from = Fn(kHvs, Sub(Copy(h), Num(a - kWiden)));
    TreePtr to = Fn(kHvs, Sub(Copy(h), Num(b + kWiden)));
    return Mul(Sub(std::move(from), std::move(to)), Copy(g));
}
