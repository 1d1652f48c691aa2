/*
 * Turns the bytes of a graph document into a GraphBody and refuses a body whose counts or indices
 * do not fit together. ReadGraphBody reads the settings first, because they hold the entry count,
 * the name length and the switches that tell which optional blocks follow. The blocks come in a
 * fixed order, so each step must consume its own bytes before the next may start, and the first
 * failure ends the reading. Indices between blocks are checked at the end, when all lists are
 * there.
 */
#include "graphcore/GraphBody.h"

#include <algorithm>

#include "base/ByteReader.h"
#include "base/ByteWriter.h"
#include "formula/VarTableBlock.h"
#include "framework/frame2d/AxisSettings.h"
#include "framework/graphbase/NotesBlock.h"
#include "graphcore/PlotEntryBlock.h"
#include "graphcore/PlotInventory.h"

namespace {

// The least an entry takes: its image, two empty lists and seven empty texts.
constexpr std::size_t kMinEntryBytes = kPlotItemBytes + 2 + 2 + kFormulaCount * 3;
// The least a term text takes: record, slot image and four strings.
constexpr std::size_t kTermTextBytes =
    TextRecord::kImageSize + TermRecord::kImageSize + 4 * TermRecord::kStringSize;
constexpr std::int32_t kMaxTermDecimals = 15;
// Entry 125 keeps a text index where other derived entries keep their second source.
constexpr std::int16_t kKindWithTextIndex = 125;

bool Refuse(ByteReader& in) {
    in.Fail(ReadError::Malformed);
    return false;
}

// -1 for none, else an entry before `limit`.
bool IsLinkBefore(std::int32_t link, int limit) {
    return link == -1 || (link >= 0 && link < limit);
}

// Sources must lie before their entry, so following entry links leads to ever lower indices and
// cannot loop: entry 3 may name -1, 0, 1 or 2, entry 0 only -1.
bool SourcesPrecede(const PlotItem& entry, int index) {
    if (!IsLinkBefore(entry.firstSource, index))
        return false;
    return entry.derivedKind == kKindWithTextIndex || IsLinkBefore(entry.secondSource, index);
}

bool ReadEntries(ByteReader& in, std::uint32_t version, GraphBody& body) {
    const int last = body.settings.Signed(kWordLastIndex);
    // A last index of -1 is an empty inventory. The headroom is counted in, so that the enlarged
    // inventory stays within kMaxInventoryIndex too.
    if (last < -1 || last + kInventoryHeadroom > kMaxInventoryIndex)
        return Refuse(in);
    const auto count = static_cast<std::size_t>(last + 1);
    // Tested before the lists are resized, so a short file with a large count cannot cause a large
    // allocation.
    if (count * kMinEntryBytes > in.Remaining()) {
        in.Fail(ReadError::Truncated);
        return false;
    }
    // A negative length counts as 0; cast directly, -1 would become a huge size.
    const std::int16_t nameWord = body.settings.Signed(kWordNameLength);
    const std::size_t nameLength = nameWord > 0 ? static_cast<std::size_t>(nameWord) : 0;
    body.entries.resize(count);
    body.names.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        if (!ReadPlotEntry(in, static_cast<int>(version), nameLength, body.entries[i],
                           body.names[i]))
            return false;
        if (!SourcesPrecede(body.entries[i], static_cast<int>(i)))
            return Refuse(in);
    }
    return true;
}

bool ReadAxisNames(ByteReader& in, std::array<std::string, 3>& names) {
    for (std::string& name : names)
        if (!in.ReadCountedStringCut(name, kAxisNameLength))
            return false;
    return true;
}

bool ReadOptionalBlocks(ByteReader& in, std::uint32_t version, GraphBody& body) {
    const DocSettings& s = body.settings;
    if (s.Signed(kWordProtection) > 0) {
        body.passwords.emplace();
        if (!ReadPasswordBlock(in, *body.passwords))
            return false;
    }
    if (!ReadVarTables(in, s.flags[kFlagRealParameters] == 0, body.vars) ||
        !in.Skip(kReservedBodyBytes) || !ReadUserFunctions(in, body.functions) ||
        !ReadTexts(in, true, body.texts))
        return false;
    if (s.Signed(kWordTermTexts) > 0 && !ReadTermTexts(in, body.termTexts, body.termSlots))
        return false;
    if (!ReadPictureBlock(in, body.pictures) || !ReadTexts(in, true, body.labels) ||
        !ReadShadeBlock(in, static_cast<int>(version), body.shades))
        return false;
    // This flag works the other way round: 0 means that notes follow.
    if (s.flags[kFlagNoNotes] == 0 && !ReadNotesBlock(in, body.notes.emplace()))
        return false;
    if (s.words[kWordPicture] == kBlockPresent) {
        body.pictureName = in.ReadFixedText(kPictureNameBytes);
        if (!in.Ok())
            return false;
    }
    return true;
}

bool IsEntry(std::int32_t index, int count) {
    return index >= 0 && index < count;
}

bool AnchorsNameEntries(const TextList& texts, int count) {
    return std::all_of(texts.begin(), texts.end(), [count](const TextRecord& t) {
        return t.anchor == kAnchorDrawing || t.anchor == kAnchorView || IsEntry(t.anchor, count);
    });
}

bool IndexesNameEntries(const GraphBody& body) {
    const int count = static_cast<int>(body.entries.size());
    if (body.labels.size() != body.entries.size() || !AnchorsNameEntries(body.texts, count) ||
        !AnchorsNameEntries(body.termTexts, count) || !AnchorsNameEntries(body.labels, count))
        return false;
    for (const PictureRecord& picture : body.pictures)
        if (picture.anchor != kNoAnchor && !IsEntry(picture.anchor, count))
            return false;
    // The first graph must be an entry, while the second may instead be one of the marks
    // kShadeAbove and kShadeBelow.
    for (const ShadeRecord& shade : body.shades)
        if (!IsEntry(shade.firstGraph, count) ||
            !(shade.second == kShadeAbove || shade.second == kShadeBelow ||
              IsEntry(shade.second, count)))
            return false;
    return true;
}

} // namespace

bool ReadGraphBody(ByteReader& in, std::uint32_t fileVersion, GraphBody& body) {
    if (!ReadDocSettings(in, body.settings) || !ReadEntries(in, fileVersion, body) ||
        !ReadAxisNames(in, body.axisNames) || !ReadOptionalBlocks(in, fileVersion, body))
        return false;
    return IndexesNameEntries(body) || Refuse(in);
}

void WriteTermTexts(ByteWriter& out, const TextList& termTexts, std::span<const TermRecord> table) {
    // The count is read back as a signed 16-bit number, so a longer list could not be read again;
    // it fails before a byte is written.
    if (termTexts.size() > static_cast<std::size_t>(INT16_MAX)) {
        out.Fail();
        return;
    }
    out.WriteU16(static_cast<std::uint16_t>(termTexts.size()));
    TermRecord fresh;
    fresh.Init();
    for (const TextRecord& text : termTexts) {
        text.Write(out);
        const int slot = text.kind - kTermKindBase;
        // The sign is tested before the cast. With two slots in the table, kind kTermKindBase + 2
        // names none and gets the fresh record, so each text is still followed by a full slot.
        const bool named = slot >= 0 && static_cast<std::size_t>(slot) < table.size();
        const TermRecord& terms = named ? table[static_cast<std::size_t>(slot)] : fresh;
        terms.WriteImage(out);
        terms.WriteStrings(out);
    }
}

// Reads into local lists and hands them over only at the end, so a failed read leaves the caller's
// lists as they were. A count of zero or below skips the loop and empties both.
bool ReadTermTexts(ByteReader& in, TextList& termTexts, std::vector<TermRecord>& slots) {
    const std::int16_t count = in.ReadI16();
    if (!in.Ok())
        return false;
    if (count > 0 && static_cast<std::size_t>(count) * kTermTextBytes > in.Remaining()) {
        in.Fail(ReadError::Truncated);
        return false;
    }
    TextList texts;
    std::vector<TermRecord> read;
    for (int k = 0; k < count; ++k) {
        TextRecord text;
        text.Read(in);
        TermRecord image;
        image.ReadImage(in);
        TermRecord slot;
        slot.Init();
        slot.CopyFrom(image);
        // Decimals from the file are forced into 0 to 15: 20 becomes 15 and -3 becomes 0.
        for (std::int32_t& d : slot.decimals)
            d = std::clamp(d, 0, kMaxTermDecimals);
        slot.ReadStrings(in);
        // Tested only after the whole record is read: texts from k = 51 on are dropped, but their
        // bytes must be consumed or the next block would start at the wrong place.
        if (static_cast<std::size_t>(k) >= kMaxTermTexts)
            continue;
        text.kind = static_cast<std::int16_t>(kTermKindBase + k);
        texts.push_back(std::move(text));
        read.push_back(std::move(slot));
    }
    if (!in.Ok())
        return false;
    RenumberTexts(texts);
    termTexts = std::move(texts);
    slots = std::move(read);
    return true;
}
