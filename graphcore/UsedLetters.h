#pragma once
// The used-letter table of a graph window: one flag per tree code, the parameter letters at
// their own codes (64 + letter number: "@" 64, A 65 ... Z 90). A parameter change redraws the
// picture only when its letter is marked.
#include <array>
#include <cstdint>

#include "formula/ExprNode.h"

struct PlotItem;

using UsedLetterTable = std::array<bool, 256>;

// Marks the code of every node of the tree (the fourth links aside), and for a piecewise join
// the letter it compares with. Codes of 256 and more mark nothing.
void MarkUsed(const ExprNode* tree, UsedLetterTable& table);
// Marks the letter of a letter number 0 to 26; other numbers mark nothing.
void MarkLetterNumber(int letter, UsedLetterTable& table);
// Marks what one entry uses: its seven trees, the parameter letter tied to it, the letters of
// a copy with a parameter value put in and of a tangent plane's point, and the trees of the
// term items of equation and sequence entries.
void MarkEntryLetters(const PlotItem& item, UsedLetterTable& table);
