#pragma once
// How a graph window reaches its time windows (x(t), y(t), xy(t) or z(t), xyz(t)) without
// knowing their class. The time-window layer registers its class once at program start; until
// then no time window is made and the window's hooks find none.
#include <cstdint>
#include <string>

#include "base/Complex.h"

struct Point3;
class TPlotWin;
class TPlot11Win;
class TTimeWin;

struct TimeWindowClass {
    // A new time window of kind k on the owner's inventory, adopted by the owner
    // (TWindow::Adopt) and not yet created; readSettings: it reads its own settings file.
    using Make = TTimeWin* (*)(TPlot11Win& owner, const std::string& title, int kind,
                               bool readSettings);
    // The graph-window layers of a time window.
    using View = TPlotWin& (*)(TTimeWin& window);
    // Draws one integration step of a trajectory of the owner: the times before and after the
    // step, the points before and after it, and the pen.
    using Step = void (*)(TTimeWin& window, Real t0, Real t1, const Point3& p0, const Point3& p1,
                          std::int32_t pen);
    Make make = nullptr;
    View view = nullptr;
    Step drawStep = nullptr;
};

// A class registered again replaces the earlier one.
void RegisterTimeWindowClass(const TimeWindowClass& timeClass);
const TimeWindowClass& TimeWindowClassOf();
