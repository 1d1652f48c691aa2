// TPlotWin: new start items, a trajectory started from a point (forward, backward or both),
// drawn into the cached graph layer and shown at once, the end point of a run without showing
// it, and the test for a curve already drawn at a point.
#include <cmath>
#include <utility>

#include "base/ScopedValue.h"
#include "formula/VarTable.h"
#include "graphcore/PlotWin.h"
#include "platform/DC.h"

namespace {

// Colour slot of new start items.
constexpr int kStartItemColourSlot = 8;
// A negative duration: practically without end.
const Real kUnlimited = std::exp(42.0L);
constexpr int kDyDxKind = 211;

// The list is newest first, so the front item carries the latest serial and the next one follows
// from it: front serial 4 gives 5, an empty list starts at 0. Counting the items instead could
// repeat a serial once some were removed.
std::int16_t NextSerial(const PlotItem& e) {
    return e.attached.empty() ? 0 : static_cast<std::int16_t>(e.attached.front().serial + 1);
}

// The serial must be taken before the insertion, while the front is still the previous newest
// item. Inserting moves the older items back by one, so indices taken earlier are off by one and
// references into the list no longer hold; the returned one lasts until the list next changes.
PlotSubRec& PushFront(PlotItem& e, PlotSubRec&& item) {
    item.serial = NextSerial(e);
    e.attached.insert(e.attached.begin(), std::move(item));
    return e.attached.front();
}

} // namespace

PlotSubRec& TPlotWin::AddInitialValue(int entry, const Point3& p, Real t0, int direction,
                                      const std::array<std::int16_t, 3>& selectors,
                                      std::int16_t levelSlot, std::int16_t paramSlot,
                                      std::int16_t penWidth, Real duration) {
    PlotItem& e = Inventory[entry];
    PlotSubRec item(e.type, selectors[0], selectors[1], selectors[2],
                    static_cast<std::uint16_t>(levelSlot), static_cast<std::uint16_t>(paramSlot),
                    1);
    item.start = p;
    item.startTime = t0;
    // NaN counts as unlimited too. The direction only picks the side of t0: with t0 = 2 and
    // duration 5 the run ends at 7 forward and at -3 backward.
    const Real span = duration < 0 || std::isnan(duration) ? kUnlimited : duration;
    item.endTime = direction < 0 ? t0 - span : t0 + span;
    item.pen = {ColourSlots[kStartItemColourSlot], penWidth, 0};
    // The parameter's value at this moment stays with the item; IntegrateTrajectory puts it back
    // into the slot before a run, so a later redraw does not follow the parameter.
    item.paramValue = paramSlot > 0 ? GetVar(static_cast<unsigned>(paramSlot)) : 0;
    return PushFront(e, std::move(item));
}

PlotSubRec& TPlotWin::AddDyDxInitialValue(int entry, const Point3& p, Real step,
                                          std::int16_t colour, std::int16_t method,
                                          std::int16_t penWidth) {
    PlotItem& e = Inventory[entry];
    // The constructor argument that takes the level slot in AddInitialValue carries the method
    // here.
    PlotSubRec item(kDyDxKind, -1, -1, -1, static_cast<std::uint16_t>(method),
                    static_cast<std::uint16_t>(-1), 1);
    item.start = p;
    item.step = step;
    item.pen = {colour, penWidth, 0};
    return PushFront(e, std::move(item));
}

void TPlotWin::SetAttachedColour(int entry, std::int16_t colour) {
    for (PlotSubRec& item : Inventory[entry].attached)
        item.pen.colourIndex = colour;
}

void TPlotWin::SetAttachedWidth(int entry, std::int16_t width) {
    for (PlotSubRec& item : Inventory[entry].attached)
        item.pen.penWidth = width;
}

int TPlotWin::StartTrajectory(TDC& dc, int entry, const Point3& p, Real t0, int mode,
                              const std::array<std::int16_t, 3>& selectors, std::int16_t levelSlot,
                              std::int16_t paramSlot, std::int16_t penWidth, Real duration) {
    // A run overwrites T and, with a parameter slot, that parameter.
    const SavedVariables saved(*this);
    int forward = 0, backward = 0;
    bool closed = false;
    Real t = t0;
    if (mode != -1) {
        PlotSubRec& item =
            AddInitialValue(entry, p, t0, 1, selectors, levelSlot, paramSlot, penWidth, duration);
        forward = IntegrateTrajectory(dc, entry, item, closed, t);
    }
    // A closed forward curve already covers what the backward half would draw, so neither a second
    // run nor a second item is made. Only the abort key stops the backward half; another key that
    // ended the forward run does not.
    if (mode != 1 && forward != kAbortKey && !closed) {
        PlotSubRec& item =
            AddInitialValue(entry, p, t0, -1, selectors, levelSlot, paramSlot, penWidth, duration);
        backward = IntegrateTrajectory(dc, entry, item, closed, t);
    }
    return forward == kAbortKey || backward == kAbortKey ? kAbortKey : 0;
}

int TPlotWin::DrawNewTrajectory(int entry, const Point3& p, Real t0, int mode, Real duration,
                                std::int16_t penWidth) {
    return DrawOntoGraphLayer([&](TDC& graph) {
        return StartTrajectory(graph, entry, p, t0, mode, {0, 1, 2}, 0, 0, penWidth, duration);
    });
}

int TPlotWin::RedrawTrajectory(int entry, int startItem) {
    PlotItem& e = Inventory[entry];
    if (startItem < 0 || startItem >= std::ssize(e.attached))
        return 0;
    return DrawOntoGraphLayer([&](TDC& graph) {
        bool closed = false;
        Real t = 0;
        return IntegrateTrajectory(graph, entry, e.attached[startItem], closed, t);
    });
}

int TPlotWin::TrajectoryEndPoint(int entry, PlotSubRec& item, Point3& out, Real& t, bool keepEnd) {
    TClientDC window(*this);
    TMemoryDC hidden(window);
    const SavedVariables saved(*this);
    // t is read here as the end time and later overwritten with the time the run reached. The
    // scope puts the item's own end back afterwards, even when the run recorded a new one.
    const ScopedValue<Real> end(item.endTime, keepEnd ? item.endTime : t);
    const FollowScope unseen(*this, false); // the end point is computed unseen
    bool closed = false;
    const int key = IntegrateTrajectory(hidden, entry, item, closed, t);
    // IntegrateTrajectory leaves the run's last point in CurrentStart.
    out = CurrentStart;
    return key;
}

bool TPlotWin::NearPaintedPixel(TDC& dc, const Point3& p, std::optional<COLORREF> colour) const {
    Point2 q;
    TransformPoint(p, q, 0);
    TPoint pixel;
    if (!std::isfinite(q.x) || !std::isfinite(q.y) || !WorldToPixel(q.x, q.y, pixel))
        return false;
    const COLORREF background = GetColour(ColourSlots[0]);
    for (int x = pixel.x - 1; x <= pixel.x + 1; ++x)
        for (int y = pixel.y - 1; y <= pixel.y + 1; ++y) {
            const COLORREF c = dc.GetPixel(x, y);
            if (c == CLR_INVALID) // beyond the picture: nothing is painted there
                continue;
            // Without a given colour, anything other than the background counts, whatever drew it.
            if (colour ? c == *colour : c != background)
                return true;
        }
    return false;
}
