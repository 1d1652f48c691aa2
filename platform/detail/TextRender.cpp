// Fonts from logical-font records, text measuring and drawing with alignment, background mode
// and escapement.
#include <QFontDatabase>
#include <QFontMetrics>
#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "platform/detail/Colour.h"
#include "platform/detail/DCImpl.h"
#include "platform/detail/Text.h"

namespace detail {
namespace {

// Faces the program names, with installed faces of the same kind to fall back on.
QStringList FamiliesFor(const QString& face, BYTE pitchAndFamily) {
    QStringList list{face};
    QString f = face.toLower();
    bool fixed = (pitchAndFamily & 0x3) == FIXED_PITCH || (pitchAndFamily & 0xF0) == FF_MODERN;
    bool roman = (pitchAndFamily & 0xF0) == FF_ROMAN;
    if (f.contains("courier") || f.contains("mono") || fixed)
        list << "Liberation Mono"
             << "DejaVu Sans Mono";
    else if (f.contains("times") || f.contains("serif") || f == "symbol" || roman)
        list << "Liberation Serif"
             << "DejaVu Serif";
    else
        list << "Liberation Sans"
             << "DejaVu Sans";
    return list;
}

// The Symbol face's letters stand for Greek letters ("p" is pi).
QChar SymbolChar(unsigned char c) {
    static const char16_t upper[26] = {0x0391, 0x0392, 0x03A7, 0x0394, 0x0395, 0x03A6, 0x0393,
                                       0x0397, 0x0399, 0x03D1, 0x039A, 0x039B, 0x039C, 0x039D,
                                       0x039F, 0x03A0, 0x0398, 0x03A1, 0x03A3, 0x03A4, 0x03A5,
                                       0x03C2, 0x03A9, 0x039E, 0x03A8, 0x0396};
    static const char16_t lower[26] = {0x03B1, 0x03B2, 0x03C7, 0x03B4, 0x03B5, 0x03C6, 0x03B3,
                                       0x03B7, 0x03B9, 0x03D5, 0x03BA, 0x03BB, 0x03BC, 0x03BD,
                                       0x03BF, 0x03C0, 0x03B8, 0x03C1, 0x03C3, 0x03C4, 0x03C5,
                                       0x03D6, 0x03C9, 0x03BE, 0x03C8, 0x03B6};
    if (c >= 'A' && c <= 'Z')
        return QChar(upper[c - 'A']);
    if (c >= 'a' && c <= 'z')
        return QChar(lower[c - 'a']);
    switch (c) {
    case 0xA5: return QChar(0x221E); // infinity
    case 0xB0: return QChar(0x00B0);
    case 0xB1: return QChar(0x00B1);
    case 0xB4: return QChar(0x00D7);
    case 0xB6: return QChar(0x2202); // partial
    case 0xB8: return QChar(0x00F7);
    case 0xB9: return QChar(0x2260);
    case 0xBA: return QChar(0x2261);
    case 0xBB: return QChar(0x2248);
    case 0xA3: return QChar(0x2264);
    case 0xB3: return QChar(0x2265);
    case 0xD6: return QChar(0x221A); // square root
    case 0xE5: return QChar(0x2211); // sum
    case 0xF2: return QChar(0x222B); // integral
    case 0xAE: return QChar(0x2192);
    case 0xAC: return QChar(0x2190);
    default: return QChar(c);
    }
}

// The tallest letters drawn: taller ones, from a damaged document, settings file or picture,
// would cover every screen many times over and take seconds per letter to draw; they are drawn
// this tall.
constexpr int kLargestFontPixels = 2048;

bool IsSymbolFont(const LOGFONT& lf) {
    return lf.lfCharSet == SYMBOL_CHARSET || std::strcmp(lf.lfFaceName, "Symbol") == 0;
}

struct TextLayout {
    QFont font;
    QString text;
    int width = 0;
    int ascent = 0;
    int height = 0;
};

TextLayout Layout(const DCImpl& dc, std::string_view bytes) {
    TextLayout t;
    t.font = MakeQFont(dc.font, dc.dpiY);
    t.text = TextForFont(dc.font, bytes);
    QFontMetrics fm(t.font);
    t.width = fm.horizontalAdvance(t.text);
    t.ascent = fm.ascent();
    t.height = fm.ascent() + fm.descent();
    return t;
}

} // namespace

LOGFONT DefaultFont() {
    LOGFONT lf;
    lf.lfHeight = -13;
    lf.lfWeight = FW_NORMAL;
    lf.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
    std::strcpy(lf.lfFaceName, "MS Sans Serif");
    return lf;
}

QFont MakeQFont(const LOGFONT& lf, int dpiY) {
    QFont f;
    QString face =
        FromCp1252(std::string_view(lf.lfFaceName, strnlen(lf.lfFaceName, sizeof lf.lfFaceName)));
    if (face.isEmpty())
        face = "DejaVu Sans";
    f.setFamilies(FamiliesFor(face, lf.lfPitchAndFamily));
    // Heights are compared in 64 bits: the most negative height has no positive counterpart.
    std::int64_t h = lf.lfHeight;
    if (h == 0)
        h = -MulDiv(12, dpiY, 72);
    h = std::clamp<std::int64_t>(h, -kLargestFontPixels, kLargestFontPixels);
    if (h < 0) {
        f.setPixelSize(static_cast<int>(std::max<std::int64_t>(1, -h)));
    } else {
        // A positive height is the cell height (ascent + descent).
        f.setPixelSize(static_cast<int>(h));
        QFontMetrics fm(f);
        int cell = fm.ascent() + fm.descent();
        if (cell > 0)
            f.setPixelSize(
                static_cast<int>(std::clamp<std::int64_t>(h * h / cell, 1, kLargestFontPixels)));
    }
    int weight = lf.lfWeight == 0 ? FW_NORMAL : std::clamp(static_cast<int>(lf.lfWeight), 100, 900);
    f.setWeight(static_cast<QFont::Weight>(weight));
    f.setItalic(lf.lfItalic != 0);
    f.setUnderline(lf.lfUnderline != 0);
    f.setStrikeOut(lf.lfStrikeOut != 0);
    return f;
}

QString TextForFont(const LOGFONT& lf, std::string_view bytes) {
    if (!IsSymbolFont(lf))
        return FromCp1252(bytes);
    QString s;
    for (char c : bytes)
        s.append(SymbolChar(static_cast<unsigned char>(c)));
    return s;
}

TSize TextExtent(const DCImpl& dc, std::string_view text) {
    TextLayout t = Layout(dc, text);
    return {t.width, t.height};
}

void PaintText(QPainter& p, const DCImpl& dc, int x, int y, std::string_view bytes) {
    TextLayout t = Layout(dc, bytes);
    int dx = 0;
    UINT h = dc.textAlign & TA_CENTER;
    if (h == TA_CENTER)
        dx = -t.width / 2;
    else if (h == TA_RIGHT)
        dx = -t.width;
    int dy = 0;
    UINT v = dc.textAlign & TA_BASELINE;
    if (v == TA_BASELINE)
        dy = -t.ascent;
    else if (v == TA_BOTTOM)
        dy = -t.height;

    p.save();
    p.translate(x, y);
    if (dc.font.lfEscapement != 0) // tenths of a degree, counter-clockwise
        p.rotate(std::fmod(-static_cast<double>(dc.font.lfEscapement), 3600.0) / 10.0);
    if (dc.bkMode == OPAQUE)
        p.fillRect(QRect(dx, dy, t.width, t.height), ToQColor(dc.bkColour));
    p.setFont(t.font);
    p.setPen(ToQColor(dc.textColour));
    p.drawText(QPoint(dx, dy + t.ascent), t.text);
    p.restore();
}

void DrawText(DCImpl& dc, int x, int y, std::string_view bytes) {
    if (!dc.Valid())
        return;
    QPainter p(dc.target.get());
    const PixelGrid& g = dc.Grid();
    if (g.Whole()) {
        p.setClipRegion(dc.EffectiveClip());
        PaintText(p, dc, x, y, bytes);
        return;
    }
    // At a fractional ratio the text starts at the first device pixel of its logical place and
    // is clipped to the device pixels of the logical clip, as shapes are.
    const double r = g.Ratio();
    p.setWorldTransform(QTransform::fromScale(1 / r, 1 / r));
    QRegion clip;
    for (const QRect& rect : dc.deviceClip)
        clip += rect;
    p.setClipRegion(clip);
    p.translate(double(g.From(x)), double(g.From(y)));
    p.scale(r, r);
    PaintText(p, dc, 0, 0, bytes);
}

} // namespace detail
