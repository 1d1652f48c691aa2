// The picture of a graph window composed from its cached layers, the redraw after parameter and
// colour changes, re-centring on a click, the coordinate readout and arrows.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "graphcore/EntryTypeCodes.h"
#include "graphcore/PlotWin.h"
#include "platform/DC.h"
#include "tests/drivers/TestSeam.h"
#include "tests/framework/TestGraphWindow.h"
#include "tests/support/TestColours.h"

namespace {

constexpr COLORREF kGreen = RGB(0, 128, 0);

// A graph window whose graphs are a red block and whose overlay is a blue block; it counts the
// paint hooks and records the order of the hooks of a parameter change.
class TPaintPlotWin : public TPlotWin {
public:
    TPaintPlotWin() : TPlotWin(nullptr, "Unbenannt1.qv2") { WriteSettingsFlag = false; }

    void Paint(TDC& dc, bool, TRect&) override {
        // The hook runs before anything is drawn, so it still sees what the window showed until
        // this repaint.
        if (beforePaint)
            beforePaint();
        DrawPicture(dc);
    }
    // The press goes straight to the tracking, without any choice by mouse mode.
    void EvLButtonDown(UINT, const TPoint& point) override { TrackMouse(point); }
    int PaintGraphs(TDC& dc) override {
        ++graphs;
        dc.FillRect({50, 50, 100, 100}, TBrush(kRed));
        return 0;
    }
    int PaintOverlays(TDC& dc) override {
        ++overlays;
        // The block lies clear of the red one, so pixel (70, 70) belongs to the graphs alone and
        // (220, 70) to the overlays alone.
        dc.FillRect({200, 50, 250, 100}, TBrush(kBlue));
        return 0;
    }
    void PaintLevelCurves(TDC&) override { ++levels; }
    void RecomputeBoxes() override { calls.push_back("boxes"); }
    void ShowToolDialogs() override { calls.push_back("dialogs"); }
    void RefreshChildWindows() override {
        // The count of graph passes goes into the text, which shows whether the redraw came before
        // or after this call.
        calls.push_back("children, graphs " + std::to_string(graphs));
    }

    int graphs = 0;
    int overlays = 0;
    int levels = 0;
    std::vector<std::string> calls;
    std::function<void()> beforePaint;
};

class PaintPipelineTest : public GraphWindowTest {
protected:
    void SetUp() override {
        GraphWindowTest::SetUp();
        w_ = std::make_unique<TPaintPlotWin>();
        ASSERT_TRUE(w_->Create());
        ShowWithClientSize(*w_, 400, 300);
        w_->UpdateClientSize();
        w_->SetupView();
        // The first paint fills the cached layers. Without it the first count in a test would
        // include the passes that build them.
        Repaint();
    }
    void TearDown() override {
        w_.reset();
        GraphWindowTest::TearDown();
    }

    void Repaint() {
        // With false the cached layers stay valid and are only copied again; Invalidate without an
        // argument would make the overlays be painted anew.
        w_->Invalidate(false);
        w_->UpdateWindow();
    }
    COLORREF Pixel(int x, int y) { return TClientDC(*w_).GetPixel(x, y); }
    // The box has a negative right edge when no pixel of the colour lies in the rows, and the
    // tests use that as the sign for nothing found.
    TRect PixelsOfColour(COLORREF colour, int fromRow, int toRow) {
        return PixelBox(
            *w_, [colour](COLORREF c) { return c == colour; }, fromRow, toRow);
    }
    struct Counts {
        int graphs, overlays, levels;
        friend bool operator==(const Counts&, const Counts&) = default;
    };
    Counts CountsSince(const Counts& before) const {
        return {w_->graphs - before.graphs, w_->overlays - before.overlays,
                w_->levels - before.levels};
    }
    Counts Now() const { return {w_->graphs, w_->overlays, w_->levels}; }

    std::unique_ptr<TPaintPlotWin> w_;
};

TEST_F(PaintPipelineTest, TheWindowShowsGraphsUnderOverlaysOnTheBackground) {
    EXPECT_EQ(Pixel(70, 70), kRed);
    EXPECT_EQ(Pixel(220, 70), kBlue);
    EXPECT_EQ(Pixel(150, 200), w_->GetColour(w_->ColourSlots[0]));
}

TEST_F(PaintPipelineTest, EachChangeRebuildsOnlyTheLayersItAffects) {
    struct Case {
        const char* change;
        std::function<void(TPaintPlotWin&)> make;
        Counts expected; // graph pass, overlay pass, level curves
    };
    // The composed layer is built on the graph layer. Invalidating layer 1 therefore costs an
    // overlay pass and the level curves too, while invalidating the overlays leaves the graph pass
    // at 0.
    const std::vector<Case> cases{
        {"none: one copy of the composed layer", [](TPaintPlotWin&) {}, {0, 0, 0}},
        {"overlays", [](TPaintPlotWin& w) { w.Invalidate(); }, {0, 1, 1}},
        {"graphs", [](TPaintPlotWin& w) { w.InvalidateLayer(1); }, {1, 1, 1}},
        {"view", [](TPaintPlotWin& w) { w.Zoom(true); }, {1, 1, 1}},
        {"axes", [](TPaintPlotWin& w) { w.Axes.axesChanged = true; }, {1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        // Taken before the change, so that passes made inside the change itself are counted along
        // with those of the repaint.
        const Counts before = Now();
        c.make(*w_);
        Repaint();
        EXPECT_EQ(CountsSince(before), c.expected);
        EXPECT_EQ(Pixel(70, 70), kRed);
        EXPECT_EQ(Pixel(220, 70), kBlue);
        w_->Axes.axesChanged = false; // the axis drawing clears it
    }
}

TEST_F(PaintPipelineTest, AParameterNoFormulaUsesChangesNothing) {
    const Counts before = Now();
    // Parameter 1 is the letter A. It isn't marked in UsedLetters, so the call ends without a
    // redraw and without any of the recorded hooks.
    w_->ParameterChanged(1);
    EXPECT_EQ(CountsSince(before), (Counts{0, 0, 0}));
    EXPECT_TRUE(w_->calls.empty());
}

TEST_F(PaintPipelineTest, AUsedParameterRedrawsAndKeepsOnlyTheImplicitCurveOfItsFamily) {
    // Entry 0 is a family over A, entry 1 a plain implicit curve; both were traced.
    for (int i : {0, 1}) {
        w_->Inventory[i].Init(type_code::kImplicit, 4, 50);
        // One attached item and the two flags stand for the results of an earlier trace, which the
        // change must keep or discard.
        w_->Inventory[i].attached.emplace_back();
        w_->Inventory[i].altMode = 1;
        w_->Inventory[i].periodic = 1;
    }
    w_->Inventory[0].familyOn = 1;
    w_->Inventory[0].familyLetter = 1;
    w_->Inventory.LastIndex = 1;
    // Without this mark the change would be ignored, as for a parameter that no formula uses.
    w_->UsedLetters['A'] = true;
    const Counts before = Now();

    w_->ParameterChanged(1);

    // No repaint is asked for here: the single pass of each kind happens inside ParameterChanged.
    EXPECT_EQ(CountsSince(before), (Counts{1, 1, 1}));
    // The boxes come first. The child windows come last and already see one more graph pass, so
    // they refresh from the new picture and not from the old one.
    EXPECT_EQ(w_->calls,
              (std::vector<std::string>{"boxes", "dialogs",
                                        "children, graphs " + std::to_string(before.graphs + 1)}));
    EXPECT_FALSE(w_->AnimationRunning());
    // The family over A keeps its attached curve, while the plain implicit curve loses its own and
    // has its flags reset.
    EXPECT_EQ(w_->Inventory[0].attached.size(), 1u);
    EXPECT_EQ(w_->Inventory[1].attached.size(), 0u);
    EXPECT_EQ(w_->Inventory[1].paramOption, 1); // searched again
    EXPECT_EQ(w_->Inventory[1].altMode, 0);
    EXPECT_EQ(w_->Inventory[1].periodic, 0);
}

TEST_F(PaintPipelineTest, AColourChangeInvalidatesTheLayersThatShowTheSlot) {
    struct Case {
        int code;
        bool grid;
        bool graphLayerValid;
        bool composedLayerValid;
    };
    // Each flag tells only of its own layer: codes 0 and 1 leave the composed layer marked valid
    // although the graph layer below it is not. Code 2 matters only while the grid is shown, code
    // 3 touches the composed layer alone, and -1 touches neither.
    const std::vector<Case> cases{
        {0, false, false, true}, {1, false, false, true}, {2, false, true, true},
        {2, true, false, true},  {3, false, true, false}, {-1, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "code " << c.code << " grid " << c.grid);
        // Makes both layers valid again, since the case before may have left one invalid.
        Repaint();
        w_->Axes.rasterShown = c.grid;
        w_->ColourChanged(c.code);
        EXPECT_EQ(w_->LayerValid(1), c.graphLayerValid);
        EXPECT_EQ(w_->LayerValid(0), c.composedLayerValid);
    }
}

TEST_F(PaintPipelineTest, ANewBackgroundColourShowsAfterTheChange) {
    w_->ColourSlots[0] = 2;
    w_->ColourChanged(0);
    // Only a pending paint is carried out here, so ColourChanged itself must have asked for one.
    w_->UpdateWindow();
    EXPECT_EQ(Pixel(150, 200), w_->GetColour(2));
    EXPECT_EQ(Pixel(70, 70), kRed);
}

TEST_F(PaintPipelineTest, CountsEntriesOfATypeAndSavesOnlyWhatIsWorthSaving) {
    EXPECT_EQ(w_->CountEntriesOfKind(type_code::kExplicit), 0);
    w_->Modified = true;
    EXPECT_FALSE(w_->CanSave()); // modified, but nothing in it
    for (int i : {0, 1, 2})
        w_->Inventory[i].Init(i == 1 ? type_code::kPolar : type_code::kExplicit, 4, 50);
    w_->Inventory.LastIndex = 2;
    w_->Inventory[2].visible = 0;
    // Entries 0 and 2 are explicit and entry 1 is polar. Entry 2 counts although it is hidden.
    EXPECT_EQ(w_->CountEntriesOfKind(type_code::kExplicit), 2);
    EXPECT_EQ(w_->CountEntriesOfKind(type_code::kImplicit), 0);
    EXPECT_TRUE(w_->CanSave());
    w_->Modified = false;
    EXPECT_FALSE(w_->CanSave());
}

TEST_F(PaintPipelineTest, TheReadoutTextOfRealAndComplexWindows) {
    w_->NumberFormat.fieldWidth = 1;
    w_->NumberFormat.decimals = 2;
    struct Case {
        bool complex;
        Real a, b;
        int open, close;
        const char* text;
    };
    // A bracket code of 0 leaves that bracket out, and in the cases without a closing bracket a
    // space replaces the comma. Complex windows ignore the brackets and turn the sign of b into
    // the operator: -2 gives "- 2.00i". Negative zero still gives a plus, so the sign bit alone
    // does not decide.
    const std::vector<Case> cases{
        {false, 1, -2, '(', ')', "(1.00,-2.00)"}, {false, 1, -2, 0, 0, "1.00 -2.00"},
        {false, 1, -2, '[', 0, "[1.00 -2.00"},    {true, 1, -2, '(', ')', "1.00 - 2.00i"},
        {true, 1, 0, '(', ')', "1.00 + 0.00i"},   {true, 1, -0.0L, '(', ')', "1.00 + 0.00i"},
    };
    for (const Case& c : cases) {
        w_->SetComplexMode(c.complex);
        EXPECT_EQ(w_->FormatCoordReadout(c.a, c.b, c.open, c.close), c.text);
    }
}

TEST_F(PaintPipelineTest, TheReadoutStaysInsideTheWindowAndGoesBelowTheCursorAtTheTop) {
    // Gives the readout a colour of its own, by which its pixels can be found in the window.
    w_->ColourSlots[14] = 2;
    const COLORREF ink = w_->GetColour(2);
    struct Case {
        TPoint click;
        std::function<void(const TRect&)> check;
    };
    // In the middle the text stands above the click and spans it. At x = 398 and x = 2 it is
    // pushed inwards to keep 4 pixels from the edges of the 400 pixel window, and at y = 5 there
    // is no room above, so it goes below.
    const std::vector<Case> cases{
        {{200, 150},
         [](const TRect& r) {
             EXPECT_LT(r.left, 200);
             EXPECT_GT(r.right, 200);
             EXPECT_LE(r.bottom, 150);
         }},
        {{398, 150}, [](const TRect& r) { EXPECT_LE(r.right, 396); }},
        {{2, 150}, [](const TRect& r) { EXPECT_GE(r.left, 4); }},
        {{200, 5}, [](const TRect& r) { EXPECT_GT(r.top, 5); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.click.x << "," << c.click.y);
        // Wipes the readout of the previous case, which was drawn straight onto the window and is
        // in no layer.
        Repaint();
        {
            TClientDC dc(*w_);
            w_->DrawCoordReadout(dc, c.click);
        }
        const TRect text = PixelsOfColour(ink, c.click.y - 60, c.click.y + 60);
        // An empty box would pass a check such as right <= 396, so it has to be ruled out first.
        ASSERT_GE(text.right, 0) << "no readout drawn";
        c.check(text);
    }
}

TEST_F(PaintPipelineTest, HoldingTheButtonShowsTheReadoutUntilItIsReleased) {
    w_->ColourSlots[14] = 2;
    const COLORREF ink = w_->GetColour(2);
    // What the window showed when the repaint after the release began.
    TRect shown{};
    // The messages are handled in one go, so the start of the next paint is where the readout can
    // still be seen, before the picture covers it.
    w_->beforePaint = [&] { shown = PixelsOfColour(ink, 100, 160); };
    testseam::PostMouse(*w_, WM_LBUTTONDOWN, {200, 150}, MK_LBUTTON);
    // The release is queued before the press is handled, so the tracking finds its end without a
    // real mouse.
    testseam::PostMouse(*w_, WM_LBUTTONUP, {200, 150}, 0);
    PumpWaitingMessages();
    w_->UpdateWindow();
    // The hook refers to local variables and must not outlive them; a later paint would also
    // overwrite the box just taken.
    w_->beforePaint = nullptr;
    EXPECT_GT(shown.right, 200) << "no readout above the cursor";
    EXPECT_LT(shown.left, 200);
    EXPECT_LE(shown.bottom, 150);
    EXPECT_LT(PixelsOfColour(ink, 100, 160).right, 0); // gone with the repaint
    EXPECT_EQ(TWindow::GetCapture(), nullptr);
    EXPECT_EQ(Pixel(70, 70), kRed);
}

TEST_F(PaintPipelineTest, ARightClickRecentresWithTheFactor) {
    const Real half = w_->View.halfWidth;
    // Read before the click, because re-centring changes what the pixel (300, 100) stands for.
    const Real x = w_->PixelToX(300), y = w_->PixelToY(100);
    w_->CentreOnClick({300, 100}, 1.0L);
    EXPECT_NEAR(w_->View.viewCentre.x, x, 1e-12L);
    EXPECT_NEAR(w_->View.viewCentre.y, y, 1e-12L);
    EXPECT_NEAR(w_->View.halfWidth, half, 1e-12L);
    // The click is on the middle of the 400 by 300 window and the factor is a tenth, so the half
    // width shrinks to a tenth.
    w_->CentreOnClick({200, 150}, 0.1L);
    EXPECT_NEAR(w_->View.halfWidth, half / 10, 1e-12L);
    EXPECT_FALSE(w_->History.Empty());
}

TEST_F(PaintPipelineTest, AnArrowHasItsShaftAndAHeadFilledOnlyWhenAsked) {
    for (bool filled : {false, true}) {
        SCOPED_TRACE(filled);
        w_->Axes.filledArrows = filled;
        Repaint();
        {
            TClientDC dc(*w_);
            dc.SelectObject(TPen(kGreen, 1, PS_SOLID));
            dc.SelectObject(TBrush(kGreen));
            // The second pair is a vector and not an end point: from (-3, -2) the arrow runs 4 to
            // the right and ends at (1, -2). The shaft is thus level, and (-1, -2) is its middle.
            w_->DrawArrow(dc, {-3, -2}, {4, 0}, 1);
        }
        EXPECT_EQ(Pixel(w_->XToPixel(-1), w_->YToPixel(-2)), kGreen); // shaft
        // Inside the head, beside the shaft.
        const int x = w_->XToPixel(0.5L), y = w_->YToPixel(-2.1L);
        // The brush has the colour of the pen, so this pixel is green only if the head was filled
        // and not merely outlined.
        EXPECT_EQ(Pixel(x, y) == kGreen, filled);
    }
}

} // namespace
