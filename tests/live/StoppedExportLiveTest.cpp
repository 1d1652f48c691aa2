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
#include "tests/live/ExportSteps.h"
#include "tests/live/LiveProgram.h"
#include "tests/live/PrintFolder.h"
#include "tests/live/ScreenChecks.h"

namespace fs = std::filesystem;

namespace {

using namespace export_steps;

// Drawn in about two seconds in the test build, long enough to be stopped in the middle. The 3-D
// window draws its surface from the mesh it keeps, in a few milliseconds however costly the
// formula, unless the surface is drawn slowly ("Langsam zeichnen"): then every drawing, an export
// too, evaluates it along its lines.
constexpr const char* kSlowExportCurve = "sum(sin(k*x)/k,k,1,5000)";
constexpr const char* kSlowSurface = "sin(x*y)+sum(cos(k*x)/k^2,k,1,10)";
// What an older file of the export's name holds.
constexpr const char* kOlderBytes = "older file, kept as it was\n";

enum class Kind { Plot2D, Plot3D, Mapper };

struct StopCase {
    const char* name;
    Kind window;
    Export kind;
    const char* file; // the target in the program's folder; empty for the clipboard
    int message;      // the string saying what stayed as it was
    Stop stop = Stop::AbortKey;
};

// The caption of the window that exports.
std::string CaptionOf(Kind window) {
    switch (window) {
    case Kind::Plot3D: return "Unbenannt1.qv3";
    case Kind::Mapper: return kMapperDomain;
    default: return kUntitled2D;
    }
}

void PrintTo(const StopCase& c, std::ostream* os) {
    *os << c.name;
}

std::string Contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The window opens and draws its slow picture, and the user waits for it.
live::UserScript& DrawSlowPicture(live::UserScript& user, Kind window) {
    const std::string caption = CaptionOf(window);
    user.WaitActive("Quorvil");
    switch (window) {
    case Kind::Plot2D: user.Key(VK_F2).WaitActive(caption).Settle(); break;
    case Kind::Plot3D: user.Key(VK_F3).WaitActive(caption).Settle(); break;
    case Kind::Mapper:
        // The domain window comes up beside its range window; it draws the curve.
        user.ChooseMenu({"Fenster", "Abbildungen", "Ebene xy"});
        WaitDrawn(user, kMapperRange)
            .Expect("click the domain window", [] { return ClickWindowCaptioned(kMapperDomain); })
            .WaitActive(caption)
            .Settle();
        break;
    }
    TypeFormula(user, window == Kind::Plot3D ? kSlowSurface : kSlowExportCurve)
        .Wait("the picture is drawn", [] { return !RunShown(); })
        .WaitActive(caption);
    if (window == Kind::Plot3D)
        user.ChooseMenu({"Ansicht", "Langsam zeichnen"})
            .Wait("the surface is drawn again, slowly", RunShown)
            .Wait("the picture is drawn", [] { return !RunShown(); })
            .WaitActive(caption);
    return user;
}

// With `olderFile`, a file of the export's name is there before.
void StopsAndLeavesAllAsItWas(const StopCase& c, bool olderFile = true) {
    LiveProgram program;
    const PrintFolder printed(program.Folder().string());
    const fs::path target = program.Folder() / c.file;
    olderFile = olderFile && !target.filename().empty();
    if (olderFile)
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
    const std::string caption = CaptionOf(c.window);
    live::UserScript user(std::chrono::seconds(120));
    DrawSlowPicture(user, c.window);
    StartExport(user, c.kind, target.string(), olderFile);
    // The print box has the keyboard while the page is drawn, the window itself otherwise.
    user.Wait("the export runs", RunShown);
    StopExport(user, c.stop)
        .Do("note the time", [pressed] { *pressed = std::chrono::steady_clock::now(); })
        .Wait("the run has ended", [] { return !RunShown(); })
        .Do("note how long the run went on",
            [pressed, stopAfter] { *stopAfter = std::chrono::steady_clock::now() - *pressed; })
        .WaitActive(kStopped)
        .Expect("the box says what stayed as it was", [message] {
            return !live::ControlRectWithText(live::ActiveWindow(), message).IsEmpty();
        });
    StoppedSaysSo(user).WaitActive(caption);
    ASSERT_TRUE(user.Run()) << user.Failure();
    std::printf("[ stopped ] %s: the run ended %lld ms after the stop was sent\n", c.name,
                static_cast<long long>(
                    std::chrono::duration_cast<std::chrono::milliseconds>(*stopAfter).count()));
    EXPECT_EQ(FilesIn(program.Folder()), before) << "no new file, no temporary one left";
    if (olderFile) {
        EXPECT_EQ(Contents(target), kOlderBytes);
    }
    EXPECT_FALSE(TClipboard::IsClipboardFormatAvailable(CF_ENHMETAFILE));
    EXPECT_EQ(TClipboard().GetText(), "kept");
}

const StopCase kStopCases[] = {
    StopCase{"Pictex", Kind::Plot2D, Export::Pictex, "kurve.tex", kStrFileNotWritten},
    StopCase{"Metafile", Kind::Plot2D, Export::Metafile, "kurve.emf", kStrFileNotWritten},
    StopCase{"PrintToPdf", Kind::Plot2D, Export::Print, "Unbenannt1.pdf", kStrNothingPrinted},
    StopCase{"PrintStoppedInItsBox", Kind::Plot2D, Export::Print, "Unbenannt1.pdf",
             kStrNothingPrinted, Stop::PrintBoxButton},
    StopCase{"ClipboardCopy", Kind::Plot2D, Export::Copy, "", kStrClipboardKept},
    StopCase{"SurfaceMetafile", Kind::Plot3D, Export::Metafile, "flaeche.emf", kStrFileNotWritten},
    StopCase{"SurfacePrintToPdf", Kind::Plot3D, Export::Print, "Unbenannt1.pdf",
             kStrNothingPrinted},
    StopCase{"MapperPictex", Kind::Mapper, Export::Pictex, "abbildung.tex", kStrFileNotWritten},
};

class StoppedExport : public testing::TestWithParam<StopCase> {};

TEST_P(StoppedExport, SaysStoppedAndLeavesTheFileAndTheClipboardAsTheyWere) {
    StopsAndLeavesAllAsItWas(GetParam());
}

INSTANTIATE_TEST_SUITE_P(LiveExports, StoppedExport, testing::ValuesIn(kStopCases),
                         [](const testing::TestParamInfo<StopCase>& info) {
                             return std::string(info.param.name);
                         });

// The user closes the window while it writes a PiCTeX file: the export ends at once without a
// file and without a message, the window asks whether to save, and the answer acts at once:
// "Nein" closes it, "Abbruch" keeps it usable.
void CloseDuringPictexExport(bool keep) {
    LiveProgram program;
    const fs::path target = program.Folder() / "kurve.tex";
    std::ofstream(target, std::ios::binary) << kOlderBytes;
    program.Start();
    HWND window = nullptr;
    live::UserScript user(std::chrono::seconds(120));
    DrawSlowPicture(user, Kind::Plot2D).Do("note the window", [&window] {
        window = live::WindowsCaptioned(kUntitled2D).front().handle;
    });
    StartExport(user, Export::Pictex, target.string(), true);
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

class CloseDuringExport : public testing::TestWithParam<bool> {};

TEST_P(CloseDuringExport, EndsTheExportAndAsks) {
    CloseDuringPictexExport(GetParam());
}

INSTANTIATE_TEST_SUITE_P(LiveExports, CloseDuringExport, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "Cancel" : "No");
                         });

// The same with a window manager and the keys of the X server: the print box there has the
// keyboard while the page is drawn. The prints start without an older file: the print dialog's
// own question to replace one is the toolkit's, answered in the cases above.
TEST(OnX, AnExportStopsByAByThePrintBoxOrByAClose) {
    if (!live::OnXServer())
        GTEST_SKIP() << "needs the X server with its window manager (LiveOnX)";
    for (const char* name : {"Pictex", "PrintToPdf", "PrintStoppedInItsBox"})
        for (const StopCase& c : kStopCases)
            if (std::string(c.name) == name) {
                SCOPED_TRACE(name);
                StopsAndLeavesAllAsItWas(c, c.kind != Export::Print);
            }
    for (const bool keep : {false, true}) {
        SCOPED_TRACE(keep ? "close, then Abbruch" : "close, then Nein");
        CloseDuringPictexExport(keep);
    }
}

} // namespace
