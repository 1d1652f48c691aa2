// The body dialog of the planets window as a user opens it: its number fields show the
// beginning of numbers too long for them, their whole number at the most decimals, and its
// labels their whole text at every ratio.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "resources/Ids.h"
#include "tests/live/LiveProgram.h"
#include "tests/live/ScreenChecks.h"

namespace {

constexpr const char* kPlanetsInventory = "Inventar f\xFCr Unbenannt1.qv2";
// A click and Home in a field that already shows its beginning only bring the caret (a line of
// a few pixels) and the frame of a field with the keyboard; a field that showed its end
// scrolls every digit.
constexpr int kCaretPixels = 60;

// The field of the active window as the screen shows it.
live::Pixels FieldOnScreen(int id) {
    return live::GrabScreenRect(
        live::ScreenRectOf(live::ControlOf(live::ActiveWindow().handle, id)));
}

// A point of the active window's field just right of its left edge, where a click puts the
// caret before its first character.
TPoint NearTheStartOf(int id) {
    const TRect r = live::ScreenRectOf(live::ControlOf(live::ActiveWindow().handle, id));
    return TPoint{r.left + 3, (r.top + r.bottom) / 2};
}

// The field without its frame, which shows whether the field has the keyboard.
live::Pixels Inside(const live::Pixels& p) {
    constexpr int kFrame = 4;
    live::Pixels inner;
    inner.width = std::max(p.width - 2 * kFrame, 0);
    inner.height = std::max(p.height - 2 * kFrame, 0);
    for (int y = 0; y < inner.height; ++y)
        for (int x = 0; x < inner.width; ++x)
            inner.colours.push_back(p.At(x + kFrame, y + kFrame));
    return inner;
}

// How many pixels lie on the outline of a digit (where a row changes colour) in one picture and
// not in the other: digits that stand still keep their outlines whichever colours a selection
// gives them and their background; only the selection's and the caret's edges add a few.
int GlyphsMoved(const live::Pixels& a, const live::Pixels& b) {
    if (a.width != b.width || a.height != b.height)
        return std::max(a.width * a.height, b.width * b.height);
    int n = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 1; x < a.width; ++x)
            n += (a.At(x, y) != a.At(x - 1, y)) != (b.At(x, y) != b.At(x - 1, y));
    return n;
}

// The planets window opened and its run stopped, with as many decimals as given (0: as it
// starts), the body dialog opened from its inventory; the mass field as the dialog shows it
// first is kept.
live::UserScript& OpenBodyDialog(live::UserScript& user, live::Pixels& opened, int decimals = 0) {
    user.WaitActive("Quorvil")
        .ChooseMenu({"Fenster", "Planeten"})
        .WaitActive(kRunCaption)
        .Key('A')
        .Wait("the run has stopped", [] { return live::WindowsCaptioned(kRunCaption).empty(); })
        .WaitActive(kUntitled2D);
    // "Extras" does not fit into the menu bar of the window as it starts: its menu opens by its
    // key, and "Nachkommastellen ..." is its fourth item.
    if (decimals > 0)
        user.Key('X', MK_ALT)
            .Wait("the menu is open", [] { return live::PopupOpen(); })
            .Key(VK_DOWN)
            .Key(VK_DOWN)
            .Key(VK_DOWN)
            .Key(VK_RETURN)
            .WaitActive("Format")
            .Key('A', MK_CONTROL)
            .Type(std::to_string(decimals))
            .Key(VK_RETURN)
            .WaitActive(kUntitled2D);
    return user.Key('I', MK_CONTROL)
        .WaitActive(kPlanetsInventory)
        .ClickText("Bearbeiten")
        .WaitActive("Planetensystem")
        .Settle()
        .Do("look at the mass field", [&] { opened = FieldOnScreen(kIdeBodyMass); });
}

} // namespace

// Entered with Tab, the field selects its number and still shows its beginning.
TEST(BodyFieldsLive, TheMassFieldEnteredWithTabShowsTheBeginningOfItsNumber) {
    LiveProgram program;
    program.Start();
    live::Pixels opened, entered;
    live::UserScript user(std::chrono::seconds(60));
    OpenBodyDialog(user, opened)
        .Wait("Tab pressed until the mass field has the keyboard",
              [] {
                  if (live::FocusWindow() ==
                      live::ControlOf(live::ActiveWindow().handle, kIdeBodyMass))
                      return true;
                  if (live::InputDelivered())
                      live::PressKey(VK_TAB);
                  return false;
              })
        .Settle()
        .Do("look at it", [&] { entered = FieldOnScreen(kIdeBodyMass); })
        .Expect("it shows the digits where they stood when the dialog opened",
                [&] {
                    return DrawnPixels(Inside(entered)) > 0 &&
                           GlyphsMoved(Inside(opened), Inside(entered)) < kCaretPixels;
                })
        .ClickText("Abbruch")
        .WaitGone("Planetensystem");
    EXPECT_TRUE(user.Run()) << user.Failure();
}

TEST(BodyFieldsLive, TheMassFieldShowsTheBeginningOfItsNumber) {
    LiveProgram program;
    program.Start();
    live::Pixels opened, atStart;
    live::UserScript user(std::chrono::seconds(60));
    OpenBodyDialog(user, opened)
        .ClickAt([] { return NearTheStartOf(kIdeBodyMass); })
        .Key(VK_HOME)
        .Settle()
        .Do("look at it with the caret at its start",
            [&] { atStart = FieldOnScreen(kIdeBodyMass); })
        .Expect("the field showed the number's beginning already",
                [&] {
                    return DrawnPixels(Inside(opened)) > 0 &&
                           PixelsChanged(Inside(opened), Inside(atStart)) < kCaretPixels;
                })
        .ClickText("Abbruch")
        .WaitGone("Planetensystem");
    EXPECT_TRUE(user.Run()) << user.Failure();
}

// At the most decimals every number field shows its whole number: End, which scrolls a field
// whose number is wider than the field, moves none of its digits.
TEST(BodyFieldsLive, EveryNumberFieldShowsItsWholeNumberAtTheMostDecimals) {
    constexpr int kMostDecimals = 15;
    LiveProgram program;
    program.Start();
    live::Pixels opened;
    live::UserScript user(std::chrono::seconds(90));
    OpenBodyDialog(user, opened, kMostDecimals);
    for (const auto& [id, name] :
         {std::pair{kIdeBodyX, "x"}, std::pair{kIdeBodyY, "y"}, std::pair{kIdeBodyVx, "x'"},
          std::pair{kIdeBodyVy, "y'"}, std::pair{kIdeBodyMass, "Masse"},
          std::pair{kIdeDuration, "Dauer"}, std::pair{kIdeGravity, "Gravitationskonstante"}}) {
        auto atStart = std::make_shared<live::Pixels>();
        auto atEnd = std::make_shared<live::Pixels>();
        const int field = id;
        user.ClickAt([field] { return NearTheStartOf(field); })
            .Key(VK_HOME)
            .Settle()
            .Do("look at the field with the caret at its start",
                [=] { *atStart = FieldOnScreen(field); })
            .Key(VK_END)
            .Settle()
            .Do("look at it with the caret at its end", [=] { *atEnd = FieldOnScreen(field); })
            .Expect(std::string("\"") + name + "\" shows its whole number", [=] {
                return DrawnPixels(Inside(*atStart)) > 0 &&
                       GlyphsMoved(Inside(*atStart), Inside(*atEnd)) < kCaretPixels;
            });
    }
    user.ClickText("Abbruch").WaitGone("Planetensystem");
    EXPECT_TRUE(user.Run()) << user.Failure();
}

namespace {

// The labels beside the body dialog's fields each show their whole text on the screen.
void TheBodyDialogsLabelsAreWhole() {
    LiveProgram program;
    program.Start();
    live::Pixels opened;
    live::UserScript user(std::chrono::seconds(60));
    OpenBodyDialog(user, opened);
    const double ratio = ScreenRatio();
    for (const char* label : {"Masse", "Stiftbreite", "Name", "Positionen", "Dauer", "Berechnungen",
                              "Gravitationskonstante"})
        user.Expect(std::string("\"") + label + "\" is whole",
                    [ratio, label] { return LabelTextWhole(ratio, label); });
    user.ClickText("Abbruch").WaitGone("Planetensystem");
    EXPECT_TRUE(user.Run()) << user.Failure();
}

} // namespace

// Run at ratio 1 (LiveOnX) and 1.5 (LiveOnXAtRatio1_5).
TEST(OnX, TheBodyDialogsLabelsShowTheirWholeTextAtEveryRatio) {
    if (!live::OnXServer())
        GTEST_SKIP() << "needs the X server with its window manager (LiveOnX)";
    TheBodyDialogsLabelsAreWhole();
}
