// The program on a high-density screen (the LiveAtRatio runs set QT_SCALE_FACTOR to 1.5 and 2):
// a dialog keeps its layout, its controls at their places times the ratio in device pixels and
// whole, and a 2-D curve and the 3-D window's axes reach the screen drawn in device pixels, not
// as the ratio-1 picture with its pixels enlarged.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "tests/live/LiveProgram.h"
#include "tests/live/ScreenChecks.h"

namespace {

struct RatioCase {
    const char* factor; // QT_SCALE_FACTOR
    double ratio;
    int period; // device pixels in which the logical pixels' blocks repeat
    const char* name;
};

bool ScreenAt(const RatioCase& c) {
    const char* factor = std::getenv("QT_SCALE_FACTOR");
    return factor && std::string(factor) == c.factor;
}

// Aligned 2 x 2 blocks of device pixels that changed between two pictures of one area: wholly,
// and in part. A picture drawn at the logical resolution and doubled changes whole blocks only.
struct BlockChanges {
    int whole = 0;
    int part = 0;
};

BlockChanges ChangedBlocks(const live::Pixels& before, const live::Pixels& after) {
    BlockChanges out;
    for (int y = 0; y + 1 < after.height; y += 2)
        for (int x = 0; x + 1 < after.width; x += 2) {
            int changed = 0;
            for (int j = 0; j < 2; ++j)
                for (int i = 0; i < 2; ++i)
                    changed += before.At(x + i, y + j) != after.At(x + i, y + j);
            out.whole += changed == 4;
            out.part += changed > 0 && changed < 4;
        }
    return out;
}

// Neighbouring device pixels, one of them drawn, that differ in the picture after drawing, at
// the places of each phase of the period across (x) and down (y): the fewest over the phases.
// A picture drawn at the logical resolution and enlarged has a phase at which the pairs lie in
// one logical pixel's block and never differ; a picture drawn in device pixels has none.
int FewestSplitPairs(const live::Pixels& before, const live::Pixels& after, int period,
                     bool across) {
    int fewest = -1;
    for (int phase = 0; phase < period; ++phase) {
        int split = 0;
        for (int y = 0; y + 1 < after.height; ++y)
            for (int x = 0; x + 1 < after.width; ++x) {
                if ((across ? x : y) % period != phase)
                    continue;
                const int x2 = across ? x + 1 : x, y2 = across ? y : y + 1;
                const bool drawn =
                    before.At(x, y) != after.At(x, y) || before.At(x2, y2) != after.At(x2, y2);
                split += drawn && after.At(x, y) != after.At(x2, y2);
            }
        fewest = fewest < 0 ? split : std::min(fewest, split);
    }
    return fewest;
}

// The share of the changed device pixels that took the commonest new colours (as many as the
// drawing's pens and brushes have): a curve drawn in device pixels changes them to its pen's
// colour; a picture scaled down smoothly to the ratio blends them with the background.
double ShareOfCommonestChange(const live::Pixels& before, const live::Pixels& after,
                              std::size_t colours = 1) {
    std::map<COLORREF, int> counts;
    int changed = 0;
    for (int y = 0; y < after.height; ++y)
        for (int x = 0; x < after.width; ++x)
            if (before.At(x, y) != after.At(x, y)) {
                ++counts[after.At(x, y)];
                ++changed;
            }
    std::vector<int> sizes;
    for (const auto& [colour, n] : counts)
        sizes.push_back(n);
    std::sort(sizes.rbegin(), sizes.rend());
    int commonest = 0;
    for (std::size_t i = 0; i < std::min(colours, sizes.size()); ++i)
        commonest += sizes[i];
    return changed > 0 ? double(commonest) / changed : 0.0;
}

// The changed pixels that lie on a run of at least four changed pixels along their row and on
// one along their column. A one-pixel curve two device pixels across its course has none, at
// any slope; a band that turns across the curve with each short segment leaves a spur at every
// step, where the two runs cross.
int SpurPixels(const live::Pixels& before, const live::Pixels& after) {
    const auto changed = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < after.width && y < after.height &&
               before.At(x, y) != after.At(x, y);
    };
    const auto run = [&](int x, int y, int dx, int dy) {
        int n = 0;
        for (int a = x - dx, b = y - dy; changed(a, b); a -= dx, b -= dy)
            ++n;
        for (int a = x, b = y; changed(a, b); a += dx, b += dy)
            ++n;
        return n;
    };
    int spurs = 0;
    for (int y = 0; y < after.height; ++y)
        for (int x = 0; x < after.width; ++x)
            spurs += changed(x, y) && run(x, y, 1, 0) >= 4 && run(x, y, 0, 1) >= 4;
    return spurs;
}

// Holds once the screen shows the same picture of the area at two reads a moment apart, and
// leaves that picture in `still`: whatever the window was asked to draw (the first paint, the
// repaint where a dialog was) has reached the screen, however loaded the machine is.
std::function<bool()> ScreenStill(const TRect& area, live::Pixels& still) {
    struct Read {
        live::Pixels picture;
        std::chrono::steady_clock::time_point at;
    };
    auto last = std::make_shared<Read>();
    return [&area, &still, last] {
        const auto now = std::chrono::steady_clock::now();
        if (!last->picture.Empty() && now - last->at < std::chrono::milliseconds(300))
            return false;
        live::Pixels picture = live::GrabScreenRect(area);
        const bool same = !last->picture.Empty() && picture.colours == last->picture.colours;
        *last = {std::move(picture), now};
        if (same)
            still = last->picture;
        return same;
    };
}

// The picture with every pixel in its commonest colour: the window's empty background.
live::Pixels Background(const live::Pixels& picture) {
    std::map<COLORREF, int> counts;
    for (COLORREF c : picture.colours)
        ++counts[c];
    COLORREF commonest = 0;
    int most = 0;
    for (const auto& [colour, n] : counts)
        if (n > most)
            std::tie(commonest, most) = std::tie(colour, n);
    live::Pixels out = picture;
    std::fill(out.colours.begin(), out.colours.end(), commonest);
    return out;
}

class AtRatio : public testing::TestWithParam<RatioCase> {};
class AxesAtRatio : public testing::TestWithParam<RatioCase> {};

} // namespace

TEST_P(AtRatio, ADialogKeepsItsLayoutAndACurveIsDrawnInDevicePixels) {
    const RatioCase& c = GetParam();
    if (!ScreenAt(c))
        GTEST_SKIP() << "needs the screen at device pixel ratio " << c.factor << " (LiveAtRatio)";
    LiveProgram program;
    program.Start();
    live::Pixels empty, drawn;
    TRect graphClient;
    live::UserScript user;
    user.WaitActive("Quorvil")
        .Key(VK_F2)
        .WaitActive("Unbenannt1.qv2")
        .Settle()
        .Do("find the window's client area", [&] { graphClient = live::ActiveWindow().client; })
        .Wait("the empty window is on the screen", ScreenStill(graphClient, empty))
        .Key(VK_F1)
        .WaitActive("y = f(x)")
        .Settle()
        .Expect("the dialog's buttons and field labels are whole, at their places times the ratio",
                [&] {
                    return ShownWholeAt(c.ratio, "OK") && ShownWholeAt(c.ratio, "Abbruch") &&
                           ShownWholeAt(c.ratio, "Farbe") && ShownWholeAt(c.ratio, "periodisch");
                })
        .Type("x^2/3")
        .Key(VK_RETURN)
        .WaitActive("Unbenannt1.qv2")
        .Settle()
        .Wait("the drawn curve is on the screen", ScreenStill(graphClient, drawn));
    ASSERT_TRUE(user.Run()) << user.Failure();
    ASSERT_TRUE(DeviceLength(empty.width, graphClient.Width(), c.ratio))
        << "the window is shown at ratio " << c.factor;
    ASSERT_EQ(drawn.width, empty.width);
    ASSERT_EQ(drawn.height, empty.height);
    const BlockChanges blocks = ChangedBlocks(empty, drawn);
    EXPECT_GT(blocks.whole + blocks.part, 150) << "the curve is on the screen";
    // A curve drawn finer than the logical pixels splits their blocks, at every phase.
    EXPECT_GT(FewestSplitPairs(empty, drawn, c.period, true), 100);
    EXPECT_GT(FewestSplitPairs(empty, drawn, c.period, false), 100);
    EXPECT_GT(ShareOfCommonestChange(empty, drawn), 0.9) << "the curve is drawn in its colour";
    if (c.period == 3) { // at 1.5 the curve's points step by one and two device pixels in turn
        EXPECT_EQ(SpurPixels(empty, drawn), 0) << "the curve is a line without spurs";
    }
    if (c.period == 2) {
        // A curve one device pixel finer than the blocks changes many blocks in part.
        EXPECT_GT(blocks.part, 100) << blocks.whole << " whole blocks";
        EXPECT_GT(blocks.part * 4, blocks.whole + blocks.part) << blocks.whole << " whole blocks";
    }
}

// The 3-D window opens with its axes, slanting lines drawn through the projection, and then
// shows the mesh of the surface of its equation dialog: both split the logical pixels' blocks
// at every phase, in their own colours.
TEST_P(AxesAtRatio, The3DAxesAndASurfaceMeshAreDrawnInDevicePixels) {
    const RatioCase& c = GetParam();
    if (!ScreenAt(c))
        GTEST_SKIP() << "needs the screen at device pixel ratio " << c.factor << " (LiveAtRatio)";
    LiveProgram program;
    program.Start();
    live::Pixels axes, mesh;
    TRect client;
    live::UserScript user;
    user.WaitActive("Quorvil")
        .Key(VK_F3)
        .WaitActive("Unbenannt1.qv3")
        .Settle()
        .Do("find the window's client area", [&] { client = live::ActiveWindow().client; })
        .Wait("the axes are on the screen", ScreenStill(client, axes))
        .Key(VK_F1)
        .WaitActive("z = f(x;y)")
        .Key(VK_RETURN)
        .WaitActive("Unbenannt1.qv3")
        .Settle()
        .Wait("the surface is on the screen", ScreenStill(client, mesh));
    ASSERT_TRUE(user.Run()) << user.Failure();
    ASSERT_TRUE(DeviceLength(axes.width, client.Width(), c.ratio));
    // The axes' pen; the mesh's pen and the fill of its patches.
    const struct {
        const char* what;
        const live::Pixels& picture;
        std::size_t colours;
    } scenes[] = {{"axes", axes, 1}, {"mesh", mesh, 2}};
    for (const auto& scene : scenes) {
        SCOPED_TRACE(scene.what);
        const live::Pixels empty = Background(scene.picture);
        EXPECT_GT(FewestSplitPairs(empty, scene.picture, c.period, true), 100);
        EXPECT_GT(FewestSplitPairs(empty, scene.picture, c.period, false), 100);
        EXPECT_GT(ShareOfCommonestChange(empty, scene.picture, scene.colours), 0.7)
            << "drawn in its colours";
    }
}

const RatioCase kRatios[] = {{"1.5", 1.5, 3, "Ratio1_5"}, {"2", 2.0, 2, "Ratio2"}};

std::string RatioName(const testing::TestParamInfo<RatioCase>& info) {
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Screens, AtRatio, testing::ValuesIn(kRatios), RatioName);
INSTANTIATE_TEST_SUITE_P(Screens, AxesAtRatio, testing::ValuesIn(kRatios), RatioName);
