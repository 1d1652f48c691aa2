// The 3-D window's main road as a user takes it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "resources/Ids.h"
#include "resources/Resources.h"

#include "tests/live/LiveProgram.h"
#include "tests/live/ScreenChecks.h"

namespace {
constexpr const char* k3DWindow = "Unbenannt1.qv3";
constexpr const char* k3DNew = "Unbenannt.qv3"; // after "Neu"
constexpr const char* kInventoryNew = "Inventar f\xFCr Unbenannt.qv3";
constexpr const char* kInventoryRoad = "Inventar f\xFCr road.qv3";

// The example surface accepted first; then in a new document z = 0 typed, which shows a
// different picture and brings the inventory up beside the window, which keeps the keyboard;
// turned with the arrow key; saved, opened again in a new document: the turned picture again,
// the inventory shown as it was when saved, the window still taking the keys.
void TypeTurnSaveAndReopen() {
    LiveProgram program;
    program.Start();
    const std::string file = (program.Folder() / "road.qv3").string();
    live::Pixels example, typed, turned, reopened;
    live::UserScript user(std::chrono::seconds(60));
    user.WaitActive("Quorvil").Key(VK_F3).WaitActive(k3DWindow).Settle();
    user.Key(VK_F1).WaitActive("z = f(x;y)").Key(VK_RETURN).WaitActive(k3DWindow);
    WaitDrawn(user, k3DWindow, example);
    user.Key('N', MK_CONTROL).WaitActive("Vorsicht!").ClickText("Nein").WaitActive(k3DNew);
    user.Key(VK_F1).WaitActive("z = f(x;y)").Type("0").Key(VK_RETURN).WaitActive(k3DNew);
    WaitDrawn(user, k3DNew, typed);
    user.Expect("z = 0 looks different from the example surface",
                [&] { return ShapeChanged(typed, example) > 1000; });
    user.Expect("the inventory came up with the new document's first entry",
                [] { return !live::WindowsCaptioned(kInventoryNew).empty(); })
        .Expect("the window kept the keyboard",
                [] { return live::ActiveWindow().caption == k3DNew; })
        .Key(VK_LEFT);
    user.Wait("the turn changes the picture",
              [&] { return PixelsChanged(PictureOf(k3DNew), typed) > 1000; });
    WaitDrawn(user, k3DNew, turned);
    user.Key('S', MK_CONTROL)
        .WaitActive("Speichern unter")
        .Key('A', MK_CONTROL)
        .Type(file)
        .Key(VK_RETURN)
        .WaitActive("road.qv3")
        .Expect("the file was written", [&] { return std::filesystem::file_size(file) > 0; });
    user.Key('N', MK_CONTROL).WaitActive(k3DNew);
    user.Key('O', MK_CONTROL)
        .WaitActivePrefix("\xD6"
                          "ffnen")
        .Key('A', MK_CONTROL)
        .Type(file)
        .Key(VK_RETURN)
        .WaitActive("road.qv3")
        .Wait("the inventory is shown again, as it was when saved",
              [] { return !live::WindowsCaptioned(kInventoryRoad).empty(); })
        .Expect("the reopened window has the keyboard",
                [] { return live::ActiveWindow().caption == "road.qv3"; });
    WaitDrawn(user, "road.qv3", reopened);
    user.Expect("the reopened document shows the turned surface, pixel for pixel", [&] {
        return DrawnPixels(reopened) > 500 && PixelsChanged(reopened, turned) == 0;
    });
    user.Do("close the window", [] { live::CloseBox(live::ActiveWindow()); }).WaitGone("road.qv3");
    EXPECT_TRUE(user.Run()) << user.Failure();
}

// "PiCTeX Datei ..." with the example surface drawn fast says that a fast surface has no PiCTeX
// picture and how to get one, and writes nothing; after "Langsam zeichnen" the same command
// writes the surface's lines.
void PictexOfAFastSurfaceSaysHowToGetOne() {
    LiveProgram program;
    program.Start();
    const std::string file = (program.Folder() / "flaeche.tex").string();
    const std::string hint(LoadStringRes(kStrPictexFastSurfaces));
    live::Pixels drawn;
    live::UserScript user(std::chrono::seconds(90));
    user.WaitActive("Quorvil").Key(VK_F3).WaitActive(k3DWindow).Settle();
    user.Key(VK_F1).WaitActive("z = f(x;y)").Key(VK_RETURN).WaitActive(k3DWindow);
    WaitDrawn(user, k3DWindow, drawn);
    user.ChooseMenu({"Extras", "PiCTeX Datei ..."})
        .WaitActive("PiCTeX")
        .Expect("the box says why and how",
                [&] { return !live::ControlRectWithText(live::ActiveWindow(), hint).IsEmpty(); })
        .Key(VK_RETURN)
        .WaitActive(k3DWindow)
        .Expect("no file dialog came and no file was written",
                [&] { return !std::filesystem::exists(file); });
    user.ChooseMenu({"Ansicht", "Langsam zeichnen"}).Settle();
    user.ChooseMenu({"Extras", "PiCTeX Datei ..."})
        .WaitActive("Speichern unter")
        .Key('A', MK_CONTROL)
        .Type(file)
        .Key(VK_RETURN)
        .WaitActive("PiCTeX Setup")
        .Key(VK_RETURN)
        .WaitActive("Erfolg")
        .Expect("the file holds the surface's lines",
                [&] {
                    std::ifstream in(file, std::ios::binary);
                    std::ostringstream text;
                    text << in.rdbuf();
                    return text.str().find("\\plot ") != std::string::npos;
                })
        .Key(VK_RETURN)
        .WaitActive(k3DWindow);
    EXPECT_TRUE(user.Run()) << user.Failure();
}

// "Auto" of the level dialog opens the level window "H\xF6hen.qv3" for the dialog, which stays in
// front of it: the user goes on working in the dialog.
void TheLevelWindowLeavesItsDialogInFront() {
    LiveProgram program;
    program.Start();
    live::ScreenWindow dialog;
    live::UserScript user(std::chrono::seconds(90));
    user.WaitActive("Quorvil").Key(VK_F3).WaitActive(k3DWindow).Settle();
    user.Key(VK_F1).WaitActive("z = f(x;y)").Key(VK_RETURN).WaitActive(k3DWindow);
    user.Key('I', MK_CONTROL)
        .WaitActivePrefix("Inventar")
        .ClickText("H\xF6hen")
        .WaitActivePrefix("H\xF6henlinien f\xFCr")
        .Do("note the dialog", [&] { dialog = live::ActiveWindow(); })
        .ClickText("Auto")
        .Wait("the level window shows its levels",
              [] {
                  return !live::WindowsCaptioned("H\xF6hen.qv3").empty() &&
                         live::WindowsCaptioned(kRunCaption).empty();
              })
        .Settle()
        .Expect("the dialog is in front of it", [&] {
            const TRect& f = dialog.frame;
            return live::WindowAt({(f.left + f.right) / 2, (f.top + f.bottom) / 2}).handle ==
                   dialog.handle;
        });
    EXPECT_TRUE(user.Run()) << user.Failure();
}

// Eine > "Integriere f(x,y) dxdy ..." for the example surface over the dialog's own square
// 0..1 x 0..1, one of whose corners, (0, 0), has no value but the limit 1: "Wert =" shows the
// integral with that sample at its limit (0.9030167, as the series of the integral gives it), and
// no message comes.
void TheExampleSurfaceHasItsDoubleIntegral() {
    LiveProgram program;
    program.Start();
    live::UserScript user(std::chrono::seconds(60));
    user.WaitActive("Quorvil").Key(VK_F3).WaitActive(k3DWindow).Settle();
    user.Key(VK_F1).WaitActive("z = f(x;y)").Key(VK_RETURN).WaitActive(k3DWindow);
    user.ChooseMenu({"Eine", "Integriere f(x,y) dxdy ..."})
        .WaitActive("Integration")
        .Expect("the dialog opens on the square 0..1 x 0..1 in 100 x 100 strips",
                [] {
                    const live::ScreenWindow d = live::ActiveWindow();
                    return !live::ControlRectWithText(d, "0.00000").IsEmpty() &&
                           !live::ControlRectWithText(d, "1.00000").IsEmpty() &&
                           !live::ControlRectWithText(d, "100").IsEmpty();
                })
        .ClickText("Wert =")
        .Wait("the dialog shows the value",
              [] {
                  const std::vector<live::ScreenWindow> d = live::WindowsCaptioned("Integration");
                  return !d.empty() && !live::ControlRectWithText(d.front(), "0.90302").IsEmpty();
              })
        .Settle()
        .Expect("no message came", [] { return live::WindowsCaptioned("hmm ...").empty(); });
    EXPECT_TRUE(user.Run()) << user.Failure();
}

// The share of a window's frame, on a grid of points, that the screen shows of another window.
double ShareCoveredBy(const live::ScreenWindow& under, HWND over) {
    constexpr int kGrid = 20;
    const TRect& f = under.frame;
    int covered = 0;
    for (int i = 0; i < kGrid; ++i)
        for (int j = 0; j < kGrid; ++j) {
            const TPoint p{f.left + (2 * i + 1) * f.Width() / (2 * kGrid),
                           f.top + (2 * j + 1) * f.Height() / (2 * kGrid)};
            covered += live::WindowAt(p).handle == over;
        }
    return double(covered) / (kGrid * kGrid);
}

// The share of a window's frame that another frame overlaps.
double ShareOverlapped(const TRect& under, const TRect& over) {
    const TRect both = under & over;
    return double(both.Width()) * both.Height() / (double(under.Width()) * under.Height());
}

// "Suchen" of an intersection curve opens the course window "Verlauf.qv3" in front, beside the
// 3-D window where that is: the 3-D picture and its menu bar stay in sight, and the course
// window lies on the screen. With `moved`, the 3-D window is first moved to the screen's right
// edge, where no room is left on its right.
void TheCourseWindowOpensBesideThe3DWindow(bool moved) {
    LiveProgram program;
    program.Start();
    HWND window = nullptr;
    double hidden = 1, courseShown = 0;
    live::ScreenWindow shown, course; // the 3-D and the course window once it has searched
    int movedTo = 0;                  // the left edge of the moved 3-D window
    auto windowActive = [&] { return window && live::ActiveWindow().handle == window; };
    live::UserScript user(std::chrono::seconds(90));
    user.WaitActive("Quorvil")
        .Key(VK_F3)
        .WaitActive(k3DWindow)
        .Do("note the 3-D window", [&] { window = live::ActiveWindow().handle; })
        .Settle();
    if (moved)
        user.Wait("the window manager has framed the 3-D window",
                  [&] {
                      return !ShownWindow(window).value_or(live::ScreenWindow{}).titleBar.IsEmpty();
                  })
            .Do("move the 3-D window to the right edge",
                [&] {
                    const live::ScreenWindow at =
                        ShownWindow(window).value_or(live::ScreenWindow{});
                    movedTo = live::ScreenSize().cx - 20 - at.frame.Width();
                    live::MoveFrameTo(at, {movedTo, at.frame.top});
                })
            .Wait("the window manager moved it there",
                  [&] {
                      return ShownWindow(window).value_or(live::ScreenWindow{}).frame.left ==
                             movedTo;
                  })
            .Settle();
    user.Key(VK_F1).WaitActive("z = f(x;y)").Key(VK_RETURN).Wait("the 3-D window", windowActive);
    user.Key(VK_F1)
        .WaitActive("z = f(x;y)")
        .Type("0.2")
        .Key(VK_RETURN)
        .Wait("the 3-D window", windowActive)
        .ChooseMenu({"Zwei", "Schnitte", "Schnittkurve ..."})
        .WaitActivePrefix("Schnittkurve f")
        .ClickText("OK")
        .WaitActivePrefix("Schnittekurve f")
        .ClickText("Suchen")
        .Wait("the course window has searched",
              [] {
                  return !live::WindowsCaptioned("Verlauf.qv3").empty() &&
                         live::WindowsCaptioned(kRunCaption).empty();
              })
        .Settle()
        .Wait("see how the two windows lie", [&] {
            // After the search the 3-D window and then the course window draw again, and for a
            // moment between the two nothing runs; while the course window draws, its caption
            // shows the run's hint.
            const std::vector<live::ScreenWindow> courses = live::WindowsCaptioned("Verlauf.qv3");
            if (courses.empty())
                return false;
            shown = ShownWindow(window).value_or(live::ScreenWindow{});
            course = courses.front();
            hidden = ShareCoveredBy(shown, course.handle);
            courseShown = ShareCoveredBy(course, course.handle);
            return true;
        });
    ASSERT_TRUE(user.Run()) << user.Failure();
    EXPECT_LT(hidden, 0.01) << "the share of the 3-D window that the course window hides";
    EXPECT_LT(ShareOverlapped(shown.frame, course.frame), 0.01)
        << "the share of the 3-D window's frame that the course window's frame overlaps";
    EXPECT_GT(courseShown, 0.5) << "the share of the course window in front";
    const TSize screen = live::ScreenSize();
    EXPECT_EQ(course.frame & TRect(0, 0, screen.cx, screen.cy), course.frame)
        << "the course window on the screen";
    if (moved) {
        EXPECT_LE(course.frame.right, shown.frame.left + 1) << "on the left of the 3-D window";
    }
}

// "Speichern unter" of the 3-D window while its slices dialog is open: the dialog's caption
// names the document's new name at once.
void TheSlicesDialogFollowsTheNewName() {
    LiveProgram program;
    program.Start();
    const std::string file = (program.Folder() / "schnitte.qv3").string();
    live::UserScript user(std::chrono::seconds(60));
    user.WaitActive("Quorvil").Key(VK_F3).WaitActive(k3DWindow).Settle();
    user.Key(VK_F1).WaitActive("z = f(x;y)").Key(VK_RETURN).WaitActive(k3DWindow);
    WaitDrawn(user, k3DWindow)
        .ChooseMenu({"Eine", "Schnitte ..."})
        .WaitActive("Schnitte f\xFCr Unbenannt1.qv3")
        // The window draws the slices as the dialog opens, under the hint in its caption.
        .Wait("the slices are drawn", [] { return !live::WindowsCaptioned(k3DWindow).empty(); })
        .Expect("click the 3-D window", [] { return ClickWindowCaptioned(k3DWindow); })
        .WaitActive(k3DWindow)
        .Key('S', MK_CONTROL)
        .WaitActive("Speichern unter")
        .Key('A', MK_CONTROL)
        .Type(file)
        .Key(VK_RETURN)
        .WaitActive("schnitte.qv3")
        .Wait("the slices dialog names the new name",
              [] { return !live::WindowsCaptioned("Schnitte f\xFCr schnitte.qv3").empty(); })
        .Expect("and no longer the old one",
                [] { return live::WindowsCaptioned("Schnitte f\xFCr Unbenannt1.qv3").empty(); });
    EXPECT_TRUE(user.Run()) << user.Failure();
}

} // namespace

TEST(Plot3DRoad, TheCourseWindowOpensBesideThe3DWindow) {
    TheCourseWindowOpensBesideThe3DWindow(false);
}

TEST(OnX, TheCourseWindowOpensBesideThe3DWindow) {
    if (!live::OnXServer())
        GTEST_SKIP() << "needs the X server with its window manager (LiveOnX)";
    TheCourseWindowOpensBesideThe3DWindow(false);
}

TEST(OnX, TheCourseWindowOpensBesideThe3DWindowMovedToTheRightEdge) {
    if (!live::OnXServer())
        GTEST_SKIP() << "needs the X server with its window manager (LiveOnX)";
    TheCourseWindowOpensBesideThe3DWindow(true);
}

TEST(Plot3DRoad, TheSlicesDialogFollowsTheNewName) {
    TheSlicesDialogFollowsTheNewName();
}

TEST(OnX, TheSlicesDialogFollowsTheNewName) {
    if (!live::OnXServer())
        GTEST_SKIP() << "needs the X server with its window manager (LiveOnX)";
    TheSlicesDialogFollowsTheNewName();
}

TEST(OnX, TheLevelWindowLeavesItsDialogInFront) {
    if (!live::OnXServer())
        GTEST_SKIP() << "needs the X server with its window manager (LiveOnX)";
    TheLevelWindowLeavesItsDialogInFront();
}

// On the X server, whose screen is tall enough for the whole menu "Extras".
TEST(OnX, PictexOfAFastSurfaceSaysHowToGetOne) {
    if (!live::OnXServer())
        GTEST_SKIP() << "needs the X server with its window manager (LiveOnX)";
    PictexOfAFastSurfaceSaysHowToGetOne();
}

TEST(Plot3DRoad, TheExampleSurfaceHasItsDoubleIntegral) {
    TheExampleSurfaceHasItsDoubleIntegral();
}

TEST(OnX, TheExampleSurfaceHasItsDoubleIntegral) {
    if (!live::OnXServer())
        GTEST_SKIP() << "needs the X server with its window manager (LiveOnX)";
    TheExampleSurfaceHasItsDoubleIntegral();
}

TEST(Plot3DRoad, TypedSurfaceIsDrawnTurnedSavedAndReopened) {
    TypeTurnSaveAndReopen();
}

// With a window manager placing and activating the window, its inventory and the file dialogs.
TEST(OnX, The3DWindowsTypedSurfaceIsDrawnTurnedSavedAndReopened) {
    if (!live::OnXServer())
        GTEST_SKIP() << "needs the X server with its window manager (LiveOnX)";
    TypeTurnSaveAndReopen();
}
