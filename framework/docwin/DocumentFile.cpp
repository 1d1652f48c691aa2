/*
 * Holds one document in memory on its way to or from disk. A save runs BeginWrite, Out and
 * CommitWrite; a load runs BeginRead, In and Close. Beginning either drops whatever was open. With
 * nothing open, Out and In return an idle stream set to fail, so callers need no null test.
 */
#include "framework/docwin/DocumentFile.h"

#include "base/Cp1252.h"
#include "base/FileIO.h"

std::filesystem::path PathFromText(std::string_view path) {
    const std::string utf8 = Cp1252ToUtf8(path);
    // The char8_t string makes path take the bytes as UTF-8; plain chars would be read in the
    // system code page on Windows.
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

bool FileIsReadable(std::string_view path) {
    if (path.empty())
        return false;
    return IsReadableRegularFile(PathFromText(path));
}

void DocumentFile::BeginWrite(std::string_view path) {
    Close();
    writing_.emplace();
    writing_->path = std::string(path);
}

ByteWriter& DocumentFile::Out() {
    if (writing_)
        return writing_->writer;
    // A new writer each time drops bytes left by earlier idle calls.
    idleWriter_ = ByteWriter();
    idleWriter_.Fail();
    return idleWriter_;
}

bool DocumentFile::CommitWrite() {
    if (!writing_)
        return false;
    const bool ok = writing_->writer.Ok() && !writing_->path.empty() &&
                    WriteFileReplacing(PathFromText(writing_->path), writing_->writer.Bytes());
    // The document is closed even when saving failed, so a retry starts again at BeginWrite.
    writing_.reset();
    return ok;
}

bool DocumentFile::BeginRead(std::string_view path) {
    Close();
    if (path.empty())
        return false;
    std::optional<std::vector<std::uint8_t>> bytes =
        ReadWholeFile(PathFromText(path), kMaxDocumentBytes);
    if (!bytes)
        return false;
    reading_.emplace();
    reading_->bytes = std::move(*bytes);
    // Built after the move, over the vector stored beside it.
    reading_->reader = ByteReader(reading_->bytes);
    return true;
}

ByteReader& DocumentFile::In() {
    if (reading_)
        return reading_->reader;
    idleReader_ = ByteReader(std::span<const std::uint8_t>());
    idleReader_.Fail(ReadError::Truncated);
    return idleReader_;
}

void DocumentFile::Close() {
    writing_.reset();
    reading_.reset();
}
