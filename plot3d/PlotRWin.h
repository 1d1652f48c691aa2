#pragma once
// TPlotRWin: the 3-D graph window that the 3-D window and its linked window share. It owns the
// 3-D tool dialogs and child windows, the graph pass with its three stages (the fast surfaces as
// depth-sorted patches, every entry, then axes, box and labels), the menu commands and their
// enablers, the inventory hooks of the 3-D layer, reset and destruction.
#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

#include "plot3d/Axes3DPainter.h"
#include "plot3d/FastDrawing.h"
#include "plot3d/PlotQWin.h"

// Colour slots of the window's marks: cursor, tangent, secant and Frenet frame.
inline constexpr int kSlotCursor = 1;
inline constexpr int kSlotTangent = 4;
inline constexpr int kSlotSecant = 5;
inline constexpr int kSlotFrenet = 9;

class TDlg;
class TObsDlg;
class TIvp10Dlg;

// A document whose surface meshes overrun the node cache: "zu viele Netzpunkte (höchstens 6000)".
inline constexpr ErrorCode kErrMeshTooFine = 31;

class TPlotRWin : public TPlotQWin {
public:
    TPlotRWin(TWindow* parent, const char* title);
    ~TPlotRWin() override;

    bool Find(TEventInfo& ev) override;
    // Closes every tool dialog, then the level-curve, course and stereogram windows.
    void Destroy(int retVal = 0) override;
    // An empty document: no entries, pictures, texts, labels or user functions, axes off, no
    // tool dialogs, the view around the origin, no file name, E = e. The observer, the scene
    // box and the settings of the defaults block stay.
    void ResetDocument() override;
    // A document whose mesh counts overrun the node cache is refused ("zu viele Netzpunkte")
    // and the window keeps what it had.
    ErrorCode ReadBody(DocumentParts& parts) override;
    // The start of a window without a document: an empty document with the stored defaults,
    // a mouse mode of the menu (else "Text"), the stored place.
    void StartFromDefaults();
    // The half letter height from the axis-name font, then the picture and the caption.
    void Paint(TDC& dc, bool erase, TRect& rect) override;
    // The colour commands: "Frenet ..." (slot 6 of the menu) edits slot 9; only the equation
    // dialog reaches slot 6, the colour of the entry it edits.
    void CmColour(int slot) override;

    // ---- inventory hooks ----
    // The inventory list, the tool dialogs' graph lists, the first ODE and recursion entries,
    // and the inventory dialog when it is due.
    void UpdateMenuState(bool selectLast) override;
    // Point sequences and the 3-D entries whose list word is not negative.
    bool ListsEntry(int i) override;
    // The core's tool dialogs whose graphs are gone close, and the 3-D ones (all with all).
    void CloseToolDialogs(bool all) override;
    // One entry changed: its box and the scene again (with recompute), the picture drawn, the
    // document modified.
    void GraphChanged(int index, bool recompute) override;

    // ---- the graph pass ----
    // An empty window shows the axis symbol. Otherwise the fast surfaces (PaintPainter), then
    // every entry through DrawGraph until one is stopped, then axes, box and labels
    // (PaintLabels) whatever the status; "Abbruch mit Taste A" in the caption meanwhile. 0, 4
    // when the patches found no memory, or the key that stopped an entry.
    int PaintGraphs(TDC& dc) override;
    // One entry by its type: points, space curves, segments, trajectories, sequences,
    // intersection curves and the slow surfaces; 0 for an invisible entry.
    std::uint16_t DrawGraph(TDC& dc, int index) override;
    // Stage 1: every visible surface drawn fast as patches sorted by depth (FastDrawing).
    int PaintPainter(TDC& dc);
    // The axis symbol of a window without entries (FastDrawing).
    void PaintEmptyScene(TDC& dc);
    // Surfaces drawn fast are patches on the screen only: a picture with one of them has no
    // PiCTeX form until it is drawn slowly.
    std::string PictexHint() const override;
    // Stage 2 drawers of single entries (SlowSegments).
    std::uint16_t DrawSpaceCurveEntry(TDC& dc, int index);
    std::uint16_t DrawSegmentEntry(TDC& dc, int index);
    // Stage 3: axes, box and labels (Axes3D).
    int PaintLabels(TDC& dc) override;
    // Hidden-line tests of the surface kinds (HiddenLines).
    bool HiddenByCylindrical(int entry, const Point3& p) override;
    bool HiddenByImplicit(int entry, const Point3& p) override;
    bool HiddenByParametric(int entry, const Point3& p) override;
    bool HiddenByPlane(int entry, const Point3& p) override;
    bool HiddenByExplicit(int entry, const Point3& p) override;

    // ---- menu ----
    // Whether the command's condition holds (the greying of the menu): room for new entries,
    // the types a tool needs. A command no piece of the window answers yet stays greyed.
    bool CommandCondition(UINT command) const;
    // The inventory holds an entry of one of the types.
    bool HasGraphOfTypes(std::initializer_list<std::uint16_t> types) const;
    // Entries of the types, counted together.
    int CountGraphsOfTypes(std::initializer_list<std::uint16_t> types) const;
    void CeCommand3D(TCommandEnabler& ce);
    void CmCommand3D(UINT command);
    // Mouse mode 122 needs a surface on which trajectories can start.
    void CeMouseTrajectories(TCommandEnabler& ce);
    // The first visible surface on which a click can start a trajectory (one that has a ray
    // formula); -1 none.
    int TrajectorySurface() const;

    // ---- fields ----
    // Modeless tool dialogs, owned by the window; null while they do not exist.
    TDlg* IntersectionPointsDialog = nullptr;
    TDlg* SpaceTraceDialog = nullptr;
    TDlg* DoubleIntegralDialog = nullptr;
    TDlg* SurfaceAreaDialog = nullptr;
    TDlg* SlicesDialog = nullptr;
    TDlg* LevelDialog = nullptr;
    TDlg* IntersectionCurveDialog = nullptr;
    TDlg* StereogramDialog = nullptr;
    TDlg* ObserverDialog = nullptr;
    // Child windows that show this window's inventory.
    TPlotQWin* StereogramWindow = nullptr;
    TPlotQWin* LevelWindow = nullptr;
    TPlotQWin* CourseWindow = nullptr;
    // The largest ratio of the sides of a graph box; the sight shift per extent of the scene.
    Real AspectLimit = 3.0L;
    Real SightShiftFactor = 0.001L;
    // Half the height of a letter of the axis-name font, in world units.
    Real HalfLetterHeight = 0.2L;
    // The last document read was refused because its meshes overrun the node cache.
    bool MeshRefused = false;

private:
    // Closes and deletes the dialog (cancel code); the pointer becomes null.
    void CloseDialog(TDlg*& dialog);
    // Destroys and deletes the child window; the pointer becomes null.
    void CloseChildWindow(TPlotQWin*& window);

public:
    // ==== observer, projection and fitting (FitWindowHooks.cpp) ====
    // The view axis and the projection coefficients from observer, scene centre and cubic flag.
    void ComputeViewGeometry();
    // The point of the image plane (through the scene centre) that projects to (u, v).
    Point3 UnprojectPoint(Real u, Real v) const;
    // Fits the 2-D view around the projected scene box, with the axes when they are shown.
    void FitToWindow();
    // The box of a space curve, segment or point from its graph, when automatic.
    void ComputeCurveBox(int index);
    // The node mesh of a surface into its point cache, and its box when automatic; false when
    // A stopped it (::ComputeSurfaceBox).
    bool ComputeSurfaceBox(int index, bool evaluate = true);
    // The scene box from the visible entries, the observer kept in range; false when the box
    // did not change (or no entry is visible: the box stays as it was).
    bool RecomputeSceneBox();
    // Keeps the observer off the scene box's x-y rectangle and within the far limit.
    bool ClampObserverDistance();
    // Entry index changed: its box, the scene box and the fitted view.
    void RecomputeScene(int index);
    // Every entry's box, the scene box and the fitted view.
    void RecomputeScene() override;
    // After a parameter change: every entry's box and mesh (no margin, no aspect limit, no fit).
    // Once A stopped a surface's nodes, those of the surfaces after it are left undefined.
    void RecomputeBoxes() override;
    // The same, or with keepStoredBoxes every surface's mesh evaluated while each entry keeps
    // the box it has, where that box is usable (IsUsableBox).
    void RecomputeBoxes(bool keepStoredBoxes);
    // After a document was read: the meshes evaluated; the entry boxes and the scene box as the
    // document brought them (computed from the entries when the scene box has no extent); the
    // projection; the view stays as read.
    void FileLoaded() override;
    // The observer moved: the picture drawn again, after a fit when asked.
    void ViewerMoved() override { ViewerMoved(false); }
    void ViewerMoved(bool fit);
    // The arrow primitive: the shaft a-b (view-plane points) when asked, cut to the view when
    // clip is set, and a head of the length at b when b is in view and heads are on. The caller
    // has selected the pen (and the brush of filled heads).
    void DrawLineHelper(TDC& dc, const Point2& a, const Point2& b, Real headLength,
                        const PenSpec& pen, bool clip, bool shaft);
    // ==== end of observer, projection and fitting ====

public:
    // ==== axes, box and labels (Axes3DStage.cpp) ====
    // The six axis ends from the scene box (1.3 times it, a half-axis of 1 where it has none).
    void ComputeAxisEnds();
    // The corner coordinates of the last box drawing, over everything else.
    void PaintBoxCoordinates(TDC& dc);
    // The marks of the shown tool dialogs, the labels, texts and pictures, then the box
    // corner coordinates (Overlays3D.cpp).
    int PaintOverlays(TDC& dc) override;
    // A 3-D construction line: whole, or with hidden edges on cut where surfaces hide it; a
    // dashed one stays dotted in a PiCTeX export.
    int DrawConstructionSegment(TDC& dc, const Point3& a, const Point3& b, bool front, int pieces,
                                bool dashed = false);
    Labels3D AxesAndBox;
    // ==== end of axes, box and labels ====

    // ==== fast drawing (FastDrawingStage.cpp) ====
public:
    // The derived entries built from entry index (all for -1) rebuilt in inventory order.
    void RebuildDerived(int index) override;
    // The patches of the last fast stage, kept with their buffers from pass to pass.
    const FastDrawing& Painter() const { return painter_; }

private:
    FastDrawing painter_;
    std::vector<FastSurface> fastSurfaces_; // the surfaces of one pass, room kept
    // ==== end of fast drawing ====

public:
    // ==== box dialog (BoxDlgWindow.cpp) ====
    // The box dialog of the one entry selected in the inventory dialog.
    void EditBox() override;
    // The box dialog of the entry: its box fixed at typed corners or computed from its graph,
    // and its second box option. A changed box refits and redraws the window; a refused corner
    // shows its error and changes nothing.
    void EditBox(int index);
    // ==== end of box dialog ====
    // ==== view commands and the observer (ViewCommands3D.cpp, ViewerCommands3D.cpp) ====
public:
    // Axes on or off; nothing in an empty window. Point boxes follow the axes: with a point the
    // scene is refitted, else the axes are drawn onto the picture or the picture is rebuilt.
    void ToggleAxes() override;
    // The observer dialog, made hidden on its first use.
    TObsDlg& ObserverDlg();
    // While the observer dialog is shown its fields follow the observer.
    void RefreshObserverFields();
    // The start-value dialogs of the ODE systems ("DGL Kurve ...") and of the recursions
    // ("Folgen ..."), made on first use; only one of them is shown at a time.
    TDlg* OdeCurveDialog = nullptr;
    TDlg* SequencesDialog = nullptr;
    // ==== end of view commands and the observer ====
    // ==== slow-mode segments and points (SlowSegments.cpp) ====
public:
    // The lines from a point entry's point to its feet on the coordinate planes, cut where a
    // surface hides them while "Kanten verdecken" is on.
    void DrawCoordinateLines(TDC& dc, PlotItem& entry, const Point3& p, const TPen& dotted,
                             const TPen& thick) override;
    // The radial lines and arcs of a point given in cylindrical or spherical coordinates.
    void DrawCoordinateCurves(TDC& dc, PlotItem& entry, const TPen& solid, const TPen& dotted,
                              const TPen& thick) override;
    // ==== end of slow-mode segments and points ====
    // ==== intersection curves (IntersectionCurveTrees.cpp, IntersectionCurveCommand.cpp,
    // IntersectionCurveWindows.cpp) ====
public:
    // The trees, display text and box of the intersection curve at index from its two
    // surfaces and its kind; start points that left the curve are dropped and the curve is
    // searched at its next drawing. False, with the entry unchanged, when its sources do not
    // form a pair of its kind.
    bool ComputeIntersectionCurve(int index);
    // "Schnittkurve ...": two surfaces chosen in "EQUA317"; the pair's curve is made unless
    // it exists, then its dialog is shown.
    void CmIntersectionCurve();
    // Shows the curve's dialog "INTERC" (made on first use); a hidden one begins a new edit of
    // the entry, a shown one keeps its entry. The inventory dialog counts as editing.
    void OpenIntersectionCurveDialog(int index) override;
    // The course window "Verlauf" (made on first use) set up for the curve in the plane of its
    // two free coordinates, shown, and searched when asked; false after the error "wenig
    // Speicher" when it cannot be made.
    bool OpenCourseWindow(int index, bool search) override;
    // The curve's dialog follows its entry when entries go; an entry that went takes its list
    // with it, and the dialog and the course window keep nothing of it.
    void EntriesRenumbered(std::span<const int> map) override;

private:
    // The point lies on the curve: the equation vanishes there and the lifting gives its
    // dependent coordinate (both within 0.001).
    bool StartOnCurve(int index, const Point3& p);
    void DropStartsOffCurve(int index);
    // ==== end of intersection curves ====

public:
    // ==== mouse and surface picking (SurfacePicking.cpp) ====
    // "Bahnkurven": a trajectory from the surface point under the click, the left button with
    // the dialog's delay, the right one at full speed. Texts, pictures and terms as in every
    // graph window; "Zentrieren" re-centres with the right button only.
    void EvLButtonDown(UINT modKeys, const TPoint& point) override;
    void EvRButtonDown(UINT modKeys, const TPoint& point) override;
    // 0 when a trajectory was drawn from the picked point, else 9.
    int StartTrajectoryAt(const TPoint& point, bool slow);
    // The point nearest to the observer, in front of it, where the line of sight through the
    // pixel crosses a visible surface that has a ray formula: 0 and the point, or 9 and out
    // unchanged. A line that only touches a surface does not cross it.
    int PickSurfacePoint(const TPoint& pixel, Point3& out);
    // The shown initial-value dialog of systems, or null.
    TIvp10Dlg* IvpDialog() const;
    // The system entry chosen in the shown initial-value dialog; -1 none.
    int IvpDialogGraph() const;
    // ==== end of mouse and surface picking ====

    // ==== slices (SliceDlg.cpp, SliceCurves.cpp) ====
public:
    // The two slices of the visible slice dialog on its surface, 2 pixels wide.
    void DrawSliceCurves(TDC& dc);
    // The slider dialogs, then the slice dialog's values after a parameter change.
    void RefreshSliders() override;
    // ==== end of slices ====

    // ==== level curves (LevelWindows.cpp) ====
public:
    // The level window for the request (made on first use, then set up anew), shown, and
    // searched when asked; false after the error "wenig Speicher" when it cannot be made.
    bool OpenLevelWindow(const LevelRequest& request) override;
    // The level window and its direction dialog hidden.
    void HideLevelWindow() override;
    void HideCourseWindow() override;
    // The level dialog of a surface entry (301 or 305) from the inventory dialog.
    void OpenLevelDialog(int entry) override;
    // The level window's cursor and its level lines (on the surface and in the plane z = 0) over
    // the picture, while the level window is shown in cursor mode.
    void PaintLevelCurves(TDC& dc) override;
    // The key that ended the level window's last trace: kAbortKey when the user stopped it.
    int LevelSearchKey() const;
    // The same of the course window's last trace.
    int CourseSearchKey() const;
    // The level dialog forgets an entry that went (hidden), or closes when none is left.
    void CheckLevelDialog(bool all);

private:
    // The level or course window in the slot (made on first use with the title string and the
    // document's level-window colours, opened beside the 3-D window) set up for the request,
    // shown, and searched when asked; false after the error "wenig Speicher" when it cannot be
    // made.
    bool ShowLevelWindow(TPlotQWin*& window, int titleString, bool course,
                         const LevelRequest& request);

public:
    // ==== end of level curves ====

    // ==== double integral, surface area and stereogram (IntegralCommands3D.cpp,
    // StereogramCommands.cpp) ====
public:
    // The double-integral, surface-area and stereogram dialogs list the surfaces again.
    void RefillTool3DLists();
    // The stereogram window, made on first use, shown on top and drawn anew.
    void OpenStereogramWindow() override;
    // ==== end of double integral, surface area and stereogram ====
};
