/*
 * Computes how animated variables and recorded photos advance from frame to frame. PlanAnimation
 * fills an AnimationPlan, which StepAnimation then applies to the variables once per frame; keys
 * and limit reversals change the increments inside that plan, so it has to live as long as the
 * run. RealTimeClock and PhotoPlayer keep their own state between calls.
 */
#include "graphcore/AnimationSteps.h"

#include <algorithm>
#include <cmath>

#include "base/Clock.h"
#include "platform/Messages.h"

namespace {

constexpr Real kTinyRange = 1e-16L;
// Below this share of a step a value is rounding beside zero.
constexpr Real kZeroOfSteps = 1e-9L;
constexpr Real kSpeedFactor = 1.25L;
// The inverse of 1.25, so S followed by L restores the speed unless a limit cut it.
constexpr Real kSlowFactor = 0.8L;
// 24 * 60 * 60 * 100.
constexpr std::int32_t kHundredthsPerDay = 8640000;
constexpr std::int32_t kPhotoDelayStep = 5;
constexpr int kSpace = ' ';
constexpr int kKeyFaster = 'S';
constexpr int kKeySlower = 'L';
constexpr int kKeyPause = 'P';

} // namespace

AnimationPlan PlanAnimation(const VarTable& vars, int slot, bool reverse, Real speed,
                            std::int32_t steps, const SliderLinks& links, Real timeStep) {
    AnimationPlan plan;
    plan.reverse = reverse;
    const Real n = static_cast<Real>(std::max<std::int32_t>(steps, 1));
    plan.step[0] = timeStep;
    for (int i = 1; i < VarTable::kSlots; ++i) {
        const Real d = speed * (vars.upper[i].re - vars.lower[i].re) / n;
        // With limits 0 and 10, speed 1 and 100 steps the increment is 0.1; with equal limits it
        // is 1 / 100, so the slot still has a nonzero step.
        plan.step[i] = d < kTinyRange ? 1 / n : d;
    }
    // The plan keeps first 0 and last -1 here, so loops from first to last do nothing.
    if (slot < 0 || slot >= kAnimatedSlotCount)
        return plan;
    for (int i = 0; i < kAnimatedSlotCount; ++i)
        plan.animated[i] = i == slot || (links[i] && links[slot]);
    plan.first = slot;
    plan.last = slot;
    for (int i = 0; i < kAnimatedSlotCount; ++i) {
        if (plan.animated[i]) {
            plan.first = std::min(plan.first, i);
            plan.last = std::max(plan.last, i);
        }
    }
    return plan;
}

Real NextSliderValue(Real value, Real& step, Real lower, Real upper, bool reverse) {
    Real v = value + step;
    // The steps add up their rounding: the frame meant to be zero lands a few units of the last
    // place beside it, and a curve scaled by the value would be drawn for a tiny value of one
    // sign, not for zero.
    if (std::abs(v) <= std::abs(step) * kZeroOfSteps)
        v = 0;
    // Tested after the snap to zero, so rounding cannot push a value past a limit of 0. With
    // reverse, 9.5 plus 1 against an upper limit of 10 gives 9.5 again and step -1; the next frame
    // is 8.5.
    if (v > upper) {
        if (reverse) {
            v -= step;
            step = -step;
        } else {
            v = lower;
        }
    }
    if (v < lower) {
        if (reverse) {
            v -= step;
            step = -step;
        } else {
            v = upper;
        }
    }
    return v;
}

void StepAnimation(AnimationPlan& plan, VarTable& vars) {
    for (int i = plan.first; i <= plan.last; ++i) {
        // Linked slots need not be adjacent: with 1 and 5 moving, 2 to 4 lie in the range but stay
        // put.
        if (!plan.animated[i])
            continue;
        Real& v = vars.values[i].re;
        v = i == 0 ? v + plan.step[0]
                   : NextSliderValue(v, plan.step[i], vars.lower[i].re, vars.upper[i].re,
                                     plan.reverse);
    }
}

Real ValidAnimationSpeed(Real speed) {
    // Clamp would hand a NaN through, since its comparisons are all false.
    if (std::isnan(speed))
        return 1;
    return std::clamp(speed, kMinAnimationSpeed, kMaxAnimationSpeed);
}

Real ScaledAnimationSpeed(Real speed, bool faster) {
    return ValidAnimationSpeed(speed * (faster ? kSpeedFactor : kSlowFactor));
}

AnimationKey ApplyAnimationKey(int key, AnimationPlan& plan, Real& speed, bool realTime) {
    if (key == kAbortKey)
        return AnimationKey::Stop;
    if (realTime)
        return AnimationKey::None;
    if (key == kKeyPause)
        return AnimationKey::Pause;
    if (key == kSpace) {
        for (int i = plan.first; i <= plan.last; ++i)
            plan.step[i] = -plan.step[i];
    } else if (key == kKeyFaster || key == kKeySlower) {
        const Real old = ValidAnimationSpeed(speed);
        // The increments follow the ratio of the limited speeds, not the bare factor: from 9, S
        // gives 10 rather than 11.25, and the steps grow by 10 / 9. The old speed is at least 0.1,
        // so the division is sound.
        speed = ScaledAnimationSpeed(old, key == kKeyFaster);
        for (int i = plan.first; i <= plan.last; ++i)
            plan.step[i] *= speed / old;
    }
    return AnimationKey::None;
}

Real RealTimeClock::Tick(std::int32_t now, Real current, Real& step) {
    // Past midnight the start moves back a day: start 8639900 and now 100 give -100, hence 200
    // hundredths elapsed.
    if (now < clock0_ && clock0_ > 0)
        clock0_ -= kHundredthsPerDay;
    const std::int32_t elapsed = now - clock0_;
    const Real distance = std::abs(current - start_);
    // If the frames covered 1 while 2 seconds passed, the step doubles. The test avoids dividing
    // by zero when the value has not moved.
    if (distance > kTinyRange)
        step = step * elapsed * 0.01L / distance;
    return start_ + elapsed * 0.01L;
}

int PhotoPlayer::Next() {
    const int shown = index_;
    index_ += direction_;
    if (index_ < 0) {
        index_ = last_;
        if (reverse_) {
            // With last 3 the order is 0 1 2 3 2 1 0 1; min and max keep a single photo at index
            // 0.
            index_ = std::min(1, last_);
            direction_ = 1;
        }
    } else if (index_ > last_) {
        index_ = 0;
        if (reverse_) {
            index_ = std::max(last_ - 1, 0);
            direction_ = -1;
        }
    }
    return shown;
}

// Capping before adding keeps the sum at 5000 or less without overflow.
void ApplyPhotoDelayKey(int key, std::int32_t& delay) {
    if (key == kKeySlower)
        delay = std::min(delay, kMaxPhotoDelay - kPhotoDelayStep) + kPhotoDelayStep;
    else if (key == kKeyFaster && delay > kPhotoDelayStep)
        delay -= kPhotoDelayStep;
}

std::chrono::nanoseconds PhotoDelaySpan(std::int32_t delay) {
    return BusyDelaySpan(std::min(delay, kMaxPhotoDelay));
}
