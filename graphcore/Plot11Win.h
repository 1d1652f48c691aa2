#pragma once
// TPlot11Win: the last graph layer the 2-D and 3-D windows share. It keeps the inventory
// dialog, the shared tool dialogs and the time windows of the window.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/Complex.h"
#include "base/WorkScope.h"
#include "graphcore/GraphDocumentPart.h"
#include "graphcore/Plot1Win.h"
#include "platform/GdiObjects.h"

class TDialog;
class TFnListDlg;
class TCentroidDlg;
class TIvpDlg;
class TTimeWin;

// Time windows: 0 x(t), 1 y(t), 2 xy(t) (2-D) or z(t) (3-D), 3 xyz(t).
inline constexpr int kTimeWindowCount = 4;

// ==== point entries and tool commands (Plot11WinCommands.cpp) ====
class TDlg;
// The shared tool dialogs and windows that the graph windows' menus open.
enum class SharedTool : std::uint8_t {
    ArcLength,     // TArcLenDlg "ARCLEN" on kCurveToolTypes
    PointList,     // TManyPtDlg "MANYPTS"
    Combinations,  // TCombineDlg "COMBOS"
    CheckData,     // TDataWin
    Distance,      // TDistDlg "DIST" on kDistanceTypes2D or kDistanceTypes3D
    LineIntegral,  // the line-integral dialog "RIEM4"
    PointSequence, // TPtListDlg "PTLIST" on kCurveToolTypes
    TimeWindow,    // TTimeWin k
};
// The tools before TimeWindow are kept one per window (the time windows are kept apart).
inline constexpr int kSharedToolCount = static_cast<int>(SharedTool::TimeWindow);
// Graph types handed to the tool dialogs, ended by -1.
inline constexpr std::array<int, 5> kCurveToolTypes{201, 202, 203, 304, -1};
inline constexpr std::array<int, 2> kDistanceTypes2D{209, -1};
inline constexpr std::array<int, 2> kDistanceTypes3D{309, -1};
// Coordinate systems of new point entries.
inline constexpr std::int16_t kPointCartesian = 0;
inline constexpr std::int16_t kPointPolar = 1; // cylindrical in 3-D
inline constexpr std::int16_t kPointSpherical = 2;
inline constexpr std::int16_t kPointComplex = 4;
// ==== end of point entries and tool commands ====

class TPlot11Win : public TPlot1Win {
public:
    TPlot11Win(TWindow* parent, const char* title, PlotInventory* sharedInventory = nullptr);
    ~TPlot11Win() override;

    // ==== point entries, traced curves and parametric curves (Plot11Points.cpp,
    // Plot11Curves.cpp, Plot11Trace.cpp) ====
    // Draws a point (209, 309) or the points of a point sequence (215) as markers with their
    // coordinate lines and curves, for every member of the entry's family; the key polled
    // afterwards, 0 while an animation frame is drawn.
    int DrawEntry(TDC& dc, PlotItem& entry);
    int DrawEntryByIndex(TDC& dc, int index);
    // Draws the components of the implicit (204), intersection (317) or level curve found so
    // far and, when the entry asks for a search, searches and traces further ones; the key that
    // stopped it (A aborts).
    int TraceImplicit(TDC& dc, int index);
    // The curve (x(T), y(T)) for T from t0 to t1 in n steps; an undefined point or one outside
    // the view breaks it; dashed draws only the pieces from point 2k to 2k + 1.
    void DrawParamCurve(TDC& dc, ExprNode* x, ExprNode* y, Real t0, Real t1, int n, bool dashed);
    // The space curve (x, y, z)(T), projected; hidden points break it unless dashed.
    void DrawParamCurve3D(TDC& dc, ExprNode* x, ExprNode* y, ExprNode* z, Real t0, Real t1, int n,
                          bool dashed);
    // The point of the surface entry at the parameters (u, v); false where a formula of it is
    // undefined.
    bool ProjectSurfacePoint(int index, Point3& p, Real u, Real v);
    // A cross of 15 x 15 pixels at the point with the selected pen; nothing within 7 pixels of
    // an edge of the client area.
    using TPlot1Win::DrawMarker;
    void DrawMarker(TDC& dc, const Point2& p);
    // The coordinate lines of the point p of a point entry; nothing here.
    virtual void DrawCoordinateLines(TDC& dc, PlotItem& entry, const Point3& p, const TPen& dotted,
                                     const TPen& thick) {}
    // The coordinate arcs of a point given in polar, cylindrical or spherical coordinates;
    // nothing here.
    virtual void DrawCoordinateCurves(TDC& dc, PlotItem& entry, const TPen& solid,
                                      const TPen& dotted, const TPen& thick) {}
    // ==== end of point entries and traced curves ====

    // ---- fields ----
    // Each dialog or window is made on first use and owned by this window as an adopted window
    // (TWindow::Adopt); closing a tool dialog only hides it.
    // The shared tools' dialogs and windows by SharedTool (arc length, point list, combinations,
    // check data, distance, line integral, point sequence).
    std::array<TWindow*, kSharedToolCount> SharedTools{};
    TDialog* FluxIntegralDialog = nullptr; // 3-D
    std::string InventoryTemplate = "INVENT";
    // Entry selections of the 2-D and 3-D tools.
    std::array<std::int16_t, 3> ToolSelections{-1, -1, -1};
    // Three values saved in the document.
    std::array<std::int16_t, 3> DocumentWords{0, 1, 0};
    std::array<std::uint8_t, 2> KindBytes{}; // used by the 2-D and 3-D windows
    // Saved in the document, used by the mapper.
    Complex MapperValue{};
    Real MapperScale = 5.0L;
    TFnListDlg* InventoryDialog = nullptr;
    TCentroidDlg* ImplicitShadeDialog = nullptr;
    TIvpDlg* IvpDialog = nullptr;
    TIvpDlg* SequenceDialog = nullptr;
    std::array<TTimeWin*, kTimeWindowCount> TimeWindows{};

    // ==== the document body (Plot11WinDocument.cpp) ====
    // Writes the header and the body to the file in FileData and puts it in place; false, with
    // any existing file untouched, when it could not be written. The window does not change.
    bool WriteBody() override;
    // Reads the body into the parts of the read; 11 ("Datei ist nicht zu öffnen") for a file
    // that cannot be read or is damaged, 8 for a newer version. The window changes only when
    // the whole file was read: then the entries are compiled and the window is rebuilt.
    ErrorCode ReadBody(DocumentParts& parts) override;
    // The graph layers' part of a read starts as a reset window's.
    void AddDocumentParts(DocumentParts& parts) override;
    // The attached items of a planet system as written: each body's start point, real and
    // three formula texts from the entry's state rows.
    std::vector<PlotSubRec> PackBodyValues(int i) const;
    // Hooks of the reader, empty here: after the whole document was taken; for every
    // polynomial entry; for every planet system; and to show the inventory dialog.
    virtual void FileLoaded() {}
    virtual void BuildVertexList(int i) {}
    virtual void UnpackEntryValues(int i) {}
    virtual void OpenInventoryDialog();

private:
    // Puts a document read into the graph layers and rebuilds the window from it.
    void AdoptDocument(GraphDocumentPart&& read);
    void AdoptEntries(GraphDocumentPart& read);
    void CompileDocument();
    void ShowDocumentWindows(const GraphDocumentPart& read);
    // The settings of the window's layers as the settings blocks carry them.
    UpperLayerSettings CurrentUpperSettings() const;
    void WriteEntries(ByteWriter& out) const;
    void WriteBodyTail(ByteWriter& out);

public:
    // ==== inventory dialog (Plot11Inventory.cpp) ====
    // The lower layers' set-up, then the inventory dialog, made hidden.
    void SetupWindow() override;
    // The tool commands and the inventory command (Plot11WinCommands.cpp).
    bool Find(TEventInfo& ev) override;
    // Shows the inventory dialog on top with its caption, unless the document protects its
    // inventory and the password is not given.
    void ShowInventory();
    // False, after "am Bearbeiten", while the inventory dialog is busy with an edit.
    bool InventoryIdle();
    // The inventory dialog lists the entries again, the last one selected or none (what the
    // window kinds do after the inventory changed).
    void RefillInventory(bool selectLast);
    // After a document was read: the dialog is refilled with entry 0 selected, and hidden when
    // hide is set.
    void ResetInventoryDialog(bool hide);
    // false: the inventory dialog is busy while an entry is edited; true frees it.
    void SetInventoryEditing(bool done) override;
    // The inventory's new capacity; with keep the dialog lists the entries again.
    bool ResizeInventory(int highest, bool keep) override;
    // The inventory font (slot 7) is made again and the dialog lists the entries in it.
    void FontChanged(int slot) override;
    void CmShowInventory() { OpenInventoryDialog(); }
    void CeShowInventory(TCommandEnabler& ce) { ce.Enable(!Inventory.Empty()); }
    // ==== end of inventory dialog ====
    // ==== point entries and tool commands (Plot11WinCommands.cpp) ====
public:
    // A new point entry edited at once in the point dialog "EQUA309": system 0 cartesian, 1
    // polar (2-D) or cylindrical (3-D), 2 spherical, 4 one complex number. A cancelled dialog
    // leaves no entry, label or name behind and keeps the colour counter.
    void NewPoint(std::int16_t system);
    // Opens the tool's dialog or window (k: the time window), made on first use through the
    // class registered for the tool (RegisterSharedTool) and shown with ShowToolDialog.
    virtual void OpenTool(SharedTool tool, int k);
    // A class is registered for the tool.
    virtual bool ProvidesTool(SharedTool tool) const;
    // The tool's dialog or window once it was made, else null.
    TWindow* SharedToolWindow(SharedTool tool) const;
    // Shown tools whose class asks for it bring their results up to date.
    void RefreshSharedTools();
    void ShowToolDialogs() override { RefreshSharedTools(); }
    // The tool's graph lists are filled again, when it was made and its class asks for it.
    void RefillSharedTool(SharedTool tool);
    // Shows a tool dialog, clears its hidden flag and brings it to the top.
    static void ShowToolDialog(TDlg& dialog);
    // The window holds graphs the tool can work on.
    bool ToolHasGraphs(SharedTool tool) const;
    void CmTool(UINT id);
    void CeTool(TCommandEnabler& ce);
    // ==== end of point entries and tool commands ====

public:
    // ==== point sequences follow their source (PointSequence.cpp) ====
    // Reads the values of the point sequence at index again and copies the range, the fixed
    // interval and the first three formulas of its source curve (201, 202, 203, 304) into it,
    // then its description; nothing when the source is gone or of another type.
    void RebuildPointSequence(int index) override;
    // ==== end of point sequences ====

    // ==== derived entries both window kinds make (SharedDerivedRebuild.cpp) ====
    // Rebuilds entry i from its sources when its derived kind is one of those the shared layers
    // make (fields of derivatives, segment end points, copies with values put in, trace and
    // trajectory entries, point sequences); false for any other kind, which the window's own
    // rebuild then handles.
    bool RebuildSharedDerived(int i);
    static constexpr std::int16_t kDerivedPointSequence = 99;
    // ==== end of shared derived entries ====

public:
    // ==== window life, closing tools and time windows (Plot11Win.cpp, Plot11WinCommands.cpp,
    // Plot11WinTimeWindows.cpp) ====
    // "Neu": unless an entry is being edited, the window is emptied, named "Unbenannt" with the
    // extension of its dimension (which the dialogs naming the document follow) and drawn again;
    // the inventory dialog is hidden with an empty list.
    void FileNew() override;
    // The shared tool dialogs and the time windows go before the lower layers.
    void Destroy(int retVal = 0) override;
    // After saving or reading: every dialog and window of the window whose caption carries the
    // document's name renews it (TellNameFollowers).
    void ClearModified() override;
    // The view, then every time window takes this window's world lengths and pixel width.
    void SetupView() override;
    // Every entry is compiled again and the picture drawn again.
    void UserFunctionsChanged() override;
    // Shared tools that show marked points bring them up to date.
    void MarkedPointsChanged() override;
    // Closes the shared tool dialogs whose graphs are gone; every one of them with all.
    void CloseToolDialogs(bool all) override;
    // An open dialog of the tool still has graphs to work on. In a 3-D window the combinations
    // need both surfaces or curves and differential equations or recursions.
    bool ToolKeepsGraphs(SharedTool tool) const;
    // Time window k (0 x(t), 1 y(t), 2 xy(t) or z(t), 3 xyz(t)), made on first use through the
    // registered time-window class, with this window's loop tolerance, shown on top.
    void OpenTimeWindow(int k);
    // The trajectory hooks reach every time window that exists and is shown.
    void TimeWindowsStep(Real t0, Real t1, const Point3& p0, const Point3& p1,
                         std::int32_t pen) override;
    void TimeWindowsDrawTrajectory(int entry, int startItem) override;
    void RefreshChildWindows() override;
    // The inventory dialog is shown; documents record it.
    bool InventoryShown() const;
    // Set by "Neu", which hides the inventory dialog with the old document: the dialog is to be
    // shown at the next menu-state update. Cleared when it is shown.
    bool InventoryPending = false;

    // While a tool adds an entry of its own (a found point, an intersection point, a traced
    // point or tangent), the other tool dialogs keep their graph lists, and with them their
    // chosen graphs and a trace cursor its place: the menu state leaves them as they are.
    class ToolListFreeze {
    public:
        explicit ToolListFreeze(TPlot11Win& w) : frozen_(w.toolListFreezes_) {}

    private:
        WorkScope frozen_;
    };
    bool ToolListsFrozen() const { return toolListFreezes_ > 0; }

private:
    int toolListFreezes_ = 0;
    void CloseSharedTool(SharedTool tool);
    void CloseTimeWindows();
    // Calls f(window, its graph layers) for each time window that exists (and is not hidden,
    // with shownOnly).
    template <class F>
    void ForTimeWindows(bool shownOnly, F f);
    // ==== end of window life, closing tools and time windows ====

public:
    // ==== trace-derived entries (Plot11TraceEntries.cpp, Plot11TrajectoryEntries.cpp) ====
    // Entries that the trace dialog adds, built from their source's trees so that the letters
    // of the source and of the stored parameter text stay symbolic: they follow the sliders
    // without a rebuild. The callers make sure that the inventory has room.
    // The point of the source curve at the parameter text (kind 109).
    void AddTracePoint(int source, std::string_view parameterText);
    // The Taylor polynomial of the degree (0..9) of y = f(x) at the parameter text (kind 65);
    // another curve gets its tangent line. "nicht zu approximieren" for a source that is derived
    // other than by a combination or composition, "unverständlich" when it cannot be built.
    void AddTaylorPolynomial(int source, int degree, std::string_view parameterText);
    // The tangent line of a polar, parametric or space curve at the parameter text (kind 76).
    void AddTangentLine(int source, std::string_view parameterText);
    // The rebuilds of those kinds from the source and the stored texts; false when the entry
    // could not be built (it keeps its trees then).
    bool RebuildTaylorPolynomial(int i);
    bool RebuildTangentLine(int i);
    bool RebuildTracePoint(int i);
    // The point of the solution of the equation entry from the start value at time t (kind 78),
    // and the field vector there (kind 79) or the line along it (kind 80). A vector of the
    // given length when length and speed are above zero, else of the field's length; a line
    // whose half length grows with the 3-D box and shrinks with the speed.
    void AddTrajectoryPoint(int source, const PlotSubRec& start, Real t);
    void AddTrajectoryVector(int source, const PlotSubRec& start, Real t, std::int16_t kind,
                             Real length, Real speed);
    // The start value (its formulas, or its numbers written out), the source, the time and the
    // start value's method, tied parameter and kind into entry i.
    void FillTrajectoryEntry(const PlotSubRec& start, int i, int source, Real t);
    // The solution stepped to the stored time again: false when a formula of the start value
    // no longer has a value, or (vectors and lines) the field has none at the point.
    bool RebuildTrajectoryPoint(int i);
    bool RebuildTrajectoryVector(int i);
    // The marks of the trace dialogs are drawn 2 pixels wide on the screen; not saved.
    bool ThickTracePens = false;
    // Their derived kinds, as documents store them.
    static constexpr std::int16_t kDerivedTaylor = 65;
    static constexpr std::int16_t kDerivedTangentLine = 76;
    static constexpr std::int16_t kDerivedTracePoint = 109;
    static constexpr std::int16_t kDerivedTrajectoryPoint = 78;
    static constexpr std::int16_t kDerivedTrajectoryVector = 79;
    static constexpr std::int16_t kDerivedTrajectoryLine = 80;

    // ==== tangent planes (Plot11TangentPlane.cpp) ====
    // The tangent plane (kind 77, a plane entry over -1..1 in both variables, size 2) of the
    // mesh surface at its variables' values (u, v); with firstSlot above 0 at the values of the
    // parameters of the two slots instead, which the plane then follows. False when the plane
    // could not be built (nothing is added then) or the inventory is full.
    bool AddTangentPlane(int source, Real u, Real v, int firstSlot, int secondSlot);
    // The plane from its source surface and point again: the surface point and the normal (the
    // cross product of its two partial derivatives) there. False when the source is gone or its
    // formulas cannot be differentiated; the entry keeps its trees then.
    bool RebuildTangentPlane(int i);
    static constexpr std::int16_t kDerivedTangentPlane = 77;
    // ==== end of tangent planes ====

protected:
    // Every child window that follows the document's name (DocumentNameFollower) renews it, and
    // so does the notes window.
    void TellNameFollowers();

private:
    // Adds the entry at the next index once its rebuild succeeded: label, letters, drawing and
    // menus; otherwise the index is given back. False when the rebuild failed.
    bool FinishDerivedEntry(int i, bool built);
    // Where the solution of a trajectory entry's start value is at its time.
    bool TrajectoryEntryPoint(int i, Point3& p);
    // ==== end of trace-derived entries ====
};
