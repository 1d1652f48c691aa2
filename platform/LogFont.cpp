/*
 * Converts a logical font to and from its 60-byte record and scales integers with rounding. The
 * five 32-bit fields lie at offsets 0 to 16, the byte fields at 20 to 27 and the face name from 28
 * on. Both directions spell out these offsets, so they must change together.
 */
#include "platform/LogFont.h"

#include <cmath>
#include <cstring>

namespace {

void Put32(std::uint8_t* p, std::int32_t v) {
    // Shifting an unsigned copy puts the low byte first on any host: 400 (0x190) becomes 90 01 00
    // 00.
    auto u = static_cast<std::uint32_t>(v);
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<std::uint8_t>(u >> (8 * i));
}

std::int32_t Get32(const std::uint8_t* p) {
    std::uint32_t u = 0;
    for (int i = 0; i < 4; ++i)
        u |= static_cast<std::uint32_t>(p[i]) << (8 * i);
    return static_cast<std::int32_t>(u);
}

} // namespace

std::array<std::uint8_t, kLogFontBytes> LogFontToBytes(const LOGFONT& lf) {
    std::array<std::uint8_t, kLogFontBytes> b{};
    Put32(&b[0], lf.lfHeight);
    Put32(&b[4], lf.lfWidth);
    Put32(&b[8], lf.lfEscapement);
    Put32(&b[12], lf.lfOrientation);
    Put32(&b[16], lf.lfWeight);
    b[20] = lf.lfItalic;
    b[21] = lf.lfUnderline;
    b[22] = lf.lfStrikeOut;
    b[23] = lf.lfCharSet;
    b[24] = lf.lfOutPrecision;
    b[25] = lf.lfClipPrecision;
    b[26] = lf.lfQuality;
    b[27] = lf.lfPitchAndFamily;
    std::memcpy(&b[28], lf.lfFaceName, 32);
    return b;
}

LOGFONT LogFontFromBytes(std::span<const std::uint8_t, kLogFontBytes> b) {
    LOGFONT lf;
    lf.lfHeight = Get32(&b[0]);
    lf.lfWidth = Get32(&b[4]);
    lf.lfEscapement = Get32(&b[8]);
    lf.lfOrientation = Get32(&b[12]);
    lf.lfWeight = Get32(&b[16]);
    lf.lfItalic = b[20];
    lf.lfUnderline = b[21];
    lf.lfStrikeOut = b[22];
    lf.lfCharSet = b[23];
    lf.lfOutPrecision = b[24];
    lf.lfClipPrecision = b[25];
    lf.lfQuality = b[26];
    lf.lfPitchAndFamily = b[27];
    std::memcpy(lf.lfFaceName, &b[28], 32);
    // A name that fills all 32 bytes without a zero loses its last byte here.
    lf.lfFaceName[31] = '\0';
    return lf;
}

int MulDiv(int a, int b, int c) {
    if (c == 0)
        return -1;
    long long p = static_cast<long long>(a) * b;
    bool negative = (p < 0) != (c < 0);
    long long ap = p < 0 ? -p : p;
    long long ac = c < 0 ? -static_cast<long long>(c) : c;
    // Half the divisor is added to the magnitudes, so 7 * 1 / 2 gives (7 + 1) / 2 = 4 and -7 gives
    // -4.
    long long q = (ap + ac / 2) / ac;
    long long r = negative ? -q : q;
    // A result outside int also gives -1, which callers cannot tell from a true -1.
    if (r > 2147483647LL || r < -2147483647LL - 1)
        return -1;
    return static_cast<int>(r);
}
