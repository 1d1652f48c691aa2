#pragma once
// The tree passes of the formula parser: the checked token row becomes an expression tree by
// operator precedence, and the tree is tidied: unary minus resolved, ITER and SUM/PROD
// arguments checked, piece separators folded into joins and IFPOS, LG and the inverse
// secant family rewritten.
#include <cstdint>

#include "formula/ExprTree.h"
#include "formula/ParserTokens.h"

struct CodeClasses;

// Builds the tree of a row that CheckTokenSequence accepted. Precedence, from the most
// binding: one-argument functions; unary minus and "^" (grouping from the right); "*" "/";
// "+" "-"; the bar; the join (from the right); SUM, PROD and their halves; the other
// two-argument and list functions. The row is consumed.
std::uint16_t BuildTree(const CodeClasses& cls, TokenRow& row, TreePtr& tree);
// Unary minus of a constant becomes the negated constant, of anything else (-1) * operand.
void ResolveUnaryMinus(ExprNode* tree);
// 17 when an ITER count is not a number from 1 to 2147483647 or a SUM/PROD index is not a
// letter A..Z; stores the rounded ITER count in the node's ref.
std::uint16_t CheckIterAndSum(ExprNode* tree);
// A node of the code whose left operand is a bar a|b takes a as left and b as third link.
void FoldPipes(ExprNode* tree, NodeCode code);
// LOG(b, x) becomes LN(x) / LN(b).
void ExpandLg(ExprNode* tree);
// ARCSEC(u) becomes ARCCOS(1/u); likewise ARCCSC, ARGSECH and ARGCSCH.
void ExpandArcsec(ExprNode* tree);

// All tree passes in order on w.parser.tokens.
std::uint16_t RunTreePasses(const CodeClasses& cls, TokenRow& row, TreePtr& tree);
