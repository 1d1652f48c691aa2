// TPlotCWin: the strips of the Riemann dialog over the graphs, on any output (screen, printer,
// pictures and PiCTeX): one strip per subinterval, at least 4 pixels wide, shaped by the first
// checked rule, between f and g (the x axis for f alone).
#include <algorithm>
#include <cmath>

#include "base/Random.h"
#include "formula/EvaluatorSample.h"
#include "formula/IntegrandValue.h"
#include "formula/VarTable.h"
#include "graphcore/TrajectoryPainter.h"
#include "plot2d/PlotCWin.h"
#include "plot2d/RiemDlg.h"
#include "tools/IntegrationKernels.h"

namespace {

constexpr int kStripsSlot = 13;
constexpr int kMinStripPixels = 4;
constexpr Real kArcSpacing = 0.06L; // arc segments per pixel of a strip, halved

// The sides of a strip by the first checked rule; Edges: no rule, only the vertical edges.
enum class StripShape { Left, Midpoint, Right, Trapezoid, Parabola, Random, Edges };

StripShape ShapeOf(int rules) {
    for (int k = 0; k < kRiemannRuleCount; ++k)
        if ((rules >> k) & 1)
            return static_cast<StripShape>(k);
    return StripShape::Edges;
}

// f and g at one x; g is 0 without a second graph.
struct Heights {
    Real f = 0;
    Real g = 0;
    bool defined = false;
};

// The top (f) and bottom (g) of the strips at x, the window's variables kept as they were. A
// graph without a value at x but with a limit there stands at its limit, as the sums take it.
class StripHeights {
public:
    StripHeights(TPlotCWin& w, ExprNode* f, ExprNode* g, const SampleSpan& span)
        : w_(w), f_(f), g_(g), span_(span), saved_(w.Engine().vars.values) {}
    ~StripHeights() { w_.Engine().vars.values = saved_; }
    StripHeights(const StripHeights&) = delete;
    StripHeights& operator=(const StripHeights&) = delete;

    Heights At(Real x) {
        Heights h;
        h.defined = Value(f_, x, h.f) && (g_.Tree() == nullptr || Value(g_, x, h.g));
        return h;
    }

private:
    bool Value(const SampleProgram& tree, Real x, Real& v) {
        return IntegrandAt(w_.Engine(), tree, w_.Engine().vars.values[VarTable::kX], x, span_, v);
    }

    TPlotCWin& w_;
    SampleProgram f_; // the trees by their per-sample programs
    SampleProgram g_;
    SampleSpan span_;
    decltype(VarTable::values) saved_;
};

// The samples of one strip [x0, x1].
struct Strip {
    Real x0, x1;
    Heights left, mid, right, random;
};

class StripPainter {
public:
    StripPainter(DrawTarget& out, const ViewFrame& view, StripShape shape)
        : out_(out), view_(view), shape_(shape) {}

    void Draw(const Strip& s) {
        const auto [atLeft, atRight] = EdgeHeights(s);
        if (!(s.x0 < view_.viewBox.xMin))
            Edge(s.x0, atLeft);
        if (s.x1 < view_.viewBox.xMax)
            Edge(s.x1, atRight);
        if (shape_ == StripShape::Edges || !atLeft.defined || !atRight.defined)
            return;
        if (shape_ == StripShape::Parabola) {
            if (Unclipped(s.left.f) && Unclipped(s.right.f))
                Arc(s, s.left.f, s.mid.f, s.right.f);
            if (Unclipped(s.left.g) && Unclipped(s.right.g))
                Arc(s, s.left.g, s.mid.g, s.right.g);
            return;
        }
        Side({s.x0, atLeft.f}, {s.x1, atRight.f});
        Side({s.x0, atLeft.g}, {s.x1, atRight.g});
    }

private:
    // The heights at the left and the right edge by the shape.
    std::pair<Heights, Heights> EdgeHeights(const Strip& s) const {
        switch (shape_) {
        case StripShape::Left: return {s.left, s.left};
        case StripShape::Midpoint: return {s.mid, s.mid};
        case StripShape::Right: return {s.right, s.right};
        case StripShape::Random: return {s.random, s.random};
        default: return {s.left, s.right};
        }
    }
    // A height inside the view's y range (a side beyond it is left out).
    bool Unclipped(Real y) const { return view_.viewBox.yMin <= y && y <= view_.viewBox.yMax; }
    void Edge(Real x, const Heights& h) {
        if (h.defined)
            out_.Segment({x, h.g}, {x, h.f}, true);
    }
    void Side(const Point2& a, const Point2& b) {
        if (Unclipped(a.y) && Unclipped(b.y))
            out_.Segment(a, b, true);
    }
    // The parabola through the strip's three values, in segments, up to where it leaves the
    // view.
    void Arc(const Strip& s, Real y0, Real ym, Real y1) {
        const Real h = s.x1 - s.x0;
        const Real xm = (s.x0 + s.x1) * 0.5L;
        const Real a = 2 * (y0 + y1 - 2 * ym) / (h * h);
        const Real b = (y1 - y0) / h;
        const int k = std::max(2, 2 * static_cast<int>(std::lround(static_cast<double>(
                                          kArcSpacing * h / view_.pixelSize.x))));
        Point2 p{s.x0, y0};
        for (int j = 1; j <= k && view_.InView(p.x, p.y); ++j) {
            const Real x = s.x0 + j * h / k;
            const Real t = x - xm;
            const Point2 q{x, (a * t + b) * t + ym};
            if (!view_.InView(q.x, q.y))
                break;
            out_.Segment(p, q, true);
            p = q;
        }
    }

    DrawTarget& out_;
    const ViewFrame& view_;
    StripShape shape_;
};

} // namespace

int TPlotCWin::DrawRiemannStrips(TDC& dc) {
    auto* dialog = dynamic_cast<TRiemDlg*>(ToolDialog(ToolSlot::Riemann));
    if (!dialog || !dialog->GetHandle() || dialog->ReadRules() != 0 ||
        (RiemannWord & kRiemannShowStrips) == 0)
        return 0;
    int fi = -1, gi = -1;
    if (!dialog->StripGraphs(fi, gi))
        return 0;
    ExprNode* f = Inventory[fi].trees[1].get();
    ExprNode* g = gi >= 0 ? Inventory[gi].trees[1].get() : nullptr;
    if (!f || (gi >= 0 && !g))
        return 0;

    std::int32_t n = SumStrips;
    if (std::int64_t{n} * kMinStripPixels > PlotArea.width)
        n = PlotArea.width / kMinStripPixels;
    if (n < 1)
        return 0;
    const Real a = SumLeft, b = SumRight;
    const Real h = (b - a) / n;
    const TPen pen = MakePenFromParts(ValidColourIndex(ColourSlots[kStripsSlot]), 1, 0);
    dc.SelectObject(pen);
    PassTarget pass = TargetFor(dc);
    StripPainter painter(*pass, View, ShapeOf(RiemannWord));
    StripHeights heights(*this, f, g, StripSpan(a, b, (b - a) / SumStrips));
    StepKeys keys(*this);
    Strip s{a, a, heights.At(a), {}, {}, {}};
    int key = 0;
    for (std::int32_t i = 1; i <= n && key != kAbortKey; ++i) {
        s.x1 = StripEnd({a, b}, n, i);
        const Real xr = s.x0 + RandomBetween(0, 1) * h;
        s.random = heights.At(xr);
        s.mid = heights.At((s.x0 + s.x1) * 0.5L);
        s.right = heights.At(s.x1);
        painter.Draw(s);
        s.x0 = s.x1;
        s.left = s.right;
        key = keys.Poll();
    }
    dc.RestorePen();
    return key == kAbortKey ? kAbortKey : 0;
}
