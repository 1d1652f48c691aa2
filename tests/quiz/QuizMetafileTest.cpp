// "In Ablage kopieren" in the quiz: the picture is recorded at the window's own pixels, with
// "Hohe Auflösung" off and on; played back, the problem's curve lies where the window shows it.
#include <gtest/gtest.h>

#include "platform/Clipboard.h"
#include "platform/MetaFile.h"
#include "resources/Ids.h"
#include "tests/drivers/TestSeam.h"
#include "tests/platform/Canvas.h"
#include "tests/quiz/QuizWindow.h"

namespace {

using QuizMetafile = QuizWindowTest;

constexpr std::int16_t kCurveIndex = 12;

TEST_F(QuizMetafile, CopiedPictureHasTheProblemAtTheWindowsOwnPixels) {
    SetProblem("x^2/4-2");
    w_->SetupView();
    w_->ColourSlots[kSlotProblem] = kCurveIndex;
    w_->ColourChanged(kChangeProblem);
    Repaint();
    const COLORREF curve = w_->GetColour(kCurveIndex);
    const TRect client = w_->GetClientRect();
    for (const bool high : {false, true}) {
        SCOPED_TRACE(high ? "Hohe Auflösung" : "screen resolution");
        // The quiz's menu offers no "Hohe Auflösung"; the flag is the 2-D layers' own.
        w_->HighResolution = high;
        ASSERT_TRUE(testseam::ChooseMenuItem(*w_, kCmMetafileToClipboard));
        const std::optional<TEnhMetaFile> copied = TClipboard().GetMetaFile();
        ASSERT_TRUE(copied);
        // Played at its own size: one recorded unit per pixel.
        const int factor = high ? 9 : 1;
        const int width = factor * client.Width(), height = factor * client.Height();
        Canvas played(width, height);
        ASSERT_TRUE(copied->Play(played.dc, {0, 0, width, height}));
        int found = 0, far = 0;
        for (Real x = -4; x <= 4; x += 0.5L) {
            const Real y = x * x / 4 - 2;
            const int px = w_->XToPixel(x), py = w_->YToPixel(y);
            bool near = false;
            for (int dy = -2; dy <= 2; ++dy)
                for (int dx = -2; dx <= 2; ++dx)
                    near = near || played.dc.GetPixel(px + dx, py + dy) == curve;
            found += near;
            // Not scaled: nothing of the curve where a scaled picture would put it.
            if (high && (factor * px >= client.Width() + 20 || factor * py >= client.Height() + 20))
                far += played.dc.GetPixel(factor * px, factor * py) == curve;
        }
        EXPECT_EQ(found, 17);
        EXPECT_EQ(far, 0);
        // The window's own picture and view are as before.
        EXPECT_EQ(w_->PlotArea.width, client.Width());
        EXPECT_FALSE(w_->ScaledOutput);
    }
}

} // namespace
