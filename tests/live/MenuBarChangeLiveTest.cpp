// A command chosen in a menu that gives its window another menu bar: "Polynom ..." of the 2-D
// window brings the polynomial's menus, and their "Übernehmen" the 2-D window's menus again. The
// menu the user chose in is the toolkit's until it has handled the choice; the window goes on
// with the new bar as often as the user switches.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/live/LiveProgram.h"
#include "tests/live/ScreenChecks.h"

namespace {

bool ActiveMenuBarReads(const std::vector<std::string>& texts) {
    return live::MenuBarTexts(live::ActiveWindow()) == texts;
}

const std::vector<std::string> kPolynomialMenus{"Datei", "Ansicht", "Bearbeiten"};
const std::vector<std::string> kPlotMenus{"Datei", "Gleichung", "Ansicht", "Maus",
                                          "Eine",  "Zwei",      "Anim",    "Extras"};

const char* const kAccept = "\334bernehmen"; // "Übernehmen" in Windows-1252

// Round after round, the menus switch back and forth.
void ExpectMenuBarSwitchesInItsOwnMenu() {
    LiveProgram program;
    program.Start();
    live::UserScript user;
    OpenFirst2DWindow(user);
    for (int round = 0; round < 3; ++round)
        user.ChooseMenu({"Gleichung", "Polynom ..."})
            .Wait("the window shows the polynomial's menus",
                  [] { return ActiveMenuBarReads(kPolynomialMenus); })
            .ChooseMenu({"Bearbeiten", kAccept})
            .Wait("the window shows its own menus again",
                  [] { return ActiveMenuBarReads(kPlotMenus); });
    user.Settle().Expect("no menu is left open", [] { return !live::PopupOpen(); });
    EXPECT_TRUE(user.Run()) << user.Failure();
}

} // namespace

TEST(MenuBarChange, ACommandThatReplacesTheMenuBarIsChosenInItsMenuAgainAndAgain) {
    ExpectMenuBarSwitchesInItsOwnMenu();
}

TEST(OnX, ACommandThatReplacesTheMenuBarIsChosenInItsMenuAgainAndAgain) {
    if (!live::OnXServer())
        GTEST_SKIP() << "needs the X server with its window manager (LiveOnX)";
    ExpectMenuBarSwitchesInItsOwnMenu();
}
