#pragma once
// The user-function block of a graph document: a u16 count, then one 77-byte record per
// function: the formula (61 bytes, zero-terminated), the name (10 bytes, zero-terminated),
// the u16 argument count and a 4-byte word that carries nothing.
class ByteReader;
class ByteWriter;
class FormulaEngine;

// Writes the block in list order. More functions than the block's signed count can hold
// mark the writer failed.
void WriteUserFunctions(const FormulaEngine& w, ByteWriter& out);

// Replaces the engine's functions by those of the block. A count of 0 or less reads nothing;
// an argument count other than 1 or 2 reads as 1; a formula or name without its zero byte is
// cut to 60 or 9 characters. False (the reader in its error state, the list empty) when the
// block is truncated.
bool ReadUserFunctions(FormulaEngine& w, ByteReader& in);
