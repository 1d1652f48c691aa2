// File images of attached items (95 bytes), marked points (78) and shadings (37): every
// field at its place and size.
#include <gtest/gtest.h>

#include "graphcore/MarkedPoint.h"
#include "graphcore/PlotSubRec.h"
#include "graphcore/ShadeRecord.h"
#include "tests/graphcore/RecordLayout.h"

namespace {

TEST(RecordImagesTest, AttachedItemFields) {
    using S = PlotSubRec;
    // ExpectLayout asserts that the blank record writes zeros alone, so the end time and the
    // selectors are set to 0 first.
    PlotSubRec blank;
    blank.endTime = 0;
    blank.selectors = {0, 0, 0};
    // Values such as 0x1234, expected as 34 12, have unlike bytes, so a swapped byte order fails.
    std::vector<FieldRow<S>> rows = {
        PointField<S>(0, &S::start, 1),
        Int<S, std::int16_t>(30, &S::kind, 0x0D3),
        Int<S, std::uint8_t>(32, &S::recordEnd, 0x41),
        RealField<S>(33, &S::startTime, -0.75L),
        RealField<S>(43, &S::endTime, 10.0L / 3),
        Int<S, std::int16_t>(53, &S::method, 0x1234),
        Int<S, std::int16_t>(55, &S::paramSlot, 0x0506),
        RealField<S>(57, &S::paramValue, 2.0L / 7),
        RealField<S>(67, &S::step, 0.015625L),
        Int<S, std::int16_t>(77, &S::serial, 0x2021),
        PenField<S>(79, &S::pen),
    };
    // The selectors are elements of one array, which a pointer to member cannot single out, so
    // their rows are built by hand: -5, -6 and -7 at offsets 85, 87 and 89.
    for (int k = 0; k < 3; ++k) {
        const auto value = static_cast<std::int16_t>(-5 - k);
        rows.push_back({85 + 2 * static_cast<std::size_t>(k),
                        [=](S& s) { s.selectors[static_cast<std::size_t>(k)] = value; },
                        LittleEndian(static_cast<std::uint16_t>(value), 2)});
    }
    // The last selector ends at 89 + 2 = 91; the 4 bytes up to 95 belong to no field and must stay
    // zero.
    ExpectLayout(rows, blank, 91, kSubRecImageBytes, WriteSubRecImage, ReadSubRecImage);
}

TEST(RecordImagesTest, MarkedPointFields) {
    using M = MarkedPoint;
    // The rows need not be in file order, since ExpectLayout sorts them by offset before it looks
    // for gaps; the values appended below fill bytes 2 to 41.
    std::vector<FieldRow<M>> rows = {
        Int<M, std::uint16_t>(0, &M::kind, 0x0A0B),
        {42, [](M& m) { m.label = "Nullstelle"; }, TextBytes("Nullstelle", 30)},
        Int<M, std::int16_t>(72, &M::valueCount, 0x0304),
    };
    for (int k = 0; k < 4; ++k) {
        // Gives -1, -8/7, -9/7 and -10/7. The sevenths have no finite binary form, so they fill
        // the whole significand and expose a loss of precision.
        const Real value = -1 - k / 7.0L;
        rows.push_back({2 + 10 * static_cast<std::size_t>(k),
                        [=](M& m) { m.values[static_cast<std::size_t>(k)] = value; },
                        RealBytes(value)});
    }
    ExpectLayout(rows, MarkedPoint{}, 74, kMarkedPointBytes, WriteMarkedPointImage,
                 ReadMarkedPointImage);
}

TEST(RecordImagesTest, ShadeRecordFields) {
    using R = ShadeRecord;
    ShadeRecord blank;
    blank.second = 0;
    // The fields end at 27 + 2 = 29, and the remaining 8 of the 37 bytes must be zero.
    ExpectLayout(std::vector<FieldRow<R>>{Int<R, std::int16_t>(0, &R::firstGraph, 0x0102),
                                          Int<R, std::int16_t>(2, &R::second, -2),
                                          Int<R, std::int16_t>(4, &R::pattern, 0x0B0C),
                                          Int<R, std::uint8_t>(6, &R::bounded, 0x11),
                                          RealField<R>(7, &R::lowerBound, -1.5L),
                                          RealField<R>(17, &R::upperBound, 22.0L / 7),
                                          Int<R, std::int16_t>(27, &R::colour, 0x2122)},
                 blank, 29, kShadeRecordBytes, WriteShadeRecordImage, ReadShadeRecordImage);
}

TEST(RecordImagesTest, LabelIsCutToItsFieldAndTerminated) {
    MarkedPoint point;
    // 29 characters and a terminator fill the 30-byte field.
    point.SetLabel(std::string(40, 'L'));
    EXPECT_EQ(point.label, std::string(29, 'L'));

    // A stored label that fills its 30 bytes without a terminator keeps 29 characters.
    ByteWriter out;
    // SetLabel cannot produce a label without a terminator, so the label bytes, 42 to 71, are
    // overwritten in a finished image.
    WriteMarkedPointImage(out, MarkedPoint{});
    Bytes image = out.TakeBytes();
    std::fill(image.begin() + 42, image.begin() + 72, 'Q');
    ByteReader in(image);
    MarkedPoint read;
    ASSERT_TRUE(ReadMarkedPointImage(in, read));
    EXPECT_EQ(read.label, std::string(29, 'Q'));
}

} // namespace
