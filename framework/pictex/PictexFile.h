#pragma once
// The .tex file of a running export. The text gathers in memory; Commit puts it in place of
// the target through a temporary file beside it, so that a failed export leaves no partial
// file under the chosen name and an existing file as it was.
#include <filesystem>
#include <ostream>
#include <sstream>

#include "base/FileIO.h"

class PictexFile {
public:
    // Creates the temporary file beside the target; IsOpen() is false when the folder does
    // not take it.
    explicit PictexFile(const std::filesystem::path& target) : file_(target) {}
    bool IsOpen() const { return file_.IsOpen(); }
    std::ostream& Out() { return text_; }
    // Writes the text and replaces the target; false, the target untouched, when any write
    // failed.
    bool Commit();

private:
    ReplacingFile file_;
    std::ostringstream text_;
};
