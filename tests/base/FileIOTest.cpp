#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "base/FileIO.h"
#include "tests/support/TestFolder.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

class FileIOTest : public ::testing::Test {
protected:
    void SetUp() override { dir_ = FreshTestFolder("qv_fileio"); }
    void TearDown() override { fs::remove_all(dir_); }

    std::size_t EntriesInDir() const {
        return static_cast<std::size_t>(
            std::distance(fs::directory_iterator(dir_), fs::directory_iterator()));
    }

    fs::path dir_;
};

TEST_F(FileIOTest, WritesReplacesAndReadsBack) {
    const fs::path file = dir_ / "doc.qv2";
    ASSERT_TRUE(WriteFileReplacing(file, Bytes{1, 2, 3, 4, 5}));
    ASSERT_TRUE(WriteFileReplacing(file, Bytes{9, 8, 7}));
    EXPECT_EQ(ReadFileBytes(file), (Bytes{9, 8, 7}));
    EXPECT_EQ(ReadFileBytes(file, 2), (Bytes{9, 8}));
    EXPECT_EQ(EntriesInDir(), 1u);
    EXPECT_FALSE(ReadFileBytes(dir_ / "missing.qv2").has_value());
}

TEST_F(FileIOTest, FailedWriteLeavesNoTraceAndTheOldTarget) {
    EXPECT_FALSE(WriteFileReplacing(dir_ / "no" / "such" / "folder.qv2", Bytes{1}));
    const fs::path busy = dir_ / "busy";
    fs::create_directories(busy / "inside"); // a non-empty folder cannot be replaced
    EXPECT_FALSE(WriteFileReplacing(busy, Bytes{1, 2}));
    EXPECT_TRUE(fs::is_directory(busy / "inside"));
    EXPECT_EQ(EntriesInDir(), 1u);
}

// A file written in pieces appears only when committed; one given up leaves nothing.
TEST_F(FileIOTest, ReplacingFileAppearsOnlyWhenCommitted) {
    const fs::path file = dir_ / "bild.tex";
    {
        ReplacingFile abandoned(file);
        ASSERT_TRUE(abandoned.IsOpen());
        EXPECT_TRUE(abandoned.Write(Bytes{1, 2}));
    }
    EXPECT_EQ(EntriesInDir(), 0u);
    ReplacingFile written(file);
    EXPECT_TRUE(written.Write(Bytes{1, 2}) && written.Write(Bytes{3}));
    EXPECT_FALSE(fs::exists(file));
    ASSERT_TRUE(written.Commit());
    EXPECT_EQ(ReadFileBytes(file), (Bytes{1, 2, 3}));
    EXPECT_EQ(EntriesInDir(), 1u);
}

TEST_F(FileIOTest, FileLengthKeepsThePosition) {
    const fs::path file = dir_ / "five.bin";
    ASSERT_TRUE(WriteFileReplacing(file, Bytes{1, 2, 3, 4, 5}));
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(file.c_str(), "rb"),
                                                            &std::fclose);
    ASSERT_NE(f, nullptr);
    std::fseek(f.get(), 2, SEEK_SET);
    EXPECT_EQ(FileLength(f.get()), 5);
    EXPECT_EQ(std::ftell(f.get()), 2);
    EXPECT_EQ(FileLength(nullptr), -1);
}

} // namespace
