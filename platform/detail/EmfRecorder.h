#pragma once
// Writes the operations of a metafile device context as enhanced-metafile records (platform
// internal). Attributes and selected objects are written lazily: before each drawing record
// the context's state is compared with what the records last set.
#include <QRect>
#include <QRegion>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/ByteWriter.h"
#include "platform/GdiObjects.h"
#include "platform/Geometry.h"
#include "platform/detail/DrawingSink.h"

namespace detail {

class EmfRecorder final : public DrawingSink {
public:
    // frame in 0.01 mm; device: the reference device's size in pixels and millimetres.
    EmfRecorder(const TRect& frame, std::string_view description, TSize devicePixels,
                TSize deviceMillimetres);

    void LineTo(const DCImpl& dc, TPoint from, TPoint to) override;
    void Poly(const DCImpl& dc, const TPoint* pts, int n, bool closed) override;
    void Box(const DCImpl& dc, std::uint32_t type, const TRect& box) override;
    void Arc(const DCImpl& dc, const TRect& box, TPoint start, TPoint end) override;
    void SetPixel(const DCImpl& dc, int x, int y, COLORREF colour) override;
    void PatBlt(const DCImpl& dc, const QRect& rect, const TBrush& brush,
                std::uint32_t rop) override;
    void StretchBlt(const DCImpl& dc, const QRect& dst, const DCImpl& src, const QRect& srcRect,
                    std::uint32_t rop) override;
    void TextOut(const DCImpl& dc, int x, int y, std::string_view text) override;
    void ClipRect(std::uint32_t type, const TRect& rect) override;
    void SelectClip(const std::optional<QRegion>& region) override;

    // The complete metafile: header, records and end record.
    std::vector<std::uint8_t> Finish();

private:
    struct Objects {
        std::optional<TPen> pen;
        std::optional<TBrush> brush;
        std::optional<LOGFONT> font;
        int penSlot = 0;
        int brushSlot = 0;
        int fontSlot = 0;
    };

    ByteWriter& Begin(std::uint32_t type);
    void End();
    void Attribute(std::uint32_t type, std::uint32_t value, std::optional<std::uint32_t>& written);
    void SyncAttributes(const DCImpl& dc, bool text);
    // Makes an object in the free handle of its pair, selects it and deletes the old one.
    template <class Write>
    void Replace(std::uint32_t type, std::uint32_t firstHandle, int& slot, bool hadOne,
                 Write write);
    void SyncPen(const TPen& pen);
    void SyncBrush(const TBrush& brush);
    void SyncFont(const LOGFONT& font);
    void Select(std::uint32_t handle);
    void Delete(std::uint32_t handle);
    void Touch(QRect r);
    void WriteBounds(const QRect& r);

    TRect frame_;
    std::u16string description_;
    TSize devicePixels_;
    TSize deviceMm_;
    ByteWriter records_;
    ByteWriter body_;
    std::uint32_t type_ = 0;
    std::uint32_t count_ = 0;
    QRect bounds_;

    std::optional<std::uint32_t> textColour_, bkColour_, bkMode_, rop2_, align_, fillMode_;
    std::optional<TPoint> brushOrg_;
    std::optional<TPoint> pos_;
    Objects objects_;
};

} // namespace detail
