/*
 * Checks the operations that build, copy, rewrite and free expression trees. The tests build small
 * trees by hand, apply an operation and compare the printed form, or single fields where the print
 * does not show them. A node owns the nodes it links to, so a whole tree is held by one TreePtr at
 * its root, while the operations take plain pointers and change nodes in place. Printed joins read
 * #code/letter[piece;break value;rest].
 */
#include <gtest/gtest.h>

#include <type_traits>

#include "TreeBuild.h"
#include "TreeText.h"
#include "formula/ExprTree.h"

namespace {

// The piece hangs on the left, the rest on the right and the break value on the third link; ref
// holds the letter's distance from '@', 24 for X and 20 for T. The join owns all three trees
// afterwards.
ExprNode* Join(int letter, ExprNode* piece, ExprNode* breakValue, ExprNode* rest) {
    ExprNode* j = NewNode(kJoin, piece, rest);
    j->third = breakValue;
    j->ref = letter;
    return j;
}
// A literal 0 as break value would be ambiguous between this overload and the pointer one, so
// callers write K(0) for it.
ExprNode* Join(int letter, ExprNode* piece, Real breakValue, ExprNode* rest) {
    return Join(letter, piece, K(breakValue), rest);
}

} // namespace

TEST(ExprTree, EmptyTreesAreAcceptedEverywhere) {
    FreeTree(nullptr);
    EXPECT_EQ(CloneTree(nullptr), nullptr);
    EXPECT_EQ(SubstitutedCopy(nullptr, kVarX, nullptr), nullptr);
    SubstituteVar(nullptr, kVarX, nullptr);
    EXPECT_EQ(ReplaceVarByVar(nullptr, kVarX, kVarT), 0);
    RecodeNodes(nullptr, kVarX, kVarT);
    ReplaceVarByConstant(nullptr, kVarX, 1);
    RenameXToT(nullptr);
    ShiftVarInTree(nullptr, kVarX, nullptr);
    NegateTree(nullptr);
    CloneInto(nullptr, nullptr);
    EXPECT_EQ(CheckNoXY(nullptr), 0);

    // An empty replacement or shift leaves the tree alone.
    TreePtr t{B(kAdd, L(kVarX), K(1))};
    SubstituteVar(t.get(), kVarX, nullptr);
    ShiftVarInTree(t.get(), kVarX, nullptr);
    EXPECT_EQ(TreeText(t.get()), "(X+1)");
}

// A node owns its subtrees: it is copied only by CloneTree and moved only by TakeContent.
static_assert(!std::is_copy_constructible_v<ExprNode> && !std::is_copy_assignable_v<ExprNode>);

TEST(ExprTree, NodesMadeAfterTreesWereFreedStartEmpty) {
    // Freed nodes' storage is reused: what a former node held must not show in a new one.
    for (int round = 0; round < 3; ++round) {
        // The tree fills all four links and the extra fields, so leftovers from it would show in
        // the nodes made below.
        ExprNode* tree = Join(3, NewNode(kAdd, K(7), K(8)), 2.5L, NewNode(kSin, nullptr, K(1)));
        tree->aux1 = tree->aux2 = 9;
        tree->value = {4, 5};
        tree->fourth = K(6);
        FreeTree(tree);
        for (int k = 0; k < 8; ++k) {
            TreePtr n(NewNode(kMul));
            EXPECT_EQ(n->code, kMul);
            EXPECT_EQ(n->value, (Complex{0, 0}));
            EXPECT_EQ(n->ref, 0u);
            EXPECT_EQ(n->aux1 + n->aux2, 0);
            EXPECT_TRUE(n->left == nullptr && n->right == nullptr && n->third == nullptr &&
                        n->fourth == nullptr);
        }
    }
}

TEST(ExprTree, TakeContentMovesTheLinks) {
    TreePtr src{B(kMul, L(kVarX), K(2))};
    src->third = K(4);
    src->ref = 9;
    ExprNode dst;
    dst.TakeContent(*src);
    EXPECT_EQ(dst.ref, 9u);
    EXPECT_EQ(src->code, 0);
    EXPECT_EQ(src->left, nullptr);
    EXPECT_EQ(src->third, nullptr);
    TreePtr moved{NewNode(kAdd)};
    moved->TakeContent(dst); // the tree is freed once, by its new owner
    EXPECT_EQ(TreeText(moved.get()), "(X*2)");
    EXPECT_EQ(dst.right, nullptr);
}

TEST(ExprTree, InitAndMakeConstant) {
    ExprNode n;
    n.ref = 7;
    n.aux1 = n.aux2 = 3;
    n.InitComplex(kVarA, {1, 2});
    EXPECT_EQ(n.code, kVarA);
    EXPECT_EQ(n.value, (Complex{1, 2}));
    EXPECT_EQ(n.ref, 0u);
    EXPECT_EQ(n.aux1 + n.aux2, 0);
    // Init with a real number has to clear the imaginary part that InitComplex left at 2.
    n.Init(kConst, 2.5L);
    EXPECT_EQ(n.value, (Complex{2.5L, 0}));

    TreePtr t{B(kMul, L(kVarX), B(kAdd, K(1), L(kVarY)))};
    t->third = K(4);
    t->MakeConstant({3, -1}); // frees the three subtrees (the leak check sees it)
    EXPECT_EQ(TreeText(t.get()), "(3,-1)");
    EXPECT_EQ(t->left, nullptr);
    EXPECT_EQ(t->third, nullptr);
}

TEST(ExprTree, CloneCopiesEverythingButTheFourthLink) {
    TreePtr src{Join(24, B(kMul, K(2), L(kVarX)), 1.5L, L(kVarY))};
    src->aux1 = 1;
    src->aux2 = 2;
    src->value = {5, 6};
    src->fourth = B(kAdd, L(kVarZ), K(9)); // freed with src, never copied
    src->left->fourth = K(1);

    TreePtr copy{CloneTree(src.get())};
    EXPECT_EQ(TreeText(copy.get()), TreeText(src.get()));
    EXPECT_EQ(TreeText(copy.get()), "#180/24[(2*X);1.5;Y]");
    EXPECT_EQ(copy->value, (Complex{5, 6}));
    EXPECT_EQ(copy->aux1, 1);
    EXPECT_EQ(copy->aux2, 2);
    EXPECT_EQ(copy->fourth, nullptr);
    EXPECT_EQ(copy->left->fourth, nullptr);
    EXPECT_NE(copy->left, src->left);
}

TEST(ExprTree, CloneOfAHolderKeepsItsSeparateTree) {
    TreePtr src{B(kHolder, L(kVarX), L(kVarY))};
    src->fourth = B(kAdd, L(kVarZ), K(9));
    TreePtr copy{CloneTree(src.get())};
    // A holder is the exception to the test above: its fourth tree is cloned too, as a separate
    // copy with its own nodes.
    ASSERT_NE(copy->fourth, nullptr);
    EXPECT_NE(copy->fourth, src->fourth);
    EXPECT_EQ(TreeText(copy->fourth), "(Z+9)");
}

TEST(ExprTree, CloneIntoReplacesContentEvenFromInsideTheDestination) {
    TreePtr dst{B(kAdd, B(kMul, L(kVarX), K(3)), L(kVarY))};
    // The source is a part of the destination, so it must be copied before the old content is
    // freed; otherwise the copy would read freed nodes.
    CloneInto(dst->left, dst.get());
    EXPECT_EQ(TreeText(dst.get()), "(X*3)");

    TreePtr src{B(kSub, K(1), L(kVarA))};
    CloneInto(src.get(), dst.get());
    EXPECT_EQ(TreeText(dst.get()), "(1-A)");
    EXPECT_NE(dst->right, src->right);
}

TEST(ExprTree, SubstituteVarDoesNotRevisitInsertedCopies) {
    // The replacement contains the substituted letter itself: no loop.
    TreePtr repl{B(kAdd, L(kVarX), K(1))};
    TreePtr t{B(kMul, L(kVarX), Join(24, L(kVarX), L(kVarX), L(kVarY)))}; // break value visited too
    // X occurs three times, in the product, the piece and the break value, and each becomes one
    // copy of (X+1). Were the copies searched again, the X inside them would be replaced without
    // end. The join's letter index stays 24.
    SubstituteVar(t.get(), kVarX, repl.get());
    EXPECT_EQ(TreeText(t.get()), "((X+1)*#180/24[(X+1);(X+1);Y])");
    EXPECT_EQ(TreeText(repl.get()), "(X+1)");

    // A node with subtrees can be replaced too; its subtrees are freed.
    TreePtr s{B(kAdd, B(kSin, nullptr, L(kVarX)), K(2))};
    SubstituteVar(s.get(), kSin, repl.get());
    EXPECT_EQ(TreeText(s.get()), "((X+1)+2)");
}

TEST(ExprTree, SubstitutedCopyKeepsTheOriginal) {
    TreePtr t{B(kPow, L(kVarT), K(2))};
    TreePtr repl{B(kMul, K(2), L(kVarU))};
    TreePtr copy{SubstitutedCopy(t.get(), kVarT, repl.get())};
    EXPECT_EQ(TreeText(copy.get()), "((2*U)^2)");
    EXPECT_EQ(TreeText(t.get()), "(T^2)");
}

TEST(ExprTree, RecodingOperations) {
    TreePtr t{B(kAdd, B(kMul, L(kVarX), L(kVarA)), Join(24, L(kVarX), 2, L(kVarA)))};

    TreePtr byVar{CloneTree(t.get())};
    // The count is the number of replaced nodes: A stands in the product and in the rest of the
    // join.
    EXPECT_EQ(ReplaceVarByVar(byVar.get(), kVarA, kVarB), 2);
    EXPECT_EQ(TreeText(byVar.get()), "((X*B)+#180/24[X;2;B])");

    TreePtr byConst{CloneTree(t.get())};
    ReplaceVarByConstant(byConst.get(), kVarA, -4);
    EXPECT_EQ(TreeText(byConst.get()), "((X*-4)+#180/24[X;2;-4])");

    TreePtr renamed{CloneTree(t.get())};
    // Renaming also turns join code 180 into 181, while the letter index stays 24.
    RenameXToT(renamed.get());
    EXPECT_EQ(TreeText(renamed.get()), "((T*A)+#181/24[T;2;A])");

    // RecodeNodes keeps the links: a "*" becomes a "/".
    RecodeNodes(t.get(), kMul, kDiv);
    EXPECT_EQ(TreeText(t.get()), "((X/A)+#180/24[X;2;A])");

    // A replaced node with subtrees becomes a plain leaf.
    TreePtr fn{B(kCos, nullptr, L(kVarX))};
    EXPECT_EQ(ReplaceVarByVar(fn.get(), kCos, kVarZ), 1);
    EXPECT_EQ(TreeText(fn.get()), "Z");
}

TEST(ExprTree, ShiftVarTranslatesVariableAndBreakValues) {
    TreePtr s{K(3)};
    TreePtr t{Join(24, B(kMul, L(kVarX), L(kVarX)), 1, Join(24, L(kVarY), 2, L(kVarX)))};
    // A shift by 3 replaces X by X - 3, so the graph moves to the right and the breaks have to
    // move along: 1 becomes 4 and 2 becomes 5, in the nested join too.
    ShiftVarInTree(t.get(), kVarX, s.get());
    EXPECT_EQ(TreeText(t.get()), "#180/24[((X-3)*(X-3));4;#180/24[Y;5;(X-3)]]");

    // A complex shift adds both parts; joins renamed to 181 keep their break value.
    s->value = {1, 2};
    TreePtr renamed{Join(20, L(kVarT), 1, L(kVarT))};
    renamed->code = kJoinT;
    ShiftVarInTree(renamed.get(), kVarT, s.get());
    EXPECT_EQ(TreeText(renamed.get()), "#181/20[(T-(1,2));1;(T-(1,2))]");
    TreePtr j{Join(24, L(kVarY), 1, L(kVarY))};
    // There is no X to replace here, but the break value still moves: 1 + (1,2) = (2,2).
    ShiftVarInTree(j.get(), kVarX, s.get());
    EXPECT_EQ(TreeText(j.get()), "#180/24[Y;(2,2);Y]");
}

TEST(ExprTree, NegateTreeOnAJoinKeepsLetterIndexAndBreakValue) {
    TreePtr t{Join(24, L(kVarX), 2.5L, L(kVarY))};
    t->aux1 = 1;
    t->fourth = K(8);
    ExprNode* before = t.get();
    // Negation builds 0 - t in place: the join's content moves to a new right child and the root
    // node turns into the minus, so pointers to the root stay valid.
    NegateTree(t.get());
    ASSERT_EQ(t.get(), before);
    EXPECT_EQ(TreeText(t.get()), "(0-#180/24[X;2.5;Y])");
    EXPECT_EQ(t->third, nullptr);
    EXPECT_EQ(t->fourth, nullptr);
    EXPECT_EQ(t->ref, 0u);
    EXPECT_EQ(t->right->aux1, 1);
    ASSERT_NE(t->right->fourth, nullptr); // moved along, still owned and freed
    EXPECT_EQ(t->right->fourth->value.re, 8);
}

// The result is 6 when X or Y occurs and 0 otherwise. In the last case X stands just in the break
// value, so a search of left and right alone would miss it.
TEST(ExprTree, CheckNoXYLooksIntoEveryLink) {
    struct Case {
        ExprNode* tree;
        std::uint16_t expected;
    } cases[] = {
        {K(1), 0},
        {B(kAdd, L(kVarZ), L(kVarT)), 0},
        {B(kAdd, L(kVarY), K(1)), 6},
        {B(kSin, nullptr, B(kMul, K(2), L(kVarX))), 6},
        {Join(20, L(kVarT), K(0), L(kVarT)), 0},
        {Join(20, L(kVarT), L(kVarX), L(kVarT)), 6},
    };
    for (const auto& c : cases) {
        TreePtr owner{c.tree};
        EXPECT_EQ(CheckNoXY(c.tree), c.expected) << TreeText(c.tree);
    }
}
