// The mapper fuzzer's inputs replayed the way its target runs them: read into the domain window
// of a pair in the plane the first byte's lowest bit picks, both windows painted, saved and read
// back. Its seeds make the whole round trip; the inputs it flagged once
// (fuzz/regressions/mapper/) are refused with the program's error or make the round trip, and
// none of them crashes or hangs.
#include <gtest/gtest.h>

#include <filesystem>

#include "graphcore/PlotWin.h"
#include "tests/mapper/MapperPair.h"
#include "tests/support/DocumentRoundTrip.h"
#include "tests/support/ImpatientUser.h"

namespace {

class MapperFuzzReplay : public MapperPairTest {
protected:
    using Outcome = DocumentRoundTrip::Outcome;
    // The inputs of the folder whose first byte picks the plane, through that plane's pair.
    std::vector<std::pair<std::filesystem::path, Outcome>> Replay(const char* folder) {
        std::vector<std::pair<std::filesystem::path, Outcome>> all;
        for (const bool complexPlane : {false, true}) {
            const MapperPair pair = OpenByCommand(complexPlane ? kCmMapZ : kCmMapXy);
            DocumentRoundTrip roundTrip(*pair.domain, "qv_replaymapper",
                                        complexPlane ? ".maz" : ".ma2");
            for (auto& [path, outcome] : roundTrip.Replay(folder, [&] { Paint(pair); }))
                if (PlaneOf(path) == complexPlane)
                    all.emplace_back(path, outcome);
            ClosePair(pair);
        }
        return all;
    }
    static bool PlaneOf(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return (in.get() & 1) != 0;
    }
    static void Paint(const MapperPair& pair) {
        for (TPlotWin* w : {static_cast<TPlotWin*>(pair.domain), static_cast<TPlotWin*>(pair.range)}) {
            const ImpatientUser user(*w); // presses A after a second and a half
            TBitmap bitmap{kPairWidth, kPairHeight};
            TMemoryDC dc;
            dc.SelectObject(bitmap);
            if (w->PaintGraphs(dc) == 0)
                w->PaintOverlays(dc);
        }
    }
};

TEST_F(MapperFuzzReplay, SeedsMakeTheRoundTripAndFlaggedInputsAreRefusedOrMakeIt) {
    const auto seeds = Replay("fuzz/seeds-mapper");
    EXPECT_GE(seeds.size(), 4u);
    for (const auto& [path, outcome] : seeds)
        EXPECT_EQ(outcome, Outcome::RoundTripped) << path;
    for (const auto& [path, outcome] : Replay("fuzz/regressions/mapper"))
        EXPECT_TRUE(outcome == Outcome::Refused || outcome == Outcome::RoundTripped) << path;
}

} // namespace
