#pragma once
// The one open file of a document window. Writing collects the bytes in memory and replaces
// the target only when the whole document was written (a temporary file beside it renamed
// over it), so a failed save keeps the old file. Reading loads the whole file and reads it
// through a ByteReader, which trusts no count or length from the file.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/ByteReader.h"
#include "base/ByteWriter.h"

// The file-system path of a program path (Windows-1252 bytes).
std::filesystem::path PathFromText(std::string_view path);

// The longest file read as a document: more than any document of the kinds written here can
// hold (a few record blocks of at most 32,767 records), so a longer file is none of them.
inline constexpr std::size_t kMaxDocumentBytes = std::size_t{256} << 20;

// True when the path names a regular file that can be opened for reading (a FIFO, a device or
// a folder is not; the check never waits).
bool FileIsReadable(std::string_view path);

class DocumentFile {
public:
    // Starts a document for the path; any earlier open file is closed first.
    void BeginWrite(std::string_view path);
    bool IsWriting() const { return writing_.has_value(); }
    // The writer of the document being written (a writer that fails if none is open).
    ByteWriter& Out();
    // Puts the written bytes in place of the target. False, with the target untouched, when no
    // document was begun, the writer failed or the file could not be written.
    bool CommitWrite();

    // Loads the file; false when it is not a regular file, is longer than kMaxDocumentBytes or
    // cannot be read (nothing is then open).
    bool BeginRead(std::string_view path);
    bool IsReading() const { return reading_.has_value(); }
    // The reader of the loaded file (an empty one that fails if none is open).
    ByteReader& In();

    // Drops whatever is open without writing anything.
    void Close();

private:
    struct Writing {
        std::string path;
        ByteWriter writer;
    };
    struct Reading {
        // A constructor of its own: clang 14 does not see a nested class with member
        // initialisers as default-constructible inside the enclosing class.
        Reading() : reader(std::span<const std::uint8_t>()) {}
        std::vector<std::uint8_t> bytes;
        ByteReader reader;
    };
    std::optional<Writing> writing_;
    std::optional<Reading> reading_;
    ByteWriter idleWriter_;
    ByteReader idleReader_{std::span<const std::uint8_t>()};
};
