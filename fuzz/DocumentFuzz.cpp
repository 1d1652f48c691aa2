// Reads arbitrary bytes as the body of a graph document into a graph window: the first byte
// picks the version of the header put in front (1 to 23), the rest is the body. A document
// that was read must save, and what was saved must read back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "fuzz/FuzzApplication.h"
#include "graphcore/Plot11Win.h"
#include "tests/support/DocumentRoundTrip.h"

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

DocumentRoundTrip* roundTrip = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    (void)argc;
    StartFuzzApplication((*argv)[0]);
    auto* window = new TFuzzPlotWin;
    if (!window->Create())
        std::abort();
    roundTrip = new DocumentRoundTrip(*window, "qv_docfuzz", ".qv2");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    roundTrip->RunOrAbort(data, size, [] {});
    return 0;
}
