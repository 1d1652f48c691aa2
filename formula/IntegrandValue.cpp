// The limit of an integrand at a sample without a value, by Richardson extrapolation of its
// values at x + h for h halved level by level toward the point (Ridders' tables). A limit is
// taken only where the extrapolations agree closely beside the size of the values: values that
// grow (a pole), drift (a logarithm) or keep swinging (sin(1/x)) never settle, and a point with
// no values close by lies outside the formula's domain.
#include "formula/IntegrandValue.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

constexpr int kLimitLevels = 40;          // halvings of the distance at most
constexpr Real kProbeShare = 1.0L / 1024; // values at reach / 1024: the point is inside the domain
constexpr int kUndefinedLevels = 3;       // as many levels in a row without a value end a search
constexpr int kSettlingLevels = 4;        // levels without a better estimate once one is taken
constexpr Real kTakenError = 1e-6L;       // relative error estimate of a limit that is taken
constexpr Real kFullError = 1e-18L;       // relative error estimate of the numbers' own precision

// What an approach from one side or along one variable found.
enum class Approach { kLimit, kNoLimit, kNoValues };

struct Found {
    Approach approach = Approach::kNoValues;
    Real limit = 0;
    Real scale = 0; // the size of the values that gave it
};

// Whether the integrand, just found undefined at the variable's current value, is so because
// its value, or a part of it, is too large for the number range. It evaluates once more with
// the engine's overflow flag cleared, since the flag may be left over from any earlier
// evaluation.
bool IntegrandOverflows(FormulaEngine& w, const SampleProgram& f) {
    if (!w.overflow)
        return false; // nothing overflowed since the flag was last cleared
    w.overflow = false;
    const bool overflow = !f.Evaluate(w) && w.overflow;
    w.overflow = false;
    return overflow;
}

// An estimate of the limit with its error estimate.
struct Estimate {
    Real value = 0;
    Real error = std::numeric_limits<Real>::infinity();
};

// Ridders' table of values at distances halved from row to row, extrapolated to distance 0:
// row k holds the extrapolations of orders 0 .. k, the leading term of order j shrinking by
// ratio^j from row to row, each with an error estimate.
class Neville {
public:
    explicit Neville(Real ratio) : ratio_(ratio) {}

    void Restart() { rows_ = 0; }
    // The next row, from the value at half the last distance: its estimate with the least error
    // (none in the first row).
    Estimate Add(Real value) {
        row_[0] = value;
        Estimate best;
        Real factor = 1;
        for (int j = 1; j <= rows_; ++j) {
            factor *= ratio_;
            row_[j] = row_[j - 1] + (row_[j - 1] - previous_[j - 1]) / (factor - 1);
            const Real e =
                std::max(std::fabs(row_[j] - row_[j - 1]), std::fabs(row_[j] - previous_[j - 1]));
            if (e < best.error)
                best = {row_[j], e};
        }
        std::copy_n(row_.begin(), rows_ + 1, previous_.begin());
        rows_ = std::min(rows_ + 1, kLimitLevels - 1);
        return best;
    }

private:
    std::array<Real, kLimitLevels> previous_{}, row_{};
    int rows_ = 0;
    Real ratio_;
};

// The search along one variable of the integrand, from the point x of its span.
class LimitSearch {
public:
    LimitSearch(FormulaEngine& w, const SampleProgram& f, Complex& variable)
        : w_(w), f_(f), variable_(variable), saved_(variable), x_(variable.re) {}
    ~LimitSearch() { variable_ = saved_; }
    LimitSearch(const LimitSearch&) = delete;
    LimitSearch& operator=(const LimitSearch&) = delete;

    // From both sides that lie inside the span: a limit where every side with values near the
    // point gives one and they agree; a jump between two sides is no limit.
    Found Along(const SampleSpan& span) {
        const Found right = x_ < span.to ? Side(+1, std::min(span.reach, span.to - x_)) : Found{};
        const Found left =
            x_ > span.from && !Stopped() ? Side(-1, std::min(span.reach, x_ - span.from)) : Found{};
        if (right.approach == Approach::kNoValues)
            return left;
        if (left.approach == Approach::kNoValues)
            return right;
        if (right.approach != Approach::kLimit || left.approach != Approach::kLimit)
            return {Approach::kNoLimit};
        const Real scale =
            std::max({std::fabs(left.limit), std::fabs(right.limit), left.scale, right.scale});
        if (!(std::fabs(right.limit - left.limit) <= kTakenError * scale))
            return {Approach::kNoLimit};
        return {Approach::kLimit, (left.limit + right.limit) * 0.5L, scale};
    }

    bool Stopped() const { return w_.evalAbort.aborted; }

private:
    // The integrand with the variable's real part at t: its value, none, or a value too large
    // for the numbers (which the search takes as growing without bound).
    enum class Sample { kValue, kNone, kTooLarge };
    Sample ValueAt(Real t, Real& v) {
        variable_.re = t;
        w_.overflow = false;
        const bool defined = f_.Evaluate(w_);
        const Real value = f_.Tree()->value.re;
        const bool tooLarge = w_.overflow || (defined && std::isinf(value));
        w_.overflow = false;
        if (defined && std::isfinite(value)) {
            v = value;
            return Sample::kValue;
        }
        return tooLarge ? Sample::kTooLarge : Sample::kNone;
    }

    // From the side d (+1 or -1), from the distance reach toward the point.
    Found Side(int d, Real reach) {
        Real probe = 0;
        const Real near = x_ + d * (reach * kProbeShare);
        if (!(reach > 0) || near == x_)
            return {Approach::kNoValues};
        switch (ValueAt(near, probe)) {
        case Sample::kValue: return Extrapolated(d, reach);
        case Sample::kNone: return {Stopped() ? Approach::kNoLimit : Approach::kNoValues};
        default: return {Approach::kNoLimit};
        }
    }

    // The values at x + d h, h = reach / 2^k, extrapolated to h = 0 in three tables at once:
    // as a series in h (a point where the integrand is smooth from this side), in h^2 (one
    // where it is even about the point, as sin(x)/x at 0, which the table in h reaches with
    // more rounding) and in sqrt(h) (the edge of a root's domain, where the values fall like a
    // root). Each level gives the best estimate of its rows; an estimate counts once the next
    // level's agrees with it, so that two equal values by chance (h ln h at 1/2 and 1/4) are not
    // taken for a limit. The search ends at the precision of the numbers, or some levels after
    // the last better estimate. A level without a value starts the tables again nearer the
    // point.
    Found Extrapolated(int d, Real reach) {
        std::array<Neville, 3> tables{Neville(2), Neville(4), Neville(std::numbers::sqrt2_v<Real>)};
        Estimate last, taken;
        int undefined = 0, settling = 0;
        Real first = 0, scale = 0; // the size of the values
        Real previous = 0;
        bool moved = false; // the values changed from level to level
        Real h = reach;
        for (int k = 0; k < kLimitLevels; ++k, h *= 0.5L) {
            const Real t = x_ + d * h;
            if (t == x_)
                break; // h is below the spacing of the numbers here
            Real v = 0;
            if (const Sample sample = ValueAt(t, v); sample != Sample::kValue) {
                if (sample == Sample::kTooLarge || Stopped())
                    return {Approach::kNoLimit};
                if (++undefined == kUndefinedLevels)
                    break;
                for (Neville& table : tables)
                    table.Restart();
                last = {};
                continue;
            }
            if (undefined > 0 || k == 0) {
                first = std::fabs(v);
                moved = false;
            } else if (v != previous) {
                moved = true;
            } else if (moved) {
                break; // values that moved and now repeat have lost their digits (1 - cos h = 0)
            }
            previous = v;
            undefined = 0;
            Estimate now;
            for (Neville& table : tables)
                if (const Estimate e = table.Add(v); e.error < now.error)
                    now = e;
            scale = std::max(std::fabs(now.value), first);
            const Real agreement =
                std::max({now.error, last.error, std::fabs(now.value - last.value)});
            last = now;
            settling = agreement < taken.error ? 0 : settling + 1;
            if (agreement < taken.error && agreement <= kTakenError * scale)
                taken = {now.value, agreement};
            if (taken.error <= kFullError * scale ||
                (taken.error <= kTakenError * scale && settling >= kSettlingLevels))
                break;
        }
        if (Stopped() || !std::isfinite(taken.value) || !(taken.error <= kTakenError * scale))
            return {Approach::kNoLimit};
        return {Approach::kLimit, taken.value, scale};
    }

    FormulaEngine& w_;
    const SampleProgram& f_;
    Complex& variable_;
    const Complex saved_;
    const Real x_;
};

} // namespace

SampleValue IntegrandWithoutValue(FormulaEngine& w, const SampleProgram& f, Complex& variable,
                                  const SampleSpan& span, const CrossSpan* cross) {
    if (f.Tree() == nullptr)
        return {};
    if (IntegrandOverflows(w, f))
        return {std::numeric_limits<Real>::quiet_NaN(), false};
    Found found;
    {
        LimitSearch along(w, f, variable);
        found = along.Along(span);
        if (along.Stopped())
            return {};
    }
    if (found.approach != Approach::kLimit && cross != nullptr && cross->variable != nullptr) {
        LimitSearch across(w, f, *cross->variable);
        found = across.Along(cross->span);
    }
    if (found.approach != Approach::kLimit)
        return {};
    return {found.limit, true};
}
