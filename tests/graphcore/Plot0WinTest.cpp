// The painting layer of graph windows: the window paint after a resize, the output hooks, the
// mouse buttons by mouse mode and the equation labels.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "graphcore/EntryTypeCodes.h"
#include "graphcore/Plot0Win.h"
#include "platform/DC.h"
#include "platform/GdiObjects.h"
#include "platform/MetaFile.h"
#include "resources/Ids.h"
#include "tests/drivers/TestSeam.h"
#include "tests/framework/TestGraphWindow.h"
#include "tests/platform/Canvas.h"

namespace {

constexpr COLORREF kOffPaletteRed = RGB(200, 30, 40); // no palette colour
constexpr std::int16_t kEntryColour = 4;
constexpr std::uint16_t kMouseZoomBox = 121;
constexpr std::uint16_t kMouseCoordinates = 125;
constexpr std::uint16_t kMousePolynomial = 126;

// A graph window whose graphs are a red block and whose overlays are its equation labels.
class TLabelPlotWin : public TPlot0Win {
public:
    TLabelPlotWin() : TPlot0Win(nullptr, "Unbenannt1.qv2") { WriteSettingsFlag = false; }

    void PaintWindow(TDC& dc) override {
        // Runs ahead of the painting, so the hook sees the window as it was left before this
        // paint.
        if (beforePaint)
            beforePaint();
        TPlot0Win::PaintWindow(dc);
    }
    int PaintGraphs(TDC& dc) override {
        ++graphs;
        dc.FillRect({50, 50, 100, 100}, TBrush(kOffPaletteRed));
        // A value other than 0 reports the key that stopped the pass; PrintPicture then leaves the
        // overlays out.
        return stopKey;
    }
    int PaintOverlays(TDC& dc) override {
        ++overlays;
        DrawLabels(dc);
        return 0;
    }

    int graphs = 0;
    int overlays = 0;
    int stopKey = 0;
    std::function<void()> beforePaint;
};

class Plot0WinTest : public GraphWindowTest {
protected:
    void SetUp() override {
        GraphWindowTest::SetUp();
        w_ = std::make_unique<TLabelPlotWin>();
        ASSERT_TRUE(w_->Create());
        ShowWithClientSize(*w_, 640, 300);
        // The forced paint takes over the client size and sets up the view, on which the pixel
        // positions in the tests depend.
        w_->UpdateWindow();
    }
    void TearDown() override {
        w_.reset();
        GraphWindowTest::TearDown();
    }

    // Appends an entry with its label, as adding a graph does.
    void AddEntry(const std::string& text, std::uint16_t type = type_code::kExplicit) {
        // An empty inventory has the last index -1, so the first entry becomes number 0.
        const int i = w_->Inventory.LastIndex + 1;
        w_->Inventory[i].Init(static_cast<std::int16_t>(type), kEntryColour, 50);
        w_->Inventory[i].SetText(kDisplayText, text);
        w_->Inventory.LastIndex = static_cast<std::int16_t>(i);
        // The call names no entry and works from the end of the inventory, so the text and
        // LastIndex have to be set before it.
        w_->AddGraphLabel();
    }
    void ShowLabels() {
        // New labels start hidden, so each has to be switched on before a paint can show it.
        for (TextRecord& label : w_->EquationLabels)
            label.shown = 1;
        w_->Invalidate();
        w_->UpdateWindow();
    }
    COLORREF Pixel(int x, int y) { return TClientDC(*w_).GetPixel(x, y); }
    // The box of the client pixels of the colour (or, with `other`, of any other colour) in
    // the rows above `rows`.
    TRect PixelsOfColour(COLORREF colour, bool other = false, int rows = 300) {
        // Comparing with `other` inverts the match: when it is true, the pixels that differ from
        // the colour are the ones boxed.
        return PixelBox(
            *w_, [=](COLORREF c) { return (c == colour) != other; }, 0, rows);
    }
    COLORREF EntryColour() const { return w_->GetColour(kEntryColour); }
    TPoint LabelPixel(int k) {
        const TextRecord& label = w_->EquationLabels[static_cast<std::size_t>(k)];
        const Point2 a = w_->AnchorOf(label);
        // A label stores its place relative to its anchor, so the anchor is added before the
        // conversion to pixels.
        return {w_->XToPixel(label.x + a.x), w_->YToPixel(label.y + a.y)};
    }
    int TextWidth(const std::string& text) {
        TClientDC dc(*w_);
        dc.SelectObject(TFont(w_->Fonts.fonts[kFontLabels]));
        return dc.GetTextExtent(text).cx;
    }

    std::unique_ptr<TLabelPlotWin> w_;
};

TEST_F(Plot0WinTest, ALabelShowsTheStartOfTheDisplayTextInTheEntrysColourOnceShown) {
    // The text has 80 characters, of which a label keeps the first 60: "y = " and 56 times x.
    const std::string text = "y = " + std::string(76, 'x');
    AddEntry(text);
    const TextRecord& label = w_->EquationLabels[0];
    EXPECT_EQ(label.shown, 0);
    EXPECT_EQ(label.number, 0);
    EXPECT_EQ(label.text, text.substr(0, 60));
    w_->Invalidate();
    w_->UpdateWindow();
    EXPECT_LT(PixelsOfColour(EntryColour()).right, 0) << "a new label is hidden";

    ShowLabels();
    EXPECT_GE(PixelsOfColour(EntryColour()).right, 0);
    // Anti-aliased text: everything that is not background above the graphs.
    const TRect ink = PixelsOfColour(w_->GetColour(w_->ColourSlots[0]), true, 50);
    EXPECT_GE(ink.left, 3);
    EXPECT_LE(ink.left, 5);
    EXPECT_GE(ink.top, 3);
    EXPECT_LT(ink.bottom, 3 + w_->LabelLineHeight);
    EXPECT_LE(ink.right, 3 + TextWidth(text.substr(0, 60)));
    // The ink must reach beyond the width of 56 characters but not beyond that of 60, which shows
    // that the drawn text is cut at the same place as the stored one.
    EXPECT_GT(ink.right, 3 + TextWidth(text.substr(0, 56)));
}

TEST_F(Plot0WinTest, ALabelOfAHiddenEntryIsNotDrawn) {
    AddEntry("y = x");
    w_->Inventory[0].visible = 0;
    // This sets the label's own switch, so only the hidden entry can keep the label from being
    // drawn.
    ShowLabels();
    EXPECT_LT(PixelsOfColour(EntryColour()).right, 0);
}

TEST_F(Plot0WinTest, LabelsFormAColumnAndTurnUpwardsAtTheBottomEdge) {
    const int line = w_->LabelLineHeight;
    ASSERT_GT(line, 1);
    AddEntry("y = 1");
    EXPECT_EQ(LabelPixel(0), (TPoint{3, 3}));
    bool turned = false;
    // The limit of 40 ends the loop even if the column never turns; the check after the loop then
    // fails.
    for (int k = 1; k < 40 && !turned; ++k) {
        AddEntry("y = " + std::to_string(k));
        const TPoint previous = LabelPixel(k - 1), now = LabelPixel(k);
        EXPECT_NEAR(now.x, previous.x, 1);
        turned = now.y < previous.y;
        // The step is one line both before and after the turn, so labels neither overlap nor leave
        // a gap.
        EXPECT_NEAR(std::abs(now.y - previous.y), line, 1) << "label " << k;
        if (turned) {
            // The column may turn only near the bottom of the 300 pixel window. With a line of 16
            // pixels, for example, the last label before the turn must stand below row 252.
            EXPECT_GT(previous.y + 2 * line, 300 - line);
        }
    }
    EXPECT_TRUE(turned);
}

TEST_F(Plot0WinTest, APrintedLabelThatWasDraggedStandsCentredOnItsBox) {
    AddEntry("y = x");
    ShowLabels(); // measures the label's box on the screen
    TextRecord& label = w_->EquationLabels[0];
    w_->TextToAbsolute(label);
    // Converting the place and changing the anchor puts the label into the state that dragging it
    // leaves behind.
    label.anchor = kAnchorDrawing;
    const Point2 centre{(label.x + label.right) / 2, (label.y + label.bottom) / 2};
    // A page twice the window's size: the box is twice as large, the text is not.
    w_->Printing = true;
    w_->PlotArea = {0, 0, 1280, 600};
    // The conversions between coordinates and pixels must follow the new plot area, both for the
    // drawing and for the expected centre below.
    w_->ComputeScale();
    Canvas page(1280, 600);
    w_->DrawLabels(page.dc);
    const TRect ink = page.Bounds();
    EXPECT_NEAR((ink.left + ink.right) / 2, w_->XToPixel(centre.x), 3);
    EXPECT_NEAR((ink.top + ink.bottom) / 2, w_->YToPixel(centre.y), 3);
    w_->Printing = false;
    w_->ResetLayers();
}

TEST_F(Plot0WinTest, ResettingPutsEveryLabelBackIntoTheColumn) {
    AddEntry("y = 1");
    AddEntry("y = 2");
    // Makes the second label look dragged, with a fixed anchor and another place, so the reset has
    // something to undo.
    w_->EquationLabels[1].anchor = kAnchorDrawing;
    w_->EquationLabels[1].x = 2;
    w_->ResetLabels();
    EXPECT_EQ(w_->EquationLabels[1].anchor, kAnchorView);
    EXPECT_EQ(LabelPixel(0), (TPoint{3, 3}));
    EXPECT_NEAR(LabelPixel(1).y, 3 + w_->LabelLineHeight, 1);
    EXPECT_NEAR(LabelPixel(1).x, 3, 1);
}

TEST_F(Plot0WinTest, ResizingSetsUpTheViewAndKeepsLabelsInTheirPlace) {
    AddEntry("y = x");
    ShowLabels();
    const Real halfWidth = w_->View.halfWidth;
    const int graphs = w_->graphs;

    ShowWithClientSize(*w_, 700, 400);
    w_->UpdateWindow();

    EXPECT_EQ(w_->PlotArea.width, 700);
    EXPECT_EQ(w_->View.halfWidth, halfWidth); // the x range stays, the y range grows
    // The height follows the shape of the window: at 700 by 400 a half width of 7 would give a
    // half height of 4.
    EXPECT_NEAR(w_->View.halfHeight, halfWidth * 400 / 700, 1e-9L);
    EXPECT_FALSE(w_->History.Empty());
    EXPECT_GT(w_->graphs, graphs);
    // The scale has changed, so the label's stored offset must have been adapted for it to stay 3
    // pixels from the corner.
    EXPECT_NEAR(LabelPixel(0).x, 3, 1);
    EXPECT_NEAR(LabelPixel(0).y, 3, 1);
    EXPECT_EQ(Pixel(70, 70), kOffPaletteRed);
    // This point lies outside the former 640 by 300 area, so the background must have been painted
    // there anew.
    EXPECT_EQ(Pixel(680, 350), w_->GetColour(w_->ColourSlots[0]));
}

TEST_F(Plot0WinTest, NothingIsPaintedWhileAPrintoutUsesTheWindow) {
    const int graphs = w_->graphs;
    w_->Printing = true;
    // An invalid graph layer would normally force a graph pass at the next paint, so an unchanged
    // count shows that the printing flag holds it back.
    w_->InvalidateLayer(1);
    w_->Invalidate(false);
    w_->UpdateWindow();
    EXPECT_EQ(w_->graphs, graphs);
    w_->Printing = false;
}

TEST_F(Plot0WinTest, ALeftClickDoesWhatTheMouseModeSays) {
    AddEntry("y = x");
    struct Case {
        std::uint16_t mode;
        bool viewZoomed;
        bool labelMoved;
        bool readoutShown;
    };
    // The zoom box alone changes the view, the three text modes all drag the label, and the
    // coordinate mode shows the readout. A polynomial click does none of these.
    const std::vector<Case> cases{
        {kMouseZoomBox, true, false, false},     {kCmMouseText, false, true, false},
        {kCmMouseTerms, false, true, false},     {kCmMousePastePicture, false, true, false},
        {kMouseCoordinates, false, false, true}, {kMousePolynomial, false, false, false},
    };
    w_->ColourSlots[kSlotReadout] = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        // An earlier case may have zoomed the view or dragged the label, so each one starts from
        // the default view and the label column.
        w_->DefaultView();
        w_->ResetLabels();
        ShowLabels();
        w_->MouseMode = c.mode;
        const Rect4 view = w_->View.viewBox;
        const TPoint from = {LabelPixel(0).x + 4, LabelPixel(0).y + 4};
        bool readout = false;
        // The result is kept once it is true, because a later paint of the same drag no longer
        // finds the readout.
        w_->beforePaint = [&] { readout = readout || PixelsOfColour(w_->GetColour(2)).right >= 0; };
        DragWithMouse(*w_, from, {200, 150});
        w_->beforePaint = nullptr;
        EXPECT_EQ(w_->View.viewBox != view, c.viewZoomed);
        EXPECT_EQ(w_->EquationLabels[0].anchor == kAnchorDrawing, c.labelMoved);
        if (c.labelMoved) {
            // The label was grabbed 4 pixels right of and below its corner, so a drop at (200,
            // 150) puts the corner at (196, 146).
            EXPECT_EQ(LabelPixel(0), (TPoint{196, 146}));
        }
        EXPECT_EQ(readout, c.readoutShown);
    }
}

TEST_F(Plot0WinTest, ARightClickZoomsOrRecentresByTheMouseMode) {
    struct Case {
        std::uint16_t mode;
        Real widthFactor;
    };
    // The zoom box mode narrows the view to a tenth around the click, while the coordinate mode
    // only moves the centre and keeps the width.
    for (const Case& c : {Case{kMouseZoomBox, 0.1L}, Case{kMouseCoordinates, 1}}) {
        SCOPED_TRACE(c.mode);
        w_->DefaultView();
        w_->SetupView();
        w_->MouseMode = c.mode;
        const Real half = w_->View.halfWidth;
        const Real x = w_->PixelToX(300), y = w_->PixelToY(100);
        testseam::PostMouse(*w_, WM_RBUTTONDOWN, {300, 100}, MK_RBUTTON);
        PumpWaitingMessages();
        EXPECT_NEAR(w_->View.viewCentre.x, x, 1e-12L);
        EXPECT_NEAR(w_->View.viewCentre.y, y, 1e-12L);
        EXPECT_NEAR(w_->View.halfWidth, c.widthFactor * half, 1e-12L);
    }
}

TEST_F(Plot0WinTest, ARightClickInTheTextModesOpensTheTextDialog) {
    // The test program cancels every dialog without a script and counts it.
    for (int mode : {kCmMouseText, kCmMouseTerms, int(kMousePolynomial)}) {
        SCOPED_TRACE(mode);
        w_->MouseMode = static_cast<std::uint16_t>(mode);
        // The counter runs on through the whole test program, so only its growth during this case
        // tells anything.
        const int dialogs = testseam::UnscriptedModalCount();
        const Rect4 view = w_->View.viewBox;
        testseam::PostMouse(*w_, WM_RBUTTONDOWN, {300, 100}, MK_RBUTTON);
        PumpWaitingMessages();
        EXPECT_EQ(testseam::UnscriptedModalCount() - dialogs, mode == kMousePolynomial ? 0 : 1);
        EXPECT_EQ(w_->View.viewBox, view);
        // A cancelled dialog must not leave an empty text behind.
        EXPECT_TRUE(w_->Texts.empty());
    }
}

TEST_F(Plot0WinTest, PrintingSkipsTheOverlaysAfterAStoppedGraphPass) {
    for (int key : {0, int('A')}) {
        SCOPED_TRACE(key);
        w_->stopKey = key;
        const int overlays = w_->overlays;
        TMemoryDC dc;
        TBitmap page(dc, 400, 300);
        dc.SelectObject(page);
        EXPECT_EQ(w_->PrintPicture(dc), key == 0);
        EXPECT_EQ(w_->overlays - overlays, key == 0 ? 1 : 0);
        // What was drawn before the stop stays on the page, even though the overlays are skipped
        // and the call returns false.
        EXPECT_EQ(dc.GetPixel(70, 70), kOffPaletteRed);
        // GDI does not delete a bitmap that is still selected into a device context, and the
        // bitmap is destroyed before the context here.
        dc.RestoreBitmap();
        w_->ResetLayers();
    }
}

TEST_F(Plot0WinTest, AMetafileHoldsTheGraphsAndTheBackgroundOnlyWhenAsked) {
    w_->ColourSlots[0] = 2;
    const COLORREF background = w_->GetColour(2);
    for (bool withBackground : {false, true}) {
        SCOPED_TRACE(withBackground);
        w_->CopyWithBackground = withBackground;
        const TEnhMetaFile picture = w_->RecordWindow();
        Canvas played(640, 300);
        picture.Play(played.dc, {0, 0, 640, 300});
        EXPECT_EQ(played.dc.GetPixel(70, 70), kOffPaletteRed);
        // The point lies outside the red block. Without the background the recording leaves it
        // alone, and the white of the canvas shows through.
        EXPECT_EQ(played.dc.GetPixel(300, 200), withBackground ? background : Canvas::kWhite);
        EXPECT_EQ(w_->PlotArea.width, 640); // the window's own size again
    }
}

TEST_F(Plot0WinTest, ABitmapCopyShowsTheComposedPicture) {
    TClientDC screen(*w_);
    TMemoryDC dc(screen);
    TBitmap copy(screen, 400, 300);
    dc.SelectObject(copy);
    EXPECT_TRUE(w_->DrawToBitmap(dc));
    // The copy is 400 pixels wide and the window 640. Squeezed to fit, the block would end near
    // column 62, so red at column 70 shows the picture at its own scale.
    EXPECT_EQ(dc.GetPixel(70, 70), kOffPaletteRed);
    dc.RestoreBitmap();
}

TEST_F(Plot0WinTest, LabelsAndTextsFollowPointEntriesAndOtherwiseTheViewCentre) {
    AddEntry("y = x");
    AddEntry("P", type_code::kPlanePoint);
    w_->Inventory[1].rangeMin1 = 2;
    w_->Inventory[1].rangeMin2 = -3;
    EXPECT_EQ(w_->AnchorPoint(1), (Point2{2, -3}));
    // Entry 0 is not a point, 2 is past the last entry and -1 names none; all three fall back to
    // the centre of the view.
    for (int object : {0, 2, -1})
        EXPECT_EQ(w_->AnchorPoint(object), w_->View.viewCentre);
    EXPECT_EQ(w_->FindGraphOfTypes({type_code::kImplicit, type_code::kPlanePoint}), 1);
    // The entries are an explicit graph and a point, so neither type matches and the result is -1.
    EXPECT_EQ(w_->FindGraphOfTypes({type_code::kImplicit, 0}), -1);
}

} // namespace
