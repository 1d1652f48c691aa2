// The zoom box dragged with the mouse, and the small predicates and services that the tools and
// dialogs of a graph window share.
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "formula/NodeCodes.h"
#include "formula/Parser.h"
#include "graphcore/PlotWin.h"
#include "platform/DC.h"
#include "tests/framework/TestGraphWindow.h"

namespace {

// A graph window whose left button starts the zoom box, as the window kinds' handlers do.
class TZoomPlotWin : public TPlotWin {
public:
    TZoomPlotWin() : TPlotWin(nullptr, "Unbenannt1.qv2") { WriteSettingsFlag = false; }
    void EvLButtonDown(UINT, const TPoint& point) override {
        // The point comes in const, so ZoomBox gets a copy that it may change.
        TPoint anchor = point;
        ZoomBox(anchor);
    }
};

// Each test gets its own created window with a client area of 400 by 300 pixels, so the fixed
// mouse positions in the tests lie inside it.
class ZoomBoxTest : public GraphWindowTest {
protected:
    void SetUp() override {
        GraphWindowTest::SetUp();
        w_ = std::make_unique<TZoomPlotWin>();
        ASSERT_TRUE(w_->Create());
        ShowWithClientSize(*w_, 400, 300);
        w_->SetupView();
        // Paints at once instead of waiting for the message loop, so a pixel read before a drag
        // comes from the drawn window.
        w_->UpdateWindow();
    }
    void TearDown() override {
        // The window goes before the base fixture is torn down, the reverse of the order in SetUp.
        w_.reset();
        GraphWindowTest::TearDown();
    }

    // The record holds an offset from its anchor. The sum is converted with the view of the
    // moment, so calls before and after a zoom can be compared.
    TPoint TextPixel(const TextRecord& r) {
        const Point2 a = w_->AnchorOf(r);
        return {w_->XToPixel(a.x + r.x), w_->YToPixel(a.y + r.y)};
    }

    std::unique_ptr<TZoomPlotWin> w_;
};

TEST_F(ZoomBoxTest, AClickWithoutDragChangesNothingAndLeavesNoBand) {
    const Rect4 before = w_->View.viewBox;
    // Read before the click: a band left on the screen would change the pixel at the clicked
    // point.
    const COLORREF pixel = TClientDC(*w_).GetPixel(120, 80);
    DragWithMouse(*w_, {120, 80}, {120, 80});
    EXPECT_EQ(w_->View.viewBox, before);
    EXPECT_TRUE(w_->History.Empty());
    EXPECT_EQ(TClientDC(*w_).GetPixel(120, 80), pixel);
}

TEST_F(ZoomBoxTest, ADragInEitherDirectionZoomsIntoTheBoxAndLastViewReturns) {
    const Rect4 before = w_->View.viewBox;
    // The expected bounds are taken before the drag, because the same pixels stand for other
    // coordinates once the view has changed. Pixel rows count downwards, so row 50 gives yMax and
    // row 250 yMin.
    const Real left = w_->PixelToX(100), right = w_->PixelToX(300);
    const Real top = w_->PixelToY(50), bottom = w_->PixelToY(250);
    DragWithMouse(*w_, {100, 50}, {300, 250});
    const Rect4 zoomed = w_->View.viewBox;
    const Real tolerance = 1e-12L;
    EXPECT_NEAR(zoomed.xMin, left, tolerance);
    EXPECT_NEAR(zoomed.xMax, right, tolerance);
    EXPECT_NEAR(zoomed.yMin, bottom, tolerance);
    EXPECT_NEAR(zoomed.yMax, top, tolerance);
    EXPECT_TRUE(w_->View.cornerMode);
    EXPECT_FALSE(w_->PictureCurrent);

    w_->LastView(); // "Letztes Fenster"
    EXPECT_EQ(w_->View.viewBox, before);
    // Starts from the restored view with the corners swapped, so the box must equal the first one
    // exactly, without a tolerance.
    DragWithMouse(*w_, {300, 250}, {100, 50});
    EXPECT_EQ(w_->View.viewBox, zoomed);
}

TEST_F(ZoomBoxTest, ViewAnchoredTextsKeepTheirPixel) {
    struct Case {
        const char* name;
        TPoint from, to;
    };
    const int middle = w_->XToPixel(0);
    for (const Case& c : {Case{"off the centre", {60, 40}, {260, 200}},
                          Case{"about the centre column", {middle - 80, 60}, {middle + 80, 220}}}) {
        SCOPED_TRACE(c.name);
        w_->Texts.clear();
        TextRecord& r = w_->Texts.emplace_back();
        r.text = "Mitte";
        r.anchor = kAnchorView;
        r.x = w_->PixelToX(150);
        r.y = w_->PixelToY(100);
        // x and y were set as plot coordinates; from here on they are relative to the anchor, as
        // TextPixel expects.
        w_->TextToRelative(r);
        const TPoint before = TextPixel(r);
        DragWithMouse(*w_, c.from, c.to);
        const TPoint after = TextPixel(r);
        // One pixel of play allows for rounding when coordinates become whole pixels.
        EXPECT_LE(std::abs(after.x - before.x), 1);
        EXPECT_LE(std::abs(after.y - before.y), 1);
        // Both cases start from the same view, which also keeps the column computed before the
        // loop valid.
        w_->LastView();
    }
}

class EntryPredicateTest : public GraphWindowTest {
protected:
    TPlotWin w_{nullptr, "Unbenannt1.qv2"};
};

TEST_F(EntryPredicateTest, ValueTablesByTypeAndStartItems) {
    struct Case {
        std::uint16_t type;
        bool withStartItem;
        bool expected;
    };
    // Types 210 and 317 have a table only with a start item, while 205 has none even with one.
    const std::vector<Case> cases{
        {201, false, true},  {202, false, true},  {203, false, true},  {219, false, true},
        {301, false, true},  {302, false, true},  {304, false, true},  {308, false, true},
        {210, false, false}, {210, true, true},   {317, false, false}, {317, true, true},
        {312, true, true},   {205, false, false}, {205, true, false},  {209, false, false}};
    for (const Case& c : cases) {
        // Entry 0 is reused in every round. Type 317 without a start item follows 210 with one, so
        // Init has to drop the attached items.
        w_.Inventory[0].Init(static_cast<std::int16_t>(c.type), 6, 80);
        if (c.withStartItem)
            w_.Inventory[0].attached.emplace_back();
        w_.Inventory.LastIndex = 0;
        EXPECT_EQ(w_.HasValueTable(0), c.expected) << c.type << " " << c.withStartItem;
    }
    EXPECT_FALSE(w_.HasValueTable(-1));
    EXPECT_FALSE(w_.HasValueTable(1)); // not in use
}

TEST_F(EntryPredicateTest, CoefficientsReplaceTheLettersAToIOnly) {
    w_.SettingsFileName = "qv2.ini";
    w_.WriteSettingsFlag = false;
    ASSERT_TRUE(w_.Create());
    w_.Inventory[0].Init(213, 6, 80);
    w_.Inventory.LastIndex = 0;
    for (std::size_t k = 0; k < 9; ++k)
        w_.Inventory[0].reals[k] = static_cast<Real>(k + 1); // A = 1 ... I = 9
    ParseResult parsed = w_.Parse("A + B*X + I*J");
    ASSERT_EQ(parsed.code, 0);
    w_.SubstitutePolyCoeffs(0, parsed.tree.get());
    for (int k = 1; k <= 10; ++k)
        w_.SetVar(k, 0); // letters that stayed would count as 0
    // Set after the loop, which zeroes J as well.
    w_.SetVar(10, 100);  // J
    Real value = 0;
    ASSERT_TRUE(w_.EvaluateAt(parsed.tree.get(), VarTable::kX, 2, value));
    EXPECT_EQ(value, 1 + 2 * 2 + 9 * 100);
}

TEST(KindIndex, SlotsOfTheTypeCodes) {
    // The slot is the code less 200 for 201 and 219, less 275 from 300 to 317 (301 gives 26), and
    // less 350 for 401 and 402. Code 299 has no slot and gives -1.
    for (const auto& [code, index] : std::vector<std::pair<int, int>>{
             {201, 1}, {219, 19}, {301, 26}, {317, 42}, {401, 51}, {402, 52}, {300, 25}, {299, -1}})
        EXPECT_EQ(TPlotWin::KindIndex(code), index) << code;
}

TEST_F(EntryPredicateTest, ObserverInsideTheXYRangeAndBeyondTheLimit) {
    TPlotWin& w = w_;
    w.BoxMin = {0, 0, 0};
    w.BoxMax = {2, 2, 2};
    w.BoxCentre = {1, 1, 1};
    EXPECT_TRUE(w.InsideXYBox({2, 0, 99})); // bounds included, z not looked at
    EXPECT_FALSE(w.InsideXYBox({2.5, 1, 1}));
    EXPECT_FALSE(w.BeyondViewerLimit({60001, 1, 1})); // 60000 = 10000 * 6
    // The point above lies exactly 60000 from the centre and is not yet beyond. Here the 0.5 in z
    // lengthens the distance by only about 0.000002, which is enough, so z counts and the limit
    // itself is still allowed.
    EXPECT_TRUE(w.BeyondViewerLimit({60001, 1, 1.5}));
}

} // namespace
