// The 547-byte file image of a graph entry: every field at its place, short data refused.
#include <gtest/gtest.h>

#include "graphcore/PlotItem.h"
#include "tests/graphcore/RecordLayout.h"

namespace {

using F = PlotFields;

// Checks that the byte image of a PlotFields record can be written and read back with each field
// at a fixed offset. FieldTable pairs an offset, a setter and the expected bytes for each field,
// ExtraReal supplies the rows of the numbered reals, and ExpectLayout gets the table together with
// the writer and the reader. ImageOf gives the other tests a complete image, which is then cut
// short to see that a refused read leaves its target alone. The last test does the same for the
// separate name record.
FieldRow<F> ExtraReal(int k) {
    // Each slot gets its own value, so exchanged slots cannot pass for each other: k = 1 gives
    // 1000.333..., k = 3 gives 1001.
    const Real value = 1000 + k / 3.0L;
    // A stored real takes ten bytes. Slot 0 starts at 281, right behind box2Max (251 plus three
    // reals), and k = 3 lands at 311.
    return {281 + 10 * static_cast<std::size_t>(k),
            [=](F& f) { f.extraReals[static_cast<std::size_t>(k)] = value; }, RealBytes(value)};
}

std::vector<FieldRow<F>> FieldTable() {
    // The test values differ from field to field. The one-byte options hold 0x31 to 0x3F instead
    // of 0 and 1, so an option that is swapped or reduced to a truth value does not match its row.
    std::vector<FieldRow<F>> rows = {
        Int<F, std::uint16_t>(0, &F::type, 0xA1B2),
        Int<F, std::int16_t>(2, &F::derivedKind, -77),
        Int<F, std::int16_t>(4, &F::firstSource, 0x0304),
        Int<F, std::int16_t>(6, &F::secondSource, -2),
        Int<F, std::int16_t>(8, &F::entryCount, 0x0506),
        Int<F, std::uint16_t>(10, &F::entryWord, 0xF0E1),
        Int<F, std::int16_t>(12, &F::density, -3),
        Int<F, std::int16_t>(14, &F::fieldRows, 0x0708),
        Int<F, std::int16_t>(16, &F::fieldKind, 0x090A),
        Int<F, std::int16_t>(18, &F::fieldMarkLength, 0x0B0C),
        Int<F, std::uint16_t>(20, &F::surfaceColour, 0x0D0E),
        Int<F, std::uint16_t>(22, &F::surfaceColour2, 0x0F10),
        Int<F, std::int16_t>(24, &F::typeSetting, 0x1112),
        Int<F, std::int16_t>(26, &F::typeMode, 0x1314),
        Int<F, std::int16_t>(28, &F::typeWord, 0x1516),
        Int<F, std::int16_t>(30, &F::arrowSizeLess10, -9),
        Int<F, std::int16_t>(32, &F::typeChoice, 0x1718),
        Int<F, std::int16_t>(34, &F::gridColour, 0x191A),
        Int<F, std::int16_t>(36, &F::linkedNumber, 0x1B1C),
        Int<F, std::int16_t>(38, &F::tangentYLetter, 0x1D1E),
        Int<F, std::int16_t>(40, &F::familyLetter, 0x1F20),
        Int<F, std::int16_t>(42, &F::familySteps, -20),
        Int<F, std::uint16_t>(44, &F::initCount, 0x2122),
        Int<F, std::uint8_t>(46, &F::familyOn, 0x31),
        Int<F, std::uint8_t>(47, &F::fixedInterval, 0x32),
        Int<F, std::uint8_t>(48, &F::visible, 0x33),
        Int<F, std::uint8_t>(49, &F::pointOption, 0x34),
        Int<F, std::uint8_t>(50, &F::restricted, 0x35),
        Int<F, std::uint8_t>(51, &F::checkOption, 0x36),
        Int<F, std::uint8_t>(52, &F::boundsOn, 0x37),
        Int<F, std::uint8_t>(53, &F::autonomous, 0x38),
        Int<F, std::uint8_t>(54, &F::optionByte, 0x39),
        Int<F, std::uint8_t>(55, &F::altMode, 0x3A),
        Int<F, std::uint8_t>(56, &F::paramOption, 0x3B),
        Int<F, std::uint8_t>(57, &F::periodic, 0x3C),
        Int<F, std::uint8_t>(58, &F::arrowOption, 0x3D),
        Int<F, std::uint8_t>(59, &F::polynomial, 0x3E),
        Int<F, std::uint8_t>(60, &F::polarOption, 0x3F),
        RealField<F>(61, &F::typeReal, 0.2L),
        RealField<F>(71, &F::familyMin, -1.25L),
        RealField<F>(81, &F::familyMax, 7.0L / 3),
        RealField<F>(91, &F::intervalFrom, -5.5L),
        RealField<F>(101, &F::intervalTo, 11.0L / 7),
        Int<F, std::int16_t>(111, &F::meshDivisions1, 0x4142),
        Int<F, std::int16_t>(113, &F::meshDivisions2, 0x4344),
        Int<F, std::int16_t>(115, &F::thirdCount, 0x4546),
        Int<F, std::int16_t>(117, &F::curvePoints1, 0x4748),
        Int<F, std::int16_t>(119, &F::curvePoints2, 0x494A),
        RealField<F>(121, &F::rangeMin1, -3.5L),
        RealField<F>(131, &F::rangeMin2, -4.5L),
        RealField<F>(141, &F::rangeMax1, 13.0L / 3),
        RealField<F>(151, &F::rangeMax2, 17.0L / 3),
        PointField<F>(161, &F::boxMin, 10),
        PointField<F>(191, &F::boxMax, 20),
        PointField<F>(221, &F::box2Min, 30),
        PointField<F>(251, &F::box2Max, 40),
        PenField<F>(461, &F::pen),
    };
    // These rows come after the pen's although their offsets lie before its 461, so the table is
    // not sorted by offset.
    for (int k = 0; k < kExtraRealCount; ++k)
        rows.push_back(ExtraReal(k));
    return rows;
}

Bytes ImageOf(const PlotFields& fields) {
    ByteWriter out;
    WritePlotItemImage(out, fields);
    return out.TakeBytes();
}

TEST(PlotItemImageTest, EveryFieldHasItsPlaceAndSize) {
    ExpectLayout(FieldTable(), PlotFields{}, 467, kPlotItemBytes, WritePlotItemImage,
                 ReadPlotItemImage);
}

TEST(PlotItemImageTest, ShortImageIsRefusedAndChangesNothing) {
    // Source and target differ in type, colour, count and rangeMax1, so even a partly applied
    // image would show in the comparison.
    PlotItem source(304, 7, 50);
    source.rangeMax1 = 6.25L;
    const Bytes image = ImageOf(source);

    PlotItem target(201, 3, 40);
    const PlotFields before = target;
    // No data at all, data that ends one byte before the 467 used in the layout test, and an image
    // lacking just its last byte must all be refused.
    for (std::size_t size : {std::size_t{0}, std::size_t{466}, kPlotItemBytes - 1}) {
        ByteReader in(std::span(image.data(), size));
        EXPECT_FALSE(ReadPlotItemImage(in, target)) << size;
        EXPECT_EQ(static_cast<const PlotFields&>(target), before) << size;
    }
}

TEST(PlotItemImageTest, ItemNameIsCutAndTerminated) {
    ItemName name;
    name.Set("abcdefghijklmnopqrstuvwxyz");
    EXPECT_EQ(name.text, "abcdefghijklmnopqrst");
    ByteWriter out;
    WriteItemName(out, name);
    EXPECT_EQ(out.Bytes(), TextBytes("abcdefghijklmnopqrst", kItemNameBytes));

    // A stored name without a terminator is cut to 20 characters.
    const Bytes stored(30, 'x');
    ByteReader in(stored);
    ItemName read;
    ASSERT_TRUE(ReadItemName(in, 30, read));
    EXPECT_EQ(read.text, std::string(20, 'x'));
    // A further read after the 30-byte one must fail and leave the name as it was.
    EXPECT_FALSE(ReadItemName(in, 1, read));
    EXPECT_EQ(read.text, std::string(20, 'x'));
}

} // namespace
