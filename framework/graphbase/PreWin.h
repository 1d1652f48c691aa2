#pragma once
// TPreWin: the window layer above TFontWin with the 61-colour palette, the fifteen colour
// slots, the plot area, three cached picture layers (off-screen bitmaps of the plot-area size,
// so a repaint copies finished pictures) and the background picture from a BMP file or the
// clipboard.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "framework/docwin/FontWin.h"
#include "framework/frame2d/ViewFrame.h"
#include "framework/graphbase/Palette.h"
#include "framework/graphbase/SettingsFile.h"
#include "resources/Ids.h"

class TBitmap;
class TDC;

inline constexpr int kLayerCount = 3;
// Layer 0 holds the composed picture (the graphs with the overlays over them), layer 1 the
// graphs alone.
inline constexpr std::int16_t kComposedLayer = 0;
inline constexpr std::int16_t kGraphLayer = 1;
// The change code of a colour slot whose change needs nothing redrawn.
inline constexpr std::int32_t kNoColourChange = -1;

// The palette layer's part of a document: the palette, the colour slots and the background
// picture with the file it came from.
struct PaletteDocument {
    PaletteDocument();
    ~PaletteDocument();
    PaletteDocument(PaletteDocument&&) noexcept;
    PaletteDocument& operator=(PaletteDocument&&) noexcept;

    Palette ThePalette;
    std::array<std::int16_t, kColourSlotCount> ColourSlots{};
    std::unique_ptr<TBitmap> Picture;
    std::int32_t PictureWidth = 0;
    std::int32_t PictureHeight = 0;
    bool PictureFromFile = false;
    std::string PictureFile; // the picture's own file, for a picture from a file
    // Tells this picture from every other one the program has held (0: none).
    std::uint64_t PictureSerial = 0;

    // Makes `picture` the background picture.
    void TakePicture(std::unique_ptr<TBitmap> picture);
};

class TPreWin : public TFontWin, public PaletteDocument {
public:
    TPreWin(TWindow* parent, const char* title);
    ~TPreWin() override;

    // ---- operations the layers above override ----
    // A colour slot with this change code was changed in the colour window.
    virtual void ColourChanged(int changeCode) {}
    // Sets the check marks of the window's menu; the layer owning the menu bar redraws it when
    // asked.
    virtual void UpdateMenuChecks(bool redrawMenuBar) {}
    // The background colour of slot 0 and the background picture into a layer.
    virtual void PaintPicture(TDC& dc);
    // A palette entry was edited in the RGB dialog of the colour window.
    virtual void ApplyColour() {}
    // Loads the background picture from the file named in PictureFileData; 0, 2 (the file is
    // not there) or 11 (no readable bitmap; the old picture stays).
    virtual ErrorCode LoadPicture();

    void SetupWindow() override;
    bool Find(TEventInfo& ev) override;
    // Saves the document; a pasted picture is then offered to be written beside it as a BMP.
    bool SaveAs() override;
    void EvSize(UINT sizeType, const TSize& size) override;
    // The picture layer was cut short for another window: it is drawn whole again.
    void DrawWholeAgain() override;
    // Palette and colour slots as they are, no background picture: the document brings its own.
    void AddDocumentParts(DocumentParts& parts) override;

    // ---- colours ----
    COLORREF GetColour(int index) const { return ThePalette.Colour(index); }
    COLORREF GreyOf(int index) const { return ThePalette.GreyOf(index); }
    void ComputeGreyLevels() { ThePalette.ComputeGreyLevels(); }
    void ResetPalette() { ThePalette.Reset(); }
    // Fills the rectangle with the entry's colour, outlined in black when framed.
    void PaintColourBox(TDC& dc, int left, int top, int right, int bottom, int index,
                        bool framed) const;

    // ---- layers ----
    void InvalidateLayer(std::int16_t layer);
    bool LayerValid(int layer) const { return LayerIsValid[LayerSlot(layer)]; }
    // New layer bitmaps 0 to level of the plot-area size, all invalid; the highest starts with
    // the background.
    void RebuildLayers(std::int16_t level, const TDC& dc);
    // Copies a layer (2 and above: layer 2) to the device context at the plot area's corner.
    void BlitLayer(std::int16_t layer, TDC& dc) const;
    const TBitmap* Layer(int layer) const { return Layers[LayerSlot(layer)].get(); }
    void UpdateClientSize();
    // UpdateClientSize; true when the size changed.
    bool ClientSizeChanged();

    // ---- background picture ----
    void RemovePicture();
    bool HasPicture() const { return Picture != nullptr; }
    // The picture name a document records: the picture's own file for a picture from a file,
    // else the BMP name beside the document (PictureFileName); empty without a picture.
    std::string StoredPictureName(std::string_view documentName) const;
    // Loads the picture whose name a document recorded into the document part ("\" separates
    // folders too; a relative or moved picture is looked for in the document's folder);
    // LoadPicture's codes, the part unchanged unless 0. "zu groß" for a picture larger than the
    // screen.
    ErrorCode LoadStoredPicture(std::string_view storedName, std::string_view documentPath,
                                PaletteDocument& into);

    // ---- commands ----
    void CmOpenPicture();
    void CmPastePicture();
    void CmRemovePicture();
    void CePastePicture(TCommandEnabler& ce);
    void CeRemovePicture(TCommandEnabler& ce) { ce.Enable(HasPicture()); }

    // ---- fields ----
    std::array<bool, kLayerCount> LayerIsValid{};
    // The plot area: the client area on screen (height at least 1), the picture's place on the
    // page while printing. 11 by 11 until the window has a size.
    PixelArea PlotArea;
    // The layer to invalidate when the picture changes or the window is resized.
    std::int16_t PictureLayer = 0;
    std::array<std::unique_ptr<TBitmap>, kLayerCount> Layers;
    std::array<std::int32_t, kColourSlotCount> ChangeCodes{};
    std::array<std::int32_t, kColourSlotCount> CaptionIds{};
    // The colour the device produced for the background, read back after every fill.
    COLORREF RenderedBackground = 0;
    bool PaletteDisplay = false;

protected:
    // The brush colour of a palette entry: the entry's colour, or on a palette display the
    // palette index itself.
    COLORREF BrushColour(int index) const;

private:
    static int LayerSlot(int layer) { return layer >= 2 ? 2 : layer == 1 ? 1 : 0; }
    // Takes a pasted picture and shows it.
    void AdoptPicture(std::unique_ptr<TBitmap> picture);
    // Shows the picture the window took; "zu groß" when it is larger than the screen.
    void PictureChanged();
    void WarnOfLargePicture(const PaletteDocument& part);
    // Offers to write the pasted picture beside the newly saved document.
    void OfferPictureFile();
};
