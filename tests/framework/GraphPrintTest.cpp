// Printing the graph window: the picture in its print area on a page, several documents on one
// page, fonts scaled for the device, and the picture size in centimetres.
#include <algorithm>
#include <fstream>
#include <stdexcept>

#include "base/NumberHelpers.h"
#include "platform/DC.h"
#include "platform/Dialog.h"
#include "platform/GdiObjects.h"
#include "platform/Printer.h"
#include "resources/Ids.h"
#include "tests/framework/TestGraphWindow.h"

namespace {

namespace fs = std::filesystem;

// Documents of a simultaneous print: each paints its picture in one colour and brings its own
// print area.
struct PrintedDocument {
    // Serves both as the file name and as the content, so the content of a window tells which
    // colour to paint.
    const char* name;
    COLORREF colour;
    Real leftMargin; // inches
    Real topMargin;
};

// With pictures three inches wide, red spans 0.5 to 3.5 inches and green starts at 4.0, which
// leaves paper between them; blue stands further down, below red.
constexpr PrintedDocument kDocuments[] = {
    {"rot.qv2", RGB(255, 0, 0), 0.5L, 0.5L},
    {"gruen.qv2", RGB(0, 255, 0), 4.0L, 0.5L},
    {"blau.qv2", RGB(0, 0, 255), 0.5L, 5.0L},
};

// Returns null for content that is not in the table; such a window paints no colour.
const PrintedDocument* DocumentNamed(const std::string& name) {
    for (const PrintedDocument& d : kDocuments)
        if (name == d.name)
            return &d;
    return nullptr;
}

// A graph window whose picture is its plot area filled with the colour of its document.
class TPaintingGraphWin : public TTestGraphWin {
public:
    // Fills PlotArea as it stands during the call, so the colour on the page shows where the
    // printing code placed the picture. The throw comes before the base class call, so a failed
    // drawing leaves no entry in printed.
    bool PrintPicture(TDC& dc) override {
        if (throwWhileDrawing)
            throw std::runtime_error("drawing failed");
        if (const PrintedDocument* d = DocumentNamed(Content))
            dc.FillRect({PlotArea.left, PlotArea.top, PlotArea.left + PlotArea.width,
                         PlotArea.top + PlotArea.height},
                        TBrush(d->colour));
        return TTestGraphWin::PrintPicture(dc);
    }

    bool throwWhileDrawing = false;
};

class GraphPrint : public GraphWindowTest {
protected:
    void SetUp() override {
        GraphWindowTest::SetUp();
        // The folder is set outside the fixture's own members and would outlive the test, so
        // TearDown clears it again.
        testseam::SetPrintOutputFolder(dir_.string());
        window_ = std::make_unique<TPaintingGraphWin>();
        ASSERT_TRUE(window_->Create());
        window_->WriteSettingsFlag = false;
        window_->Printer->SetResolution(600);
        // Three inches wide, one inch from the left and from the top. At 600 dots per inch this
        // gives a left edge of 600 and a width of 1800 pixels.
        window_->PrintArea = {3.0L, 1.0L, 1.0L, -1 / 2.54L, true, false};
    }
    void TearDown() override {
        window_.reset();
        testseam::SetPrintOutputFolder("");
        GraphWindowTest::TearDown();
    }

    static void Answer(const std::string& entry) {
        // The script runs only when the dialog opens, after this function has returned, so it
        // holds its own copy of the entry.
        testseam::ScriptNextDialog([entry](TDialog& d) {
            testseam::TypeText(d, kIde1, entry);
            testseam::Click(d, IDOK);
        });
    }

    std::vector<fs::path> PdfFiles() const {
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(dir_))
            if (entry.path().extension() == ".pdf")
                files.push_back(entry.path());
        return files;
    }

    std::unique_ptr<TPaintingGraphWin> window_;
};

TEST_F(GraphPrint, PictureStandsInItsPrintAreaWithAFrame) {
    // A background other than white shows both that printing switches to white and that it puts
    // the slot back.
    window_->ColourSlots[0] = 6;
    window_->UpdateClientSize();
    const PixelArea screen = window_->PlotArea;
    testseam::AnswerNextChooser(true);
    window_->CmPrint();
    ASSERT_EQ(window_->printed.size(), 1u);
    const auto& printed = window_->printed[0];
    EXPECT_TRUE(printed.printing);
    EXPECT_EQ(printed.background, kPaletteWhite); // printed on white paper
    EXPECT_EQ(printed.area.left, 600);            // no physical offset on a PDF page
    EXPECT_EQ(printed.area.width, 1800);
    // The height follows the proportions of the plot area on the screen: one of 600 by 400 pixels
    // would print 1800 wide and 1200 high.
    EXPECT_EQ(printed.area.height, RoundToInt(3.0L * screen.height / screen.width * 600));
    EXPECT_FALSE(window_->Printing);
    EXPECT_EQ(window_->ColourSlots[0], 6);
    EXPECT_EQ(window_->PlotArea, screen);

    const std::vector<TBitmap> pages = testseam::LastPrintedPages();
    ASSERT_EQ(pages.size(), 1u);
    TMemoryDC page;
    page.SelectObject(const_cast<TBitmap&>(pages[0]));
    EXPECT_EQ(page.GetPixel(600, 700), RGB(0, 0, 0)); // left edge of the frame
    EXPECT_EQ(page.GetPixel(599, 700), RGB(255, 255, 255));
    // The area starts at 600 and is 1800 wide, so its last column is 600 + 1800 - 1 = 2399.
    EXPECT_EQ(page.GetPixel(2399, 700), RGB(0, 0, 0)); // right edge
    EXPECT_EQ(page.GetPixel(1000, 700), RGB(255, 255, 255));
    page.RestoreBitmap();
}

// A drawing that throws leaves the window as it was before the printing: not printing, its
// background and its plot area its own; the next printout prints.
TEST_F(GraphPrint, AnExceptionWhilePrintingLeavesNoPrintingState) {
    window_->ColourSlots[0] = 6;
    window_->UpdateClientSize();
    const PixelArea screen = window_->PlotArea;
    window_->throwWhileDrawing = true;
    testseam::AnswerNextChooser(true);
    // The exception passes through CmPrint to the caller; the state has to be restored on the way
    // out.
    EXPECT_THROW(window_->CmPrint(), std::runtime_error);
    EXPECT_FALSE(window_->Printing);
    EXPECT_EQ(window_->ColourSlots[0], 6);
    EXPECT_EQ(window_->PlotArea, screen);

    window_->throwWhileDrawing = false;
    testseam::AnswerNextChooser(true);
    window_->CmPrint();
    // The single entry comes from the second printout, as the first one threw before it was
    // recorded.
    ASSERT_EQ(window_->printed.size(), 1u);
    EXPECT_TRUE(window_->printed[0].printing);
    EXPECT_FALSE(window_->Printing);
}

TEST_F(GraphPrint, SimultaneousPrintOfSavedDocuments) {
    // Thirteen documents are more than the command accepts. It reports this and asks for no file,
    // so no chooser answer is queued.
    Answer("13");
    window_->CmSimultaneousPrint();
    EXPECT_EQ(Messages(), std::vector<std::string>{"jenseits der Grenzen"});

    for (const char* name : {"eins.qv2", "zwei.qv2"}) {
        TTestGraphWin writer;
        writer.Content = name;
        writer.FileData.FileName = Path(name);
        ASSERT_TRUE(writer.WriteBody());
    }
    // Three documents are announced, but cancelling the second chooser ends the selection. The
    // third is never asked for, and the next answer goes to the print dialog.
    Answer("3");
    testseam::AnswerNextChooser(true, Path("eins.qv2"));
    testseam::AnswerNextChooser(false); // the second file dialog cancelled
    testseam::AnswerNextChooser(true);  // the print dialog
    window_->CmSimultaneousPrint();
    ASSERT_EQ(window_->printed.size(), 1u);
    EXPECT_EQ(window_->printed[0].content, "eins.qv2");
    // The window keeps the last document it read, and counts as unmodified.
    EXPECT_EQ(window_->Content, "eins.qv2");
    EXPECT_FALSE(window_->Modified);
    EXPECT_TRUE(window_->IsWindowVisible());
}

TEST_F(GraphPrint, SimultaneousPrintPutsEachDocumentInItsPrintArea) {
    // A round, low resolution keeps the positions easy to follow: a margin of 4.0 inches is pixel
    // 400.
    constexpr int kDpi = 100;
    window_->Printer->SetResolution(kDpi);
    for (const PrintedDocument& d : kDocuments) {
        TTestGraphWin writer;
        writer.Content = d.name;
        // Printed without a frame, since the colour is sampled right beside the edge, where a
        // frame line could lie.
        writer.PrintArea = {3.0L, d.leftMargin, d.topMargin, -1 / 2.54L, false, false};
        writer.FileData.FileName = Path(d.name);
        ASSERT_TRUE(writer.WriteBody());
    }
    // The temporary stream closes at the end of the statement, so the text is on disk before any
    // window opens the file.
    std::ofstream(dir_ / "kaputt.qv2") << "kein Dokument";

    struct Case {
        std::vector<std::string> files;
        std::vector<std::string> printed;
        bool unreadable; // "kaputt.qv2" is reported
    };
    const Case cases[] = {
        {{"rot.qv2", "gruen.qv2"}, {"rot.qv2", "gruen.qv2"}, false},
        {{"rot.qv2", "gruen.qv2", "blau.qv2"}, {"rot.qv2", "gruen.qv2", "blau.qv2"}, false},
        {{"rot.qv2", "kaputt.qv2", "blau.qv2"}, {"rot.qv2", "blau.qv2"}, true},
        {{"kaputt.qv2"}, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.files.size());
        window_->printed.clear();
        testseam::ClearMessageBoxes();
        // Pages of earlier cases are removed, so that a PDF found after the command belongs to
        // this case.
        for (const fs::path& pdf : PdfFiles())
            fs::remove(pdf);
        Answer(std::to_string(c.files.size()));
        for (const std::string& file : c.files)
            testseam::AnswerNextChooser(true, Path(file));
        testseam::AnswerNextChooser(true); // the print dialog
        window_->CmSimultaneousPrint();

        std::vector<std::string> printed;
        for (const auto& p : window_->printed)
            printed.push_back(p.content);
        EXPECT_EQ(printed, c.printed);
        if (c.unreadable) {
            ASSERT_EQ(Messages(), std::vector<std::string>{"Datei ist nicht zu öffnen"});
            // The caption names the file that failed, which the message text does not.
            EXPECT_EQ(testseam::MessageBoxes()[0].caption, "kaputt.qv2");
        } else {
            EXPECT_TRUE(Messages().empty());
        }
        EXPECT_TRUE(window_->IsWindowVisible());
        const bool pageOut = !PdfFiles().empty();
        EXPECT_EQ(pageOut, !c.printed.empty()); // no empty page
        if (!pageOut)
            continue;

        // Each picture in its colour where its print area puts it; paper elsewhere.
        const std::vector<TBitmap> pages = testseam::LastPrintedPages();
        ASSERT_EQ(pages.size(), 1u);
        TMemoryDC page;
        page.SelectObject(const_cast<TBitmap&>(pages[0]));
        for (const PrintedDocument& d : kDocuments) {
            // Red has its left and top edges at pixel 50. It is sampled at 51 and at 349, the last
            // of its 300 columns, and the paper at 49. For green the columns are 401, 699 and 399.
            const int left = RoundToInt(d.leftMargin * kDpi);
            const int top = RoundToInt(d.topMargin * kDpi);
            // The place of a document that was not printed has to stay white, so a picture in the
            // wrong area is noticed as well.
            const bool expected =
                std::find(c.printed.begin(), c.printed.end(), d.name) != c.printed.end();
            EXPECT_EQ(page.GetPixel(left + 1, top + 1), expected ? d.colour : RGB(255, 255, 255))
                << d.name;
            EXPECT_EQ(page.GetPixel(left + 299, top + 1), expected ? d.colour : RGB(255, 255, 255))
                << d.name; // three inches wide
            EXPECT_EQ(page.GetPixel(left - 1, top + 1), RGB(255, 255, 255)) << d.name;
        }
        page.RestoreBitmap();
    }
}

// The window is named for the document it holds: a file that cannot be read leaves the name
// it had, so that a plain save does not write over the unreadable file.
TEST_F(GraphPrint, SimultaneousPrintKeepsTheNameOfTheDocumentHeld) {
    TTestGraphWin writer;
    writer.Content = "rot.qv2";
    writer.FileData.FileName = Path("rot.qv2");
    ASSERT_TRUE(writer.WriteBody());
    std::ofstream(dir_ / "kaputt.qv2") << "kein Dokument";
    window_->Content = "meins";
    window_->FileData.FileName = Path("meins.qv2");
    // A named window saves without asking for a path, so SaveAs below writes to whatever name the
    // print command left behind.
    window_->Named = true;
    struct Case {
        std::vector<std::string> files;
        std::string content;
        std::string name;
    };
    // The cases run on the same window. In the second, the first file is read and gives its name,
    // and the failure after it must not change that name.
    for (const Case& c : {Case{{"kaputt.qv2"}, "meins", "meins.qv2"},
                          Case{{"rot.qv2", "kaputt.qv2"}, "rot.qv2", "rot.qv2"}}) {
        Answer(std::to_string(c.files.size()));
        for (const std::string& file : c.files)
            testseam::AnswerNextChooser(true, Path(file));
        testseam::AnswerNextChooser(true); // the print dialog
        window_->CmSimultaneousPrint();
        EXPECT_EQ(window_->Content, c.content) << c.name;
        EXPECT_EQ(window_->FileData.FileName, Path(c.name));
        ASSERT_TRUE(window_->SaveAs());
        // Had the window taken the name of the unreadable file, SaveAs would have replaced this
        // line with a document.
        std::ifstream kept(dir_ / "kaputt.qv2");
        std::string text;
        std::getline(kept, text);
        EXPECT_EQ(text, "kein Dokument") << c.name;
    }
}

TEST_F(GraphPrint, FontsScaledForTheDeviceAndBack) {
    window_->Fonts.sizes[2] = 10;
    const std::int32_t screenHeight = window_->Fonts.fonts[2].lfHeight;
    window_->ScaleFontsForDevice(true, 600);
    // Ten points at 600 dots per inch are 10 * 600 / 72 = 83.3 pixels, rounded to 83. A negative
    // lfHeight gives the character height rather than the cell height.
    EXPECT_EQ(window_->Fonts.fonts[2].lfHeight, -83);
    window_->ScaleFontsForDevice(false, 0);
    EXPECT_EQ(window_->Fonts.fonts[2].lfHeight, screenHeight);
}

TEST_F(GraphPrint, PictureSizeInCentimetres) {
    int rx = 0;
    int ry = 0;
    {
        // The resolution comes from the window's own device, so the expected size holds on any
        // screen; the block releases the device context before the dialog opens.
        TClientDC dc(*window_);
        rx = dc.GetDeviceCaps(LOGPIXELSX);
        ry = dc.GetDeviceCaps(LOGPIXELSY);
    }
    testseam::ScriptNextDialog([](TDialog& d) {
        testseam::TypeText(d, kIde1, "10");
        testseam::TypeText(d, kIde2, "5");
        testseam::Click(d, IDOK);
    });
    window_->CmPictureSize();
    const TRect client = window_->GetClientRect();
    // At 96 dots per inch, 10 cm are 10 / 2.54 * 96 = 377.95, so 378 pixels, and 5 cm are 189. The
    // size applies to the client area, without border and caption.
    EXPECT_EQ(client.Width(), RoundToInt(10 / 2.54L * rx));
    EXPECT_EQ(client.Height(), RoundToInt(5 / 2.54L * ry));
    EXPECT_EQ(window_->Placement.x, 10);

    testseam::ScriptNextDialog([](TDialog& d) {
        testseam::TypeText(d, kIde1, "30");
        testseam::Click(d, IDOK);
    });
    window_->CmPictureSize();
    EXPECT_EQ(Messages(), std::vector<std::string>{"unverständlich"});
    // A refused entry changes nothing: 30 cm is rejected and the width from the first call stays.
    EXPECT_EQ(window_->GetClientRect().Width(), client.Width());
}

} // namespace
