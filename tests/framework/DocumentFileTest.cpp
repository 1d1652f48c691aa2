/*
 * Exercises the document file that collects output in memory and puts it on disk at the commit. A
 * write runs from BeginWrite through Out to CommitWrite, a read from BeginRead through In, and one
 * object serves both in turn. The tests use a fresh folder each, so they can also count its
 * entries to see that a failed write leaves nothing behind.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "base/FileIO.h"
#include "framework/docwin/DocumentFile.h"
#include "tests/support/ByteWords.h"
#include "tests/support/TestFolder.h"

namespace {

namespace fs = std::filesystem;

class DocumentFileTest : public ::testing::Test {
protected:
    void SetUp() override { dir_ = FreshTestFolder("qv_docfile"); }
    void TearDown() override { fs::remove_all(dir_); }
    std::string Path(const char* name) const { return (dir_ / name).string(); }

    fs::path dir_;
    DocumentFile file_;
};

TEST_F(DocumentFileTest, CommitReplacesTheTargetAndReadingGivesItBack) {
    const std::string path = Path("doc.qv2");
    ASSERT_TRUE(WriteFileReplacing(path, Bytes{9, 9}));
    file_.BeginWrite(path);
    file_.Out().WriteU16(0x1234);
    file_.Out().WriteCountedString("abc");
    // The target starts with different bytes, so an early write would show up here.
    EXPECT_EQ(ReadFileBytes(path), (Bytes{9, 9})); // nothing on disk before the commit
    ASSERT_TRUE(file_.CommitWrite());
    EXPECT_FALSE(file_.IsWriting());

    ASSERT_TRUE(file_.BeginRead(path));
    std::string text;
    EXPECT_EQ(file_.In().ReadU16(), 0x1234);
    EXPECT_TRUE(file_.In().ReadCountedString(text, 255));
    EXPECT_EQ(text, "abc");
    // Reaching the end shows that the file holds just the two values written, with nothing before,
    // between or after them.
    EXPECT_TRUE(file_.In().AtEnd());
}

TEST_F(DocumentFileTest, FailedWriteKeepsTheOldFile) {
    const std::string path = Path("doc.qv2");
    ASSERT_TRUE(WriteFileReplacing(path, Bytes{1, 2, 3}));
    file_.BeginWrite(path);
    file_.Out().WriteU8(7);
    // A writer that has failed makes the commit fail, even though a byte was accepted before.
    file_.Out().Fail();
    EXPECT_FALSE(file_.CommitWrite());
    file_.BeginWrite(path);
    file_.Out().WriteU8(7);
    file_.Close(); // dropped without a commit
    // Close ends the write, so a later commit has nothing to store and reports failure.
    EXPECT_FALSE(file_.CommitWrite());
    EXPECT_EQ(ReadFileBytes(path), (Bytes{1, 2, 3}));
    // One entry means that no temporary file stays next to the document.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);

    file_.BeginWrite(Path("missing/doc.qv2"));
    EXPECT_FALSE(file_.CommitWrite());
}

TEST_F(DocumentFileTest, NothingOpenMeansFailingReaderAndWriter) {
    EXPECT_FALSE(file_.BeginRead(Path("missing.qv2")));
    EXPECT_FALSE(file_.BeginRead(dir_.string()));
    EXPECT_FALSE(file_.BeginRead(""));
    EXPECT_FALSE(file_.IsReading());
    // With nothing open, In and Out can still be called: the access itself marks the reader or
    // writer as failed instead of crashing.
    file_.In().ReadU8();
    EXPECT_FALSE(file_.In().Ok());
    file_.Out().WriteU8(1);
    EXPECT_FALSE(file_.Out().Ok());
    EXPECT_FALSE(FileIsReadable(Path("missing.qv2")));
    EXPECT_FALSE(FileIsReadable(dir_.string()));
}

TEST_F(DocumentFileTest, PathsAreWindows1252Texts) {
    // The byte FC is ü in Windows-1252. The check through a UTF-8 path proves that the name on
    // disk is the real Unicode one, not the raw byte.
    const std::string name = Path("") + "M\xFC"
                                        "ller.qv2"; // "Müller.qv2"
    file_.BeginWrite(name);
    file_.Out().WriteU8(5);
    ASSERT_TRUE(file_.CommitWrite());
    EXPECT_TRUE(fs::exists(dir_ / fs::path(u8"Müller.qv2")));
    EXPECT_TRUE(FileIsReadable(name));
}

} // namespace
