/*
 * Writes and reads the settings blocks in one fixed order, words, flags, reals, which both
 * functions must keep alike.
 */
#include "graphcore/DocSettings.h"

#include "base/ByteReader.h"
#include "base/ByteWriter.h"

void WriteDocSettings(ByteWriter& out, const DocSettings& settings) {
    for (std::uint16_t word : settings.words)
        out.WriteU16(word);
    for (std::uint8_t flag : settings.flags)
        out.WriteU8(flag);
    for (Real real : settings.reals)
        out.WriteReal(real);
}

bool ReadDocSettings(ByteReader& in, DocSettings& settings) {
    // Filled apart from the caller's record, so one check after the last read can still discard a
    // partial result.
    DocSettings read;
    for (std::uint16_t& word : read.words)
        word = in.ReadU16();
    for (std::uint8_t& flag : read.flags)
        flag = in.ReadU8();
    for (Real& real : read.reals)
        real = in.ReadReal();
    if (!in.Ok())
        return false;
    settings = read;
    return true;
}
