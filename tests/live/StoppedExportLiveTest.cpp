// An export, copy or print of a slowly drawn picture is one run of its window: the caption says
// "Abbruch mit Taste A", A stops it, and a stopped export says so (never "Erfolg"), writes no
// file, leaves a file of the chosen name as it was and the clipboard as it was. A close during
// a PiCTeX export ends the export first, then asks, and the answer acts at once.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>

#include "platform/Clipboard.h"
#include "platform/GdiObjects.h"
#include "resources/Ids.h"
#include "resources/Resources.h"
#include "tests/live/LiveProgram.h"
#include "tests/live/PrintFolder.h"
#include "tests/live/ScreenChecks.h"

namespace fs = std::filesystem;

namespace {

// Drawn in a few seconds in the test build, long enough to be stopped in the middle.
constexpr const char* kSlowCurve = "sum(sin(k*x)/k,k,1,5000)";
constexpr const char* kStopped = "Abgebrochen";
constexpr const char* kQuestion = "Vorsicht!";
// What an older file of the export's name holds.
constexpr const char* kOlderBytes = "older file, kept as it was\n";

enum class Export { Pictex, Metafile, Print, Copy };

struct StopCase {
    const char* name;
    Export kind;
    const char* file; // the target in the program's folder; empty for the clipboard
    int message;      // the string saying what stayed as it was
};

void PrintTo(const StopCase& c, std::ostream* os) {
    *os << c.name;
}

std::string Contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The files in the folder, the program's settings left out.
std::set<std::string> FilesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().extension() != ".ini")
            names.insert(entry.path().filename().string());
    return names;
}

// Types the file's name into the save dialog and agrees to replace the older file.
live::UserScript& SaveOver(live::UserScript& user, const std::string& file) {
    return user.WaitActive("Speichern unter")
        .Key('A', MK_CONTROL)
        .Type(file)
        .Key(VK_RETURN)
        .WaitActive(kQuestion)
        .Key('J');
}

// Starts the export of the case through the menus and its dialogs; it runs when this returns.
void StartExport(live::UserScript& user, const StopCase& c, const std::string& file) {
    switch (c.kind) {
    case Export::Pictex:
        user.ChooseMenu({"Datei", "PiCTeX Datei ..."});
        SaveOver(user, file).WaitActive("PiCTeX Setup").Key(VK_RETURN);
        break;
    case Export::Metafile:
        user.ChooseMenu({"Datei", "Speichern als EMF ..."});
        SaveOver(user, file);
        break;
    case Export::Print:
        user.Key('P', MK_CONTROL)
            .Wait("the print dialog is open", [] { return live::ActiveWindow().modal; })
            .Key(VK_RETURN)
            .Wait("the print dialog asks to replace the older file",
                  [] { return !live::ControlRectWithText(live::ActiveWindow(), "Ja").IsEmpty(); })
            .ClickText("Ja");
        break;
    case Export::Copy: user.Key('C', MK_CONTROL); break;
    }
}

// The window draws the slow curve and waits for it.
live::UserScript& DrawSlowCurve(live::UserScript& user) {
    user.WaitActive("Quorvil").Key(VK_F2).WaitActive(kUntitled2D).Settle();
    return TypeFormula(user, kSlowCurve)
        .Wait("the curve is drawn", [] { return !RunShown(); })
        .WaitActive(kUntitled2D);
}

class StoppedExport : public testing::TestWithParam<StopCase> {};

TEST_P(StoppedExport, SaysStoppedAndLeavesTheFileAndTheClipboardAsTheyWere) {
    const StopCase& c = GetParam();
    LiveProgram program;
    const PrintFolder printed(program.Folder().string());
    const fs::path target = program.Folder() / c.file;
    if (!target.filename().empty())
        std::ofstream(target, std::ios::binary) << kOlderBytes;
    {
        TClipboard clipboard;
        clipboard.EmptyClipboard();
        clipboard.SetText("kept");
    }
    const std::set<std::string> before = FilesIn(program.Folder());
    const std::string message(LoadStringRes(c.message));
    auto pressed = std::make_shared<std::chrono::steady_clock::time_point>();
    auto stopAfter = std::make_shared<std::chrono::steady_clock::duration>();
    program.Start();
    live::UserScript user(std::chrono::seconds(120));
    DrawSlowCurve(user);
    StartExport(user, c, target.string());
    // The print box has the keyboard while the page is drawn, the window itself otherwise.
    user.Wait("the export runs", RunShown)
        .Key('A')
        .Do("note the time", [pressed] { *pressed = std::chrono::steady_clock::now(); })
        .Wait("the run has ended", [] { return !RunShown(); })
        .Do("note how long the run went on",
            [pressed, stopAfter] { *stopAfter = std::chrono::steady_clock::now() - *pressed; })
        .WaitActive(kStopped)
        .Expect("the box says what stayed as it was",
                [message] {
                    return !live::ControlRectWithText(live::ActiveWindow(), message).IsEmpty();
                })
        .Expect("no success is reported", [] { return live::WindowsCaptioned("Erfolg").empty(); })
        .Key(VK_RETURN)
        .WaitActive(kUntitled2D);
    ASSERT_TRUE(user.Run()) << user.Failure();
    std::printf("[ stopped ] %s: the run ended %lld ms after A was sent\n", c.name,
                static_cast<long long>(
                    std::chrono::duration_cast<std::chrono::milliseconds>(*stopAfter).count()));
    EXPECT_EQ(FilesIn(program.Folder()), before) << "no new file, no temporary one left";
    if (!target.filename().empty()) {
        EXPECT_EQ(Contents(target), kOlderBytes);
    }
    EXPECT_FALSE(TClipboard::IsClipboardFormatAvailable(CF_ENHMETAFILE));
    EXPECT_EQ(TClipboard().GetText(), "kept");
}

INSTANTIATE_TEST_SUITE_P(
    LiveExports, StoppedExport,
    testing::Values(StopCase{"Pictex", Export::Pictex, "kurve.tex", kStrFileNotWritten},
                    StopCase{"Metafile", Export::Metafile, "kurve.emf", kStrFileNotWritten},
                    StopCase{"PrintToPdf", Export::Print, "Unbenannt1.qv2.pdf", kStrNothingPrinted},
                    StopCase{"ClipboardCopy", Export::Copy, "", kStrClipboardKept}),
    [](const testing::TestParamInfo<StopCase>& info) { return std::string(info.param.name); });

// The user closes the window while it writes a PiCTeX file: the export ends at once without a
// file and without a message, the window asks whether to save, and the answer acts at once:
// "Nein" closes it, "Abbruch" keeps it usable.
class CloseDuringExport : public testing::TestWithParam<bool> {};

TEST_P(CloseDuringExport, EndsTheExportAndAsks) {
    const bool keep = GetParam();
    LiveProgram program;
    const fs::path target = program.Folder() / "kurve.tex";
    std::ofstream(target, std::ios::binary) << kOlderBytes;
    program.Start();
    HWND window = nullptr;
    live::UserScript user(std::chrono::seconds(120));
    DrawSlowCurve(user).Do("note the window", [&window] {
        window = live::WindowsCaptioned(kUntitled2D).front().handle;
    });
    StartExport(user, StopCase{"", Export::Pictex, "", 0}, target.string());
    user.WaitActive(kRunCaption)
        .Do("close the window", [] { live::CloseBox(live::ActiveWindow()); })
        .WaitActive(kQuestion)
        .Expect("the export has ended, without a message", [] {
            return !RunShown() && live::WindowsCaptioned(kStopped).empty() &&
                   live::WindowsCaptioned("Erfolg").empty();
        });
    if (keep) {
        user.Key(VK_ESCAPE)
            .WaitActive(kUntitled2D)
            .Key(VK_F1)
            .Wait("the kept window opens its equation dialog",
                  [] { return live::ActiveWindow().modal; })
            .Key(VK_ESCAPE)
            .WaitActive(kUntitled2D);
    } else {
        user.Key('N').WaitGone(kUntitled2D).Expect("the window has gone", [&window] {
            return TWindow::FromHandle(window) == nullptr;
        });
    }
    EXPECT_TRUE(user.Run()) << user.Failure();
    EXPECT_EQ(Contents(target), kOlderBytes);
    EXPECT_EQ(FilesIn(program.Folder()).count("kurve.tex"), 1u);
}

INSTANTIATE_TEST_SUITE_P(LiveExports, CloseDuringExport, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "Cancel" : "No");
                         });

} // namespace
