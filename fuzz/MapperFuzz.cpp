// Reads arbitrary bytes as the body of a mapper document into the domain window of a mapper
// pair (the first byte picks the version of the header put in front, 1 to 23; its lowest bit the
// plane), paints both windows, saves it and reads back what it saved; a user presses A every second
// and a half while it is read, in each window while it is painted and while it is read back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "fuzz/FuzzApplication.h"
#include "fuzz/FuzzPicture.h"
#include "mapper/Dom2Win.h"
#include "mapper/Ran2Win.h"
#include "tests/support/DocumentRoundTrip.h"
#include "tests/support/MapperUser.h"

namespace {

class TFuzzDom2Win : public TDom2Win {
public:
    explicit TFuzzDom2Win(bool complexPlane)
        : TDom2Win(nullptr, complexPlane ? "fuzz.maz" : "fuzz.ma2", complexPlane) {
        ReadSettingsFlag = false;
        WriteSettingsFlag = false;
    }
};

class TFuzzRan2Win : public TRan2Win {
public:
    explicit TFuzzRan2Win(TDom2Win& domain) : TRan2Win(nullptr, "Bildebene", domain) {
        WriteSettingsFlag = false;
    }
};

struct Pair {
    TFuzzDom2Win* domain = nullptr;
    TFuzzRan2Win* range = nullptr;
    DocumentRoundTrip* roundTrip = nullptr;
};

Pair pairs[2]; // the real plane, the complex plane

Pair MakePair(bool complexPlane) {
    Pair p;
    p.domain = new TFuzzDom2Win(complexPlane);
    p.range = new TFuzzRan2Win(*p.domain);
    ShowForFuzzing(*p.domain);
    ShowForFuzzing(*p.range);
    p.roundTrip = new DocumentRoundTrip(*p.domain, complexPlane ? "qv_mazfuzz" : "qv_ma2fuzz",
                                        complexPlane ? ".maz" : ".ma2");
    return p;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    (void)argc;
    StartFuzzApplication((*argv)[0]);
    testseam::SetCancelUnscriptedModals(true);
    pairs[0] = MakePair(false);
    pairs[1] = MakePair(true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    testseam::ClearMessageBoxes();
    const Pair& p = pairs[data[0] & 1];
    MapperUser user(*p.domain, *p.range);
    p.roundTrip->RunOrAbort(data, size, [&] { user.PaintBoth(PaintPicture); });
    return 0;
}
