#pragma once
// TPlotCWin: what the 2-D window does through its menus and its mouse: new equations and the
// menu state, the view hooks, fitting and mouse modes, the tool-dialog launchers, the drawing of
// each entry type, the polynomial edit state, the 2-D defaults block and the reset of a document.
#include <array>
#include <cstdint>
#include <memory>

#include "framework/framewin/Backdrop.h"
#include "plot2d/OverlayMarks.h"
#include "plot2d/PlotBWin.h"
#include "plot2d/ToolLaunchers.h"

// The working storage of the polynomial fit through at most nine points.
struct PolyFitStorage {
    std::array<std::array<Real, 9>, 9> a{};
    std::array<std::array<Real, 9>, 9> b{};
    std::array<Real, 18> v{};
    std::array<std::array<Real, 18>, 9> m{};
};

class TPlotCWin : public TPlotBWin {
public:
    TPlotCWin(TWindow* parent, const char* title, PlotInventory* sharedInventory = nullptr);
    ~TPlotCWin() override;

    void SetupWindow() override;
    // Frees the polynomial working storage.
    void Destroy(int retVal = 0) override;

    // ==== defaults block, reset and menu checks (PlotCWin.cpp) ====
    // The window's settings into its defaults block; all tool dialogs close.
    void StoreDefaults();
    // The defaults block into the window's settings, each out-of-range value replaced by its
    // fallback; nothing when the settings file was not read.
    void ApplyDefaults();
    // An empty document: no entries, texts, pictures, labels, shadings or user functions, the
    // view around the origin, no file name, E = e.
    void ResetDocument() override;
    // "&Maus ..." checked while a graph takes mouse data, "&Koordinaten (x;y) ..." and
    // "Implizit a&ktualisieren" while on.
    void UpdateMenuChecks(bool redrawMenuBar) override;
    // The defaults block came from a settings file of this window kind.
    bool DefaultsReadForThisKind() const;

    // ---- polynomial editing ----
    // New polynomial points are typed in a dialog ("&Koordinaten (x;y) ...").
    bool PolyCoordMode = false;
    // Implicit curves follow parameter changes at once ("Implizit a&ktualisieren").
    bool ImplicitAutoUpdate = false;
    // The polynomial being edited; -1 none.
    std::int16_t PolyEditEntry = -1;
    std::unique_ptr<PolyFitStorage> PolyStorage = std::make_unique<PolyFitStorage>();
    // Angles between graphs are given in degrees.
    bool AngleInDegrees = false;
    // ==== end of defaults block, reset and menu checks ====

    // ==== new equations, menu state and tool launchers (NewEquations.cpp, MenuState.cpp,
    // ToolLaunchers.cpp) ====
    // Commands of the menus and their enablers, then TPlotBWin's table.
    bool Find(TEventInfo& ev) override;
    // After every change of the inventory: the inventory list (its last entry selected when
    // asked), the tool dialogs' graph lists, the current systems, dy/dx equations and
    // sequences, and the inventory dialog when it is due.
    void UpdateMenuState(bool selectLast) override;

    // A new entry of the command's kind (901-905, 908, 910-912, 916), filled in by the
    // equation dialog; cancel leaves the inventory and the next colour as they were.
    void CmNewEquation(UINT command);
    // A new polynomial through three points about the view's centre, edited with the mouse.
    void CmNewPolynomial();
    // The equation dialog on the polynomial being edited.
    void CmPolyAttributes();
    // New point entries in (x;y) and in (r;t).
    void CmNewPoint() { NewPoint(kPointCartesian); }
    void CmNewPolarPoint() { NewPoint(kPointPolar); }

    void CeRoom(TCommandEnabler& ce);
    void CeHasEntries(TCommandEnabler& ce);
    void CePolyEdited(TCommandEnabler& ce);
    void CeTrajectoryMouse(TCommandEnabler& ce);

    // The inventory dialog's part of the menu state.
    virtual void RefillInventoryList(bool selectLast) { RefillInventory(selectLast); }
    virtual bool InventoryDialogShown() const { return InventoryShown(); }
    virtual void BringInventoryDialogUp() { ShowInventory(); }

    // "&Maus ...": the graph that left clicks give data points; with one, mouse mode 125.
    void CmMouseData();
    // Runs the launcher of a tool command (its dialog made on first use, else shown again).
    void CmToolDialog(UINT command);
    // A tool command is offered while its graphs are there and its dialog class exists.
    void CeToolDialog(TCommandEnabler& ce);
    // The open tool dialogs follow a new parameter value.
    void ShowToolDialogs() override;
    // The graph of the initial-value dialog in use (dy/dt, dy/dx or sequence), -1 none.
    virtual std::int16_t ToolDialogGraph();
    // Deletes the tool dialogs whose graphs have left the inventory, or all of them.
    void CloseToolDialogs(bool all) override;
    // The dialog in the slot, null when none was made; shown: made and not hidden.
    TDlg* ToolDialog(ToolSlot slot) const { return ToolDialogs[ToSlotIndex(slot)]; }
    bool ToolDialogShown(ToolSlot slot) const;

    // One dialog per tool slot, owned by the window as adopted windows.
    std::array<TDlg*, kToolSlotCount> ToolDialogs{};

private:
    // The steps after OK that the command's kind asks for before and after drawing.
    void FinishNewEntry(UINT command, int index);
    // The inventory holds an entry of a type in the list.
    bool HasGraphOfTypes(TypeList types) const;
    // The command's tool is offered: its dialog class exists and its graphs are there.
    bool ToolAvailable(const ToolLaunch& launch) const;
    TDlg& MakeToolDialog(const ToolLaunch& launch);
    void CloseToolDialog(ToolSlot slot);
    void RefillToolLists(std::initializer_list<ToolSlot> slots);
    void LaunchInitialValueDialog(const ToolLaunch& launch);
    void LaunchToolDialog(const ToolLaunch& launch);
    // ==== end of new equations, menu state and tool launchers ====

public:
    // ==== entry drawing and curves (EntryDrawing2D.cpp) ====
    // The graph pass draws each entry through this hook: DrawEntryByType.
    std::uint16_t DrawGraph(TDC& dc, int index) override;
    // Draws one visible entry by its type with the parameters as they are (a polynomial being
    // edited with its coefficients in A..I) and gives them back afterwards. The key polled
    // last, kAbortKey when the user stopped the drawing; 0 for an invisible entry.
    std::uint16_t DrawEntryByType(TDC& dc, int index);
    // Explicit, polar and parametric curves with their families, tangent arrow and end marks.
    std::uint16_t DrawCurve(TDC& dc, int index);
    // A circle at a curve end: size > 0 a dot filled with the brush, size < 0 an open circle on
    // the background; its radius grows with the resolution of the output.
    void DrawEndMarker(TDC& dc, const Point2& p, int size, const TBrush& brush);
    // An arrowhead with its tip at a curve end, pointing along direction: filled with the brush
    // when size > 0, open when size < 0.
    void DrawEndArrow(TDC& dc, const Point2& p, int size, const Point2& direction,
                      const TBrush& brush);

private:
    std::uint16_t DrawByType(TDC& dc, int index);
    // Segments, integral curves, roulettes, lines and dy/dx entries: their plotters come with
    // their tools; until then such an entry draws nothing.
    std::uint16_t DrawToolEntry(TDC& dc, int index);

public:
    // ==== end of entry drawing and curves ====

public:
    // ==== view hooks, fitting, derived entries, mouse modes and window start (ViewHooks.cpp,
    // FitWindow.cpp, DerivedRebuild.cpp, Mouse2D.cpp, WindowStart.cpp) ====
    // Every change of the view first marks the implicit curves for a new search while
    // "Implizit aktualisieren" is on: the recording changes (zoom, shift, zoom box, view
    // dialog, centring on a click), the step back and the default view.
    void SetCentreAndWidth(Real x, Real y, Real halfWidth) override;
    void ChangeView(Real x, Real y, Real hx, Real hy, bool byCorners) override;
    void LastView() override;
    // The frame's default view; both scales label every tick again.
    void DefaultView() override;
    // The core's set-up, then the explicit graphs and integral curves without a fixed
    // interval take the view's x range as their range.
    void SetupView() override;
    virtual void DomainsFollowView();
    // The clicked pixel becomes the centre, the half-width factor times the current one.
    virtual void CentreViewAt(const TPoint& p, Real factor);
    // The view becomes the box of the visible curves, segments and points (and of the partial
    // sums of sum entries in complex windows) with a margin of 3 %; nothing when none of them
    // has a value.
    virtual void FitWindow();
    // Every implicit curve forgets its components and searches the view again at its next
    // drawing, within the view.
    void RefreshImplicit();
    // 765 "&Fenster anpassen", 809 "N&eu zeichnen", 810 "Implizit a&ktualisieren".
    void CmFitWindow() { FitWindow(); }
    void CmRedraw();
    void CmImplicitUpdate();

    // Rebuilds entry i and every entry derived from it, directly or through others, in
    // inventory order (-1: every derived entry); then the used letters.
    void RebuildDerived(int i) override;
    // A polynomial through points read from a document takes its nine stored points, is
    // fitted, and its coefficients go into its formula.
    void BuildVertexList(int i) override;

    // The fields of the initial-value dialog in use as a trajectory started by a click reads
    // them; code is that of a field that could not be read (then nothing is drawn).
    struct MouseStart {
        std::uint16_t code = 0;
        std::int16_t direction = 1; // dy/dt: 1 forward, -1 backward, 0 both ways
        std::int16_t penWidth = 1;  // the dialog's density
        std::int32_t delay = 400;   // the follow mode's wait count
        Real step = 0.01L;          // dy/dx
        std::int16_t method = 0;    // dy/dx
        std::int32_t termCount = 1; // sequences
    };
    virtual MouseStart ReadMouseStart(int graph);
    // The dialog of the graph shows the start value just drawn.
    virtual void MouseStartDrawn(int graph);
    // A solution of the initial-value dialog in use, started at the clicked point; drawn step
    // by step with follow. 0, the code of a field that could not be read, or 9 when no
    // initial-value dialog is in use with one of its graphs.
    std::uint16_t MouseTrajectory(const TPoint& p, bool follow);
    // A data point ("Cursor") at the world point for the graph that takes mouse data; nothing
    // when that graph has gone.
    void AddMouseDataPoint(const Point2& p);
    // The graph that takes mouse data follows its entry when entries are deleted or swapped,
    // and is none once its entry has gone.
    void EntriesRenumbered(std::span<const int> map) override;
    bool MoveGraph(int a, int b) override;
    // The buttons by mouse mode (121 zoom, 122 trajectories, 123 texts, 124 pictures, 125
    // coordinates and data points, 126 polynomial points, 129 terms).
    void EvLButtonDown(UINT modKeys, const TPoint& point) override;
    void EvRButtonDown(UINT modKeys, const TPoint& point) override;
    // The start of a window without a document: an empty document with the stored defaults,
    // a mouse mode of the menu (else the coordinates), the stored place.
    void StartFromDefaults();
    // The view set up for the client area, the picture layers made anew, the menu checks.
    void ShowNewPicture();
    // Dragging and adding the points of the polynomial being edited (PolyEdit.cpp).
    virtual void DragPolyPoint(const TPoint& p);
    virtual void AddPolyPoint(const TPoint& p);
    // ==== end of view hooks, fitting, derived entries, mouse modes and window start ====

public:
    // ==== the graph pass (GraphPass.cpp) ====
    // Axes and grid, then every entry but points and point sequences, then those; stops at the
    // first entry whose drawing the user ended (its key code, else 0).
    int PaintGraphs(TDC& dc) override;
    // Into a bitmap of the plot area on the screen, with nothing drawn under the axes: the
    // background, grid and axes come from the backdrop, drawn again only when what they show
    // changed.
    int PaintBackgroundAndGraphs(TDC& dc) override;
    // The backdrop holds the picture drawn under every graph (a kind whose graph pass draws its
    // own coordinate system says no).
    virtual bool BackdropServes(const TDC& dc) const;
    Backdrop Unchanging;
    // ==== end of the graph pass ====

private:
    // The graph pass; the axes are left out when the backdrop holds them.
    int PaintGraphPass(TDC& dc, bool axesDrawn);
    // The next PaintGraphs begins with the backdrop in place of the background and the axes.
    bool backdropPass_ = false;
    // The backdrop's key for frames drawn into dc.
    void WantBackdrop(const TDC& dc);
    // The point entries (points true) or all others, in inventory order; the first non-zero key.
    int DrawEntries(TDC& dc, bool points);

public:
    // ==== integral curves and Riemann strips (IntegralCurveDrawing.cpp, RiemannStrips.cpp) ====
    // An integral curve from its start value (its start letter's value when it has one),
    // walked out to both ends of its range, with its family and its end marks when its domain
    // is fixed; kAbortKey when the user stopped it with A, another key pressed meanwhile, or 0.
    std::uint16_t DrawIntegralCurve(TDC& dc, int index);
    // While the Riemann dialog exists (shown or hidden), reads it without messages and, when
    // that succeeds and "Darstellung" is checked, draws the strips of its first checked rule
    // over f (between f and g in mode 2) in colour slot 13; kAbortKey when A stopped them.
    int DrawRiemannStrips(TDC& dc);
    // ==== end of integral curves and Riemann strips ====

public:
    // ==== segments, lines, direction fields, anchor lines and polynomial points
    // (SegmentDrawing.cpp, LineDrawing.cpp, DirectionField.cpp, AnchorLines.cpp, PolyEdit.cpp) ====
    // The segment from (a;b) to (c;d) ((r;t) pairs in polar form) clipped to the view, with its
    // arrowheads, for every member of its family; stores the drawn piece's box; always 0.
    std::uint16_t DrawSegmentEntry(TDC& dc, int index);
    // The line ax + by = c ending one pixel inside the view's border, for every member of its
    // family; stores its drawn ends; the key pressed, or 0.
    std::uint16_t DrawLineEntry(TDC& dc, int index);
    // The image of the segment AB under the window's map as a polyline of 100 steps.
    void DrawMappedSegment(TDC& dc, const Point2& a, const Point2& b);
    // A dy/dx entry: for each family member its direction field, then its stored solutions
    // over it; the key that stopped it, or 0.
    std::uint16_t DrawOdeEntry(TDC& dc, int index);
    // The direction or vector field of a dy/dx or dy/dt entry on a grid of equal screen cells
    // about the view's centre; the key that stopped it, or 0.
    int DrawDirectionField(TDC& dc, int entry) override;
    // The mark of one grid point: a direction of the entry's mark length centred on p, or a
    // vector arrow from p; nothing where the field is undefined, zero or restricted.
    void DrawFieldMark(TDC& dc, int entry, const Point2& p);
    // "Anker": the perpendiculars from the point to both axes.
    void DrawCoordinateLines(TDC& dc, PlotItem& entry, const Point3& p, const TPen& dotted,
                             const TPen& thick) override;
    // "Bogen" of a point in (r;t): the radius and the arc from angle 0 to t.
    void DrawCoordinateCurves(TDC& dc, PlotItem& entry, const TPen& solid, const TPen& dotted,
                              const TPen& thick) override;

    // The mouse edits the points of polynomial i (mouse mode 126, menu "LAGMENU").
    void BeginPolyEdit(int i) override;
    // 822 "Übernehmen": the coefficients become numbers in the formula; back to mode 125.
    void CmPolyAccept();
    // Refits polynomial i through its points; 0, or 14 when they admit no polynomial (two
    // points with one x): the coefficients then stay as they were.
    std::uint16_t RebuildPolynomial(int i) override;
    // The point of the edited polynomial within 4 pixels of (x, y) in both directions, the
    // first in index order; -1 none.
    int FindPolyPoint(Real x, Real y) const;
    // 824 "Koordinaten (x;y) ...": new points are typed in a dialog.
    void CmPolyCoordinates();
    // 825 "Gleichung anzeigen ...": the coefficients in the text window.
    void CmShowPolynomial();

private:
    // Point k of the edited polynomial moves to (x, y), or a new last point when k < 0; the
    // picture follows.
    void SetPolyPoint(int k, const Point2& p);
    void DeletePolyPoint(int k);
    void RefitAndRedraw();
    std::string SavedDocumentName;
    // ==== end of segments, lines, direction fields, anchor lines and polynomial points ====

public:
    // ==== shadings and inequality regions of the graph pass (GraphPass.cpp, ShadeDrawing.cpp)
    // ====
    // The shadings under the graphs: bounds tied to parameters take the parameters' values
    // first; then only the intersection of all shadings ("Schnitt"), or every shading, newest
    // first, filled in the raster mode of the colour variant or hatched. The context draws
    // with its former raster mode afterwards.
    // The shadings; kAbortKey when A stopped them.
    int DrawShadeRecords(TDC& dc);
    // The regions given by inequalities, drawn after the shadings and before the axes, by the
    // window's region mode: the intersection of all inequalities hatched in the region colour
    // with a phase drawn anew on every pass, or each inequality in its own colour and phase;
    // nothing in centroid mode (RegionHatch2D.cpp).
    void DrawInequalityRegions(TDC& dc);
    // The graph pass leaves the keyboard where it is (a window that must not take it from its
    // partner, such as a mapper's range window); otherwise the pass takes it for the key A.
    bool NoFocus = false;

private:
    // Bounded shadings whose pattern code names parameters take those parameters' real parts
    // as their bounds (and keep them).
    void FollowShadeLetters();
    // ==== end of shadings and inequality regions ====

public:
    // ==== families and cobwebs (FamilyAndCobwebDialogs.cpp) ====
    // The inventory dialog offers "Schar" and "Netz" (and what the lower layers offer).
    bool HasEntryTool(EntryTool tool) const override;
    // The family or cobweb dialog of the entry, modal; after "Zeichnen" or "Löschen" the
    // entry's inventory line, the menu state and the picture follow, and the document counts
    // as changed.
    void OpenFamilyDlg(int index) override;
    void OpenWebDlg(int index) override;
    // ==== end of families and cobwebs ====

public:
    // ==== roulettes (RouletteDrawing.cpp) ====
    // The roulette entry rolled from its start forward to its maximum, then backward to its
    // minimum, with its family; the steps of a pass follow the zoom and the density, bounded by
    // what the view can show. kAbortKey when A stopped it, another key pressed meanwhile, or 0.
    std::uint16_t DrawRoulette(TDC& dc, int index);
    // ==== end of roulettes ====

public:
    // ==== the trace dialog's slider (TraceDialog2D.cpp) ====
    // The parameter sliders, then the trace dialog's slider for the window's step count, also
    // while it is hidden.
    void RefreshSliders() override;
    // ==== end of the trace dialog's slider ====

public:
    // ==== overlays (Overlays2D.cpp) ====
    // Over the graphs, in this order: equation labels, texts, term texts and pictures; the early
    // marks of the shown tool dialogs; the points of visible polynomials while they are edited
    // (mouse mode 126) or always shown; the Riemann strips; the result marks of the shown
    // dialogs with one pen of colour slot 1; their late marks; the trace dialog's cursor and
    // lines; the trajectory trace.
    // 0: the key A ends only the strips.
    int PaintOverlays(TDC& dc) override;
    // The points of polynomial i as filled dots of its colour and point size.
    void DrawPolynomialPoints(TDC& dc, int i);
    // The point of the shown trajectory trace and its field vector as an arrow (a segment while
    // the tip lies outside the view), in the pen of the chosen start value.
    void DrawTrajectoryTrace(TDC& dc);

private:
    void DrawToolOverlays(TDC& dc, OverlayPlace place);
    void DrawResultMarks(TDC& dc);
    // ==== end of overlays ====
};
