#pragma once
// Dialog templates: the header statements (position and size, STYLE, CAPTION, FONT, ...) and
// the controls between BEGIN and END, with each control kind's default style.
#include "resources/compiler/Model.h"
#include "resources/compiler/ScriptReader.h"

// Reads the template after "name DIALOG" (or DIALOGEX when ex is set).
RcDialog ParseDialog(Lexer& lex, ScriptReader& in, const Token& name, bool ex);
