#pragma once
// The 27 values of an engine's variable table back as they were when the scope ends, however
// the work inside ends (return, the abort key, an exception). Each scope keeps its own copy, so
// a scope opened inside another one gives back what it found and the outer one still gives back
// what it found; the limits and the extra slots are not touched.
#include "base/ScopedValue.h"
#include "formula/FormulaEngine.h"

class SavedVariables {
public:
    explicit SavedVariables(FormulaEngine& engine) : values_(engine.vars.values) {}

private:
    ScopedValue<decltype(VarTable::values)> values_;
};
