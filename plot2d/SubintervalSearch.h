#pragma once
// The search that the zeros, extrema and intersection dialogs share. The interval [lo, hi] is
// cut into 101 equal subintervals; a request examines them one after another, starting with
// the dialog's saved index and moving it past every subinterval it examines, until one gives a
// result. The next request therefore continues behind the last result and, once the end is
// passed, starts again at lo: repeated requests walk through the results in increasing order.
//
// What a subinterval yields is the dialog's business (a judge); TreeZeroJudge is the judge of
// a zero of a formula tree in one variable, with the touching-zero test.
#include <cstdint>
#include <limits>
#include <type_traits>

#include "base/Complex.h"

struct ExprNode;
class TFuncWin;

inline constexpr int kSubintervalCount = 101;
// The width of a subinterval is (hi - lo) times this factor, 1/101 to double precision.
inline constexpr Real kSubintervalFactor = 0.009900990099009901L;
// More subintervals than this failing, and nothing accepted, gives kSearchTooMany.
inline constexpr int kSearchFailureLimit = 10;

// A bound that every finite value lies below.
inline constexpr Real kNoBound = std::numeric_limits<Real>::infinity();

// The window's bisection tolerance for zeros and extrema on [lo, hi]: below the spacing of
// extended reals there, so that each bisection runs to the last bit (it stops after 101
// halvings in any case).
inline Real ZeroTolerance(Real lo, Real hi) {
    return (hi - lo) * 1e-22L;
}
// The bound on |f| at a touching zero found on [lo, hi].
inline Real TouchingTolerance(Real lo, Real hi) {
    return (hi - lo) * 1e-16L;
}

// The codes of a search, as the dialogs show them.
inline constexpr std::int16_t kSearchNotFound = 0;
inline constexpr std::int16_t kSearchFound = 1;
inline constexpr std::int16_t kSearchTooMany = 10;
// The key A (or a close of the window) ended the search.
inline constexpr std::int16_t kSearchStopped = 65;

enum class PieceOutcome {
    Accepted, // the subinterval holds a result
    Rejected, // nothing here
    Failed,   // nothing here, and counted: a zero end point without a change of sign
    Stopped,  // the search was stopped: this subinterval is examined again by the next request
};

// Judges one subinterval [a, b]; on Accepted it has written the result into x.
class SubintervalJudge {
public:
    virtual PieceOutcome Judge(Real a, Real b, Real& x) = 0;

protected:
    ~SubintervalJudge() = default;
};

struct SearchOutcome {
    std::int16_t code = kSearchNotFound;
    Real x = 0; // the accepted result; meaningful only when found
};

// One request: at most 101 subintervals from index next (0..100, moved on and wrapped after
// each one examined). An interval that is empty, reversed or not finite is not searched: not
// found, next unchanged. A judge that says Stopped ends the request with kSearchStopped.
SearchOutcome SearchSubintervals(Real lo, Real hi, std::int16_t& next, SubintervalJudge& judge);

// A callable PieceOutcome(Real a, Real b, Real& x) that judges one subinterval.
template <class F>
concept PieceJudgeFunction = std::is_invocable_r_v<PieceOutcome, F&, Real, Real, Real&>;

// The same with such a callable as the judge.
template <PieceJudgeFunction F>
SearchOutcome SearchSubintervals(Real lo, Real hi, std::int16_t& next, F&& judge) {
    struct Adapter final : SubintervalJudge {
        explicit Adapter(F& f) : f_(f) {}
        PieceOutcome Judge(Real a, Real b, Real& x) override { return f_(a, b, x); }
        F& f_;
    } adapter(judge);
    return SearchSubintervals(lo, hi, next, static_cast<SubintervalJudge&>(adapter));
}

// A zero of the tree f in the variable of slot, found by the window's bisection in each
// subinterval:
// - a change of sign that closed on x is accepted when f is defined and finite at x and
//   |f(x)| lies below acceptBelow;
// - where the sign does not change (or the bracket closed on a pole or jump), a touching zero:
//   the derivative changes sign at x, f is defined there and |f(x)| lies below touchingBelow;
// - an end point that is a zero without a change of sign fails the subinterval;
// - the search the window is busy in was stopped (SearchStopped): Stopped.
// The caller sets the window's solver tolerance before the search.
class TreeZeroJudge final : public SubintervalJudge {
public:
    TreeZeroJudge(TFuncWin& window, ExprNode* f, ExprNode* derivative, unsigned slot,
                  Real acceptBelow, Real touchingBelow)
        : window_(window), f_(f), derivative_(derivative), slot_(slot), acceptBelow_(acceptBelow),
          touchingBelow_(touchingBelow) {}

    PieceOutcome Judge(Real a, Real b, Real& x) override;

private:
    // The judgement of the subinterval by the bisections.
    PieceOutcome Bisect(Real a, Real b, Real& x);
    // f is defined and finite at x and smaller in magnitude than the bound.
    bool SmallAt(Real x, Real bound);

    TFuncWin& window_;
    ExprNode* f_;
    ExprNode* derivative_; // null: no touching-zero test
    unsigned slot_;
    Real acceptBelow_;
    Real touchingBelow_;
};
