/*
 * Adds pasted metafile pictures to a graph window and exports the window itself as an enhanced
 * metafile. Mouse clicks look for a picture with PictureAtPoint and then paste, edit or drag; a
 * change sets Modified and is followed by Repaint. Bounds are world coordinates, relative to the
 * anchor point if there is one, so drawing, hit tests and editing first turn them into absolute
 * ones. For an export, MakeMetafile calls RecordWindow, where DeviceOutput keeps the window in
 * scaled output while the frame is drawn, and then fills the clipboard or a file.
 */
#include "framework/picwin/ZEBWinm.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "base/ByteReader.h"
#include "base/FileIO.h"
#include "base/NumberHelpers.h"
#include "base/ScopedValue.h"
#include "base/TextHelpers.h"
#include "framework/docwin/DocumentFile.h"
#include "framework/docwin/DocumentParts.h"
#include "framework/docwin/ErrorCodes.h"
#include "framework/docwin/ExportRun.h"
#include "framework/picwin/MetaDlg.h"
#include "platform/Clipboard.h"
#include "platform/DC.h"
#include "platform/GdiObjects.h"
#include "platform/ResponseTable.h"
#include "resources/Ids.h"
#include "resources/Resources.h"

namespace {

constexpr std::size_t kFilterChars = 80;

// The title with the extension of its file name replaced by ".emf" (or ".emf" appended).
std::string EmfNameOf(std::string_view title) {
    const std::size_t folder = title.find_last_of("/\\");
    const std::size_t dot = title.rfind('.');
    // A dot counts only behind the last path separator: "graph.dat" becomes "graph.emf", while
    // "a.b/plot" has its dot in the folder and becomes "a.b/plot.emf".
    const bool hasExtension =
        dot != std::string_view::npos && (folder == std::string_view::npos || dot > folder);
    return std::string(title.substr(0, hasExtension ? dot : title.size())) + ".emf";
}

// The size of a metafile's frame (0.01 mm) in pixels of the screen, rounded to the nearest
// pixel (so that a picture of this screen comes back at its own size), at least one pixel each
// way whatever the frame says.
TSize FramePixels(const TRect& frame, const TDC& screen) {
    auto pixels = [](std::int64_t extent, int resolution, int millimetres) {
        // A frame 10000 units wide is 100 mm; on a screen of 1920 pixels over 480 mm that gives
        // 10000 * 1920 / 48000 = 400 pixels. The resolution in millimetres is held at 1 or more to
        // keep the division defined.
        const Real n = Real(extent) * resolution / (std::max(millimetres, 1) * 100.0L);
        return static_cast<int>(std::clamp<Real>(std::round(n), 1, 1 << 20));
    };
    return {pixels(std::int64_t(frame.right) - frame.left, screen.GetDeviceCaps(HORZRES),
                   screen.GetDeviceCaps(HORZSIZE)),
            pixels(std::int64_t(frame.bottom) - frame.top, screen.GetDeviceCaps(VERTRES),
                   screen.GetDeviceCaps(VERTSIZE))};
}

// Shrinks the size with its aspect kept so that it fits into the room right of and below the
// corner.
TSize FitIntoRoom(TSize size, int roomX, int roomY) {
    roomX = std::max(roomX, 0);
    roomY = std::max(roomY, 0);
    // Width first, then height on the reduced size, so the second step can only shrink further. A
    // size of 400 x 200 in a room of 100 x 300 becomes 100 x 50 and then already fits.
    if (size.cx > roomX) {
        size.cy = RoundToInt(Real(size.cy) * roomX / size.cx);
        size.cx = roomX;
    }
    if (size.cy > roomY) {
        size.cx = size.cy > 0 ? RoundToInt(Real(size.cx) * roomY / size.cy) : 0;
        size.cy = roomY;
    }
    return size;
}

} // namespace

TZEBWinm::TZEBWinm(TWindow* parent, const char* title)
    : TZEBWint(parent, title),
      EmfFileData(OFN_HIDEREADONLY | OFN_FILEMUSTEXIST,
                  std::string(LoadStringRes(kStrEmfFilter).substr(0, kFilterChars)), "emf") {
    EmfFileData.FileName = EmfNameOf(title ? title : "");
}

TZEBWinm::~TZEBWinm() = default;

void TZEBWinm::Destroy(int retVal) {
    FreePictures();
    TZEBWint::Destroy(retVal);
}

void TZEBWinm::UpdateMenuChecks(bool redrawMenuBar) {
    CheckMenuCmd(*this, kCmHighResolution, HighResolution);
    TZEBWint::UpdateMenuChecks(redrawMenuBar);
}

bool TZEBWinm::Find(TEventInfo& ev) {
    using Table = TResponseTable<TZEBWinm>;
    static const Table table{
        Table::Command(kCmMetafileToClipboard, &TZEBWinm::CmCopyToClipboard, &TZEBWinm::CeExport),
        Table::Command(kCmSaveEmf, &TZEBWinm::CmSaveEmf, &TZEBWinm::CeExport),
        Table::Command(kCmHighResolution, &TZEBWinm::CmHighResolution, &TZEBWinm::CeExport),
    };
    return table.Find(*this, ev) || TZEBWint::Find(ev);
}

void TZEBWinm::ResetDocument() {
    FreePictures();
    TZEBWint::ResetDocument();
}

void TZEBWinm::AddDocumentParts(DocumentParts& parts) {
    TZEBWint::AddDocumentParts(parts);
    // ReadPictures fills this part and not the window; the window's list is replaced as a whole
    // when the function given here runs.
    parts.Add(PictureDocument{},
              [this](PictureDocument&& read) { Pictures = std::move(read.pictures); });
}

bool TZEBWinm::ReadPictures(ByteReader& in, DocumentParts& parts) {
    return ReadPictureBlock(in, parts.Get<PictureDocument>().pictures);
}

void TZEBWinm::EvRButtonDown(UINT modKeys, const TPoint& point) {
    if (MouseMode == kCmMousePastePicture)
        EditPicture(point.x, point.y);
    else
        TZEBWint::EvRButtonDown(modKeys, point);
}

void TZEBWinm::EvLButtonDown(UINT modKeys, const TPoint& point) {
    TPoint grab;
    TSize size;
    // Texts take the click before pictures, so a text lying on a picture can still be reached.
    const bool onText = TextAtPoint(point, Texts).record || TextAtPoint(point, TermTexts).record;
    if (onText || !PictureAtPoint(point, grab, size)) {
        TZEBWint::EvLButtonDown(modKeys, point);
        return;
    }
    DragPictureAt(point.x, point.y);
}

void TZEBWinm::CmHighResolution() {
    // Only the flag changes here; MakeMetafile turns it into OutputFactor when the next export
    // starts.
    HighResolution = !HighResolution;
    UpdateMenuChecks(false);
}

void TZEBWinm::Repaint() {
    for (std::int16_t layer = 0; layer < kLayerCount; ++layer)
        InvalidateLayer(layer);
    Invalidate(false);
}

// ---- pictures ----

Rect4 TZEBWinm::AbsoluteBounds(const PictureRecord& picture) {
    if (picture.anchor < 0)
        return picture.bounds;
    const Point2 a = AnchorPoint(picture.anchor);
    const Rect4& b = picture.bounds;
    return {b.xMin + a.x, b.xMax + a.x, b.yMin + a.y, b.yMax + a.y};
}

// The anchor stays set, so until PictureToRelative has run, AbsoluteBounds would add the anchor
// point a second time. The two calls must come in pairs.
void TZEBWinm::PictureToAbsolute(PictureRecord& picture) {
    picture.bounds = AbsoluteBounds(picture);
}

void TZEBWinm::PictureToRelative(PictureRecord& picture) {
    if (picture.anchor < 0)
        return;
    const Point2 a = AnchorPoint(picture.anchor);
    Rect4& b = picture.bounds;
    b = {b.xMin - a.x, b.xMax - a.x, b.yMin - a.y, b.yMax - a.y};
}

// The first hit in paste order wins. The left and top edges belong to the picture, the right and
// bottom ones do not, so an empty rectangle is never hit. Without a hit, grab and size hold
// leftovers of the last picture tested. The pointer leads into Pictures and ends with the next
// insertion or removal.
PictureRecord* TZEBWinm::PictureAtPoint(const TPoint& p, TPoint& grab, TSize& size) {
    for (PictureRecord& picture : Pictures) {
        TRect r;
        WorldRectToPixels(AbsoluteBounds(picture), r);
        grab = {p.x - r.left, p.y - r.top};
        size = {r.Width(), r.Height()};
        if (grab.x >= 0 && grab.x < size.cx && grab.y >= 0 && grab.y < size.cy)
            return &picture;
    }
    return nullptr;
}

void TZEBWinm::RemovePicture(std::int32_t number) {
    auto at = std::find_if(Pictures.begin(), Pictures.end(),
                           [number](const PictureRecord& p) { return p.number >= number; });
    if (at != Pictures.end())
        Pictures.erase(at);
}

std::optional<TEnhMetaFile> TZEBWinm::PasteFromClipboard() {
    if (!TClipboard::IsClipboardFormatAvailable(CF_ENHMETAFILE))
        return std::nullopt;
    return TClipboard(GetHandle()).GetMetaFile();
}

void TZEBWinm::DrawPictures(TDC& dc) {
    if (Pictures.empty())
        return;
    // Pictures have no export form: they go onto the pass's device in every output.
    PassTarget pass = TargetFor(dc);
    TDC& device = (*pass).Device();
    const COLORREF background = GetColour(ColourSlots[kSlotBackground]);
    // On the screen the boxes are always drawn; in scaled output only when the background is to be
    // copied too.
    const bool boxes = !ScaledOutput || CopyWithBackground;
    // Pen and brush share the background colour, so the box shows no outline.
    device.SelectObject(TPen(background, 1));
    device.SelectObject(TBrush(background));
    for (const PictureRecord& picture : Pictures) {
        TRect r;
        WorldRectToPixels(AbsoluteBounds(picture), r);
        if (!picture.transparent && boxes)
            device.Rectangle(r);
        picture.metafile.Play(device, r);
    }
    device.RestoreBrush();
    device.RestorePen();
}

void TZEBWinm::EditPicture(int x, int y) {
    TPoint grab;
    TSize size;
    PictureRecord* picture = PictureAtPoint({x, y}, grab, size);
    if (!picture) {
        PastePicture(x, y);
        return;
    }
    // A cut or deleted picture is gone after this call, so the pointer must not be used again.
    if (EditPictureRecord(*picture)) {
        Modified = true;
        Repaint();
    }
}

void TZEBWinm::PastePicture(int x, int y) {
    std::optional<TEnhMetaFile> pasted = PasteFromClipboard();
    if (!pasted) {
        ShowError(kErrNoPicture);
        return;
    }
    TSize size = FramePixels(pasted->Frame(), TClientDC(*this));
    const TRect client = GetClientRect();
    // The click is the upper left corner, so only the client area right of and below it is
    // available.
    size = FitIntoRoom(size, client.right - x, client.bottom - y);
    PictureRecord& picture = Pictures.emplace_back(std::move(*pasted));
    // The new record is already in the list, so its predecessor stands at size - 2: after numbers
    // 0, 1 and 4 the new one gets 5. This keeps the list ascending by number.
    picture.number = Pictures.size() == 1 ? 0 : Pictures[Pictures.size() - 2].number + 1;
    // A new record has no anchor, so the absolute world rectangle can be stored as it is.
    PixelRectToWorld({x, y, x + size.cx, y + size.cy}, picture.bounds);
    Modified = true;
    Repaint();
}

bool TZEBWinm::EditPictureRecord(PictureRecord& picture) {
    // The dialog works on absolute bounds, which lets the user change the anchor without moving
    // the picture: the way back at the end uses the new anchor.
    PictureToAbsolute(picture);
    int action = kMetaNone;
    // The result is tested before the action, because a refused OK followed by a cancel can leave
    // kMetaChanged in it.
    if (TMetaDlg(*this, picture.bounds, picture.transparent, picture.anchor, action).Execute() !=
        IDOK) {
        PictureToRelative(picture);
        return false;
    }
    if (action == kMetaCopy || action == kMetaCut) {
        TClipboard clipboard(GetHandle());
        clipboard.EmptyClipboard();
        clipboard.SetMetaFile(picture.metafile);
    }
    if (action == kMetaDelete || action == kMetaCut) {
        // This ends the life of the record behind the reference, so the function returns without
        // turning its bounds back. For a cut, the metafile had to reach the clipboard before this.
        RemovePicture(picture.number);
        return true;
    }
    PictureToRelative(picture);
    // Copying alone leaves the document unmodified.
    return action == kMetaChanged;
}

bool TZEBWinm::DragPictureAt(int x, int y) {
    TPoint grab;
    TSize size;
    PictureRecord* picture = PictureAtPoint({x, y}, grab, size);
    if (!picture)
        return false;
    TPoint corner{x, y};
    if (DragObject(corner, grab, size, 0)) {
        const Rect4 old = AbsoluteBounds(*picture);
        const Real left = PixelToX(corner.x), top = PixelToY(corner.y);
        // The extent comes from the old world bounds and not from the pixel size, so repeated
        // dragging adds no rounding error to it. The corner is the upper left one: bounds of 1..3
        // by 2..4 dropped at (5, 9) become 5..7 by 7..9.
        picture->bounds = {left, left + (old.xMax - old.xMin), top - (old.yMax - old.yMin), top};
        PictureToRelative(*picture);
        Modified = true;
    }
    // Runs after an abandoned drag as well; true only means that a picture was hit.
    Repaint();
    return true;
}

// ---- metafile output ----

TZEBWinm::DeviceOutput::DeviceOutput(TZEBWinm& window) : window_(window), view_(window.View) {
    window_.PlotArea.width *= window_.OutputFactor;
    window_.PlotArea.height *= window_.OutputFactor;
    window_.PrepareDeviceOutput();
    window_.ScaledOutput = true;
}

// Being a destructor, this also gives the window its view back when drawing ends with an
// exception.
TZEBWinm::DeviceOutput::~DeviceOutput() {
    window_.ScaledOutput = false;
    window_.ResetLayers();
    window_.View = view_;
}

// Windows expects the program name and the picture name, each ended by a null character, and one
// more null at the end; the string therefore carries nulls inside it.
std::string TZEBWinm::MetafileDescription() const {
    std::string text = WindowKindName;
    text += '\0';
    text += FileNameOfPath(FileData.FileName);
    text += '\0';
    text += '\0';
    return text;
}

TEnhMetaFile TZEBWinm::RecordWindow() {
    TClientDC reference(*this);
    const int factor = OutputFactor;
    // Hundredths of a millimetre per pixel: 480 mm over 1920 pixels give 25, so a client area 800
    // pixels wide gets a frame of 20000 units, or 200 mm. FramePixels turns that back into 800
    // pixels at factor 1.
    const Real sx = Real(reference.GetDeviceCaps(HORZSIZE)) * factor * 100 /
                    std::max(reference.GetDeviceCaps(HORZRES), 1);
    const Real sy = Real(reference.GetDeviceCaps(VERTSIZE)) * factor * 100 /
                    std::max(reference.GetDeviceCaps(VERTRES), 1);
    const TRect client = GetClientRect();
    const TRect frame{RoundToInt(client.left * sx), RoundToInt(client.top * sy),
                      RoundToInt(client.right * sx), RoundToInt(client.bottom * sy)};
    TMetaFileDC dc(reference, frame, MetafileDescription());
    // The picture keeps the screen's proportions: text as high against the drawing as there.
    ScaleFontsForDevice(true, factor * reference.GetDeviceCaps(LOGPIXELSY));
    DrawToMetafile(dc);
    {
        // The scope ends the scaled output before the fonts are set back and the recording is
        // closed.
        DeviceOutput output(*this);
        DrawFrame(dc);
    }
    ScaleFontsForDevice(false, 0);
    return dc.Close();
}

void TZEBWinm::MakeMetafile(bool toClipboard) {
    // A cancelled file dialog or a refused overwrite ends here, before anything is drawn.
    if (!toClipboard && (TFileSaveDialog(this, EmfFileData).Execute() != IDOK ||
                         !ConfirmOverwrite(EmfFileData.FileName)))
        return;
    std::optional<TEnhMetaFile> picture;
    std::optional<TBitmap> pixels;
    {
        const ExportRun run(*this);
        {
            // The inner scope gives OutputFactor its old value back before PictureBitmap runs, so
            // the enlargement applies to the metafile alone.
            const ScopedValue<std::int16_t> factor(
                OutputFactor,
                HighResolution ? std::int16_t{kHighResolutionFactor} : std::int16_t{1});
            picture = RecordWindow();
        }
        // Programs that take only pixels get the window's own, not the metafile redrawn.
        if (toClipboard && !run.Stopped())
            pixels = PictureBitmap();
        // A stop can come while either form is made; a picture that may be incomplete is dropped
        // then.
        if (run.Stopped())
            picture.reset();
    }
    if (!picture) {
        ReportStoppedExport(*this, toClipboard ? kStrClipboardKept : kStrFileNotWritten);
    } else if (toClipboard) {
        TClipboard clipboard(GetHandle());
        // Emptied only now that the picture is complete, so a stopped export leaves the old
        // clipboard contents in place.
        clipboard.EmptyClipboard();
        clipboard.SetMetaFile(*picture, pixels ? &*pixels : nullptr);
    } else if (!WriteFileReplacing(PathFromText(EmfFileData.FileName), picture->Bits())) {
        ShowError(kErrCannotSave);
    }
}
