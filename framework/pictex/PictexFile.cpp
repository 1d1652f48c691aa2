/*
 * Turns the gathered text into bytes and commits the file only after the write succeeded.
 */
#include "framework/pictex/PictexFile.h"

#include <cstdint>
#include <span>
#include <string>

bool PictexFile::Commit() {
    // A stream that failed while gathering may lack text, so nothing is written.
    if (!text_)
        return false;
    const std::string text = std::move(text_).str();
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    return file_.Write(std::span(bytes, text.size())) && file_.Commit();
}
