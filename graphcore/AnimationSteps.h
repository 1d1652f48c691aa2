#pragma once
// The arithmetic of a parameter animation and of a photo series, apart from any window: the
// per-frame increments, the slots that move together, one frame's move within the slider
// limits, the keys of a run, the clock of a real-time run and the order in which recorded
// photos are played back.
#include <array>
#include <chrono>
#include <cstdint>

#include "base/Complex.h"
#include "formula/VarTable.h"

// "@" and the letters A to W can be animated; X, Y and Z cannot.
inline constexpr int kAnimatedSlotCount = 24;
inline constexpr Real kMinAnimationSpeed = 0.1L;
inline constexpr Real kMaxAnimationSpeed = 10;
// Photos are numbered 0 to at most this index.
inline constexpr int kMaxPhotoIndex = 200;
// The longest wait between two photos of a playback, in busy-delay units.
inline constexpr std::int32_t kMaxPhotoDelay = 5000;

using SliderLinks = std::array<std::uint8_t, kAnimatedSlotCount>;

// What a key asks of a running animation.
enum class AnimationKey { None, Stop, Pause };

struct AnimationPlan {
    // Per-frame increments of slots 0 to 26.
    std::array<Real, VarTable::kSlots> step{};
    std::array<bool, kAnimatedSlotCount> animated{};
    int first = 0;
    int last = -1;
    bool reverse = false;
};

// Slots 1..26 move by speed * (upper - lower) / steps per frame (1 / steps for an empty or
// inverted range); "@" by timeStep. The chosen slot moves, and with it every other slot whose
// link flag is set when the chosen slot's is. steps below 1 count as 1.
AnimationPlan PlanAnimation(const VarTable& vars, int slot, bool reverse, Real speed,
                            std::int32_t steps, const SliderLinks& links, Real timeStep);

// One frame of a slot within [lower, upper]: past a limit the value either stays and the
// direction turns (reverse), or jumps to the other limit. A frame that lands within rounding of
// zero is zero.
Real NextSliderValue(Real value, Real& step, Real lower, Real upper, bool reverse);

// Moves every animated slot's real part one frame; "@" has no limits.
void StepAnimation(AnimationPlan& plan, VarTable& vars);

// The speed after S (faster) or L (slower), kept within the speed range.
Real ScaledAnimationSpeed(Real speed, bool faster);
// A speed from a document within the range; 1 when it is no number.
Real ValidAnimationSpeed(Real speed);

// Space turns every animated slot, S and L change the speed and the increments (not in real
// time, where only A counts), P pauses and A stops.
AnimationKey ApplyAnimationKey(int key, AnimationPlan& plan, Real& speed, bool realTime);

// The clock of a real-time run of "@": seconds since the start, across midnight.
class RealTimeClock {
public:
    RealTimeClock(std::int32_t startHundredths, Real startValue)
        : clock0_(startHundredths), start_(startValue) {}
    // The value of "@" at a timer tick at the time of day now (hundredths of a second); the
    // per-frame step is rescaled so that the frames between ticks follow the clock.
    Real Tick(std::int32_t now, Real current, Real& step);

private:
    std::int32_t clock0_;
    Real start_;
};

// The order in which photos 0..last are shown: cyclic, or back and forth without showing an
// end photo twice; space turns the direction at once.
class PhotoPlayer {
public:
    PhotoPlayer(int last, bool reverse) : last_(last < 0 ? 0 : last), reverse_(reverse) {}
    // The photo to show now; the player moves on to the next one.
    int Next();
    void Turn() { direction_ = -direction_; }

private:
    int last_;
    bool reverse_;
    int index_ = 0;
    int direction_ = 1;
};

// L lengthens and S shortens the wait between photos by 5 units, within 5 and kMaxPhotoDelay.
void ApplyPhotoDelayKey(int key, std::int32_t& delay);
// The wait between photos of a delay in busy-wait units (at most kMaxPhotoDelay of them): as long
// as the busy wait takes on this machine; none for a delay of 0 or less.
std::chrono::nanoseconds PhotoDelaySpan(std::int32_t delay);
