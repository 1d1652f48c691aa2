// TPlotCWin: dy/dx entries with their solutions, and the direction or vector fields of dy/dx and
// dy/dt entries: one mark per point of a grid of equal screen cells laid symmetrically about the
// view's centre, each of one screen length whatever the field's size.
#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <vector>

#include "formula/FormulaEngine.h"
#include "formula/VarTable.h"
#include "framework/dialogs/ScreenMetrics.h"
#include "framework/frame2d/FrameDrawing.h"
#include "graphcore/ComplexPairBatch.h"
#include "graphcore/EntryTypeCodes.h"
#include "graphcore/PointBatch.h"
#include "graphcore/PointEvaluation.h"
#include "graphcore/TrajectoryPainter.h"
#include "plot2d/PlotCWin.h"

using namespace type_code;

namespace {

constexpr int kDirections = 1;
constexpr int kVectors = 2;
constexpr int kMaxRows = 100;
constexpr int kMaxColumns = 4000;
constexpr Real kBorderSlack = 1e-16L;
constexpr Real kZeroSquare = 1e-16L;
constexpr Real kZeroLength = 1e-13L;
constexpr Real kRestrictionFloor = 1e-16L;
constexpr Real kHeadShare = 0.3L;
// Tree positions: F of dy/dx = F(x;y); f, g and the restriction r of x' = f, y' = g.
constexpr int kSlopeTree = 2;
constexpr int kRestrictionTree = 3;

// The part of the view in which a direction mark of half-length `half` lies whole: both ends
// of the mark at a point inside it are in the view. A mark's half reaches at most `half` across
// and, in corner mode, `half` times the aspect factor up or down (up to rounding); the margins
// are twice that, and as a rounded sum grows with its terms, an end computed from a point
// inside lies no further out than the box's edge and its margin, which the box is checked to
// keep in the view. Empty where the margins are not finite.
Rect4 WholeMarkBox(const ViewFrame& view, Real half) {
    const Rect4& b = view.viewBox;
    const Real mx = 2 * std::fabs(half);
    const Real my = view.cornerMode ? mx * std::fabs(view.aspect) : mx;
    const Rect4 inner{b.xMin + mx, b.xMax - mx, b.yMin + my, b.yMax - my};
    const bool sound = std::isfinite(mx) && std::isfinite(my) && inner.xMin - mx >= b.xMin &&
                       inner.xMax + mx <= b.xMax && inner.yMin - my >= b.yMin &&
                       inner.yMax + my <= b.yMax;
    return sound ? inner : Rect4{1, 0, 1, 0};
}

bool Holds(const Rect4& box, const Point2& p) {
    return box.xMin <= p.x && p.x <= box.xMax && box.yMin <= p.y && p.y <= box.yMax;
}

// Draws the marks of one entry through one pass target.
class FieldMarks {
public:
    FieldMarks(TPlotCWin& w, TDC& dc, const PlotItem& e)
        : w_(w), dc_(dc), e_(e), pass_(w.TargetFor(dc)),
          pixelSegments_(!w.PictexRunning() && dc.PixelRatio() == 1),
          wholeMarks_(WholeMarkBox(w.View, e.typeReal)), batch_(w, Trees().data()),
          complexBatch_(w, Trees().data()) {}

    // The mark at p, its field walked there; both its ends are tested against the view.
    void At(const Point2& p) {
        const std::array<ExprNode*, 2> trees = Trees();
        Point2 v;
        if (!SlopeMissing() && w_.EvaluatePair(p.x, p.y, trees.data(), v))
            Mark(p, v, false);
    }
    // The marks at the points in their order, the field evaluated in batches; the ends of a mark
    // that lies whole in the view are not tested.
    void AtAll(std::span<const Point2> points) {
        if (SlopeMissing())
            return;
        for (std::size_t start = 0; start < points.size(); start += kBatchSamples) {
            const auto chunk =
                points.subspan(start, std::min<std::size_t>(kBatchSamples, points.size() - start));
            if (batch_.Run(chunk))
                MarkAll(chunk, batch_);
            else if (complexBatch_.Run(chunk))
                MarkAll(chunk, complexBatch_);
            else
                for (const Point2& p : chunk)
                    At(p);
        }
    }

private:
    // The marks at the points of a batch's last run.
    template <typename Batch>
    void MarkAll(std::span<const Point2> points, const Batch& batch) {
        for (std::size_t j = 0; j < points.size(); ++j) {
            Point2 v;
            if (batch.At(static_cast<int>(j), v))
                Mark(points[j], v, Holds(wholeMarks_, points[j]));
        }
    }
    std::array<ExprNode*, 2> Trees() const {
        const bool slope = e_.type == kSlopeField;
        return {slope ? e_.trees[kSlopeTree].get() : e_.trees[0].get(),
                slope ? nullptr : e_.trees[1].get()};
    }
    bool SlopeMissing() const { return e_.type == kSlopeField && Trees()[0] == nullptr; }

    // The mark at p of the field's value v there; `whole`: a direction mark there lies in the
    // view.
    void Mark(const Point2& p, const Point2& v, bool whole) {
        Point2 d;
        if (!Direction(p, v, d))
            return;
        if (e_.type == kSystem && e_.fieldKind == kVectors) {
            if (w_.InView(p.x, p.y))
                w_.DrawArrow(dc_, p, d, kHeadShare * e_.typeReal);
            return;
        }
        Point2 end = p + d, start = p - d;
        if (!whole) {
            if (!w_.InView(end.x, end.y))
                end = p;
            if (!w_.InView(start.x, start.y))
                start = p;
        }
        if (pixelSegments_)
            DrawPixelSegment(dc_, w_.View, start, end);
        else
            (*pass_).Segment(start, end, false);
    }
    // The field's value v at p scaled to the mark length; false where it gives no mark.
    bool Direction(const Point2& p, const Point2& v, Point2& d) {
        const bool slope = e_.type == kSlopeField;
        d = slope ? Point2{1, v.x} : v;
        if (slope && !Normalize2(d))
            return false;
        const Real dy = w_.View.cornerMode ? d.y / w_.View.aspect : d.y;
        const Real square = d.x * d.x + dy * dy;
        const Real length = square < kZeroSquare ? 0 : std::sqrt(square);
        if (!(length >= kZeroLength) || !Allowed(p))
            return false;
        d = e_.typeReal / length * d;
        return std::isfinite(d.x) && std::isfinite(d.y);
    }
    // The restriction "Einschränkung 0 <" of a system holds at p, where the field was evaluated.
    bool Allowed(const Point2& p) {
        if (e_.type != kSystem || e_.restricted == 0)
            return true;
        ExprNode* r = e_.trees[kRestrictionTree].get();
        if (r == nullptr)
            return false;
        // The point's variables as the field's evaluation there left them.
        FormulaEngine& engine = w_.Engine();
        engine.vars.values[VarTable::kX].re = p.x;
        engine.vars.values[VarTable::kY].re = p.y;
        if (w_.ComplexMode())
            engine.vars.values[VarTable::kZ] = {p.x, p.y};
        return w_.Evaluate(r) && r->value.re >= kRestrictionFloor;
    }

    TPlotCWin& w_;
    TDC& dc_;
    const PlotItem& e_;
    PassTarget pass_;
    bool pixelSegments_; // on the device at pixel ratio 1: segments drawn straight
    Rect4 wholeMarks_;
    PairBatch batch_;
    ComplexPairBatch complexBatch_;
};

// The grid's spacings: rows over the view's height, columns as wide on screen as rows are high;
// false when the view gives no grid.
bool GridSteps(const TPlotCWin& w, int rows, Point2& step) {
    const Rect4& box = w.View.viewBox;
    const Real y0 = box.yMin + kBorderSlack, y1 = box.yMax - kBorderSlack;
    const Real width = w.PlotArea.width, height = w.PlotArea.height;
    step.y = (y1 - y0) / std::clamp(rows, 1, kMaxRows);
    step.x = height * w.View.halfWidth * step.y / (width * w.View.halfHeight);
    return std::isfinite(step.x) && std::isfinite(step.y) && step.x > 0 && step.y > 0;
}

} // namespace

std::uint16_t TPlotCWin::DrawOdeEntry(TDC& dc, int index) {
    const PlotItem& e = Inventory[index];
    const FamilyPlan plan =
        FamilyPlan::Of(e.familyOn != 0, e.familySteps, e.familyMin, e.familyMax);
    const int key = RunFamily(
        plan, [&](Real value) { SetVar(static_cast<unsigned>(e.familyLetter), value); },
        [&](int) {
            // The field first: a trajectory, drawn over the field when it was added, lies over
            // it whenever the entry is drawn again.
            const int k = DrawDirectionField(dc, index);
            return k != 0 ? k : DrawAllTrajectories(dc, index);
        });
    return static_cast<std::uint16_t>(key);
}

int TPlotCWin::DrawDirectionField(TDC& dc, int entry) {
    if (!HasEntry(entry))
        return 0;
    PlotItem& e = Inventory[entry];
    Point2 step;
    if (Dimension != kDimension2D || ProjectionMode != kProjectXY || e.fieldKind < kDirections ||
        !GridSteps(*this, e.fieldRows, step))
        return 0;
    StepKeys keys(*this); // read after a column, at most every few milliseconds
    if (!Printing) {
        const Real pixels = e.fieldMarkLength * 0.001L * CurrentScreenMetrics().width;
        e.typeReal = pixels * View.pixelSize.x * (e.fieldKind == kDirections ? 0.5L : 1);
    }
    const int colour = ValidColourIndex(e.typeSetting);
    const TPen pen = MakePenFromParts(colour, e.pen.penWidth, 0);
    const TBrush brush(GetColour(colour));
    dc.SelectObject(pen);
    dc.SelectObject(brush);
    FieldMarks marks(*this, dc, e);
    const Point2 c = View.viewCentre;
    const Real x0 = View.viewBox.xMin + kBorderSlack, y0 = View.viewBox.yMin + kBorderSlack;
    int key = 0;
    std::vector<Point2> column; // a column's points in the order of their marks
    column.reserve(4 * (kMaxRows + 1));
    // Counted steps: the loops end even where subtracting a step no longer changes a coordinate.
    for (int i = 0; i < kMaxColumns && c.x - i * step.x > x0 && key == 0; ++i) {
        const Real px = c.x - i * step.x;
        column.clear();
        for (int j = 0; j <= kMaxRows && c.y - j * step.y > y0; ++j) {
            const Real py = c.y - j * step.y;
            column.insert(
                column.end(),
                {{px, py}, {2 * c.x - px, py}, {2 * c.x - px, 2 * c.y - py}, {px, 2 * c.y - py}});
        }
        marks.AtAll(column);
        key = keys.Poll();
    }
    dc.RestoreBrush();
    dc.RestorePen();
    return key;
}

void TPlotCWin::DrawFieldMark(TDC& dc, int entry, const Point2& p) {
    if (HasEntry(entry))
        FieldMarks(*this, dc, Inventory[entry]).At(p);
}
