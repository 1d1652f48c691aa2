// Reads arbitrary bytes as the body of a 3-D document into a hidden 3-D window: the first byte
// picks the version of the header put in front (1 to 23), the rest is the body. A document
// that was read, its derived entries rebuilt, must paint once into a bitmap (while a user
// presses A after a second and a half), save, and read back what it saved.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "fuzz/FuzzApplication.h"
#include "platform/DC.h"
#include "plot3d/Plot3Win.h"
#include "tests/drivers/TestSeam.h"
#include "tests/support/DocumentRoundTrip.h"
#include "tests/support/ImpatientUser.h"

namespace {

constexpr int kWidth = 400;
constexpr int kHeight = 300;

class TFuzzPlot3Win : public TPlot3Win {
public:
    TFuzzPlot3Win() : TPlot3Win(nullptr, "fuzz.qv3") {
        ReadSettingsFlag = false;
        WriteSettingsFlag = false;
    }
};

TFuzzPlot3Win* window = nullptr;
DocumentRoundTrip* roundTrip = nullptr;

// The picture pass into a white bitmap of the window's size.
void Paint(TPlot3Win& w) {
    TBitmap bitmap{kWidth, kHeight};
    TMemoryDC dc;
    dc.SelectObject(bitmap);
    dc.FillRect(TRect(0, 0, kWidth, kHeight), TBrush(RGB(255, 255, 255)));
    w.PaintGraphs(dc);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    (void)argc;
    StartFuzzApplication((*argv)[0]);
    testseam::SetCancelUnscriptedModals(true); // a message the read shows never waits
    window = new TFuzzPlot3Win;
    if (!window->Create())
        std::abort();
    window->MoveWindow(0, 0, kWidth, kHeight);
    window->SetupView();
    roundTrip = new DocumentRoundTrip(*window, "qv_doc3dfuzz", ".qv3");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    testseam::ClearMessageBoxes();
    const ImpatientUser user(*window);
    roundTrip->RunOrAbort(data, size, [] { Paint(*window); });
    return 0;
}
