#pragma once
// The shadings of the 2-D window drawn into one drawing pass: one shading, or the intersection
// of all of them, as a dot hatch, as a colour fill (polygons between the two boundaries, split
// where the boundaries cross), or as PiCTeX column shading while an export runs.
#include <cstdint>
#include <optional>
#include <vector>

#include "base/Complex.h"
#include "formula/EvaluatorSample.h"
#include "formula/VarTable.h"
#include "graphcore/ShadeRecord.h"
#include "graphcore/TrajectoryPainter.h"
#include "platform/DC.h"

class TPlotCWin;
struct ExprNode;

class ShadeDrawing {
public:
    ShadeDrawing(TPlotCWin& w, TDC& dc);
    // The window's variables as they were before the drawing.
    ~ShadeDrawing();
    ShadeDrawing(const ShadeDrawing&) = delete;
    ShadeDrawing& operator=(const ShadeDrawing&) = delete;

    // One shading: filled in fill mode, else as PiCTeX during an export, else hatched with the
    // hatch of its pattern code. A shading whose graphs are not explicit curves draws nothing.
    void Draw(const ShadeRecord& shade);
    // The intersection of all shadings, hatched (or as PiCTeX) or filled in the colour of the
    // oldest shading; nothing when it is empty.
    void HatchIntersection();
    void FillIntersection();
    // The key A stopped a drawing; nothing more is drawn.
    bool Stopped() const { return stopped_; }

private:
    // The boundaries at one x, not clipped to the view: the area lies between lower and
    // upper where lower < upper. side changes its sign where the boundaries cross.
    struct Span {
        Real upper = 0;
        Real lower = 0;
        Real side = 0;
    };
    // The pixel rows of both boundaries, clipped to the plot area; diff is taken before
    // clipping, and 1 or more means the area is empty there.
    struct Rows {
        int upper = 0;
        int lower = 0;
        int diff = 0;
        Real side = 0;
    };
    // One shading, or all of them at once: each with its graph f, its graph g (no tree above or
    // below f), over [lo, hi]; the graphs by their per-sample programs.
    struct Region {
        std::vector<const ShadeRecord*> shades;
        std::vector<SampleProgram> f;
        std::vector<SampleProgram> g;
        Real lo = 0;
        Real hi = 0;
        std::int16_t colour = 0;
    };

    // The tree of an explicit entry's y; null for any other index.
    ExprNode* GraphTree(int index) const;
    std::optional<Region> RegionOf(const ShadeRecord& shade);
    // Empty when there are no shadings, one names no explicit graph, or the intervals do not
    // meet.
    std::optional<Region> Intersection();
    // False where a boundary is undefined.
    bool SpanAt(const Region& r, Real x, Span& span);
    bool ClippedSpanAt(const Region& r, Real x, Span& span);
    bool RowsAt(const Region& r, Real x, Rows& rows);
    Real CrossingIn(const Region& r, Real a, Real sideAtA, Real b);
    // The plot-area column of x, clipped to 0 .. width.
    int Column(Real x) const;
    int ValidColour(int index) const;

    // One dot per cell of the hatch spacing at the phase's offset.
    void Hatch(const Region& r, HatchPhase phase, COLORREF colour, bool skipEmpty);
    // Polygons from column to column, closed where the area ends or the boundaries cross.
    void Fill(const Region& r, COLORREF colour, bool skipEmpty);
    void FillColumns(const Region& r, bool skipEmpty);
    void AddColumn(int c, const Rows& rows);
    void ClosePolygon();
    // Column shading between the crossings of the boundaries, within the view.
    void Pictex(const Region& region);
    void AddCrossings(const Region& r, ExprNode* a, ExprNode* b, std::vector<Real>& cuts);

    TPlotCWin& w_;
    TDC& dc_;
    decltype(VarTable::values) saved_;
    StepKeys keys_;
    bool stopped_ = false;
    // Polls the keys; true (from then on) once A was pressed.
    bool AbortPressed();
    // The boundary points of the polygon being built: the upper from left to right, the lower
    // likewise (drawn backwards).
    std::vector<TPoint> upperPoints_;
    std::vector<TPoint> lowerPoints_;
    std::vector<TPoint> polygon_;
    std::vector<Real> found_; // crossings of one pair of boundaries
};
