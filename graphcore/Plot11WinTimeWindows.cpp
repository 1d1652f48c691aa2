// The time windows of a graph window: opened from the menu through the registered time-window
// class, given the window's lengths with every new view, and reached by the trajectory hooks
// while they are shown.
#include <cstddef>
#include <string>

#include "graphcore/Plot11Win.h"
#include "graphcore/TimeWindowLink.h"
#include "resources/Ids.h"
#include "resources/Resources.h"

namespace {} // namespace

template <class F>
void TPlot11Win::ForTimeWindows(bool shownOnly, F f) {
    const TimeWindowClass& timeClass = TimeWindowClassOf();
    if (!timeClass.view)
        return;
    for (TTimeWin* w : TimeWindows) {
        if (!w)
            continue;
        TPlotWin& time = timeClass.view(*w);
        if (!shownOnly || !time.Hidden)
            f(*w, time);
    }
}

void TPlot11Win::SetupView() {
    TPlot1Win::SetupView();
    ForTimeWindows(false, [this](TTimeWin&, TPlotWin& time) {
        time.ZeroVectorWorld = ZeroVectorWorld;
        time.LoopToleranceWorld = LoopToleranceWorld;
        time.LoopCheckWorld = LoopCheckWorld;
        time.PixelWidth = PixelWidth;
    });
}

void TPlot11Win::OpenTimeWindow(int k) {
    const TimeWindowClass& timeClass = TimeWindowClassOf();
    if (k < 0 || k >= kTimeWindowCount || !timeClass.make || !timeClass.view)
        return;
    TTimeWin*& kept = TimeWindows[static_cast<std::size_t>(k)];
    if (!kept) {
        TTimeWin* made =
            timeClass.make(*this, std::string(LoadStringRes(kStrTimeWindow)), k, UseDefaults == 0);
        if (!made)
            return;
        kept = made;
        timeClass.view(*kept).Create();
    }
    TPlotWin& time = timeClass.view(*kept);
    time.LoopTolerance = LoopTolerance;
    time.InvalidateLayer(kGraphLayer);
    time.Invalidate(false); // a window shown again draws the solutions added meanwhile
    time.Hidden = false;
    time.ShowWindow(SW_SHOW);
    time.BringWindowToTop();
}

void TPlot11Win::CloseTimeWindows() {
    const TimeWindowClass& timeClass = TimeWindowClassOf();
    for (TTimeWin*& w : TimeWindows) {
        TTimeWin* closing = w;
        if (!closing || !timeClass.view)
            continue;
        w = nullptr;
        timeClass.view(*closing).Destroy();
    }
}

void TPlot11Win::TimeWindowsStep(Real t0, Real t1, const Point3& p0, const Point3& p1,
                                 std::int32_t pen) {
    const auto drawStep = TimeWindowClassOf().drawStep;
    if (!drawStep)
        return;
    ForTimeWindows(true, [&](TTimeWin& w, TPlotWin&) { drawStep(w, t0, t1, p0, p1, pen); });
}

void TPlot11Win::TimeWindowsDrawTrajectory(int entry, int startItem) {
    // The time windows evaluate the entries with this window's parameter values.
    ForTimeWindows(true, [&](TTimeWin&, TPlotWin& time) {
        time.Engine().vars.values = Engine().vars.values;
        time.RedrawTrajectory(entry, startItem);
    });
}

void TPlot11Win::RefreshChildWindows() {
    TPlot1Win::RefreshChildWindows();
    ForTimeWindows(true, [](TTimeWin&, TPlotWin& time) {
        time.InvalidateLayer(kGraphLayer);
        time.Invalidate(false);
    });
}
