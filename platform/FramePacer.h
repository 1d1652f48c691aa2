#pragma once
// An animation draws no frame the screen cannot show: before each frame after the first, its
// loop waits for the next refresh tick of the screen its window is on. A loop that pauses
// between its steps (a family shown member by member, a trajectory followed step by step) sleeps
// through its pauses. The wait lets the toolkit
// deliver input all along and ends as soon as a key press waits for the run's polls (or the run
// was ended with A), so that A and the speed keys answer at once; the frame that follows then
// takes the key.
#include <chrono>

class TWindow;

// The time the pacer goes by and its way of letting time pass; tests give their own.
class FrameClock {
public:
    virtual ~FrameClock() = default;
    virtual std::chrono::nanoseconds Now() = 0;
    virtual void Sleep(std::chrono::nanoseconds span) = 0;
};

class TFramePacer {
public:
    // Paces to the refresh rate of the window's screen (60 Hz when the screen does not say); a
    // null clock is the steady clock of the system.
    explicit TFramePacer(const TWindow& window, FrameClock* clock = nullptr);

    // Refresh ticks per second.
    double RefreshRate() const { return rate_; }

    // Returns when the next frame may be drawn: at once for the first frame and after a frame
    // that took a tick or longer, else at the next tick, or earlier when input waits. A frame
    // delay (the wait a user sets between frames) holds the next frame back as long after the
    // start of this one, without keeping the processor busy.
    void WaitForFrame(std::chrono::nanoseconds delay = {});
    // For a loop that computes at its own pace and shows its state now and then: true, once per
    // tick at most, when the screen can show a new frame (then a frame begins); never waits.
    bool FrameDue();
    // A pause of span after the work done since the last call, as long as a busy wait of span
    // would make it, without keeping the processor busy: pauses too short to sleep through are
    // added up and slept together, and time overslept is taken off the next pause, so that a
    // loop of steps keeps the pace a busy wait gives it. Returns false at once, the rest of the
    // pause dropped, when input waits for the loop's polls or the run was ended with A.
    bool Pause(std::chrono::nanoseconds span);

private:
    bool InputWaits() const;

    const TWindow& window_;
    FrameClock& clock_;
    double rate_;
    std::chrono::nanoseconds period_;
    std::chrono::nanoseconds tick_{};
    bool started_ = false;
    // Pause time not slept yet (below 0: overslept).
    std::chrono::nanoseconds owed_{};
};
