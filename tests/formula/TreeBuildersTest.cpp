/*
 * Checks the exact tree shape each builder produces by comparing its text form, so a reordered
 * operand or a different grouping fails even where the algebra is equal. Most builders return a
 * new tree or hand several back through output parameters, and Take prints and frees each of
 * these. The in-place builders instead rewrite a node that the test already owns. Operands are
 * passed as borrowed pointers and stay owned by the test throughout.
 */
#include <gtest/gtest.h>

#include <string>

#include "TreeText.h"
#include "formula/ExprTree.h"
#include "formula/TreeBuilders.h"

namespace {

// Owns the five leaves, which must outlive the raw pointers the test takes from them.
struct Operands {
    TreePtr a{NewNode(kVarA)}, b{NewNode(kVarB)}, c{NewNode(kVarC)}, d{NewNode(kVarD)},
        e{NewNode(kVarE)};
};

// Takes ownership of the tree: the text is made first, then owner frees the nodes on return, so
// the caller must not use t afterwards.
std::string Take(ExprNode* t) {
    TreePtr owner{t};
    return TreeText(t);
}

} // namespace

TEST(TreeBuilders, BuildTheirShapesFromCopies) {
    Operands o;
    const ExprNode* a = o.a.get();
    const ExprNode* b = o.b.get();
    const ExprNode* c = o.c.get();
    const ExprNode* d = o.d.get();
    const ExprNode* e = o.e.get();
    const TreeCRef va[3] = {a, b, c};
    // A appears in both vectors, so BuildDot3 has to copy it for each use.
    const TreeCRef vb[3] = {d, e, a};
    struct Case {
        std::string built, expected;
    } cases[] = {
        {Take(ScaleTree(2, a)), "(2*A)"},
        {Take(BuildLerp(kVarT, a, b)), "(((1-T)*A)+(T*B))"},
        {Take(BuildDot2(a, b, c, d)), "((A*B)+(C*D))"},
        {Take(BuildDiff2(a, b, c, d)), "((A*B)-(C*D))"},
        {Take(BuildDot3(va, vb)), "(((A*D)+(B*E))+(C*A))"},
        {Take(BuildScaledProduct(3, a, b)), "(3*(A*B))"},
        {Take(BuildQuotient(a, b)), "(A/B)"},
        {Take(BuildVarPlusProduct(kVarU, kVarV, kVarW)), "(U+(V*W))"},
        {Take(BuildMulAdd(a, b, c)), "((A*B)+C)"},
        {Take(BuildLinearInVar(2, kVarT, -1)), "((2*T)+-1)"},
        {Take(BuildScaledSum(4, a, true, b)), "((4*A)+B)"},
        {Take(BuildScaledSum(4, a, false, b)), "((4*A)-B)"},
        {Take(BuildAddDifference(a, b, c)), "(A+(B-C))"},
        {Take(BuildDiffQuotient(a, b, c, d)), "((A-B)/(C-D))"},
        {Take(BuildLineSolveY(a, b, c)), "((C-(A*X))/B)"},
        {Take(BuildLineThroughPoints(a, b, c, d)), "(B+(((D-B)/(C-A))*(X-A)))"},
        {Take(BuildAddDot2(a, b, c, d, e)), "(A+((B*C)+(D*E)))"},
        {Take(BuildSumOfSquares(a, b)), "(sq(A)+sq(B))"},
        {Take(BuildNorm2(a, b)), "sqrt((sq(A)+sq(B)))"},
        {Take(BuildNorm3(a, b, c)), "sqrt(((sq(A)+sq(B))+sq(C)))"},
    };
    // By now Take has already freed all the built trees, since the strings were made while the
    // array was filled. A builder that linked an operand instead of copying it would have had that
    // leaf freed under the later rows.
    for (const auto& cs : cases)
        EXPECT_EQ(cs.built, cs.expected);
    // The operands are untouched leaves.
    EXPECT_EQ(TreeText(a) + TreeText(b) + TreeText(c), "ABC");
}

TEST(TreeBuilders, MultiOutputBuilders) {
    TreePtr a[3] = {TreePtr{NewNode(kVarA)}, TreePtr{NewNode(kVarB)}, TreePtr{NewNode(kVarC)}};
    TreePtr b[3] = {TreePtr{NewNode(kVarD)}, TreePtr{NewNode(kVarE)}, TreePtr{NewNode(kVarF)}};
    const TreeCRef ra[3] = {a[0].get(), a[1].get(), a[2].get()};
    const TreeCRef rb[3] = {b[0].get(), b[1].get(), b[2].get()};
    // Left uninitialised, so BuildCross3 must set all three entries before Take reads them.
    ExprNode* out[3];
    BuildCross3(out, ra, rb);
    EXPECT_EQ(Take(out[0]), "((B*F)-(C*E))");
    EXPECT_EQ(Take(out[1]), "((C*D)-(A*F))");
    EXPECT_EQ(Take(out[2]), "((A*E)-(B*D))");

    ExprNode *x, *y, *z;
    BuildPolarXY(ra[0], ra[1], x, y);
    EXPECT_EQ(Take(x), "(A*cos(B))");
    EXPECT_EQ(Take(y), "(A*sin(B))");

    // The third operand is the angle from the z axis and the second the angle around it, hence z =
    // A*cos(C).
    BuildSphericalXYZ(ra[0], ra[1], ra[2], x, y, z);
    EXPECT_EQ(Take(x), "((A*sin(C))*cos(B))");
    EXPECT_EQ(Take(y), "((A*sin(C))*sin(B))");
    EXPECT_EQ(Take(z), "(A*cos(C))");
}

TEST(TreeBuilders, InPlaceBuildersRewriteTheGivenNode) {
    TreePtr a{NewNode(kVarA)};
    // The constant 0 is only a placeholder; the builder turns this same node into the root, so the
    // owning pointer stays valid.
    TreePtr node{NewConstantNode(0)};
    BuildSqrtOneMinusSquare(node.get(), a.get());
    EXPECT_EQ(TreeText(node.get()), "sqrt((1-sq(A)))");

    // A nested Newton polynomial: each level is hung into the 0 slot of the one before.
    TreePtr p{NewConstantNode(0)};
    BuildNewtonTerm(p.get(), 0, kVarB, false, 0);
    EXPECT_EQ(TreeText(p.get()), "((X*0)+B)");
    // The root is the sum, its left child the product and that product's right child the 0 slot.
    // Rewriting the slot in place keeps the parent's link intact. Here 2.5 becomes the added term
    // and 1 the shift in X-1, so the whole now stands for 2.5*X + B.
    BuildNewtonTerm(p->left->right, 2.5L, -1, true, 1);
    EXPECT_EQ(TreeText(p.get()), "((X*(((X-1)*0)+2.5))+B)");

    TreePtr b{NewNode(kVarB)};
    TreePtr q{NewConstantNode(0)};
    BuildTaylorStep(q.get(), a.get(), b.get(), 0.5L);
    EXPECT_EQ(TreeText(q.get()), "(((X-A)*0)+(0.5*B))");
    // The same a and b serve both steps, so each step needs its own copies. With the inner 0 still
    // in place the tree equals 0.5*B + 2*B*(X-A).
    BuildTaylorStep(q->left->right, a.get(), b.get(), 2);
    EXPECT_EQ(TreeText(q.get()), "(((X-A)*(((X-A)*0)+(2*B)))+(0.5*B))");
}
