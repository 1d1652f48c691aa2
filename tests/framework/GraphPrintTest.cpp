// Printing the graph window: the picture in its print area on a page, several documents on one
// page, fonts scaled for the device, and the picture size in centimetres.
#include "base/NumberHelpers.h"
#include "platform/DC.h"
#include "platform/Dialog.h"
#include "platform/Printer.h"
#include "resources/Ids.h"
#include "tests/framework/TestGraphWindow.h"

namespace {

class GraphPrint : public GraphWindowTest {
protected:
    void SetUp() override {
        GraphWindowTest::SetUp();
        testseam::SetPrintOutputFolder(dir_.string());
        window_ = MakeWindow();
        window_->WriteSettingsFlag = false;
        window_->Printer->SetResolution(600);
        window_->PrintArea = {3.0L, 1.0L, 1.0L, -1 / 2.54L, true, false};
    }
    void TearDown() override {
        window_.reset();
        testseam::SetPrintOutputFolder("");
        GraphWindowTest::TearDown();
    }

    static void Answer(const std::string& entry) {
        testseam::ScriptNextDialog([entry](TDialog& d) {
            testseam::TypeText(d, kIde1, entry);
            testseam::Click(d, IDOK);
        });
    }

    std::unique_ptr<TTestGraphWin> window_;
};

TEST_F(GraphPrint, PictureStandsInItsPrintAreaWithAFrame) {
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
    EXPECT_EQ(page.GetPixel(2399, 700), RGB(0, 0, 0)); // right edge
    EXPECT_EQ(page.GetPixel(1000, 700), RGB(255, 255, 255));
    page.RestoreBitmap();
}

TEST_F(GraphPrint, SimultaneousPrintOfSavedDocuments) {
    Answer("13");
    window_->CmSimultaneousPrint();
    EXPECT_EQ(Messages(), std::vector<std::string>{"jenseits der Grenzen"});

    for (const char* name : {"eins.qv2", "zwei.qv2"}) {
        TTestGraphWin writer;
        writer.Content = name;
        writer.FileData.FileName = Path(name);
        ASSERT_TRUE(writer.WriteBody());
    }
    Answer("3");
    testseam::AnswerNextChooser(true, Path("eins.qv2"));
    testseam::AnswerNextChooser(false); // the second file dialog cancelled
    testseam::AnswerNextChooser(true);  // the print dialog
    window_->CmSimultaneousPrint();
    ASSERT_EQ(window_->printed.size(), 1u);
    EXPECT_EQ(window_->printed[0].content, "eins.qv2");
    EXPECT_EQ(window_->Content, "eins.qv2");
    EXPECT_FALSE(window_->Modified);
    EXPECT_TRUE(window_->IsWindowVisible());
}

TEST_F(GraphPrint, FontsScaledForTheDeviceAndBack) {
    window_->Fonts.sizes[2] = 10;
    const std::int32_t screenHeight = window_->Fonts.fonts[2].lfHeight;
    window_->ScaleFontsForDevice(true, 600);
    EXPECT_EQ(window_->Fonts.fonts[2].lfHeight, -83);
    window_->ScaleFontsForDevice(false, 0);
    EXPECT_EQ(window_->Fonts.fonts[2].lfHeight, screenHeight);
}

TEST_F(GraphPrint, PictureSizeInCentimetres) {
    int rx = 0;
    int ry = 0;
    {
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
    EXPECT_EQ(client.Width(), RoundToInt(10 / 2.54L * rx));
    EXPECT_EQ(client.Height(), RoundToInt(5 / 2.54L * ry));
    EXPECT_EQ(window_->Placement.x, 10);

    testseam::ScriptNextDialog([](TDialog& d) {
        testseam::TypeText(d, kIde1, "30");
        testseam::Click(d, IDOK);
    });
    window_->CmPictureSize();
    EXPECT_EQ(Messages(), std::vector<std::string>{"unverständlich"});
    EXPECT_EQ(window_->GetClientRect().Width(), client.Width());
}

} // namespace
