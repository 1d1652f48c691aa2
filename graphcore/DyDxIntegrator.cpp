/*
 * Advances a solution of dy/dx = F(x, y) step by step. RunDyDx calls DyDxStep, passes the new
 * point to the sink and counts the step once the sink accepts it. A failed step or a refusal ends
 * the loop, and the result keeps the last accepted point.
 */
#include "graphcore/DyDxIntegrator.h"

#include <cmath>
#include <limits>

#include "graphcore/FieldTrajectory.h"

DyDxMethod DyDxMethodOf(std::int16_t code) {
    if (code == 0)
        return DyDxMethod::Euler;
    if (code == 1)
        return DyDxMethod::ModifiedEuler;
    return DyDxMethod::RungeKutta;
}

namespace {

// F at (x, y), false when undefined or not finite.
bool SlopeAt(SlopeField& slope, Real x, Real y, Real& k) {
    return slope.Slope(x, y, k) && std::isfinite(k);
}

} // namespace

bool DyDxStep(SlopeField& slope, DyDxMethod method, Point2& p, Real H, bool infiniteSlope) {
    const Point2 p0 = p;
    // Runge-Kutta works with half steps.
    const Real h = method == DyDxMethod::RungeKutta ? H / 2 : H;
    Real k1 = 0, k2 = 0;
    if (!SlopeAt(slope, p0.x, p0.y, k1))
        return false;
    // This is already Euler's result. F is evaluated there for the other methods and the asymptote
    // test, so an Euler step also fails where F is undefined at its end point.
    p = {p0.x + h, p0.y + h * k1};
    if (!SlopeAt(slope, p.x, p.y, k2))
        return false;
    // The product of the two increments h k1 and h k2. With h = 0.1, k1 = 50 and k2 = -50 it is 5
    // * -5 = -25, so the step is refused.
    if (infiniteSlope && (h * k1) * k2 * h < -1)
        return false;
    switch (method) {
    case DyDxMethod::Euler: break;
    case DyDxMethod::ModifiedEuler: p = {p0.x + H, p0.y + H * (k1 + k2) / 2}; break;
    case DyDxMethod::RungeKutta: {
        Real k3 = 0, k4 = 0;
        if (!SlopeAt(slope, p0.x + h, p0.y + h * k2, k3) ||
            !SlopeAt(slope, p0.x + 2 * h, p0.y + 2 * h * k3, k4))
            return false;
        p = {p0.x + H, p0.y + (H / 6) * (k1 + 2 * k2 + 2 * k3 + k4)};
        break;
    }
    }
    return std::isfinite(p.x) && std::isfinite(p.y);
}

ViewSide SideOfView(const Rect4& box, const Point2& p) {
    if (p.x < box.xMin || p.x > box.xMax)
        return ViewSide::LeftOrRight;
    if (p.y < box.yMin || p.y > box.yMax)
        return ViewSide::AboveOrBelow;
    return ViewSide::Inside;
}

DyDxRunResult RunDyDx(SlopeField& slope, const DyDxRunSettings& settings, const Point2& start,
                      bool going, DyDxSink& sink) {
    DyDxRunResult r{start, 0, 0};
    const std::int64_t count = settings.stepCount >= 2
                                   ? std::min<std::int64_t>(settings.stepCount, settings.maxSteps)
                                   : settings.maxSteps;
    Point2 p = start;
    while (going && r.key != kAbortKey && r.steps < count) {
        const Real x = p.x;
        // The x comparison ends a run whose step is zero or too small to change x at the precision
        // of Real.
        going = DyDxStep(slope, settings.method, p, settings.step, settings.infiniteSlope) &&
                p.x != x && sink.Stepped(p);
        if (going) {
            ++r.steps;
            r.last = p;
        }
        // Polled after a failed step too, so the key of the last poll reaches the caller.
        r.key = sink.PollKey();
    }
    return r;
}
