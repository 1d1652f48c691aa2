// The 2-D painting fuzzer's inputs replayed the way its target runs them: read into a 2-D window,
// its graphs and overlays painted, saved and read back.
#include <gtest/gtest.h>

#include "tests/graphcore/PaintedReplay.h"
#include "tests/plot2d/Plot2Window.h"

namespace {

using Document2DFuzzReplay = Plot2WindowTest;

TEST_F(Document2DFuzzReplay, SeedsMakeTheRoundTripAndFlaggedInputsAreRefusedOrMakeIt) {
    ExpectPaintedReplay(*w_, "qv_replay2d", "fuzz/seeds-document2d", "fuzz/regressions/document2d",
                        4);
}

} // namespace
