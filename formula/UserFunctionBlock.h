#pragma once
// The user-function block of a graph document: a u16 count, then one 77-byte record per
// function: the formula (61 bytes, zero-terminated), the name (10 bytes, zero-terminated),
// the u16 argument count and a 4-byte word that carries nothing.
#include <vector>

#include "formula/UserFunctions.h"

class ByteReader;
class ByteWriter;
class FormulaEngine;

// The functions of a document's block as read, before they replace an engine's.
struct UserFunctionBlock {
    std::vector<UserFunction> functions;
};

// Writes the block in list order. More functions than the block's signed count can hold
// mark the writer failed.
void WriteUserFunctions(const FormulaEngine& w, ByteWriter& out);

// Reads the block into `block`. A count of 0 or less reads no function; an argument count
// other than 1 or 2 reads as 1; a formula or name without its zero byte is cut to 60 or 9
// characters. False (the reader in its error state, `block` as it was) when the block is
// truncated.
bool ReadUserFunctions(ByteReader& in, UserFunctionBlock& block);

// Replaces the engine's functions by the block's, in order. Each gets a new id, so an id held
// for one of the old functions finds nothing.
void AdoptUserFunctions(FormulaEngine& w, UserFunctionBlock&& block);
