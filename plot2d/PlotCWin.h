#pragma once
// TPlotCWin: what the 2-D window does through its menus and its mouse: new equations and the
// menu state, the view hooks, fitting and mouse modes, the tool-dialog launchers, the drawing of
// each entry type, the polynomial edit state, the 2-D defaults block and the reset of a document.
#include <array>
#include <cstdint>
#include <memory>

#include "plot2d/PlotBWin.h"

class TRiemDlg;
class TRoulDlg;
class TEvolDlg;
class TRevDlg;
class TSectorDlg;
class TSectionDlg;
class TSurfDlg;
class TReflDlg;
class TRotaDlg;
class TTranDlg;
class T2VolDlg;

// The working storage of the polynomial fit through at most nine points.
struct PolyFitStorage {
    std::array<std::array<Real, 9>, 9> a{};
    std::array<std::array<Real, 9>, 9> b{};
    std::array<Real, 18> v{};
    std::array<std::array<Real, 18>, 9> m{};
};

class TPlotCWin : public TPlotBWin {
public:
    TPlotCWin(TWindow* parent, const char* title);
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

    // ---- tool-dialog slots: made by their launchers on first use, owned by the window ----
    TRiemDlg* RiemannDialog = nullptr;
    TRoulDlg* RouletteDialog = nullptr;
    TEvolDlg* EvoluteDialog = nullptr;
    TRevDlg* RevolveDialog = nullptr;
    TSectorDlg* SectorDialog = nullptr;
    TSectionDlg* SectionDialog = nullptr;
    TSurfDlg* SurfRevDialog = nullptr;
    TReflDlg* ReflectDialog = nullptr;
    TRotaDlg* RotateDialog = nullptr;
    TTranDlg* TranslateDialog = nullptr;
    T2VolDlg* VolTwoDialog = nullptr;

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

    // ==== entry drawing and curves (EntryDrawing2D.cpp) ====
    // The graph pass draws each entry through this hook: DrawEntryByType.
    std::uint16_t DrawGraph(TDC& dc, int index) override;
    // Draws one visible entry by its type with the parameters as they are (a polynomial being
    // edited with its coefficients in A..I) and gives them back afterwards. The key polled
    // last, 65 (A) when the user stopped the drawing; 0 for an invisible entry.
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
};
