// The random-dot stereogram of the 3-D window: the dialog's settings and choice of surfaces,
// the partner dots at the distances the surface's height gives (measured in the pixels of the
// drawn picture), the layout on a new window size, settings from documents that cannot be
// used, the key A and the printed page.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "base/Random.h"
#include "framework/docwin/ErrorCodes.h"
#include "platform/Controls.h"
#include "platform/DC.h"
#include "platform/Printer.h"
#include "platform/Run.h"
#include "plot3d/RDSDlg.h"
#include "plot3d/RDSWin.h"
#include "resources/Ids.h"
#include "tests/drivers/TestSeam.h"
#include "tests/framework/TestSupport.h"
#include "tests/graphcore/Plot11Window.h"
#include "tests/plot3d/Plot3Window.h"

namespace {

using testseam::Click;
using testseam::TextOf;
using testseam::TypeText;

// The settings typed into the dialog.
struct Typed {
    const char* density;
    const char* strips;
    const char* pointSize;
    const char* depth;
};

class Stereogram : public Plot3WindowTest {
protected:
    // Entry i: z = formula over the box -1..1 in x, y and z.
    void Surface(int i, std::uint16_t type, const char* formula) {
        PlotItem& e = PutCompiledEntry(*w_, i, type, {"", "", formula});
        e.boxMin = {-1, -1, -1};
        e.boxMax = {1, 1, 1};
    }
    TRDSDlg& Dialog() {
        w_->UpdateMenuState(false);
        EXPECT_TRUE(testseam::MenuItem(*w_, kCmStereogram).enabled);
        EXPECT_TRUE(testseam::ChooseMenuItem(*w_, kCmStereogram));
        auto* d = dynamic_cast<TRDSDlg*>(w_->StereogramDialog);
        EXPECT_NE(d, nullptr);
        return *d;
    }
    // "Zeichnen" with the settings; the stereogram window it opened, or null.
    TRDSWin* Draw(const Typed& t) {
        TRDSDlg& d = Dialog();
        TypeText(d, kIde1, t.density);
        TypeText(d, kIde2, t.strips);
        TypeText(d, kIde3, t.pointSize);
        TypeText(d, kIde4, t.depth);
        EXPECT_TRUE(Click(d, kIdbApply));
        return dynamic_cast<TRDSWin*>(w_->StereogramWindow);
    }
    // The window's client area made width x height and laid out for it.
    static void Resize(TRDSWin& s, int width, int height) {
        const TRect outer = s.GetWindowRect(), inner = s.GetClientRect();
        s.MoveWindow(outer.left, outer.top, width + outer.Width() - inner.Width(),
                     height + outer.Height() - inner.Height());
        PumpWaitingMessages();
        s.UpdateClientSize();
        s.SetupView();
    }
    // The graph pass into a white canvas of the plot-area size, with repeatable dots.
    static int Paint(TRDSWin& s, PlotCanvas& canvas) {
        ProgramRandom().Seed(7);
        return s.PaintGraphs(canvas.dc);
    }
    // The painted columns of pixel row py.
    static std::vector<int> PaintedColumns(const PlotCanvas& c, int py) {
        std::vector<int> columns;
        for (int px = 0; px < kCanvasWidth; ++px)
            if (c.Painted(px, py))
                columns.push_back(px);
        return columns;
    }
};

TEST_F(Stereogram, PartnersLieOneStripApartOnAPlaneAtTheBoxCentreAndCloserWhereItIsHigher) {
    struct Case {
        const char* name;
        const char* formula;
        // The plane's height at (x, y).
        std::function<Real(Real, Real)> z;
    };
    const std::vector<Case> cases{
        {"at the centre's height", "0", [](Real, Real) { return Real(0); }},
        {"rising to the right", "x", [](Real x, Real) { return x; }},
        {"falling to the right", "-0.5x-0.5y", [](Real x, Real y) { return -0.5L * (x + y); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Surface(0, 301, c.formula);
        TRDSWin* s = Draw({"2", "8", "1", "0.75"});
        ASSERT_NE(s, nullptr);
        Resize(*s, kCanvasWidth, kCanvasHeight);
        PlotCanvas canvas;
        ASSERT_EQ(Paint(*s, canvas), 0);
        // Independently: 200 cell columns of 2 pixels over x in -1..1; a strip is 25 of them.
        const Real columnStep = 2.0L / 199, strip = 25 * columnStep;
        const Real pixelsPerUnit = kCanvasWidth / 2.0L;
        const Real depthScale = 2 * 0.75L / ((2 + 1e-16L) * 8);
        int partnersFound = 0;
        for (int row = 0; row < 148; ++row) {
            const int py = 2 * row;
            const Real y = s->View.viewBox.yMax - row * 2 * 2.0L / kCanvasHeight;
            // Every dot has its partner where the height halfway to it says, unless that lies
            // beyond the picture.
            for (const int px : PaintedColumns(canvas, py)) {
                const Real x = -1 + px / pixelsPerUnit;
                const Real mid = std::clamp(c.z(x + strip / 2, y), Real(-1), Real(1));
                const Real partner = px + (strip - mid * depthScale) * pixelsPerUnit;
                if (partner > kCanvasWidth - 2)
                    continue;
                const int near = static_cast<int>(std::lround(static_cast<double>(partner)));
                EXPECT_TRUE(canvas.PaintedNear(near, py, 1)) << "row " << row << " x " << x;
                ++partnersFound;
            }
        }
        EXPECT_GE(partnersFound, 100);
        w_->Inventory[0].Free();
    }
}

TEST_F(Stereogram, PartnerDistancesFollowTheSurfaceHeight) {
    // At most dx x depth / (2 x strips) nearer or farther than one strip: 0.375 strips here.
    Surface(0, 301, "x");
    Surface(1, 302, "r");
    TRDSDlg& d = Dialog();
    ASSERT_TRUE(testseam::Select(d, kIdlInventory, 0));
    ASSERT_TRUE(Click(d, kIdbApply));
    TRDSWin* s = dynamic_cast<TRDSWin*>(w_->StereogramWindow);
    ASSERT_NE(s, nullptr);
    Resize(*s, kCanvasWidth, kCanvasHeight);
    ASSERT_TRUE(s->Layout());
    const StereogramLayout& l = s->CurrentLayout();
    const Real strip = 25 * 2.0L / 199;
    EXPECT_NEAR(l.stripWidth, strip, 1e-18L);
    const Real most = 2 * 0.75L / (2 * 8);
    struct Case {
        int entry;
        Real x, y;
        Real distance;
    };
    const Case cases[] = {
        {0, -strip / 2, 0.3L, strip}, // halfway at x = 0: the centre's height
        {0, 0.95L, 0, strip - most},  // halfway above the top: clamped to it
        {0, -1, 0, strip - (-1 + strip / 2) * most},
        {1, 0.3L - strip / 2, 0.4L, strip - 0.5L * most}, // r = 0.5 halfway
    };
    for (const Case& c : cases)
        EXPECT_NEAR(s->LinkedPosition(c.entry, c.x, c.y) - c.x, c.distance, 1e-15L)
            << c.entry << " at " << c.x;
}

TEST_F(Stereogram, LargerPointsAreSquaresOnLargerCellsAndTheGuideDotsAStripApart) {
    Surface(0, 301, "0");
    TRDSWin* s = Draw({"60", "8", "3", "0.75"});
    ASSERT_NE(s, nullptr);
    Resize(*s, kCanvasWidth, kCanvasHeight);
    PlotCanvas canvas;
    ASSERT_EQ(Paint(*s, canvas), 0);
    EXPECT_EQ(s->CurrentLayout().cell, 6);
    EXPECT_EQ(s->CurrentLayout().rows + 1, kCanvasHeight / 6 - 1);
    // Rows of 3 x 3 squares start every 6 pixels; nothing between the last row and the guides.
    int paintedRows = 0;
    for (int py = 0; py < kCanvasHeight; ++py)
        paintedRows += !PaintedColumns(canvas, py).empty();
    EXPECT_EQ(paintedRows, 3 * (kCanvasHeight / 6 - 1) + 3);
    const int guideRow = kCanvasHeight - 6;
    const std::vector<int> guides = PaintedColumns(canvas, guideRow);
    ASSERT_EQ(guides.size(), 6u);
    const Real stripPixels = 8 * (2.0L / 65) * (kCanvasWidth / 2.0L); // 66 columns, 8 per strip
    EXPECT_NEAR(guides[3] - guides[0], stripPixels, 1);
    EXPECT_EQ(canvas.dc.GetPixel(guides[0], guideRow), s->GetColour(0));
}

TEST_F(Stereogram, TwoMarkedSurfacesAreDrawnInTheirColoursOverTheUnionOfTheirBoxes) {
    Surface(0, 301, "0");
    Surface(1, 302, "r");
    w_->Inventory[1].pen.colourIndex = 6;
    w_->Inventory[1].boxMin = {-3, -0.5L, 0};
    w_->Inventory[1].boxMax = {0, 0.5L, 3};
    TRDSDlg& d = Dialog();
    auto* list = dynamic_cast<TListBox*>(d.GetDlgItem(kIdlInventory));
    ASSERT_NE(list, nullptr);
    list->SetSel(0, true);
    list->SetSel(1, true);
    ASSERT_TRUE(Click(d, kIdbApply));
    EXPECT_EQ(w_->Inventory[0].stereogramMark, 1);
    EXPECT_EQ(w_->Inventory[1].stereogramMark, 1);
    auto* s = dynamic_cast<TRDSWin*>(w_->StereogramWindow);
    ASSERT_NE(s, nullptr);
    Resize(*s, kCanvasWidth, kCanvasHeight);
    PlotCanvas canvas;
    ASSERT_EQ(Paint(*s, canvas), 0);
    const StereogramLayout& l = s->CurrentLayout();
    EXPECT_EQ(l.boxMin.x, -3);
    EXPECT_EQ(l.boxMax.x, 1);
    EXPECT_EQ(l.boxMax.z, 3);
    int red = 0, blue = 0;
    for (int y = 0; y < kCanvasHeight; ++y)
        for (int x = 0; x < kCanvasWidth; ++x) {
            red += canvas.dc.GetPixel(x, y) == s->GetColour(kDarkColourIndex);
            blue += canvas.dc.GetPixel(x, y) == s->GetColour(6);
        }
    EXPECT_GT(red, 1000);
    EXPECT_GT(blue, 1000);
}

TEST_F(Stereogram, EachSurfaceIsListedOnceWhenOpenedAgainAndAfterTheInventoryChanged) {
    Surface(0, 301, "x");
    PutCompiledEntry(*w_, 1, 304, {"t", "t", "t"}); // a space curve: not listed
    TRDSDlg& d = Dialog();
    const auto rows = [&] {
        return static_cast<TListBox*>(d.GetDlgItem(kIdlInventory))->GetCount();
    };
    EXPECT_EQ(rows(), 1);
    Click(d, IDCANCEL);
    Dialog();
    EXPECT_EQ(rows(), 1) << "opened again";
    Surface(2, 302, "r");
    w_->RefillTool3DLists();
    EXPECT_EQ(rows(), 2) << "a new surface";
    Dialog();
    EXPECT_EQ(rows(), 2) << "opened again";
}

TEST_F(Stereogram, AnOpenDialogListsTheSurfacesOfADocumentReadIntoItsWindow) {
    Surface(0, 301, "x");
    Surface(1, 302, "r");
    w_->FileData.FileName = Path("zwei.qv3");
    ASSERT_TRUE(w_->WriteBody());
    w_->Inventory[1].Free();
    w_->Inventory.LastIndex = 0;
    w_->Inventory[0].SetText(2, "y");
    w_->FormatInventoryLine(0);
    TRDSDlg& d = Dialog();
    auto& list = static_cast<TListBox&>(*d.GetDlgItem(kIdlInventory));
    ASSERT_EQ(list.GetCount(), 1);
    ASSERT_EQ(w_->ReadDocument(), kErrNone);
    ASSERT_EQ(w_->StereogramDialog, &d);
    ASSERT_EQ(list.GetCount(), 2);
    for (int row = 0; row < 2; ++row)
        EXPECT_EQ(list.GetString(row), w_->Inventory[row].texts[kDisplayText]) << row;
}

TEST_F(Stereogram, TheDialogReadsItsSettingsAndMarksTheChosenSurfaces) {
    Surface(0, 301, "x");
    Surface(1, 302, "r");
    PutCompiledEntry(*w_, 2, 303, {"t", "u", "0"});
    TRDSDlg& d = Dialog();
    EXPECT_EQ(TextOf(d, kIde1), "60");
    EXPECT_EQ(TextOf(d, kIde2), "8");
    EXPECT_EQ(TextOf(d, kIde3), "1");
    struct Case {
        Typed typed;
        const char* message;
    };
    const std::vector<Case> cases{
        {{"0", "8", "1", "0.75"}, "jenseits der Grenzen"},
        {{"60", "100", "1", "0.75"}, "jenseits der Grenzen"},
        {{"60", "8", "-1", "0.75"}, "jenseits der Grenzen"},
        {{"60", "8", "1", "0"}, "positiver Wert?"},
        {{"60", "8", "1", "1e-14"}, "positiver Wert?"},
        {{"60", "(8", "1", "0.75"}, "Klammern nicht paarweise"},
        {{"50", "2*5", "2", "pi/4"}, "Auswahl treffen"}, // two surfaces listed, none chosen
    };
    std::vector<std::string> expected;
    for (const Case& c : cases) {
        TypeText(d, kIde1, c.typed.density);
        TypeText(d, kIde2, c.typed.strips);
        TypeText(d, kIde3, c.typed.pointSize);
        TypeText(d, kIde4, c.typed.depth);
        ASSERT_TRUE(Click(d, kIdbApply));
        expected.push_back(c.message);
    }
    EXPECT_EQ(Messages(), expected);
    EXPECT_EQ(w_->StereogramWindow, nullptr);
    // Valid settings are stored even when no surface was chosen.
    EXPECT_EQ(w_->StereoWords, (std::array<std::int16_t, 3>{50, 10, 2}));
    EXPECT_NEAR(w_->StereoRatio, 0.785398163L, 1e-9L);

    w_->Inventory[0].stereogramMark = 1;
    ASSERT_TRUE(testseam::Select(d, kIdlInventory, 1));
    ASSERT_TRUE(Click(d, kIdbApply));
    EXPECT_EQ(w_->Inventory[0].stereogramMark, 0);
    EXPECT_EQ(w_->Inventory[1].stereogramMark, 1);
    ASSERT_NE(w_->StereogramWindow, nullptr);
    EXPECT_EQ(w_->StereogramWindow->GetCaption(), "Stereogramm");
}

TEST_F(Stereogram, SettingsThatCannotBeUsedDrawNothingInsteadOfDividingByThem) {
    Surface(0, 301, "x");
    TRDSWin* s = Draw({"60", "8", "1", "0.75"});
    ASSERT_NE(s, nullptr);
    Resize(*s, kCanvasWidth, kCanvasHeight);
    // As a damaged document or settings file may bring them.
    const std::vector<std::array<std::int16_t, 3>> words{
        {60, 0, 1}, {60, -8, 1}, {60, 8, 0}, {60, 8, -3}, {0, 8, 1}, {60, 32000, 1}, {60, 8, 500}};
    for (const auto& w : words) {
        w_->StereoWords = w;
        PlotCanvas canvas;
        EXPECT_EQ(Paint(*s, canvas), 0);
        EXPECT_EQ(canvas.PaintedCount(), 0) << w[0] << " " << w[1] << " " << w[2];
    }
    // A depth without a value, or so large that partners run backwards: bounded and drawn.
    w_->StereoWords = {60, 8, 1};
    for (const Real depth : {std::nanl(""), std::numeric_limits<Real>::infinity(), Real(-1)}) {
        w_->StereoRatio = depth;
        PlotCanvas canvas;
        EXPECT_EQ(Paint(*s, canvas), 0);
        EXPECT_EQ(canvas.PaintedCount(), 0) << depth;
    }
    w_->StereoRatio = 1e30L;
    PlotCanvas huge;
    EXPECT_EQ(Paint(*s, huge), 0);
    EXPECT_GT(huge.PaintedCount(), 0);
    // A window too small for a row of cells shows no dots.
    w_->StereoRatio = 0.75L;
    w_->StereoWords = {60, 1, 99};
    PlotCanvas small;
    EXPECT_EQ(Paint(*s, small), 0);
    EXPECT_EQ(small.PaintedCount(), 0);
}

TEST_F(Stereogram, ANewWindowSizeIsLaidOutAnewAndAClosedWindowComesBack) {
    Surface(0, 301, "x");
    TRDSWin* s = Draw({"60", "8", "1", "0.75"});
    ASSERT_NE(s, nullptr);
    Resize(*s, 400, 300);
    s->Invalidate(false);
    s->UpdateWindow();
    EXPECT_EQ(s->CurrentLayout().columns, 200);
    Resize(*s, 240, 200);
    s->Invalidate(false);
    s->UpdateWindow();
    EXPECT_EQ(s->CurrentLayout().columns, 120);
    EXPECT_EQ(s->CurrentLayout().rows, 98);

    ASSERT_TRUE(testseam::ClickCloseBox(*s));
    PumpWaitingMessages();
    EXPECT_EQ(w_->StereogramWindow, nullptr);
    TRDSWin* again = Draw({"60", "8", "1", "0.75"});
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->IsWindowVisible());
}

TEST_F(Stereogram, APrintoutHoldsTheDotsAndTheCaptionReturns) {
    Surface(0, 301, "x");
    TRDSWin* s = Draw({"60", "8", "2", "0.75"});
    ASSERT_NE(s, nullptr);
    testseam::SetPrintOutputFolder(dir_.string());
    s->Printer->SetResolution(100);
    s->PrintArea = {3.0L, 1.0L, 1.0L, -1 / 2.54L, true, false};
    testseam::AnswerNextChooser(true);
    s->CmPrint();
    const std::vector<TBitmap> pages = testseam::LastPrintedPages();
    testseam::SetPrintOutputFolder("");
    ASSERT_EQ(pages.size(), 1u);
    TMemoryDC page;
    page.SelectObject(const_cast<TBitmap&>(pages[0]));
    // The print area is 300 pixels wide from 100 on, framed; the dots (black on paper without
    // colour printing) fill the inside of the frame and nothing beyond it.
    int inside = 0, beyond = 0;
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < pages[0].Width(); ++x) {
            const bool black = page.GetPixel(x, y) == RGB(0, 0, 0);
            const bool framed = x >= 100 && x < 400 && y >= 100;
            inside += black && framed && x > 101 && x < 398 && y > 101;
            beyond += black && !framed;
        }
    page.RestoreBitmap();
    EXPECT_GT(inside, 5000);
    EXPECT_EQ(beyond, 0);
    EXPECT_FALSE(s->Printing);
    EXPECT_EQ(s->GetCaption(), "Stereogramm");
}

TEST_F(Stereogram, TheKeyAStopsTheDrawingAfterTheCurrentRow) {
    Surface(0, 301, "x");
    TRDSWin* s = Draw({"99", "8", "1", "0.75"});
    ASSERT_NE(s, nullptr);
    Resize(*s, kCanvasWidth, kCanvasHeight);
    s->SetFocus();
    const TRun loop(*s);
    testseam::PostKey(*s, 'A');
    testseam::NextPollIn({}); // the first ask looks at the keys
    PlotCanvas canvas;
    EXPECT_EQ(Paint(*s, canvas), 'A');
    EXPECT_FALSE(PaintedColumns(canvas, 0).empty());
    EXPECT_TRUE(PaintedColumns(canvas, 2 * 100).empty()) << "row 100 of 148 stays empty";
    EXPECT_EQ(s->GetCaption(), "Stereogramm");
}

TEST(StereogramPrintPercent, ShowsEachNewPercentOnce) {
    struct Case {
        int r, rows, shown;
    };
    const Case cases[] = {
        {0, 148, -1}, {1, 148, -1},  {2, 148, 1},    {3, 148, 2}, {4, 148, -1},
        {5, 148, 3},  {74, 148, 50}, {147, 148, 99}, {1, 3, 33},  {0, 0, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StereogramPrintPercent(c.r, c.rows), c.shown) << c.r << " of " << c.rows;
}

} // namespace
