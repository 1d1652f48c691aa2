// The mapper pair's main road as a user takes it: a curve typed into the domain window's dialog
// is drawn there and its image in the range window; the pair is saved and closed.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/live/MapperPairSteps.h"

TEST(MapperRoad, TypedCurveAndItsImageAreDrawnAndSaved) {
    LiveProgram program;
    program.Start();
    const std::string file = (program.Folder() / "road.ma2").string();
    live::Pixels domainBefore, rangeBefore;
    live::UserScript user;
    OpenMapperPair(user, domainBefore, rangeBefore)
        .Do("note the range window", [&] { rangeBefore = PictureOf(kMapperRange); })
        .Key(VK_F1)
        .Wait("the equation dialog is open", [] { return live::ActiveWindow().modal; })
        .Type("3")
        .Key(VK_RETURN)
        .WaitActive(kMapperDomain)
        .Wait("the line y = 3 is on the screen",
              [] { return !ColouredLineRows(PictureOf(kMapperDomain)).empty(); })
        .Wait("its image is drawn in the range window",
              [&] { return ShapeChanged(PictureOf(kMapperRange), rangeBefore) > 100; })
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
