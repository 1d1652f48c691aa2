#pragma once
// TZEBWing: the 2-D coordinate frame of every graph window, above TZEBWin. It keeps the view
// (centre mode or corner mode) with its history of earlier views, maps world points to the
// pixels of the plot area (the client area on screen, the picture on a printed page), clips
// in world coordinates, draws markers and segments, and draws the coordinate system: grid,
// polar sectors, raster, axes with ticks, scale numbers, arrowheads and axis names. While a
// PiCTeX export runs the drawing routines write PiCTeX instead.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/PenRecord.h"
#include "framework/docwin/ExportRun.h"
#include "framework/frame2d/AxisScale.h"
#include "framework/frame2d/AxisSettings.h"
#include "framework/frame2d/FramePens.h"
#include "framework/frame2d/FramePlane.h"
#include "framework/frame2d/ViewFrame.h"
#include "framework/frame2d/ViewHistory.h"
#include "framework/framewin/CoordinatePainter.h"
#include "framework/graphbase/ZEBWin.h"
#include "framework/pictex/PictexFile.h"
#include "framework/pictex/PictexWriter.h"
#include "resources/Ids.h"

// Operations of TZEBWing::ViewHistory.
inline constexpr int kViewPush = 1;
inline constexpr int kViewClear = 0;
inline constexpr int kViewPop = -1;

// Colour slots the coordinate system is drawn in.
inline constexpr int kSlotBackground = 0;
inline constexpr int kSlotAxes = 3;
inline constexpr int kSlotGrid = 10;
// Font slots of the scale numbers ("Achsenskala") and the axis names ("Achsenbeschriftung").
inline constexpr int kFontScale = 1;
inline constexpr int kFontAxisNames = 5;

// The 2-D frame's part of a document: the view, the axis settings, the graphs' line width and
// the output mode of PiCTeX exports.
struct FrameDocument {
    ViewFrame View;
    AxisSettings Axes;
    std::int16_t PointSize = 2;
    std::int32_t PictexMode = kPictexTexStandalone;
};

class TZEBWing : public TZEBWin, public FrameDocument, private ScaleLabelHook {
public:
    TZEBWing(TWindow* parent, const char* title);
    ~TZEBWing() override;

    // ---- view operations the window kinds override ----
    // Back to the most recent earlier view; nothing when there is none.
    virtual void LastView();
    // Recomputes the view for the client area after any change of the view or of the size.
    virtual void SetupView();
    // One zoom step about the centre: out by the zoom factor, in by its reciprocal.
    virtual void Zoom(bool out);
    // Records the view, then centre mode with this centre and half-width at equal scales.
    virtual void SetCentreAndWidth(Real x, Real y, Real halfWidth);
    // Records the view, then SetViewBox.
    virtual void ChangeView(Real x, Real y, Real hx, Real hy, bool byCorners);
    // Clears the history and returns to -5..5 about the origin with intervals 1.
    virtual void DefaultView();
    virtual void PixelToWorld(const TPoint& p, Point2& out);
    // The text's leading decimal number; always 0. The formula layer reads formulas instead.
    virtual std::uint16_t EvaluateText(std::string_view text, Real& value);
    virtual void ToggleAxes();
    // Moves the centre by the fractions of the full view width and height.
    virtual void ShiftView(Real fx, Real fy);
    // The view dialog's entry: by corners ChangeView, else SetCentreAndWidth.
    virtual void ApplyView(const Point2& p, const Point2& q, bool byCorners);
    // The x scale number at its anchor.
    void DrawScaleLabel(DrawTarget& out, const Point2& anchor, bool atFrame,
                        bool axisDrawn) override;
    virtual int UnusedHook() { return 0; }
    // Repaints when the axes and their arrowheads are shown.
    virtual void RedrawAxes();
    // Called after the graphs; nothing here.
    virtual int PaintLabels(TDC& dc) { return 0; }

    // ---- overrides of the graph-window base ----
    // Grey levels, then the scale for the current plot area (the view stays as it is).
    void PrepareDeviceOutput() override;
    // The print-area width when positive, else the x-unit length times the view width.
    Real PrintWidth() override;
    void UpdateMenuChecks(bool redrawMenuBar) override;
    bool Find(TEventInfo& ev) override;
    void AddDocumentParts(DocumentParts& parts) override;

    // ---- view ----
    void ComputeScale() { View.ComputeScale(PlotArea); }
    // Sets the view without recording it: by corners the box (cx ± hx) x (cy ± hy); otherwise
    // centre and half-width at the current aspect, widened to hold the half-height hy.
    void SetViewBox(Real cx, Real cy, Real hx, Real hy, bool byCorners);
    // 1 records the current view, 0 clears the history, -1 restores the most recent view (the
    // caller sets it up); then the menu checks.
    void ViewHistory(int op);
    void UpdateAxisMetrics() { Metrics = ComputeAxisMetrics(View, Axes); }

    // ---- mapping ----
    Real XToPixelF(Real x) const { return View.XToPixelF(x); }
    Real YToPixelF(Real y) const { return View.YToPixelF(y); }
    std::int32_t XToPixel(Real x) const { return View.XToPixel(x); }
    std::int32_t YToPixel(Real y) const { return View.YToPixel(y); }
    bool XToPixelChecked(Real x, std::int32_t& column) const {
        return View.XToPixelChecked(x, column);
    }
    bool YToPixelChecked(Real y, std::int32_t& row) const { return View.YToPixelChecked(y, row); }
    bool WorldToPixel(Real x, Real y, TPoint& out) const;
    Real PixelToX(std::int32_t px) const { return View.PixelToX(px); }
    Real PixelToY(std::int32_t py) const { return View.PixelToY(py); }
    void PixelRectToWorld(const TRect& r, Rect4& out) const;
    void WorldRectToPixels(const Rect4& r, TRect& out) const;
    bool InView(Real x, Real y) const { return View.InView(x, y); }
    bool InPlotArea(std::int32_t px, std::int32_t py) const {
        return View.InPlotArea(px, py, Printing);
    }

    // ---- drawing ----
    bool ClipSegmentToView(Point2& p, Point2& q) const { return View.ClipSegmentToView(p, q); }
    bool DrawSegment(TDC& dc, const Point2& p, const Point2& q, bool clip);
    void DrawMarker(TDC& dc, int x, int y, int style, int s);
    int DeviceLineWidth(const TDC& dc, int t) const;
    void SetGraphLineWidth(const TDC& dc) { GraphPenWidth = DeviceLineWidth(dc, PointSize); }

    // ---- coordinate system ----
    void DrawAxes(TDC& dc);
    int PrepareAxisScale(LatticeRange& range) { return ::PrepareAxisScale(Axes, View, range); }
    // The y scale number at its anchor; unlike the x number, no window replaces it.
    void DrawYScaleLabel(DrawTarget& out, const Point2& anchor, bool atFrame, bool axisDrawn) final;
    void DrawOriginLabel(TDC& dc);
    bool VisibleAngleRange(const Rect4& box, const Point2& centre, Real& amin, Real& amax) const;
    bool RadiusRange(const Rect4& box, const Point2& centre, Real& rmin, Real& rmax) const;
    void MeasureLabel(TDC& dc, std::string& text, Point2& point, int horizontal, int vertical,
                      PixelRect& rect);
    // Draws a measured label on a box of the background slot's colour in the contrast colour of
    // the text slot (negative: the axis slot).
    void DrawLabelBox(TDC& dc, const std::string& text, const PixelRect& rect, int backgroundSlot,
                      int textSlot);
    void DrawLabel(TDC& dc, std::string& text, Real x, Real y, int horizontal, int vertical,
                   int backgroundSlot);
    bool ArrowheadPoints(const Point2& direction, Real length, Point2& a, Point2& b) const;
    void DrawArrowhead(TDC& dc, const Point2& cornerA, const Point2& tip, const Point2& cornerB,
                       bool filled);

    // ---- stored plane ----
    bool SetPlane(const Point3& p1, const Point3& p2, const Point3& p3) {
        return Plane.SetPlane(p1, p2, p3);
    }
    bool SetPlaneFromCoefficients(PlaneRecord& r) { return Plane.SetPlaneFromCoefficients(r); }
    Real PlaneValue(Real x, Real y, Real z) const { return Plane.PlaneValue(x, y, z); }

    // ---- PiCTeX output ----
    // Asks for the file and the options (the mode and the width stay with the window), then
    // writes the head, the coordinate system for the view and phantom dots at its corners.
    // True when the export may go on: the caller opens a PictexScope, draws and ends it.
    // False when cancelled or when the file cannot be created (error shown).
    bool ExportPictex();
    // Writes the tail and puts the file in place of the chosen one; the output is off again.
    // Says "PiCTeX Datei gespeichert", or shows the error and leaves no file when a write
    // failed (an existing file stays as it was).
    bool PictexEnd();
    // The drawing of an export, one run of the window (ExportRun): while it lasts the drawing
    // routines write into the export (PictexRunning). End ends the run and writes the file
    // (PictexEnd), or, when A or a close stopped the drawing, leaves no file and says so; a scope
    // left without End (the drawing threw) switches the output off and leaves no file.
    class PictexScope {
    public:
        explicit PictexScope(TZEBWing& w);
        ~PictexScope();
        PictexScope(const PictexScope&) = delete;
        PictexScope& operator=(const PictexScope&) = delete;
        // True when the file was written.
        bool End();

    private:
        TZEBWing& w_;
        std::optional<ExportRun> run_;
        bool ended_ = false;
    };
    void PictexShadeSymbol() { Pictex.PictexShadeSymbol(); }
    bool PictexRunning() const { return Pictex.running; }
    // Where a drawing pass on dc goes: the PiCTeX export while it runs, else dc itself, with the
    // window's current label colours.
    PassTarget TargetFor(TDC& dc);
    void PictexLine(const Point2& a, const Point2& b) { Pictex.PictexLine(View, a, b); }
    void PictexArrow(const Point2& v, const Point2& tip, Real length, bool filled);
    void PictexMarkerAt(const Point2& p, int size, bool hollow) {
        Pictex.PictexMarkerAt(p, size, hollow);
    }
    void PictexDashStyle(int style, bool reset) { Pictex.PictexDashStyle(style, reset); }
    void PictexText(std::string_view text, std::string_view orientation, const Point2& p,
                    bool math);

    // ---- commands ----
    void CmAxes() { ToggleAxes(); }
    void CmOpaqueLabels();
    // The grid dialog stored new settings.
    void GridSettingsApplied();
    void CmShiftLeft() { ShiftView(-View.shiftFraction, 0); }
    void CmShiftRight() { ShiftView(View.shiftFraction, 0); }
    void CmShiftDown() { ShiftView(0, -View.shiftFraction); }
    void CmShiftUp() { ShiftView(0, View.shiftFraction); }
    void CmAxisWidthScreen();
    void CmAxisWidthPrint();
    void CmGridWidthScreen();
    void CmGridWidthPrint();
    void CmAxisNames();
    void CmPiSymbol();
    void CmLongHyphen();
    void CmFilledArrows();
    void CmZoomFactor();
    void CmShiftFraction();

    // ---- option dialogs ----
    // The one-line input dialog on the value in decimal with the prompt string; true when the
    // user entered a new value of 0 .. 32767 ("positiver Wert?" for any other number).
    bool AskInteger(std::int16_t& value, int promptId);

    // ---- pens ----
    // A pen for the current output: the width with the print offset and the output factor,
    // the style by its code (-1 no line), black on a printer without colour, else the contrast
    // colour of the palette entry.
    TPen MakePen(const PenSpec& pen) const;
    TPen MakePenFromParts(int colourIndex, int width, int styleCode) const {
        return MakePen({std::int16_t(colourIndex), std::int16_t(width), std::int16_t(styleCode)});
    }
    // The width rule only: the colour and the platform style as given.
    TPen MakeScaledPen(COLORREF colour, int width, int platformStyle) const;
    // Black on a printer without colour, else the contrast colour of the palette entry.
    COLORREF PenColour(int index) const;

    // ---- fields ----
    ViewHistoryStack History;
    // The cached graph layer shows the current view.
    bool PictureCurrent = false;
    std::int32_t GraphPenWidth = 0;
    FramePlane Plane;
    AxisMetrics Metrics;
    PictexWriter Pictex;
    CoordinatePainter Painter;
    // The file of the running export.
    std::unique_ptr<PictexFile> PictexOutput;
    // What the current output asks of the coordinate system.
    FrameOutput CurrentOutput() const;

protected:
    // Forgets the view history.
    void CleanupWindow() override;

private:
    // The export's output off and its pending curve dropped.
    void PictexOff();
    // Colour of an axis element: black on a printer without colour, else the slot's contrast
    // colour.
    COLORREF ElementColour(int slot) const;
    // After a view change: the picture is out of date and the window repaints.
    void ViewChanged(bool modified);
    // The graph layer is rebuilt at the next paint, and the window repaints.
    void RedrawGraphLayer();
    // What the current output does to pen widths.
    PenOutput CurrentPenOutput() const;
    // AskInteger; a new width marks the document modified.
    bool AskWidth(std::int16_t& width, int promptId);
    void AskPrintWidth(std::int16_t& width);
    // Asks for a real number with the prompt string, the field showing `shown`; false when
    // cancelled. The window is marked modified after OK. Formula errors and values below 1e-16
    // (or not finite) are shown and leave the value as it was.
    bool AskPositiveReal(int promptId, const std::string& shown, Real& value);
    // Asks for a character code of 32 .. 255 with the caption and prompt strings; 0 when
    // cancelled, -1 when refused ("jenseits der Grenzen" shown), else the code.
    int AskCharacterCode(int captionId, int promptId, int current);
};
