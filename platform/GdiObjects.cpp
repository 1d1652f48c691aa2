#include "platform/GdiObjects.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <QRegion>
#include <cstring>

#include "base/BmpData.h"
#include "base/FileIO.h"

#include "platform/DC.h"
#include "platform/detail/DCImpl.h"
#include "platform/detail/GdiImpl.h"

using namespace detail;

TFont::TFont(std::string_view face, int height, int width, int escapement, int orientation,
             int weight, BYTE pitchAndFamily, bool italic, bool underline, bool strikeOut,
             BYTE charSet) {
    lf_.lfHeight = height;
    lf_.lfWidth = width;
    lf_.lfEscapement = escapement;
    lf_.lfOrientation = orientation;
    lf_.lfWeight = weight;
    lf_.lfItalic = italic;
    lf_.lfUnderline = underline;
    lf_.lfStrikeOut = strikeOut;
    lf_.lfCharSet = charSet;
    lf_.lfPitchAndFamily = pitchAndFamily;
    std::size_t n = std::min(face.size(), sizeof lf_.lfFaceName - 1);
    std::memcpy(lf_.lfFaceName, face.data(), n);
    lf_.lfFaceName[n] = '\0';
}

// ---------------------------------------------------------------- TBitmap

TBitmap::TBitmap(int width, int height) : TBitmap(width, height, 1) {}

TBitmap::TBitmap(int width, int height, double pixelRatio) : impl_(std::make_unique<BitmapImpl>()) {
    impl_->image = std::make_shared<QImage>(MakeSurface(width, height, pixelRatio));
    impl_->image->fill(Qt::black);
}

TBitmap::TBitmap(const TDC& dc, int width, int height)
    : TBitmap(width, height, dc.Impl().Grid().Ratio()) {}

TBitmap::TBitmap(const TBitmap& other) : impl_(std::make_unique<BitmapImpl>()) {
    impl_->image = std::make_shared<QImage>(other.impl_->image->copy());
}

TBitmap& TBitmap::operator=(const TBitmap& other) {
    if (this != &other)
        *impl_->image = other.impl_->image->copy();
    return *this;
}

TBitmap::TBitmap(TBitmap&&) noexcept = default;
TBitmap& TBitmap::operator=(TBitmap&&) noexcept = default;
TBitmap::~TBitmap() = default;

int TBitmap::Width() const {
    return GridOf(*impl_->image).LogicalExtent(impl_->image->width());
}
int TBitmap::Height() const {
    return GridOf(*impl_->image).LogicalExtent(impl_->image->height());
}

namespace {

// The longest picture file read: as much as the image reader decodes at most.
constexpr std::size_t kMaxPictureFileBytes = std::size_t{256} << 20;

// Reads the picture from the file's bytes, so that only a regular file of bounded length is
// opened (a FIFO named like a picture would make the image reader wait).
std::unique_ptr<TBitmap> ReadImage(const std::string& path, const char* format) {
    const std::optional<std::vector<std::uint8_t>> bytes =
        ReadWholeFile(std::filesystem::path(path), kMaxPictureFileBytes);
    return bytes ? TBitmap::FromPictureBytes(*bytes, format) : nullptr;
}

// Whether the image reader takes a picture of the size and kind its header announces: the
// bytes of its pixels against the reader's allocation limit, as the reader counts them once it
// has decoded the header. A reader that cannot tell the size beforehand checks while it reads.
bool WithinReadLimit(std::span<const std::uint8_t> bytes, const char* format) {
    const qsizetype limitMb = QImageReader::allocationLimit();
    if (limitMb <= 0)
        return true;
    QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()),
                                              static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader probe(&buffer, format);
    const QSize size = probe.size();
    const int depth = QImage::toPixelFormat(probe.imageFormat()).bitsPerPixel();
    if (!size.isValid() || depth <= 0)
        return true;
    const std::uint64_t rowBytes =
        (std::uint64_t(size.width()) * std::uint64_t(depth) + 31) / 32 * 4;
    return rowBytes * std::uint64_t(size.height()) <= std::uint64_t(limitMb) << 20;
}

} // namespace

std::unique_ptr<TBitmap> TBitmap::FromPictureBytes(std::span<const std::uint8_t> bytes,
                                                   const char* format) {
    // A picture larger than the reader takes is refused before any of it is expanded.
    if (!WithinReadLimit(bytes, format))
        return nullptr;
    // The image reader fills rows a short BMP leaves out, and pixels that run codes leave out,
    // with whatever its buffer held.
    if (!BmpPixelDataComplete(bytes))
        return nullptr;
    std::vector<std::uint8_t> expanded;
    switch (ExpandRunCodedBmp(bytes, expanded)) {
    case RunCodedBmp::Damaged: return nullptr;
    case RunCodedBmp::Expanded: bytes = expanded; break;
    case RunCodedBmp::None: break;
    }
    QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()),
                                              static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    QImage img = reader.read();
    if (img.isNull())
        return nullptr;
    auto bmp = std::make_unique<TBitmap>(1, 1);
    *bmp->Impl().image = img.convertToFormat(QImage::Format_RGB32);
    return bmp;
}

std::unique_ptr<TBitmap> TBitmap::LoadBmpFile(const std::string& path) {
    return ReadImage(path, "bmp");
}

std::unique_ptr<TBitmap> TBitmap::LoadImageFile(const std::string& path) {
    return ReadImage(path, nullptr);
}

bool TBitmap::SaveBmpFile(const std::string& path) const {
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    if (!impl_->image->convertToFormat(QImage::Format_RGB888).save(&buffer, "BMP"))
        return false;
    return WriteFileReplacing(std::filesystem::path(path),
                              std::span(reinterpret_cast<const std::uint8_t*>(data.constData()),
                                        static_cast<std::size_t>(data.size())));
}

// ---------------------------------------------------------------- TRegion

TRegion::TRegion() : impl_(std::make_unique<RegionImpl>()) {}

TRegion::TRegion(const TRect& r) : TRegion() {
    impl_->region = QRegion(r.left, r.top, r.Width(), r.Height());
}

TRegion TRegion::Ellipse(const TRect& r) {
    TRegion g;
    g.impl_->region = QRegion(r.left, r.top, r.Width(), r.Height(), QRegion::Ellipse);
    return g;
}

TRegion::TRegion(const TRegion& other) : impl_(std::make_unique<RegionImpl>(*other.impl_)) {}

TRegion& TRegion::operator=(const TRegion& other) {
    *impl_ = *other.impl_;
    return *this;
}

TRegion::~TRegion() = default;

int TRegion::Combine(const TRegion& a, const TRegion& b, int mode) {
    const QRegion& ra = a.impl_->region;
    const QRegion& rb = b.impl_->region;
    switch (mode) {
    case RGN_AND: impl_->region = ra & rb; break;
    case RGN_OR: impl_->region = ra | rb; break;
    case RGN_XOR: impl_->region = ra ^ rb; break;
    case RGN_DIFF: impl_->region = ra - rb; break;
    case RGN_COPY: impl_->region = ra; break;
    default: return ERROR_REGION;
    }
    return RegionKind(impl_->region);
}

bool TRegion::Contains(const TPoint& p) const {
    return impl_->region.contains(QPoint(p.x, p.y));
}

bool TRegion::IsEmpty() const {
    return impl_->region.isEmpty();
}

TRegion& TRegion::operator+=(const TRect& r) {
    impl_->region += QRect(r.left, r.top, r.Width(), r.Height());
    return *this;
}
