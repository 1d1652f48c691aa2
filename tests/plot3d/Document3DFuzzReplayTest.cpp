// The 3-D document fuzzer's inputs replayed the way its target runs them: read into a 3-D
// window, painted once, saved and read back. Its seeds (documents the window wrote) must make
// the whole round trip; the inputs it flagged once (fuzz/regressions/document3d/) are refused
// with the program's error or make the round trip, and nothing of it may crash or hang.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/plot3d/Plot3Window.h"
#include "tests/support/DocumentRoundTrip.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::uint8_t> Bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class Document3DFuzzReplay : public Plot3WindowTest {
protected:
    using Outcome = DocumentRoundTrip::Outcome;
    // Every input of the folder with its outcome; each painted into a canvas when it was read.
    std::vector<std::pair<fs::path, Outcome>> Replay(const char* folder) {
        DocumentRoundTrip roundTrip(*w_, dir_.string() + "/replay", ".qv3");
        std::vector<std::pair<fs::path, Outcome>> outcomes;
        for (const auto& entry : fs::directory_iterator(fs::path(QV_SOURCE_DIR) / folder)) {
            const std::vector<std::uint8_t> bytes = Bytes(entry.path());
            testseam::ClearMessageBoxes();
            const Outcome outcome = roundTrip.Run(bytes.data(), bytes.size(), [&] {
                PlotCanvas canvas;
                w_->PaintGraphs(canvas.dc);
            });
            outcomes.emplace_back(entry.path(), outcome);
        }
        return outcomes;
    }
};

TEST_F(Document3DFuzzReplay, SeedsMakeTheRoundTrip) {
    const auto outcomes = Replay("fuzz/seeds-document3d");
    EXPECT_GE(outcomes.size(), 6u);
    for (const auto& [path, outcome] : outcomes)
        EXPECT_EQ(outcome, Outcome::RoundTripped) << path;
}

TEST_F(Document3DFuzzReplay, FlaggedInputsAreRefusedOrMakeTheRoundTrip) {
    const auto outcomes = Replay("fuzz/regressions/document3d");
    EXPECT_GT(outcomes.size(), 0u);
    for (const auto& [path, outcome] : outcomes)
        EXPECT_TRUE(outcome == Outcome::Refused || outcome == Outcome::RoundTripped) << path;
}

} // namespace
