#pragma once
// The graph-window kinds the launcher opens, given to it by the program: a maker per kind, and
// the start-up options the launcher sets on a window between making and creating it. A kind
// without a maker is greyed in the launcher's menu and documents of it do not open.
#include <functional>
#include <memory>
#include <optional>
#include <string>

class TWindow;
class TZEBWin;

struct StartOptions {
    std::optional<bool> notesWindow; // empty: the window's own choice stands
    bool openLastDocument = false;
    bool readSettings = false;
    std::optional<bool> useStoredDefaults;
    std::optional<std::string> startFile;
};

void ApplyStartOptions(TZEBWin& window, const StartOptions& options);

// A graph window object with the parent and the title, not yet created; null when it cannot be
// made.
using GraphWindowMaker =
    std::function<std::unique_ptr<TZEBWin>(TWindow& parent, const std::string& title)>;

struct MapperMakers {
    // The domain window of a map of the real plane (complexPlane false) or the complex plane.
    std::function<std::unique_ptr<TZEBWin>(TWindow& parent, const std::string& title,
                                           bool complexPlane)>
        domain;
    // The range window, linked to the domain window as its partner.
    std::function<std::unique_ptr<TZEBWin>(TWindow& parent, const std::string& title,
                                           TZEBWin& domain, bool complexPlane)>
        range;
    explicit operator bool() const { return domain && range; }
};

struct WindowKinds {
    GraphWindowMaker plot2d;
    GraphWindowMaker plot3d;
    GraphWindowMaker quiz;
    MapperMakers mapper;
    GraphWindowMaker planets;
};
