// The body dialog of the planets window as a user opens it: its number fields show the
// beginning of numbers too long for them, their whole number at the most decimals, and its
// labels their whole text at every ratio.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "resources/Ids.h"
#include "tests/live/FieldChecks.h"
#include "tests/live/LiveProgram.h"
#include "tests/live/ScreenChecks.h"

namespace {

constexpr const char* kPlanetsInventory = "Inventar f\xFCr Unbenannt1.qv2";
// The planets window opened and its run stopped, with as many decimals as given (0: as it
// starts), the body dialog opened from its inventory; the mass field as the dialog shows it
// first is kept.
live::UserScript& OpenBodyDialog(live::UserScript& user, live::Pixels& opened, int decimals = 0) {
    OpenStoppedPlanetsWindow(user);
    if (decimals > 0)
        SetDecimals(user, kUntitled2D, decimals);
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
          std::pair{kIdeDuration, "Dauer"}, std::pair{kIdeGravity, "Gravitationskonstante"}})
        ExpectWholeNumber(user, id, name);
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
