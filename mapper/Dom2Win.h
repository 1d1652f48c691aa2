#pragma once
// TDom2Win: the domain window of the mapper. It holds the document (".ma2" in the real plane,
// ".maz" in the complex plane): the grid as its first two entries, the maps, other graphs and
// the freehand strokes. Every change of the inventory redraws the range window in full.
#include <cstdint>
#include <memory>

#include "mapper/Map2Win.h"
#include "mapper/MapGrid.h"
#include "platform/FileDialog.h"

class TRan2Win;
class TTextWin;

class TDom2Win : public TMap2Win {
public:
    TDom2Win(TWindow* parent, const char* title, bool complexPlane);
    ~TDom2Win() override;

    TDom2Win* Domain() override { return this; }

    // Opens the start file or the last document, else an empty map document with the grid of
    // the stored defaults; then the first picture.
    void SetupWindow() override;
    // The range window goes first (its share of the defaults is stored here), then the
    // domain's defaults and the base destroy.
    void Destroy(int retVal = 0) override;
    bool Find(TEventInfo& ev) override;
    // An empty map document with the grid in the current plane.
    void FileNew() override;
    // The grid and the entries the mapper does not list stay out of the inventory dialog.
    bool ListsEntry(int i) override;
    // The inventory dialog's "Aktiv": the chosen map becomes the active map.
    void GraphsChanged(int index) override;
    // The base behaviour, then the range window is redrawn in full.
    void DrawNewGraph(int index) override;
    void EntriesChanged() override;
    void GraphEdited(std::uint16_t type) override;
    void RefreshChildWindows() override;
    // Changed user functions recompile every entry: the grid keeps its own parameters and the
    // range window draws the maps anew.
    void RebuildDerived(int index) override;
    void UserFunctionsChanged() override;
    // Rebuilds the range window's images of the strokes under the current map, plane and
    // parameters; the caller repaints.
    void MapPointList() override;
    // The mouse by mode: 127 freehand strokes, 128 the cursor and (right) the Jacobi data; the
    // other modes as in the 2-D window.
    void EvLButtonDown(UINT modKeys, const TPoint& point) override;
    void EvRButtonDown(UINT modKeys, const TPoint& point) override;
    // A new window size keeps the piece of the plane shown: the view's half-width and
    // half-height stay, and so do the texts anchored at its centre.
    void PaintWindow(TDC& dc) override;
    // The range window's state travels in the document (MapperDocument.cpp).
    bool SaveAs() override;
    // After saving or reading: the Jacobi window names the document anew, as the dialogs do.
    void ClearModified() override;
    ErrorCode ReadDocument() override;
    void FileLoaded() override;

    // ---- the grid (Dom2Grid.cpp) ----
    // The grid entries from Grid, compiled, the domain view fitted to the grid; the grid's
    // equation labels.
    void MakeGrid();
    // -5..5 in both directions, 10 by 10 cells.
    void GridDefaults() { Grid = GridSpec{}; }
    // The grid as its entries hold it.
    GridSpec CurrentGrid() const;
    // The grid's curve and family parameters into the extra slots (after every compile).
    void RenameGridVariables();

    // ---- the pair ----
    // The range view was set by hand (document word 47); the fit then follows the visible
    // domain.
    std::int16_t& RangeViewSetByHand() { return DocumentWords[0]; }
    // Title "Abbildung", the file dialogs and the file name's extension by the plane.
    void SetFileExt();
    // The plane of the document and the file dialog that goes with it.
    void SetPlane(bool complexPlane);
    // The active map in both windows.
    void SetActiveMap(int index);

    // ---- commands ----
    void CmPlaneXY() { NewPlaneDocument(false); }
    void CmPlaneZ() { NewPlaneDocument(true); }
    // 1102: a new map entry made active.
    void CmNewMap();
    // 758: the grid dialog.
    void CmGrid();
    // 873: the table of the images of the grid's crossings.
    void CmTables();
    void CeTables(TCommandEnabler& ce) { ce.Enable(ActiveMapEntry >= 0); }
    // 52: the strokes of both windows go.
    void CmClearDrawing();

    // ---- mouse (MapperMouse.cpp) ----
    // The cross follows the mouse, its image the range window's, until the button is released.
    void DragCursor(const TPoint& p);
    // One stroke, a point per mouse move, mapped into the range window as it is drawn.
    void DragFreehand(const TPoint& p);
    void ShowJacobiAt(const TPoint& p);

    // ---- Jacobi data and tables (MapperTables.cpp) ----
    // The Jacobi data of the active map at the world point; nothing without one.
    void JacobiData(const Point2& p);

    // ---- fields ----
    TOpenSaveData Ma2FileData;
    TOpenSaveData MazFileData;
    // What the next grid is built from.
    GridSpec Grid;
    std::unique_ptr<TTextWin> JacobiWindow;
    std::unique_ptr<TTextWin> MapTableWindow;
    // The range window's size as the document or the settings gave it.
    WindowPlacement RangePlacement;
    // The version of the last document read (0 before any).
    std::uint32_t ReadVersion = 0;

private:
    void NewPlaneDocument(bool complexPlane);
    // The images of the strokes under the current map, then the range window drawn in full:
    // whatever changed the map, the strokes' images follow it.
    void RedrawRange();
    // The view set up for the current client size with the given half sizes.
    void KeepHalfSizes(Real halfWidth, Real halfHeight);
    // The range window's fonts, axis names, look and view settings from a document read.
    void RestoreRangeShare(TRan2Win& range);
    // Grid entries whose counts or edges are out of bounds take the default grid.
    void RepairGrid();
    // The range window's and the grid's share of the defaults block (MapperSettings.cpp).
    void StoreMapperDefaults();
    void TakeMapperDefaults();
    // "Jacobi-Daten für" and the document's name.
    std::string JacobiCaption() const;
    void ShowJacobiCaption();
    TTextWin& ShownTextWindow(std::unique_ptr<TTextWin>& window, const std::string& caption,
                              const std::string& fileName, std::string text);
};
