#pragma once
// Checks a record's file image field by field: a table gives each field's offset, a value to
// set and the bytes that value must give. The rows must tile the image's field part, each
// field alone must change exactly its own bytes, and the image of all fields reads back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/ByteReader.h"
#include "base/ByteWriter.h"
#include "base/ExtendedReal.h"
#include "base/PenRecord.h"
#include "base/SpaceGeometry.h"
#include "tests/support/ByteWords.h"

template <class R>
struct FieldRow {
    std::size_t offset;
    std::function<void(R&)> set;
    Bytes expected;
};

inline Bytes LittleEndian(std::uint64_t v, std::size_t size) {
    Bytes b(size);
    for (std::size_t i = 0; i < size; ++i)
        b[i] = static_cast<std::uint8_t>(v >> (8 * i));
    return b;
}

inline Bytes RealBytes(Real x) {
    Bytes b(kRealBytes);
    EncodeReal(x, std::span<std::uint8_t, kRealBytes>(b.data(), kRealBytes));
    return b;
}

inline Bytes Joined(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// A text field of `size` bytes: the characters, then zeros.
inline Bytes TextBytes(std::string_view text, std::size_t size) {
    Bytes b(size, 0);
    std::copy(text.begin(), text.end(), b.begin());
    return b;
}

template <class R, class T>
FieldRow<R> Int(std::size_t offset, T R::*field, T value) {
    return {offset, [=](R& r) { r.*field = value; },
            LittleEndian(static_cast<std::make_unsigned_t<T>>(value), sizeof(T))};
}

template <class R>
FieldRow<R> RealField(std::size_t offset, Real R::*field, Real value) {
    return {offset, [=](R& r) { r.*field = value; }, RealBytes(value)};
}

template <class R>
FieldRow<R> PointField(std::size_t offset, Point3 R::*field, Real base) {
    const Point3 p{base + 0.1L, base + 0.2L, base + 0.3L};
    return {offset, [=](R& r) { r.*field = p; },
            Joined({RealBytes(p.x), RealBytes(p.y), RealBytes(p.z)})};
}

template <class R>
FieldRow<R> PenField(std::size_t offset, PenSpec R::*field) {
    return {offset,
            [=](R& r) {
                r.*field = {0x5152, 0x5354, -2};
            },
            Bytes{0x52, 0x51, 0x54, 0x53, 0xFE, 0xFF}};
}

// `blank` writes an image of zeros; `write(out, record)` and `read(in, record)` are the image
// functions under test.
template <class R, class Write, class Read>
void ExpectLayout(std::vector<FieldRow<R>> rows, const R& blank, std::size_t fieldBytes,
                  std::size_t imageBytes, Write write, Read read) {
    const auto imageOf = [&](const R& record) {
        ByteWriter out;
        write(out, record);
        return out.TakeBytes();
    };
    ASSERT_EQ(imageOf(blank), Bytes(imageBytes, 0));

    std::sort(rows.begin(), rows.end(),
              [](const FieldRow<R>& a, const FieldRow<R>& b) { return a.offset < b.offset; });
    std::size_t next = 0;
    for (const FieldRow<R>& row : rows) {
        EXPECT_EQ(row.offset, next) << "gap or overlap before offset " << row.offset;
        next = row.offset + row.expected.size();
    }
    EXPECT_EQ(next, fieldBytes);

    R all = blank;
    for (const FieldRow<R>& row : rows) {
        R one = blank;
        row.set(one);
        row.set(all);
        Bytes expected(imageBytes, 0);
        std::copy(row.expected.begin(), row.expected.end(), expected.begin() + row.offset);
        EXPECT_EQ(imageOf(one), expected) << "field at offset " << row.offset;
    }

    const Bytes image = imageOf(all);
    ByteReader in(image);
    R back = blank;
    ASSERT_TRUE(read(in, back));
    EXPECT_TRUE(in.AtEnd());
    EXPECT_EQ(imageOf(back), image);
}
