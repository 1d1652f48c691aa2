// The planets fuzzer's inputs replayed the way its target runs them: read into a planets window,
// integrated while its orbits are painted, saved and read back.
#include <gtest/gtest.h>

#include "tests/graphcore/PaintedReplay.h"
#include "tests/planets/PlanetsWindow.h"

namespace {

using PlanetsFuzzReplay = PlanetsWindowTest;

TEST_F(PlanetsFuzzReplay, SeedsMakeTheRoundTripAndFlaggedInputsAreRefusedOrMakeIt) {
    ExpectPaintedReplay(*w_, "qv_replayplanets", "fuzz/seeds-planets", "fuzz/regressions/planets",
                        3);
}

} // namespace
