#pragma once
// Abort hook for long evaluations: SUM, PROD, ITER and BINOM with huge counts ask it every few
// thousand steps so that the user can stop them. When the hook looks at the keys is its owner's
// to say (a window's hook asks its run).

struct EvalAbort {
    // Loop steps between two asks: an ask is a call through a pointer, which costs more than a
    // cheap step.
    static constexpr unsigned kStepsPerAsk = 4096;

    // Asked every kStepsPerAsk loop steps; true means stop. Empty: never stops. The hook holds
    // the stop, not the engine: it is asked at every poll, also after it said stop, so that a
    // stop lasts as long as its owner keeps it (a window's stop ends with the run the user
    // stopped, and the next drawing evaluates every loop again).
    bool (*poll)(void* context) = nullptr;
    void* context = nullptr;

    // The last poll said stop (without a hook: set by the caller). A caller tells a stopped
    // evaluation from an undefined one by it.
    bool aborted = false;

    // Loop steps counted across nested loops and evaluations.
    unsigned steps = 0;

    // Set by a caller whose budget ends all work at once (simplification): while aborted, every
    // loop step gives an undefined result, not only the step at the next poll.
    bool stopAtOnce = false;

    // Counts one loop step; true when the loop has to stop now.
    bool Step() {
        if (++steps % kStepsPerAsk != 0)
            return aborted && stopAtOnce;
        if (poll != nullptr)
            aborted = poll(context);
        return aborted;
    }
};
