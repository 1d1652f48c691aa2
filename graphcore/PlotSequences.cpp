// TPlotWin: the orbits of recursion entries. Each start item of an entry yields the terms
// x0, x1, ... of x(n+1) = F(x(n)), drawn as points of the item's pen, joined when the entry
// connects its points, or written as value-table rows.
#include <algorithm>
#include <array>

#include "framework/frame2d/FramePens.h"
#include "graphcore/EntryTypeCodes.h"
#include "graphcore/PlotWin.h"
#include "graphcore/SequenceOrbit.h"
#include "graphcore/TrajectoryPainter.h"
#include "platform/DC.h"

namespace {

constexpr int kNewItemColourSlot = 8;
constexpr int kRunWidth = 8;
constexpr int kRunDecimals = 4;

using type_code::kIntersectionCurve;

// The successor of a point by the entry's trees F, G and, in 3-D, H. A complex window takes
// the point as z = x + iy and F alone as its successor.
class TreeSuccessor final : public SuccessorMap {
public:
    TreeSuccessor(TPlotWin& w, const PlotItem& entry)
        : w_(w), trees_{entry.trees[0].get(), entry.trees[1].get(), entry.trees[2].get()} {}

    bool Next(const Point3& p, Point3& next) override {
        w_.SetPointVars(p);
        const bool complex = w_.ComplexMode();
        const bool space = w_.Dimension == kDimension3D;
        Complex f, g, h;
        if (!Value(0, f))
            return false;
        if (complex) {
            next = {f.re, f.im, 0};
            return true;
        }
        if (!Value(1, g) || (space && !Value(2, h)))
            return false;
        next = {f.re, g.re, space ? h.re : 0};
        return true;
    }

private:
    // A tree that is missing (its text did not parse) has no value.
    bool Value(int k, Complex& out) {
        ExprNode* tree = trees_[k];
        if (tree == nullptr || !w_.Evaluate(tree))
            return false;
        out = tree->value;
        return true;
    }

    TPlotWin& w_;
    std::array<ExprNode*, 3> trees_;
};

// One end of a run's joined points: the last screen point and whether it was drawn.
struct Trace {
    Point2 last;
    bool drawn = false;
};

// Draws the terms of one orbit (or writes their table rows).
class OrbitDrawer final : public OrbitSink {
public:
    OrbitDrawer(TPlotWin& w, const PlotItem& entry, const PlotSubRec& item, TDC& dc,
                std::string* table, int width, int decimals)
        : w_(w), entry_(entry), dc_(dc), table_(table), width_(width), decimals_(decimals),
          colour_(w.ValidColourIndex(item.pen.colourIndex)),
          size_(w.DeviceLineWidth(dc, RecordPenWidth(item.pen.penWidth))),
          pen_(w.MakePen({colour_, 1, item.pen.penStyle})), brush_(w.GetColour(colour_)),
          devices_(w, dc, pen_), window_(table == nullptr ? devices_.Window() : nullptr), keys_(w),
          space_(w.Dimension == kDimension3D), againstIndex_(w.ProjectionMode == w.Dimension + 9),
          connect_(entry.polarOption != 0), pictex_(w.PictexRunning()) {
        ForEachDevice([this](TDC& d) { d.SelectObject(brush_); });
        if (pictex_)
            w.Pictex.PictexBeginDots(); // the terms gather as one list of dots
    }
    ~OrbitDrawer() {
        if (pictex_)
            w_.Pictex.PictexEndDots(lastDot_);
        ForEachDevice([](TDC& d) { d.RestoreBrush(); });
    }
    OrbitDrawer(const OrbitDrawer&) = delete;
    OrbitDrawer& operator=(const OrbitDrawer&) = delete;

    void Term(std::int32_t n, const Point3& p) override {
        Point3 m = p;
        Point2 s;
        const bool shown = Shows(m, p, n, s);
        if (!shown) {
            // A term that is not drawn breaks the line.
            for (Trace& trace : traces_)
                trace.drawn = false;
            return;
        }
        if (table_ != nullptr) {
            w_.FormatTableRow(*table_, width_, decimals_, n, m.x, &m.y, space_ ? &m.z : nullptr,
                              true);
            return;
        }
        if (!againstIndex_) {
            DrawTerm(traces_[0], s);
            return;
        }
        // Every coordinate against the index.
        const Real coordinates[3] = {m.x, m.y, m.z};
        for (int k = 0; k < (space_ ? 3 : 2); ++k)
            DrawTerm(traces_[k], {Real(n), coordinates[k]});
    }

    // The closing piece from the last drawn term to the start.
    void Closed(std::int32_t, const Point3& p) override {
        if (table_ != nullptr || againstIndex_ || !connect_ || !traces_[0].drawn)
            return;
        Point3 m = p;
        if (!w_.MapPointByDimension(m))
            return;
        Point2 s;
        w_.TransformPoint(m, s, 0);
        Join(traces_[0].last, s);
    }

    bool Admits(const Point3& p) override {
        if (space_)
            return entry_.ContainsPoint(p);
        return entry_.boundsOn == 0 || w_.PointInView(p);
    }

    int PollKey() override { return keys_.Poll(); }

private:
    // Whether term n at p is drawn, with its mapped point m and screen point s. A term that the
    // window's map leaves undefined is never drawn; in a 3-D picture only terms in the view and
    // not hidden are (against the index every coordinate's point is tested on its own).
    bool Shows(Point3& m, const Point3& p, std::int32_t n, Point2& s) {
        if (!w_.MapPointByDimension(m))
            return false;
        w_.TransformPoint(m, s, n);
        if (!space_ || againstIndex_)
            return true;
        return w_.InView(s.x, s.y) && !w_.IsPointHidden(p);
    }

    void DrawTerm(Trace& trace, const Point2& s) {
        bool drawn = w_.PlotPixel(dc_, s, colour_, size_);
        if (window_)
            w_.PlotPixel(*window_, s, colour_, size_);
        if (pictex_ && w_.InView(s.x, s.y)) {
            w_.Pictex.PictexCurvePoint(s);
            lastDot_ = s;
        }
        if (connect_ && drawn && trace.drawn)
            Join(trace.last, s);
        trace = {s, drawn};
    }

    void Join(const Point2& a, const Point2& b) {
        w_.DrawSegment(dc_, a, b, true);
        if (window_)
            w_.DrawSegment(*window_, a, b, true);
        if (pictex_)
            w_.Pictex.PictexSegment(w_.View, a, b, 0);
    }

    template <typename F>
    void ForEachDevice(F f) {
        f(dc_);
        if (TDC* window = devices_.Window())
            f(*window);
    }

    TPlotWin& w_;
    const PlotItem& entry_;
    TDC& dc_;
    std::string* table_;
    int width_;
    int decimals_;
    std::int16_t colour_;
    int size_;
    TPen pen_;
    TBrush brush_;
    RunDevices devices_;
    TDC* window_; // follow mode: the window sees every term at once
    StepKeys keys_;
    bool space_;
    bool againstIndex_;
    bool connect_;
    bool pictex_;
    std::array<Trace, 3> traces_{};
    Point2 lastDot_;
};

} // namespace

int TPlotWin::IterateSequence(TDC& dc, int entry, PlotSubRec& item, std::string* table, int width,
                              int decimals) {
    if (!HasEntry(entry))
        return 0;
    const PlotItem& e = Inventory[entry];
    EvaluateItemFormulas(item);
    TreeSuccessor successor(*this, e);
    OrbitResult r;
    {
        OrbitDrawer drawer(*this, e, item, dc, table, width, decimals);
        r = RunOrbit(successor, {SequenceLastTerm(item.endTime), LoopToleranceWorld}, item.start,
                     drawer);
    }
    if (item.recordEnd != 0)
        item.endTime = r.lastTerm;
    item.recordEnd = 0;
    return r.key;
}

int TPlotWin::DrawSequenceFamily(TDC& dc, int entry) {
    if (!HasEntry(entry))
        return 0;
    PlotItem& e = Inventory[entry];
    const FamilyPlan plan =
        FamilyPlan::Of(e.familyOn != 0, e.familySteps, e.familyMin, e.familyMax);
    return RunFamily(
        plan, [&](Real value) { SetVar(e.familyLetter, value); },
        [&](int) {
            for (PlotSubRec& item : e.attached)
                if (const int key =
                        IterateSequence(dc, entry, item, nullptr, kRunWidth, kRunDecimals))
                    return key;
            return 0;
        });
}

void TPlotWin::AddSequenceStart(int entry, const Point3& p, std::int16_t colour,
                                std::int16_t penWidth, Real lastTerm) {
    if (!HasEntry(entry))
        return;
    std::vector<PlotSubRec>& items = Inventory[entry].attached;
    PlotSubRec item(type_code::kSequence, -1, -1, -1, static_cast<std::uint16_t>(-1),
                    static_cast<std::uint16_t>(-1), 1);
    item.start = p;
    item.endTime = lastTerm;
    item.pen = {colour, penWidth, 0};
    item.serial = items.empty() ? 0 : static_cast<std::int16_t>(items.front().serial + 1);
    items.insert(items.begin(), std::move(item));
}

int TPlotWin::DrawNewSequence(int entry, const Point3& p, std::int16_t penWidth, Real lastTerm) {
    if (!HasEntry(entry))
        return 0;
    AddSequenceStart(entry, p, ColourSlots[kNewItemColourSlot], penWidth, lastTerm);
    return DrawOntoGraphLayer([&](TDC& dc) {
        return IterateSequence(dc, entry, Inventory[entry].attached.front(), nullptr, kRunWidth,
                               kRunDecimals);
    });
}

void TPlotWin::IvpForTable(std::string& table, int entry, PlotSubRec& item, int width,
                           int decimals) {
    if (!HasEntry(entry))
        return;
    PlotItem& e = Inventory[entry];
    TClientDC dc(*this);
    switch (e.type) {
    case type_code::kSystem:
    case type_code::kSpaceSystem:
    case kIntersectionCurve: {
        bool closed = false;
        Real t = item.startTime;
        IntegrateTrajectory(dc, entry, item, closed, t, &table, width, decimals);
        break;
    }
    case type_code::kSlopeField: {
        // The hook takes the item by its place in the entry's list.
        const auto at = std::find_if(e.attached.begin(), e.attached.end(),
                                     [&](const PlotSubRec& r) { return &r == &item; });
        if (at != e.attached.end())
            DrawTrajectory(dc, entry, static_cast<int>(at - e.attached.begin()), &table, width,
                           decimals);
        break;
    }
    case type_code::kSequence:
    case type_code::kSpaceSequence:
        IterateSequence(dc, entry, item, &table, width, decimals);
        break;
    default: break;
    }
}
