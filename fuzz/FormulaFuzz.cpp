// Parses arbitrary texts in real and complex mode and evaluates what parses, at a few points.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "formula/Evaluator.h"
#include "formula/FormulaEngine.h"
#include "formula/Keywords.h"
#include "formula/Parser.h"
#include "formula/SavedVariables.h"

namespace {

// Stands in for the user who presses the abort key when a loop runs too long.
std::chrono::steady_clock::time_point inputStart;
bool PressAbortWhenTired(void*) {
    return std::chrono::steady_clock::now() - inputStart > std::chrono::milliseconds(200);
}

FormulaEngine& Engine(bool complexMode) {
    static FormulaEngine engines[2];
    static bool built = false;
    if (!built) {
        engines[1].complexMode = true;
        for (auto& w : engines) {
            BuildKeywordTable(w);
            w.evalAbort.poll = PressAbortWhenTired;
        }
        built = true;
    }
    return engines[complexMode ? 1 : 0];
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const bool complexMode = data[0] & 1;
    std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    FormulaEngine& w = Engine(complexMode);
    // The user's patience starts before parsing (which keeps its evaluations within a budget of
    // its own).
    inputStart = std::chrono::steady_clock::now();
    w.evalAbort.aborted = false;
    ParseResult parsed = Parse(w, text);
    if (parsed.code != 0)
        return 0;
    const SavedVariables saved(w);
    for (Real x : {-2.5L, 0.0L, 1.0L, 3.75L}) {
        w.SetVar(VarTable::kX, x);
        w.SetVar(VarTable::kY, x / 2);
        Evaluate(w, parsed.tree.get());
    }
    return 0;
}
