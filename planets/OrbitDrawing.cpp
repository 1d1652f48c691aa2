// TPlotXWin: the orbits of a planet system, integrated from the start values at every drawing and
// drawn as one pixel segment per drawn position, with hollow start and filled end markers; in
// follow mode the window shows the orbits as they grow, once per refresh of the screen; the same
// routine writes PiCTeX.
#include <optional>
#include <vector>

#include "base/NumberHelpers.h"
#include "framework/frame2d/FrameDrawing.h"
#include "graphcore/TrajectoryPainter.h"
#include "planets/PlotXWin.h"
#include "platform/DC.h"
#include "platform/FramePacer.h"
#include "platform/GdiObjects.h"

using namespace planet;

namespace {

constexpr int kCircleMarker = 1;
// The computations between two asks whether a look at the keys is due within one position (up to
// 10^7 of them): asking reads the clock, which costs about as much as a computation.
constexpr std::int32_t kComputationsPerAsk = 256;

Point2 ViewPoint(const Point3& p) {
    return {p.x, p.y};
}

// The orbits drawn so far on the window; a frame of the follow mode.
void ShowOnScreen(TClientDC& screen, const TDC& picture, const PixelArea& area) {
    screen.BitBlt(area.left, area.top, area.width, area.height, picture, 0, 0, SRCCOPY);
    screen.Flush();
}

// The pens of a pass, selected for each body and given back at the end.
class PenScope {
public:
    explicit PenScope(TDC& dc) : dc_(dc), saved_(dc.GetPen()) {}
    ~PenScope() { dc_.SelectObject(saved_); }
    PenScope(const PenScope&) = delete;
    PenScope& operator=(const PenScope&) = delete;

private:
    TDC& dc_;
    TPen saved_;
};

} // namespace

TPoint TPlotXWin::DisplayPixel(const Point3& p) const {
    TPoint pixel;
    if (!WorldToPixel(p.x, p.y, pixel))
        pixel.x = -1;
    return pixel;
}

std::uint16_t TPlotXWin::DrawOrbits(TDC& dc, int index) {
    PlotItem& e = Inventory[index];
    PlanetSystem system(e);
    if (!system.MakeSound())
        return 0;
    const int n = system.Bodies();
    const bool pictex = PictexRunning();
    const FollowScope following(*this, FollowOn(e) != 0);
    // The run is followed on the picture it draws: the screen first shows what the picture
    // holds so far, not the orbits and markers of an earlier run or of another scale, then the
    // orbits as they grow, as often as the screen shows a new picture.
    std::optional<TClientDC> screen;
    std::optional<TFramePacer> frames;
    if (Follow != 0 && !Printing && !pictex && GetHandle()) {
        screen.emplace(*this);
        frames.emplace(*this);
        frames->FrameDue();
        ShowOnScreen(*screen, dc, PlotArea);
    }
    bool unshown = false;
    std::vector<TPen> pens;
    for (int i = 0; i < n; ++i)
        pens.push_back(MakePen(system.Record(i).pen));

    const std::int32_t positions = RoundToInt(Positions(e));
    const std::int32_t computations = RoundToInt(Computations(e));
    system.Restart();
    system.DisplayPositions(false);
    for (int i = 0; i < n; ++i) {
        const TPoint p = DisplayPixel(system.Row(kDisplayCopy, i));
        e.pixelPairs[static_cast<std::size_t>(i)] = {p.x, p.y};
    }

    StepKeys keys(*this);
    StepFault fault = StepFault::None;
    std::int32_t steps = 0;
    int key = 0;
    bool stop = false;
    while (key != kAbortKey && steps < positions && !stop && fault == StepFault::None) {
        // A key other than A skips the rest of the steps of this position.
        for (std::int32_t j = 0; j < computations && key == 0 && fault == StepFault::None; ++j) {
            fault = system.Step();
            if (j % kComputationsPerAsk == kComputationsPerAsk - 1)
                key = keys.Poll();
        }
        if (key == kAbortKey)
            break;
        if (fault != StepFault::None)
            break; // the last sound position is already drawn
        system.DisplayPositions(pictex);
        const bool visible = DrawPositions(dc, e, pens);
        unshown = true;
        if (screen && frames->FrameDue()) {
            ShowOnScreen(*screen, dc, PlotArea);
            unshown = false;
        }
        stop = EdgeStop(e) != 0 && !visible;
        ++steps;
        key = keys.Poll();
    }
    if (screen && unshown)
        ShowOnScreen(*screen, dc, PlotArea);
    Positions(e) = steps;
    DrawMarkers(dc, e);
    if (fault != StepFault::None)
        OrbitFault = fault;
    return static_cast<std::uint16_t>(key);
}

bool TPlotXWin::DrawPositions(TDC& dc, PlotItem& e, std::span<const TPen> pens) {
    PlanetSystem system(e);
    const bool pictex = PictexRunning();
    const PenScope keepPen(dc);
    bool allVisible = true;
    for (int i = 0; i < system.Bodies(); ++i) {
        const TPoint p = DisplayPixel(system.Row(kDisplay, i));
        allVisible = allVisible && p.x > -1;
        PixelPair& last = e.pixelPairs[static_cast<std::size_t>(i)];
        if (last.x > -1 && p.x > -1) {
            if (pictex) {
                Pictex.PictexSegment(View, ViewPoint(system.Row(kPreviousDisplay, i)),
                                     ViewPoint(system.Row(kDisplay, i)), 0);
            } else {
                dc.SelectObject(pens[static_cast<std::size_t>(i)]);
                dc.MoveTo(last.x, last.y);
                dc.LineTo(p.x, p.y);
            }
        }
        last = {p.x, p.y};
    }
    return allVisible;
}

void TPlotXWin::DrawMarkers(TDC& dc, PlotItem& e) {
    if (MarkersOn(e) == 0)
        return;
    PlanetSystem system(e);
    const bool pictex = PictexRunning();
    const int size = DeviceLineWidth(dc, planet::PointSize(e));
    const TPen savedPen = dc.GetPen();
    const TBrush savedBrush = dc.GetBrush();
    const TBrush background(OutputColour(ColourSlots[0], false));
    for (int i = 0; i < system.Bodies(); ++i) {
        const COLORREF colour = PenColour(system.Record(i).pen.colourIndex);
        dc.SelectObject(TPen(colour, 1, PS_SOLID));
        const Point3 start = system.StartDisplay(i);
        const Point3& end = system.Row(kDisplay, i);
        if (pictex) {
            PictexMarkerAt(ViewPoint(start), size, true);
            PictexMarkerAt(ViewPoint(end), size, false);
            continue;
        }
        if (const TPoint p = DisplayPixel(start); p.x > -1) {
            dc.SelectObject(background);
            ::DrawMarker(dc, p.x, p.y, kCircleMarker, size);
        }
        if (const TPoint p = DisplayPixel(end); p.x > -1) {
            dc.SelectObject(TBrush(colour));
            ::DrawMarker(dc, p.x, p.y, kCircleMarker, size);
        }
    }
    dc.SelectObject(savedPen);
    dc.SelectObject(savedBrush);
}
