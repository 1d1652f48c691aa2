#pragma once
// The round trip of the document fuzz targets and of the tests that replay their inputs: the
// input's first byte picks the version of the header the window writes (1 to the current one),
// the rest is the body. A document that was read must save, and what was saved must read back;
// the fuzz targets abort when not.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

#include "base/ByteWriter.h"
#include "framework/graphbase/ZEBWin.h"

class DocumentRoundTrip {
public:
    enum class Outcome { Refused, RoundTripped, SaveFailed, ReadBackFailed };

    // The headers of every version of the window, and two files in a folder of this process.
    DocumentRoundTrip(TZEBWin& window, const std::string& prefix, const std::string& extension)
        : window_(window) {
        for (std::uint32_t version = 1; version <= kGraphWindowVersion; ++version) {
            ByteWriter out;
            window.Version = version;
            window.WriteSettingsHeader(out, 0);
            headers_.push_back(out.TakeBytes());
        }
        window.Version = kGraphWindowVersion;
        const std::filesystem::path dir =
            std::filesystem::temp_directory_path() / (prefix + "_" + std::to_string(getpid()));
        std::filesystem::create_directories(dir);
        input_ = (dir / ("in" + extension)).string();
        output_ = (dir / ("out" + extension)).string();
    }

    // Writes the input as a document and reads it into the window; false when it was refused.
    bool Read(const std::uint8_t* data, std::size_t size) {
        if (size == 0)
            return false;
        const auto& header = headers_[data[0] % headers_.size()];
        {
            std::ofstream file(input_, std::ios::binary | std::ios::trunc);
            file.write(reinterpret_cast<const char*>(header.data()),
                       static_cast<std::streamsize>(header.size()));
            file.write(reinterpret_cast<const char*>(data + 1),
                       static_cast<std::streamsize>(size - 1));
        }
        window_.FileData.FileName = input_;
        return window_.ReadDocument() == kErrNone;
    }

    // Reads the input; when it was read, afterRead runs on the window before the save and the
    // read back.
    template <typename AfterRead>
    Outcome Run(const std::uint8_t* data, std::size_t size, AfterRead afterRead) {
        if (!Read(data, size))
            return Outcome::Refused;
        afterRead();
        window_.FileData.FileName = output_;
        if (!window_.WriteBody())
            return Outcome::SaveFailed;
        if (window_.ReadDocument() != kErrNone)
            return Outcome::ReadBackFailed;
        return Outcome::RoundTripped;
    }

    // For the fuzz targets: a document that was read and did not come back is a fault.
    template <typename AfterRead>
    void RunOrAbort(const std::uint8_t* data, std::size_t size, AfterRead afterRead) {
        const Outcome outcome = Run(data, size, afterRead);
        if (outcome == Outcome::SaveFailed || outcome == Outcome::ReadBackFailed)
            std::abort();
    }

#ifdef QV_SOURCE_DIR
    // Every input of a folder of the source tree through Run, painted by afterRead, with its
    // outcome; none when the folder does not exist.
    template <typename AfterRead>
    std::vector<std::pair<std::filesystem::path, Outcome>> Replay(const char* folder,
                                                                  AfterRead afterRead) {
        std::vector<std::pair<std::filesystem::path, Outcome>> outcomes;
        const std::filesystem::path dir = std::filesystem::path(QV_SOURCE_DIR) / folder;
        if (!std::filesystem::is_directory(dir))
            return outcomes;
        for (const auto& entry : std::filesystem::directory_iterator(dir)) {
            std::ifstream in(entry.path(), std::ios::binary);
            const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
            outcomes.emplace_back(entry.path(), Run(bytes.data(), bytes.size(), afterRead));
        }
        return outcomes;
    }
#endif

private:
    TZEBWin& window_;
    std::vector<std::vector<std::uint8_t>> headers_; // by version - 1
    std::string input_;
    std::string output_;
};
