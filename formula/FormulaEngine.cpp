#include "formula/FormulaEngine.h"

#include <numbers>

FormulaEngine::FormulaEngine() {
    for (int s = 0; s < VarTable::kSlots; ++s) {
        vars.lower[s] = {-10, 0};
        vars.upper[s] = {10, 0};
    }
    vars.values['E' - '@'] = {std::numbers::e_v<Real>, 0};
}

FormulaEngine::~FormulaEngine() = default;
