#pragma once
// The token passes of the formula parser: the rewritten text is cut into a row of tokens,
// numbers and constants get their values, factorials and argument commas are rewritten and
// the omitted multiplication signs are inserted while every token is checked against its
// neighbours. Each returns 0 or an error code (formula/FormulaErrors.h).
#include <cstdint>
#include <string_view>
#include <vector>

#include "formula/ParseToken.h"

class FormulaEngine;
struct CodeClasses;

using TokenRow = std::vector<ParseToken>;

// One token per byte; the join byte 180 takes the following letter index with it.
std::uint16_t Tokenise(const CodeClasses& cls, std::string_view text, TokenRow& row);
// PI, PHI, PINF, NINF and DEG become constants.
void ConstantsToValues(TokenRow& row);
// Runs of digits and points become constants.
std::uint16_t NumbersToConstants(TokenRow& row);
// "!" becomes FACT before the token or bracket group in front of it.
std::uint16_t FactorialToPrefix(TokenRow& row);
// Argument commas become the code of their function, which leaves the row.
std::uint16_t ResolveArgumentCommas(const CodeClasses& cls, TokenRow& row);
// Inserts omitted "*" signs and checks that every token may stand between its neighbours.
std::uint16_t CheckTokenSequence(const CodeClasses& cls, TokenRow& row);

// All token passes in order on w.parser.work; the row is left in w.parser.tokens.
std::uint16_t RunTokenPasses(FormulaEngine& w);
