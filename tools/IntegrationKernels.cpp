#include "tools/IntegrationKernels.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

#include "base/Random.h"
#include "formula/EvaluatorSample.h"
#include "formula/IntegrandValue.h"
#include "graphcore/PlotWin.h"
#include "graphcore/TrajectoryPainter.h"

namespace {

constexpr Real kSixth = 1.0L / 6;
constexpr Real kKernelUndefined = std::numeric_limits<Real>::quiet_NaN();
// Strips between two asks whether a look at the keys is due: asking reads the clock, which costs
// about as much as an evaluation.
constexpr std::uint32_t kStripsPerAsk = 16;

// One integration from start to end: samples the integrand, through its per-sample program,
// polls the stop key between strips and gives the window's variables back as it found them. It
// keeps its own copy of them, as a SavedVariables scope does, so it nests inside one.
class Integration {
public:
    Integration(TPlotWin& w, ExprNode* f)
        : w_(w), f_(f), vars_(w.Engine().vars), values_(vars_.values), extra_(vars_.extra),
          keys_(w) {
        w.ResetAbort(); // new work: long loops inside the integrand may run again
    }
    ~Integration() {
        vars_.values = values_;
        vars_.extra = extra_;
    }
    Integration(const Integration&) = delete;
    Integration& operator=(const Integration&) = delete;

    // f with the slot's variable at (x, 0) as every integral takes it (IntegrandAt): its limit
    // where it has no value but one, approached inside the span (or the outer span of a double
    // integral); 0 where it has neither, NaN where it is too large for the numbers. The key A
    // pressed inside a long loop of the integrand ends the integration.
    Real At(unsigned slot, Real x, const SampleSpan& span) {
        Real value = 0;
        if (IntegrandAt(w_.Engine(), f_, Slot(slot), x, span, value,
                        outer_.variable ? &outer_ : nullptr))
            valued_ = true;
        else if (Running() && w_.Aborted())
            code_ = kIntegrationStopped;
        return value;
    }
    // The real part of the slot; its imaginary part stays.
    void SetReal(unsigned slot, Real x) { Slot(slot).re = x; }
    // The outer variable of a double integral and its span, along which a sample without a
    // value is approached where the inner variable gives no limit.
    void SetOuter(unsigned slot, const SampleSpan& span) { outer_ = {&Slot(slot), span}; }
    // After a strip: false once the key A has ended the integration.
    bool Next() {
        if (Running() && ++strips_ % kStripsPerAsk == 0 && keys_.Poll() == kAbortKey)
            code_ = kIntegrationStopped;
        return Running();
    }
    // Until the key A ends the integration.
    bool Running() const { return code_ == kIntegrationDone; }
    // The code of the integration that gave the results: 65 when the key A stopped it; 102
    // when no sample had a value or a result is no finite number; else 0.
    std::uint16_t Outcome(std::span<const Real> results) const {
        if (code_ != kIntegrationDone)
            return code_;
        const bool finite =
            std::all_of(results.begin(), results.end(), [](Real r) { return std::isfinite(r); });
        return valued_ && finite ? kIntegrationDone : kErrNotIntegrable;
    }

private:
    Complex& Slot(unsigned slot) {
        return slot < VarTable::kSlots ? vars_.values[slot] : vars_.extra[slot - VarTable::kSlots];
    }

    TPlotWin& w_;
    SampleProgram f_;
    VarTable& vars_;
    const decltype(VarTable::values) values_;
    const decltype(VarTable::extra) extra_;
    StepKeys keys_;
    std::uint16_t code_ = kIntegrationDone;
    bool valued_ = false; // a sample had a value of its own or a limit
    CrossSpan outer_;
    std::uint32_t strips_ = 0;
};

// Whether the tree, slot, strip count and limits can be integrated: 0, or the error code.
std::uint16_t CheckPlan(const ExprNode* f, unsigned slot, std::int32_t n, RealRange r) {
    if (f == nullptr || slot >= VarTable::kSlots + VarTable::kExtra)
        return kErrNotIntegrable;
    if (n < 1 || !std::isfinite(r.from) || !std::isfinite(r.to) || !std::isfinite(r.to - r.from))
        return kErrStripsOutOfRange;
    return kIntegrationDone;
}

Real StripWidth(RealRange r, std::int32_t n) {
    return (r.to - r.from) / n;
}

// Simpson's rule inside a running integration; the sum is partial when it ended early.
Real Simpson(Integration& run, unsigned slot, std::int32_t n, RealRange r) {
    const Real h = StripWidth(r, n);
    const SampleSpan span = StripSpan(r.from, r.to, h);
    Real xl = r.from;
    Real fl = run.At(slot, xl, span);
    Real sum = 0;
    for (std::int32_t i = 1; i <= n; ++i) {
        const Real xr = StripEnd(r, n, i);
        const Real fm = run.At(slot, (xl + xr) * 0.5L, span);
        const Real fr = run.At(slot, xr, span);
        sum += fl + 4 * fm + fr;
        xl = xr;
        fl = fr;
        if (!run.Next())
            break;
    }
    return sum * h * kSixth;
}

} // namespace

ProgressCaption::ProgressCaption(TPlotWin& w) : run_(w) {
    if (w.AnimationRunning())
        return;
    run_.TakeFocus();
    w.ShowProgress(run_, kProgressAbortWithA);
}

std::uint16_t IntegrateSums(TPlotWin& w, ExprNode* f, unsigned slot) {
    auto& s = w.SumResults;
    const RealRange r{w.SumLeft, w.SumRight};
    const std::int32_t n = w.SumStrips;
    if (const std::uint16_t code = CheckPlan(f, slot, n, r)) {
        s.fill(kKernelUndefined);
        return code;
    }
    s.fill(0);
    Integration run(w, f);
    const Real h = StripWidth(r, n);
    const SampleSpan span = StripSpan(r.from, r.to, h);
    Real x0 = r.from;
    Real f0 = run.At(slot, x0, span);
    for (std::int32_t i = 1; i <= n; ++i) {
        const Real x1 = StripEnd(r, n, i);
        const Real xr = x0 + RandomBetween(0, 1) * h;
        const Real f1 = run.At(slot, x1, span);
        const Real fr = run.At(slot, xr, span);
        const Real fm = run.At(slot, (x0 + x1) * 0.5L, span);
        s[kLeftRule] += f0;
        s[kMidpointRule] += fm;
        s[kRightRule] += f1;
        s[kTrapezoidRule] += f0 + f1;
        s[kSimpsonRule] += f0 + 4 * fm + f1;
        s[kRandomPointRule] += fr;
        x0 = x1;
        f0 = f1;
        if (!run.Next())
            break;
    }
    for (const int rule : {kLeftRule, kMidpointRule, kRightRule, kRandomPointRule})
        s[rule] *= h;
    s[kTrapezoidRule] *= h * 0.5L;
    s[kSimpsonRule] *= h * kSixth;
    const std::uint16_t code = run.Outcome(s);
    if (code == kErrNotIntegrable)
        s.fill(kKernelUndefined);
    return code;
}

std::uint16_t IntegrateSimpson(TPlotWin& w, ExprNode* f, unsigned slot, std::int32_t n,
                               RealRange range, Real& out) {
    out = kKernelUndefined;
    if (const std::uint16_t code = CheckPlan(f, slot, n, range))
        return code;
    Integration run(w, f);
    const Real value = Simpson(run, slot, n, range);
    const std::uint16_t code = run.Outcome({&value, 1});
    if (code != kErrNotIntegrable)
        out = value;
    return code;
}

std::uint16_t FiniteResult(Real value, Real& out) {
    const bool finite = std::isfinite(value);
    out = finite ? value : kKernelUndefined;
    return finite ? kIntegrationDone : kErrNotIntegrable;
}

std::uint16_t IntegrateSimpson2D(TPlotWin& w, ExprNode* f, const DoubleIntegral& p, Real& out) {
    out = kKernelUndefined;
    if (const std::uint16_t code = CheckPlan(f, p.innerSlot, p.innerStrips, p.inner))
        return code;
    const std::int32_t n = p.outerStrips;
    if (const std::uint16_t code = CheckPlan(f, p.outerSlot, n, p.outer))
        return code;
    ProgressCaption caption(w);
    Integration run(w, f);
    const Real h = StripWidth(p.outer, n);
    run.SetOuter(p.outerSlot, StripSpan(p.outer.from, p.outer.to, h));
    // The inner integral at an outer node.
    const auto inner = [&](Real x) {
        run.SetReal(p.outerSlot, x);
        return Simpson(run, p.innerSlot, p.innerStrips, p.inner);
    };
    Real xl = p.outer.from;
    Real gl = inner(xl);
    Real sum = 0;
    for (std::int32_t i = 1; i <= n && run.Running(); ++i) {
        const Real xr = StripEnd(p.outer, n, i);
        const Real gm = inner((xl + xr) * 0.5L);
        const Real gr = inner(xr);
        sum += gl + 4 * gm + gr;
        xl = xr;
        gl = gr;
        if (!run.Next())
            break;
    }
    const Real value = sum * h * kSixth;
    const std::uint16_t code = run.Outcome({&value, 1});
    if (code != kErrNotIntegrable)
        out = value;
    return code;
}
