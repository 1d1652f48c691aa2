// The value table of a surface as a user opens it: the example surface of the 3-D window, then
// "Tabelle" in its inventory, and the table window shows the heights over the surface's mesh.
// The table of a curve keeps its columns apart on the screen when a number fills its cell, and
// Alt+P types nothing into the table. The mapper's table keeps each row on one line.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "framework/textwin/TextWin.h"
#include "platform/RichEdit.h"
#include "tests/live/LiveProgram.h"
#include "tests/live/MapperPairSteps.h"
#include "tests/live/ScreenChecks.h"

namespace {
// "Tabelle" in the inventory of the active graph window, and a look at the table window.
live::UserScript& OpenTableOfTheEntry(live::UserScript& user, live::Pixels& table) {
    return user.Key('I', MK_CONTROL)
        .WaitActivePrefix("Inventar")
        .Settle()
        .ClickText("Tabelle")
        .WaitActivePrefix("Wertetabelle [")
        .Settle()
        .Do("look at the table",
            [&table] { table = live::GrabClient(live::ActiveWindow().handle); });
}
constexpr const char* kSurfaceWindow = "Unbenannt1.qv3";
// A one-line message ("keine Tabelle für diesen Eintrag") inks far fewer pixels than a grid of
// numbers that fills the window.
constexpr int kGridInk = 3000;
constexpr const char* kCurveWindow = "Unbenannt1.qv2";

// Text ink: darker than mid grey.
bool Dark(COLORREF c) {
    return GetRValue(c) + GetGValue(c) + GetBValue(c) < 384;
}

// The rows of a picture that hold dark ink, as bands of consecutive rows (the text lines).
std::vector<std::pair<int, int>> InkBands(const live::Pixels& p, int left, int right) {
    std::vector<std::pair<int, int>> bands;
    bool inBand = false;
    for (int y = 0; y < p.height; ++y) {
        bool ink = false;
        for (int x = left; x < right && !ink; ++x)
            ink = Dark(p.At(x, y));
        if (ink && !inBand)
            bands.push_back({y, y});
        if (ink)
            bands.back().second = y;
        inBand = ink;
    }
    return bands;
}

// In one text line of the picture: the widest run of columns without ink between its first and
// last ink, and the width of the inked part.
struct LineInk {
    int widestGap = 0;
    int inked = 0;
};

LineInk InkOfLine(const live::Pixels& p, std::pair<int, int> band, int left, int right) {
    std::vector<bool> ink(static_cast<std::size_t>(right - left));
    for (int x = left; x < right; ++x)
        for (int y = band.first; y <= band.second; ++y)
            ink[static_cast<std::size_t>(x - left)] =
                ink[static_cast<std::size_t>(x - left)] || Dark(p.At(x, y));
    const auto first = std::find(ink.begin(), ink.end(), true);
    const auto last = std::find(ink.rbegin(), ink.rend(), true).base();
    LineInk line;
    line.inked = static_cast<int>(last - first);
    int run = 0;
    for (auto it = first; it != last; ++it) {
        run = *it ? 0 : run + 1;
        line.widestGap = std::max(line.widestGap, run);
    }
    return line;
}

} // namespace

TEST(ValueTableLive, ColumnsOfFullCellsStayApartAndAltPTypesNothing) {
    LiveProgram program;
    program.Start();
    live::Pixels table;
    std::string text;
    live::UserScript user(std::chrono::seconds(60));
    user.WaitActive("Quorvil").Key(VK_F2).WaitActive(kCurveWindow).Settle();
    // y = 22x gives -110.00000 at x = -5: ten characters, the whole cell.
    user.Key(VK_F1)
        .WaitActive("y = f(x)")
        .Type("22x")
        .Key(VK_RETURN)
        .WaitActive(kCurveWindow)
        .Settle();
    OpenTableOfTheEntry(user, table)
        .Key('P', MK_ALT)
        .Settle()
        .Do("close what Alt+P opened",
            [] {
                if (live::PopupOpen() || live::ActiveWindow().modal)
                    live::PressKey(VK_ESCAPE);
            })
        .Settle()
        .WaitActivePrefix("Wertetabelle [")
        .Do("read the table's text", [&] {
            auto* window =
                dynamic_cast<TTextWin*>(TWindow::FromHandle(live::ActiveWindow().handle));
            text = window && window->Edit ? window->Edit->GetText() : "no table";
        });
    ASSERT_TRUE(user.Run()) << user.Failure();
    EXPECT_EQ(text.find_first_of("pP"), std::string::npos) << text.substr(0, 80);
    // The table's text, away from the frame and the scroll bar: the header, then -5 and -110.
    const int left = 4;
    const int right = table.width - 24;
    const std::vector<std::pair<int, int>> bands = InkBands(table, left, right);
    ASSERT_GE(bands.size(), 2u);
    const LineInk row = InkOfLine(table, bands[1], left, right);
    // "-5.00000" and "-110.00000" are 18 characters: a gap of about one of them between the
    // cells, where characters that run together leave at most a narrow one around the point.
    const int character = row.inked / 18;
    EXPECT_GE(row.widestGap * 4, character * 3)
        << "widest gap " << row.widestGap << " of " << row.inked << " inked pixels";
}

TEST(ValueTableLive, TheTableOfASurfaceShowsItsGridOfHeights) {
    LiveProgram program;
    program.Start();
    live::Pixels table;
    live::UserScript user(std::chrono::seconds(60));
    user.WaitActive("Quorvil").Key(VK_F3).WaitActive(kSurfaceWindow).Settle();
    user.Key(VK_F1).WaitActive("z = f(x;y)").Key(VK_RETURN).WaitActive(kSurfaceWindow).Settle();
    OpenTableOfTheEntry(user, table).Expect("the table shows a grid of numbers", [&] {
        return DrawnPixels(table) > kGridInk;
    });
    EXPECT_TRUE(user.Run()) << user.Failure();
}

// The mapper's table of the images of the grid's crossings keeps each row on one line, wider
// than the window as it is: the header and the 11 rows of the 10 x 10 grid are 12 lines of text.
TEST(ValueTableLive, TheMappersTableShowsEachRowOnOneLine) {
    LiveProgram program;
    program.Start();
    live::Pixels domain, range, table;
    live::UserScript user(std::chrono::seconds(60));
    OpenMapperPair(user, domain, range)
        .ChooseMenu({"Abbild", "Neu ..."})
        .Wait("the map dialog is open", [] { return live::ActiveWindow().modal; })
        .Key(VK_RETURN)
        .WaitActive(kMapperDomain)
        .ChooseMenu({"Abbild", "Tabellen ..."})
        .WaitActive("Karten Wertetabelle")
        .Settle()
        .Do("look at the table",
            [&table] { table = live::GrabClient(live::ActiveWindow().handle); });
    ASSERT_TRUE(user.Run()) << user.Failure();
    // The middle half of the window, where every line of the table has digits, away from the
    // caret and the scroll bars' arrows.
    const std::vector<std::pair<int, int>> lines =
        InkBands(table, table.width / 4, table.width * 3 / 4);
    EXPECT_EQ(lines.size(), 12u);
}
