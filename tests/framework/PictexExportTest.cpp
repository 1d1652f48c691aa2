// The PiCTeX export of a 2-D window, driven through its real dialogs: the options dialog, the
// whole file of an export, TeX compiling it, and what a failed export leaves behind.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "base/FileIO.h"
#include "base/NumberFormat.h"
#include "framework/docwin/DocumentFile.h"
#include "framework/framewin/ZEBWing.h"
#include "framework/pictex/TeXDlg.h"
#include "platform/DC.h"
#include "tests/framework/TestGridWindow.h"
#include "tests/support/PlainTex.h"

namespace {

namespace fs = std::filesystem;
using testseam::AnswerNextChooser;

// What the options dialog showed when it opened.
struct TeXDialogShown {
    // The flags start with the opposite of what the test expects, so a dialog that never opened
    // cannot pass for a correct one.
    std::string caption, width, box;
    bool spacingVisible = true;
    bool spacingLabelVisible = true;
    bool modeChecked = false;
};

// Answers the options dialog: the fields typed where given, the mode's button, then OK.
void AnswerOptions(int modeButton, const std::string& width = {}, const std::string& box = {},
                   TeXDialogShown* shown = nullptr) {
    // The texts are copied, but shown is a pointer: the caller's structure must still exist when
    // the dialog opens.
    testseam::ScriptNextDialog([=](TDialog& d) {
        // Read before anything is typed or clicked, so it holds what the dialog itself proposed.
        if (shown)
            *shown = {d.GetCaption(),
                      testseam::TextOf(d, kIde1),
                      testseam::TextOf(d, kIde2),
                      testseam::IsVisible(d, kIde3),
                      testseam::IsVisible(d, kIdt1),
                      testseam::IsChecked(d, kIdr1)};
        // An empty argument means that the proposed value stays in the field.
        if (!width.empty())
            testseam::TypeText(d, kIde1, width);
        if (!box.empty())
            testseam::TypeText(d, kIde2, box);
        testseam::Click(d, modeButton);
        testseam::Click(d, IDOK);
    });
}

// An export has two halves. ExportPictex asks for the file and the options and starts the output;
// DrawAndEnd draws into the running export and finishes it. The chosen file gets its new content
// at the end of the second half, so a failure in between leaves the old one in place.
class PictexExport : public GridWindowTest {
protected:
    void SetUp() override {
        GridWindowTest::SetUp();
        // A plot area of 500 x 400 pixels: the default view is -5..5 by -4..4.
        const TRect outer = window_->GetWindowRect(), client = window_->GetClientRect();
        // MoveWindow takes the outer size, so the width of frame and caption, outer minus client,
        // is added to get a client area of 500 by 400.
        window_->MoveWindow(outer.left, outer.top, 500 + outer.Width() - client.Width(),
                            400 + outer.Height() - client.Height());
        // The view has to be set up again after the resize, as the units in the exported files
        // follow from it.
        window_->SetupView();
        ASSERT_EQ(window_->PlotArea.width, 500);
        ASSERT_EQ(window_->PlotArea.height, 400);
    }

    // What the export command does between the head and the tail.
    bool DrawAndEnd(const std::function<void()>& draw = {}) {
        // The scope ends the export when draw throws and End is not reached; otherwise End
        // finishes the file and reports whether it was written.
        TZEBWing::PictexScope exporting(*window_);
        // Comes before the drawing, so the shade symbol is defined in the file ahead of any
        // shading that uses it.
        window_->PictexShadeSymbol();
        if (draw)
            draw();
        return exporting.End();
    }

    // An export into a file that holds "alt", the question whether to replace it answered yes.
    bool ExportOverAnOldFile(const std::string& path) {
        WriteFile(path, "alt");
        AnswerNextChooser(true, path);
        testseam::ScriptNextDialog([](TDialog& d) { testseam::Click(d, kIdbYes); });
        // The answers are queued in the order of the questions: file chooser, replacing the old
        // file, options.
        AnswerOptions(kIdr4);
        return window_->ExportPictex();
    }

    std::string FileText(const std::string& path) const {
        const auto bytes = ReadFileBytes(PathFromText(path));
        // The placeholder text makes a missing file show up clearly in a failed comparison.
        return bytes ? std::string(bytes->begin(), bytes->end()) : std::string("(no file)");
    }
    std::vector<fs::path> Files() const {
        std::vector<fs::path> names;
        // Ini files are left out, so the list shows what the exports themselves leave behind,
        // including a forgotten temporary file. The order of a directory listing is not fixed, so
        // the tests compare lists of at most one name.
        for (const auto& entry : fs::directory_iterator(dir_))
            if (entry.path().extension() != ".ini")
                names.push_back(entry.path().filename());
        return names;
    }
    void WriteFile(const std::string& path, const std::string& text) const {
        // The stream is a temporary and closes at the end of the statement, so the text is on disk
        // when the function returns.
        std::ofstream(PathFromText(path), std::ios::binary) << text;
    }
};

TEST_F(PictexExport, InsertablePictureOfTheDefaultView) {
    const std::string path = Path("bild.tex");
    TeXDialogShown shown;
    AnswerNextChooser(true, path);
    AnswerOptions(kIdr4, {}, {}, &shown);
    ASSERT_TRUE(window_->ExportPictex());
    EXPECT_EQ(shown.caption, "PiCTeX Setup");
    EXPECT_EQ(shown.width, "8.00");
    EXPECT_EQ(shown.box, "1");
    EXPECT_FALSE(shown.spacingVisible);
    EXPECT_FALSE(shown.spacingLabelVisible);
    EXPECT_TRUE(shown.modeChecked); // the window's mode, 0 at first

    ASSERT_TRUE(DrawAndEnd());
    // The width of 8 cm over the 10 units from -5 to 5 gives 0.8 cm per unit, used for both axes.
    // The invisible dots in the four corners fix the size of the picture even when nothing is
    // drawn. An insertable file has no font or macro lines at its head, as the surrounding
    // document provides them.
    EXPECT_EQ(FileText(path), "\\beginpicture\r\n"
                              "\\setcoordinatesystem units <0.80000cm,0.80000cm>\r\n"
                              "\\put {\\phantom{.}} at -5.00000 -4.00000\r\n"
                              "\\put {\\phantom{.}} at -5.00000 4.00000\r\n"
                              "\\put {\\phantom{.}} at 5.00000 -4.00000\r\n"
                              "\\put {\\phantom{.}} at 5.00000 4.00000\r\n"
                              "\\setlinear\r\n"
                              "\\setshadesymbol <z,z,z,z> ({\\fiverm .})\r\n"
                              "\\endpicture\r\n");
    EXPECT_FALSE(window_->PictexRunning());
    EXPECT_EQ(window_->PictexMode, kPictexTexInsertable);
    ASSERT_EQ(testseam::MessageBoxes().size(), 1u);
    EXPECT_EQ(Cp1252ToUtf8(testseam::MessageBoxes()[0].text), "PiCTeX Datei gespeichert");
    EXPECT_EQ(testseam::MessageBoxes()[0].caption, "Erfolg");
    EXPECT_EQ(Files(), std::vector<fs::path>{"bild.tex"});
}

// Plain TeX with the PiCTeX macros compiles a standalone export of the coordinate system.
TEST_F(PictexExport, StandaloneFileCompilesWithTeX) {
    QV_NEED_READER(PlainTexWithPictex(), "TeX with PiCTeX");
    AxisSettings& axes = window_->Axes;
    axes.axesShown = axes.arrowsShown = axes.filledArrows = axes.namesShown = true;
    axes.gridFlags = kGridRectangular + kGridDotted + 15;
    axes.scaleFlags = kScaleNumbersX + kScaleNumbersY;
    const std::string path = Path("achsen.tex");
    AnswerNextChooser(true, path);
    // 12 cm over 10 units gives the 1.2 cm per unit expected below.
    AnswerOptions(kIdr1, "12");
    ASSERT_TRUE(window_->ExportPictex());
    // DrawAxes needs a device to draw on. The bitmap has the size of the plot area and is not
    // looked at; what counts is the export that runs along with the drawing.
    TBitmap bitmap(500, 400);
    TMemoryDC dc;
    dc.SelectObject(bitmap);
    ASSERT_TRUE(DrawAndEnd([&] { window_->DrawAxes(dc); }));

    const std::string text = FileText(path);
    // Searching backwards from position 0 can match at the start only, so this tests the beginning
    // of the file.
    EXPECT_EQ(text.rfind("\\font\\fiverm = cmr5\r\n\\input pictex\r\n\\setbox1=\\vbox{\r\n", 0),
              0u);
    EXPECT_NE(text.find("units <1.20000cm,1.20000cm>"), std::string::npos);
    EXPECT_NE(text.find("\\arrow <"), std::string::npos);
    EXPECT_NE(text.find("shade"), std::string::npos);
    EXPECT_TRUE(text.ends_with("\r\n\\endpicture}\r\n"));

    // The standalone file puts its picture into box register 1 and prints nothing itself; \box1
    // sets it on the page.
    std::ofstream(dir_ / "main.tex") << "\\input achsen.tex\n\\box1\n\\bye\n";
    // TeX runs inside the folder so that it finds the export by its plain name. The two options
    // keep it from waiting for input and make it stop at the first error with a failing exit
    // status.
    const std::string command = "cd '" + dir_.string() +
                                "' && tex -interaction=nonstopmode -halt-on-error main.tex"
                                " > tex-output.txt 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << FileText(Path("tex-output.txt"));
    EXPECT_TRUE(fs::exists(dir_ / "main.dvi"));
}

TEST_F(PictexExport, OptionsDialogChecksItsEntries) {
    const struct {
        int modeButton;
        const char* width;
        const char* box;
        bool accepted;
    } cases[] = {
        {kIdr1, "0.1", "1", true},  {kIdr1, "0.09", "1", false}, {kIdr3, "5", "300", true},
        {kIdr1, "5", "300", false}, {kIdr2, "5", "-1", false},   {kIdr4, "abc", "1", false},
    };
    for (const auto& c : cases) {
        testseam::ClearMessageBoxes();
        PictexOptions options;
        AnswerOptions(c.modeButton, c.width, c.box);
        bool stayedOpen = false;
        // A refused OK leaves the dialog open, and the next script then runs in that same dialog.
        // It records this and cancels, since Execute would not return otherwise.
        if (!c.accepted)
            testseam::ScriptNextDialog([&](TDialog& d) {
                stayedOpen = true;
                testseam::Click(d, IDCANCEL);
            });
        const int result = TTeXDlg(*window_, "PICTEX", options).Execute();
        EXPECT_EQ(result, c.accepted ? IDOK : IDCANCEL) << c.width << " " << c.box;
        EXPECT_EQ(stayedOpen, !c.accepted);
        if (c.accepted) {
            // The mode is the distance of the button from the first one: kIdr3 gives mode 2.
            EXPECT_EQ(options.mode, c.modeButton - kIdr1);
            EXPECT_EQ(options.width, ParseLongDouble(c.width));
            EXPECT_EQ(options.box, std::atoi(c.box));
            EXPECT_TRUE(Messages().empty());
        } else {
            EXPECT_EQ(Messages(), std::vector<std::string>{"jenseits der Grenzen"});
            EXPECT_EQ(options.mode, 0); // a refused entry keeps the options
            EXPECT_EQ(options.width, 8);
        }
    }
}

TEST_F(PictexExport, CancellingWritesNothing) {
    const std::string old = Path("alt.tex");
    WriteFile(old, "alt");
    // The export is given up at each of its three questions in turn: the chooser, replacing an
    // existing file, and the options.
    AnswerNextChooser(false);
    EXPECT_FALSE(window_->ExportPictex());

    AnswerNextChooser(true, old);
    testseam::ScriptNextDialog([](TDialog& d) { testseam::Click(d, kIdbNo); });
    EXPECT_FALSE(window_->ExportPictex());

    AnswerNextChooser(true, Path("neu.tex"));
    testseam::ScriptNextDialog([](TDialog& d) { testseam::Click(d, IDCANCEL); });
    EXPECT_FALSE(window_->ExportPictex());

    EXPECT_EQ(FileText(old), "alt");
    // The name chosen last was new; giving up in the options dialog must not leave an empty file
    // of that name.
    EXPECT_EQ(Files(), std::vector<fs::path>{"alt.tex"});
    EXPECT_FALSE(window_->PictexEnd()); // no export is open
    EXPECT_TRUE(Messages().empty());
}

// A unit that the number format rounds by more than a tenth contradicts the width: the user
// is told, and the export goes on with the rounded unit.
TEST_F(PictexExport, RoundedUnitIsReported) {
    // Without decimals the unit of 8 cm / 10 = 0.8 cm is written as 1, so the picture would be 10
    // cm wide instead of 8.
    window_->NumberFormat.fieldWidth = 1;
    window_->NumberFormat.decimals = 0;
    const std::string path = Path("grob.tex");
    AnswerNextChooser(true, path);
    AnswerOptions(kIdr4);
    ASSERT_TRUE(window_->ExportPictex());
    // Reported when the export starts, before anything is drawn.
    EXPECT_EQ(Messages(), std::vector<std::string>{"widersprüchliche Daten"});
    ASSERT_TRUE(DrawAndEnd());
    EXPECT_NE(FileText(path).find("\\setcoordinatesystem units <1cm,1cm>\r\n"), std::string::npos);
}

// A drawing that throws ends the export: the output is off, the chosen file untouched, no file
// beside it, and the next export writes its file.
TEST_F(PictexExport, AnExceptionWhileDrawingLeavesNoExportRunning) {
    const std::string path = Path("alt.tex");
    ASSERT_TRUE(ExportOverAnOldFile(path));
    EXPECT_THROW(DrawAndEnd([&] {
                     // Leaves a curve begun but not yet finished when the exception comes.
                     window_->PictexLine({0, 0}, {1, 1});
                     throw std::runtime_error("drawing failed");
                 }),
                 std::runtime_error);
    EXPECT_FALSE(window_->PictexRunning());
    // Points kept from the broken drawing would otherwise turn up in the next export.
    EXPECT_TRUE(window_->Pictex.curve.empty());
    EXPECT_EQ(FileText(path), "alt");
    EXPECT_EQ(Files(), std::vector<fs::path>{"alt.tex"});
    EXPECT_FALSE(window_->PictexEnd()); // no export is open

    // A full export afterwards shows that no state of the failed one stands in the way.
    AnswerNextChooser(true, Path("neu.tex"));
    AnswerOptions(kIdr4);
    ASSERT_TRUE(window_->ExportPictex());
    ASSERT_TRUE(DrawAndEnd());
    EXPECT_NE(FileText(Path("neu.tex")).find("\\endpicture"), std::string::npos);
}

TEST_F(PictexExport, FolderThatTakesNoFile) {
    AnswerNextChooser(true, Path("fehlt/bild.tex"));
    AnswerOptions(kIdr4);
    // The missing folder is noticed at the start, so the user learns of it before any drawing is
    // done.
    EXPECT_FALSE(window_->ExportPictex());
    EXPECT_EQ(Messages(), std::vector<std::string>{"Datei ist nicht zu speichern"});
    EXPECT_TRUE(Files().empty());
}

// A write that fails partway (here the file-size limit of the process) leaves the file that
// was there before, and no partial file beside it.
TEST_F(PictexExport, WriteFailingMidwayKeepsTheOldFile) {
    const std::string path = Path("alt.tex");
    ASSERT_TRUE(ExportOverAnOldFile(path));

    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Going beyond the size limit raises SIGXFSZ, which ends the process by default. With the
    // signal ignored the write fails with an error instead, and that is the case to be tested.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved;
    // Only the soft limit is lowered. The hard limit stays, so the process may raise the soft one
    // again afterwards. 100 bytes is less than the head and the nine lines need.
    limited.rlim_cur = 100;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    const bool written = DrawAndEnd([&] {
        for (int i = -4; i <= 4; ++i)
            window_->PictexLine({Real(i), -3}, {Real(i), 3});
    });
    ::setrlimit(RLIMIT_FSIZE, &saved);
    // Limit and handler are put back before the checks, so neither their output nor later tests
    // run under the limit.
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(written);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Datei ist nicht zu speichern"});
    EXPECT_EQ(FileText(path), "alt");
    EXPECT_EQ(Files(), std::vector<fs::path>{"alt.tex"});
    EXPECT_FALSE(window_->PictexRunning());
}

} // namespace
