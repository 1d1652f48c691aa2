// The planets fuzzer's inputs replayed the way its target runs them: read into a planets window,
// integrated while its orbits are painted, saved and read back. Its seeds make the whole round
// trip; the inputs it flagged once (fuzz/regressions/planets/) are refused with the program's
// error or make the round trip, and none of them crashes or hangs.
#include <gtest/gtest.h>

#include "platform/TestSeam.h"
#include "tests/planets/PlanetsWindow.h"
#include "tests/support/DocumentRoundTrip.h"
#include "tests/support/ImpatientUser.h"

namespace {

class PlanetsFuzzReplay : public PlanetsWindowTest {
protected:
    using Outcome = DocumentRoundTrip::Outcome;
    auto Replay(const char* folder) {
        DocumentRoundTrip roundTrip(*w_, "qv_replayplanets", ".qv2");
        return roundTrip.Replay(folder, [&] {
            const ImpatientUser user(*w_); // presses A after a second and a half
            PlotCanvas canvas;
            if (w_->PaintGraphs(canvas.dc) == 0)
                w_->PaintOverlays(canvas.dc);
        });
    }
};

TEST_F(PlanetsFuzzReplay, SeedsMakeTheRoundTripAndFlaggedInputsAreRefusedOrMakeIt) {
    testseam::SetCancelUnscriptedModals(true);
    const auto seeds = Replay("fuzz/seeds-planets");
    EXPECT_GE(seeds.size(), 3u);
    for (const auto& [path, outcome] : seeds)
        EXPECT_EQ(outcome, Outcome::RoundTripped) << path;
    for (const auto& [path, outcome] : Replay("fuzz/regressions/planets"))
        EXPECT_TRUE(outcome == Outcome::Refused || outcome == Outcome::RoundTripped) << path;
    testseam::SetCancelUnscriptedModals(false);
}

} // namespace
