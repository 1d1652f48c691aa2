// The 2-D painting fuzzer's inputs replayed the way its target runs them: read into a 2-D window,
// its graphs and overlays painted while a user presses A after a second and a half, saved and
// read back. Its seeds (documents the window wrote)
// make the whole round trip; the inputs it flagged once (fuzz/regressions/document2d/) are
// refused with the program's error or make the round trip, and none of them crashes or hangs.
#include <gtest/gtest.h>

#include "tests/plot2d/Plot2Window.h"
#include "tests/support/DocumentRoundTrip.h"
#include "tests/support/ImpatientUser.h"

namespace {

class Document2DFuzzReplay : public Plot2WindowTest {
protected:
    using Outcome = DocumentRoundTrip::Outcome;
    auto Replay(const char* folder) {
        DocumentRoundTrip roundTrip(*w_, "qv_replay2d", ".qv2");
        return roundTrip.Replay(folder, [&] {
            const ImpatientUser user(*w_); // presses A after a second and a half
            PlotCanvas canvas;
            if (w_->PaintGraphs(canvas.dc) == 0)
                w_->PaintOverlays(canvas.dc);
        });
    }
};

TEST_F(Document2DFuzzReplay, SeedsMakeTheRoundTripAndFlaggedInputsAreRefusedOrMakeIt) {
    testseam::SetCancelUnscriptedModals(true);
    const auto seeds = Replay("fuzz/seeds-document2d");
    EXPECT_GE(seeds.size(), 4u);
    for (const auto& [path, outcome] : seeds)
        EXPECT_EQ(outcome, Outcome::RoundTripped) << path;
    for (const auto& [path, outcome] : Replay("fuzz/regressions/document2d"))
        EXPECT_TRUE(outcome == Outcome::Refused || outcome == Outcome::RoundTripped) << path;
    testseam::SetCancelUnscriptedModals(false);
}

} // namespace
