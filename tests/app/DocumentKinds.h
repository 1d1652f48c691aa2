/*
 * Builds a table of window makers and wraps its graph-window makers in a second layer.
 * DocumentKinds fills the table and hands it to Quiet, which also accepts a table built elsewhere.
 * The wrapper runs later, when a window is opened, and clears the window's settings flag before
 * the caller gets it.
 */
#pragma once
// Every kind of window that saves documents, as the program makes them, keeping no settings.
#include <memory>
#include <string>
#include <utility>

#include "framework/launcher/WindowKinds.h"
#include "mapper/MapperKinds.h"
#include "planets/PlotXWin.h"
#include "plot2d/Plot2Win.h"
#include "plot3d/Plot3Win.h"

// The kinds with every window made keeping no settings.
inline WindowKinds Quiet(WindowKinds kinds) {
    const auto quiet = [](GraphWindowMaker make) -> GraphWindowMaker {
        // An unset maker stays unset, as quiz does from DocumentKinds; a wrapper around it would
        // test as set.
        if (!make)
            return make;
        return [make](TWindow& parent, const std::string& title) {
            std::unique_ptr<TZEBWin> w = make(parent, title);
            if (w)
                w->WriteSettingsFlag = false;
            return w;
        };
    };
    // Pointers let the loop replace the members of the by-value table in place.
    for (GraphWindowMaker* make : {&kinds.plot2d, &kinds.plot3d, &kinds.quiz, &kinds.planets})
        *make = quiet(std::move(*make));
    return kinds;
}

inline WindowKinds DocumentKinds() {
    WindowKinds kinds;
    kinds.plot2d = [](TWindow& parent, const std::string& title) -> std::unique_ptr<TZEBWin> {
        return std::make_unique<TPlot2Win>(&parent, title.c_str());
    };
    kinds.plot3d = [](TWindow& parent, const std::string& title) -> std::unique_ptr<TZEBWin> {
        return std::make_unique<TPlot3Win>(&parent, title.c_str());
    };
    kinds.planets = [](TWindow& parent, const std::string& title) -> std::unique_ptr<TZEBWin> {
        return std::make_unique<TPlotXWin>(&parent, title.c_str());
    };
    kinds.mapper = MapperWindowMakers();
    return Quiet(std::move(kinds));
}
