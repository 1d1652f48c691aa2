#pragma once
// Menu bodies: MENUITEM, MENUITEM SEPARATOR and nested POPUP blocks with their options.
#include <vector>

#include "resources/compiler/Model.h"
#include "resources/compiler/ScriptReader.h"

// Reads BEGIN, the items and END into items.
void ParseMenuItems(Lexer& lex, ScriptReader& in, std::vector<RcMenuItem>& items);
