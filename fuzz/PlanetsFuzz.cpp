// A planets system read into a planets window, integrated and its orbits painted while a user
// presses A after a second and a half, saved and read back (fuzz/PaintedDocumentTarget.h).
#include "fuzz/PaintedDocumentTarget.h"
#include "planets/PlotXWin.h"

namespace {
PaintedDocumentTarget<TPlotXWin>* target = nullptr;
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    (void)argc;
    target = new PaintedDocumentTarget<TPlotXWin>((*argv)[0], "fuzz.qv2", "qv_planetsfuzz", ".qv2");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    target->Run(data, size);
    return 0;
}
