// The 2-D frame as a window layer: view commands with their history, the coordinate system in
// the window's colours, printing on a page, menu checks and commands, PiCTeX output.
#include <sstream>

#include "framework/framewin/ZEBWing.h"
#include "platform/Menu.h"
#include "platform/Printer.h"
#include "tests/framework/TestGraphWindow.h"

namespace {

// Drives a frame window through the public calls and menu commands of its base class and checks
// the view, the history, the pixels drawn and the text exported. The window class here adds what
// the base needs to run in a test: a small menu, a picture layer and a print routine. The fixture
// builds a fresh window for each test and keeps the plot area measured right after the view was
// set up, so that later mappings can be compared with it. Drawing tests paint on a memory bitmap,
// the client area or a printed page and find their pixels through the window's own mapping.
class TTestFrameWin : public TZEBWing {
public:
    TTestFrameWin() : TZEBWing(nullptr, "Unbenannt1.qv2") {
        SettingsFileName = "qv2.ini";
        WriteSettingsFlag = false;
        // Gives the window a cached picture layer, so the axis command test can see layer 1 become
        // invalid.
        PictureLayer = 1;
        auto menu = std::make_unique<TMenu>();
        TMenu& axes = menu->AppendPopup("&Achsen");
        // Items for the four axis options; the check marks read back through the fixture's Checked
        // need an item with the same id.
        for (UINT id : {kCmAxes, kCmFilledArrows, kCmOpaqueLabels, kCmLongHyphen})
            axes.AppendItem("item", id);
        SetMenu(std::move(menu));
    }
    // The window kinds' printing: the coordinate system in fonts scaled for the device.
    bool PrintPicture(TDC& dc) override {
        MeasureDeviceScale(dc);
        // The measuring call comes first because the font scale is taken from
        // DeviceVerticalResolution. The call with false after drawing ends the scaling again, so
        // that later drawing in the window does not keep the printer's font sizes.
        ScaleFontsForDevice(true, static_cast<int>(DeviceVerticalResolution));
        DrawAxes(dc);
        ScaleFontsForDevice(false, 0);
        return true;
    }
    void UpdateMenuChecks(bool redrawMenuBar) override {
        // Counts the calls and then passes them on, so the real check marks are still set.
        ++menuChecks;
        TZEBWing::UpdateMenuChecks(redrawMenuBar);
    }
    int menuChecks = 0;
};

class FrameWindowTest : public GraphWindowTest {
protected:
    void SetUp() override {
        GraphWindowTest::SetUp();
        window_ = std::make_unique<TTestFrameWin>();
        ASSERT_TRUE(window_->Create());
        // SetupView has to run before PlotArea is copied; the copy is the reference for the pixel
        // sizes and for the mapping after printing.
        window_->SetupView();
        area_ = window_->PlotArea;
    }
    void TearDown() override {
        // The window goes before the base fixture is torn down, since it was created on top of
        // what the base set up.
        window_.reset();
        GraphWindowTest::TearDown();
    }
    bool Checked(UINT id) const { return window_->GetMenu()->IsChecked(id); }
    ViewFrame& View() { return window_->View; }

    std::unique_ptr<TTestFrameWin> window_;
    PixelArea area_;
};

TEST_F(FrameWindowTest, DefaultsOfTheFrame) {
    TZEBWing& w = *window_;
    EXPECT_EQ(w.View.viewCentre, (Point2{0, 0}));
    EXPECT_DOUBLE_EQ(double(w.View.halfWidth), 5.0);
    EXPECT_DOUBLE_EQ(double(w.View.halfHeight), 5.0 * area_.height / area_.width);
    // A row of n pixels has n - 1 steps between its first and last pixel centres: ten units over
    // 101 pixels would give 0.1 per pixel.
    EXPECT_DOUBLE_EQ(double(w.View.pixelSize.x), 10.0 / (area_.width - 1));
    EXPECT_DOUBLE_EQ(double(w.View.zoomFactor), 1.01);
    EXPECT_EQ(w.Axes.axisNames[2], "z");
    EXPECT_EQ(w.Axes.tickLength, 10);
    EXPECT_EQ(w.PointSize, 2);
    // Half of the tick length of 10 pixels, converted to units of the view.
    EXPECT_DOUBLE_EQ(double(w.Metrics.halfTick.x), 5 * double(w.View.pixelSize.x));
    EXPECT_DOUBLE_EQ(double(w.Metrics.arrowLength), 7 * double(w.View.pixelSize.x));
    EXPECT_EQ(w.Pictex.curveOpen, "\\plot\r\n");
    EXPECT_FALSE(w.PictexRunning());
    Real v = 0;
    // The number at the start of the text counts and the rest is ignored. A text without a number
    // gives 0, and the return value is 0 in both cases.
    EXPECT_EQ(w.EvaluateText("3.5e1 und mehr", v), 0);
    EXPECT_DOUBLE_EQ(double(v), 35.0);
    EXPECT_EQ(w.EvaluateText("abc", v), 0);
    EXPECT_DOUBLE_EQ(double(v), 0.0);
}

TEST_F(FrameWindowTest, ViewChangesGoOnTheHistoryAndComeBack) {
    window_->Modified = false;
    window_->ChangeView(0, 0, 1, 2, true);
    EXPECT_TRUE(View().cornerMode);
    // The centre (0, 0) with half sizes 1 and 2; corner mode takes both as given instead of
    // deriving the height from the window's proportions.
    EXPECT_EQ(View().viewBox, (Rect4{-1, 1, -2, 2}));
    EXPECT_TRUE(window_->Modified);
    window_->SetCentreAndWidth(3, 4, 2);
    EXPECT_FALSE(View().cornerMode);
    // The third argument is half the width: 3 - 2 = 1.
    EXPECT_DOUBLE_EQ(double(View().viewBox.xMin), 1.0);
    EXPECT_EQ(window_->History.Depth(), 2u);
    window_->Modified = false;
    // Takes back the change to centre (3, 4), so the corner mode box returns; the next call brings
    // back the default view, whose right edge is at 5.
    window_->LastView();
    EXPECT_EQ(View().viewBox, (Rect4{-1, 1, -2, 2}));
    window_->LastView();
    EXPECT_DOUBLE_EQ(double(View().viewBox.xMax), 5.0);
    EXPECT_FALSE(View().cornerMode);
    const ViewFrame before = View();
    window_->LastView(); // empty history: nothing changes
    EXPECT_EQ(View().viewBox, before.viewBox);
    // Modified was cleared before the three LastView calls, so neither restoring a view nor the
    // empty history sets it.
    EXPECT_FALSE(window_->Modified);
    EXPECT_GT(window_->menuChecks, 0);
}

TEST_F(FrameWindowTest, ZoomAndShiftSteps) {
    window_->Zoom(true);
    EXPECT_DOUBLE_EQ(double(View().halfWidth), 5.05);
    window_->Zoom(false);
    // Zooming in the other direction undoes the factor 1.01 up to rounding, hence the tolerance.
    // Both steps are on the history, and going back through it restores the stored 5.0 itself.
    EXPECT_NEAR(double(View().halfWidth), 5.0, 1e-15);
    EXPECT_EQ(window_->History.Depth(), 2u);
    window_->LastView();
    window_->LastView();
    EXPECT_DOUBLE_EQ(double(View().halfWidth), 5.0);
    ASSERT_TRUE(window_->RouteCommand(kCmShiftLeft));
    // One step is 0.02 of the half size: 0.02 * 5 = 0.1 to the left, and the same share of the
    // half height upwards.
    EXPECT_NEAR(double(View().viewCentre.x), -0.1, 1e-15);
    ASSERT_TRUE(window_->RouteCommand(kCmShiftUp));
    EXPECT_NEAR(double(View().viewCentre.y), 0.02 * double(View().halfHeight), 1e-15);
    // In corner mode both half sizes stay as they are.
    window_->ChangeView(0, 0, 1, 3, true);
    window_->Zoom(true);
    EXPECT_EQ(View().viewBox, (Rect4{-1.01L, 1.01L, -3.03L, 3.03L}));
    window_->ShiftView(0.5L, 0);
    // The shift is a share of the full width: 0.5 * 2.02 = 1.01, which moves -1.01 to 0 and 1.01
    // to 2.02.
    EXPECT_NEAR(double(View().viewBox.xMin), 0.0, 1e-15);
    EXPECT_NEAR(double(View().viewBox.xMax), 2.02, 1e-15);
}

TEST_F(FrameWindowTest, SetViewBoxHoldsTheRequestedHeight) {
    const Real tall = 100;
    // With the window's proportions a half width of 5 cannot show a half height of 100, so the
    // width grows until the height fits. The later request for 0.1 is already covered and leaves
    // the width at 5.
    window_->SetViewBox(1, 2, 5, tall, false);
    EXPECT_NEAR(double(View().halfHeight), double(tall), 1e-12);
    EXPECT_GT(View().halfWidth, 5);
    EXPECT_DOUBLE_EQ(double(View().viewCentre.y), 2.0);
    window_->SetViewBox(1, 2, 5, 0.1L, false);
    EXPECT_DOUBLE_EQ(double(View().halfWidth), 5.0);
    EXPECT_EQ(window_->History.Depth(), 0u); // the setter records nothing
    window_->ApplyView({1, 1}, {2, 3}, true);
    // Centre (1, 1) with half sizes 2 and 3: x from 1 - 2 to 1 + 2, y from 1 - 3 to 1 + 3.
    EXPECT_EQ(View().viewBox, (Rect4{-1, 3, -2, 4}));
    window_->ApplyView({1, 1}, {2, 3}, false);
    EXPECT_DOUBLE_EQ(double(View().halfWidth), 2.0);
    // Unlike SetViewBox, both ApplyView calls put the view they replace on the history.
    EXPECT_EQ(window_->History.Depth(), 2u);
}

TEST_F(FrameWindowTest, DefaultViewClearsHistoryAndIntervals) {
    window_->SetCentreAndWidth(7, 7, 0.5L);
    window_->Axes.tickInterval = {0.25L, 2};
    window_->DefaultView();
    EXPECT_EQ(window_->History.Depth(), 0u);
    EXPECT_EQ(View().viewCentre, (Point2{0, 0}));
    EXPECT_DOUBLE_EQ(double(View().halfWidth), 5.0);
    EXPECT_EQ(window_->Axes.tickInterval, (AxisPair<Real>{1, 1}));
}

TEST_F(FrameWindowTest, CoordinateSystemInTheWindowsColours) {
    TBitmap bitmap(area_.width, area_.height);
    TMemoryDC dc;
    dc.SelectObject(bitmap);
    dc.FillRect({0, 0, area_.width, area_.height}, TBrush(RGB(255, 255, 255)));
    window_->ColourSlots[0] = kPaletteWhite;
    window_->ColourSlots[3] = 4;              // red axes
    window_->ColourSlots[10] = kPaletteWhite; // grid like the background
    window_->Axes.axesShown = true;
    window_->Axes.gridFlags = kGridRectangular + 15;
    window_->DrawAxes(dc);
    // A grid in the background's colour would be invisible, so drawing changes the slot to 0,
    // which the pixel on the grid line x = 2 shows as black.
    EXPECT_EQ(window_->ColourSlots[10], 0);
    const int c0 = window_->XToPixel(0);
    // The height 0.5 lies halfway between the horizontal grid lines at interval 1, so the colour
    // found here comes from the vertical line.
    EXPECT_EQ(dc.GetPixel(c0, window_->YToPixel(0.5L)), RGB(255, 0, 0));
    EXPECT_EQ(dc.GetPixel(window_->XToPixel(2), window_->YToPixel(0.5L)), RGB(0, 0, 0));
    EXPECT_FALSE(window_->Axes.axesChanged);
    dc.RestoreBitmap();
    // The same routine on the window's own surface.
    TClientDC client(*window_);
    client.FillRect({0, 0, area_.width, area_.height}, TBrush(RGB(255, 255, 255)));
    window_->DrawAxes(client);
    EXPECT_EQ(client.GetPixel(c0, window_->YToPixel(0.5L)), RGB(255, 0, 0));
    // Two columns beside the axis is already background: on the window the axis line stays thin.
    EXPECT_EQ(client.GetPixel(c0 + 2, window_->YToPixel(0.5L)), RGB(255, 255, 255));
}

TEST_F(FrameWindowTest, PrintedOnAPdfPageAtThePrintArea) {
    testseam::SetPrintOutputFolder(dir_.string());
    window_->Printer->SetResolution(150);
    window_->PrintArea = {3.0L, 1.0L, 1.0L, -1 / 2.54L, false, false};
    window_->Axes.axesShown = true;
    window_->Axes.gridFlags = 0;
    EXPECT_DOUBLE_EQ(double(window_->PrintWidth()), 3.0);
    // The answer is stored before CmPrint because the chooser is asked during that call.
    testseam::AnswerNextChooser(true);
    window_->CmPrint();
    const std::vector<TBitmap> pages = testseam::LastPrintedPages();
    ASSERT_EQ(pages.size(), 1u);
    TMemoryDC page;
    // SelectObject wants a bitmap it may change, while the page list is const; the test just reads
    // pixels from it.
    page.SelectObject(const_cast<TBitmap&>(pages[0]));
    // The mapping still describes the printed picture: 450 pixels from 150 on, x = 0 in the
    // middle. The axis pen has the print width, 2, and is black on a printer without colour.
    EXPECT_EQ(window_->View.area, (PixelArea{150, 150, 450, window_->View.area.height}));
    const int c0 = window_->XToPixel(0), row = window_->YToPixel(2.5L);
    // The middle of 450 pixels from 150 on is 150 + 449 / 2 = 374.5, so either neighbouring column
    // is accepted.
    EXPECT_NEAR(c0, 374.5, 0.5);
    EXPECT_EQ(page.GetPixel(c0, row), RGB(0, 0, 0));
    EXPECT_EQ(page.GetPixel(c0 + 1, row), RGB(0, 0, 0));
    // The columns directly beside the two black ones are left unchecked, so the test does not
    // depend on how the pen's edge is rounded.
    EXPECT_EQ(page.GetPixel(c0 - 2, row), RGB(255, 255, 255));
    EXPECT_EQ(page.GetPixel(c0 + 3, row), RGB(255, 255, 255));
    page.RestoreBitmap();
    // After printing the window maps to its client area again.
    window_->SetupView();
    EXPECT_EQ(window_->View.area, area_);
    testseam::SetPrintOutputFolder("");
    // A negative width means that the x unit sets the size: ten units of view at 0.2 each give 2.
    window_->PrintArea.width = -3;
    window_->PrintArea.xUnit = 0.2L;
    EXPECT_DOUBLE_EQ(double(window_->PrintWidth()), 2.0);
}

TEST_F(FrameWindowTest, AxisCommandsAndMenuChecks) {
    ASSERT_TRUE(window_->RouteCommand(kCmAxes));
    EXPECT_TRUE(window_->Axes.axesShown);
    EXPECT_TRUE(Checked(kCmAxes));
    // The cached picture no longer matches the axes setting, so the layer has to be composed
    // again.
    EXPECT_FALSE(window_->LayerValid(1));
    window_->Modified = false;
    ASSERT_TRUE(window_->RouteCommand(kCmOpaqueLabels));
    EXPECT_FALSE(window_->Axes.opaqueLabels);
    EXPECT_FALSE(Checked(kCmOpaqueLabels));
    EXPECT_TRUE(window_->Modified);
    window_->Axes.filledArrows = true;
    window_->Axes.longHyphen = true;
    // Setting the fields directly leaves the menu as it was; this call carries them over to the
    // check marks.
    window_->UpdateMenuChecks(false);
    EXPECT_TRUE(Checked(kCmFilledArrows));
    EXPECT_TRUE(Checked(kCmLongHyphen));
    window_->Modified = false;
    window_->GridSettingsApplied();
    EXPECT_TRUE(window_->Axes.axesChanged);
    EXPECT_TRUE(window_->Modified);
}

TEST_F(FrameWindowTest, PictexThroughTheWindowsNumberFormat) {
    std::ostringstream out;
    window_->Pictex.SetOutput(&out);
    // A field width of 1 is less than any number here needs, so no blanks are padded in and the
    // expected text stays simple.
    window_->NumberFormat.fieldWidth = 1;
    window_->NumberFormat.decimals = 3;
    window_->PictexLine({0, 1}, {0, 2});
    window_->PictexText("O", "[r]", {1, 1}, false);
    EXPECT_EQ(out.str(),
              "\\putrule from 0.000 1.000 to 0.000 2.000\r\n\\put {O} [r] at 1.000 1.000\r\n");
}

// A drawer draws through the window's target and never asks where it goes: a slanted segment
// is a plot line during an export and pixels otherwise.
TEST_F(FrameWindowTest, DrawersGoThroughTheWindowsTarget) {
    TBitmap bitmap(area_.width, area_.height);
    TMemoryDC dc;
    dc.SelectObject(bitmap);
    dc.FillRect({0, 0, area_.width, area_.height}, TBrush(RGB(255, 255, 255)));
    // Asks for the target anew on each call, so the same drawing code follows the current value of
    // Pictex.running.
    auto drawer = [&] { (*window_->TargetFor(dc)).Segment({0, 0}, {1, 2}, true); };
    std::ostringstream out;
    window_->Pictex.SetOutput(&out);
    window_->NumberFormat.fieldWidth = 1;
    window_->NumberFormat.decimals = 1;
    window_->Pictex.running = true;
    drawer();
    window_->Pictex.running = false;
    EXPECT_EQ(out.str(), "\\plot 0.0 0.0 1.0 2.0 /\r\n");
    // The point (0.5, 1) is the middle of the segment; it stays white because the segment went out
    // as text.
    EXPECT_EQ(dc.GetPixel(window_->XToPixel(0.5L), window_->YToPixel(1)), RGB(255, 255, 255));
    drawer();
    // The exported line has 25 characters including its line end, so the second drawing added
    // nothing to it.
    EXPECT_EQ(out.str().size(), 25u);
    EXPECT_EQ(dc.GetPixel(window_->XToPixel(0), window_->YToPixel(0)), RGB(0, 0, 0));
    dc.RestoreBitmap();
}

TEST_F(FrameWindowTest, LineWidthsAndPlane) {
    TScreenDC screen;
    // Fixes the screen size first, so that the pen width does not depend on the machine running
    // the test.
    SetScreenSizeForTest(1024, 768);
    window_->SetGraphLineWidth(screen);
    EXPECT_EQ(window_->GraphPenWidth, 2);
    window_->ScaledOutput = true;
    window_->OutputFactor = 9;
    // A requested width of 0 still becomes a line as wide as the output factor when output is
    // scaled.
    EXPECT_EQ(window_->DeviceLineWidth(screen, 0), 9);
    EXPECT_TRUE(window_->SetPlane({0, 0, 0}, {1, 0, 0}, {0, 1, 0}));
    // The plane is z = 0, so the point (0, 0, 2) gives its height of 2.
    EXPECT_DOUBLE_EQ(double(window_->PlaneValue(0, 0, 2)), 2.0);
}

} // namespace
