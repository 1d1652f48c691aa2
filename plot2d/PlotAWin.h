#pragma once
// TPlotAWin: the identity of a 2-D graph window (window kind, menu, settings file, file filter),
// the switch that joins or separates plotted points, the linked 3-D windows and the 2-D
// operations for derived curves and trajectories.
#include <array>
#include <cstdint>
#include <string_view>

#include "plot2d/SolidTexts.h"
#include "tools/Plot111Win.h"

class SolidWindow;

class TPlotAWin : public TPlot111Win {
public:
    TPlotAWin(TWindow* parent, const char* title, PlotInventory* sharedInventory = nullptr);
    ~TPlotAWin() override;

    bool Find(TEventInfo& ev) override;
    // The linked 3-D windows are asked too: one that refuses keeps this window open.
    bool CanClose() override;
    // The linked 3-D windows close with this window.
    void Destroy(int retVal = 0) override;
    // "&Punkte verbinden" is checked while plotted points are joined.
    void UpdateMenuChecks(bool redrawMenuBar) override;
    // The inventory lists the 2-D entries (201..299) whose listed flag is not negative.
    bool ListsEntry(int i) override;

    // Command 702: joins or separates plotted points; every graph is drawn again.
    void CmConnectPoints();
    // Every shading of the window goes.
    void FreeShadeList() { Shadings.clear(); }

    // ---- fields ----
    // Set: curves are plotted as single points.
    bool DontConnect = false;
    // The entry to which a left click in mouse mode 125 adds a data point; -1 none.
    std::int16_t MouseDataGraph = -1;
    // The linked 3-D windows for solids of revolution ("Rotation.qv3") and section solids
    // ("Sections.qv3"), made by those commands on first use and adopted by this window, which
    // frees them with itself; none until then. They keep their own sliders and parameter values:
    // a slider of this window changes nothing there.
    TZEBWin* RevolutionWindow = nullptr;
    TZEBWin* SectionsWindow = nullptr;

public:
    // ==== solids for the linked 3-D windows (SolidBuilders.cpp) ====
    // The parameter letters (0 none, 1..23 A..W) tied to the curve's from and to and the
    // angle's from and to of the next surface of revolution.
    std::array<std::uint8_t, 4> RevLetters{};
    // The letters tied to the ends of the x interval of the last section solid.
    std::uint8_t SectionMinLetter = 0;
    std::uint8_t SectionMaxLetter = 0;
    // The curve (201, 202, 203, 205) of the entry turned about RevolutionAxis, as a surface of
    // revolution in the window "Rotation.qv3" (made or shown again), with the limits and
    // letters of the rotation dialog; the parameters its formulas use go along with their
    // values. 0; 4 no window or no room there; 1 a formula that does not parse.
    std::uint16_t MakeSurfaceOfRevolution(int entry);
    // The solid over [SectionRange] between the graphs f (above) and g (below) with the
    // cross-sections of the shape, as up to four parametric surfaces in the window
    // "Sections.qv3". 0; 4 no window or no room for every face; 20 "zu groß" when a formula
    // text would be longer than 255 characters (nothing is added then).
    std::uint16_t MakeSectionSolid(int f, int g, SectionShape shape, std::string_view height,
                                   bool doubled, int zDivisions, int xDivisions);
    // The volume of that solid over [SumLeft, SumRight] by Simpson's rule in SumStrips strips
    // into SumResults[4], recorded as a row of f and of g. 0, the parser's or the kernel's code
    // (65 when stopped), or 20 when the integrand would be too long.
    std::uint16_t SectionVolume(int f, int g, SectionShape shape, std::string_view height,
                                bool doubled);
    // ==== end of solids ====

public:
    // ==== found points of the search dialogs (FoundPoint.cpp) ====
    // A point entry at (x, y) as the last entry: default colour, the window's point size, its
    // texts x and y in fixed notation with 14 decimals; compiled, listed, labelled, drawn
    // alone, and the menu state follows. False, and nothing added, when the inventory is full
    // or a coordinate is not a finite number or too long for a formula text.
    bool AddFoundPoint(Real x, Real y);
    // The value into the real part of the parameter slot (1 A .. 23 W, 24 X, 25 Y, 26 Z); an
    // open slider dialog of that letter shows it. Nothing is redrawn. False, and nothing
    // stored, for another slot or a value that is not a finite number.
    bool StoreFoundValue(int slot, Real value);
    // ==== end of found points ====
    // ==== integral curves and Riemann sums (IntegralCurve.cpp, RiemDlg.cpp) ====
    // A new integral curve of entry f, or of f - g (g >= 0; -1 for f alone), from SumLeft;
    // with a letter 1..23 (A..W) that parameter takes SumLeft and the start follows it. 0, 4
    // when the inventory is full, 1 when the curve cannot be built (nothing is added then).
    std::uint16_t NewIntegralCurve(int f, int g, int letter);
    // The integrand again from the sources and the range clamped into theirs; false, with no
    // integrand left, when the sources are gone or their fixed domains do not overlap.
    bool RebuildIntegralCurve(int i);
    // The six sums of entry f, or of f - g (g >= 0), over the window's interval into
    // SumResults, with "Abbruch mit Taste A" in the caption meanwhile; the kernel's code.
    std::uint16_t RunRiemann(int f, int g);
    // ==== end of integral curves and Riemann sums ====

public:
    // ==== graphs made from graphs: derivatives, reflections, turns, shifts, roulettes and
    // evolutes (DerivativeEntries.cpp, ReflectEntries.cpp, TranslateEntries.cpp,
    // RouletteEntries.cpp, EvoluteEntries.cpp) ====
    // The derivative of a curve (201 f'(x), 202 r'(t), 203 (x'(t), y'(t))) as a new last
    // entry in the source's colour; nothing when there is no room ("kein Platz mehr") or it
    // cannot be differentiated.
    void NewDerivative(int source) override;
    bool RebuildDerivative(int i);
    // The image of the source under a reflection (kinds 101 x-axis, 102 y-axis, 103 x = y,
    // 104 a x + b y = c) or a turn (105 about (b, c) by pi, 106 by the angle a about (b, c));
    // with showLine also the mirror line while a slot is free. A text that does not parse adds
    // nothing.
    void NewTransformed(int source, std::int16_t kind, std::string_view a, std::string_view b,
                        std::string_view c, bool showLine);
    // Reflections, turns and shifts (kinds 101-106, 110) again from their sources and texts;
    // false when a text does not parse or the source is gone.
    bool RebuildTransformed(int i);
    // The mirror line (kind 100) compiled from its own texts.
    void RebuildMirrorLine(int i);
    // The source shifted by (a, b); c is kept. 0, 4 (no room), 110 for a point or segment in
    // polar form, the parser's code of a or b, 6 when a or b holds X or Y.
    std::uint16_t NewTranslation(int source, std::string_view a, std::string_view b,
                                 std::string_view c);
    // A circle of the radius rolling along the source (201-203) from start, on its left side
    // or its right; the point on the arm traces the roulette over [min, max]. 0 or 4.
    std::uint16_t NewRoulette(int source, bool left, Real min, Real start, Real max, Real radius,
                              Real arm);
    bool RebuildRoulette(int i);
    // The locus of the centres of curvature of the source (201-203). 0 or 4.
    std::uint16_t NewEvolute(int source);
    bool RebuildEvolute(int i);
    // Rebuilds entry i when its kind is one of these constructions or a combination of two
    // graphs; false for another kind.
    bool RebuildConstruction(int i);
    // ==== end of graphs made from graphs ====

public:
    // ==== dy/dx trajectories (TrajectoryFrom.cpp) ====
    // A new start value of the dy/dx entry at p with the step h (negative: to the left), the
    // method (0 Euler, 1 modified Euler, 2 Runge-Kutta), colour slot 8 and the pen width, at
    // the head of the entry's list; its solution is drawn into the cached graph layer and onto
    // the screen (step by step while Follow is set). The key that ended the run: kAbortKey
    // when the user pressed A (then no overlays are laid over it), else 0.
    int TrajectoryFrom(int entry, const Point3& p, Real h, std::int16_t method,
                       std::int16_t penWidth);
    // ==== end of dy/dx trajectories ====
};
