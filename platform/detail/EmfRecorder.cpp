/*
 * Turns drawing calls into enhanced-metafile records held in memory and assembles the finished
 * file at the end. A drawing call first brings the recorded attributes and objects in line with
 * the context, then fills one record through Begin and End, and last widens the picture's bounds
 * with Touch. Begin and End share a single body buffer, so records cannot nest: the sync must be
 * over before the drawing record is begun. Finish closes the record list and puts the header in
 * front, since bounds, size and record count are known only then.
 */
#include "platform/detail/EmfRecorder.h"

#include <QFontMetricsF>
#include <QImage>
#include <cmath>
#include <cstring>
#include <limits>

#include "base/Cp1252.h"
#include "platform/detail/DCImpl.h"
#include "platform/detail/EmfFormat.h"

namespace detail {
namespace {

// Pens, brushes and fonts take turns between two handle slots each: the new object is made
// and selected before the old one is deleted.
constexpr std::uint32_t kPenSlots = 1;
constexpr std::uint32_t kBrushSlots = 3;
constexpr std::uint32_t kFontSlots = 5;
// Handles 1 to 6 are the three pairs; the seventh is handle 0, which the format reserves for the
// metafile itself.
constexpr std::uint16_t kHandleCount = 7;

bool SamePen(const TPen& a, const TPen& b) {
    return a.GetColor() == b.GetColor() && a.GetWidth() == b.GetWidth() &&
           a.GetStyle() == b.GetStyle();
}

bool SameBrush(const TBrush& a, const TBrush& b) {
    return a.GetColor() == b.GetColor() && a.GetStyle() == b.GetStyle() &&
           a.GetHatch() == b.GetHatch();
}

// Compares the serialised form, so two fonts are equal when the bytes LogFontToBytes makes of them
// are.
bool SameFont(const LOGFONT& a, const LOGFONT& b) {
    return LogFontToBytes(a) == LogFontToBytes(b);
}

// Tells whether a point can go into a 16-bit record: 32767 still fits, 32768 does not.
bool FitsShort(const TPoint& p) {
    constexpr int lo = std::numeric_limits<std::int16_t>::min();
    constexpr int hi = std::numeric_limits<std::int16_t>::max();
    return p.x >= lo && p.x <= hi && p.y >= lo && p.y <= hi;
}

void WriteRect(ByteWriter& w, const TRect& r) {
    w.WriteI32(r.left);
    w.WriteI32(r.top);
    w.WriteI32(r.right);
    w.WriteI32(r.bottom);
}

void WriteUtf16(ByteWriter& w, const std::u16string& text) {
    for (char16_t c : text)
        w.WriteU16(c);
}

// Gives exactly one UTF-16 unit per byte. Symbol text keeps its raw codes 0 to 255, because they
// are glyph numbers of the font rather than Windows-1252 characters.
std::u16string Utf16Of(std::string_view bytes, bool symbol) {
    std::u16string out;
    out.reserve(bytes.size());
    for (char c : bytes) {
        // Through unsigned char first: where char is signed, a byte from 0x80 up would otherwise
        // become a negative value.
        auto byte = static_cast<unsigned char>(c);
        out.push_back(symbol ? byte : static_cast<char16_t>(Cp1252ToCodePoint(byte)));
    }
    return out;
}

bool IsSymbol(const LOGFONT& lf) {
    return lf.lfCharSet == SYMBOL_CHARSET || std::strcmp(lf.lfFaceName, "Symbol") == 0;
}

// The 24-bit bottom-up pixel rows of a bitmap block.
std::vector<std::uint8_t> DibRows(const QImage& block) {
    const int w = block.width();
    // Bitmap rows are padded to a multiple of four bytes: 5 pixels take 15 bytes and get a stride
    // of 16. The padding stays zero from the allocation.
    const int stride = (w * 3 + 3) & ~3;
    std::vector<std::uint8_t> bits(static_cast<std::size_t>(stride) * block.height(), 0);
    for (int y = 0; y < block.height(); ++y) {
        // Output row 0 is the lowest line of the image. Reading whole 32-bit words requires a
        // block in a 32-bit format, which StretchBlt provides.
        const auto* line =
            reinterpret_cast<const std::uint32_t*>(block.constScanLine(block.height() - 1 - y));
        std::uint8_t* out = bits.data() + static_cast<std::size_t>(y) * stride;
        for (int x = 0; x < w; ++x) {
            // Blue comes first, then green and red: the low byte of an RGB32 pixel is its blue
            // part.
            out[3 * x] = line[x] & 0xFF;
            out[3 * x + 1] = (line[x] >> 8) & 0xFF;
            out[3 * x + 2] = (line[x] >> 16) & 0xFF;
        }
    }
    return bits;
}

} // namespace

EmfRecorder::EmfRecorder(const TRect& frame, std::string_view description, TSize devicePixels,
                         TSize deviceMillimetres)
    : frame_(frame), description_(Utf16Of(description, false)), devicePixels_(devicePixels),
      deviceMm_(deviceMillimetres) {
    // Two bytes a unit, so an even count fills whole 4-byte words. The added zero is part of the
    // character count in the header; an empty description stays empty.
    if (description_.size() % 2)
        description_.push_back(u'\0'); // keeps the records 4-byte aligned
}

// Throws away whatever the body held and returns that same buffer, so a record must be completed
// with End before the next Begin.
ByteWriter& EmfRecorder::Begin(std::uint32_t type) {
    type_ = type;
    body_ = ByteWriter();
    return body_;
}

void EmfRecorder::End() {
    // The outer remainder turns a pad of 4 into 0: a body of 10 bytes gets 2 more, one of 8 gets
    // none.
    std::size_t pad = (4 - body_.Size() % 4) % 4;
    body_.WriteZeros(pad);
    records_.WriteU32(type_);
    // The size counts the type and size fields too, hence the 8, and includes the padding.
    records_.WriteU32(static_cast<std::uint32_t>(8 + body_.Size()));
    records_.WriteBytes(body_.Bytes());
    ++count_;
}

void EmfRecorder::Touch(QRect r) {
    bounds_ = bounds_.isNull() ? r : bounds_.united(r);
}

// QRect's right and bottom are the last pixels inside, as the bounds of a record are: left 10 and
// width 5 give 10 to 14.
void EmfRecorder::WriteBounds(const QRect& r) {
    WriteRect(body_, {r.left(), r.top(), r.right(), r.bottom()});
}

void EmfRecorder::Attribute(std::uint32_t type, std::uint32_t value,
                            std::optional<std::uint32_t>& written) {
    // An attribute not yet written is an empty optional and equals no value, so the first use is
    // recorded even when the value is 0.
    if (written == value)
        return;
    Begin(type).WriteU32(value);
    End();
    written = value;
}

void EmfRecorder::Select(std::uint32_t handle) {
    Begin(emf::kSelectObject).WriteU32(handle);
    End();
}

void EmfRecorder::Delete(std::uint32_t handle) {
    Begin(emf::kDeleteObject).WriteU32(handle);
    End();
}

// Records the differences between the context and what was last written. It emits records of its
// own, so it has to run before the caller's Begin, or it would wipe the body begun there.
void EmfRecorder::SyncAttributes(const DCImpl& dc, bool text) {
    Attribute(emf::kSetBkMode, static_cast<std::uint32_t>(dc.bkMode), bkMode_);
    Attribute(emf::kSetBkColor, dc.bkColour, bkColour_);
    if (text) {
        Attribute(emf::kSetTextColor, dc.textColour, textColour_);
        Attribute(emf::kSetTextAlign, dc.textAlign, align_);
        SyncFont(dc.font);
        // Text needs no pen, brush or raster mode; changes to those stay pending until the next
        // drawing that uses them.
        return;
    }
    Attribute(emf::kSetRop2, static_cast<std::uint32_t>(dc.rop2), rop2_);
    Attribute(emf::kSetPolyFillMode, static_cast<std::uint32_t>(dc.fillMode), fillMode_);
    SyncPen(dc.pen);
    SyncBrush(dc.brush);
    if (brushOrg_ != dc.brushOrg) {
        ByteWriter& w = Begin(emf::kSetBrushOrgEx);
        w.WriteI32(dc.brushOrg.x);
        w.WriteI32(dc.brushOrg.y);
        End();
        brushOrg_ = dc.brushOrg;
    }
}

template <class Write>
void EmfRecorder::Replace(std::uint32_t type, std::uint32_t firstHandle, int& slot, bool hadOne,
                          Write write) {
    // The flip picks the other handle of the pair. Slots start at 0, so pens get handle 2 first,
    // then 1, then 2 again; afterwards slot ^ 1 names the handle used before.
    const std::uint32_t handle = firstHandle + (slot ^= 1);
    ByteWriter& w = Begin(type);
    w.WriteU32(handle);
    write(w);
    End();
    Select(handle);
    // The first object of a kind has no predecessor, and deleting would name a handle that was
    // never created.
    if (hadOne)
        Delete(firstHandle + (slot ^ 1));
}

void EmfRecorder::SyncPen(const TPen& pen) {
    if (objects_.pen && SamePen(*objects_.pen, pen))
        return;
    Replace(emf::kCreatePen, kPenSlots, objects_.penSlot, objects_.pen.has_value(),
            [&](ByteWriter& w) {
                w.WriteU32(static_cast<std::uint32_t>(pen.GetStyle()));
                w.WriteI32(pen.GetWidth());
                // The pen width is stored as a point of which only x counts; y is written as 0.
                w.WriteI32(0);
                w.WriteU32(pen.GetColor() & 0xFFFFFF);
            });
    objects_.pen = pen;
}

void EmfRecorder::SyncBrush(const TBrush& brush) {
    if (objects_.brush && SameBrush(*objects_.brush, brush))
        return;
    Replace(emf::kCreateBrushIndirect, kBrushSlots, objects_.brushSlot, objects_.brush.has_value(),
            [&](ByteWriter& w) {
                w.WriteU32(brush.GetStyle());
                w.WriteU32(brush.GetColor() & 0xFFFFFF);
                w.WriteU32(static_cast<std::uint32_t>(brush.GetHatch()));
            });
    objects_.brush = brush;
}

void EmfRecorder::SyncFont(const LOGFONT& font) {
    if (objects_.font && SameFont(*objects_.font, font))
        return;
    Replace(emf::kExtCreateFontIndirectW, kFontSlots, objects_.fontSlot, objects_.font.has_value(),
            [&](ByteWriter& w) {
                w.WriteI32(font.lfHeight);
                w.WriteI32(font.lfWidth);
                w.WriteI32(font.lfEscapement);
                w.WriteI32(font.lfOrientation);
                w.WriteI32(font.lfWeight);
                for (BYTE b : {font.lfItalic, font.lfUnderline, font.lfStrikeOut, font.lfCharSet,
                               font.lfOutPrecision, font.lfClipPrecision, font.lfQuality,
                               font.lfPitchAndFamily})
                    w.WriteU8(b);
                std::u16string face = Utf16Of(font.lfFaceName, false);
                // The face name is a fixed field of 32 units: short names are filled with zeros,
                // and clearing the last unit keeps a long one terminated.
                face.resize(32, u'\0');
                face[31] = u'\0';
                WriteUtf16(w, face);
                // Full name, style, version, style size, match, vendor, culture, Panose: unset.
                w.WriteZeros(emf::kLogFontPanoseBytes - emf::kLogFontWBytes);
            });
    objects_.font = font;
}

void EmfRecorder::LineTo(const DCImpl& dc, TPoint from, TPoint to) {
    SyncAttributes(dc, false);
    // Connected lines need no move between them: (0,0) to (10,0) to (10,10) gives one move and two
    // line records. The position is unset at the start, so the first line is preceded by a move.
    if (pos_ != from) {
        ByteWriter& w = Begin(emf::kMoveToEx);
        w.WriteI32(from.x);
        w.WriteI32(from.y);
        End();
    }
    ByteWriter& w = Begin(emf::kLineTo);
    w.WriteI32(to.x);
    w.WriteI32(to.y);
    End();
    // Playing a line record moves the current position to its end, so the remembered one must
    // follow.
    pos_ = to;
    TPoint pts[2] = {from, to};
    Touch(BoundsOf(pts, 2, 0));
}

void EmfRecorder::Poly(const DCImpl& dc, const TPoint* pts, int n, bool closed) {
    SyncAttributes(dc, false);
    // One point outside the 16-bit range switches the whole record to the 32-bit form, as a record
    // cannot mix the two.
    bool small = std::all_of(pts, pts + n, FitsShort);
    std::uint32_t type = closed ? (small ? emf::kPolygon16 : emf::kPolygon)
                                : (small ? emf::kPolyline16 : emf::kPolyline);
    QRect b = BoundsOf(pts, n, 0);
    ByteWriter& w = Begin(type);
    WriteBounds(b);
    w.WriteU32(static_cast<std::uint32_t>(n));
    for (int i = 0; i < n; ++i) {
        if (small) {
            w.WriteI16(static_cast<std::int16_t>(pts[i].x));
            w.WriteI16(static_cast<std::int16_t>(pts[i].y));
        } else {
            w.WriteI32(pts[i].x);
            w.WriteI32(pts[i].y);
        }
    }
    End();
    Touch(b);
}

// Serves record types whose body is a single rectangle. The corners are written as given; only the
// bounds use the normalised box.
void EmfRecorder::Box(const DCImpl& dc, std::uint32_t type, const TRect& box) {
    SyncAttributes(dc, false);
    WriteRect(Begin(type), box);
    End();
    TRect n = box.Normalized();
    Touch(QRect(n.left, n.top, n.Width(), n.Height()));
}

void EmfRecorder::Arc(const DCImpl& dc, const TRect& box, TPoint start, TPoint end) {
    SyncAttributes(dc, false);
    ByteWriter& w = Begin(emf::kArc);
    WriteRect(w, box);
    w.WriteI32(start.x);
    w.WriteI32(start.y);
    w.WriteI32(end.x);
    w.WriteI32(end.y);
    End();
    TRect n = box.Normalized();
    // The bounds take in the full box of the ellipse, even when the arc covers only part of it.
    Touch(QRect(n.left, n.top, n.Width(), n.Height()));
}

// Needs no sync, because the record carries its own colour.
void EmfRecorder::SetPixel(const DCImpl&, int x, int y, COLORREF colour) {
    ByteWriter& w = Begin(emf::kSetPixelV);
    w.WriteI32(x);
    w.WriteI32(y);
    w.WriteU32(colour & 0xFFFFFF);
    End();
    Touch(QRect(x, y, 1, 1));
}

void EmfRecorder::PatBlt(const DCImpl& dc, const QRect& rect, const TBrush& brush,
                         std::uint32_t rop) {
    if (rect.isEmpty())
        return;
    SyncAttributes(dc, false);
    if ((rop >> 16) == 0xF0) {
        // A pattern copy is a rectangle without outline, which every reader draws alike; the
        // next drawing record selects the context's own pen and brush again.
        if (brush.GetStyle() == BS_NULL)
            return;
        SyncBrush(brush);
        SyncPen(TPen(RGB(0, 0, 0), 1, PS_NULL));
        // The context may have another raster mode set. Going through Attribute keeps rop2_ true
        // to the records, so the next sync restores the context's mode.
        Attribute(emf::kSetRop2, R2_COPYPEN, rop2_);
        // One is added because right() is the last pixel inside, and one more because a rectangle
        // with a null pen comes out a pixel smaller. Left 10 and width 5 are written as 10 to 16
        // and fill 10 to 14.
        WriteRect(Begin(emf::kRectangle),
                  {rect.left(), rect.top(), rect.right() + 2, rect.bottom() + 2});
        End();
        Touch(rect);
        return;
    }
    ByteWriter& w = Begin(emf::kBitBlt);
    WriteBounds(rect);
    w.WriteI32(rect.left());
    w.WriteI32(rect.top());
    w.WriteI32(rect.width());
    w.WriteI32(rect.height());
    w.WriteU32(rop);
    w.WriteZeros(8 + 24); // source origin and transform
    w.WriteU32(0);        // source background colour
    w.WriteZeros(4 * 5);  // usage, no source bitmap
    End();
    Touch(rect);
}

void EmfRecorder::StretchBlt(const DCImpl& dc, const QRect& dst, const DCImpl& src,
                             const QRect& srcRect, std::uint32_t rop) {
    QRect from = srcRect & src.LogicalRect();
    if (!src.Valid() || from.isEmpty() || dst.isEmpty())
        return;
    SyncAttributes(dc, false);
    QImage block = src.target->copy(src.ToDevice(from)).convertToFormat(QImage::Format_RGB32);
    // A source whose device pixels differ from its logical units is brought back to the logical
    // size, so that the block has one pixel per logical unit.
    if (block.size() != from.size())
        block = block.scaled(from.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    std::vector<std::uint8_t> bits = DibRows(block);
    // Bytes from the start of the record, type and size included, up to the bitmap header. Both
    // offsets below depend on it, so a field added or removed before that header must change it.
    const std::uint32_t fixed = 80;
    ByteWriter& w = Begin(emf::kStretchDIBits);
    WriteBounds(dst);
    w.WriteI32(dst.left());
    w.WriteI32(dst.top());
    w.WriteI32(0);
    w.WriteI32(0);
    w.WriteI32(block.width());
    w.WriteI32(block.height());
    w.WriteU32(fixed);
    w.WriteU32(emf::kBitmapInfoHeaderBytes);
    w.WriteU32(fixed + emf::kBitmapInfoHeaderBytes);
    w.WriteU32(static_cast<std::uint32_t>(bits.size()));
    w.WriteU32(0); // colours are RGB values
    w.WriteU32(rop);
    // The destination size follows the source; the player stretches onto it.
    w.WriteI32(dst.width());
    w.WriteI32(dst.height());
    w.WriteU32(emf::kBitmapInfoHeaderBytes);
    w.WriteI32(block.width());
    // A positive height declares the rows bottom-up, matching the order DibRows produces.
    w.WriteI32(block.height());
    w.WriteU16(1);
    w.WriteU16(24);
    w.WriteU32(0); // uncompressed
    w.WriteU32(static_cast<std::uint32_t>(bits.size()));
    w.WriteZeros(16); // resolution and palette counts
    w.WriteBytes(bits);
    End();
    Touch(dst);
}

void EmfRecorder::TextOut(const DCImpl& dc, int x, int y, std::string_view text) {
    SyncAttributes(dc, true);
    const bool symbol = IsSymbol(dc.font);
    std::u16string chars = Utf16Of(text, symbol);
    QFontMetricsF fm(MakeQFont(dc.font, dc.dpiY));
    QString shown = TextForFont(dc.font, text);
    std::vector<std::int32_t> dx;
    // Advances are recorded only if the displayed string has one unit per recorded character;
    // otherwise the list stays empty and its offset is written as 0.
    if (shown.size() == static_cast<qsizetype>(chars.size())) {
        double run = 0;
        for (qsizetype i = 0; i < shown.size(); ++i) {
            double next = run + fm.horizontalAdvance(shown[i]);
            // Rounding the running position instead of each advance keeps errors from adding up:
            // three advances of 5.4 become 5, 6 and 5, which sum to the rounded total of 16.
            dx.push_back(static_cast<std::int32_t>(std::lround(next) - std::lround(run)));
            run = next;
        }
    }
    TSize extent = TextExtent(dc, text);
    // At least one pixel each way, so that empty text still has a valid box.
    QRect box(x, y, std::max(extent.cx, 1), std::max(extent.cy, 1));
    // TA_CENTER contains the TA_RIGHT bit, so the full pattern has to be tested before the single
    // bit.
    if ((dc.textAlign & TA_CENTER) == TA_CENTER)
        box.translate(-extent.cx / 2, 0);
    else if (dc.textAlign & TA_RIGHT)
        box.translate(-extent.cx, 0);
    // The same holds here: TA_BASELINE contains the TA_BOTTOM bit and must be tested first.
    if ((dc.textAlign & TA_BASELINE) == TA_BASELINE)
        box.translate(0, -static_cast<int>(fm.ascent()));
    else if (dc.textAlign & TA_BOTTOM)
        box.translate(0, -extent.cy);

    const std::uint32_t fixed = 76;
    // The string is padded to four bytes so that the advances start aligned: 3 characters take 6
    // bytes, padded to 8, and the advances begin at 76 + 8 = 84.
    const std::uint32_t stringBytes = static_cast<std::uint32_t>((chars.size() * 2 + 3) & ~3u);
    ByteWriter& w = Begin(emf::kExtTextOutW);
    WriteBounds(box);
    w.WriteU32(1); // compatible graphics mode
    // Hundredths of a millimetre per pixel: 320 mm over 1280 pixels gives 25. The zero test avoids
    // a division by zero when the device has no size.
    const float ex = devicePixels_.cx > 0 ? 100.0f * deviceMm_.cx / devicePixels_.cx : 0.0f;
    const float ey = devicePixels_.cy > 0 ? 100.0f * deviceMm_.cy / devicePixels_.cy : 0.0f;
    std::uint32_t bitsX = 0, bitsY = 0;
    std::memcpy(&bitsX, &ex, 4);
    std::memcpy(&bitsY, &ey, 4);
    w.WriteU32(bitsX);
    w.WriteU32(bitsY);
    // The reference point goes in unshifted, because the reader applies the recorded alignment
    // itself; only the bounds use the shifted box.
    w.WriteI32(x);
    w.WriteI32(y);
    w.WriteU32(static_cast<std::uint32_t>(chars.size()));
    w.WriteU32(fixed);
    w.WriteU32(0);    // options
    w.WriteZeros(16); // no clipping or opaque rectangle
    w.WriteU32(dx.empty() ? 0 : fixed + stringBytes);
    WriteUtf16(w, chars);
    w.WriteZeros(stringBytes - chars.size() * 2);
    for (std::int32_t d : dx)
        w.WriteI32(d);
    End();
    Touch(box);
}

// Clipping paints nothing, so neither attributes nor bounds are touched.
void EmfRecorder::ClipRect(std::uint32_t type, const TRect& rect) {
    WriteRect(Begin(type), rect);
    End();
}

void EmfRecorder::SelectClip(const std::optional<QRegion>& region) {
    ByteWriter& w = Begin(emf::kExtSelectClipRgn);
    if (!region) {
        // No region data together with the copy mode removes the clip, which differs from an empty
        // region that hides everything.
        w.WriteU32(0);
        w.WriteU32(emf::kRgnCopy);
        End();
        return;
    }
    const auto count = static_cast<std::uint32_t>(region->rectCount());
    // A 32-byte region header plus 16 bytes a rectangle: two rectangles make 64.
    w.WriteU32(32 + 16 * count);
    w.WriteU32(emf::kRgnCopy);
    w.WriteU32(32); // region header size
    w.WriteU32(1);  // rectangles
    w.WriteU32(count);
    w.WriteU32(16 * count);
    QRect b = region->boundingRect();
    // Region rectangles exclude their right and bottom edges while QRect includes them, hence the
    // added 1: a width of 10 from 0 is written as 0 to 10.
    WriteRect(w, {b.left(), b.top(), b.right() + 1, b.bottom() + 1});
    for (const QRect& r : *region)
        WriteRect(w, {r.left(), r.top(), r.right() + 1, r.bottom() + 1});
    End();
}

// To be called once, after the last operation: it appends the end record to the stored records,
// and another call would append a second one.
std::vector<std::uint8_t> EmfRecorder::Finish() {
    Begin(emf::kEof);
    body_.WriteU32(0);  // no palette entries
    body_.WriteU32(16); // offset of the (empty) palette
    body_.WriteU32(20); // this record's size, repeated
    End();

    const auto descBytes = static_cast<std::uint32_t>(description_.size() * 2);
    const auto total = static_cast<std::uint32_t>(emf::kHeaderSize + descBytes + records_.Size());
    ByteWriter out;
    out.WriteU32(emf::kHeader);
    out.WriteU32(emf::kHeaderSize + descBytes);
    // With nothing drawn, right and bottom lie before left and top, which is how an inclusive
    // rectangle says it is empty.
    QRect b = bounds_.isNull() ? QRect(QPoint(0, 0), QPoint(-1, -1)) : bounds_;
    WriteRect(out, {b.left(), b.top(), b.right(), b.bottom()});
    WriteRect(out, frame_);
    out.WriteU32(emf::kSignature);
    out.WriteU32(emf::kVersion);
    out.WriteU32(total);
    // End has counted the records including the end record; the header itself is the one added.
    out.WriteU32(count_ + 1);
    out.WriteU16(kHandleCount);
    out.WriteU16(0);
    out.WriteU32(static_cast<std::uint32_t>(description_.size()));
    out.WriteU32(description_.empty() ? 0 : emf::kHeaderSize);
    out.WriteU32(0); // palette entries
    out.WriteI32(devicePixels_.cx);
    out.WriteI32(devicePixels_.cy);
    out.WriteI32(deviceMm_.cx);
    out.WriteI32(deviceMm_.cy);
    out.WriteZeros(12); // no pixel format, no OpenGL
    // The device size again in micrometres: 320 mm becomes 320000.
    out.WriteI32(deviceMm_.cx * 1000);
    out.WriteI32(deviceMm_.cy * 1000);
    // Must directly follow the fixed fields, since the offset written above is kHeaderSize.
    WriteUtf16(out, description_);
    out.WriteBytes(records_.Bytes());
    return out.TakeBytes();
}

} // namespace detail
