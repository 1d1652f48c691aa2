// The mapper pair's main road as a user takes it: a curve typed into the domain window's dialog
// is drawn there and its image in the range window; the pair is saved and closed.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/live/LiveProgram.h"
#include "tests/live/ScreenChecks.h"

namespace {
constexpr const char* kDomain = "Abbildung1.ma2";
constexpr const char* kRange = "Wertebereich";
} // namespace

TEST(MapperRoad, TypedCurveAndItsImageAreDrawnAndSaved) {
    LiveProgram program;
    program.Start();
    const std::string file = (program.Folder() / "road.ma2").string();
    live::Pixels domainBefore, rangeBefore;
    live::UserScript user;
    user.WaitActive("Quorvil")
        .ChooseMenu({"Fenster", "Abbildungen", "Ebene xy"})
        .Wait("the pair is shown", [] {
            return !live::WindowsCaptioned(kDomain).empty() &&
                   !live::WindowsCaptioned(kRange).empty();
        });
    // Shown, the pair draws its first pictures in a run of the domain window: the user clicks
    // once they are drawn, as the click is meant for the window at rest.
    WaitDrawn(user, kDomain, domainBefore);
    WaitDrawn(user, kRange, rangeBefore)
        .Expect("click the domain window", [] { return ClickWindowCaptioned(kDomain); })
        .WaitActive(kDomain)
        .Settle()
        .Do("note the range window", [&] { rangeBefore = PictureOf(kRange); })
        .Key(VK_F1)
        .Wait("the equation dialog is open", [] { return live::ActiveWindow().modal; })
        .Type("3")
        .Key(VK_RETURN)
        .WaitActive(kDomain)
        .Wait("the line y = 3 is on the screen",
              [] { return !ColouredLineRows(PictureOf(kDomain)).empty(); })
        .Wait("its image is drawn in the range window",
              [&] { return ShapeChanged(PictureOf(kRange), rangeBefore) > 100; })
        .Key('S', MK_CONTROL)
        .WaitActive("Speichern unter")
        .Key('A', MK_CONTROL)
        .Type(file)
        .Key(VK_RETURN)
        .WaitActive("road.ma2")
        .Expect("the file was written", [&] { return std::filesystem::file_size(file) > 0; })
        .Do("close the domain window", [] { live::CloseBox(live::ActiveWindow()); })
        .Wait("only the launcher is left", [] { return live::TopWindows().size() == 1; });
    EXPECT_TRUE(user.Run()) << user.Failure();
}
