// The 2-D window's main road as a user takes it: open, an equation typed into its dialog, seen
// on the screen, zoomed, saved, opened again, closed.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/live/LiveProgram.h"
#include "tests/live/ScreenChecks.h"

namespace {
constexpr const char* k2DWindow = "Unbenannt1.qv2";

// y = 3 drawn as typed; Bild-auf zooms in a step, so the line moves away from the x-axis; the
// document saved and opened again shows it where it was.
void TypeZoomSaveAndReopen() {
    LiveProgram program;
    program.Start();
    const std::string file = (program.Folder() / "road.qv2").string();
    int lineRow = -1;
    int zoomedRow = -1;
    live::UserScript user;
    user.WaitActive("Quorvil")
        .Key(VK_F2)
        .WaitActive(k2DWindow)
        .Settle()
        .Key(VK_F1)
        .WaitActive("y = f(x)")
        .Type("3")
        .Key(VK_RETURN)
        .WaitActive(k2DWindow)
        .Wait("the line y = 3 is on the screen",
              [&] {
                  auto rows = ColouredLineRows(PictureOf(k2DWindow));
                  lineRow = rows.empty() ? -1 : rows.front();
                  return lineRow >= 0;
              })
        .Key(VK_PRIOR)
        .Wait("zoomed in, the line is drawn farther up",
              [&] {
                  auto rows = ColouredLineRows(PictureOf(k2DWindow));
                  zoomedRow = rows.empty() ? -1 : rows.front();
                  return zoomedRow >= 0 && zoomedRow < lineRow;
              })
        .Key('S', MK_CONTROL)
        .WaitActive("Speichern unter")
        .Key('A', MK_CONTROL)
        .Type(file)
        .Key(VK_RETURN)
        .WaitActive("road.qv2")
        .Expect("the file was written", [&] { return std::filesystem::file_size(file) > 0; })
        .Key('N', MK_CONTROL)
        .Wait("a new document shows no line",
              [] { return ColouredLineRows(PictureOf(live::ActiveWindow().caption)).empty(); })
        .Key('O', MK_CONTROL)
        .WaitActivePrefix("\xD6"
                          "ffnen")
        .Key('A', MK_CONTROL)
        .Type(file)
        .Key(VK_RETURN)
        .WaitActive("road.qv2")
        .Wait("the reopened document shows the line where it was saved",
              [&] {
                  auto rows = ColouredLineRows(PictureOf("road.qv2"));
                  return !rows.empty() && rows.front() == zoomedRow;
              })
        .Do("close the window", [] { live::CloseBox(live::ActiveWindow()); })
        .WaitGone("road.qv2");
    EXPECT_TRUE(user.Run()) << user.Failure();
}

} // namespace

TEST(Plot2DRoad, TypedEquationIsDrawnZoomedSavedAndReopened) {
    TypeZoomSaveAndReopen();
}

// With a window manager, which gives the keyboard back to the window after each file dialog, and
// the name field's completion list shown as a window of its own.
TEST(OnX, The2DWindowsTypedEquationIsDrawnZoomedSavedAndReopened) {
    if (!live::OnXServer())
        GTEST_SKIP() << "needs the X server with its window manager (LiveOnX)";
    TypeZoomSaveAndReopen();
}
