#pragma once
// Compiling the formulas of term items with the window's formula layer.
#include <functional>
#include <vector>

#include "formula/ExprNode.h"
#include "graphcore/PlotSubRec.h"

class TFuncWin;

// Called with every tree made, so that the window marks the letters it uses.
using MarkTreeUsed = std::function<void(const ExprNode& tree)>;

// Parses the four texts of a term item into its four trees; a text that does not parse leaves
// its tree empty. Items without texts are left alone.
void CompileAttachedItem(TFuncWin& win, PlotSubRec& item, const MarkTreeUsed& markUsed);
// Compiles every term item of the list, as the document reader does after reading it.
void CompileAttachedItems(TFuncWin& win, std::vector<PlotSubRec>& items,
                          const MarkTreeUsed& markUsed);
