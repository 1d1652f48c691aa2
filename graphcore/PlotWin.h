#pragma once
// TPlotWin: the first graph layer of every graph window, above the formula layer. It owns the
// inventory of graph entries with their names, the term table behind the term texts, the
// used-letter table and the settings the plotting layers share (PlotSettings); it gives the
// lower layers the settings of a graph window, picks the help texts by dimension, and offers
// the hooks through which the window kinds specialise drawing, hidden-line tests, time windows,
// tool dialogs and the inventory size.
//
// The operations of the other graph-core facilities (compiling, descriptions, projection,
// drawing ...) are members of this class defined in their own source files.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/ScopedValue.h"
#include "base/SpaceGeometry.h"
#include "formula/ExprTree.h"
#include "framework/funcwin/FuncWin.h"
#include "framework/textanno/TermRecord.h"
#include "framework/textanno/TextRecord.h"
#include "graphcore/FieldTrajectory.h"
#include "graphcore/PhotoSeries.h"
#include "graphcore/PlotInventory.h"
#include "graphcore/PlotSettings.h"
#include "graphcore/ShadeRecord.h"
#include "platform/GdiObjects.h"

class TDC;
class TEdit;
class TFuncDlg;
class TListBox;
class TraceInk;

// A term text of kind kTermKindBase + n (framework/textanno/TextRecord.h) keeps its formulas
// in term slot n.
inline constexpr int kTermSlotCount = 51;
inline constexpr int kUsedCodeCount = 256;
inline constexpr int kDialogPositionCount = 70;
inline constexpr std::uint16_t kPlotMouseMode = 125;
// The mouse mode of the 2-D window while the user edits a polygon.
inline constexpr std::uint16_t kPolyEditMode = 126;
inline constexpr ErrorCode kErrNoMoreRoom = 4; // "kein Platz mehr"
// StoreTerms: term 1 is empty and not shown, so the term text goes.
inline constexpr std::int16_t kTermTextEmpty = -12;
// Font slots of the equation labels and of the coordinate readout; the readout's colour slot.
inline constexpr int kFontLabels = 2;
inline constexpr int kFontReadout = 8;
inline constexpr int kSlotReadout = 14;

// A remembered dialog position; (-1, -1) = none.
struct DialogPosition {
    std::int32_t x = -1;
    std::int32_t y = -1;
    friend bool operator==(const DialogPosition&, const DialogPosition&) = default;
};

class TPlotWin : public TFuncWin, public PlotSettings {
    // The inventory of a window that has its own (declared first: Inventory refers to it).
    std::unique_ptr<PlotInventory> ownInventory_;

public:
    // A window with an inventory of its own, or one that shows the inventory of its owner
    // (time, level-curve and stereogram windows; OwnsInventory 0). Such a window must not
    // outlive the owner of the inventory.
    TPlotWin(TWindow* parent, const char* title, PlotInventory* sharedInventory = nullptr);
    ~TPlotWin() override;

    // Base set-up, label line height, font captions, help texts of the dimension, list font,
    // the time parameter's step, a readable readout colour.
    void SetupWindow() override;
    // The user-function dialog closes and the list font goes before the lower layers.
    void Destroy(int retVal = 0) override;
    // Scale and axis-name fonts redraw the graphs; the label font is measured again; label and
    // coordinate fonts redraw background and graphs.
    void FontChanged(int slot) override;
    // The picture can always be put on the clipboard or into a file.
    bool CanExportPicture() override { return true; }

    // ---- hooks of the window kinds ----
    // The bodies of the hooks not defined here are in PlotWinHooks.cpp.
    // Enable or grey menu items by the inventory; nothing here.
    virtual void UpdateMenuState(bool redrawMenuBar) {}
    // Entry i appears in the inventory list.
    virtual bool ListsEntry(int i) { return true; }
    // Draws every graph; non-zero (the key) when the user stopped it.
    virtual int PaintGraphs(TDC& dc);
    // A whole picture of the plot area into a bitmap of its size: the background
    // (PaintPicture), then the graphs (PaintGraphs); the key of the graphs.
    virtual int PaintBackgroundAndGraphs(TDC& dc);
    // Rebuilds the invalid picture layers (the graph layer also when the view or the axes
    // changed), then copies the composed layer to dc; the level curves go on top when something
    // was rebuilt. Without a change it is one copy.
    virtual void DrawPicture(TDC& dc);
    // Drawn straight onto dc after the picture was copied there.
    virtual void PaintLevelCurves(TDC& dc);
    // The surface entry hides the point (already moved toward the observer).
    virtual bool HiddenByCylindrical(int entry, const Point3& p);
    virtual bool HiddenByImplicit(int entry, const Point3& p);
    virtual bool HiddenByParametric(int entry, const Point3& p);
    virtual bool HiddenByPlane(int entry, const Point3& p);
    virtual bool HiddenByExplicit(int entry, const Point3& p);
    // One drawn trajectory step for the open time windows.
    virtual void TimeWindowsStep(Real t0, Real t1, const Point3& p0, const Point3& p1,
                                 std::int32_t pen);
    // A finished trajectory (entry, its start item) for the open time windows.
    virtual void TimeWindowsDrawTrajectory(int entry, int startItem);
    // Dependent windows redraw.
    virtual void RefreshChildWindows();
    // The open tool dialogs bring their results up to date.
    virtual void ShowToolDialogs();
    // Rebuilds the entries derived from entry (-1: all derived entries).
    virtual void RebuildDerived(int entry);
    // The 3-D boxes before a redraw.
    virtual void RecomputeBoxes();
    // Texts, pictures, labels and marks over the graphs; non-zero (the key) when the user
    // stopped it.
    virtual int PaintOverlays(TDC& dc);
    // The direction field of an equation entry; the key that stopped it, or 0.
    virtual int DrawDirectionField(TDC& dc, int entry);
    // The 3-D observer moved.
    virtual void ViewerMoved();
    // A marked point was added.
    virtual void MarkedPointsChanged();
    // The value of the parameter in slot (0 "@", 1.. A..) changed: when a formula uses it, the
    // boxes, the tool dialogs, the implicit curves, the picture and the child windows follow.
    virtual void ParameterChanged(int slot);
    // The dy/dx solution of the entry's start item (Euler, modified Euler or Runge-Kutta by its
    // method): drawn into dc, or, with a table, written as rows of x and y. The key that
    // stopped it, or 0.
    virtual int DrawTrajectory(TDC& dc, int entry, int startItem, std::string* table = nullptr,
                               int width = 10, int decimals = 5);
    // A capacity of highest + 1 entries (PlotInventory::Resize).
    virtual bool ResizeInventory(int highest, bool keep);
    // 100: boxes, view and window again.
    virtual void RecomputeScene();

    // ---- inventory ----
    // Room for one more entry; when full and show is set "kein Platz mehr" is shown.
    bool HasRoom(bool show);
    // Entry i is a polynomial through points (type 201 with the polynomial flag).
    bool IsLagrange(int i) const;
    // Tree 1 of entry i becomes A + X(B + X(C + ... + X(I + X * 0))): the nine coefficient
    // letters of a polynomial.
    void BuildPolyTemplate(int i);
    // The position slot of an equation-dialog type: (code / 100 - 2) * 25 + code % 100; -1
    // for a code outside the 70 slots.
    static int KindIndex(int typeCode);

    // ---- texts and term texts ----
    // The point entries (types 209 and 309) in inventory order with their display texts.
    void FillAnchorList(TListBox& list, int currentAnchor) override;
    // Texts and term texts go; the term slots are free again.
    void FreeTexts() override;
    bool HasTexts() const override { return !Texts.empty() || !TermTexts.empty(); }
    // A term text shows its terms with their current values (TermText); others their text.
    void TextOf(const TextRecord& record, std::string& out) override;
    // Slot kind - 1000 into out; false for a kind that names no slot.
    bool GetTerms(TermRecord& out, int kind) override;
    // With checkOnly: the first parse error of a shown, non-empty term 1 to 3, else
    // kTermTextEmpty when term 1 is empty and not shown, else 0. Otherwise stores the record
    // in the slot of kind; a kind below 0 takes the next slot (kind becomes 1000 + slot), 4
    // when all are taken; 17 for a kind that names no slot.
    std::int16_t StoreTerms(TermRecord& record, std::int16_t& kind, bool checkOnly) override;
    // The shown text of a term text: name, terms and their current values.
    std::string TermText(int kind);
    // Pieces of text split at "~", alternating literal text and formulas (a formula first when
    // asked): formulas show their value with the decimals, "?" when they do not parse or have
    // no value.
    void FormatTermList(std::string_view text, std::string& out, bool startWithFormula,
                        int decimals);

    // ---- entry descriptions (PlotWinDescriptions.cpp) ----
    // The entry is one of the inventory's entries in use.
    bool HasEntry(int entry) const;
    // Rebuilds the display text of the entry after a change: by type or by derived kind, then
    // the cobweb suffix.
    void FormatInventoryLine(int entry);
    // The display text by the entry's type.
    void DescribeEquation(int entry);
    // The display text by the entry's derived kind (the rebuild of derived entries).
    void DescribeEntry(int entry);
    // Appends "; lower left x|t right upper" of the entry's range.
    void AppendRangeText(int entry, std::string& text, std::string_view leftRelation,
                         std::string_view rightRelation) const;
    // Appends the family suffix of the inventory list when the entry's family is on.
    void AppendFamilyText(int entry, std::string& text) const;
    // Text k of the entry into the edit control, "nicht zu bearbeiten" for derived entries.
    void ShowEntryText(int entry, int k, TEdit* edit) const;
    // The point through the active map entry when the window maps points; true when it was
    // mapped or no map applies, false where the map is undefined.
    bool MapPoint(Point2& point);
    bool MapPoint3D(Point3& point);
    // Set by the mapper's range window: drawn points go through the active map entry.
    bool MapsPoints = false;

    // ---- fonts ----
    // The label line height: the height of "M" in the label font plus 1.
    void MeasureLabelHeight();
    const TFont* ListFont() const { return ListFontHandle ? &*ListFontHandle : nullptr; }

    // ==== compiling entries and their derived trees (CompileEntry.cpp, DerivedTrees.cpp) ====
    // The texts of entry i become its trees by type, completed by the type's builders, with
    // derivative, curvature and sight-line trees; then the used letters are scanned again. A
    // text that does not parse leaves its tree (and what is built from it) empty.
    void CompileEntry(int i);
    // The derivative trees of entry i's type (none in a window without derivatives).
    void MakeDerivatives(int i);
    // The auxiliary tree of an explicit or implicit surface: F along a sight line.
    void BuildSightLineTree(int i);
    // The used-letter table from every entry, term text and shading.
    void ScanUsedSymbols();
    // While a scope of this kind is open on the window, CompileEntry leaves the used-letter
    // scan to the end of the outermost scope, which scans once if an entry was compiled and no
    // scan came after it. Compiling all entries of a document so takes time in proportion to
    // their number; nothing reads the table before the scope ends.
    class BatchCompile {
    public:
        explicit BatchCompile(TPlotWin& w);
        ~BatchCompile();
        BatchCompile(const BatchCompile&) = delete;
        BatchCompile& operator=(const BatchCompile&) = delete;

    private:
        TPlotWin& w_;
    };
    // Completes entry i's trees by its type (polar forms, implicit form, segments ...).
    void MakeTypeTrees(int i);
    // Tree 3 of entry i: the signed curvature (2-D) or the curvature holder (3-D).
    void MakeCurvature(int i);
    // Trees 0 and 1 of the evolute entry i from its first source.
    void MakeEvoluteTrees(int i);
    // Trees 0-2 of the tube entry i around its space curve; the caption says "busy" meanwhile.
    void MakeTubeTrees(int i);
    // Trees 0-2 of the surface of revolution i; in cylinder mode also its row count.
    void MakeRevolutionTrees(int i);
    // Three trees from "k,m,n"; the parser's code of the first piece that failed, else 0.
    std::uint16_t ParseCoordinateTriple(std::string_view text, std::array<TreePtr, 3>& out);
    // Trees 0-2 of the plane i from its normal (trees 0-2), point (trees 4-6) and size (text 5).
    void MakePlaneParametrization(int i);
    // The plane through three points of the mesh cache of entry i, solved by mode (in and out).
    TreePtr PlaneEquation(int i, std::int32_t& mode);
    // Every node of one variable code becomes the other code, in all seven trees of entry i.
    void RenameVarInEntry(int i, NodeCode from, NodeCode to);
    // ==== end of compiling entries ====

    // ==== view transforms, projection, points, trajectory steps and runs (PlotProjection.cpp)
    // The base's view set-up, then the world copies of the trajectory lengths; a time window
    // keeps the pixel width its parent window gave it.
    void SetupView() override;
    // The projected point's pixel; x = -1 when it lies outside the plot area.
    void ProjectToPixel(const Point3& p, TPoint& pixel) const;
    // The point into X, Y (and Z in 3-D), or Z = x + iy in a complex window.
    void SetPointVars(const Point3& p);
    bool EvaluatePair(Real x, Real y, ExprNode* const trees[2], Point2& r);
    bool EvaluateField(const Point3& p, ExprNode* const trees[3], Point3& v);
    // True when the condition is positive at p, and when it cannot be evaluated there.
    bool ConditionHolds(const Point3& p, ExprNode* condition);
    // The point's transform at t = 0 lies in the view box.
    bool PointInView(const Point3& p) const;
    // Inside the 3-D box, bounds included.
    bool InBox3(const Point3& p) const;
    void FormatTableRow(std::string& table, int width, int decimals, Real a, Real b, const Real* c,
                        const Real* d, bool firstIsInteger) const;
    // The rules of a trajectory step in this window.
    StepRules TrajectoryRules(bool autonomous, bool viewTest) const;
    // One step of a run from p at the time in T, which advances; trees 0 to 2 the field,
    // 3 and 4 conditions (empty when absent).
    void TrajectoryStep(ExprNode* const trees[5], Point3& p, Real& h, Real limit, bool& stop,
                        bool& ok, bool autonomous, bool viewTest);
    void RandomPointInBox(const Point3& min, const Point3& size, Point3& out) const;
    // A point where the tree changes sign, searched in the box to a tiny fraction of a pixel.
    bool FindSignChange(ExprNode* f, const Point3& min, const Point3& size, Point3& out);

    // Term items take their start point and start time from their four formulas; a formula
    // without a value leaves its field as it was.
    void EvaluateItemFormulas(PlotSubRec& item);
    // The signed step of a run of the item: the pixel width by the entry's density, kept as
    // the entry's last step (not by a time window); the mapper's range window takes the last
    // step as it is.
    Real RunStepSize(PlotItem& entry, const PlotSubRec& item);
    // Where the item's trajectory is at time t, without drawing; T holds the time reached.
    // It steps with the given step, or with the entry's last step when that is 0.
    void TrajectoryPointAt(int entry, PlotSubRec& item, Real t, Point3& out, Real step = 0);

    std::uint8_t MapperWindow = 0;     // the mapper's windows skip the view tests
    std::uint8_t RangeWindow = 0;      // the mapper's range window
    std::uint8_t TimeWindow = 0;       // set in the time windows
    std::string TableSeparator = "\t"; // between the columns of a table row
    // ==== end of view transforms and projection ====

    // ==== visibility and drawing of curve steps (EntryDrawing.cpp) ====
    // Through the active map: MapPoint3D in 3-D, else MapPoint on (x, y); false where the map
    // is undefined.
    bool MapPointByDimension(Point3& p);
    // 2-D: strictly inside the view box. 3-D: inside the box (bounds included) and not hidden
    // by a visible surface.
    bool IsPointVisible(const Point3& p);
    // With hidden lines on: some visible surface hides the point, after it was moved toward the
    // observer by the hidden-line tolerance (ten times that while a parametric surface is
    // shown) so that a point on a surface is not hidden by that same surface.
    bool IsPointHidden(const Point3& p);
    // Whether a 3-D window shows a parametric surface, from its inventory as it stands; noted
    // before every graph pass, so that a picture does not depend on when the flag was last set.
    void NoteParametricSurfaces();
    // A dot at the world point: a filled circle of the size on a printer or when size > 0 (with
    // the selected pen and brush), else the one pixel in the palette colour. False when the
    // point lies outside the plot area or is not finite.
    bool PlotPixel(TDC& dc, const Point2& p, int colour, int size);
    // One step of a curve to the model point p at the time in T: from the previous world point
    // to p's transform, cut to the view, as a segment, a dot (flash mode) or a point of the
    // pending PiCTeX curve; in follow mode also on second (when given). previous becomes p's
    // transform. Nothing is drawn when either end is not finite; false when nothing was drawn.
    bool DrawStepSegment(TDC& first, TDC* second, const Point3& p, Point2& previous, int colour,
                         int size);
    // The coordinates against t of one step (time windows): (t0, previous.x)-(T, current.x),
    // the same for y and, in 3-D, z; in follow mode also on second.
    void DrawComponentSegments(TDC& first, TDC* second, Real previousT, const Point3& current,
                               const Point3& previous);
    // The line through a and b cut to the disc (DiscClip.h).
    static int ClipSegmentToDisc(const Point2& centre, Real radius, Point2& a, Point2& b,
                                 bool both);

    std::uint8_t HiddenLines = 0;        // set by the 3-D windows
    std::uint8_t ParametricSurfaces = 0; // a parametric surface is shown
    std::uint8_t Follow = 0;             // "Verfolgen": steps also go straight to the window
    // Follow mode on (or off) while the scope lives, and back as it was at its end, however the
    // runs inside end.
    class FollowScope {
    public:
        FollowScope(TPlotWin& w, bool follow) : follow_(w.Follow, follow ? 1 : 0) {}

    private:
        ScopedValue<std::uint8_t> follow_;
    };
    // ==== end of visibility and drawing ====

    // ==== initial-value trajectories (TrajectoryDrawing.cpp, TrajectoryFrames.cpp) ====
    // Integrates the start item of the entry and draws it into dc (in follow mode also straight
    // into the window), or with a table writes its rows instead. The pen lifts where a point is
    // not visible or not defined and comes down again, without a join, where it is. closed is
    // set when the curve came back to its start; t receives the time reached. A new item keeps
    // that time as its end. The last key polled: kAbortKey when the user stopped the run.
    int IntegrateTrajectory(TDC& dc, int entry, PlotSubRec& item, bool& closed, Real& t,
                            std::string* table = nullptr, int width = 10, int decimals = 5);
    // Every start item of the entry in the order they were added (dy/dx items through
    // DrawTrajectory), until one returns a key; the level-curve window draws only the items of
    // its axis and level.
    int DrawAllTrajectories(TDC& dc, int entry);
    // The direction field and every trajectory for each member of the entry's family.
    int DrawIvpFamily(TDC& dc, int entry);
    // A new start item at the head of the entry's list: the point at t0, running duration
    // (negative: without end) forward, or backward when direction < 0, with the component
    // selectors, level-axis slot, parameter slot and pen width; colour slot 8 is its colour.
    PlotSubRec& AddInitialValue(int entry, const Point3& p, Real t0, int direction,
                                const std::array<std::int16_t, 3>& selectors,
                                std::int16_t levelSlot, std::int16_t paramSlot,
                                std::int16_t penWidth, Real duration);
    // A new dy/dx start item: the point, step, colour, method and pen width.
    PlotSubRec& AddDyDxInitialValue(int entry, const Point3& p, Real step, std::int16_t colour,
                                    std::int16_t method, std::int16_t penWidth);
    // Adds and draws a start item forward (mode 1), backward (-1) or both ways (0); no
    // backward twin after 'A' or a closed loop. The variables are as they were afterwards.
    int StartTrajectory(TDC& dc, int entry, const Point3& p, Real t0, int mode,
                        const std::array<std::int16_t, 3>& selectors, std::int16_t levelSlot,
                        std::int16_t paramSlot, std::int16_t penWidth, Real duration);
    // StartTrajectory with the entry's own field into the cached graph layer, then the overlays
    // over it and the picture into the window; the caption asks for A meanwhile.
    int DrawNewTrajectory(int entry, const Point3& p, Real t0, int mode, Real duration,
                          std::int16_t penWidth);
    // The entry's start item (index in its list) drawn again the same way.
    int RedrawTrajectory(int entry, int startItem);
    // Runs the start item without showing it, up to t unless keepEnd; out receives the last
    // point and t the time reached. The variables and the item's end are as they were.
    int TrajectoryEndPoint(int entry, PlotSubRec& item, Point3& out, Real& t, bool keepEnd);
    // Every start item of the entry takes the pen colour or width (traced curves follow their
    // entry).
    void SetAttachedColour(int entry, std::int16_t colour);
    void SetAttachedWidth(int entry, std::int16_t width);
    // Some pixel of the 3 x 3 around the point's pixel is painted: of the colour when one is
    // given, else differing from the background.
    bool NearPaintedPixel(TDC& dc, const Point3& p, std::optional<COLORREF> colour) const;

    // Start of the running trajectory; after a run its last point.
    Point3 CurrentStart{};
    // The picture is redrawn for a new parameter value as an animation's frame
    // (kRunParameterRedraw), but no animation loop reads the keys between frames: the step
    // loops still poll them for A.
    bool RedrawForParameter() const { return TRun::Has(*this, kRunParameterRedraw); }
    // ==== end of initial-value trajectories ====

    // ==== zoom box, window refresh and entry predicates (ZoomBox.cpp) ====
    // Follows the mouse with an inverted rectangle from the anchor until the left button is
    // released, then zooms into the rectangle (recorded in the view history; texts anchored to
    // the view keep their place). A click without a drag changes nothing.
    void ZoomBox(TPoint& anchor);
    // The composed layer is out of date: rebuilt at the next paint, without erasing.
    void Invalidate();
    void Invalidate(bool erase) { TFuncWin::Invalidate(erase); }
    // The point lies in the x-y range of the 3-D box (z not looked at).
    bool InsideXYBox(const Point3& p) const;
    // The point is farther from the box centre than 10000 box diagonals (taxicab distances).
    bool BeyondViewerLimit(const Point3& p) const;
    // The entry can give a value table (curves always, trajectories and sequences once they
    // have a start item).
    bool HasValueTable(int entry) const;
    // The letters A to I in the tree become the entry's polynomial coefficients 0 to 8.
    void SubstitutePolyCoeffs(int entry, ExprNode* tree) const;
    // ==== end of zoom box ====

    // ==== recursive sequences (PlotSequences.cpp) ====
    // The orbit of a start item of the recursion entry: its terms as points of the item's
    // colour and size, joined by one-pixel lines of its style when the entry connects its
    // points; with a table the rows n, x, y (and z in 3-D) instead of drawing. The first run
    // records the index of the last term it reached as the item's count. The key that ended
    // it ('A'), or 0.
    int IterateSequence(TDC& dc, int entry, PlotSubRec& item, std::string* table, int width,
                        int decimals);
    // Every start item of the entry, newest first, for every member of its family, until a run
    // returns a key.
    int DrawSequenceFamily(TDC& dc, int entry);
    // A new start item at the head of the entry's list: terms 0 to lastTerm, pen style 0.
    void AddSequenceStart(int entry, const Point3& p, std::int16_t colour, std::int16_t penWidth,
                          Real lastTerm);
    // AddSequenceStart with the colour of slot 8, and its orbit shown at once.
    int DrawNewSequence(int entry, const Point3& p, std::int16_t penWidth, Real lastTerm);
    // One start item of a trajectory or recursion entry run as rows of a value table.
    void IvpForTable(std::string& table, int entry, PlotSubRec& item, int width, int decimals);
    // Draws a new curve onto the cached graph layer (made first when the window has none), lays
    // the overlays over a copy of it unless the drawing returned a key, and shows the result;
    // the caption says "Abbruch mit Taste A" meanwhile. The drawing's key; a drawing stopped by
    // a key leaves the graph layer not whole.
    int DrawOntoGraphLayer(const std::function<int(TDC&)>& draw);
    // ==== end of recursive sequences ====

    // ==== parameter animation and photo series (PlotWinAnimate.cpp) ====
    // Moves the parameter of the slot (0 "@", 1..23 A..W) and every slider linked to it frame
    // by frame between their limits, drawing each frame off-screen and copying it to the
    // window, until A is pressed. Space turns, S and L change the speed, P pauses. With the
    // real-time flag "@" follows the clock in seconds (and stops at the end time when asked);
    // keys other than A are then ignored. The parameters keep their last values.
    void Animate(int slot, bool reverse, bool stopAtEnd, Real endTime);
    // Renders photos 0..lastIndex (1 to 200) of the slot's parameter running from its lower to
    // its upper limit, then plays them back cyclically or back and forth until A; space turns,
    // L and S lengthen and shorten the wait between photos. A during the rendering ends the
    // run without playback. The parameters get their old values back.
    void TakePhotos(int slot, bool reverse, int lastIndex);
    // Shows the whole picture drawn in the context at once, then waits the delay of a family
    // drawn member by member, polling the keys: kAbortKey when A ended the wait (the family's
    // drawing stops then), otherwise 0.
    int ShowMemberAndWait(const TDC& picture, int delay);
    // The memory the bitmaps of one photo series may take; a series gets fewer photos when
    // they would need more.
    std::int64_t PhotoMemoryBudget = kPhotoMemoryBudget;
    // ==== end of parameter animation ====

    // ==== paint pipeline, colour and parameter changes, coordinate readout (PaintPipeline.cpp)
    // The colour slot with this change code was changed: the layers it shows in are redrawn.
    void ColourChanged(int changeCode) override;
    // Modified with at least one entry, or notes changed in the notes window.
    bool CanSave() override;
    // Entries of the type, hidden and derived ones included.
    int CountEntriesOfKind(std::uint16_t type) const;
    // The clicked point becomes the view centre, the half-width factor times the current one.
    void CentreOnClick(const TPoint& p, Real factor);
    // "(x,y)" with the characters open and close when positive ("x y" without close); in a
    // complex window "x + yi" or "x - |y|i".
    std::string FormatCoordReadout(Real a, Real b, int open, int close) const;
    // The readout of the clicked pixel in the readout font and colour, centred above the
    // cursor, kept inside the client width and moved below the cursor near the top edge; the
    // bottom-left corner where it stands.
    TPoint DrawCoordReadout(TDC& dc, const TPoint& p);
    // Shows the readout of the clicked pixel until the left button is released.
    void TrackMouse(const TPoint& p);
    // The segment from p to p + d with an arrowhead of size at p + d (or their PiCTeX form).
    void DrawArrow(TDC& dc, const Point2& p, const Point2& d, Real size);
    // Implicit curves (except one whose family runs over this parameter) forget their traced
    // pieces and are searched again at their next drawing.
    void InvalidateImplicitTraces(int slot);
    // ==== end of paint pipeline ====

    // ---- fields ----
    PlotInventory& Inventory;
    // One flag per tree code: the codes and parameter letters (64 + letter number) the
    // window's formulas use.
    std::array<bool, kUsedCodeCount> UsedLetters{};
    std::array<TermRecord, kTermSlotCount> TermTable;
    std::int16_t TermSlotCounter = -1; // highest slot handed out
    std::array<DialogPosition, kDialogPositionCount> DialogPositions{};
    // An equation dialog's "Farbe 1" asks for colour slot 6 itself (the 3-D window otherwise
    // answers a request for slot 6 with slot 9).
    bool Slot6AskedByDialog = false;
    // 0 - ABS(.): the integrator of trajectories puts its argument in.
    TreePtr PreparedTree;
    std::int16_t LabelLineHeight = 0;
    std::optional<TFont> ListFontHandle;
    std::unique_ptr<TFuncDlg> FuncDialog; // made on first use
    std::vector<ShadeRecord> Shadings;    // newest first
    TextList EquationLabels;              // one per inventory entry, in inventory order
    // The graph layer holds every graph: its last drawing was not stopped (by A, or by a
    // shortcut pressed meanwhile, whose command runs once the drawing has stopped).
    bool GraphLayerWhole = false;

protected:
    // Both layer bitmaps exist with the size of the plot area.
    bool LayersFitPlotArea() const;

private:
    // Background, background picture and every graph into the graph layer.
    void RebuildGraphLayer(const TDC& compatible);
    // Open BatchCompile scopes, and whether an entry was compiled in them since the last scan.
    int batchCompiles_ = 0;
    bool letterScanDue_ = false;

    // ==== slider dialogs shown (Plot1WinCommands.cpp) ====
public:
    // The slider dialog of the slot (0 "@", 1..23 A..W, 24 all parameters) was hidden;
    // nothing here.
    virtual void SliderDialogHidden(int slot) {}
    // ==== end of slider dialogs shown ====
public:
    // ==== start items: the ink of traced curves and the inventory text (TrajectoryDrawing.cpp,
    // Plot11Trace.cpp, PlotWinDescriptions.cpp) ====
    // The one-line inventory text of a start item with d decimals: its start point (a term
    // item's formulas), then by kind its steps and method, its number of terms, its level axis
    // or its time range forward or backward; at most a display line long.
    std::string DescribeIvp(const PlotSubRec& item, int decimals) const;
    // While the components of a traced curve are searched: the ink of its runs and the entry,
    // so that a new run ends where it reaches a part an earlier run drew.
    TraceInk* TracingInk = nullptr;
    int TracingInkEntry = -1;
    // ==== end of start items ====
};

// String 345 "aktueller x-Wert" with the letter in place of the x.
std::string ParamValueCaption(char letter);
