// The launcher's "Planeten" opens a planets window, and a ".qv2" document opens in the window
// kind that wrote it: a planet system in a planets window, any other in a 2-D window.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <type_traits>

#include "base/Cp1252.h"
#include "framework/docwin/DocumentFile.h"
#include "framework/launcher/PlotFrame.h"
#include "plot2d/Plot2Win.h"
#include "resources/Ids.h"
#include "tests/framework/LauncherWindowTest.h"
#include "tests/framework/TestSupport.h"
#include "tests/planets/PlanetsWindow.h"
#include "tests/support/HangGuard.h"
#include "tests/support/ScreenWatcher.h"

namespace {

class LauncherOpensPlanets : public LauncherWindowTest {
protected:
    void SetUp() override {
        LauncherWindowTest::SetUp();
        WindowKinds kinds;
        kinds.plot2d = [](TWindow& parent, const std::string& title) -> std::unique_ptr<TZEBWin> {
            auto w = std::make_unique<TPlot2Win>(&parent, title.c_str());
            w->WriteSettingsFlag = false;
            return w;
        };
        kinds.planets = [](TWindow& parent, const std::string& title) -> std::unique_ptr<TZEBWin> {
            auto w = std::make_unique<TPlotXWin>(&parent, title.c_str());
            w->WriteSettingsFlag = false;
            return w;
        };
        OpenLauncher(kinds, "qvplanetstest");
    }
    // A document written by a window of the kind; a planet system with this many positions.
    template <class Window>
    std::string Written(const std::string& name, Real positions = 100) {
        Window w(nullptr, "Unbenannt1.qv2");
        w.WriteSettingsFlag = false;
        EXPECT_TRUE(w.Create());
        if constexpr (std::is_same_v<Window, TPlotXWin>) {
            PlotItem& e = w.Inventory[w.PlanetEntry()];
            e.attached[0].SetText(planet::kNameText, "Sonne");
            planet::Positions(e) = positions;
            planet::EdgeStop(e) = 0;
        }
        w.FileData.FileName = Path(name);
        EXPECT_TRUE(w.WriteBody());
        w.Modified = false;
        w.Destroy();
        return Path(name);
    }
};

TEST_F(LauncherOpensPlanets, PlanetenOpensAPlanetsWindow) {
    ASSERT_TRUE(testseam::MenuItem(*frame_, kCmPlanets).enabled);
    ASSERT_TRUE(testseam::ChooseMenuItem(*frame_, kCmPlanets));
    ASSERT_EQ(frame_->OpenWindows().size(), 1u);
    auto* w = dynamic_cast<TPlotXWin*>(frame_->OpenWindows()[0]);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->GetCaption(), "Unbenannt1.qv2");
    EXPECT_GE(w->PlanetEntry(), 0);
}

TEST_F(LauncherOpensPlanets, ADocumentOpensInTheKindOfWindowThatWroteIt) {
    frame_->OpenByExtension(Written<TPlotXWin>("sonne.qv2"));
    frame_->OpenByExtension(Written<TPlot2Win>("ebene.qv2"));
    const auto windows = frame_->OpenWindows();
    ASSERT_EQ(windows.size(), 2u);
    auto* planets = dynamic_cast<TPlotXWin*>(windows[0]);
    ASSERT_NE(planets, nullptr);
    const PlotItem& e = planets->Inventory[planets->PlanetEntry()];
    EXPECT_EQ((*e.attached[0].texts)[planet::kNameText], "Sonne");
    EXPECT_EQ(dynamic_cast<TPlotXWin*>(windows[1]), nullptr);
    EXPECT_NE(dynamic_cast<TPlot2Win*>(windows[1]), nullptr);
}

// Reopening a system that takes long to compute: the window is on the screen first and computes
// its picture as a run captioned "Abbruch mit Taste A"; A stops it, and the document is as it
// was read, the window idle and usable.
TEST_F(LauncherOpensPlanets, AReopenedSystemIsComputedOnTheScreenAndAStopsItLosingNothing) {
    const HangGuard guard(300);
    constexpr Real kPositions = 1e6;
    frame_->OpenByExtension(Written<TPlotXWin>("lang.qv2", kPositions));
    ASSERT_EQ(frame_->OpenWindows().size(), 1u);
    auto* w = dynamic_cast<TPlotXWin*>(frame_->OpenWindows()[0]);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->IsWindowVisible());
    std::string captionWhileRunning;
    // The orbits grow in the window's picture, not on the screen: the watcher acts once its
    // patience is over, by then inside the run.
    TScreenWatcher watcher(*w, {});
    watcher.Watch(2, std::chrono::seconds(2), [&] {
        captionWhileRunning = w->GetCaption();
        testseam::PostKey(*w, 'A');
    });
    ASSERT_TRUE(PumpUntil([&] { return !captionWhileRunning.empty() && MessagesIdle(); }));
    EXPECT_EQ(captionWhileRunning, "Abbruch mit Taste A");
    PumpWaitingMessages();
    EXPECT_EQ(w->GetCaption(), "lang.qv2");
    const PlotItem& e = w->Inventory[w->PlanetEntry()];
    EXPECT_EQ(planet::Positions(e), kPositions) << "the document as it was read";
    EXPECT_FALSE(w->Modified);
    EXPECT_EQ((*e.attached[0].texts)[planet::kNameText], "Sonne");
}

// A FIFO or a device under a document's name (as given on the command line, dropped or handed
// over) neither blocks the planets check nor the read: a 2-D window opens without it.
TEST_F(LauncherOpensPlanets, SpecialFileUnderADocumentNameOpensNothing) {
    const std::string fifo = Path("x.qv2");
    ASSERT_EQ(::mkfifo(PathFromText(fifo).c_str(), 0600), 0);
    const std::string zero = Path("null.qv2");
    std::filesystem::create_symlink("/dev/zero", PathFromText(zero));
    const HangGuard guard(20);
    for (const std::string& name : {fifo, zero}) {
        frame_->OpenByExtension(name);
        PumpWaitingMessages();
    }
    const auto windows = frame_->OpenWindows();
    ASSERT_EQ(windows.size(), 2u);
    for (TZEBWin* w : windows) {
        EXPECT_NE(dynamic_cast<TPlot2Win*>(w), nullptr);
        EXPECT_EQ(dynamic_cast<TPlotXWin*>(w), nullptr);
        EXPECT_FALSE(w->Named);
    }
}

} // namespace
