// The coordinate system printed on a page: the printer gets the same drawing as the screen, at
// the page's place and resolution; without a printer the page goes to a PDF file.
#include <gtest/gtest.h>

#include <filesystem>

#include "FramePainterFixture.h"
#include "framework/graphbase/PictureOutput.h"
#include "platform/Printer.h"
#include "tests/drivers/TestSeam.h"
#include "tests/support/TestFolder.h"

namespace {

class AxesPrintout : public TPrintout {
public:
    AxesPrintout(FramePainterTest& t) : TPrintout("Achsen"), t_(t) {}
    void PrintPage(int, TRect&, unsigned) override {
        TDC& dc = *GetDC();
        PrintAreaSpec area; // 3 inches at 1 inch margins
        area.drawFrame = true;
        placed = PrintedPlotArea(area, FramePrintWidth(area, t_.view.halfWidth), MeasurePage(dc),
                                 t_.view.area);
        t_.view.ComputeScale(placed);
        t_.metrics = ComputeAxisMetrics(t_.view, t_.settings);
        t_.painter.output.printing = true;
        t_.painter.DrawAxes(dc);
        DrawPictureFrame(dc, placed, 0, false, 1);
    }
    PixelArea placed;

private:
    FramePainterTest& t_;
};

TEST_F(FramePainterTest, CoordinateSystemOnAPdfPage) {
    const std::filesystem::path folder = FreshTestFolder("qv_frame_print");
    testseam::SetPrintOutputFolder(folder.string());
    TPrinter printer;
    printer.SetResolution(150);
    AxesPrintout printout(*this);
    ASSERT_TRUE(printer.Print(nullptr, printout, false));
    EXPECT_TRUE(std::filesystem::file_size(printer.LastOutput()) > 0);
    std::vector<TBitmap> pages = testseam::LastPrintedPages();
    ASSERT_EQ(pages.size(), 1u);
    TMemoryDC page;
    page.SelectObject(pages[0]);
    EXPECT_EQ(printout.placed.width, 450);
    // The y axis at the page pixel of x = 0, two pixels wide (the print width), and the frame.
    const int c0 = view.XToPixel(0), r = view.YToPixel(3.5L);
    EXPECT_EQ(c0, printout.placed.left + 224); // 449 steps: 224.5 rounds toward zero
    EXPECT_EQ(page.GetPixel(c0, r), kAxis);
    EXPECT_EQ(page.GetPixel(c0 + 1, r), kAxis);
    EXPECT_EQ(page.GetPixel(c0 - 2, r), kWhite);
    EXPECT_EQ(page.GetPixel(printout.placed.left, r), RGB(0, 0, 0));
    EXPECT_EQ(page.GetPixel(printout.placed.left - 1, r), kWhite);
    testseam::SetPrintOutputFolder({});
    std::filesystem::remove_all(folder);
}

} // namespace
