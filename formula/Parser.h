#pragma once
// The formula parser: a formula text becomes an expression tree or a numbered error.
//
// The language: case does not matter; blanks are ignored; round, square and curly brackets
// may be mixed; every letter is a variable; a run of letters that is no keyword is a product
// of single letters read from the left (XPI is X*PI); the multiplication sign may be left
// out between operands; "!" is the factorial; JOINX(f|c, g|d, ..., h) joins pieces.
#include <cstdint>
#include <string_view>

#include "formula/ExprTree.h"

class FormulaEngine;

struct ParseResult {
    std::uint16_t code = 0; // 0 when the text was understood
    TreePtr tree;           // the tree when code is 0; it belongs to the caller
};

// Parses the text with the engine's keywords and mode. Codes (formula/FormulaErrors.h):
// 1 unclear text, 6 a token that may not stand where it stands, 9 nothing to parse,
// 17 beyond the limits, 24 missing data, 101 too many arguments, 108 unpaired brackets.
ParseResult Parse(FormulaEngine& w, std::string_view text);
