// The zeros dialog driven as a user drives it: opened by its command, the graph chosen,
// "Nächste", the result text, the letter stored, the point entry added.
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "plot2d/ZeroDlg.h"
#include "resources/Ids.h"
#include "tests/drivers/TestSeam.h"
#include "tests/plot2d/Plot2DWindow.h"

namespace {

using testseam::Click;
using testseam::Select;
using testseam::TextOf;

constexpr Real kNone = std::numeric_limits<Real>::quiet_NaN();

// The range box a plotter stores: x from, x to, y from, y to.
struct Box {
    Real x0 = -5, x1 = 5, y0 = 0, y1 = 0;
};

class ZeroDialogTest : public Plot2DWindowTest {
protected:
    void SetUp() override {
        Plot2DWindowTest::SetUp();
        RegisterToolDialog(ToolSlot::Zero, ZeroDialogClass());
    }
    void TearDown() override {
        RegisterToolDialog(ToolSlot::Zero, {});
        Plot2DWindowTest::TearDown();
    }
    // A graph with the range box its plotter would store.
    PlotItem& Graph(std::uint16_t type, const std::vector<std::string>& texts, Box box = {}) {
        PlotItem& e = Add(type, texts);
        e.fixedInterval = 1;
        e.rangeMin1 = box.x0;
        e.rangeMax1 = box.x1;
        e.rangeMin2 = box.y0;
        e.rangeMax2 = box.y1;
        return e;
    }
    PlotItem& Explicit(const char* formula) { return Graph(201, {"", formula}); }
    // The command "Nullstellen ...", as the menu gives it.
    TZeroDlg& Open() {
        w_->CmToolDialog(kCmZeros);
        return static_cast<TZeroDlg&>(*w_->ToolDialog(ToolSlot::Zero));
    }
    static std::string Shown(TZeroDlg& d) { return TextOf(d, kIdt1); }
    static std::vector<Real> MarkedZeros(const PlotItem& e) {
        std::vector<Real> zeros;
        for (const MarkedPoint& p : e.marks) {
            EXPECT_EQ(p.kind, 10);
            EXPECT_EQ(p.label, "Nullstellen");
            EXPECT_EQ(p.valueCount, 1);
            zeros.push_back(p.values[0]);
        }
        return zeros;
    }
};

TEST_F(ZeroDialogTest, NextAlternatesBetweenTheZerosOfXSquaredMinusOne) {
    const PlotItem& g = Explicit("x^2 - 1");
    TZeroDlg& d = Open();
    // The first showing searched from the start: the first zero is shown.
    EXPECT_EQ(Shown(d), "-1.00000");
    EXPECT_EQ(MarkedZeros(g), (std::vector<Real>{-1}));
    ASSERT_TRUE(Click(d, kIdbSearchNext));
    EXPECT_EQ(Shown(d), "1.00000");
    ASSERT_TRUE(Click(d, kIdbSearchNext));
    EXPECT_EQ(Shown(d), "-1.00000");
    // The command again: the next one; each zero is marked once, newest first.
    Open();
    EXPECT_EQ(Shown(d), "1.00000");
    EXPECT_EQ(MarkedZeros(g), (std::vector<Real>{1, -1}));
    EXPECT_EQ(d.MarkedResult()->x, 1);
}

TEST_F(ZeroDialogTest, ZerosOfCurvesSegmentsAndLines) {
    const Real sqrt2 = std::sqrt(2.0L);
    const Real ulp = std::numeric_limits<Real>::epsilon();
    struct Case {
        const char* name;
        std::uint16_t type;
        std::vector<std::string> texts;
        Box box;
        std::string shown; // on opening: the first zero, which set-up found
        Real zero;         // kNone when nothing is found
    };
    const std::vector<Case> cases{
        {"x^2 - 2", 201, {"", "x^2 - 2"}, {}, "-1.41421", -sqrt2},
        {"x: one zero", 201, {"", "x"}, {}, "0.00000", 0},
        {"cubic", 201, {"", "x^3 - x"}, {}, "-1.00000", -1},
        {"pole of 1/x", 201, {"", "1/x"}, {}, "nicht zu finden", kNone},
        {"no real zero", 201, {"", "x^2 + 1"}, {}, "nicht zu finden", kNone},
        {"vanishing", 201, {"", "0"}, {}, "zu viele", kNone},
        {"segment", 205, {"-1", "-2", "3", "2"}, {-1, 3, -2, 2}, "1.00000", 1},
        {"line x + 2y = 2", 208, {"1", "2", "2"}, {-5, 5, -1.5L, 3.5L}, "2.00000", 2},
        {"vertical segment across", 205, {"2", "-1", "2", "3"}, {2, 2, -1, 3}, "2.00000", 2},
        {"vertical segment above",
         205,
         {"2", "1", "2", "3"},
         {2, 2, 1, 3},
         "nicht zu finden",
         kNone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        w_->CloseToolDialogs(true);
        w_->Inventory.Clear();
        Graph(c.type, c.texts, c.box);
        TZeroDlg& d = Open();
        EXPECT_EQ(Shown(d), c.shown);
        const bool found = !std::isnan(c.zero);
        EXPECT_EQ(d.Found, found);
        // The newest marked point is the zero shown.
        const std::vector<MarkedPoint>& marks = w_->Inventory[0].marks;
        EXPECT_EQ(marks.empty(), !found);
        if (found) {
            EXPECT_NEAR(double(d.ZeroX() - c.zero), 0.0, double(2 * ulp));
            EXPECT_EQ(marks.front().values[0], d.ZeroX());
        }
    }
}

TEST_F(ZeroDialogTest, TouchingZeroIsFoundThroughTheDerivativeAndMarkedOnce) {
    const PlotItem& g = Explicit("x^2");
    TZeroDlg& d = Open();
    ASSERT_TRUE(d.Found);
    EXPECT_LT(std::fabs(d.ZeroX()), 1e-18L);
    ASSERT_TRUE(Click(d, kIdbSearchNext));
    EXPECT_TRUE(d.Found);
    // Found three times, marked once.
    EXPECT_EQ(g.marks.size(), 1u);
}

TEST_F(ZeroDialogTest, ChoosingAnotherGraphSearchesItFromWhereTheSearchStopped) {
    Explicit("x^2 - 1");
    const PlotItem& line = Explicit("x - 3");
    TZeroDlg& d = Open();
    ASSERT_EQ(Shown(d), "-1.00000");
    ASSERT_TRUE(Select(d, kIdlGraph1, 1));
    EXPECT_EQ(d.Selected, 1);
    EXPECT_EQ(Shown(d), "3.00000");
    EXPECT_EQ(MarkedZeros(line), (std::vector<Real>{3}));
}

TEST_F(ZeroDialogTest, TheZeroGoesIntoTheChosenLetterAndIntoANewPointEntry) {
    const PlotItem& g = Explicit("x^2 - 2");
    TZeroDlg& d = Open();
    const Real zero = d.ZeroX();
    ASSERT_TRUE(Select(d, kIdlStoreLetter, 2));
    ASSERT_TRUE(Click(d, kIdbStoreValue));
    EXPECT_EQ(w_->GetVar(3), zero); // C

    ASSERT_TRUE(Click(d, kIdbFoundPoint));
    ASSERT_EQ(w_->Inventory.LastIndex, 1);
    EXPECT_EQ(w_->Inventory[1].type, 209);
    EXPECT_EQ(w_->Inventory[1].texts[0], "-1.41421356237310");
    EXPECT_EQ(w_->Inventory[1].texts[1], "0.00000000000000");
    // The new entry did not make the dialog search again.
    EXPECT_EQ(Shown(d), "-1.41421");
    EXPECT_EQ(g.marks.size(), 1u);

    // With the inventory full the point button is greyed.
    while (w_->Inventory.HasRoom())
        Add(209, {"1", "1"});
    ASSERT_TRUE(Click(d, kIdbSearchNext));
    EXPECT_TRUE(d.Found);
    EXPECT_FALSE(Click(d, kIdbFoundPoint));
}

// Without a zero nothing is marked or added; "x speichern als" still stores the zero found
// last, 0 before any.
TEST_F(ZeroDialogTest, WithoutAZeroNothingIsMarkedOrAddedAndTheLastZeroIsStored) {
    Explicit("1/x");
    Explicit("x - 3");
    w_->SetVar(1, 7);
    TZeroDlg& d = Open();
    ASSERT_EQ(Shown(d), "nicht zu finden");
    EXPECT_FALSE(Click(d, kIdbFoundPoint));
    EXPECT_FALSE(d.MarkedResult());
    EXPECT_EQ(w_->Inventory.LastIndex, 1);
    ASSERT_TRUE(Click(d, kIdbStoreValue));
    EXPECT_EQ(w_->GetVar(1), 0);

    ASSERT_TRUE(Select(d, kIdlGraph1, 1));
    ASSERT_EQ(Shown(d), "3.00000");
    ASSERT_TRUE(Select(d, kIdlGraph1, 0));
    ASSERT_EQ(Shown(d), "nicht zu finden");
    ASSERT_TRUE(Click(d, kIdbStoreValue));
    EXPECT_EQ(w_->GetVar(1), 3);
    EXPECT_TRUE(w_->Inventory[0].marks.empty());
}

TEST_F(ZeroDialogTest, ClosingHidesTheMarkAndTheSearchGoesOnWhenReopened) {
    Explicit("x^2 - 1");
    TZeroDlg& d = Open();
    ASSERT_TRUE(d.MarkedResult());
    ASSERT_TRUE(Click(d, IDCANCEL));
    EXPECT_TRUE(d.IsHidden());
    EXPECT_FALSE(d.MarkedResult());
    EXPECT_EQ(&Open(), &d);
    EXPECT_EQ(Shown(d), "1.00000");
    EXPECT_TRUE(d.MarkedResult());
}

// A closed dialog does not search when the inventory changes: it searches on from where it
// stood when it is shown again.
TEST_F(ZeroDialogTest, AHiddenDialogSearchesOnlyWhenShownAgain) {
    const PlotItem& g = Explicit("x^2 - 1");
    TZeroDlg& d = Open();
    ASSERT_EQ(Shown(d), "-1.00000");
    ASSERT_TRUE(Click(d, IDCANCEL));
    const std::int16_t next = d.Subinterval;
    Explicit("x/5");
    w_->UpdateMenuState(true); // as after every new entry
    EXPECT_EQ(d.Subinterval, next);
    EXPECT_EQ(MarkedZeros(g), (std::vector<Real>{-1}));
    Open();
    EXPECT_EQ(Shown(d), "1.00000");
    EXPECT_EQ(MarkedZeros(g), (std::vector<Real>{1, -1}));
}

// A stops the search: it says so, shows and marks no zero, and the next request searches the
// same stretch again.
TEST_F(ZeroDialogTest, TheKeyAStopsTheSearchWithoutAResult) {
    const PlotItem& g = Explicit("x^2 - 1");
    TZeroDlg& d = Open();
    ASSERT_EQ(Shown(d), "-1.00000");
    const std::int16_t next = d.Subinterval;
    w_->SetFocus();
    testseam::PostKey(*w_, 'A');
    testseam::NextPollIn({});
    ASSERT_TRUE(Click(d, kIdbSearchNext));
    EXPECT_EQ(Shown(d), "abgebrochen");
    EXPECT_FALSE(d.Found);
    EXPECT_FALSE(d.MarkedResult());
    EXPECT_EQ(d.Subinterval, next);
    EXPECT_EQ(w_->GetCaption(), "Unbenannt1.qv2") << "the normal caption is back";
    ASSERT_TRUE(Click(d, kIdbSearchNext));
    EXPECT_EQ(Shown(d), "1.00000");
    EXPECT_EQ(MarkedZeros(g), (std::vector<Real>{1, -1}));
}

} // namespace
