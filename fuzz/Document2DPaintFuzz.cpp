// A 2-D document read into a 2-D window, its graphs and overlays painted while a user presses A
// after a second and a half, saved and read back (fuzz/PaintedDocumentTarget.h).
#include "fuzz/PaintedDocumentTarget.h"
#include "plot2d/Plot2Win.h"

namespace {
PaintedDocumentTarget<TPlot2Win>* target = nullptr;
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    (void)argc;
    target = new PaintedDocumentTarget<TPlot2Win>((*argv)[0], "fuzz.qv2", "qv_doc2dfuzz", ".qv2");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    target->Run(data, size);
    return 0;
}
