#pragma once
// A painting fuzz target's inputs replayed the way the target runs them: each is read into a
// graph window, its graphs and overlays painted while a user presses A after a second and a half,
// saved and read back. The seeds (documents the window wrote) make the whole round trip; the
// inputs the target flagged once are refused with the program's error or make the round trip, and
// none of them crashes or hangs.
#include <gtest/gtest.h>

#include <cstddef>

#include "tests/drivers/TestSeam.h"
#include "tests/graphcore/DrawingWindow.h"
#include "tests/support/DocumentRoundTrip.h"
#include "tests/support/ImpatientUser.h"

template <class Window>
void ExpectPaintedReplay(Window& window, const char* tempName, const char* seeds,
                         const char* regressions, std::size_t leastSeeds) {
    using Outcome = DocumentRoundTrip::Outcome;
    auto replay = [&](const char* folder) {
        DocumentRoundTrip roundTrip(window, tempName, ".qv2");
        return roundTrip.Replay(folder, [&] {
            const ImpatientUser user(window);
            PlotCanvas canvas;
            if (window.PaintGraphs(canvas.dc) == 0)
                window.PaintOverlays(canvas.dc);
        });
    };
    testseam::SetCancelUnscriptedModals(true);
    const auto made = replay(seeds);
    EXPECT_GE(made.size(), leastSeeds);
    for (const auto& [path, outcome] : made)
        EXPECT_EQ(outcome, Outcome::RoundTripped) << path;
    for (const auto& [path, outcome] : replay(regressions))
        EXPECT_TRUE(outcome == Outcome::Refused || outcome == Outcome::RoundTripped) << path;
    testseam::SetCancelUnscriptedModals(false);
}
