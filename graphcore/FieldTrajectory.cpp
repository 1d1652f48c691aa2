#include "graphcore/FieldTrajectory.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "base/SpaceGeometry.h"

namespace {

// Added to the field length before dividing by it, so that a zero field gives a finite step.
constexpr Real kLengthFloor = 1e-16L;
// The steps of a flash between two asks whether a look at the keys is due (asking reads the
// clock, which costs about as much as a step).
constexpr std::int64_t kFlashStepsPerAsk = 256;

// Dot3 in line: every step takes several, and Dot3 lies in another library.
Real Dot(const Point3& a, const Point3& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// The steps of a planar field (third component +0) leave out the third terms: they add only
// zeros, which change neither a length nor the sign a reversal test asks for.
template <bool kPlanar>
Real DotOf(const Point3& a, const Point3& b) {
    if constexpr (kPlanar)
        return a.x * b.x + a.y * b.y;
    else
        return Dot(a, b);
}

// v becomes the field at p; the zero vector where it is undefined or not finite.
template <bool kPlanar>
void FieldAt(VectorField& field, const Point3& p, Real t, Point3& v) {
    if (!field.Field(p, t, v) || !(kPlanar ? std::isfinite(v.x) && std::isfinite(v.y) : Finite(v)))
        v = {};
}

// The correctly rounded square root, in line: the library's sqrtl takes a call and a check for
// errno on every step, where the processor's instruction gives the same value.
Real StepRoot(Real a) {
#if defined(__x86_64__) || defined(__i386__)
    Real r;
    __asm__("fsqrt" : "=t"(r) : "0"(a));
    return r;
#else
    return std::sqrt(a);
#endif
}

bool Beyond(Real t, Real limit, Real h) {
    return (h > 0 && t > limit) || (h < 0 && t < limit);
}

// HeunStep, in line in the runs' loops; without conditions the field's Passes is not asked.
template <bool kPlanar>
[[gnu::always_inline]] inline StepOutcome Heun(VectorField& field, const StepRules& rules,
                                               bool conditions, Point3& p, Real& t, Real& h,
                                               Real limit) {
    StepOutcome out{true, false, false};
    const bool viewTest = rules.limits && !rules.mapped;
    out.ok = (!viewTest || field.InView(p)) && (!conditions || field.Passes(p, t));
    if (!out.ok)
        return out;

    const bool watchZero = rules.autonomous && !rules.timeWindow;
    Point3 f1;
    FieldAt<kPlanar>(field, p, t, f1);
    const Real len1 = StepRoot(DotOf<kPlanar>(f1, f1));
    out.stop = watchZero && len1 < rules.zeroVector;
    // An autonomous curve moves about |h| along itself per step; otherwise h is a time scale.
    Real dt = h / (len1 + (rules.autonomous ? kLengthFloor : 1));
    Real next = t + dt;
    bool last = false;
    if (Beyond(next, limit, h)) {
        // A limit already behind the start of the step leaves the point where it is.
        const Real r = std::max<Real>((limit - t) / dt, 0);
        next = r > 0 ? limit : t;
        h *= r;
        dt *= r;
        last = true;
    }
    t = next;

    if (!out.stop) {
        const Point3 k1 = dt * f1;
        const Point3 q = p + k1;
        if (viewTest) // p passed the view test at the start of the step
            out.ok = field.InView(q);
        if (out.ok && conditions)
            out.ok = field.Passes(p, t);
        if (out.ok) {
            Point3 f2;
            FieldAt<kPlanar>(field, q, t, f2);
            if (watchZero)
                out.stop = LengthBelow(f2, rules.zeroVector);
            if (rules.criticalAngle && !out.stop && !rules.timeWindow)
                out.stop = DotOf<kPlanar>(f1, f2) < 0;
            // In the plane the third coordinate moves by p.z + 0.5 (k1.z + dt 0) = q.z.
            const Point3 next = kPlanar ? Point3{p.x + Real(0.5L) * (k1.x + dt * f2.x),
                                                 p.y + Real(0.5L) * (k1.y + dt * f2.y), q.z}
                                        : p + Real(0.5L) * (k1 + dt * f2);
            out.moved = next != p;
            p = next;
        }
    }
    if (last)
        out.ok = false;
    return out;
}

} // namespace

StepOutcome HeunStep(VectorField& field, const StepRules& rules, Point3& p, Real& t, Real& h,
                     Real limit) {
    return Heun<false>(field, rules, true, p, t, h, limit);
}

// The square root is correctly rounded and grows with its argument, so a square clearly below
// or above bound^2 decides without it; only a square within a relative 2^-40 of bound^2, where
// rounding could decide, takes the root.
bool LengthBelow(const Point3& v, Real bound) {
    constexpr Real kMargin = 0x1p-40L;
    const Real square = Dot(v, v);
    if (bound >= 1e-1000L && bound <= 1e1000L) {
        const Real limit = bound * bound;
        if (square < limit * (1 - kMargin))
            return true;
        if (square > limit * (1 + kMargin))
            return false;
    }
    return StepRoot(square) < bound;
}

Real TrajectoryStepSize(Real baseStep, std::int16_t density, bool backwards) {
    Real h = baseStep;
    if (density > 0)
        h = baseStep / density;
    else if (density < 0)
        h = baseStep * -Real(density);
    return backwards ? -h : h;
}

namespace {

// One run in progress.
class Run {
public:
    Run(VectorField& field, const RunSettings& settings, const Point3& start, Real t0,
        TrajectorySink& sink)
        : field_(field), s_(settings), sink_(sink), start_(start), p_(start), t_(t0),
          h_(settings.step), flashTarget_(t0) {}

    RunResult Go() {
        RunResult r;
        r.end = Loop();
        r.last = p_;
        r.t = t_;
        r.key = key_;
        r.steps = steps_;
        return r;
    }

private:
    RunEnd Loop() {
        if (!std::isfinite(h_) || h_ == 0)
            return RunEnd::Ended;
        if (!sink_.Begin(p_, t_) || !field_.Passes(p_, t_))
            return RunEnd::OutsideAtStart;
        const bool flash = s_.flash && s_.flashInterval > 0;
        for (;;) {
            const StepOutcome o = flash ? Flash() : Step();
            if (key_ == kAbortKey)
                return RunEnd::Aborted; // A within a flash's steps
            key_ = sink_.Stepped(p_, t_, o.moved);
            if (travelled_ > s_.loopCheck && s_.rules.autonomous &&
                TaxicabDistance3(p_, start_) < s_.loopTolerance) {
                sink_.Closed(start_);
                return RunEnd::Closed;
            }
            if (o.stop)
                return RunEnd::Stationary;
            if (sink_.Joined())
                return RunEnd::Joined;
            if (key_ == kAbortKey)
                return RunEnd::Aborted;
            if (!o.ok)
                return RunEnd::Ended;
            if (steps_ >= s_.maxSteps)
                return RunEnd::StepLimit;
        }
    }

    StepOutcome Step() {
        ++steps_;
        const StepOutcome o =
            planar_ ? Heun<true>(field_, s_.rules, conditions_, p_, t_, h_, s_.endTime)
                    : Heun<false>(field_, s_.rules, conditions_, p_, t_, h_, s_.endTime);
        travelled_ += std::fabs(h_);
        return o;
    }

    // Steps up to the next flash time; the point there is the flash. The run goes on while
    // the flashes reach their times and the end time lies ahead; a flash cut short by the view
    // or a condition ends it, since no later flash could move.
    StepOutcome Flash() {
        flashTarget_ += h_ > 0 ? s_.flashInterval : -s_.flashInterval;
        const bool lastFlash = !Beyond(s_.endTime, flashTarget_, h_);
        const Real limit = lastFlash ? s_.endTime : flashTarget_;
        const Point3 before = p_;
        Real h = h_;
        StepOutcome o;
        do {
            ++steps_;
            o = planar_ ? Heun<true>(field_, s_.rules, conditions_, p_, t_, h, limit)
                        : Heun<false>(field_, s_.rules, conditions_, p_, t_, h, limit);
            if (steps_ % kFlashStepsPerAsk == 0 && (key_ = sink_.Polled()) == kAbortKey)
                break;
        } while (o.ok && !o.stop && steps_ < s_.maxSteps);
        travelled_ += std::fabs(h);
        return {t_ == limit && !lastFlash, o.stop, p_ != before};
    }

    VectorField& field_;
    const RunSettings& s_;
    TrajectorySink& sink_;
    const bool conditions_ = field_.HasConditions(); // decided once for the run
    const bool planar_ = field_.Planar();
    const Point3 start_;
    Point3 p_;
    Real t_;
    Real h_;
    Real flashTarget_;
    Real travelled_ = 0;
    std::int64_t steps_ = 0;
    int key_ = 0;
};

} // namespace

RunResult RunTrajectory(VectorField& field, const RunSettings& settings, const Point3& start,
                        Real t0, TrajectorySink& sink) {
    return Run(field, settings, start, t0, sink).Go();
}

FamilyPlan FamilyPlan::Of(bool family, std::int16_t steps, Real minimum, Real maximum) {
    if (!family)
        return {};
    return {true, std::abs(int(steps)) + 1, minimum, maximum};
}

Real FamilyPlan::Value(int i) const {
    if (i <= 0 || members <= 1)
        return minimum;
    if (i >= members - 1)
        return maximum;
    return minimum + i * ((maximum - minimum) / (members - 1));
}
