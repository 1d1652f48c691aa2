// The user-function block of a document: the 77-byte records, the round trip, and blocks
// that are truncated or hold values no writer produces.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "base/ByteReader.h"
#include "base/ByteWriter.h"
#include "formula/FormulaEngine.h"
#include "formula/UserFunctionBlock.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

void Store(FormulaEngine& w, const char* name, const char* text, std::uint16_t arguments) {
    w.userFunctions.Append(name, text, arguments);
}

// Reads the block and, when it was whole, gives its functions to the engine, as a document
// read does at its end.
bool ReadInto(FormulaEngine& w, ByteReader& in) {
    UserFunctionBlock block;
    if (!ReadUserFunctions(in, block))
        return false;
    AdoptUserFunctions(w, std::move(block));
    return true;
}

Bytes Written(const FormulaEngine& w) {
    ByteWriter out;
    WriteUserFunctions(w, out);
    EXPECT_TRUE(out.Ok());
    return out.TakeBytes();
}

// One record as the file holds it: text and name fields padded with the given byte.
void AppendRecord(Bytes& b, const std::string& text, const std::string& name,
                  std::uint16_t arguments, std::uint8_t pad = 0) {
    std::string textField = text, nameField = name;
    textField.resize(61, static_cast<char>(pad));
    nameField.resize(10, static_cast<char>(pad));
    b.insert(b.end(), textField.begin(), textField.end());
    b.insert(b.end(), nameField.begin(), nameField.end());
    b.push_back(static_cast<std::uint8_t>(arguments));
    b.push_back(static_cast<std::uint8_t>(arguments >> 8));
    b.insert(b.end(), {0xDE, 0xAD, 0xBE, 0xEF}); // the ignored link word
}

Bytes Block(std::int16_t count) {
    return {static_cast<std::uint8_t>(count), static_cast<std::uint8_t>(count >> 8)};
}

} // namespace

TEST(UserFunctionBlock, RecordsAre77BytesFieldByField) {
    FormulaEngine w;
    Store(w, "K", "X^3-X", 1);
    Store(w, "ABCDEFGHI", std::string(60, 'Y').c_str(), 2);
    const Bytes b = Written(w);
    ASSERT_EQ(b.size(), 2u + 2 * 77);
    EXPECT_EQ(b[0], 2);
    EXPECT_EQ(b[1], 0);
    EXPECT_EQ(std::string(b.begin() + 2, b.begin() + 7), "X^3-X");
    EXPECT_EQ(b[7], 0);
    EXPECT_EQ(b[2 + 61], 'K');
    EXPECT_EQ(b[2 + 62], 0);
    EXPECT_EQ(b[2 + 71], 1);
    EXPECT_EQ(b[2 + 72], 0);
    const std::size_t second = 2 + 77;
    EXPECT_EQ(b[second + 59], 'Y');
    EXPECT_EQ(b[second + 60], 0);
    EXPECT_EQ(std::string(b.begin() + second + 61, b.begin() + second + 70), "ABCDEFGHI");
    EXPECT_EQ(b[second + 71], 2);

    FormulaEngine back;
    Store(back, "OLD", "X", 1); // replaced by what is read
    ByteReader in(b);
    ASSERT_TRUE(ReadInto(back, in));
    EXPECT_TRUE(in.AtEnd());
    ASSERT_EQ(back.userFunctions.size(), 2u);
    for (std::size_t k = 0; k < 2; ++k) {
        EXPECT_EQ(back.userFunctions[k].name, w.userFunctions[k].name);
        EXPECT_EQ(back.userFunctions[k].text, w.userFunctions[k].text);
        EXPECT_EQ(back.userFunctions[k].argumentCount, w.userFunctions[k].argumentCount);
    }
}

TEST(UserFunctionBlock, ValuesNoWriterProducesAreTakenSafely) {
    Bytes b = Block(3);
    AppendRecord(b, "X+1", "F", 0);
    AppendRecord(b, "X*Y", "G", 7);
    // Fields without their zero byte are cut to 60 and 9 characters.
    AppendRecord(b, std::string(61, 'X'), std::string(10, 'H'), 2, 'Z');
    FormulaEngine w;
    ByteReader in(b);
    ASSERT_TRUE(ReadInto(w, in));
    ASSERT_EQ(w.userFunctions.size(), 3u);
    EXPECT_EQ(w.userFunctions[0].argumentCount, 1);
    EXPECT_EQ(w.userFunctions[1].argumentCount, 1);
    EXPECT_EQ(w.userFunctions[2].text, std::string(60, 'X'));
    EXPECT_EQ(w.userFunctions[2].name, std::string(9, 'H'));
    EXPECT_EQ(w.userFunctions[2].argumentCount, 2);

    // A count of zero or below reads nothing and leaves the rest of the data alone.
    for (std::int16_t count : {0, -1, -32768}) {
        Bytes none = Block(count);
        AppendRecord(none, "X", "F", 1);
        ByteReader r(none);
        ASSERT_TRUE(ReadInto(w, r)) << count;
        EXPECT_TRUE(w.userFunctions.empty());
        EXPECT_EQ(r.Position(), 2u);
    }
}

TEST(UserFunctionBlock, TruncatedBlocksAreErrors) {
    Bytes full = Block(2);
    AppendRecord(full, "X+1", "F", 1);
    AppendRecord(full, "X*Y", "G", 2);
    for (std::size_t size : {std::size_t{0}, std::size_t{1}, std::size_t{2}, std::size_t{78},
                             std::size_t{79}, full.size() - 1}) {
        FormulaEngine w;
        Store(w, "OLD", "X", 1);
        const Bytes cut(full.begin(), full.begin() + size);
        ByteReader in(cut);
        EXPECT_FALSE(ReadInto(w, in)) << size;
        EXPECT_FALSE(in.Ok());
        ASSERT_EQ(w.userFunctions.size(), 1u) << size; // the engine keeps its own
        EXPECT_EQ(w.userFunctions[0].name, "OLD");
    }
    // A count far beyond the data.
    Bytes huge = Block(32767);
    AppendRecord(huge, "X", "F", 1);
    UserFunctionBlock block;
    block.functions.push_back({"X", "KEPT", 1});
    ByteReader in(huge);
    EXPECT_FALSE(ReadUserFunctions(in, block));
    ASSERT_EQ(block.functions.size(), 1u);
    EXPECT_EQ(block.functions[0].name, "KEPT");
}

TEST(UserFunctionBlock, MoreFunctionsThanTheCountHoldsFailTheWriter) {
    FormulaEngine w;
    for (int k = 0; k < 32768; ++k)
        Store(w, "F", "X", 1);
    ByteWriter out;
    WriteUserFunctions(w, out);
    EXPECT_FALSE(out.Ok());
}
