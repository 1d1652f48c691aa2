#pragma once
// A plane window in miniature for the component search of traced curves, without a window: the
// view [-half, half]^2 as a raster of pixels that the traces set, the sign-change search in the
// view, and each component traced both ways along the tangent field (-F_y, F_x) with the
// condition |F| < one pixel, closing loops and ending where a run reaches the ink of an earlier
// one, as the windows trace. Used by the tests.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "base/Random.h"
#include "graphcore/ComponentSearch.h"
#include "graphcore/SignChange.h"
#include "graphcore/TraceInk.h"

// F and its gradient; false where undefined.
class PlaneCurve : public ScalarField {
public:
    virtual bool Gradient(const Point3& p, Point3& g) = 0;

protected:
    ~PlaneCurve() = default;
};

// Pixels of the view, set along the traces.
class PixelRaster {
public:
    PixelRaster(Real half, int pixels)
        : half_(half), pixels_(pixels), pixel_(2 * half / pixels), set_(pixels * pixels) {}

    Real Pixel() const { return pixel_; }
    bool InView(const Point3& p) const {
        return std::fabs(p.x) <= half_ && std::fabs(p.y) <= half_;
    }
    bool Set(int col, int row) const { return set_[row * pixels_ + col]; }
    int Pixels() const { return pixels_; }
    // The world point at the centre of a pixel.
    Point3 Centre(int col, int row) const {
        return {-half_ + (col + 0.5L) * pixel_, half_ - (row + 0.5L) * pixel_, 0};
    }
    void Line(const Point3& a, const Point3& b) {
        const int n = 1 + int(TaxicabDistance3(a, b) / pixel_);
        for (int i = 0; i <= n; ++i) {
            int col, row;
            if (ToPixel(a + (Real(i) / n) * (b - a), col, row))
                set_[row * pixels_ + col] = true;
        }
    }
    // The pixel of p, also beyond the view; true inside it.
    bool ToPixel(const Point3& p, int& col, int& row) const {
        col = int(std::floor((p.x + half_) / pixel_));
        row = int(std::floor((half_ - p.y) / pixel_));
        return col >= 0 && col < pixels_ && row >= 0 && row < pixels_;
    }
    // A set pixel among the 3 x 3 around p's.
    bool Near(const Point3& p) const {
        int col, row;
        if (!ToPixel(p, col, row))
            return false;
        for (int c = std::max(col - 1, 0); c <= std::min(col + 1, pixels_ - 1); ++c)
            for (int r = std::max(row - 1, 0); r <= std::min(row + 1, pixels_ - 1); ++r)
                if (Set(c, r))
                    return true;
        return false;
    }

private:
    Real half_;
    int pixels_;
    Real pixel_;
    std::vector<bool> set_;
};

class RasterSearch : public ComponentSearchHost {
public:
    RasterSearch(PlaneCurve& curve, Real half, int pixels, std::uint64_t seed)
        : raster(half, pixels), ink(pixels, pixels), curve_(curve), half_(half), random_(seed) {}

    bool FindStart(Point3& q) override {
        return FindSignChange(curve_, random_, {-half_, -half_, 0}, {2 * half_, 2 * half_, 0},
                              2e-4L * raster.Pixel(), q);
    }
    bool Drawn(const Point3& q) override { return raster.Near(q); }
    bool Accept(Point3& q) override {
        Real f = 0;
        return curve_.Value(q, f) && std::fabs(f) < raster.Pixel();
    }
    int Trace(const Point3& q) override {
        starts.push_back(q);
        Tangent field(*this);
        RunSettings s;
        s.step = raster.Pixel();
        s.endTime = 1e18L;
        s.rules.zeroVector = 0.1L * raster.Pixel();
        s.loopTolerance = 0.7L * raster.Pixel();
        s.loopCheck = 5 * raster.Pixel();
        if (Run(field, s, q) == RunEnd::Closed)
            return 0;
        s.step = -s.step;
        s.endTime = -s.endTime;
        Run(field, s, q);
        return 0;
    }
    int PollKey() override { return ++polls == abortAtPoll ? kAbortKey : pressed; }
    void SetFamilyParameter(Real value) override { family.push_back(value); }

    PixelRaster raster;
    TraceInk ink;
    std::vector<Point3> starts;
    std::vector<Real> family;
    Real length = 0; // of all traces
    std::int64_t steps = 0;
    int polls = 0;
    int abortAtPoll = -1; // the poll that answers the abort key
    int pressed = 0;      // what the other polls answer

private:
    struct Tangent : VectorField {
        explicit Tangent(RasterSearch& s) : s(s) {}
        bool Field(const Point3& p, Real, Point3& v) override {
            Point3 g;
            if (!s.curve_.Gradient(p, g))
                return false;
            v = {-g.y, g.x, 0};
            return true;
        }
        bool Passes(const Point3& p, Real) override {
            Real f = 0;
            return !s.curve_.Value(p, f) || std::fabs(f) < s.raster.Pixel();
        }
        bool InView(const Point3& p) override { return s.raster.InView(p); }
        RasterSearch& s;
    };
    struct Sink : TrajectorySink {
        explicit Sink(RasterSearch& s) : s(s) {}
        bool Begin(const Point3& p, Real) override {
            last = p;
            s.raster.ToPixel(p, col, row);
            s.ink.BeginRun(col, row);
            return true;
        }
        int Stepped(const Point3& p, Real, bool moved) override {
            if (moved)
                To(p);
            last = p;
            return 0;
        }
        void Closed(const Point3& start) override { To(start); }
        bool Joined() override { return joined; }
        void To(const Point3& p) {
            s.raster.Line(last, p);
            s.length += std::sqrt(Dot3(p - last, p - last));
            const int fromCol = col, fromRow = row;
            s.raster.ToPixel(p, col, row);
            s.ink.Line(fromCol, fromRow, col, row);
            joined = s.ink.ReachesEarlierRun(col, row);
        }
        RasterSearch& s;
        Point3 last;
        int col = 0, row = 0; // the pixel of last
        bool joined = false;
    };

    RunEnd Run(Tangent& field, const RunSettings& s, const Point3& q) {
        Sink sink(*this);
        const RunResult r = RunTrajectory(field, s, q, 0, sink);
        steps += r.steps;
        return r.end;
    }

    PlaneCurve& curve_;
    Real half_;
    RandomGenerator random_;
};
