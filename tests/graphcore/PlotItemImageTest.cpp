// The 547-byte file image of a graph entry: every field at its place, round trips, short data.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "base/ByteReader.h"
#include "base/ByteWriter.h"
#include "base/ExtendedReal.h"
#include "graphcore/PlotItem.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

struct FieldRow {
    std::size_t offset;
    std::function<void(PlotFields&)> set;
    Bytes expected;
};

Bytes LittleEndian(std::uint64_t v, std::size_t size) {
    Bytes b(size);
    for (std::size_t i = 0; i < size; ++i)
        b[i] = static_cast<std::uint8_t>(v >> (8 * i));
    return b;
}

Bytes RealBytes(Real x) {
    Bytes b(kRealBytes);
    EncodeReal(x, std::span<std::uint8_t, kRealBytes>(b.data(), kRealBytes));
    return b;
}

template <class T>
FieldRow Int(std::size_t offset, T PlotFields::*field, T value) {
    return {offset, [=](PlotFields& f) { f.*field = value; },
            LittleEndian(static_cast<std::make_unsigned_t<T>>(value), sizeof(T))};
}

FieldRow RealField(std::size_t offset, Real PlotFields::*field, Real value) {
    return {offset, [=](PlotFields& f) { f.*field = value; }, RealBytes(value)};
}

FieldRow PointField(std::size_t offset, Point3 PlotFields::*field, Real base) {
    const Point3 p{base + 0.1L, base + 0.2L, base + 0.3L};
    Bytes b = RealBytes(p.x);
    for (Real c : {p.y, p.z}) {
        const Bytes more = RealBytes(c);
        b.insert(b.end(), more.begin(), more.end());
    }
    return {offset, [=](PlotFields& f) { f.*field = p; }, b};
}

FieldRow ExtraReal(int k) {
    const Real value = 1000 + k / 3.0L;
    return {281 + 10 * static_cast<std::size_t>(k),
            [=](PlotFields& f) { f.extraReals[static_cast<std::size_t>(k)] = value; },
            RealBytes(value)};
}

std::vector<FieldRow> FieldTable() {
    using F = PlotFields;
    std::vector<FieldRow> rows = {
        Int<std::uint16_t>(0, &F::type, 0xA1B2),
        Int<std::int16_t>(2, &F::derivedKind, -77),
        Int<std::int16_t>(4, &F::firstSource, 0x0304),
        Int<std::int16_t>(6, &F::secondSource, -2),
        Int<std::int16_t>(8, &F::entryCount, 0x0506),
        Int<std::uint16_t>(10, &F::entryWord, 0xF0E1),
        Int<std::int16_t>(12, &F::density, -3),
        Int<std::int16_t>(14, &F::fieldRows, 0x0708),
        Int<std::int16_t>(16, &F::fieldKind, 0x090A),
        Int<std::int16_t>(18, &F::fieldMarkLength, 0x0B0C),
        Int<std::uint16_t>(20, &F::surfaceColour, 0x0D0E),
        Int<std::uint16_t>(22, &F::surfaceColour2, 0x0F10),
        Int<std::int16_t>(24, &F::typeSetting, 0x1112),
        Int<std::int16_t>(26, &F::typeMode, 0x1314),
        Int<std::int16_t>(28, &F::typeWord, 0x1516),
        Int<std::int16_t>(30, &F::arrowSizeLess10, -9),
        Int<std::int16_t>(32, &F::typeChoice, 0x1718),
        Int<std::int16_t>(34, &F::gridColour, 0x191A),
        Int<std::int16_t>(36, &F::linkedNumber, 0x1B1C),
        Int<std::int16_t>(38, &F::tangentYLetter, 0x1D1E),
        Int<std::int16_t>(40, &F::familyLetter, 0x1F20),
        Int<std::int16_t>(42, &F::familySteps, -20),
        Int<std::uint16_t>(44, &F::initCount, 0x2122),
        Int<std::uint8_t>(46, &F::familyOn, 0x31),
        Int<std::uint8_t>(47, &F::fixedInterval, 0x32),
        Int<std::uint8_t>(48, &F::visible, 0x33),
        Int<std::uint8_t>(49, &F::pointOption, 0x34),
        Int<std::uint8_t>(50, &F::restricted, 0x35),
        Int<std::uint8_t>(51, &F::checkOption, 0x36),
        Int<std::uint8_t>(52, &F::boundsOn, 0x37),
        Int<std::uint8_t>(53, &F::autonomous, 0x38),
        Int<std::uint8_t>(54, &F::optionByte, 0x39),
        Int<std::uint8_t>(55, &F::altMode, 0x3A),
        Int<std::uint8_t>(56, &F::paramOption, 0x3B),
        Int<std::uint8_t>(57, &F::periodic, 0x3C),
        Int<std::uint8_t>(58, &F::arrowOption, 0x3D),
        Int<std::uint8_t>(59, &F::polynomial, 0x3E),
        Int<std::uint8_t>(60, &F::polarOption, 0x3F),
        RealField(61, &F::typeReal, 0.2L),
        RealField(71, &F::familyMin, -1.25L),
        RealField(81, &F::familyMax, 7.0L / 3),
        RealField(91, &F::intervalFrom, -5.5L),
        RealField(101, &F::intervalTo, 11.0L / 7),
        Int<std::int16_t>(111, &F::meshDivisions1, 0x4142),
        Int<std::int16_t>(113, &F::meshDivisions2, 0x4344),
        Int<std::int16_t>(115, &F::thirdCount, 0x4546),
        Int<std::int16_t>(117, &F::curvePoints1, 0x4748),
        Int<std::int16_t>(119, &F::curvePoints2, 0x494A),
        RealField(121, &F::rangeMin1, -3.5L),
        RealField(131, &F::rangeMin2, -4.5L),
        RealField(141, &F::rangeMax1, 13.0L / 3),
        RealField(151, &F::rangeMax2, 17.0L / 3),
        PointField(161, &F::boxMin, 10),
        PointField(191, &F::boxMax, 20),
        PointField(221, &F::box2Min, 30),
        PointField(251, &F::box2Max, 40),
        {461,
         [](PlotFields& f) {
             f.pen = {0x5152, 0x5354, -2};
         },
         Bytes{0x52, 0x51, 0x54, 0x53, 0xFE, 0xFF}},
    };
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
    std::vector<FieldRow> rows = FieldTable();
    std::sort(rows.begin(), rows.end(),
              [](const FieldRow& a, const FieldRow& b) { return a.offset < b.offset; });
    // The rows tile the field part of the image without gap or overlap; the rest is zero.
    std::size_t next = 0;
    for (const FieldRow& row : rows) {
        EXPECT_EQ(row.offset, next);
        next = row.offset + row.expected.size();
    }
    EXPECT_EQ(next, 467u);

    PlotFields all;
    for (const FieldRow& row : rows) {
        PlotFields one;
        row.set(one);
        row.set(all);
        const Bytes image = ImageOf(one);
        ASSERT_EQ(image.size(), kPlotItemBytes);
        Bytes expected(kPlotItemBytes, 0);
        std::copy(row.expected.begin(), row.expected.end(), expected.begin() + row.offset);
        EXPECT_EQ(image, expected) << "field at offset " << row.offset;
    }

    const Bytes image = ImageOf(all);
    PlotFields read;
    ByteReader in(image);
    ASSERT_TRUE(ReadPlotItemImage(in, read));
    EXPECT_TRUE(in.AtEnd());
    EXPECT_EQ(read, all);
}

TEST(PlotItemImageTest, ShortImageIsRefusedAndChangesNothing) {
    PlotItem source(304, 7, 50);
    source.rangeMax1 = 6.25L;
    const Bytes image = ImageOf(source);

    PlotItem target(201, 3, 40);
    const PlotFields before = target;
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
    ASSERT_EQ(out.Size(), kItemNameBytes);
    EXPECT_EQ(out.Bytes().back(), 0);

    // A stored name without a terminator is cut to 20 characters.
    const std::string stored(30, 'x');
    ByteReader in(std::span(reinterpret_cast<const std::uint8_t*>(stored.data()), stored.size()));
    ItemName read;
    ASSERT_TRUE(ReadItemName(in, 30, read));
    EXPECT_EQ(read.text, std::string(20, 'x'));
    EXPECT_FALSE(ReadItemName(in, 1, read));
    EXPECT_EQ(read.text, std::string(20, 'x'));
}

} // namespace
