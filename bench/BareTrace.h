#pragma once
// The bare work of a window tracing curves F = 0 (implicit curves, level curves): the same
// sign-change searches, from the same random numbers, with plain evaluations of F; and the
// evaluations of the tangent field that the traces make along the curves, two field vectors of
// two trees per step, at points of the curves at the window's step.
#include <cmath>
#include <functional>
#include <vector>

#include <benchmark/benchmark.h>

#include "base/PlaneGeometry.h"
#include "base/Random.h"
#include "base/SmallRecords.h"
#include "formula/Evaluator.h"
#include "formula/FormulaEngine.h"
#include "graphcore/ComponentSearch.h"
#include "graphcore/SignChange.h"

// A window's sign-change searches stop at this fraction of a pixel's width plus height.
inline constexpr Real kBareSignChangePrecision = 0.0001L;

// F(x, y) - level, evaluated bare.
class BareLevelField final : public ScalarField {
public:
    BareLevelField(FormulaEngine& w, ExprNode* f, Real level) : w_(w), f_(f), level_(level) {}
    bool Value(const Point3& p, Real& v) override {
        w_.vars.values[VarTable::kX] = {p.x, 0};
        w_.vars.values[VarTable::kY] = {p.y, 0};
        if (!Evaluate(w_, f_))
            return false;
        v = f_->value.re - level_;
        return true;
    }

private:
    FormulaEngine& w_;
    ExprNode* f_;
    Real level_;
};

// The searches of one curve: as many sign-change searches as a window makes for it, in the
// plane box from min with the given size (z included, as the window draws it); the starts found.
inline int BareSearches(ScalarField& f, const Point3& min, const Point3& size, Real precision,
                        int attempts = kComponentSearchAttempts) {
    int found = 0;
    Point3 q;
    for (int k = 0; k < attempts; ++k)
        found += FindSignChange(f, ProgramRandom(), min, size, precision, q);
    return found;
}

// Points every half step along a curve given densely as points(s) for s in [0, 1], the parts
// inside the box [xMin, xMax] x [yMin, yMax] only; appended to out.
inline void PointsAlong(const std::function<Point2(Real)>& points, Real step, const Rect4& box,
                        std::vector<Point2>& out) {
    constexpr int kDense = 20000;
    const auto inside = [&](const Point2& p) {
        return p.x >= box.xMin && p.x <= box.xMax && p.y >= box.yMin && p.y <= box.yMax;
    };
    Point2 last = points(0);
    Real travelled = 0;
    for (int i = 1; i <= kDense; ++i) {
        const Point2 p = points(Real(i) / kDense);
        if (inside(p) && inside(last)) {
            travelled += std::hypot(p.x - last.x, p.y - last.y);
            for (; travelled >= step / 2; travelled -= step / 2)
                out.push_back(p);
        }
        last = p;
    }
}

// The tangent field's two trees at every point, evaluated bare.
inline void BareFieldEvaluations(FormulaEngine& w, ExprNode* fx, ExprNode* fy,
                                 const std::vector<Point2>& points) {
    for (const Point2& p : points) {
        w.vars.values[VarTable::kX] = {p.x, 0};
        w.vars.values[VarTable::kY] = {p.y, 0};
        benchmark::DoNotOptimize(Evaluate(w, fx));
        benchmark::DoNotOptimize(Evaluate(w, fy));
    }
}
