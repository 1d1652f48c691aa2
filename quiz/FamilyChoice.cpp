/*
 * Keeps the quiz's choice of families and degrees usable and carries it to and from the settings
 * block. Store writes the flags as letters and the degrees as two numbers. Take reads them back
 * and replaces what it cannot use, so a choice it has loaded has a family and an ordered degree
 * range within 1..8.
 */
#include "quiz/FamilyChoice.h"

#include <algorithm>

#include "framework/graphbase/SettingsFile.h"

namespace {

constexpr int kMinDegreeSlot = 14;
constexpr int kMaxDegreeSlot = 15;
constexpr std::uint8_t kSet = 'T';
constexpr std::uint8_t kClear = 'F';

} // namespace

bool FamilyChoice::HasFamily() const {
    // Starts behind flag 0, which only permits absolute values and gives PickFamily nothing to
    // draw.
    return std::any_of(flags.begin() + 1, flags.end(), [](std::uint8_t f) { return f != 0; });
}

bool FamilyChoice::ValidDegrees(int minimum, int maximum) {
    return kLowestDegree <= minimum && minimum <= maximum && maximum <= kHighestDegree;
}

void FamilyChoice::SelectAll() {
    flags.fill(1);
    minDegree = kLowestDegree;
    maxDegree = kHighestDegree;
}

void FamilyChoice::Reset() {
    flags.fill(0);
    flags[kFamilyParabola] = 1;
    minDegree = maxDegree = 2;
}

void FamilyChoice::Store(DefaultsBlock& block) const {
    for (int i = 0; i < kFamilyCount; ++i)
        block.b1[static_cast<std::size_t>(i)] = flags[static_cast<std::size_t>(i)] ? kSet : kClear;
    block.b1[kFamilyCount] = 0;
    block.u3[kMinDegreeSlot] = static_cast<std::uint32_t>(minDegree);
    block.u3[kMaxDegreeSlot] = static_cast<std::uint32_t>(maxDegree);
}

void FamilyChoice::Take(const DefaultsBlock& block) {
    for (int i = 0; i < kFamilyCount; ++i)
        flags[static_cast<std::size_t>(i)] = block.b1[static_cast<std::size_t>(i)] == kSet;
    if (!HasFamily())
        flags[kFamilyPolynomial] = 1;
    const auto minimum = static_cast<std::int32_t>(block.u3[kMinDegreeSlot]);
    const auto maximum = static_cast<std::int32_t>(block.u3[kMaxDegreeSlot]);
    // Checked at 32 bits, before the narrowing: 65538 would become 2 as a 16-bit value and pass.
    // One bad end discards both, so 0..5 becomes 2..2.
    const bool valid = ValidDegrees(minimum, maximum);
    minDegree = static_cast<std::int16_t>(valid ? minimum : 2);
    maxDegree = static_cast<std::int16_t>(valid ? maximum : 2);
}
