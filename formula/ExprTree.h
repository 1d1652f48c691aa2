#pragma once
// Creating, freeing, copying and rewriting formula trees.
//
// Ownership: a node owns the subtrees of its four links. Operations that take a tree to
// copy from never keep it; every tree they return belongs to the caller. Recursive
// operations visit left, third, right and then the node itself, so a node rewritten by an
// operation is never visited again by it. The fourth link is freed with its node but is
// never copied or visited.
#include <cstdint>
#include <memory>

#include "formula/ExprNode.h"
#include "formula/NodeCodes.h"

// ---- creating and freeing ----

// New node with zero value; takes ownership of the given subtrees.
ExprNode* NewNode(NodeCode code, ExprNode* left = nullptr, ExprNode* right = nullptr);
ExprNode* NewConstantNode(Real x);
ExprNode* NewComplexConstant(const Complex& v);
// Frees the subtrees of all four links, then the node. Accepts an empty tree.
void FreeTree(ExprNode* tree);

struct TreeDeleter {
    void operator()(ExprNode* tree) const { FreeTree(tree); }
};
// Owner of a whole tree for callers that want one.
using TreePtr = std::unique_ptr<ExprNode, TreeDeleter>;

// ---- copying ----

// Deep copy of code, value, ref, aux1, aux2 and the left, right and third subtrees; the
// copy's fourth link is empty, except that a holder node's separate tree is copied too. An
// empty tree gives an empty result.
ExprNode* CloneTree(const ExprNode* tree);
// The copying step of CloneTree into an existing node: dst takes a deep copy of src's
// content; dst's former subtrees are freed (after copying, so src may lie inside dst).
void CloneInto(const ExprNode* src, ExprNode* dst);

// ---- rewriting ----

// dst takes over the whole content of the detached node src (links included); dst's
// former subtrees are freed and src's shell is deleted. src must not lie inside dst.
void TakeOver(ExprNode* dst, ExprNode* src);

// Calls f(node) for every node in post-order (left, third, right, node).
template <class F>
void VisitPostOrder(ExprNode* tree, F&& f) {
    if (!tree)
        return;
    VisitPostOrder(tree->left, f);
    VisitPostOrder(tree->third, f);
    VisitPostOrder(tree->right, f);
    f(*tree);
}

// Every node of the code takes over the content of a fresh copy of the replacement (its
// former subtrees are freed); the inserted copies are not visited. An empty replacement
// changes nothing.
void SubstituteVar(ExprNode* tree, NodeCode code, const ExprNode* replacement);
ExprNode* SubstitutedCopy(const ExprNode* tree, NodeCode code, const ExprNode* replacement);
// Both at once: every node of code1 takes a fresh copy of r1 and every node of code2 one of r2,
// so a copy of either is never rewritten by the other (X, Y -> Y, X swaps them). Both
// replacements must be given.
void SubstitutePair(ExprNode* tree, NodeCode code1, const ExprNode* r1, NodeCode code2,
                    const ExprNode* r2);
// Every node of oldCode becomes a leaf of newCode. Returns the number of nodes replaced.
int ReplaceVarByVar(ExprNode* tree, NodeCode oldCode, NodeCode newCode);
// Every node of oldCode gets newCode; links untouched.
void RecodeNodes(ExprNode* tree, NodeCode oldCode, NodeCode newCode);
// Every node of the code becomes the constant (x, 0).
void ReplaceVarByConstant(ExprNode* tree, NodeCode code, Real x);
// X becomes T and every join (180) becomes 181.
void RenameXToT(ExprNode* tree);
// Translates a graph by s along the variable v: every v becomes v - (copy of s), and the
// break value of every join (180) grows by the value of s's root. An empty s changes nothing.
void ShiftVarInTree(ExprNode* tree, NodeCode v, const ExprNode* s);
// In place: the node becomes 0 - (its former content). The former content, including a
// fourth subtree, moves to the new right child.
void NegateTree(ExprNode* node);

// ---- queries ----

bool ContainsCode(const ExprNode* tree, NodeCode code);
// 6 when the tree contains X or Y (in left, third or right links at any depth), else 0.
std::uint16_t CheckNoXY(const ExprNode* tree);
