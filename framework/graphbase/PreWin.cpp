/*
 * Manages the background of a graph window: its colour, an optional picture and the bitmap layers
 * that hold the painted result. A picture arrives from a file, the clipboard or a document, and
 * always passes through TakePicture, which keeps size and serial in step with the bitmap. Changes
 * mark the picture layer invalid and ask for a repaint; RebuildLayers then creates new bitmaps and
 * has PaintPicture fill the highest. Document reading works on a separate PaletteDocument, which
 * replaces the window's own part in a single move.
 */
#include "framework/graphbase/PreWin.h"

#include <algorithm>

#include "base/TextHelpers.h"
#include "framework/docwin/DocumentFile.h"
#include "framework/graphbase/PictureFiles.h"
#include "platform/Clipboard.h"
#include "platform/DC.h"
#include "platform/FileDialog.h"
#include "platform/GdiObjects.h"
#include "platform/ResponseTable.h"
#include "resources/Ids.h"
#include "resources/Resources.h"

namespace {

// The BMP file as the part's background picture; 0, 2 (the file is not there) or 11 (no
// readable bitmap), the part unchanged unless 0.
ErrorCode ReadPictureFile(const std::string& path, PaletteDocument& into) {
    // Tested separately so that a missing file and an unreadable bitmap give different codes.
    if (!FileIsReadable(path))
        return kErrNotFound;
    std::unique_ptr<TBitmap> picture = TBitmap::LoadBmpFile(PathFromText(path).string());
    if (!picture)
        return kErrCannotOpen;
    // Reached only with a loaded bitmap, so on failure `into` keeps its former picture, flag and
    // path.
    into.TakePicture(std::move(picture));
    into.PictureFromFile = true;
    into.PictureFile = path;
    return kErrNone;
}

} // namespace

PaletteDocument::PaletteDocument() = default;

void PaletteDocument::TakePicture(std::unique_ptr<TBitmap> picture) {
    // One counter serves all documents, so a newly taken picture never repeats an earlier serial;
    // 0 means no picture.
    static std::uint64_t lastSerial = 0;
    // The size has to be read before the move below empties `picture`.
    PictureWidth = picture ? picture->Width() : 0;
    PictureHeight = picture ? picture->Height() : 0;
    Picture = std::move(picture);
    PictureSerial = Picture ? ++lastSerial : 0;
}
PaletteDocument::~PaletteDocument() = default;
PaletteDocument::PaletteDocument(PaletteDocument&&) noexcept = default;
PaletteDocument& PaletteDocument::operator=(PaletteDocument&&) noexcept = default;

TPreWin::TPreWin(TWindow* parent, const char* title) : TFontWin(parent, title) {
    ColourSlots.fill(kPaletteLightGrey);
    ChangeCodes.fill(kNoColourChange);
    // Slot 0 is the background colour.
    ChangeCodes[0] = 0;
}

TPreWin::~TPreWin() = default;

void TPreWin::SetupWindow() {
    TFontWin::SetupWindow();
    {
        TClientDC dc(*this);
        // Must be known before BrushColour is called below, which chooses its kind of colour by
        // it.
        PaletteDisplay = (dc.GetDeviceCaps(RASTERCAPS) & RC_PALETTE) != 0;
    }
    SetBkgndColor(BrushColour(ColourSlots[0]));
    // Empty until here, which is why the picture commands test it before use.
    PictureFileData.emplace(OFN_HIDEREADONLY | OFN_FILEMUSTEXIST,
                            std::string(LoadStringRes(kStrBitmapFilter)), "bmp");
}

bool TPreWin::Find(TEventInfo& ev) {
    using Table = TResponseTable<TPreWin>;
    static const Table table{
        Table::Command(kCmOpenPicture, &TPreWin::CmOpenPicture),
        Table::Command(kCmPastePicture, &TPreWin::CmPastePicture, &TPreWin::CePastePicture),
        Table::Command(kCmRemovePicture, &TPreWin::CmRemovePicture, &TPreWin::CeRemovePicture),
    };
    // Commands not in this table go on to the base window.
    return table.Find(*this, ev) || TFontWin::Find(ev);
}

COLORREF TPreWin::BrushColour(int index) const {
    // A palette device gets a reference to the palette entry, other devices the colour value
    // itself.
    return PaletteDisplay ? PALETTEINDEX(index) : GetColour(index);
}

void TPreWin::PaintColourBox(TDC& dc, int left, int top, int right, int bottom, int index,
                             bool framed) const {
    dc.SelectObject(TBrush(BrushColour(index)));
    dc.SelectStockObject(framed ? BLACK_PEN : NULL_PEN);
    dc.Rectangle(left, top, right, bottom);
    // The temporary brush and the pen are deselected so that the caller's DC is left as it was.
    dc.RestoreBrush();
    dc.RestorePen();
}

// ---- layers ----

void TPreWin::InvalidateLayer(std::int16_t layer) {
    // A negative layer number is ignored.
    if (layer >= 0)
        LayerIsValid[LayerSlot(layer)] = false;
}

void TPreWin::RebuildLayers(std::int16_t level, const TDC& dc) {
    // A negative level counts as 0, so at least one layer is built.
    const int highest = LayerSlot(std::max<int>(level, 0));
    for (int k = 0; k <= highest; ++k) {
        // All layers up to the highest are replaced at the current PlotArea size, but only the
        // highest is painted here. None is marked valid, so that is left to the caller.
        Layers[k] = std::make_unique<TBitmap>(dc, PlotArea.width, PlotArea.height);
        LayerIsValid[k] = false;
    }
    TMemoryDC memory(dc);
    memory.SelectObject(*Layers[highest]);
    PaintPicture(memory);
    // A bitmap can be selected into only one DC at a time, so it is released before anything else
    // uses the layer.
    memory.RestoreBitmap();
}

void TPreWin::BlitLayer(std::int16_t layer, TDC& dc) const {
    const TBitmap* bitmap = Layer(layer);
    if (!bitmap)
        return;
    TMemoryDC memory(dc);
    // Selecting needs a non-const bitmap, though the copy below only reads from it.
    memory.SelectObject(const_cast<TBitmap&>(*bitmap));
    dc.BitBlt(PlotArea.left, PlotArea.top, PlotArea.width, PlotArea.height, memory, 0, 0, SRCCOPY);
    memory.RestoreBitmap();
}

void TPreWin::UpdateClientSize() {
    const TRect client = GetClientRect();
    PlotArea.width = client.Width();
    // The height stays at least 1 even for an empty client area; the width may become 0.
    PlotArea.height = std::max(client.Height(), 1);
    PlotArea.left = 0;
    PlotArea.top = 0;
}

bool TPreWin::ClientSizeChanged() {
    // The call also stores the new size, so a second call without a resize in between answers
    // false.
    const PixelArea before = PlotArea;
    UpdateClientSize();
    return before.width != PlotArea.width || before.height != PlotArea.height;
}

void TPreWin::EvSize(UINT sizeType, const TSize& size) {
    TFontWin::EvSize(sizeType, size);
    InvalidateLayer(PictureLayer);
    Invalidate(false);
}

void TPreWin::DrawWholeAgain() {
    InvalidateLayer(PictureLayer);
    Invalidate(false);
}

void TPreWin::PaintPicture(TDC& dc) {
    dc.SelectObject(TBrush(BrushColour(ColourSlots[0])));
    dc.PatBlt(0, 0, PlotArea.width, PlotArea.height, PATCOPY);
    // Reads back the colour the device really produced, which may differ from the one asked for.
    // This must come before the picture covers the pixel.
    RenderedBackground = dc.GetPixel(5, 5);
    dc.RestoreBrush();
    if (!Picture)
        return;
    TMemoryDC memory(dc);
    memory.SelectObject(*Picture);
    // The picture is drawn unscaled at the top left: a larger one is cropped, and a smaller one
    // leaves the background colour visible around it.
    dc.BitBlt(0, 0, std::min(PictureWidth, PlotArea.width),
              std::min(PictureHeight, PlotArea.height), memory, 0, 0, SRCCOPY);
    memory.RestoreBitmap();
}

// ---- background picture ----

void TPreWin::RemovePicture() {
    // PictureFromFile and PictureFile keep their values, so code that uses them tests Picture
    // first, as StoredPictureName and SaveAs do.
    TakePicture(nullptr);
}

void TPreWin::WarnOfLargePicture(const PaletteDocument& part) {
    // One side larger than the screen is enough. This only warns; the picture is kept.
    if (part.PictureWidth > ScreenWidth || part.PictureHeight > ScreenHeight)
        ShowError(kErrTooLarge);
}

void TPreWin::PictureChanged() {
    WarnOfLargePicture(*this);
    InvalidateLayer(PictureLayer);
    Invalidate(false);
    UpdateMenuChecks(false);
}

void TPreWin::AdoptPicture(std::unique_ptr<TBitmap> picture) {
    TakePicture(std::move(picture));
    // Marks the picture as having no file, so StoredPictureName derives a name from the document
    // and SaveAs offers to write one.
    PictureFromFile = false;
    PictureFile.clear();
    PictureChanged();
}

ErrorCode TPreWin::LoadPicture() {
    const std::string path = PictureFileData ? PictureFileData->FileName : std::string();
    const ErrorCode code = ReadPictureFile(path, *this);
    if (code == kErrNone)
        PictureChanged();
    return code;
}

std::string TPreWin::StoredPictureName(std::string_view documentName) const {
    if (!Picture)
        return {};
    if (PictureFromFile)
        return PictureFile;
    // For a pasted picture and the document "kurve.qv2" the name is "kurve1.bmp".
    std::string name;
    PictureFileName(name, documentName);
    return name;
}

ErrorCode TPreWin::LoadStoredPicture(std::string_view storedName, std::string_view documentPath,
                                     PaletteDocument& into) {
    const ErrorCode code =
        ReadPictureFile(ResolveStoredPicturePath(storedName, documentPath), into);
    // Nothing is invalidated here, because `into` may be a document part that the window has not
    // yet taken over.
    if (code == kErrNone)
        WarnOfLargePicture(into);
    return code;
}

void TPreWin::CmOpenPicture() {
    // Cancelling the dialog is no error and leaves the picture alone.
    if (!PictureFileData || TFileOpenDialog(this, *PictureFileData).Execute() != IDOK)
        return;
    if (const ErrorCode code = LoadPicture(); code != kErrNone)
        ShowError(code);
}

void TPreWin::CePastePicture(TCommandEnabler& ce) {
    ce.Enable(TClipboard::IsClipboardFormatAvailable(CF_BITMAP) ||
              TClipboard::IsClipboardFormatAvailable(CF_DIB));
}

void TPreWin::CmPastePicture() {
    // The clipboard hands out a copy, so the window owns its picture. A picture whose data is
    // cut short is none; the window keeps the picture it has.
    std::unique_ptr<TBitmap> picture = TClipboard(GetHandle()).GetBitmap();
    if (!picture) {
        ShowError(kErrNoPicture);
        return;
    }
    AdoptPicture(std::move(picture));
}

void TPreWin::CmRemovePicture() {
    RemovePicture();
    InvalidateLayer(PictureLayer);
    Invalidate(false);
}

bool TPreWin::SaveAs() {
    if (!TFontWin::SaveAs())
        return false;
    // A picture loaded from a file already has one to refer to, so only a pasted one is offered.
    if (Picture && !PictureFromFile)
        OfferPictureFile();
    return true;
}

void TPreWin::OfferPictureFile() {
    std::string name;
    // Without an extension in the document name no picture name can be formed, and nothing is
    // asked.
    if (!PictureFileName(name, FileData.FileName))
        return;
    std::string question;
    StrCat8(question, LoadStringRes(kStrSaveBitmapAs), " ", FileNameOfPath(name), "?");
    if (MessageBox("", question, kBoxYesNo) != IDYES)
        return;
    // An existing file of that name is replaced only when the user agrees.
    if (!ConfirmOverwrite(name) || !PictureFileData)
        return;
    if (!Picture->SaveBmpFile(PathFromText(name).string())) {
        ShowError(kErrCannotSave);
        return;
    }
    // Remembered only after a successful save. PictureFromFile stays false, so a later SaveAs
    // offers the file again.
    PictureFileData->FileName = name;
}

// ---- reading a document ----

void TPreWin::AddDocumentParts(DocumentParts& parts) {
    TFontWin::AddDocumentParts(parts);
    // The fresh part starts with the window's palette and colour slots but without a picture, so
    // values the reading does not set stay as they are while an old picture does not survive.
    PaletteDocument fresh;
    fresh.ThePalette = ThePalette;
    fresh.ColourSlots = ColourSlots;
    parts.Add(std::move(fresh), [this](PaletteDocument&& read) {
        // Assigns only the PaletteDocument base of the window; its layers and other state are
        // untouched. The callback holds `this`, so the window must outlive it.
        static_cast<PaletteDocument&>(*this) = std::move(read);
        if (PictureFromFile && PictureFileData)
            PictureFileData->FileName = PictureFile;
        // Only marks the layer; this callback does not itself request a repaint.
        InvalidateLayer(PictureLayer);
    });
}
