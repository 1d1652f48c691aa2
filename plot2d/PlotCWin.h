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
};
