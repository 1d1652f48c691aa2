#pragma once
// TMap2Win: what the two windows of the mapper share. The domain window (TDom2Win) holds the
// document: the grid, the maps, other graphs and freehand strokes; the range window (TRan2Win)
// draws the same inventory with every point sent through the active map. Both keep their own
// view, looks, cursor cross and freehand list.
#include <cstdint>
#include <vector>

#include "base/Complex.h"
#include "base/PlaneGeometry.h"
#include "plot2d/PlotEWin.h"

class TDom2Win;
class TRan2Win;

// One point of a freehand stroke; with penUp no segment runs from it to the next point.
struct MapPointNode {
    Point2 point;
    bool penUp = false;
    friend bool operator==(const MapPointNode&, const MapPointNode&) = default;
};
using DrawnPointList = std::vector<MapPointNode>;

// Colour slots of the mapper windows.
inline constexpr int kSlotLinesX = 4;   // grid lines x = k
inline constexpr int kSlotLinesY = 5;   // grid lines y = k
inline constexpr int kSlotDrawing = 13; // freehand strokes ("Zeichnung")
inline constexpr int kChangeDrawing = 4;

class TMap2Win : public TPlotEWin {
public:
    TMap2Win(TWindow* parent, const char* title, PlotInventory* sharedInventory = nullptr);
    ~TMap2Win() override;

    // 764, 917 and 918, then the 2-D window's table.
    bool Find(TEventInfo& ev) override;
    // The freehand list goes, then the 2-D destroy.
    void Destroy(int retVal = 0) override;
    // "Zeichnung" repaints the strokes; the domain hands its colour to the range window.
    void ColourChanged(int changeCode) override;
    // The 2-D set-up; the range window then records its centre and half-width in the domain.
    void SetupView() override;
    // A view changed by hand: the range view no longer follows the grid.
    void SetCentreAndWidth(Real x, Real y, Real halfWidth) override;
    void ChangeView(Real x, Real y, Real hx, Real hy, bool byCorners) override;
    // The 2-D overlays, then the strokes and the cursor cross.
    int PaintOverlays(TDC& dc) override;
    // Sum entries drawn here, every other visible entry by the 2-D drawing.
    std::uint16_t DrawGraph(TDC& dc, int index) override;
    // The picture, drawn in a run of the window that a resize ends.
    void DrawPicture(TDC& dc) override;
    // A resize while the picture is drawn ends that drawing, whose picture is of the old size:
    // the paint that follows draws the new one, once, not beside the running drawing.
    void EvSize(UINT sizeType, const TSize& size) override;

    // ---- the pair ----
    // Detaches the window from its partner; nothing here.
    virtual void Unlink() {}
    // Rebuilds the partner's image of the freehand list; nothing here.
    virtual void MapPointList() {}
    // The freehand list as polylines in the "Zeichnung" colour.
    virtual void DrawPointList(TDC& dc);
    // The domain window of the pair (this window in the domain); null once unlinked.
    virtual TDom2Win* Domain() = 0;
    // Before points are mapped outside a paint: the range window takes the domain's map,
    // plane and parameters; nothing here.
    virtual void PrepareMapping() {}

    // Marks the graph layer (full) or the overlay layer invalid and repaints at once.
    void Redraw(bool full);
    // The range window's caption: "Wertebereich [name.ext]" of the domain's document.
    void ShowRangeCaption();
    // The cursor cross at the image of the point, shown when asked and the image is defined.
    void SetCursor(const Point2& p, bool shown);
    // Appends the image of the point to the freehand list; an undefined image ends the stroke.
    void AddDrawnPoint(const Point2& p, bool connect);
    // Fits the view to the image of the grid's crossings (of the domain's visible rectangle
    // when its range view was set by hand); a grid without a defined image keeps the view.
    void FitRangeToGrid();

    // ---- commands ----
    // 764 "&Fenster anpassen": the range view follows the grid again.
    void CmFitRange();
    // 918 "Su&mme ...": a new sum entry of partial sums of a complex series.
    void CmSum();
    void CeSum(TCommandEnabler& ce);
    // 917 "&z ...": a point entry given as one complex number.
    void CmPointZ() { NewPoint(kPointComplex); }

    // ---- fields ----
    TDom2Win* DomainPartner = nullptr; // the domain, in the range window
    TRan2Win* RangePartner = nullptr;  // the range window, in the domain window
    DrawnPointList DrawnPoints;
    bool CursorShown = false;
    Complex CursorPoint{};
    // The range window never aborts its drawing on a key.
    bool NoAbort = false;

protected:
    // The equation dialog of the type on the new last entry i, at the type's remembered
    // place; a cancelled entry is freed again. True on OK.
    bool EditNewEntry(int i, std::uint16_t type);

private:
    void MarkRangeViewByHand(std::int16_t mark);
    bool DrawingPicture = false;
    std::uint16_t DrawSumEntry(TDC& dc, int index);
};
