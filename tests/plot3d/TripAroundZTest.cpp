// The trip around the z-axis: the photos of one turn "Links" step by step, their captions, the
// playback steered by keys, A while the photos are drawn, a memory too small for all photos,
// and the photo count the command "Anzahl Fotos ..." takes.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numbers>
#include <string>
#include <vector>

#include "base/GeometryConstants.h"
#include "plot3d/TripAroundZ.h"
#include "resources/Ids.h"
#include "tests/drivers/TestSeam.h"
#include "tests/framework/TestSupport.h"
#include "tests/plot3d/Plot3Window.h"
#include "tests/plot3d/SurfaceEntry.h"
#include "tests/support/ScreenWatcher.h"

namespace {

using geometry::kPi;
constexpr int kSampleStep = 8;

using Samples = std::vector<COLORREF>;

Samples Sample(const TDC& dc) {
    Samples p;
    for (int y = 0; y < kCanvasHeight; y += kSampleStep)
        for (int x = 0; x < kCanvasWidth; x += kSampleStep)
            p.push_back(dc.GetPixel(x, y));
    return p;
}

int Differences(const Samples& a, const Samples& b) {
    int n = 0;
    for (std::size_t k = 0; k < a.size() && k < b.size(); ++k)
        n += a[k] != b[k];
    return n + static_cast<int>(a.size() > b.size() ? a.size() - b.size() : b.size() - a.size());
}

// A 3-D window that records every graph pass: the observer and rotation step it draws with,
// the caption when it starts and when it has drawn, and the picture it draws; and what the window
// showed when its whole picture was drawn again. Keys are pressed after a chosen pass, as a user
// watching the photos would.
class TTripWin : public TTestPlot3Win {
public:
    struct Pass {
        Point3 observer;
        Real step;
        std::string caption, captionDrawn;
        Samples drawn;
    };
    int PaintGraphs(TDC& dc) override {
        Pass pass{Observer, RotationStep, GetCaption(), {}, {}};
        int key = TTestPlot3Win::PaintGraphs(dc);
        pass.captionDrawn = GetCaption();
        pass.drawn = Sample(dc);
        passes.push_back(pass);
        const int n = static_cast<int>(passes.size());
        if (auto keys = keysAfter.find(n); keys != keysAfter.end())
            for (char k : keys->second)
                testseam::PostKey(*this, static_cast<UINT>(k));
        if (auto result = resultAt.find(n); result != resultAt.end())
            key = result->second;
        return key;
    }
    void DrawPicture(TDC& dc) override {
        shownAtEnd = Sample(TClientDC(*this));
        TTestPlot3Win::DrawPicture(dc);
    }
    std::vector<Pass> passes;
    Samples shownAtEnd;
    std::map<int, std::string> keysAfter; // pass number (from 1) -> keys pressed after it
    std::map<int, int> resultAt;          // pass number -> what the pass returns
};

class TripAroundZTest : public DrawingWindowTest<TTripWin> {
protected:
    void SetUp() override {
        DrawingWindowTest<TTripWin>::SetUp();
        PutSurface(*w_, 0, "0.5x+0.3y^2", 4, 12);
        PutUnitScene(*w_);
        w_->PhotoDelay = 0;
        w_->InvalidateLayer(kGraphLayer);
        TClientDC window(*w_);
        w_->DrawPicture(window);
        before_ = Sample(window);
        observer_ = w_->Observer;
        w_->passes.clear();
    }
    // The observer turned clockwise (seen from above) by the angle about the scene's vertical
    // axis, worked out in polar coordinates about the centre.
    Point3 TurnedBack(Real angle) const {
        const Point3 d = observer_ - w_->BoxCentre;
        const Real r = std::hypot(d.x, d.y), phi = std::atan2(d.y, d.x) - angle;
        return w_->BoxCentre + Point3{r * std::cos(phi), r * std::sin(phi), d.z};
    }
    void ExpectRestored() {
        EXPECT_EQ(w_->Observer, observer_);
        if (!w_->passes.empty()) {
            EXPECT_EQ(w_->passes.back().observer, observer_) << "the picture drawn again";
        }
        EXPECT_EQ(w_->RotationStep, kPi / 30);
        EXPECT_FALSE(w_->AnimationRunning());
        EXPECT_EQ(w_->GetCaption(), "Unbenannt1.qv3");
        EXPECT_EQ(Differences(Sample(TClientDC(*w_)), before_), 0) << "the picture of before";
    }

    Samples before_;
    Point3 observer_;
};

TEST_F(TripAroundZTest, ThirtyPhotosTurnTwelveDegreesEachAndPlayUntilA) {
    struct Case {
        const char* what;
        std::string keys; // pressed after the last photo, one read per photo shown
        int delay, delayAfter;
        int lastShown;
    } cases[] = {
        {"forwards", "XXA", 0, 0, 2},
        {"space turns back past photo 0 to the last", " XXA", 0, 0, 29},
        {"S shortens the wait down to 5", "SSA", 10, 5, 2},
        {"L lengthens it", "LA", 0, 5, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        w_->passes.clear();
        w_->PhotoDelay = c.delay;
        w_->keysAfter = {{30, c.keys}};
        TripAroundZ(*w_);
        ASSERT_EQ(w_->passes.size(), 31u) << "30 photos and the picture drawn again";
        for (int k = 0; k < 30; ++k) {
            const TTripWin::Pass& p = w_->passes[static_cast<std::size_t>(k)];
            EXPECT_NEAR(double(p.step), double(2 * kPi / 30), 1e-15);
            const Point3 want = TurnedBack(2 * kPi / 30 * (k + 1));
            EXPECT_NEAR(double(p.observer.x), double(want.x), 1e-12) << k;
            EXPECT_NEAR(double(p.observer.y), double(want.y), 1e-12) << k;
            EXPECT_EQ(p.observer.z, observer_.z);
        }
        EXPECT_NE(Differences(w_->passes[6].drawn, before_), 0) << "a turned view";
        EXPECT_LE(Differences(w_->passes[29].drawn, before_), 2) << "a full turn";
        EXPECT_EQ(w_->passes[1].caption, "1 Fotos gemacht von 30; Abbruch mit Taste A");
        EXPECT_EQ(w_->passes[29].caption, "29 Fotos gemacht von 30; Abbruch mit Taste A");
        // The count stays while the next photo is drawn: the drawing does not replace it.
        EXPECT_EQ(w_->passes[1].captionDrawn, w_->passes[1].caption);
        EXPECT_EQ(w_->passes[29].captionDrawn, w_->passes[29].caption);
        EXPECT_EQ(w_->shownAtEnd, w_->passes[static_cast<std::size_t>(c.lastShown)].drawn)
            << "the photo played last stayed until the picture was drawn again";
        EXPECT_EQ(w_->PhotoDelay, c.delayAfter);
        EXPECT_EQ(w_->PhotoCount, 30);
        ExpectRestored();
    }
}

// Read back from the screen while the trip plays: the photos turn there, not only in the window's
// surface.
TEST_F(TripAroundZTest, ThePhotosTurnOnTheScreenWhileTheTripPlays) {
    std::vector<TPoint> points;
    for (int y = 0; y < kCanvasHeight; y += 4 * kSampleStep)
        for (int x = 0; x < kCanvasWidth; x += 4 * kSampleStep)
            points.push_back({x, y});
    constexpr std::size_t kPicturesWanted = 4; // the picture before and three photos
    TScreenWatcher watcher(*w_, points);
    watcher.Watch(kPicturesWanted, kScreenWatchPatience, [&] { testseam::PostKey(*w_, 'A'); });
    TripAroundZ(*w_);
    EXPECT_GE(watcher.Pictures().size(), kPicturesWanted);
    ExpectRestored();
}

TEST_F(TripAroundZTest, AWhileThePhotosAreDrawnEndsTheTripWithoutPlayback) {
    w_->resultAt = {{3, kAbortKey}};
    TripAroundZ(*w_);
    ASSERT_EQ(w_->passes.size(), 4u) << "three photos and the picture drawn again";
    EXPECT_EQ(w_->shownAtEnd, before_) << "no photo was shown";
    EXPECT_EQ(w_->PhotoCount, 30);
    ExpectRestored();
}

TEST_F(TripAroundZTest, ShortMemoryGivesFewerPhotosAndTooLittleNone) {
    const std::int64_t photo = std::int64_t{kCanvasWidth} * kCanvasHeight * 4;
    w_->PhotoMemoryBudget = 5 * photo + 1;
    w_->keysAfter = {{5, "A"}};
    TripAroundZ(*w_);
    ASSERT_EQ(w_->passes.size(), 6u);
    EXPECT_NEAR(double(w_->passes[0].step), double(2 * kPi / 5), 1e-15);
    EXPECT_EQ(w_->PhotoCount, 5) << "the photos made";
    ExpectRestored();

    w_->passes.clear();
    w_->PhotoMemoryBudget = photo;
    testseam::ClearMessageBoxes();
    TripAroundZ(*w_);
    EXPECT_TRUE(w_->passes.empty()) << "nothing drawn";
    EXPECT_EQ(MessageBoxTexts(), std::vector<std::string>{"wenig Speicher...Probleme!"});
    EXPECT_EQ(w_->PhotoCount, 5);
    ExpectRestored();
}

TEST_F(TripAroundZTest, ThePhotoCountTakesTwoTo200AndRefusesTheRest) {
    const struct {
        const char* typed;
        int count;
    } cases[] = {{"2", 2}, {"200", 200}, {"1", 44}, {"201", 44}, {"-5", 44}, {"viele", 44}};
    for (const auto& c : cases) {
        w_->PhotoCount = 44;
        w_->Modified = false;
        testseam::ClearMessageBoxes();
        std::string shown;
        testseam::ScriptNextDialog([&](TDialog& d) {
            shown = testseam::TextOf(d, kIde1);
            testseam::TypeText(d, kIde1, c.typed);
            testseam::Click(d, IDOK);
        });
        ASSERT_TRUE(testseam::ChooseMenuItem(*w_, kCmPhotoCount));
        EXPECT_EQ(shown, "44");
        EXPECT_EQ(w_->PhotoCount, c.count) << c.typed;
        const bool taken = c.count != 44;
        // The document stores the count, so a new one marks it changed.
        EXPECT_EQ(w_->Modified, taken) << c.typed;
        EXPECT_EQ(MessageBoxTexts(), taken ? std::vector<std::string>{}
                                           : std::vector<std::string>{"jenseits der Grenzen"})
            << c.typed;
    }
}

} // namespace
