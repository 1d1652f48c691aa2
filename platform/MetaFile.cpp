/*
 * Keeps a picture as one buffer of metafile bytes and parses its header afresh for each question
 * about frame, sizes or description. Pictures come in through FromBits, where LoadFile also ends,
 * or from a recording. For a recording, TMetaFileDC owns the recorder and lends its context a bare
 * pointer to it; Close takes the pointer back, finishes the records and hands the bytes over.
 */
#include "platform/MetaFile.h"

#include "base/Cp1252.h"
#include "base/FileIO.h"
#include "platform/System.h"
#include "platform/detail/DCImpl.h"
#include "platform/detail/EmfPlayer.h"
#include "platform/detail/EmfRecorder.h"

using namespace detail;

namespace {

// Pictures larger than this are not read from files.
constexpr std::size_t kMaxFileBytes = std::size_t{256} << 20;

// Writes the value low byte first: 0x1234 becomes 34 12 00 00. Four bytes must already exist at
// that place.
void PatchU32(std::vector<std::uint8_t>& bits, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        bits[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

} // namespace

// ---------------------------------------------------------------- TEnhMetaFile

std::optional<TEnhMetaFile> TEnhMetaFile::FromBits(std::span<const std::uint8_t> bits) {
    std::optional<EmfHeader> header = ReadEmfHeader(bits);
    if (!header)
        return std::nullopt;
    // With a size field of 4000, 5000 bytes are cut to 4000, while 3000 stay 3000 and the field,
    // at offset 48 of the header, is rewritten to 3000.
    std::vector<std::uint8_t> kept(
        bits.begin(), bits.begin() + std::min<std::size_t>(bits.size(), header->bytes));
    // A cut-off picture keeps what arrived; its size field tells the truth about it.
    PatchU32(kept, 48, static_cast<std::uint32_t>(kept.size()));
    return TEnhMetaFile(std::move(kept));
}

std::optional<TEnhMetaFile> TEnhMetaFile::LoadFile(const std::string& path) {
    std::optional<std::vector<std::uint8_t>> bytes = ReadFileBytes(path, kMaxFileBytes);
    if (!bytes)
        return std::nullopt;
    return FromBits(*bytes);
}

bool TEnhMetaFile::SaveFile(const std::string& path) const {
    return WriteFileReplacing(path, bits_);
}

TRect TEnhMetaFile::Frame() const {
    std::optional<EmfHeader> h = ReadEmfHeader(bits_);
    return h ? h->frame : TRect{};
}

TRect TEnhMetaFile::Bounds() const {
    std::optional<EmfHeader> h = ReadEmfHeader(bits_);
    return h ? h->bounds : TRect{};
}

TSize TEnhMetaFile::DevicePixels() const {
    std::optional<EmfHeader> h = ReadEmfHeader(bits_);
    return h ? h->devicePixels : TSize{};
}

TSize TEnhMetaFile::DeviceMillimetres() const {
    std::optional<EmfHeader> h = ReadEmfHeader(bits_);
    return h ? h->deviceMillimetres : TSize{};
}

std::string TEnhMetaFile::Description() const {
    std::optional<EmfHeader> h = ReadEmfHeader(bits_);
    std::string out;
    if (!h)
        return out;
    // Two bytes make one UTF-16 unit, low byte first. The offset and length must lie inside bits_,
    // since the loop does not check them.
    for (std::uint32_t i = 0; i < h->descriptionChars; ++i) {
        const std::size_t at = h->descriptionOffset + 2 * std::size_t{i};
        const char16_t c = static_cast<char16_t>(bits_[at] | bits_[at + 1] << 8);
        const int byte = CodePointToCp1252(c);
        out.push_back(static_cast<char>(byte < 0 ? '?' : byte));
    }
    // The writer pads with a NUL to keep records aligned; the text ends with two.
    while (out.size() > 2 && out.back() == '\0' && out[out.size() - 2] == '\0' &&
           out[out.size() - 3] == '\0')
        out.pop_back();
    return out;
}

bool TEnhMetaFile::Play(TDC& dc, const TRect& rect) const {
    std::optional<EmfHeader> h = ReadEmfHeader(bits_);
    return h && PlayEmf(bits_, *h, dc, rect);
}

// ---------------------------------------------------------------- TMetaFileDC

namespace {

std::unique_ptr<DCImpl> MetafileContext(const TDC& reference, const TRect& frame) {
    auto impl = std::make_unique<DCImpl>();
    impl->kind = DCImpl::Kind::Metafile;
    impl->dpiX = reference.Impl().dpiX;
    impl->dpiY = reference.Impl().dpiY;
    // The frame in the reference device's pixels is the area drawing code sees.
    const int hres = reference.GetDeviceCaps(HORZRES), vres = reference.GetDeviceCaps(VERTRES);
    const int hmm = reference.GetDeviceCaps(HORZSIZE), vmm = reference.GetDeviceCaps(VERTSIZE);
    // Without a size in millimetres there is nothing to divide by, and recordArea keeps its
    // default.
    if (hmm > 0 && vmm > 0) {
        // Turns 0.01 mm into pixels: 21000 on a device 1920 pixels and 480 mm wide gives 840.
        // Working in double keeps v * res from overflowing an int.
        auto px = [](int v, int res, int mm) {
            return static_cast<int>(std::lround(static_cast<double>(v) * res / (mm * 100.0)));
        };
        // A QRect made of two points includes both, hence the - 1: edges 0 and 840 cover pixels 0
        // to 839.
        impl->recordArea =
            QRect(QPoint(px(frame.left, hres, hmm), px(frame.top, vres, vmm)),
                  QPoint(px(frame.right, hres, hmm) - 1, px(frame.bottom, vres, vmm) - 1));
    }
    return impl;
}

} // namespace

TMetaFileDC::TMetaFileDC(const TDC& reference, const TRect& frame, std::string_view description)
    : TDC(MetafileContext(reference, frame)),
      recorder_(std::make_unique<EmfRecorder>(
          frame, description,
          TSize(reference.GetDeviceCaps(HORZRES), reference.GetDeviceCaps(VERTRES)),
          TSize(reference.GetDeviceCaps(HORZSIZE), reference.GetDeviceCaps(VERTSIZE)))) {
    impl_->recorder = recorder_.get();
}

// recorder_ is destroyed before the TDC base, so the pointer is cleared first and the base never
// sees a dead recorder.
TMetaFileDC::~TMetaFileDC() {
    impl_->recorder = nullptr;
}

// A second call finds no recorder and returns a metafile without bytes.
TEnhMetaFile TMetaFileDC::Close() {
    impl_->recorder = nullptr;
    std::vector<std::uint8_t> bits = recorder_ ? recorder_->Finish() : std::vector<std::uint8_t>{};
    recorder_.reset();
    return TEnhMetaFile(std::move(bits));
}
