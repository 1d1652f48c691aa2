#pragma once
// Every kind of window that saves documents, as the program makes them, keeping no settings.
#include <memory>
#include <string>

#include "framework/launcher/WindowKinds.h"
#include "mapper/MapperKinds.h"
#include "planets/PlotXWin.h"
#include "plot2d/Plot2Win.h"
#include "plot3d/Plot3Win.h"

inline WindowKinds DocumentKinds() {
    const auto quiet = [](std::unique_ptr<TZEBWin> w) {
        w->WriteSettingsFlag = false;
        return w;
    };
    WindowKinds kinds;
    kinds.plot2d = [quiet](TWindow& parent, const std::string& title) {
        return quiet(std::make_unique<TPlot2Win>(&parent, title.c_str()));
    };
    kinds.plot3d = [quiet](TWindow& parent, const std::string& title) {
        return quiet(std::make_unique<TPlot3Win>(&parent, title.c_str()));
    };
    kinds.planets = [quiet](TWindow& parent, const std::string& title) {
        return quiet(std::make_unique<TPlotXWin>(&parent, title.c_str()));
    };
    kinds.mapper = MapperWindowMakers();
    return kinds;
}
