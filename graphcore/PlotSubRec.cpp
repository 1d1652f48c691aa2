/*
 * Copies attached items and carries them to and from a byte stream. The fixed fields travel as one
 * image, and the item's kind decides, on writing and on reading alike, whether texts follow it.
 * Trees are not stored, so an item that was read has to have its formulas compiled before they can
 * be evaluated. CopyFieldsFrom serves both the copy constructor and the reader, which fills a
 * temporary first and hands over its fields only when the whole image was read.
 */
#include "graphcore/PlotSubRec.h"

#include "base/ByteReader.h"
#include "base/ByteWriter.h"
#include "graphcore/RecordBlock.h"
#include "graphcore/RecordText.h"

namespace {

// The list link is kept in memory only; its 4 bytes are zero on file.
constexpr std::size_t kSubRecLinkBytes = 4;

void WriteItemWithTexts(ByteWriter& out, const PlotSubRec& item) {
    WriteSubRecImage(out, item);
    if (!item.IsTermItem())
        return;
    for (int k = 0; k < kTermTextCount; ++k) {
        // A term item without texts still writes four empty strings. The reader expects four after
        // each such image and would otherwise take the next item's bytes for text.
        const std::string_view text =
            item.texts ? (*item.texts)[static_cast<std::size_t>(k)] : std::string_view();
        out.WriteCountedString(CutText(text, kTermTextChars));
    }
}

// The kind just read tells whether texts follow. When a text fails, the item already has its new
// fields and perhaps some of its texts, so a caller must not use it after false.
bool ReadItemWithTexts(ByteReader& in, PlotSubRec& item) {
    if (!ReadSubRecImage(in, item))
        return false;
    if (!item.IsTermItem())
        return true;
    item.AllocTexts();
    for (std::string& text : *item.texts)
        if (!in.ReadCountedStringCut(text, kTermTextChars))
            return false;
    return true;
}

} // namespace

// The casts let callers pass -1 through the unsigned parameters: 65535 becomes -1 again, and a
// paramSlot of -1 fails the test for a positive slot.
PlotSubRec::PlotSubRec(std::uint16_t newKind, std::int16_t selectorX, std::int16_t selectorY,
                       std::int16_t selectorZ, std::uint16_t newMethod, std::uint16_t newParamSlot,
                       std::uint8_t newRecordEnd)
    : kind(static_cast<std::int16_t>(newKind)), recordEnd(newRecordEnd),
      method(static_cast<std::int16_t>(newMethod)),
      paramSlot(static_cast<std::int16_t>(newParamSlot)), pen{0, 0, 0}, selectors{selectorX,
                                                                                  selectorY,
                                                                                  selectorZ} {}

// The trees own their nodes, so each is cloned; CopyFieldsFrom covers neither texts nor trees.
PlotSubRec::PlotSubRec(const PlotSubRec& other) : texts(other.texts) {
    CopyFieldsFrom(other);
    for (std::size_t k = 0; k < trees.size(); ++k)
        trees[k] = CloneOwnedTree(other.trees[k]);
}

PlotSubRec& PlotSubRec::operator=(const PlotSubRec& other) {
    // The copy is complete before it is moved in, so an exception while cloning leaves this item
    // unchanged.
    if (this != &other)
        *this = PlotSubRec(other);
    return *this;
}

// A new stored field must be added here too, or it is lost both when an item is copied and when it
// is read.
void PlotSubRec::CopyFieldsFrom(const PlotSubRec& other) {
    start = other.start;
    kind = other.kind;
    recordEnd = other.recordEnd;
    startTime = other.startTime;
    endTime = other.endTime;
    method = other.method;
    paramSlot = other.paramSlot;
    paramValue = other.paramValue;
    step = other.step;
    serial = other.serial;
    pen = other.pen;
    selectors = other.selectors;
}

void PlotSubRec::AllocTexts() {
    // Replaces any texts the item already had, which is why SetText calls this only when there are
    // none.
    texts.emplace();
}

void PlotSubRec::SetText(int k, std::string_view text) {
    if (!texts)
        AllocTexts();
    // A k outside 0 to 3 throws std::out_of_range. The compiled tree k is not touched and still
    // belongs to the old text.
    texts->at(static_cast<std::size_t>(k)) = CutText(text, kTermTextChars);
}

// Reads method as an axis slot: 25 returns start.y. For items whose method names an integration
// method, such as 0 or 1, the result is 0.
Real PlotSubRec::CoordinateByLetter() const {
    switch (method) {
    case kAxisSlotX: return start.x;
    case kAxisSlotY: return start.y;
    case kAxisSlotZ: return start.z;
    default: return 0;
    }
}

// ReadSubRecImage must read the same fields in the same order and widths, and their sum must stay
// kSubRecImageBytes.
void WriteSubRecImage(ByteWriter& out, const PlotSubRec& item) {
    WritePoint3(out, item.start);
    out.WriteI16(item.kind);
    out.WriteU8(item.recordEnd);
    out.WriteReal(item.startTime);
    out.WriteReal(item.endTime);
    out.WriteI16(item.method);
    out.WriteI16(item.paramSlot);
    out.WriteReal(item.paramValue);
    out.WriteReal(item.step);
    out.WriteI16(item.serial);
    WritePen(out, item.pen);
    for (std::int16_t selector : item.selectors)
        out.WriteI16(selector);
    out.WriteZeros(kSubRecLinkBytes);
}

bool ReadSubRecImage(ByteReader& in, PlotSubRec& item) {
    PlotSubRec read;
    read.start = ReadPoint3(in);
    read.kind = in.ReadI16();
    read.recordEnd = in.ReadU8();
    read.startTime = in.ReadReal();
    read.endTime = in.ReadReal();
    read.method = in.ReadI16();
    read.paramSlot = in.ReadI16();
    read.paramValue = in.ReadReal();
    read.step = in.ReadReal();
    read.serial = in.ReadI16();
    read.pen = ReadPen(in);
    for (std::int16_t& selector : read.selectors)
        selector = in.ReadI16();
    in.Skip(kSubRecLinkBytes);
    // One test after the last field stands for all the reads above; until then only the temporary
    // has changed.
    if (!in.Ok())
        return false;
    item.CopyFieldsFrom(read);
    return true;
}

void WriteAttachedItems(ByteWriter& out, const std::vector<PlotSubRec>& items) {
    WriteRecordBlock(out, items, WriteItemWithTexts);
}

bool ReadAttachedItems(ByteReader& in, std::vector<PlotSubRec>& items) {
    return ReadRecordBlock(in, kSubRecImageBytes, items, ReadItemWithTexts);
}
