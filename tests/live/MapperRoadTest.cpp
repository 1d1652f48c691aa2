// The mapper pair's main road as a user takes it: a curve typed into the domain window's dialog
// is drawn there and its image in the range window; the pair is saved and closed. A stroke drawn
// with the mouse in the domain shows in the range window under the map, also after a new one.
// Before any map the range window shows the whole grid.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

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

// The colours of row (or column) k of the picture, in order.
std::vector<COLORREF> LineOf(const live::Pixels& p, bool alongRow, int k) {
    std::vector<COLORREF> line(static_cast<std::size_t>(alongRow ? p.width : p.height));
    for (std::size_t i = 0; i < line.size(); ++i)
        line[i] = alongRow ? p.At(static_cast<int>(i), k) : p.At(k, static_cast<int>(i));
    return line;
}

// The longest unbroken run of ink along row (or column) k of the picture.
int LongestInkRun(const live::Pixels& p, bool alongRow, int k) {
    int longest = 0, run = 0;
    for (COLORREF c : LineOf(p, alongRow, k)) {
        run = c == kInk ? run + 1 : 0;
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

namespace {

// The lines of a grid across the picture: bands of rows (or columns) in which more than half
// the pixels are drawn on the ground's colour; their positions, in order.
std::vector<int> GridLinesAcross(const live::Pixels& p, bool rows) {
    const COLORREF ground = FillColour(p);
    std::vector<int> found;
    bool inLine = false;
    for (int k = 0; k < (rows ? p.height : p.width); ++k) {
        const std::vector<COLORREF> line = LineOf(p, rows, k);
        const auto drawn =
            std::count_if(line.begin(), line.end(), [ground](COLORREF c) { return c != ground; });
        const bool isLine = 2 * drawn > std::ssize(line);
        if (isLine && !inLine)
            found.push_back(k);
        inLine = isLine;
    }
    return found;
}

} // namespace

// Before any map, the range window shows the grid as the domain window does: all 11 lines of its
// 10 x 10 cells each way, evenly spaced, none of its outer rows or columns cut by the edge.
TEST(MapperRoad, BeforeAnyMapTheRangeWindowShowsTheWholeGrid) {
    LiveProgram program;
    program.Start();
    live::Pixels domain, range;
    live::UserScript user;
    OpenMapperPair(user, domain, range);
    ASSERT_TRUE(user.Run()) << user.Failure();
    for (const auto& [caption, picture] :
         {std::pair{kMapperDomain, &domain}, std::pair{kMapperRange, &range}})
        for (bool rows : {true, false}) {
            SCOPED_TRACE(std::string(caption) + (rows ? ": rows" : ": columns"));
            const std::vector<int> lines = GridLinesAcross(*picture, rows);
            ASSERT_EQ(lines.size(), 11u);
            const int edge = rows ? picture->height : picture->width;
            EXPECT_GT(lines.front(), 0);
            EXPECT_LT(lines.back(), edge - 1);
            std::vector<int> gaps(lines.size());
            std::adjacent_difference(lines.begin(), lines.end(), gaps.begin());
            const auto [least, most] = std::minmax_element(gaps.begin() + 1, gaps.end());
            EXPECT_LE(*most - *least, 2) << "rows or columns of unequal size";
        }
}
