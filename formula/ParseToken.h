#pragma once
// One token of the parser's token row, and the routines that delete and open gaps in it.
#include <cstdint>
#include <vector>

#include "base/Complex.h"

struct ExprNode;

struct ParseToken {
    Complex value;              // number, constant or join letter index; else zero
    std::uint16_t code = 0;     // character, keyword code, 35 for numbers, 146 unary minus
    std::uint16_t argCount = 0; // argument commas of a two-argument or list function
    ExprNode* node = nullptr;   // the tree node made for the token (not owned)

    // Sets the code and clears the value; argCount and node stay.
    void Init(std::uint16_t newCode) {
        code = newCode;
        value = {};
    }
};

// Deletes the tokens a .. b-1 by moving the tokens b .. last down to a. Does nothing when
// b - a < 1, b > last or the indices lie outside the row. Callers then lower last by b - a.
void ShiftTokens(std::vector<ParseToken>& row, int a, int b, int last);
// Moves the tokens a .. last up by g places, leaving g free tokens from a; the row grows
// when it has no room for last + g + 1 tokens. Callers then raise last by g.
void OpenTokenGap(std::vector<ParseToken>& row, int a, int g, int last);
