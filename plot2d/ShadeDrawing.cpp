/*
 * Draws shadings as dot hatches, filled polygons or PiCTeX areas. RegionOf turns one record, and
 * Intersection all of them, into a Region of graph programs, x range and colour. SpanAt then gives
 * the y-span to shade at one x; RowsAt turns it into pixel rows for Hatch and Fill, while Pictex
 * works with ClippedSpanAt in plot coordinates. The constructor copies the engine's variables and
 * the destructor puts them back, so the evaluations in between leave no trace there. A key abort
 * stays in stopped_ and ends later drawing too.
 */
#include "plot2d/ShadeDrawing.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "base/NumberHelpers.h"
#include "base/Random.h"
#include "formula/Solve.h"
#include "graphcore/EntryTypeCodes.h"
#include "graphcore/TreeParts.h"
#include "plot2d/PlotCWin.h"

namespace {

constexpr Real kEps = 1e-13L;
constexpr int kFillStep = 4;          // pixels between fill columns on the screen
constexpr int kPrintFillStep = 32;    // and on a printed page
constexpr int kIntersectionHatch = 8; // phase (1, 1)
// PiCTeX: subintervals searched for crossings, and samples per half view width.
constexpr int kCrossingSearch = 50;
constexpr Real kSamplesPerHalfWidth = 25;
constexpr int kMinSamples = 4;

// Infinite and NaN values count as undefined, so the callers' comparisons and pixel conversions
// get finite graph values.
bool Defined(TPlotCWin& w, const SampleProgram& tree, Real x, Real& v) {
    return EvaluateAt(w.Engine(), tree, VarTable::kX, x, v) && std::isfinite(v);
}

// Keeps the list ascending without values within kEps of their predecessor.
void MergeCut(std::vector<Real>& cuts, Real x) {
    // In an ascending list only the two neighbours of the insertion point can be within kEps, so a
    // value 1e-14 below an existing cut is dropped after one or two comparisons.
    const auto at = std::lower_bound(cuts.begin(), cuts.end(), x);
    if ((at != cuts.end() && std::fabs(*at - x) < kEps) ||
        (at != cuts.begin() && x - *(at - 1) < kEps))
        return;
    cuts.insert(at, x);
}

} // namespace

ShadeDrawing::ShadeDrawing(TPlotCWin& w, TDC& dc)
    : w_(w), dc_(dc), saved_(w.Engine().vars.values), keys_(w) {}

ShadeDrawing::~ShadeDrawing() {
    w_.Engine().vars.values = saved_;
}

// Gives null for an index outside the inventory and for entries that are not explicit graphs;
// RegionOf then makes no region.
ExprNode* ShadeDrawing::GraphTree(int index) const {
    if (index < 0 || index > w_.Inventory.LastIndex)
        return nullptr;
    const PlotItem& e = w_.Inventory[index];
    return e.type == type_code::kExplicit ? e.trees[1].get() : nullptr;
}

std::optional<ShadeDrawing::Region> ShadeDrawing::RegionOf(const ShadeRecord& shade) {
    ExprNode* f = GraphTree(shade.firstGraph);
    ExprNode* g = shade.second >= 0 ? GraphTree(shade.second) : nullptr;
    // A missing second graph is an error only if the record names one; for above and below, g
    // stays an empty program, which later code recognises by its null Tree().
    if (!f || (shade.second >= 0 && !g))
        return std::nullopt;
    Region r;
    // The region keeps a pointer to the record, so the record must stay in place while the region
    // is used.
    r.shades = {&shade};
    r.f = {SampleProgram(f)};
    r.g = {SampleProgram(g)};
    // Reversed bounds are not swapped; the drawing loops then find no column or piece to draw.
    r.lo = shade.bounded ? shade.lowerBound : w_.View.viewBox.xMin;
    r.hi = shade.bounded ? shade.upperBound : w_.View.viewBox.xMax;
    if (std::isnan(r.lo) || std::isnan(r.hi))
        return std::nullopt; // a bound that is no number (from a damaged document) bounds nothing
    r.colour = shade.colour;
    return r;
}

std::optional<ShadeDrawing::Region> ShadeDrawing::Intersection() {
    Region r;
    r.lo = w_.View.viewBox.xMin;
    r.hi = w_.View.viewBox.xMax;
    for (const ShadeRecord& shade : w_.Shadings) {
        const std::optional<Region> one = RegionOf(shade);
        // One shading without a usable region means there is no intersection at all, rather than
        // one of the remaining shadings.
        if (!one)
            return std::nullopt;
        r.shades.push_back(&shade);
        r.f.push_back(one->f[0]);
        r.g.push_back(one->g[0]);
        if (shade.bounded) {
            // Each bounded shading narrows the range: in a view from -5 to 5, the intervals -2 to
            // 3 and 1 to 8 leave 1 to 3.
            r.lo = std::max(r.lo, shade.lowerBound);
            r.hi = std::min(r.hi, shade.upperBound);
        }
        r.colour = shade.colour; // the oldest shading's colour
    }
    if (r.shades.empty() || !(r.hi >= r.lo + kEps))
        return std::nullopt;
    return r;
}

bool ShadeDrawing::SpanAt(const Region& r, Real x, Span& span) {
    const Rect4& box = w_.View.viewBox;
    // Starts with the full height of the view, which each shading then narrows. Above y = 1
    // together with below y = 3 leaves 1 to 3; above 3 together with below 1 gives upper 1 and
    // lower 3, an empty span that callers recognise by its reversed order.
    span = {box.yMax, box.yMin, 0};
    for (std::size_t i = 0; i < r.shades.size(); ++i) {
        Real f = 0, g = 0;
        // If one of the graphs is undefined at x, nothing is shaded there, even if the other
        // shadings have values.
        if (!Defined(w_, r.f[i], x, f) || (r.g[i].Tree() && !Defined(w_, r.g[i], x, g)))
            return false;
        Real upper = box.yMax, lower = box.yMin;
        if (r.g[i].Tree())
            upper = std::max(f, g), lower = std::min(f, g);
        else if (r.shades[i]->second == kShadeAbove)
            lower = f;
        else
            upper = f;
        span.upper = std::min(span.upper, upper);
        span.lower = std::max(span.lower, lower);
        span.side = f - g;
    }
    // Two graphs of one shading cross where f - g changes its sign; the boundaries of an
    // intersection where upper - lower does.
    if (r.shades.size() != 1 || !r.g[0].Tree())
        span.side = span.upper - span.lower;
    return true;
}

bool ShadeDrawing::RowsAt(const Region& r, Real x, Rows& rows) {
    Span span;
    if (!SpanAt(r, x, span))
        return false;
    const ViewFrame& v = w_.View;
    const auto row = [&](Real y) {
        // Clipping comes before the conversion, so boundaries far outside the view land on its
        // edge. Rows count downwards from the top of the plot area, so the upper boundary normally
        // has the smaller row.
        const Real clipped = std::clamp(y, v.viewBox.yMin, v.viewBox.yMax);
        return RoundToInt(v.YToPixelF(clipped)) - v.area.top;
    };
    rows.upper = row(span.upper);
    rows.lower = row(span.lower);
    // Taken from the unclipped boundaries, because clipping can put both on the same edge. A
    // positive difference means that upper lies below lower, an empty span; the 64-bit subtraction
    // cannot overflow.
    const std::int64_t diff =
        std::int64_t{RoundToInt(v.YToPixelF(span.upper))} - RoundToInt(v.YToPixelF(span.lower));
    rows.diff = static_cast<int>(std::clamp<std::int64_t>(diff, INT32_MIN, INT32_MAX));
    rows.side = span.side;
    const int height = v.area.height;
    // Rounding could still put a row just outside the plot area.
    rows.upper = std::clamp(rows.upper, 0, height);
    rows.lower = std::clamp(rows.lower, 0, height);
    return true;
}

// Bisection for the change of sign between a (side sa) and b; where a sample is undefined the
// search stops at the interval found so far.
Real ShadeDrawing::CrossingIn(const Region& r, Real a, Real sa, Real b) {
    // The tolerance grows with the size of a, since a fixed one could be finer than the number
    // format resolves at large x; 64 halvings are the limit in any case.
    for (int k = 0; k < 64 && b - a > kEps * (1 + std::fabs(a)); ++k) {
        const Real m = (a + b) / 2;
        Span span;
        if (!SpanAt(r, m, span))
            break;
        // A side of exactly 0 counts as not negative. For f - g = x - 1 between 0 and 4, the
        // midpoints 2 and 1 both move b, and a then closes in on 1.
        if ((span.side < 0) == (sa < 0))
            a = m;
        else
            b = m;
    }
    return (a + b) / 2;
}

int ShadeDrawing::Column(Real x) const {
    const ViewFrame& v = w_.View;
    const Real c = v.XToPixelF(x) - v.area.left;
    // NaN would pass through the clamp, and converting it to int is undefined.
    if (std::isnan(c))
        return 0;
    return static_cast<int>(std::clamp<Real>(std::round(c), 0, v.area.width));
}

bool ShadeDrawing::AbortPressed() {
    // Once set, stopped_ stays set and the keys are not polled again, so one key press ends all
    // remaining shadings of this drawing.
    stopped_ = stopped_ || keys_.Poll() == kAbortKey;
    return stopped_;
}

void ShadeDrawing::Draw(const ShadeRecord& shade) {
    const std::optional<Region> r = RegionOf(shade);
    if (!r || stopped_)
        return;
    // Colour fill comes before PiCTeX, and PiCTeX before the dot hatch. Empty spans need no
    // skipping for a single shading: its boundaries are clipped to the same edge and enclose
    // nothing.
    if (w_.ColourFill)
        Fill(*r, w_.OutputColour(ValidColour(r->colour), false), false);
    else if (w_.PictexRunning())
        Pictex(*r);
    else
        Hatch(*r, HatchPhaseOf(shade.Hatch()), w_.GetColour(w_.ValidColourIndex(r->colour)), false);
}

void ShadeDrawing::HatchIntersection() {
    const std::optional<Region> r = Intersection();
    if (!r)
        return;
    // The shadings may not overlap at some x, so the hatch is told to skip columns whose span is
    // empty.
    if (w_.PictexRunning())
        Pictex(*r);
    else
        Hatch(*r, HatchPhaseOf(kIntersectionHatch), w_.GetColour(w_.ValidColourIndex(r->colour)),
              true);
}

void ShadeDrawing::FillIntersection() {
    if (const std::optional<Region> r = Intersection())
        Fill(*r, w_.GetColour(w_.ValidColourIndex(r->colour)), true);
}

int ShadeDrawing::ValidColour(int index) const {
    // An index outside the palette falls back to colour 0.
    return index >= 0 && index < kPaletteSize ? index : 0;
}

// ---- dot hatch ----

void ShadeDrawing::Hatch(const Region& r, HatchPhase phase, COLORREF colour, bool skipEmpty) {
    // A step of at least 1 keeps the remainders below defined and the loops moving.
    int step = std::max<int>(1, w_.ShadeParameter);
    int half = 0; // dots are squares of 2 half + 1 pixels on printers and in pictures
    if (w_.Printing) {
        half = std::max(0, int{w_.ExtraPrintPenWidth}) + 1;
        // The spacing grows with the dots: half 1 gives squares of 3 pixels every 9 pixels, half 3
        // squares of 7 pixels every 27.
        step = 9 * half;
    } else if (w_.ScaledOutput) {
        half = 3;
        step *= std::max<int>(1, w_.OutputFactor);
    }
    const ViewFrame& v = w_.View;
    const int end = Column(r.hi);
    int c = Column(r.lo);
    // Moves c up to the next column of the hatch grid. The second remainder is needed because %
    // keeps the sign: with c = 7, phase 1 and step 4, (1 - 7) % 4 is -2, which becomes 2, so c =
    // 9. The grid hangs on the plot area, not on the region, so shadings with the same hatch line
    // up.
    c += ((phase.column - c) % step + step) % step;
    const TBrush brush(colour);
    for (; c < end && !AbortPressed(); c += step) {
        Rows rows;
        if (!RowsAt(r, v.PixelToX(c + v.area.left), rows) || (skipEmpty && rows.diff >= 1))
            continue;
        int top = std::min(rows.upper, rows.lower);
        const int bottom = std::max(rows.upper, rows.lower);
        // The rows are aligned to the grid in the same way, so the dots keep their places however
        // the boundary runs.
        top += ((phase.row - top) % step + step) % step;
        for (int row = top; row < bottom; row += step) {
            const int x = c + v.area.left, y = row + v.area.top;
            if (half == 0)
                dc_.SetPixel(x, y, colour);
            else
                dc_.FillRect(TRect(x - half, y - half, x + half + 1, y + half + 1), brush);
        }
    }
}

// ---- colour fill ----

void ShadeDrawing::Fill(const Region& r, COLORREF colour, bool skipEmpty) {
    // Brush and pen must outlive FillColumns and be deselected before they are destroyed, hence
    // the restores at the end.
    const TBrush brush(colour);
    const TPen pen = w_.MakeScaledPen(colour, 1, PS_SOLID);
    dc_.SelectObject(brush);
    dc_.SelectObject(pen);
    FillColumns(r, skipEmpty);
    dc_.RestorePen();
    dc_.RestoreBrush();
}

void ShadeDrawing::FillColumns(const Region& r, bool skipEmpty) {
    const ViewFrame& v = w_.View;
    const Real lo = std::max(r.lo, v.viewBox.xMin), hi = std::min(r.hi, v.viewBox.xMax);
    if (!(lo < hi))
        return;
    int step = w_.Printing ? kPrintFillStep : kFillStep;
    if (!w_.Printing && w_.ScaledOutput)
        step *= std::max<int>(1, w_.OutputFactor);
    // One column step in plot units: x and c have to advance together.
    const Real dx = step * v.pixelSize.x;
    int c = Column(lo);
    const int end = Column(hi);
    // A polygon takes at most one point per column and boundary, and the crossing twice.
    const std::size_t room = static_cast<std::size_t>((end - c) / step + 4);
    upperPoints_.clear();
    lowerPoints_.clear();
    upperPoints_.reserve(room);
    lowerPoints_.reserve(room);
    polygon_.reserve(2 * room);

    Real x = lo;
    // A previous side of 0 makes the product in the crossing test 0, so the first column cannot
    // count as a crossing.
    Real previousX = lo, previousSide = 0;
    int previousColumn = c;
    for (;;) {
        Rows rows;
        if (RowsAt(r, x, rows)) {
            bool close = false, restart = false;
            // Both boundaries lie on the top edge, so the polygon ends here and is not restarted.
            // Further columns like this give polygons of one column, which ClosePolygon drops.
            if (rows.upper == 0 && rows.lower == 0) {
                rows.diff = 0;
                // The boundaries meet in this column: it ends one polygon and begins the next.
                close = true;
            } else if (rows.diff == 0) {
                close = restart = true;
            } else if (rows.side * previousSide < 0) {
                // The boundaries cross: both polygons end and begin at the crossing's column.
                const Real at = CrossingIn(r, previousX, previousSide, x);
                // The crossing's column is kept between the last column and this one, so the walk
                // never goes back behind points already collected. It then goes on from the
                // crossing, not from the column first reached.
                c = std::clamp(Column(at), previousColumn, c);
                x = v.PixelToX(c + v.area.left);
                Rows there;
                if (RowsAt(r, x, there))
                    rows = there;
                // Both boundaries get the same row, so the polygons on either side meet in one
                // point. Side 0 keeps the next column from reporting the same crossing again.
                rows.upper = rows.lower = (rows.upper + rows.lower) / 2;
                rows.diff = 0;
                rows.side = 0;
                close = restart = true;
            } else if (c == end) {
                close = true;
            }
            // In an intersection a positive difference marks a column without overlap, which adds
            // no points.
            const bool shown = !(skipEmpty && rows.diff >= 1);
            if (shown)
                AddColumn(c, rows);
            if (close)
                ClosePolygon();
            if (restart && shown)
                AddColumn(c, rows);
            previousSide = rows.side;
            previousX = x;
            previousColumn = c;
        }
        if (c == end || AbortPressed())
            break;
        x += dx;
        c += step;
        // The last step is shortened to end exactly at the right bound: from column 8 with step 4
        // and end 10, c becomes 10 and x becomes hi.
        if (c >= end) {
            c = end;
            x = hi;
        }
    }
    upperPoints_.clear(); // an unfinished polygon is dropped
    lowerPoints_.clear();
}

void ShadeDrawing::AddColumn(int c, const Rows& rows) {
    upperPoints_.push_back({c, rows.upper});
    lowerPoints_.push_back({c, rows.lower});
}

void ShadeDrawing::ClosePolygon() {
    // The upper boundary runs from left to right and the lower one back from right to left, which
    // makes one closed outline; three columns give six points.
    polygon_.assign(upperPoints_.begin(), upperPoints_.end());
    polygon_.insert(polygon_.end(), lowerPoints_.rbegin(), lowerPoints_.rend());
    upperPoints_.clear();
    lowerPoints_.clear();
    // Outlines of one or two columns are not drawn.
    if (polygon_.size() <= 4)
        return;
    const ViewFrame& v = w_.View;
    // Until here the points are relative to the plot area; the device context needs them with its
    // offset.
    for (TPoint& p : polygon_)
        p = {p.x + v.area.left, p.y + v.area.top};
    dc_.Polygon(polygon_.data(), static_cast<int>(polygon_.size()));
}

// ---- PiCTeX ----

void ShadeDrawing::AddCrossings(const Region& r, ExprNode* a, ExprNode* b,
                                std::vector<Real>& cuts) {
    // At most one crossing per subinterval: at least one subinterval per four pixel columns.
    const int n = std::max(kCrossingSearch, w_.View.area.width / 4);
    // The search writes into this buffer, so it needs room for one crossing per subinterval: a
    // plot 800 pixels wide gives 200, a narrow one at least 50.
    found_.resize(static_cast<std::size_t>(n));
    int count = n;
    if (w_.FindIntersections(a, b, r.lo, r.hi, found_.data(), count, n, VarTable::kX))
        for (int k = 0; k < count; ++k)
            MergeCut(cuts, found_[static_cast<std::size_t>(k)]);
}

void ShadeDrawing::Pictex(const Region& region) {
    if (region.colour == 1)
        return;
    Region r = region;
    // Nothing outside the view is seen: the export's picture is the view.
    r.lo = std::max(r.lo, w_.View.viewBox.xMin);
    r.hi = std::min(r.hi, w_.View.viewBox.xMax);
    if (!(r.hi >= r.lo + kEps))
        return;
    std::vector<Real> cuts{r.lo, r.hi};
    // The view's edges are treated as constant graphs, so the places where a graph leaves the view
    // become cuts too. Both trees must live until the crossings are found, as only raw pointers
    // are passed on.
    const TreePtr top = tree_parts::Num(w_.View.viewBox.yMax);
    const TreePtr bottom = tree_parts::Num(w_.View.viewBox.yMin);
    std::vector<ExprNode*> graphs;
    for (std::size_t i = 0; i < r.f.size(); ++i) {
        graphs.push_back(r.f[i].Tree());
        if (r.g[i].Tree())
            graphs.push_back(r.g[i].Tree());
    }
    // Each pair of graphs is searched once. A shading between f and g takes five searches: two
    // against the edges for each graph and one for the pair.
    for (std::size_t i = 0; i < graphs.size(); ++i) {
        AddCrossings(r, graphs[i], top.get(), cuts);
        AddCrossings(r, graphs[i], bottom.get(), cuts);
        for (std::size_t j = 0; j < i; ++j)
            AddCrossings(r, graphs[i], graphs[j], cuts);
    }
    const Real halfWidth = (w_.View.viewBox.xMax - w_.View.viewBox.xMin) / 2;
    std::vector<Point2> polygon;
    for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
        const Real a = cuts[i], b = cuts[i + 1];
        // The samples follow the length of the piece: in a view 10 wide, a piece of length 2 gets
        // 25 * 2 / 5 = 10 steps, and very short pieces get 4.
        const int n = std::max(kMinSamples, RoundToInt(kSamplesPerHalfWidth * (b - a) / halfWidth));
        // One inner point decides whether the piece is shaded. It keeps away from the ends, where
        // boundaries may meet and the span would look empty.
        const Real t = RandomBetween(0.2L, 0.8L);
        Span test;
        if (!ClippedSpanAt(r, t * a + (1 - t) * b, test) || !(test.upper > test.lower + kEps))
            continue;
        // Filled from both ends at once, lower boundary from the front and upper from the back.
        // With n = 4 there are 10 points: k = 0 fills 0 and 9, k = 4 fills 4 and 5, and the
        // outline closes without sorting.
        polygon.assign(2 * static_cast<std::size_t>(n + 1), {});
        bool defined = true;
        for (int k = 0; k <= n && defined; ++k) {
            const Real x = a + k * (b - a) / n;
            Span span;
            // One undefined sample drops the whole piece, so a partly filled polygon is not
            // exported.
            defined = ClippedSpanAt(r, x, span);
            polygon[static_cast<std::size_t>(k)] = {x, span.lower};
            polygon[polygon.size() - 1 - static_cast<std::size_t>(k)] = {x, span.upper};
        }
        if (defined)
            w_.Pictex.PictexShade(polygon, true, r.colour);
    }
}

bool ShadeDrawing::ClippedSpanAt(const Region& r, Real x, Span& span) {
    if (!SpanAt(r, x, span))
        return false;
    const Rect4& box = w_.View.viewBox;
    // Both boundaries are held inside the view, so a span wholly outside it shrinks to zero height
    // and fails the test in Pictex.
    span.upper = std::clamp(span.upper, box.yMin, box.yMax);
    span.lower = std::clamp(span.lower, box.yMin, box.yMax);
    return true;
}
