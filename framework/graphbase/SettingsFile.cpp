/*
 * Turns the settings of a graph window into bytes and back. Writers and readers walk the same
 * fields in the same order, so a change to one side needs the matching change on the other. The
 * public functions that read a header fill a copy of the caller's settings and hand it over only
 * after everything was read without error. One of them reports every failure as 0, the other tells
 * a foreign kind from a damaged file.
 */
#include "framework/graphbase/SettingsFile.h"

#include <algorithm>

#include "base/ByteReader.h"
#include "base/ByteWriter.h"
#include "base/NumberHelpers.h"

namespace {

std::uint32_t Hundredths(Real inches) {
    return static_cast<std::uint32_t>(RoundToInt(inches * 100));
}

Real Inches(std::uint32_t word) {
    return static_cast<std::int32_t>(word) * 0.01L;
}

// A count word of the header: a negative count reads nothing.
std::size_t CountOf(std::uint32_t word) {
    const auto count = static_cast<std::int32_t>(word);
    return count > 0 ? static_cast<std::size_t>(count) : 0;
}

// Reads `count` entries, of which the table keeps the first ones and the rest are skipped.
template <typename Table, typename ReadOne>
void ReadCounted(ByteReader& in, std::size_t count, std::size_t entryBytes, Table& table,
                 ReadOne readOne) {
    // With a count of 12 for a table of 10, ten entries are stored and two skipped, so the next
    // block starts at the right byte. With a smaller count the remaining entries keep the values
    // they had.
    const std::size_t kept = std::min(count, table.size());
    for (std::size_t i = 0; i < kept; ++i)
        table[i] = readOne();
    in.Skip((count - kept) * entryBytes);
}

enum class HeaderRead { Ok, OtherKind, Unreadable };

// Fills `s` as it goes, so after a failure it may be half new; callers pass a copy.
HeaderRead ReadHeader(ByteReader& in, std::int32_t expectedKind, SharedSettings& s) {
    std::array<std::uint32_t, 20> word{};
    for (std::uint32_t& w : word)
        w = in.ReadU32();
    if (!in.Ok())
        return HeaderRead::Unreadable;
    if (static_cast<std::int32_t>(word[0]) != expectedKind)
        return HeaderRead::OtherKind;
    s.kind = expectedKind;
    s.version = word[1];
    SetWindowPlacement(s.placement, static_cast<std::int32_t>(word[2]),
                       static_cast<std::int32_t>(word[3]), static_cast<std::int32_t>(word[4]),
                       static_cast<std::int32_t>(word[5]), word[6] != 0);
    s.coloursInDocument = word[7] != 0;
    // A stored 0 is replaced by the negative default, so the x unit never comes back as 0.
    s.printArea.xUnit = word[9] == 0 ? -kInchesPerCm : Inches(word[9]);
    s.printArea.width = Inches(word[10]);
    s.printArea.leftMargin = Inches(word[11]);
    s.printArea.topMargin = Inches(word[12]);
    s.printArea.drawFrame = word[13] != 0;
    s.printArea.colourPrinter = word[14] != 0;
    const bool markersMatch = word[17] == kSettingsMarker1 && word[18] == kSettingsMarker2;

    const std::size_t fonts = CountOf(word[15]);
    ReadCounted(in, fonts, 4, s.fontSizes, [&in] { return in.ReadU32(); });
    ReadCounted(in, fonts, kFontRecordBytes, s.fonts, [&in] {
        FontRecordBytes record{};
        in.ReadBytes(record);
        return record;
    });
    ReadCounted(in, fonts, 4, s.fontColours, [&in] { return in.ReadU32(); });
    in.Skip(kReservedSharedBytes);
    ReadCounted(in, CountOf(word[16]), 2, s.colourSlots,
                [&in] { return CheckedPaletteIndex(in.ReadU16()); });
    // The palette is read even when the markers differ, and then dropped, so that the reader still
    // ends up behind the block.
    PaletteColours palette = s.palette;
    ReadCounted(in, CountOf(word[8]), 4, palette, [&in] { return in.ReadU32(); });
    if (markersMatch)
        s.palette = palette;
    // Version 0 counts as corrupt because ReadSettingsHeader uses 0 as its failure result.
    if (s.version == 0)
        in.Fail(ReadError::Malformed);
    return in.Ok() ? HeaderRead::Ok : HeaderRead::Unreadable;
}

} // namespace

// The blocks add up to 80 + 40 + 600 + 40 + 68 + 30 + 244 = 1102 bytes, which must stay equal to
// kSharedBlocksEnd.
void WriteSettingsHeader(ByteWriter& out, const SharedSettings& s, std::int32_t kindWord) {
    const PrintAreaSpec& area = s.printArea;
    out.WriteI32(kindWord >= 1 ? kindWord : s.kind);
    out.WriteU32(s.version);
    out.WriteI32(s.placement.x);
    out.WriteI32(s.placement.y);
    out.WriteI32(s.placement.width);
    out.WriteI32(s.placement.height);
    out.WriteU32(s.placement.maximised ? 1 : 0);
    out.WriteU32(s.coloursInDocument ? 1 : 0);
    out.WriteU32(kPaletteSize);
    out.WriteU32(Hundredths(area.xUnit));
    out.WriteU32(Hundredths(area.width));
    out.WriteU32(Hundredths(area.leftMargin));
    out.WriteU32(Hundredths(area.topMargin));
    out.WriteU32(area.drawFrame ? 1 : 0);
    out.WriteU32(area.colourPrinter ? 1 : 0);
    out.WriteU32(kSettingsFontCount);
    out.WriteU32(kColourSlotCount);
    out.WriteU32(kSettingsMarker1);
    out.WriteU32(kSettingsMarker2);
    out.WriteU32(0);
    for (std::uint32_t size : s.fontSizes)
        out.WriteU32(size);
    for (const FontRecordBytes& font : s.fonts)
        out.WriteBytes(font);
    for (ColourRef colour : s.fontColours)
        out.WriteU32(colour);
    out.WriteZeros(kReservedSharedBytes);
    for (std::int16_t slot : s.colourSlots)
        out.WriteU16(static_cast<std::uint16_t>(slot));
    for (ColourRef colour : s.palette)
        out.WriteU32(colour);
}

std::uint32_t ReadSettingsHeader(ByteReader& in, std::int32_t expectedKind,
                                 SharedSettings& settings) {
    // The copy shields only `settings`; the reader has moved on even when the result is 0.
    SharedSettings read = settings;
    if (ReadHeader(in, expectedKind, read) != HeaderRead::Ok)
        return 0;
    settings = read;
    return settings.version;
}

// The words take 3 * 21 * 4 = 252 bytes and the byte arrays 63, which leaves 630 of the 945 bytes
// for 63 reals, 10 bytes each.
void WriteDefaultsBlock(ByteWriter& out, const DefaultsBlock& b) {
    for (const auto* array : {&b.u1, &b.u2, &b.u3})
        for (std::uint32_t v : *array)
            out.WriteU32(v);
    for (const auto* array : {&b.r1, &b.r2, &b.r3})
        for (Real v : *array)
            out.WriteReal(v);
    for (const auto* array : {&b.b1, &b.b2, &b.b3})
        out.WriteBytes(*array);
}

// A short read is not reported here; the caller must ask in.Ok() before it uses the block.
void ReadDefaultsBlock(ByteReader& in, DefaultsBlock& b) {
    for (auto* array : {&b.u1, &b.u2, &b.u3})
        for (std::uint32_t& v : *array)
            v = in.ReadU32();
    for (auto* array : {&b.r1, &b.r2, &b.r3})
        for (Real& v : *array)
            v = in.ReadReal();
    for (auto* array : {&b.b1, &b.b2, &b.b3})
        in.ReadBytes(*array);
}

void StoreBaseDefaults(DefaultsBlock& block, std::uint32_t delay, const GraphColours& colours) {
    block.u1[0] = delay;
    block.u1[1] = kGraphColourCount;
    // The step through 16 unsigned bits stops sign extension: -1 is stored as 0x0000FFFF, not as
    // 0xFFFFFFFF.
    for (int i = 0; i < kGraphColourCount; ++i)
        block.u1[2 + i] = static_cast<std::uint32_t>(static_cast<std::uint16_t>(colours[i]));
}

void TakeBaseDefaults(const DefaultsBlock& block, std::uint32_t& delay, GraphColours& colours) {
    delay = block.u1[0];
    // The count is limited as an unsigned value, so even 0xFFFFFFFF gives 10 and the highest index
    // read is 11. Colours past a smaller count keep their values.
    const std::uint32_t n = std::min<std::uint32_t>(block.u1[1], kGraphColourCount);
    for (std::uint32_t i = 0; i < n; ++i)
        colours[i] = CheckedPaletteIndex(static_cast<std::int16_t>(block.u1[2 + i] & 0xFFFF));
}

// The three parts give 1102 + 945 + 256 = 2303 bytes. The kind word 0 makes the header take the
// kind from the content.
std::vector<std::uint8_t> SettingsFileBytes(const SettingsFileContent& content) {
    ByteWriter out;
    WriteSettingsHeader(out, content.shared, 0);
    WriteDefaultsBlock(out, content.defaults);
    out.WriteFixedText(content.lastDocument, kLastDocumentBytes);
    return out.TakeBytes();
}

SettingsRead ReadSettingsFileBytes(std::span<const std::uint8_t> bytes, std::int32_t expectedKind,
                                   SettingsFileContent& content) {
    ByteReader in(bytes);
    SettingsFileContent read = content;
    switch (ReadHeader(in, expectedKind, read.shared)) {
    case HeaderRead::OtherKind: return SettingsRead::OtherKind;
    case HeaderRead::Unreadable: return SettingsRead::Unreadable;
    case HeaderRead::Ok: break;
    }
    ReadDefaultsBlock(in, read.defaults);
    // The cut keeps lastDocument within 255 characters even when all 256 bytes of the field are
    // filled.
    read.lastDocument = in.ReadFixedText(kLastDocumentBytes).substr(0, kLastDocumentBytes - 1);
    if (!in.Ok())
        return SettingsRead::Unreadable;
    content = std::move(read);
    return SettingsRead::Read;
}
