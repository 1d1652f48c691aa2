#pragma once
// One line of an ACCELERATORS table: key ("a", "^A", a number or a VK_ name), command id and
// the options VIRTKEY, ASCII, NOINVERT, SHIFT, CONTROL, ALT.
#include "resources/Resources.h"
#include "resources/compiler/ScriptReader.h"

Accelerator ParseAccelerator(Lexer& lex, ScriptReader& in);
