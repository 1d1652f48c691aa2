#pragma once
// The variable tables in a graph document: the lower slider limits, the values and the upper
// slider limits, one after the other. A complex-mode document stores 27 complex numbers per
// table (540 bytes), any other 27 real parts (270 bytes).
#include "formula/VarTable.h"

class ByteReader;
class ByteWriter;

void WriteVarTables(const VarTable& vars, ByteWriter& out, bool complexForm);
// Reads the three tables into `into`; imaginary parts are 0 in the real form. False (the
// reader in its error state, `into` as it was) when the block is cut short.
bool ReadVarTables(ByteReader& in, bool complexForm, VarTable& into);
// The limits and values of `read` into `vars`; the backup and the extra slots stay.
void AdoptVarTables(const VarTable& read, VarTable& vars);
