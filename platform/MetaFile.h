#pragma once
// Enhanced metafiles: pictures kept as standard drawing records that other programs read. A
// metafile device context records what is drawn on it; a metafile plays its records back onto
// any device context, stretched into a rectangle.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/DC.h"

namespace detail {
class EmfRecorder;
}

class TEnhMetaFile {
public:
    // The metafile of the bits, or none when they do not start with a sound header. Bits after
    // the size the header gives are dropped; records are checked when played.
    static std::optional<TEnhMetaFile> FromBits(std::span<const std::uint8_t> bits);
    static std::optional<TEnhMetaFile> LoadFile(const std::string& path);
    bool SaveFile(const std::string& path) const;

    const std::vector<std::uint8_t>& Bits() const { return bits_; }
    // The header's size field: the length of the bits in bytes.
    std::uint32_t Size() const { return static_cast<std::uint32_t>(bits_.size()); }
    // The picture's frame in 0.01 mm.
    TRect Frame() const;
    // The drawn area in the reference device's pixels.
    TRect Bounds() const;
    // The reference device's size in pixels and in millimetres.
    TSize DevicePixels() const;
    TSize DeviceMillimetres() const;
    // The description as Windows-1252 bytes with its NUL separators ("" when there is none).
    std::string Description() const;

    // Draws the picture with its frame fitted into the rectangle, clipped to it. Damaged
    // records end the playback; what came before them is drawn. False when a record was
    // damaged.
    bool Play(TDC& dc, const TRect& rect) const;

private:
    explicit TEnhMetaFile(std::vector<std::uint8_t> bits) : bits_(std::move(bits)) {}
    std::vector<std::uint8_t> bits_;
    friend class TMetaFileDC;
};

// Records every drawing operation as enhanced-metafile records. Coordinates are the reference
// context's pixels; frame is the picture's extent in 0.01 mm; the description holds
// "program\0document\0\0" style texts (Windows-1252, NULs kept).
class TMetaFileDC : public TDC {
public:
    TMetaFileDC(const TDC& reference, const TRect& frame, std::string_view description);
    ~TMetaFileDC() override;
    // Ends the recording; later drawing is not recorded.
    TEnhMetaFile Close();

private:
    std::unique_ptr<detail::EmfRecorder> recorder_;
};
