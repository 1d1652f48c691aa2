#pragma once
// Blocks of records in the graph document: a 16-bit count, then the records in list order.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/ByteReader.h"
#include "base/ByteWriter.h"

// The largest count a block holds: the count is read as a signed 16-bit number.
inline constexpr std::size_t kMaxBlockRecords = 32767;

// A list longer than kMaxBlockRecords fails the writer and writes nothing.
template <class Records, class WriteOne>
void WriteRecordBlock(ByteWriter& out, const Records& records, WriteOne writeOne) {
    if (records.size() > kMaxBlockRecords) {
        out.Fail();
        return;
    }
    out.WriteU16(static_cast<std::uint16_t>(records.size()));
    for (const auto& record : records)
        writeOne(out, record);
}

// Reads the count and the records (each of at least minBytes). A negative count is malformed
// and a count whose records cannot fit in the remaining data is truncated: both fail the
// reader before anything is read. On failure `records` stays as it was.
template <class Record, class ReadOne>
bool ReadRecordBlock(ByteReader& in, std::size_t minBytes, std::vector<Record>& records,
                     ReadOne readOne) {
    const std::int16_t count = in.ReadI16();
    if (!in.Ok())
        return false;
    if (count < 0) {
        in.Fail(ReadError::Malformed);
        return false;
    }
    if (static_cast<std::size_t>(count) * minBytes > in.Remaining()) {
        in.Fail(ReadError::Truncated);
        return false;
    }
    std::vector<Record> read;
    read.reserve(static_cast<std::size_t>(count));
    for (std::int16_t i = 0; i < count; ++i) {
        Record record;
        if (!readOne(in, record))
            return false;
        read.push_back(std::move(record));
    }
    records = std::move(read);
    return true;
}
