// An inventory entry in the graph document: its image, lists, texts and name together.
#include <gtest/gtest.h>

#include "base/ByteReader.h"
#include "base/ByteWriter.h"
#include "graphcore/MarkedPoint.h"
#include "graphcore/PlotEntryBlock.h"
#include "graphcore/PlotItem.h"
#include "tests/support/ByteWords.h"

namespace {

Bytes EntryBytes(const PlotItem& item, const ItemName& name) {
    ByteWriter out;
    WritePlotEntry(out, item, name);
    return out.TakeBytes();
}

Bytes Joined(Bytes a, const Bytes& b, const Bytes& c) {
    a.insert(a.end(), b.begin(), b.end());
    a.insert(a.end(), c.begin(), c.end());
    return a;
}

PlotItem Entry(std::int16_t type) {
    PlotItem item(type, 2, 50);
    // Every text is filled with its own number, so a text that is lost or swapped shows up.
    for (int k = 0; k < kFormulaCount; ++k)
        item.SetText(k, "f" + std::to_string(k));
    return item;
}

TEST(PlotEntryBlockTest, EntryRoundTripsWithListsTextsAndName) {
    PlotItem item = Entry(210);
    item.attached.emplace_back(210, -1, -1, -1, 0, 0, 1);
    item.attached.front().serial = 4;
    AddMarkedPoint(item.marks, 3, {1, 2, 0, 0}, 2, "Punkt");
    ItemName name;
    name.Set("Bahn");
    const Bytes bytes = EntryBytes(item, name);

    ByteReader in(bytes);
    PlotItem read;
    ItemName readName;
    ASSERT_TRUE(ReadPlotEntry(in, 23, kItemNameLength, read, readName));
    // Nothing may be left over, because the next entry of a document begins right after this one.
    EXPECT_TRUE(in.AtEnd());
    // This compares only the plain fields of the base; texts, attached items and marks are
    // compared one by one below.
    EXPECT_EQ(static_cast<const PlotFields&>(read), static_cast<const PlotFields&>(item));
    EXPECT_EQ(read.texts, item.texts);
    ASSERT_EQ(read.attached.size(), 1u);
    EXPECT_EQ(read.attached[0].serial, 4);
    EXPECT_EQ(read.marks, item.marks);
    EXPECT_EQ(readName, name);
}

TEST(PlotEntryBlockTest, ReadingPreparesTheEntryForItsType) {
    PlotItem polynomial = Entry(213);
    polynomial.points[2] = {3, 9, 0};
    static_cast<PlotFields&>(polynomial) = EntryImageFields(polynomial); // as a write packs it
    // Point k is packed as a pair from index 2k, so point 2 with x = 3 and y = 9 lands in the
    // places 4 and 5.
    EXPECT_EQ(polynomial.extraReals[4], 3);
    EXPECT_EQ(polynomial.extraReals[5], 9);

    PlotItem sequence = Entry(215);
    // Reading parses this list: four numbers give the count 4, and the last one, 16, lands in
    // reals[3].
    sequence.SetText(3, "1; 4; 9; 16");

    PlotItem implicit = Entry(204);
    implicit.restricted = 1;

    // The bytes are the same for both versions. Only the version passed to the reader differs, and
    // below 11 it clears the restriction of the implicit entry.
    for (int version : {10, 11}) {
        ItemName name;
        const Bytes bytes = Joined(EntryBytes(polynomial, name), EntryBytes(sequence, name),
                                   EntryBytes(implicit, name));
        ByteReader in(bytes);
        PlotItem read[3];
        // One reader serves all three entries, so each must take exactly its own bytes or the next
        // one fails.
        for (PlotItem& entry : read)
            ASSERT_TRUE(ReadPlotEntry(in, version, kItemNameLength, entry, name));
        EXPECT_TRUE(read[0].IsPolynomial());
        EXPECT_EQ(read[0].points.size(), 9u);
        EXPECT_EQ(read[0].extraReals[5], 9);
        EXPECT_EQ(read[1].linkedNumber, 4);
        EXPECT_EQ(read[1].reals[3], 16);
        EXPECT_EQ(read[2].arrowOption, 1);
        EXPECT_EQ(read[2].restricted, version < 11 ? 0 : 1) << version;
    }
}

TEST(PlotEntryBlockTest, ShortEntryIsRefusedAndChangesNothing) {
    ItemName name;
    name.Set("g");
    PlotItem item = Entry(201);
    AddMarkedPoint(item.marks, 3, {1, 2, 0, 0}, 2, "Punkt");
    const Bytes bytes = EntryBytes(item, name);

    PlotItem target = Entry(304);
    ItemName targetName;
    targetName.Set("alt");
    // Tries every cut, from no bytes at all to one byte short. The same target is used throughout,
    // so a change by any failed read would be noticed.
    for (std::size_t size = 0; size < bytes.size(); ++size) {
        ByteReader in(std::span(bytes.data(), size));
        EXPECT_FALSE(ReadPlotEntry(in, 23, kItemNameLength, target, targetName)) << size;
        EXPECT_EQ(target.type, 304) << size;
        EXPECT_EQ(target.texts[0], "f0") << size;
        EXPECT_EQ(targetName.text, "alt") << size;
    }
}

} // namespace
