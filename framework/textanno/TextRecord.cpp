/*
 * Stores text records and keeps their lists numbered. Numbers are positions, so they are
 * reassigned after a removal and after reading instead of being trusted from the document. Reading
 * builds a separate list that replaces the caller's only on success.
 */
#include "framework/textanno/TextRecord.h"

#include <limits>

#include "base/ByteReader.h"
#include "base/ByteWriter.h"
#include "framework/docwin/FontSlots.h"

namespace {
constexpr std::size_t kTextLinkBytes = 4;
}

// The order is the stored format, with right and bottom between x and y; Read must match it field
// by field.
void TextRecord::Write(ByteWriter& out) const {
    out.WriteI16(number);
    out.WriteU8(transparent);
    out.WriteFixedText(text, kTextBytes);
    out.WriteU32(colour);
    out.WriteReal(x);
    out.WriteReal(right);
    out.WriteReal(bottom);
    out.WriteReal(y);
    WriteLogFont(out, font);
    out.WriteI16(pointSize);
    out.WriteZeros(kTextLinkBytes);
    out.WriteI16(anchor);
    out.WriteU8(shown);
    out.WriteI16(kind);
}

void TextRecord::Read(ByteReader& in) {
    number = in.ReadI16();
    transparent = in.ReadU8();
    text = in.ReadFixedText(kTextBytes);
    colour = in.ReadU32();
    x = in.ReadReal();
    right = in.ReadReal();
    bottom = in.ReadReal();
    y = in.ReadReal();
    font = ReadLogFont(in);
    pointSize = in.ReadI16();
    in.Skip(kTextLinkBytes);
    anchor = in.ReadI16();
    shown = in.ReadU8();
    kind = in.ReadI16();
}

void RenumberTexts(TextList& list, int first) {
    for (TextRecord& r : list)
        r.number = static_cast<std::int16_t>(first++);
}

void RemoveText(TextList& list, int number) {
    for (auto it = list.begin(); it != list.end(); ++it) {
        // With numbers 0, 1, 2, removing 1 leaves two records numbered 0 and 1; a number above the
        // last removes nothing. The loop must stop after the erase, which invalidates the
        // iterator.
        if (it->number >= number) {
            list.erase(it);
            break;
        }
    }
    RenumberTexts(list);
}

void ToggleTexts(TextList& list) {
    if (list.empty())
        return;
    // The first record decides for the whole list, so a mixed list becomes uniform; the check for
    // an empty list guards front().
    const std::uint8_t shown = list.front().shown ? 0 : 1;
    for (TextRecord& r : list)
        r.shown = shown;
}

void WriteTexts(ByteWriter& out, const TextList& list) {
    // More than 32767 records do not fit the count, so the writer fails before anything of the
    // block is written.
    if (list.size() > static_cast<std::size_t>(std::numeric_limits<std::int16_t>::max())) {
        out.Fail();
        return;
    }
    out.WriteI16(static_cast<std::int16_t>(list.size()));
    for (const TextRecord& r : list)
        r.Write(out);
}

bool ReadTexts(ByteReader& in, bool keepShownFlags, TextList& out) {
    const std::int16_t count = in.ReadI16();
    TextList read;
    // A zero or negative count yields an empty list, and a reader error ends the loop early.
    for (int k = 0; k < count && in.Ok(); ++k) {
        TextRecord& r = read.emplace_back();
        r.Read(in);
        // The stored kind is dropped, so no record read here refers to a term slot.
        r.kind = kPlainText;
        if (!keepShownFlags)
            r.shown = 1;
    }
    if (!in.Ok())
        return false;
    RenumberTexts(read);
    out = std::move(read);
    return true;
}
