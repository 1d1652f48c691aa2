#pragma once
// TPlot0Win: the graph layer above TPlotWin that paints the window, adapts the view to a new
// client size, serves printing, metafile and bitmap output, dispatches the mouse buttons by the
// mouse mode and keeps the equation labels (one per inventory entry).
#include <array>
#include <cstdint>
#include <initializer_list>

#include "graphcore/PlotWin.h"

// A region list of the shading tools; they own its contents.
struct ShadeRegionList;

inline constexpr std::int16_t kDefaultStepCount = 50;
inline constexpr std::uint16_t kXorModeFirst = 891;
// An equation label shows at most this many characters of its entry's display text.
inline constexpr std::size_t kLabelTextChars = 60;

class TPlot0Win : public TPlotWin {
public:
    TPlot0Win(TWindow* parent, const char* title, PlotInventory* sharedInventory = nullptr);
    ~TPlot0Win() override;

    // ---- painting (Plot0Win.cpp) ----
    // Nothing while a printout uses the drawing state; else PaintWindow, the normal caption and
    // a pending menu refresh.
    void Paint(TDC& dc, bool erase, TRect& rect) override;
    // After a change of the client size the view is set up for the new size (recorded in the
    // view history, view-anchored texts and labels keep their place in the frame) and the layers
    // are made anew; then the picture, the level curves and the menu checks.
    virtual void PaintWindow(TDC& dc);
    // One printed page: graphs and overlays scaled for the device and clipped to the plot area;
    // false when the user stopped the graphs.
    bool PrintPicture(TDC& dc) override;
    // The picture into a metafile at the device factor, on the background when asked.
    void DrawToMetafile(TDC& dc) override;
    // The composed picture with the overlays into a bitmap.
    bool DrawToBitmap(TDC& dc) override;
    // After printing: the client area's layers and view again.
    void ResetLayers() override;
    // View-anchored texts, term texts and equation labels keep their place in the frame.
    void ViewScaleChanged(Real newHalfWidth, Real newHalfHeight, Real oldHalfWidth,
                          Real oldHalfHeight) override;
    // A point entry's coordinates; the view centre for anything else.
    Point2 AnchorPoint(int object) override;

    // ---- mouse (Plot0Win.cpp) ----
    // By mouse mode: zoom box, drag of a text, picture or label, or the coordinate readout.
    void EvLButtonDown(UINT modKeys, const TPoint& point) override;
    // By mouse mode: zoom in about the click, edit a text or picture, or re-centre.
    void EvRButtonDown(UINT modKeys, const TPoint& point) override;
    // Drags the text, term text, picture or equation label under the pixel; the overlays are
    // redrawn when something moved.
    void DragLabel(const TPoint& point);
    // Drags the equation label under the pixel; it then stays at the drop point in the
    // drawing. False when no label is hit.
    bool DragEquationLabel(const TPoint& point);

    // ---- equation labels (EquationLabels.cpp) ----
    // Appends the hidden label of the newest entry below the last label (one line above it at
    // the bottom edge), or at the top left of the view; the index of the label that was last
    // before, -1 when there was none.
    int AddGraphLabel();
    // The first label numbered index or above shows the entry's display text again.
    virtual void UpdateLabelText(int index);
    // Shown labels of visible entries in their entries' colours on opaque boxes.
    void DrawLabels(TDC& dc);
    // Every label goes back into the column at the top left of the view.
    void ResetLabels();
    void FreeLabels() { EquationLabels.clear(); }
    // The first entry of one of the types, -1 when there is none.
    int FindGraphOfTypes(std::initializer_list<std::uint16_t> types) const;

    // ---- option commands (Plot0WinOptions.cpp) ----
    bool Find(TEventInfo& ev) override;
    // Mouse modes, toggles, mixing modes and linked sliders; then the lower layers' marks.
    void UpdateMenuChecks(bool redrawMenuBar) override;
    // Asks the point size; true when a new value was stored.
    virtual bool CmFlashPointSize();
    // A new mixing mode of colour-filled shadings (891 opaque, 892 XNOR, 893 XOR).
    void SetXorMode(std::uint16_t mode);
    // The letters A..W whose sliders are linked, in order; two or more link anything.
    std::string LinkedLetters() const;
    void CmNextGraphBlack();
    void CmMouseMode(UINT id);
    void CmFlashPointSizeCmd();
    void CmLoopTol();
    void CmZeroVectorTol();
    void CmFlashInterval();
    void CmFlatness();
    void CmHiddenLineTests();
    void CmThickPrint();
    void CmInventorySize();
    void CmLinkSliders();
    void CmCriticalAngle();
    void CmInfiniteSlope();
    void CmFlash();
    void CmColourFill();
    void CmXorOpaque() { SetXorMode(kXorModeFirst); }
    void CmXorNot() { SetXorMode(kXorModeFirst + 1); }
    void CmXor() { SetXorMode(kXorModeFirst + 2); }
    void CmResetLabels() { ResetLabels(); }
    void CmLibrary();
    void CmUserFunctions();
    // The PiCTeX export of the picture; refused with the reason when the picture has graphs
    // that the export cannot write (PictexHint).
    void CmPictex();
    // Why the picture cannot be exported as PiCTeX, with how to get an exportable one; empty
    // when every graph can be written.
    virtual std::string PictexHint() const { return {}; }
    void CeResetLabels(TCommandEnabler& ce);
    void CePictex(TCommandEnabler& ce);

    // ---- fields ----
    std::uint8_t ShadeToolFlag = 0; // kept for the shading tools
    std::uint8_t ShadeOption = 0;   // a shading option of the 2-D window, saved in the document
    std::uint8_t ColourFill = 0;    // "Färben statt Schraffieren"
    std::int16_t ShadeParameter = 3;
    // The mixing mode of colour-filled shadings: 891, 892 or 893.
    std::uint16_t XorMode = kXorModeFirst;
    std::array<ShadeRegionList*, 3> RegionLists{};
    // The step count new entries get.
    std::int16_t DefaultStepCount = kDefaultStepCount;
    // Set after a document was read: the next paint brings the menu up to date.
    bool MenuRefreshPending = false;

private:
    // Flips a toggle byte and refreshes the check marks.
    void Toggle(std::uint8_t& flag);
    // A formula of at least `lowest`, asked with its value; false on cancel or refusal.
    bool AskFormulaOption(int captionId, int promptId, Real lowest, Real& value);
    // A whole number of at least `lowest` that fits 16 bits; a smaller one shows `error`.
    bool AskIntegerOption(int captionId, int promptId, int lowest, ErrorCode error,
                          std::int16_t& value);
    // Repaints the graph layer and the window.
    void RedrawGraphs();
    // The display text of entry i as its label shows it.
    std::string LabelText(int i) const;
};
