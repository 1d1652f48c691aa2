#pragma once
// The parser's working state in the formula engine: the text being rewritten and the token
// row. Both live only for one call of Parse; they are kept here so that repeated parses
// reuse their storage.
#include <string>
#include <vector>

#include "formula/ParseToken.h"

struct ParserState {
    std::string work;               // the formula text while the text passes rewrite it
    std::vector<ParseToken> tokens; // the token row

    void Clear() {
        work.clear();
        tokens.clear();
    }
};
