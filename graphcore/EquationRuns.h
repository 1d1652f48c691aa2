#pragma once
// Which controls the equation dialog of a graph type has. Four tables per family of types
// (2-D 201-299, 3-D 301-399, maps from 401) list control numbers k in runs ended by -1, one
// run per type code: run (code % 100) - 1. A run ends at its first value that is not positive.
// Control k of a family is edit field 200 + k, check box 270 + k, radio button 250 + k or
// label 280 + k.
#include <bitset>
#include <cstdint>
#include <span>

enum class ControlFamily { Edit, Check, Radio, Label };

inline constexpr int kMaxEditNumber = 36;
inline constexpr int kMaxButtonNumber = 7;
inline constexpr int kMaxLabelNumber = 4;

// The index of the first number of run r: past r ends (-1) from the start; 0 for r < 1.
std::size_t FindIdRun(std::span<const std::int16_t> table, int run);

// The run table of a family for the type code; empty for codes below 201.
std::span<const std::int16_t> RunTable(std::uint16_t code, ControlFamily family);

// The control numbers k the type's run names, for each family.
struct EquationControls {
    std::bitset<kMaxEditNumber + 1> edits;
    std::bitset<kMaxButtonNumber + 1> checks;
    std::bitset<kMaxButtonNumber + 1> radios;
    std::bitset<kMaxLabelNumber + 1> labels;

    static EquationControls ForType(std::uint16_t code);
    bool HasEdit(int k) const { return k > 0 && k <= kMaxEditNumber && edits[k]; }
    bool HasCheck(int k) const { return k > 0 && k <= kMaxButtonNumber && checks[k]; }
    bool HasRadio(int k) const { return k > 0 && k <= kMaxButtonNumber && radios[k]; }
    bool HasLabel(int k) const { return k > 0 && k <= kMaxLabelNumber && labels[k]; }
};
