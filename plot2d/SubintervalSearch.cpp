/*
 * Walks the subintervals of an interval as a ring and lets a judge decide on them; the caller's
 * index carries the position from one request to the next. TreeZeroJudge answers with up to two
 * bisections, first of the function and then of its derivative, and checks the function's value at
 * the point found. A stop is tested before and after that work.
 */
#include "plot2d/SubintervalSearch.h"

#include <cmath>

#include "framework/funcwin/FuncWin.h"
#include "plot2d/SearchRun.h"

SearchOutcome SearchSubintervals(Real lo, Real hi, std::int16_t& next, SubintervalJudge& judge) {
    SearchOutcome outcome;
    if (!std::isfinite(lo) || !std::isfinite(hi) || !(hi > lo))
        return outcome;
    if (next < 0 || next >= kSubintervalCount)
        next = 0;
    const Real step = (hi - lo) * kSubintervalFactor;
    int failures = 0;
    for (int examined = 0; examined < kSubintervalCount; ++examined) {
        const Real a = lo + next * step;
        const Real b = a + step;
        Real x = 0;
        const PieceOutcome piece = judge.Judge(a, b, x);
        if (piece == PieceOutcome::Stopped) {
            outcome.code = kSearchStopped;
            return outcome;
        }
        // Moved on before the result is looked at, so the next request does not find an accepted
        // subinterval again at once; a stop has already returned above.
        if (++next >= kSubintervalCount)
            next = 0;
        if (piece == PieceOutcome::Failed)
            ++failures;
        if (piece == PieceOutcome::Accepted && std::isfinite(x)) {
            outcome.code = kSearchFound;
            outcome.x = x;
            return outcome;
        }
    }
    // It takes eleven failures in one request, not ten, to give kSearchTooMany.
    outcome.code = failures > kSearchFailureLimit ? kSearchTooMany : kSearchNotFound;
    return outcome;
}

bool TreeZeroJudge::SmallAt(Real x, Real bound) {
    // The slot's value is put back whether or not the evaluation succeeds.
    const Complex kept = window_.GetVarComplex(slot_);
    Real value = 0;
    const bool small =
        window_.EvaluateAt(f_, slot_, x, value) && std::isfinite(value) && std::fabs(value) < bound;
    window_.SetVarComplex(slot_, kept);
    return small;
}

PieceOutcome TreeZeroJudge::Judge(Real a, Real b, Real& x) {
    if (SearchStopped(window_))
        return PieceOutcome::Stopped;
    const PieceOutcome outcome = Bisect(a, b, x);
    // A stop inside a bisection leaves the subinterval undecided.
    return SearchStopped(window_) ? PieceOutcome::Stopped : outcome;
}

PieceOutcome TreeZeroJudge::Bisect(Real a, Real b, Real& x) {
    const std::int16_t code = window_.SolveNumeric(f_, slot_, a, x, b);
    if (code < 0)
        return PieceOutcome::Failed;
    if (code == kSolveFound)
        return SmallAt(x, acceptBelow_) ? PieceOutcome::Accepted : PieceOutcome::Rejected;
    if (!derivative_ || window_.SolveNumeric(derivative_, slot_, a, x, b) != kSolveFound)
        return PieceOutcome::Rejected;
    return SmallAt(x, touchingBelow_) ? PieceOutcome::Accepted : PieceOutcome::Rejected;
}
