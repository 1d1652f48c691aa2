// Reads arbitrary bytes as the body of a graph document into a graph window: the first byte
// picks the version of the header put in front (1 to 23), the rest is the body. A document
// that was read must save, and what was saved must read back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "base/ByteWriter.h"
#include "fuzz/FuzzApplication.h"
#include "graphcore/Plot11Win.h"

namespace {

class TFuzzPlotWin : public TPlot11Win {
public:
    TFuzzPlotWin() : TPlot11Win(nullptr, "fuzz.qv2") {
        KindId = kKind2D;
        ReadSettingsFlag = false;
        WriteSettingsFlag = false;
        HasNotes = true;
    }
};

TFuzzPlotWin* window = nullptr;
std::vector<std::vector<std::uint8_t>> headers; // by version - 1
std::string input;
std::string output;

void WriteFile(const std::string& path, const std::uint8_t* header, std::size_t headerSize,
               const std::uint8_t* body, std::size_t bodySize) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(header), static_cast<std::streamsize>(headerSize));
    file.write(reinterpret_cast<const char*>(body), static_cast<std::streamsize>(bodySize));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    StartFuzzApplication((*argv)[0]);
    window = new TFuzzPlotWin;
    if (!window->Create())
        std::abort();
    for (std::uint32_t version = 1; version <= kGraphWindowVersion; ++version) {
        ByteWriter out;
        window->Version = version;
        window->WriteSettingsHeader(out, 0);
        headers.push_back(out.TakeBytes());
    }
    window->Version = kGraphWindowVersion;
    const std::string dir =
        (std::filesystem::temp_directory_path() / ("qv_docfuzz_" + std::to_string(getpid())))
            .string();
    std::filesystem::create_directories(dir);
    input = dir + "/in.qv2";
    output = dir + "/out.qv2";
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const auto& header = headers[data[0] % headers.size()];
    WriteFile(input, header.data(), header.size(), data + 1, size - 1);
    window->FileData.FileName = input;
    if (window->ReadDocument() != kErrNone)
        return 0;
    window->FileData.FileName = output;
    if (!window->WriteBody())
        std::abort(); // a document that was read must save
    if (window->ReadDocument() != kErrNone)
        std::abort(); // and what was saved must read back
    return 0;
}
