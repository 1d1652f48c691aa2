#pragma once
// TPlotXWin: the planets window. A complete 2-D window whose document holds a planet system, a
// gravitational n-body system in the plane kept as one entry of type 219: the window integrates
// it from its start values whenever it draws the entry and shows every body's orbit, and the
// body dialog edits it. It starts with a random three-body system; "Datei/Neu" makes a new one.
//
// The window keeps its settings in a file of its own ("qvx.ini"), so that it and the 2-D window
// both keep their stored placement, fonts, colours and defaults.
#include <cstdint>
#include <span>

#include "planets/PlanetSystem.h"
#include "plot2d/PlotEWin.h"

class TPen;

class TPlotXWin : public TPlotEWin {
public:
    TPlotXWin(TWindow* parent, const char* title);
    ~TPlotXWin() override;

    // The 2-D set-up; the "&Hilfe" item, hidden axes, zoom factor 1.1 and 14 decimals; a new
    // random system unless a start file was opened; the first picture.
    void SetupWindow() override;
    // The defaults are stored (and written to the window's own file by the framework).
    void Destroy(int retVal = 0) override;
    // A new document holding only a new random system.
    void FileNew() override;
    // A visible planet system is integrated and drawn by DrawOrbits; other entries as in the
    // 2-D window.
    std::uint16_t DrawGraph(TDC& dc, int index) override;
    // The body dialog on the planet system (the inventory dialog's "Bearbeiten").
    void EditBodies() override;
    // After a read: the state rows of the system from its records.
    void UnpackEntryValues(int i) override;
    // The 2-D graph pass; the reason an integration stopped early, when it did, is shown once
    // the paint is over.
    int PaintGraphs(TDC& dc) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // The first planet-system entry, -1 when there is none.
    int PlanetEntry() const;
    // The names and number format of new records.
    RecordNames Names() const;
    // Appends a planet-system entry with a new random system; false when the inventory is full.
    bool AppendRandomSystem();
    // The body dialog on entry i, working on the entry itself; "Abbruch" restores the entry as
    // it was. True when it was closed with "Zeichnen" (then the orbits are drawn anew).
    bool CmBodies(int i);
    // The picture is drawn again at once (the body dialog's "Radieren" and "Zeichnen").
    void RedrawOrbits();

    // Integrates entry i from its start values and draws each body's orbit, one segment per
    // drawn position, then the start and end markers. The key that stopped it (kAbortKey), or 0.
    // A collision or a value beyond the limits stops it after the last sound position; the
    // reason waits in OrbitFault for the end of the pass.
    std::uint16_t DrawOrbits(TDC& dc, int i);
    StepFault OrbitFault = StepFault::None;
    // Where the colour window points once the body dialog lets go of a record.
    std::int16_t ParkedColour = 0;

private:
    // Draws the segment from each body's last pixel to its display position; false when some
    // body lies outside the view.
    bool DrawPositions(TDC& dc, PlotItem& e, std::span<const TPen> pens);
    // Hollow circles at the start points and filled ones at the end points.
    void DrawMarkers(TDC& dc, PlotItem& e);
    // The display position of body i as a pixel, x = -1 when it lies outside the view.
    TPoint DisplayPixel(const Point3& p) const;

    // Set by a read; a drawing stopped by A leaves the read number of positions while it
    // lasts, and a complete drawing or the body dialog's "Zeichnen" clears it.
    bool keepReadPositions_ = false;
    bool faultPosted_ = false;
    StepFault reportedFault_ = StepFault::None;
};
