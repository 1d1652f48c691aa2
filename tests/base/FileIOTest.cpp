#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "base/FileIO.h"
#include "tests/support/HangGuard.h"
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

// Only regular files are read: a FIFO (also behind a link), a device, standard input or a
// folder is refused at once, neither waiting for a writer nor reading without end.
TEST_F(FileIOTest, OnlyRegularFilesAreRead) {
    const fs::path fifo = dir_ / "x.qv2";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    fs::create_symlink(fifo, dir_ / "link.qv2");
    const HangGuard guard(20);
    for (const fs::path& path : {fifo, dir_ / "link.qv2", fs::path("/dev/zero"),
                                 fs::path("/dev/stdin"), dir_, dir_ / "missing.qv2"}) {
        EXPECT_FALSE(IsReadableRegularFile(path)) << path;
        EXPECT_FALSE(ReadFileBytes(path, 4).has_value()) << path;
        EXPECT_FALSE(ReadWholeFile(path, 1 << 20).has_value()) << path;
    }
    const fs::path file = dir_ / "doc.qv2";
    ASSERT_TRUE(WriteFileReplacing(file, Bytes{1, 2, 3}));
    fs::create_symlink(file, dir_ / "doclink.qv2");
    EXPECT_TRUE(IsReadableRegularFile(dir_ / "doclink.qv2"));
    EXPECT_EQ(ReadWholeFile(dir_ / "doclink.qv2", 3), (Bytes{1, 2, 3}));
}

// A whole file is read only when it is no longer than its format allows.
TEST_F(FileIOTest, WholeFileLongerThanAllowedIsRefused) {
    const fs::path file = dir_ / "doc.qv2";
    ASSERT_TRUE(WriteFileReplacing(file, Bytes(1000, 7)));
    EXPECT_EQ(ReadWholeFile(file, 1000), Bytes(1000, 7));
    EXPECT_FALSE(ReadWholeFile(file, 999).has_value());
    EXPECT_EQ(ReadFileBytes(file, 10), Bytes(10, 7));
}

// Replacing a file keeps its permissions; a link stays a link and the file it names gets the
// new bytes, also through a relative link and a link to a file not yet there.
TEST_F(FileIOTest, ReplacingKeepsPermissionsAndLinks) {
    const fs::path file = dir_ / "doc.qv2";
    for (const fs::perms perms : {fs::perms::owner_read | fs::perms::group_read,
                                  fs::perms::owner_read | fs::perms::owner_write |
                                      fs::perms::group_read | fs::perms::group_write}) {
        ASSERT_TRUE(WriteFileReplacing(file, Bytes{1}));
        fs::permissions(file, perms);
        ASSERT_TRUE(WriteFileReplacing(file, Bytes{2}));
        EXPECT_EQ(fs::status(file).permissions(), perms);
        EXPECT_EQ(ReadFileBytes(file), Bytes{2});
        fs::permissions(file, fs::perms::owner_all);
    }
    fs::create_directories(dir_ / "sub");
    const fs::path absolute = dir_ / "absolute.qv2";
    const fs::path relative = dir_ / "sub" / "relative.qv2";
    const fs::path dangling = dir_ / "dangling.qv2";
    fs::create_symlink(file, absolute);
    fs::create_symlink("../doc.qv2", relative);
    fs::create_symlink("later.qv2", dangling);
    std::uint8_t next = 3;
    for (const fs::path& link : {absolute, relative, dangling}) {
        ASSERT_TRUE(WriteFileReplacing(link, Bytes{next})) << link;
        EXPECT_TRUE(fs::is_symlink(link)) << link;
        EXPECT_EQ(ReadFileBytes(link), Bytes{next}) << link;
        ++next;
    }
    EXPECT_EQ(ReadFileBytes(file), Bytes{4});
    EXPECT_EQ(ReadFileBytes(dir_ / "later.qv2"), Bytes{5});
    EXPECT_EQ(EntriesInDir(), 5u); // doc, later, sub and two links: no temporary file left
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
