#pragma once
// TPlotSWin: the linked 3-D window that a 3-D window's "Fenster ..." and the 2-D window's
// surfaces of revolution and section solids open; a popup with caption and sizing border,
// without system menu. Its menu-bar item "&Schließen" empties and hides it. It starts empty
// from the stored defaults, opens no document, and stores the defaults when it closes.
#include <cstdint>

#include "graphcore/SolidWindow.h"
#include "plot3d/PlotRWin.h"

class TPlotSWin : public TPlotRWin, public SolidWindow {
public:
    TPlotSWin(TWindow* parent, const char* title);
    ~TPlotSWin() override;

    // "&Schließen" at the end of the menu bar; without "&Anim" when a 3-D window opened it (its
    // parameters follow the opener). An empty document with the stored defaults.
    void SetupWindow() override;
    void Destroy(int retVal = 0) override;
    // "&Schließen": the document is emptied, then the window hidden.
    void HideWindow() override;
    // The parameter slots the limits of the surface of revolution at index are tied to take
    // those limits: the lower slot of each pair starts at the lower end, the upper slot at the
    // upper end, both sliders run over the range. A slot outside A..W is skipped.
    void SetLinkedParameters(int index) override;

    // ---- solids handed over by a 2-D window ----
    TPlot1Win& Graphs() override { return *this; }
    void AddSurface(std::string_view x, std::string_view y, std::string_view z,
                    const std::array<Real, 4>& ranges, std::uint32_t counts) override;
    void ShowNewRevolution(int index) override;
    void ShowAgain() override;

    // 1 when a 3-D window's "Fenster ..." opened this window, else 0.
    std::uint8_t Linked = 0;
};

// Gives the program's maker of linked 3-D windows for the 2-D window's solids.
void RegisterSolidWindowMaker();
