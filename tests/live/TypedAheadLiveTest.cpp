// Keys typed right after the key that opens a dialog, as a fast typist or a key macro types them
// (12 ms apart), reach the dialog in order, Return and Escape included, although the window
// manager gives the dialog the keyboard only a moment after it shows, and although they may wait
// for the drawing of the entries before (the next try starts as soon as the dialog is gone, while
// the window draws the entry it made: F1 stops that drawing). The keys typed after the Return
// that closes a dialog (F1 Return F1 Return) reach the window and the next dialog in order. The
// keys go through the X server, which sends each to the window that has the keyboard when it is
// typed. So do the keys typed right after the key that opens the toolkit's file dialog.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "tests/drivers/TestSeam.h"
#include "tests/live/LiveProgram.h"
#include "tests/live/ScreenChecks.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kDialog = "y = f(x)";
constexpr const char* kExample = "xsin(x)"; // the formula the dialog of F1 starts with
constexpr int kTries = 32; // 32 entries: the inventory of a new 2-D window has room for them
// An Escape leaves nothing to count: the try is over once the 2-D window has had the keyboard,
// with no dialog open, this long after the last key was typed.
constexpr auto kCalm = std::chrono::milliseconds(300);

// The try is over: its dialog has shown and is gone (the entry it makes is in the inventory from
// before it shows until it is cancelled), no run shows its caption, and the 2-D window has the
// keyboard.
bool AtRestWith(int entries, int dialogsShown) {
    const live::ScreenWindow active = live::ActiveWindow();
    return testseam::ShownModalCount() == dialogsShown && First2DEntries() == entries &&
           live::WindowsCaptioned(kDialog).empty() && live::WindowsCaptioned(kRunCaption).empty() &&
           active.caption == kUntitled2D && live::HoldsKeyboard(active);
}

// Types the keys, and then the text, through the X server's test input while the program runs
// on; the marker file appears once the last key is typed.
void TypeAhead(const std::string& keys, const std::filesystem::path& marker,
               const std::string& text = {}) {
    const std::string typed =
        text.empty() ? "" : " && xdotool type --delay 12 '" + text + "' && xdotool key Return";
    const std::string command = "(xdotool key --delay 12 " + keys + typed + " && touch '" +
                                marker.string() + "') >/dev/null 2>&1 &";
    ASSERT_EQ(std::system(command.c_str()), 0);
}

// F1 and Return, `dialogs` times typed in one go: each dialog enters its example, the count of
// entries grows by one each, and the 2-D window gets the keyboard back. A lost Return leaves a
// dialog open; a lost F1 after the Return that closed the dialog before leaves an entry out.
void ReturnTry(live::UserScript& user, int dialogs, int expected,
               const std::filesystem::path& marker) {
    std::string keys;
    for (int d = 0; d < dialogs; ++d)
        keys += d == 0 ? "F1 Return" : " F1 Return";
    auto shown = std::make_shared<int>();
    user.Do("type " + keys,
            [marker, shown, keys, dialogs] {
                *shown = testseam::ShownModalCount() + dialogs;
                TypeAhead(keys, marker);
            })
        .Wait("the dialogs entered their formula: " + std::to_string(expected) + " entries",
              [expected, shown] { return AtRestWith(expected, *shown); })
        .Expect(
            "the entry is the dialog's own formula (a letter typed before an Escape is not)",
            [expected] { return First2DWindow()->Inventory[expected - 1].texts[1] == kExample; });
}

// F1, a letter and Escape: the dialog goes without an entry. A lost Escape leaves the dialog open
// (and the letter would become the next try's entry).
void EscapeTry(live::UserScript& user, int expected, const std::filesystem::path& marker) {
    auto calmSince = std::make_shared<Clock::time_point>();
    auto shown = std::make_shared<int>();
    user.Do("type F1 y Escape",
            [marker, calmSince, shown] {
                *calmSince = Clock::now();
                *shown = testseam::ShownModalCount() + 1;
                TypeAhead("F1 y Escape", marker);
            })
        .Wait("the dialog went without an entry", [marker, calmSince, shown, expected] {
            if (!std::filesystem::exists(marker) || !AtRestWith(expected, *shown)) {
                *calmSince = Clock::now();
                return false;
            }
            return Clock::now() - *calmSince > kCalm;
        });
}

} // namespace

TEST(OnX, KeysTypedBeforeADialogShowsReachItInOrder) {
    if (!live::OnXServer())
        GTEST_SKIP() << "needs the X server with its window manager (LiveOnX)";
    LiveProgram program;
    program.Start();
    live::UserScript user(std::chrono::seconds(180));
    OpenFirst2DWindow(user);
    int entries = 0;
    for (int attempt = 0; attempt < kTries; ++attempt) {
        const auto marker = program.Folder() / ("typed" + std::to_string(attempt));
        switch (attempt % 4) {
        case 2: EscapeTry(user, entries, marker); break;
        case 3: ReturnTry(user, 2, entries += 2, marker); break;
        default: ReturnTry(user, 1, ++entries, marker); break;
        }
    }
    EXPECT_TRUE(user.Run()) << user.Failure();
}

// Strg+Umschalt+S, the file's name and Return typed in one go: the file dialog takes the name
// whole, the document is saved under it and the window is named for it.
TEST(OnX, ANameTypedBeforeTheFileDialogShowsSavesUnderIt) {
    if (!live::OnXServer())
        GTEST_SKIP() << "needs the X server with its window manager (LiveOnX)";
    LiveProgram program;
    program.Start();
    const std::filesystem::path file = program.Folder() / "vorab.qv2";
    const auto marker = program.Folder() / "typed";
    auto shown = std::make_shared<int>();
    live::UserScript user(std::chrono::seconds(60));
    OpenFirst2DWindow(user);
    user.Do("type Strg+Umschalt+S, the name and Return",
            [&, shown] {
                *shown = testseam::ShownModalCount();
                TypeAhead("ctrl+shift+s", marker, file.string());
            })
        .Wait("the last key is typed", [&] { return std::filesystem::exists(marker); })
        .WaitActive("vorab.qv2")
        .Expect(
            "the document was saved under the name typed",
            [&] { return std::filesystem::exists(file) && std::filesystem::file_size(file) > 0; })
        .Expect("no file dialog or message stays open", [shown] {
            return live::WindowsCaptioned("Speichern unter").empty() &&
                   testseam::ShownModalCount() == *shown;
        });
    EXPECT_TRUE(user.Run()) << user.Failure();
}
