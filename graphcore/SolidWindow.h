#pragma once
// The 3-D window that a 2-D window fills with the solids it builds from its graphs (surfaces of
// revolution, solids of polygon cross-sections). The 2-D window knows it only through this
// interface; the 3-D window implements it and the program gives the maker.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "base/Complex.h"

class TPlot1Win;
class TWindow;
class TZEBWin;

class SolidWindow {
public:
    virtual ~SolidWindow() = default;

    // The window as a graph window: its inventory and parameter table.
    virtual TPlot1Win& Graphs() = 0;
    // Appends a parametric surface (x, y, z of T and U) over T in ranges[0]..ranges[1] and U in
    // ranges[2]..ranges[3] with the mesh rows in the low and the columns in the high 16 bits of
    // counts, its family switched on; listed, compiled, labelled and drawn. The caller checked
    // the room.
    virtual void AddSurface(std::string_view x, std::string_view y, std::string_view z,
                            const std::array<Real, 4>& ranges, std::uint32_t counts) = 0;
    // The surface of revolution just appended at index: the parameters its limits are tied to,
    // then listed, compiled, labelled and drawn.
    virtual void ShowNewRevolution(int index) = 0;
    // Shows the window again when its user hid it.
    virtual void ShowAgain() = 0;
};

// A new linked 3-D window object (not yet created) with the parent and the title; null when
// none can be made.
using SolidWindowMaker =
    std::function<std::unique_ptr<TZEBWin>(TWindow* parent, const char* title)>;

// The maker the program gives; replaces an earlier one.
void SetSolidWindowMaker(SolidWindowMaker maker);
// The maker; empty while the program gave none.
const SolidWindowMaker& GetSolidWindowMaker();
// The window's solid interface; null for another window or none.
SolidWindow* AsSolidWindow(TZEBWin* window);
