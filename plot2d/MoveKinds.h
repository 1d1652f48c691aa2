#pragma once
// The kinds of plane moves that the reflect, turn and shift tools apply to entries, as their
// dialogs and the moved entries store them.
#include <cstdint>

inline constexpr std::int16_t kKindMirrorLine = 100;
inline constexpr std::int16_t kKindXAxis = 101;
inline constexpr std::int16_t kKindYAxis = 102;
inline constexpr std::int16_t kKindDiagonal = 103;
inline constexpr std::int16_t kKindLine = 104;
inline constexpr std::int16_t kKindPointReflection = 105;
inline constexpr std::int16_t kKindTurn = 106;
inline constexpr std::int16_t kKindShift = 110;
