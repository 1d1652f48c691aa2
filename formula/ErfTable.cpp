/*
 * Fills the table from std::erf, so entry 50 holds erf(0.5); concurrent first calls wait for one
 * fill.
 */
#include "formula/ErfTable.h"

#include <cmath>

namespace {

std::array<Real, kErfTableSize> MakeErfTable() {
    std::array<Real, kErfTableSize> t{};
    for (int k = 0; k < kErfTableSize; ++k)
        t[k] = std::erf(Real(k) / 100);
    return t;
}

} // namespace

const std::array<Real, kErfTableSize>& ErfTable() {
    static const std::array<Real, kErfTableSize> table = MakeErfTable();
    return table;
}
