// The program on a high-density screen (device pixel ratio 2; the LiveAtRatio2 run sets
// QT_SCALE_FACTOR=2): a dialog keeps its layout, its controls at twice their places in device
// pixels and whole, and a curve reaches the screen drawn in device pixels, not as the ratio-1
// picture with every pixel doubled.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "tests/live/LiveProgram.h"
#include "tests/live/ScreenChecks.h"

namespace {

constexpr int kRatio = 2;

bool ScreenAtRatio2() {
    const char* factor = std::getenv("QT_SCALE_FACTOR");
    return factor && std::string(factor) == "2";
}

// Device pixels per logical pixel of a picture of a screen area.
int RatioOf(const live::Pixels& picture, const TRect& area) {
    return area.Width() > 0 ? picture.width / area.Width() : 0;
}

// The control with this label lies whole inside the active window's client area, and its label
// is drawn inside it on the screen, at twice its logical place in device pixels.
bool ShownWholeAtRatio2(const char* label) {
    const live::ScreenWindow window = live::ActiveWindow();
    const TRect control = live::ControlRectWithText(window, label);
    const TRect& client = window.client;
    if (control.Width() <= 0 || control.left < client.left || control.top < client.top ||
        control.right > client.right || control.bottom > client.bottom)
        return false;
    const live::Pixels p = live::GrabScreenRect(control);
    if (p.width != kRatio * control.Width() || p.height != kRatio * control.Height())
        return false;
    // The label's dark ink, away from the control's edges.
    int ink = 0;
    for (int y = 3 * kRatio; y < p.height - 3 * kRatio; ++y)
        for (int x = 3 * kRatio; x < p.width - 3 * kRatio; ++x) {
            const COLORREF c = p.At(x, y);
            ink += GetRValue(c) + GetGValue(c) + GetBValue(c) < 3 * 96;
        }
    return ink > 10;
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

} // namespace

TEST(AtRatio2, ADialogKeepsItsLayoutAndACurveIsDrawnInDevicePixels) {
    if (!ScreenAtRatio2())
        GTEST_SKIP() << "needs the screen at device pixel ratio 2 (LiveAtRatio2)";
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
        .Expect("the dialog's buttons and field labels are whole, at twice their places",
                [] {
                    return ShownWholeAtRatio2("OK") && ShownWholeAtRatio2("Abbruch") &&
                           ShownWholeAtRatio2("Farbe") && ShownWholeAtRatio2("periodisch");
                })
        .Type("x^2/3")
        .Key(VK_RETURN)
        .WaitActive("Unbenannt1.qv2")
        .Settle()
        .Wait("the drawn curve is on the screen", ScreenStill(graphClient, drawn));
    ASSERT_TRUE(user.Run()) << user.Failure();
    ASSERT_EQ(RatioOf(empty, graphClient), kRatio) << "the window is shown at ratio 2";
    ASSERT_EQ(drawn.width, empty.width);
    ASSERT_EQ(drawn.height, empty.height);
    const BlockChanges blocks = ChangedBlocks(empty, drawn);
    EXPECT_GT(blocks.whole + blocks.part, 150) << "the curve is on the screen";
    // A curve one device pixel finer than the blocks changes many blocks in part.
    EXPECT_GT(blocks.part, 100) << blocks.whole << " whole blocks";
    EXPECT_GT(blocks.part * 4, blocks.whole + blocks.part) << blocks.whole << " whole blocks";
}
