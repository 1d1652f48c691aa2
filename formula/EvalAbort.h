#pragma once
// Abort hook for long evaluations: SUM, PROD, ITER and BINOM with huge counts poll it every
// few thousand steps so that the user can stop them.

struct EvalAbort {
    static constexpr unsigned kPollInterval = 4096; // loop steps between two polls

    // Asked every kPollInterval loop steps; true means stop. Empty: never stops.
    bool (*poll)(void* context) = nullptr;
    void* context = nullptr;

    // Set when the hook asked to stop. While set, every long loop gives an undefined result at
    // its next poll without asking the hook again; the caller that starts new work clears it.
    bool aborted = false;

    // Loop steps counted across nested loops and evaluations.
    unsigned steps = 0;

    // Set by a caller whose budget ends all work at once (simplification): while aborted, every
    // loop step gives an undefined result, not only the step at the next poll.
    bool stopAtOnce = false;

    // Counts one loop step; true when the loop has to stop now.
    bool Step() {
        if (++steps % kPollInterval != 0)
            return aborted && stopAtOnce;
        if (!aborted && poll != nullptr && poll(context))
            aborted = true;
        return aborted;
    }
};
