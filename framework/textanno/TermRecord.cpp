/*
 * Fills, copies and counts a term record and stores it in two separate parts, the fixed image and
 * the strings. The stored fields carry no tags, so each reader must take them in exactly the order
 * and width its writer uses.
 */
#include "framework/textanno/TermRecord.h"

#include <algorithm>

#include "base/ByteReader.h"
#include "base/ByteWriter.h"

namespace {
constexpr std::size_t kLinkBytes = 16;
}

void TermRecord::Init() {
    strings.fill("0");
    flags = {1, 0, 0, 0, 0};
    shownCount = 0;
    hyphenCode = 0;
    decimals.fill(3);
    reserved.fill(0);
}

void TermRecord::Free() {
    for (std::string& s : strings)
        std::string().swap(s);
}

void TermRecord::CopyFrom(const TermRecord& other) {
    decimals = other.decimals;
    flags = other.flags;
    hyphenCode = other.hyphenCode;
    reserved = other.reserved;
    // Counted from the flags copied above, so they must be assigned first: flags {1, 0, 1, 1, 0}
    // give 2, since the name flag is not a term.
    shownCount = CountShown();
}

std::int32_t TermRecord::CountShown() const {
    return static_cast<std::int32_t>(
        std::count_if(flags.begin(), flags.begin() + kTermCount, [](auto f) { return f != 0; }));
}

// The sizes add up to the fixed image: 16 link bytes + 5 flags + 8 for count and hyphen code + 12
// for decimals + 40 reserved = 81.
void TermRecord::WriteImage(ByteWriter& out) const {
    out.WriteZeros(kLinkBytes);
    for (std::uint8_t f : flags)
        out.WriteU8(f);
    out.WriteI32(shownCount);
    out.WriteI32(hyphenCode);
    for (std::int32_t d : decimals)
        out.WriteI32(d);
    for (std::int32_t r : reserved)
        out.WriteI32(r);
}

void TermRecord::ReadImage(ByteReader& in) {
    in.Skip(kLinkBytes);
    for (std::uint8_t& f : flags)
        f = in.ReadU8();
    shownCount = in.ReadI32();
    hyphenCode = in.ReadI32();
    for (std::int32_t& d : decimals)
        d = in.ReadI32();
    for (std::int32_t& r : reserved)
        r = in.ReadI32();
}

void TermRecord::WriteStrings(ByteWriter& out) const {
    for (const std::string& s : strings)
        out.WriteFixedText(s, kStringSize);
}

void TermRecord::ReadStrings(ByteReader& in) {
    for (std::string& s : strings)
        s = in.ReadFixedText(kStringSize);
}
