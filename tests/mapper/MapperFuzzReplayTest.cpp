// The mapper fuzzer's inputs replayed the way its target runs them: read into the domain window
// of a pair in the plane the first byte's lowest bit picks, both windows painted, saved and read
// back. Its seeds make the whole round trip; the inputs it flagged once
// (fuzz/regressions/mapper/) are refused with the program's error or make the round trip, and
// none of them crashes or hangs.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "graphcore/PlotWin.h"
#include "platform/Run.h"
#include "tests/mapper/MapperPair.h"
#include "tests/support/DocumentRoundTrip.h"
#include "tests/support/ImpatientUser.h"
#include "tests/support/MapperUser.h"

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
            MapperUser user(*pair.domain, *pair.range);
            for (auto& [path, outcome] : roundTrip.Replay(folder, [&] { user.PaintBoth(Paint); }))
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
    static void Paint(TPlotWin& w) {
        TBitmap bitmap{kPairWidth, kPairHeight};
        TMemoryDC dc;
        dc.SelectObject(bitmap);
        if (w.PaintGraphs(dc) == 0)
            w.PaintOverlays(dc);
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

// The fuzzer's document whose curve the range window maps sample by sample for many seconds.
std::vector<std::uint8_t> SlowRangeDocument() {
    std::ifstream in(QV_SOURCE_DIR "/fuzz/regressions/mapper/range-curve-redrawn-while-read",
                     std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Opening a slow document is one command of the user, as from the menu (no run around it): a
// single press of A while it is read ends the drawing of both windows of the pair, also the
// paints that waited for the reading, and what was read stays.
TEST_F(MapperFuzzReplay, OnePressEndsTheReadingInBothWindows) {
    using Clock = std::chrono::steady_clock;
    constexpr auto kGrace = std::chrono::milliseconds(1500); // a loaded machine, the sanitizers
    constexpr int kPressMs = 300;
    const std::vector<std::uint8_t> bytes = SlowRangeDocument();
    ASSERT_FALSE(bytes.empty());
    const bool complexPlane = (bytes[0] & 1) != 0;
    const MapperPair pair = OpenByCommand(complexPlane ? kCmMapZ : kCmMapXy);
    DocumentRoundTrip document(*pair.domain, "qv_mapperonepress", complexPlane ? ".maz" : ".ma2");
    testseam::PostKeyAfter(*pair.domain, 'A', kPressMs);
    const auto start = Clock::now();
    ASSERT_TRUE(document.Read(bytes.data(), bytes.size()));
    // The windows' paints; a drawing in them would run for a minute and more, and a second press
    // ends it only so that the test fails soon.
    testseam::PostKeyAfter(*pair.domain, 'A', 2 * (kPressMs + kGrace.count()));
    PumpWaitingMessages();
    EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(kPressMs) + kGrace);
    testseam::CancelKeyAfter();
    EXPECT_GE(pair.domain->Inventory.Count(), 2) << "the document read stays";
    EXPECT_TRUE(MessagesIdle()) << "the press was taken, no run is left open";
    ClosePair(pair);
}

// A document whose curve the range window maps sample by sample for many seconds (a finding of
// the fuzzer). While it is read, a user presses A in the domain window: the press ends the range
// window's drawing at once. Then a single press while the domain window draws ends both that
// drawing and the range window's paint, which the domain window's poll let run inside it.
TEST_F(MapperFuzzReplay, APressInTheDomainEndsTheRangeDrawingOfASlowDocument) {
    using Clock = std::chrono::steady_clock;
    constexpr auto kGrace = std::chrono::milliseconds(1500); // a loaded machine, the sanitizers
    constexpr int kPressMs = 300;
    const std::vector<std::uint8_t> bytes = SlowRangeDocument();
    ASSERT_FALSE(bytes.empty());
    const bool complexPlane = (bytes[0] & 1) != 0;
    const MapperPair pair = OpenByCommand(complexPlane ? kCmMapZ : kCmMapXy);
    DocumentRoundTrip document(*pair.domain, "qv_mapperabort", complexPlane ? ".maz" : ".ma2");
    {
        const ImpatientUser user(*pair.domain);
        const auto start = Clock::now();
        ASSERT_TRUE(document.Read(bytes.data(), bytes.size()));
        EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(kPatienceMs) + kGrace);
    }
    pair.range->InvalidateLayer(kGraphLayer);
    pair.range->Invalidate(false);
    {
        const TRun busy(*pair.domain); // as in its paint handler
        testseam::PostKeyAfter(*pair.domain, 'A', kPressMs);
        const auto start = Clock::now();
        pair.domain->Redraw(true);
        EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(kPressMs) + kGrace);
        EXPECT_TRUE(pair.range->LayerValid(kGraphLayer)) << "the range window painted meanwhile";
        testseam::CancelKeyAfter();
        MSG unread;
        EXPECT_FALSE(PeekMessage(unread, nullptr, WM_KEYDOWN, WM_KEYDOWN, PM_REMOVE))
            << "the press was taken";
    }
    ClosePair(pair);
}

} // namespace
