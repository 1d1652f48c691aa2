/*
 * Carries text, bitmaps and enhanced metafiles between the program's own types and the toolkit's
 * clipboard. The setters hand over copies, so the caller's object stays independent; the getters
 * build new objects from the bytes or the image found there. A metafile travels with a picture of
 * itself, drawn by RenderPicture unless the caller supplies the pixels. Without a clipboard the
 * methods report failure or an empty result.
 */
#include "platform/Clipboard.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <cmath>

#include "platform/detail/ControlImpl.h"
#include "platform/detail/GdiImpl.h"

using namespace detail;

namespace {
QClipboard* Board() {
    return QGuiApplication::clipboard();
}

// GetMetaFile tries these in order, so the first name wins when both are offered.
const char* const kEmfTypes[] = {"image/x-emf", "image/emf"};
// The PNG beside a metafile is at most this many pixels wide and high.
constexpr int kMaxPngSide = 4096;

bool HasMetaFile(const QMimeData& data) {
    return data.hasFormat(kEmfTypes[0]) || data.hasFormat(kEmfTypes[1]);
}

// The picture drawn on white at its size in the reference device's pixels.
QImage RenderPicture(const TEnhMetaFile& metafile) {
    // The frame is in hundredths of a millimetre, hence the factor 100: a frame 10000 wide on a
    // device of 1920 pixels over 480 mm gives 10000 * 1920 / 48000 = 400 pixels.
    const TRect frame = metafile.Frame();
    const TSize px = metafile.DevicePixels(), mm = metafile.DeviceMillimetres();
    double w = 0, h = 0;
    if (mm.cx > 0 && mm.cy > 0) {
        w = (frame.right - static_cast<double>(frame.left)) * px.cx / (mm.cx * 100.0);
        h = (frame.bottom - static_cast<double>(frame.top)) * px.cy / (mm.cy * 100.0);
    }
    // Written as a negation so that a NaN fails too. The null image makes SetMetaFile leave out
    // the PNG and the bitmap.
    if (!(w >= 1 && h >= 1))
        return {};
    // Both sides shrink by one factor and nothing is enlarged: 8192 by 2048 gives 0.5 and so 4096
    // by 1024. A side that would round to 0 becomes 1.
    const double fit = std::min(1.0, kMaxPngSide / std::max(w, h));
    TBitmap bitmap(std::max(1, static_cast<int>(std::lround(w * fit))),
                   std::max(1, static_cast<int>(std::lround(h * fit))));
    bitmap.Impl().image->fill(Qt::white);
    TMemoryDC dc;
    dc.SelectObject(bitmap);
    metafile.Play(dc, {0, 0, bitmap.Width(), bitmap.Height()});
    dc.RestoreBitmap();
    return *bitmap.Impl().image;
}

// The picture types offered as a file's bytes, PNG first as the toolkit takes them.
QStringList PictureFileTypes(const QMimeData& data) {
    QStringList types;
    // PNG goes to the front and the rest keep their offered order: BMP, PNG, JPEG becomes PNG,
    // BMP, JPEG.
    for (const QString& type : data.formats())
        if (type.startsWith("image/") && !types.contains(type))
            types.insert(type == "image/png" ? 0 : types.size(), type);
    return types;
}

} // namespace

bool TClipboard::IsClipboardFormatAvailable(UINT format) {
    const QMimeData* data = Board() ? Board()->mimeData() : nullptr;
    if (!data)
        return false;
    switch (format) {
    case CF_TEXT: return data->hasText();
    case CF_BITMAP:
    case CF_DIB: return data->hasImage();
    case CF_ENHMETAFILE: return HasMetaFile(*data);
    default: return false;
    }
}

bool TClipboard::EmptyClipboard() {
    if (!Board())
        return false;
    Board()->clear();
    return true;
}

bool TClipboard::SetText(std::string_view text) {
    if (!Board())
        return false;
    Board()->setText(ToToolkitLines(text));
    return true;
}

std::string TClipboard::GetText() const {
    return Board() ? FromToolkitLines(Board()->text()) : std::string();
}

bool TClipboard::SetBitmap(const TBitmap& bitmap) {
    if (!Board())
        return false;
    Board()->setImage(bitmap.Impl().image->copy());
    return true;
}

std::unique_ptr<TBitmap> TClipboard::GetBitmap() const {
    const QMimeData* data = Board() ? Board()->mimeData() : nullptr;
    if (!data || !data->hasImage())
        return nullptr;
    // A picture another program offers comes as a file's bytes: read as a picture file is,
    // checked, never as the bytes happen to be.
    const QStringList types = PictureFileTypes(*data);
    for (const QString& type : types) {
        const QByteArray bytes = data->data(type);
        if (auto bmp = TBitmap::FromPictureBytes(
                std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                          static_cast<std::size_t>(bytes.size()))))
            return bmp;
    }
    // Picture files were offered but none could be read: stop here instead of letting the toolkit
    // decode the same bytes below.
    if (!types.isEmpty())
        return nullptr;
    QImage img = Board()->image();
    if (img.isNull())
        return nullptr;
    // The 1 by 1 bitmap is only a holder; its image is replaced by the converted one, size
    // included.
    auto bmp = std::make_unique<TBitmap>(1, 1);
    *bmp->Impl().image = img.convertToFormat(QImage::Format_RGB32);
    return bmp;
}

bool TClipboard::SetMetaFile(const TEnhMetaFile& metafile, const TBitmap* pixels) {
    if (!Board())
        return false;
    auto data = std::make_unique<QMimeData>();
    QByteArray bits(reinterpret_cast<const char*>(metafile.Bits().data()),
                    static_cast<qsizetype>(metafile.Bits().size()));
    for (const char* type : kEmfTypes)
        data->setData(type, bits);
    QImage picture = pixels ? pixels->Impl().image->copy() : RenderPicture(metafile);
    if (!picture.isNull()) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "PNG");
        data->setData("image/png", png);
        data->setImageData(picture);
    }
    // The clipboard takes ownership of the data, so the unique_ptr must let go of it.
    Board()->setMimeData(data.release());
    return true;
}

std::optional<TEnhMetaFile> TClipboard::GetMetaFile() const {
    const QMimeData* data = Board() ? Board()->mimeData() : nullptr;
    if (!data)
        return std::nullopt;
    for (const char* type : kEmfTypes) {
        if (!data->hasFormat(type))
            continue;
        QByteArray bits = data->data(type);
        return TEnhMetaFile::FromBits(std::span(reinterpret_cast<const std::uint8_t*>(bits.data()),
                                                static_cast<std::size_t>(bits.size())));
    }
    return std::nullopt;
}
