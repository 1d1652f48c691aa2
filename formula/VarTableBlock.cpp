/*
 * Moves the three slider tables between a VarTable and a document's byte stream. They follow one
 * another with no count or mark between them, so writer and reader must be given the same
 * complexForm. Reading fills a copy first, and the caller's tables change only after all three
 * have arrived whole.
 */
#include "formula/VarTableBlock.h"

#include "base/ByteReader.h"
#include "base/ByteWriter.h"

namespace {

using Table = std::array<Complex, VarTable::kSlots>;

void WriteTable(const Table& table, ByteWriter& out, bool complexForm) {
    for (const Complex& z : table) {
        if (complexForm)
            out.WriteComplex(z);
        else
            out.WriteReal(z.re);
    }
}

void ReadTable(ByteReader& in, bool complexForm, Table& table) {
    for (Complex& z : table)
        z = complexForm ? in.ReadComplex() : Complex{in.ReadReal(), 0};
}

} // namespace

void WriteVarTables(const VarTable& vars, ByteWriter& out, bool complexForm) {
    WriteTable(vars.lower, out, complexForm);
    WriteTable(vars.values, out, complexForm);
    WriteTable(vars.upper, out, complexForm);
}

bool ReadVarTables(ByteReader& in, bool complexForm, VarTable& into) {
    // Starting from a copy keeps the backup and extra slots, which the block does not hold.
    VarTable read = into;
    ReadTable(in, complexForm, read.lower);
    ReadTable(in, complexForm, read.values);
    ReadTable(in, complexForm, read.upper);
    // One check after all 81 numbers decides for the whole block.
    if (!in.Ok())
        return false;
    into = read;
    return true;
}

void AdoptVarTables(const VarTable& read, VarTable& vars) {
    vars.lower = read.lower;
    vars.values = read.values;
    vars.upper = read.upper;
}
