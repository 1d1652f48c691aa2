#pragma once
// The variable table of a graph window: slot s belongs to the letter '@' + s.
#include <array>

#include "base/Complex.h"

struct VarTable {
    static constexpr int kSlots = 27; // '@', A..W, X, Y, Z
    static constexpr int kExtra = 6;  // slots 27..32, read by the node codes 27..32
    static constexpr int kX = 24, kY = 25, kZ = 26;

    std::array<Complex, kSlots> lower;
    std::array<Complex, kSlots> values;
    std::array<Complex, kSlots> upper;
    std::array<Complex, kSlots> backup;
    std::array<Complex, kExtra> extra;
};

// The parameter letters, set by the sliders and named by "@A" in value fields: A to W (X, Y
// and Z are the variables).
inline constexpr char kFirstParamLetter = 'A';
inline constexpr char kLastParamLetter = 'W';
constexpr bool IsParamLetter(int c) {
    return c >= kFirstParamLetter && c <= kLastParamLetter;
}
