/*
 * Gives the variable table its starting values and serves it by slot number; in complex mode a
 * write to X or Y carries over to Z, where reads look.
 */
#include "formula/FormulaEngine.h"

#include <numbers>

#include "formula/NodeCodes.h"

FormulaEngine::FormulaEngine() {
    for (int s = 0; s < VarTable::kSlots; ++s) {
        vars.lower[s] = {-10, 0};
        vars.upper[s] = {10, 0};
    }
    vars.values[kVarE - kVarAt] = {std::numbers::e_v<Real>, 0};
}

FormulaEngine::~FormulaEngine() = default;

namespace {

constexpr unsigned kSlotCount = VarTable::kSlots + VarTable::kExtra;

// The slot's value, or null for a slot that does not exist.
template <class Table>
auto Slot(Table& v, unsigned slot) -> decltype(&v.values[0]) {
    if (slot < VarTable::kSlots)
        return &v.values[slot];
    // Slot 27 is extra[0] and slot 32 is extra[5].
    if (slot < kSlotCount)
        return &v.extra[slot - VarTable::kSlots];
    return nullptr;
}

} // namespace

void FormulaEngine::SetVar(unsigned slot, Real x) {
    Complex* s = Slot(vars, slot);
    if (!s)
        return;
    *s = {x, 0};
    // Z is replaced whole, so setting one part zeroes the other: X = 2, then Y = 3 leaves (0, 3),
    // while AddToVar for Y gives (2, 3).
    if (complexMode && slot == VarTable::kX)
        vars.values[VarTable::kZ] = {x, 0};
    else if (complexMode && slot == VarTable::kY)
        vars.values[VarTable::kZ] = {0, x};
}

void FormulaEngine::AddToVar(unsigned slot, Real x) {
    Complex* s = Slot(vars, slot);
    if (!s)
        return;
    s->re += x;
    if (complexMode && slot == VarTable::kX)
        vars.values[VarTable::kZ].re += x;
    else if (complexMode && slot == VarTable::kY)
        vars.values[VarTable::kZ].im += x;
}

Real FormulaEngine::GetVar(unsigned slot) const {
    // Z can also be set through its own slot, which leaves the X and Y slots stale.
    if (complexMode && slot == VarTable::kX)
        return vars.values[VarTable::kZ].re;
    if (complexMode && slot == VarTable::kY)
        return vars.values[VarTable::kZ].im;
    const Complex* s = Slot(vars, slot);
    return s ? s->re : 0;
}
