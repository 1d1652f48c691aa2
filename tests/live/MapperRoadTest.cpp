// The mapper pair's main road as a user takes it: a curve typed into the domain window's dialog
// is drawn there and its image in the range window; the pair is saved and closed. A stroke drawn
// with the mouse in the domain shows in the range window under the map, also after a new one.
#include <gtest/gtest.h>

#include <algorithm>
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
        // The range window's grid lies on a grey ground: every pixel of it is drawn, so the
        // image shows in the pixels that changed, not in the shape.
        .Wait("its image is drawn in the range window",
              [&] { return PixelsChanged(PictureOf(kMapperRange), rangeBefore) > 100; })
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

namespace {

constexpr COLORREF kInk = RGB(0, 0, 0); // the strokes' colour ("Zeichnung")

// The longest unbroken run of ink along row (or column) k of the picture.
int LongestInkRun(const live::Pixels& p, bool alongRow, int k) {
    const int length = alongRow ? p.width : p.height;
    int longest = 0, run = 0;
    for (int i = 0; i < length; ++i) {
        const bool ink = (alongRow ? p.At(i, k) : p.At(k, i)) == kInk;
        run = ink ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return longest;
}

// The picture shows a straight stroke of ink along its rows (or columns): a run of at least a
// sixth of the picture's width (height) that does not cross it whole, as an axis does.
bool StrokeShown(const live::Pixels& p, bool alongRows) {
    const int length = alongRows ? p.width : p.height;
    const int lines = alongRows ? p.height : p.width;
    for (int k = 0; k < lines; ++k) {
        const int run = LongestInkRun(p, alongRows, k);
        if (6 * run >= length && 10 * run < 9 * length)
            return true;
    }
    return false;
}

} // namespace

// A stroke drawn with the mouse in the domain is shown under the map in the range window; a new
// map that swaps x and y turns the image of a level stroke upright.
TEST(MapperRoad, TheStrokesImageFollowsANewMap) {
    LiveProgram program;
    program.Start();
    live::Pixels domainBefore, rangeBefore;
    TRect client;
    live::UserScript user;
    OpenMapperPair(user, domainBefore, rangeBefore)
        .ChooseMenu({"Maus", "Zeichnen"})
        .WaitActive(kMapperDomain)
        .Settle()
        .Do("draw a level stroke in the upper left of the domain",
            [&] {
                client = live::WindowsCaptioned(kMapperDomain).front().client;
                const int y = client.top + client.Height() * 3 / 10;
                live::Drag({client.left + client.Width() * 3 / 20, y},
                           {client.left + client.Width() * 9 / 20, y});
            })
        .Wait("the range window shows it level, as there is no map yet",
              [] {
                  const live::Pixels range = PictureOf(kMapperRange);
                  return StrokeShown(range, true) && !StrokeShown(range, false);
              })
        .ChooseMenu({"Abbild", "Neu ..."})
        .Wait("the map dialog is open", [] { return live::ActiveWindow().modal; })
        .Type("y")
        .Key(VK_TAB)
        .Type("x")
        .Key(VK_RETURN)
        .WaitActive(kMapperDomain)
        .Wait("the range window shows the stroke's image upright and no level stroke",
              [] {
                  const live::Pixels range = PictureOf(kMapperRange);
                  return StrokeShown(range, false) && !StrokeShown(range, true);
              })
        .Do("close the domain window", [] { live::CloseBox(live::ActiveWindow()); })
        .WaitActive("Vorsicht!")
        .ClickText("Nein")
        .Wait("only the launcher is left", [] { return live::TopWindows().size() == 1; });
    EXPECT_TRUE(user.Run()) << user.Failure();
}
