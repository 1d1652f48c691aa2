#pragma once
// Which function families the quiz may draw and the degree range of its polynomials and
// rational functions, with their place in the settings file.
#include <array>
#include <cstdint>

struct DefaultsBlock;

inline constexpr int kFamilyCount = 15; // flag 0 the absolute values, 1..14 the families
inline constexpr int kAbsoluteValues = 0;
inline constexpr int kFamilyPolynomial = 1;
inline constexpr int kFamilyRational = 2;
inline constexpr int kFamilyParabola = 3;
inline constexpr int kFamilySin = 4;
inline constexpr int kFamilyCos = 5;
inline constexpr int kFamilyTan = 6;
inline constexpr int kFamilySec = 7;
inline constexpr int kFamilyCsc = 8;
inline constexpr int kFamilyCot = 9;
inline constexpr int kFamilyExponential = 10;
inline constexpr int kFamilyLogRight = 11; // log(x - c) + d
inline constexpr int kFamilyLogLeft = 12;  // log(c - x) + d
inline constexpr int kFamilyLogBoth = 13;  // log |x - c| + d
inline constexpr int kFamilyPower = 14;
inline constexpr int kLowestDegree = 1;
inline constexpr int kHighestDegree = 8;

struct FamilyChoice {
    std::array<std::uint8_t, kFamilyCount> flags{0, 1}; // polynomials only
    std::int16_t minDegree = 2;
    std::int16_t maxDegree = 2;

    bool Allows(int family) const { return flags[static_cast<std::size_t>(family)] != 0; }
    bool AbsoluteValues() const { return Allows(kAbsoluteValues); }
    // Some family 1..14 is allowed (the absolute values alone are none).
    bool HasFamily() const;
    // 1 <= minimum <= maximum <= 8.
    static bool ValidDegrees(int minimum, int maximum);
    // Every flag, the absolute values too, and degrees 1..8.
    void SelectAll();
    // The special parabola alone, degrees 2..2.
    void Reset();

    // Byte array 1: "T" or "F" per flag, then a 0 byte; 32-bit array 3, slots 14 and 15: the
    // degree range.
    void Store(DefaultsBlock& block) const;
    // The stored choice; no family gives polynomials alone, a broken degree range 2..2.
    void Take(const DefaultsBlock& block);
};
