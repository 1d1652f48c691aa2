// The extrema dialog driven as a user drives it: opened by its command, the quantity chosen,
// "Nächstes Extremum von", the result lines, the marked points with their kinds, the value
// stored in a letter and the point entry.
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "base/GeometryConstants.h"
#include "plot2d/ExtremaDlg.h"
#include "resources/Ids.h"
#include "tests/drivers/TestSeam.h"
#include "tests/plot2d/Plot2DWindow.h"

namespace {

using testseam::Click;
using testseam::Select;
using testseam::TextOf;

using geometry::kPi;
constexpr Real kClose = 1e-17L;

class ExtremaDialogTest : public Plot2DWindowTest {
protected:
    void SetUp() override {
        Plot2DWindowTest::SetUp();
        RegisterToolDialog(ToolSlot::Extrema, ExtremaDialogClass());
    }
    void TearDown() override {
        RegisterToolDialog(ToolSlot::Extrema, {});
        Plot2DWindowTest::TearDown();
    }
    PlotItem& Graph(std::uint16_t type, const std::vector<std::string>& texts, Real lo, Real hi) {
        PlotItem& e = Add(type, texts);
        e.fixedInterval = 1;
        e.rangeMin1 = lo;
        e.rangeMax1 = hi;
        return e;
    }
    // The command "Extremwerte ...", as the menu gives it.
    TExtrDlg& Open() {
        w_->CmToolDialog(kCmExtremes);
        return static_cast<TExtrDlg&>(*w_->ToolDialog(ToolSlot::Extrema));
    }
    static std::string Shown(TExtrDlg& d) { return TextOf(d, kIdt1); }
};

TEST_F(ExtremaDialogTest, ExtremaOfSineComeInOrderAndWrap) {
    const PlotItem& g = Graph(201, {"", "sin(x)"}, -5, 5);
    TExtrDlg& d = Open();
    // The first opening shows what set-up found from the start.
    EXPECT_EQ(Shown(d), "x = -4.71239\r\ny = 1.00000\r\n");
    std::vector<Real> xs{d.ResultX()};
    for (int k = 0; k < 4; ++k) {
        ASSERT_TRUE(Click(d, kIdbSearchNext));
        xs.push_back(d.ResultX());
    }
    const std::vector<Real> expected{-3 * kPi / 2, -kPi / 2, kPi / 2, 3 * kPi / 2, -3 * kPi / 2};
    for (std::size_t k = 0; k < xs.size(); ++k)
        EXPECT_NEAR(double(xs[k] - expected[k]), 0.0, double(kClose)) << k;
    ASSERT_EQ(g.marks.size(), 4u);
    for (const MarkedPoint& p : g.marks) {
        EXPECT_EQ(p.kind, 30);
        EXPECT_EQ(p.label, "Extremum y: (x,y)");
        EXPECT_EQ(p.valueCount, 2);
        EXPECT_NEAR(double(std::fabs(p.values[1])), 1.0, 1e-18);
    }
}

TEST_F(ExtremaDialogTest, QuantitiesOfCurvesGiveTheirKindsAndValues) {
    struct Case {
        const char* name;
        std::uint16_t type;
        std::vector<std::string> texts;
        Real lo, hi;
        int quantityLine;
        std::uint16_t kind;
        std::vector<Real> values; // x, y, third, t as far as the kind counts them
        std::string label;
    };
    const std::vector<Case> cases{
        {"parabola y", 201, {"", "x^2 - 2*x"}, -5, 5, 0, 30, {1, -1}, "Extremum y: (x,y)"},
        {"cubic y'", 201, {"", "x^3"}, -5, 5, 1, 34, {0, 0, 0}, "Extremum y': (x,y,y')"},
        {"polar r",
         202,
         {"", "", "1.5 + cos(t)"},
         0,
         6,
         2,
         33,
         {-0.5L, 0, 0.5L, kPi},
         "Extremum r: (x,y,r,t)"},
        {"circle x",
         203,
         {"cos(t)", "sin(t)"},
         0,
         6,
         0,
         32,
         {-1, 0, 1, kPi},
         "Extremum x: (x,y,r,t)"},
        // Opened on x (t = pi), the search for y goes on from there.
        {"circle y",
         203,
         {"cos(t)", "sin(t)"},
         0,
         6,
         1,
         31,
         {0, -1, 1, 3 * kPi / 2},
         "Extremum y: (x,y,r,t)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        w_->CloseToolDialogs(true);
        w_->Inventory.Clear();
        const PlotItem& g = Graph(c.type, c.texts, c.lo, c.hi);
        TExtrDlg& d = Open();
        ASSERT_TRUE(Select(d, kIdlExtremumQuantity, c.quantityLine));
        ASSERT_TRUE(d.Found);
        EXPECT_EQ(d.MarkKind, c.kind);
        for (std::size_t k = 0; k < c.values.size(); ++k)
            EXPECT_NEAR(double(d.Result[k] - c.values[k]), 0.0, 1e-9) << k;
        EXPECT_EQ(g.marks.front().kind, c.kind);
        EXPECT_EQ(g.marks.front().label, c.label);
        EXPECT_EQ(g.marks.front().valueCount, std::int16_t(c.values.size()));
        // One line per counted value: x, y, then y' or r and t.
        const std::string text = Shown(d);
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), long(c.values.size()));
        EXPECT_EQ(text.find(c.kind == 34 ? "y' = " : "r = ") != std::string::npos,
                  c.values.size() > 2);
    }
}

TEST_F(ExtremaDialogTest, NoSignChangeOfTheDerivativeIsNoExtremum) {
    Graph(201, {"", "x^3"}, -5, 5);
    TExtrDlg& d = Open();
    EXPECT_EQ(Shown(d), "?");
    EXPECT_FALSE(Click(d, kIdbStoreValue));
    EXPECT_FALSE(Click(d, kIdbFoundPoint));
    EXPECT_FALSE(d.MarkedResult());
    EXPECT_TRUE(w_->Inventory[0].marks.empty());
}

TEST_F(ExtremaDialogTest, StoresTheChosenValueAndAddsThePoint) {
    Graph(203, {"cos(t)", "sin(t)"}, 0, 6);
    w_->SetVar(kQuantityT, 0.75L);
    TExtrDlg& d = Open();
    ASSERT_TRUE(Select(d, kIdlExtremumQuantity, 0)); // x: t = pi
    ASSERT_TRUE(Select(d, kIdlStoreWhat, 3));        // T
    ASSERT_TRUE(Select(d, kIdlStoreLetter, 1));      // B
    ASSERT_TRUE(Click(d, kIdbStoreValue));
    EXPECT_NEAR(double(w_->GetVar(2) - kPi), 0.0, double(kClose));
    ASSERT_TRUE(Click(d, kIdbFoundPoint));
    ASSERT_EQ(w_->Inventory.LastIndex, 1);
    EXPECT_EQ(w_->Inventory[1].texts[0], "-1.00000000000000");
    // The searches left the curve parameter T as it was.
    EXPECT_EQ(w_->GetVar(kQuantityT), 0.75L);
}

TEST_F(ExtremaDialogTest, StoringTheSlopeStoresItAtTheExtremumShown) {
    // y = x^3 - 3x: the inflection point at 0 has the slope -3, the extrema have slope 0.
    Graph(201, {"", "x^3 - 3*x"}, -5, 5);
    TExtrDlg& d = Open();
    ASSERT_TRUE(Select(d, kIdlExtremumQuantity, 1)); // y'
    ASSERT_NEAR(double(d.ResultThird()), -3.0, 1e-15);
    ASSERT_TRUE(Select(d, kIdlExtremumQuantity, 0)); // y
    ASSERT_TRUE(Select(d, kIdlStoreWhat, 2));        // Y'
    ASSERT_TRUE(Click(d, kIdbStoreValue));
    EXPECT_NEAR(double(w_->GetVar(1)), 0.0, 1e-15);
}

} // namespace
