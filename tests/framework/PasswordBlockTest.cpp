/*
 * Checks how the password and author texts of a document are turned into bytes and back. The
 * writer scrambles the password and writes each text with its length in front; the reader undoes
 * this and hands over the five texts together or not at all. Writer and reader share one length
 * limit, so what the writer accepts can be read again.
 */
#include <gtest/gtest.h>

#include "base/ByteReader.h"
#include "base/ByteWriter.h"
#include "framework/docwin/PasswordBlock.h"

namespace {

std::string EveryByte() {
    std::string text;
    // Zero is left out of the input, as scrambling must not produce it either.
    for (int c = 1; c <= 255; ++c)
        text += static_cast<char>(c);
    return text;
}

TEST(PasswordBlock, PowModMatchesRepeatedMultiplication) {
    EXPECT_EQ(PowMod(2, 10, 1000), 24);
    EXPECT_EQ(PowMod(250, 3, 251), 250); // (-1)^3
    EXPECT_EQ(PowMod(7, 0, 251), 1);
    // A negative exponent counts like 0 and gives 1.
    EXPECT_EQ(PowMod(7, -3, 251), 1);
}

TEST(PasswordBlock, ScrambleNeverMakesZeroAndUndoesItself) {
    const std::string plain = EveryByte();
    std::string text = plain;
    ScramblePassword(text, kScrambleWrite);
    EXPECT_NE(text, plain);
    EXPECT_EQ(text.find('\0'), std::string::npos);
    ScramblePassword(text, kScrambleRead);
    EXPECT_EQ(text, plain);
}

TEST(PasswordBlock, RoundTripKeepsEveryFieldAndStoresThePasswordScrambled) {
    PasswordBlock block{"Geheim\xE4\xFC"
                        "\xFF",
                        "Anna", "1.2.2024", "a@b.de", ""};
    ByteWriter out;
    ASSERT_TRUE(WritePasswordBlock(out, block));
    const std::vector<std::uint8_t>& bytes = out.Bytes();
    // The length takes two bytes, low byte first, and counts one more than the characters. The
    // text therefore starts at offset 2, and a stored length of 0 is invalid even for an empty
    // text.
    ASSERT_EQ(bytes[0], block.password.size() + 1);
    EXPECT_NE(std::string(bytes.begin() + 2, bytes.begin() + 2 + block.password.size()),
              block.password);

    ByteReader in(bytes);
    PasswordBlock read;
    ASSERT_TRUE(ReadPasswordBlock(in, read));
    EXPECT_EQ(read, block);
    EXPECT_TRUE(in.AtEnd());
}

TEST(PasswordBlock, RejectedBlocksLeaveTheTextsUnchanged) {
    ByteWriter good;
    WritePasswordBlock(good, {"pw", "a", "d", "e", "h"});
    const std::vector<std::uint8_t> full = good.Bytes();

    // The lengths in this block are consistent and the other texts are short, so the limit alone
    // can cause the refusal.
    ByteWriter oversized;
    oversized.WriteCountedString("pw");
    oversized.WriteCountedString(std::string(kPasswordFieldMax + 1, 'x'));
    for (int i = 0; i < 3; ++i)
        oversized.WriteCountedString("");

    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
    };
    // The huge length announces 65535 bytes where one follows.
    const Case cases[] = {
        {"truncated", std::vector<std::uint8_t>(full.begin(), full.end() - 1)},
        {"oversized", oversized.Bytes()},
        {"zero length", {0, 0}},
        {"huge length", {0xFF, 0xFF, 'a'}},
    };
    for (const Case& c : cases) {
        PasswordBlock block{"old", "Autor", "", "", ""};
        const PasswordBlock before = block;
        ByteReader in(c.bytes);
        EXPECT_FALSE(ReadPasswordBlock(in, block)) << c.name;
        EXPECT_EQ(block, before) << c.name;
    }
}

TEST(PasswordBlock, WriterRefusesATextTheReaderWouldReject) {
    ByteWriter out;
    EXPECT_FALSE(
        WritePasswordBlock(out, {"pw", std::string(kPasswordFieldMax + 1, 'x'), "", "", ""}));
    // The refusal also marks the writer as failed, so a caller that checks the output at the end
    // notices it.
    EXPECT_FALSE(out.Ok());
}

} // namespace
