#pragma once
// Error codes of the formula engine's text operations; the user sees code k as string-table
// text 400 + k.
#include <cstdint>

inline constexpr std::uint16_t kErrUnclear = 1;       // "unverständlich"
inline constexpr std::uint16_t kErrContradictory = 6; // "widersprüchliche Daten"
inline constexpr std::uint16_t kErrNothingToDo = 9;   // "nichts zu tun"
inline constexpr std::uint16_t kErrOutOfBounds = 17;  // "jenseits der Grenzen"
inline constexpr std::uint16_t kErrMissingData = 24;  // "fehlende Daten"
inline constexpr std::uint16_t kErrTooManyArgs = 101; // "zu viele Argumente"
inline constexpr std::uint16_t kErrBrackets = 108;    // "Klammern nicht paarweise"
