// The Riemann-sum dialog driven as a user drives it: the sums of each rule, the two modes, the
// strip-count buttons, the antiderivative, and the strips it draws over the graph.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <sstream>
#include <string>

#include "base/Cp1252.h"
#include "base/GeometryConstants.h"
#include "base/Random.h"
#include "plot2d/RiemDlg.h"
#include "resources/Ids.h"
#include "tests/drivers/TestSeam.h"
#include "tests/plot2d/Plot2DWindow.h"

namespace {

using geometry::kPi;
// The position is the bit in the masks of CheckRules: 1 left, 2 midpoint, 4 right, 8 trapezoid, 16
// parabola, 32 random points.
constexpr int kRuleBoxes[] = {kIdx1, kIdx2, kIdx3, kIdx4, kIdx5, kIdx6};
// In the order of kRuleBoxes, so one index serves a rule's box and its sum. The parabola rule at
// index 4 shows in kIdtIntervalResult.
constexpr int kSumStatics[] = {kIdtRiemannLeft,      kIdtRiemannMidpoint, kIdtRiemannRight,
                               kIdtRiemannTrapezoid, kIdtIntervalResult,  kIdtRiemannRandom};
// The seventh box is no rule but turns the drawing on; it takes bit 6 of the mask, after the six
// rules.
constexpr int kShowStrips = kIdx7;

class RiemannDialogTest : public Plot2DWindowTest {
protected:
    // The base class comes first because it provides the window the tests work on. The message
    // boxes are emptied since many tests take an empty list as proof that nothing was refused.
    void SetUp() override {
        Plot2DWindowTest::SetUp();
        RegisterToolDialog(ToolSlot::Riemann, RiemannDialogClass());
        testseam::ClearMessageBoxes();
    }
    // The dialog of the command (721 f, 722 f - g), shown.
    TRiemDlg& Open(UINT command = kCmRiemannOne) {
        w_->RouteCommand(command);
        TDlg* d = w_->ToolDialog(ToolSlot::Riemann);
        EXPECT_NE(d, nullptr);
        // The cast is right only because SetUp registered the Riemann dialog class for this slot.
        return static_cast<TRiemDlg&>(*d);
    }
    // Fields 1 to 3 are the lower limit, the upper limit and the number of strips. They are typed
    // as text, so limits such as "pi" or "-2@k" pass through the dialog's own reading.
    void Fill(TRiemDlg& d, const char* from, const char* to, const char* strips) {
        testseam::TypeText(d, kIde1, from);
        testseam::TypeText(d, kIde2, to);
        testseam::TypeText(d, kIde3, strips);
    }
    // The bits give the state wanted, not the boxes to click. A click toggles, so only boxes that
    // differ are clicked; with 16 and box 1 still checked, box 1 is cleared and box 5 set.
    void CheckRules(TRiemDlg& d, int bits) {
        for (int k = 0; k < 7; ++k) {
            const int id = k < 6 ? kRuleBoxes[k] : kShowStrips;
            if (testseam::IsChecked(d, id) != (((bits >> k) & 1) != 0))
                testseam::Click(d, id);
        }
    }
    // Converted to UTF-8 because the expected texts in this source, such as "unverständlich",
    // contain umlauts. Without any box the result is empty, so comparing with "" also means that
    // no message appeared.
    std::string LastMessage() const {
        const auto& boxes = testseam::MessageBoxes();
        return boxes.empty() ? std::string() : Cp1252ToUtf8(boxes.back().text);
    }
};

// With two strips x^2 on [0, 1] has the left sum 0.5 (0 + 0.25) = 0.125, the right sum 0.5 (0.25 +
// 1) = 0.625 and their mean 0.375 as trapezoid sum. The parabola rule gives (2 * 0.3125 + 0.375) /
// 3 = 1/3, the exact integral.
TEST_F(RiemannDialogTest, EveryRuleShowsItsSumInTheWindowsNumberFormat) {
    const Real halfPi = kPi / 2;
    struct Case {
        const char* f;
        const char* to;
        Real sums[5];   // left, midpoint, right, trapezoid, parabola
        // For the rising x^2 the bounds are the left and the right sum. For sin on [0, pi] every
        // height lies between 0 and 1, so the sum lies between 0 and the width pi.
        Real randomLow; // the random-point sum lies between these
        Real randomHigh;
    };
    const Case cases[] = {
        {"x^2", "1", {0.125L, 0.3125L, 0.625L, 0.375L, 1.0L / 3}, 0.125L, 0.625L},
        {"sin(x)",
         "pi",
         {halfPi, halfPi * std::numbers::sqrt2_v<Real>, halfPi, halfPi,
          kPi * (2 * std::numbers::sqrt2_v<Real> + 1) / 6},
         0,
         kPi},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.f);
        // Empties the list, so that the graph added next is entry 0 again, where the row is looked
        // up below.
        w_->Inventory.LastIndex = -1;
        Add(201, {"", c.f});
        TRiemDlg& d = Open();
        Fill(d, "0", c.to, "2");
        // 63 sets all six rules and leaves the strips off.
        CheckRules(d, 63);
        // The random points come from the program's generator: a seed fixes them.
        const auto randomSum = [&](std::uint64_t seed) {
            // Seeded directly before the click: a draw in between would advance the generator and
            // change the points.
            ProgramRandom().Seed(seed);
            testseam::Click(d, kIdbIntervalCompute);
            return testseam::TextOf(d, kSumStatics[5]);
        };
        const std::string random = randomSum(19);
        EXPECT_TRUE(testseam::MessageBoxes().empty()) << LastMessage();
        // The texts are compared after the window's own formatting, so the check is as sharp as
        // what the user sees and independent of the number of decimals set.
        for (int k = 0; k < 5; ++k)
            EXPECT_EQ(testseam::TextOf(d, kSumStatics[k]), w_->FormatValue(c.sums[k])) << k;
        EXPECT_EQ(randomSum(19), random);
        EXPECT_NE(randomSum(20), random);
        EXPECT_GE(std::stold(random), c.randomLow);
        EXPECT_LE(std::stold(random), c.randomHigh);
        EXPECT_EQ(w_->RiemannWord, 63);
        // Three computations have run by now, with seeds 19, 19 and 20, and there is still one
        // row: repeating the same interval and count adds none.
        ASSERT_EQ(w_->Inventory[0].marks.size(), 1u);
        const MarkedPoint& row = w_->Inventory[0].marks.front();
        EXPECT_EQ(row.kind, 51);
        EXPECT_EQ(row.label, "(links,rechts,Wert,Teilung)");
        // The logged value is that of the parabola rule, whichever rules are checked.
        EXPECT_NEAR(static_cast<double>(row.values[2]), static_cast<double>(c.sums[4]), 1e-15);
        EXPECT_EQ(row.values[3], 2);
    }
}

// sin(x)/x has no value at 0 but the limit 1: the sums take it there, as a teacher computes them
// (tests/tools/integral_reference.py; Si(1) = 0.946083...), however many the strips.
TEST_F(RiemannDialogTest, TheSumsThroughARemovablePointTakeItsLimit) {
    Add(201, {"", "sin(x)/x"});
    TRiemDlg& d = Open();
    // Left and parabola both take a sample at x = 0, where the quotient is 0/0.
    CheckRules(d, 1 | 16);
    struct Case {
        const char* strips;
        Real left;
        Real parabola;
    };
    // Counting the sample at 0 as 0 instead of 1 would show at ten strips: the left sum would lose
    // a whole strip, 0.1, and the parabola sum 1/60. The left sum still depends on the count,
    // while the parabola sum agrees in the first five decimals.
    const Case cases[] = {
        {"10", 0.9537585226265103524985317L, 0.9460830765177319381441719L},
        {"1000", 0.9461623097773889090713809L, 0.946083070367183014941353313823L},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.strips);
        Fill(d, "0", "1", c.strips);
        testseam::Click(d, kIdbIntervalCompute);
        EXPECT_TRUE(testseam::MessageBoxes().empty()) << LastMessage();
        EXPECT_EQ(testseam::TextOf(d, kSumStatics[0]), w_->FormatValue(c.left));
        EXPECT_EQ(testseam::TextOf(d, kSumStatics[4]), w_->FormatValue(c.parabola));
        EXPECT_EQ(testseam::TextOf(d, kSumStatics[4]), "0.94608");
    }
}

TEST_F(RiemannDialogTest, WithoutARuleTheSumsStayHiddenAndTheRowIsLogged) {
    Add(201, {"", "x^2"});
    TRiemDlg& d = Open();
    Fill(d, "0", "1", "2");
    // Clears every box explicitly, so the test does not depend on the state in which the dialog
    // opens.
    CheckRules(d, 0);
    testseam::Click(d, kIdbIntervalCompute);
    for (int id : kSumStatics)
        EXPECT_EQ(testseam::TextOf(d, id), "") << id;
    // Hiding the sums does not skip the computation: the row appears with the parabola value 1/3.
    ASSERT_EQ(w_->Inventory[0].marks.size(), 1u);
    EXPECT_NEAR(static_cast<double>(w_->Inventory[0].marks.front().values[2]), 1.0 / 3, 1e-15);
}

TEST_F(RiemannDialogTest, TheDifferenceModeShowsTheSecondGraphAndLogsToBoth) {
    Add(201, {"", "x^2"});
    Add(201, {"", "x"});
    TRiemDlg& first = Open(kCmRiemannOne);
    EXPECT_EQ(first.GetCaption(), "Integrieren");
    EXPECT_FALSE(testseam::IsVisible(first, kIdlGraph2));

    TRiemDlg& d = Open(kCmRiemannTwo);
    // Both commands lead to the same dialog object, so whatever it shows must be switched on each
    // command and not only when it is created.
    EXPECT_EQ(&d, &first);
    EXPECT_EQ(d.GetCaption(), "Integrieren f - g");
    EXPECT_TRUE(testseam::IsVisible(d, kIdlGraph2));
    // The order of the two selections gives the sign: x^2 - x over [0, 1] is 1/3 - 1/2 = -1/6,
    // which the parabola rule meets exactly.
    testseam::Select(d, kIdlGraph1, 0);
    testseam::Select(d, kIdlGraph2, 1);
    Fill(d, "0", "1", "4");
    CheckRules(d, 16);
    testseam::Click(d, kIdbIntervalCompute);
    EXPECT_EQ(testseam::TextOf(d, kIdtIntervalResult), w_->FormatValue(-1.0L / 6));
    for (int i : {0, 1}) {
        ASSERT_EQ(w_->Inventory[i].marks.size(), 1u) << i;
        // Rows of the difference carry 52, where the single graph's rows carry 51, and both graphs
        // get one.
        EXPECT_EQ(w_->Inventory[i].marks.front().kind, 52) << i;
    }
}

// Sums of other input never stand next to the fields: a computation stopped by A empties them,
// and so does the other mode.
TEST_F(RiemannDialogTest, AStoppedComputationAndTheOtherModeShowNoSums) {
    Add(201, {"", "x^2"});
    Add(201, {"", "x"});
    TRiemDlg& d = Open();
    CheckRules(d, 63);
    // True only if all six sums are shown; one empty field is enough for false.
    const auto computed = [&](const char* to, const char* strips) {
        Fill(d, "0", to, strips);
        testseam::Click(d, kIdbIntervalCompute);
        for (int id : kSumStatics)
            if (testseam::TextOf(d, id).empty())
                return false;
        return true;
    };
    const auto noSums = [&] {
        for (int id : kSumStatics)
            EXPECT_EQ(testseam::TextOf(d, id), "") << id;
    };
    ASSERT_TRUE(computed("5", "10"));
    w_->SetFocus();
    // Posted before the computation starts, as the click in computed returns only once it has
    // ended. The hundred million strips leave ample time for the key to be noticed.
    testseam::PostKey(*w_, 'A');
    EXPECT_FALSE(computed("4", "100000000"));
    noSums();
    // The one row comes from the first computation over [0, 5].
    EXPECT_EQ(w_->Inventory[0].marks.size(), 1u) << "no row of the stopped computation";
    EXPECT_TRUE(LastMessage().empty());

    // The fields are filled again first, otherwise the emptiness after the change of mode would
    // prove nothing.
    ASSERT_TRUE(computed("5", "10"));
    EXPECT_EQ(&Open(kCmRiemannTwo), &d);
    noSums();
}

TEST_F(RiemannDialogTest, PlusAndMinusStepTheCountAndComputeAtOnce) {
    Add(201, {"", "x"});
    TRiemDlg& d = Open();
    Fill(d, "0", "2", "1");
    CheckRules(d, 1);
    struct Case {
        const char* count;
        int button;
        const char* after;
        const char* message; // empty: the sums were computed
    };
    // The count in the field is checked before the step as well: 0 is refused with +, although 0 +
    // 1 would be usable. 2147483647 is the largest 32-bit integer, so + has no next value, and 1
    // minus 1 gives a count that is not positive. In each refused case the field keeps its text.
    const Case cases[] = {
        {"1", kIdbFewerStrips, "1", "positiver Wert?"},
        {"1000", kIdbMoreStrips, "1001", ""},
        {"3", kIdbFewerStrips, "2", ""},
        {"2147483647", kIdbMoreStrips, "2147483647", "jenseits der Grenzen"},
        {"0", kIdbMoreStrips, "0", "jenseits der Grenzen"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        testseam::ClearMessageBoxes();
        testseam::TypeText(d, kIde3, c.count);
        // A count that occurs in no case, so a refused step that wrote to the window anyway would
        // show.
        w_->SumStrips = 7;
        testseam::Click(d, c.button);
        EXPECT_EQ(testseam::TextOf(d, kIde3), c.after);
        EXPECT_EQ(LastMessage(), c.message);
        if (*c.message == 0) {
            EXPECT_EQ(w_->SumStrips, std::stoi(c.after));
            // Example: for 2 strips h is 1 and the sum 1 * 1 * 2 * 1 / 2 = 1, the heights 0 and 1
            // of the graph y = x.
            const Real h = 2.0L / w_->SumStrips; // left sum of x: h^2 n(n-1)/2
            EXPECT_EQ(testseam::TextOf(d, kIdtRiemannLeft),
                      w_->FormatValue(h * h * w_->SumStrips * (w_->SumStrips - 1) / 2));
        } else {
            EXPECT_EQ(w_->SumStrips, 7);
        }
    }
}

TEST_F(RiemannDialogTest, TheAntiderivativeStartsAtTheLowerLimitAndFollowsItsLetter) {
    Add(201, {"", "1"});
    TRiemDlg& d = Open();
    // The letter after @ names the variable that takes the lower limit. For k, the eleventh
    // letter, typeSetting is 11 and variable 11 holds -2.
    Fill(d, "-2@k", "1", "10");
    testseam::Click(d, kIdbAntiderivative);
    EXPECT_EQ(LastMessage(), "");
    ASSERT_EQ(w_->Inventory.LastIndex, 1);
    const PlotItem& curve = w_->Inventory[1];
    EXPECT_EQ(curve.type, 206);
    EXPECT_EQ(curve.derivedKind, 73);
    EXPECT_EQ(curve.typeSetting, 11);
    EXPECT_EQ(w_->GetVar(11), -2);
    EXPECT_EQ(w_->SumLeft, -2);

    // Not every letter is accepted; z is refused and the message says so.
    Fill(d, "1@z", "2", "10");
    testseam::Click(d, kIdbAntiderivative);
    EXPECT_EQ(LastMessage(), "unverständlich");
    // Makes the list count as full, so there is no place for another curve although the input is
    // valid.
    w_->Inventory.LastIndex = std::int16_t(w_->Inventory.HighestIndex());
    Fill(d, "0", "1", "10");
    testseam::Click(d, kIdbAntiderivative);
    EXPECT_EQ(LastMessage(), "kein Platz mehr");
}

// The strips of f (x + 1) over [0, to] (2) in two strips, painted by the overlay pass alone.
class RiemannStripsTest : public RiemannDialogTest {
protected:
    TRiemDlg& Strips(int rules, const char* f = "x+1", const char* to = "2") {
        Add(201, {"", f});
        TRiemDlg& d = Open();
        Fill(d, "0", to, "2");
        CheckRules(d, rules);
        return d;
    }
    // Looks around the point's pixel rather than at it alone, so rounding to pixels does not
    // decide the result.
    bool Shows(const PlotCanvas& c, const Point2& p) const { return PaintedNear(c, p.x, p.y); }
};

// For x + 1 on [0, 2] the two strips are 1 and 2 high by the left rule, 1.5 and 2.5 by the
// midpoint, 2 and 3 by the right. The points in off mostly lie at another rule's height, so a
// strip shaped by the wrong rule fails. With 1 | 4 the left rule wins over the right, with 4 | 8
// the right over the trapezoid.
TEST_F(RiemannStripsTest, TheFirstCheckedRuleShapesTheStrips) {
    struct Case {
        const char* what;
        int rules;
        std::vector<Point2> on;
        std::vector<Point2> off;
    };
    // The sides at x = 0, 1 and 2 are expected in every case, even without a rule.
    const std::vector<Point2> edges{{0, 0.5L}, {1, 0.5L}, {2, 0.5L}};
    const Case cases[] = {
        {"left", 1 | 4, {{0.5L, 1}, {1.5L, 2}, {0.5L, 0}}, {{0.5L, 2}, {1.5L, 3}, {0.25L, 1.25L}}},
        {"midpoint", 2, {{0.5L, 1.5L}, {1.5L, 2.5L}, {1, 1.5L}}, {{0.5L, 1}, {0.25L, 1.25L}}},
        {"right", 4 | 8, {{0.5L, 2}, {1.5L, 3}, {1, 2}}, {{0.5L, 1}, {1.5L, 2.5L}}},
        {"trapezoid", 8, {{0.25L, 1.25L}, {1.5L, 2.5L}}, {{0.5L, 1}, {0.5L, 2}}},
        {"parabola", 16, {{0.25L, 1.25L}, {1.75L, 2.75L}}, {{0.5L, 1}, {0.5L, 2}}},
        {"no rule: edges only", 0, {{1, 1.5L}}, {{0.5L, 0}, {0.5L, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        w_->Inventory.LastIndex = -1;
        Strips(c.rules | kRiemannShowStrips);
        PlotCanvas canvas;
        // The graph itself is not painted in this pass. That matters for points such as (0.25,
        // 1.25), which lie on y = x + 1 and would otherwise always be painted.
        EXPECT_EQ(w_->PaintOverlays(canvas.dc), 0);
        for (const Point2& p : edges)
            EXPECT_TRUE(Shows(canvas, p)) << p.x << " " << p.y;
        for (const Point2& p : c.on)
            EXPECT_TRUE(Shows(canvas, p)) << p.x << " " << p.y;
        for (const Point2& p : c.off)
            EXPECT_FALSE(Shows(canvas, p)) << p.x << " " << p.y;
        // A pixel on the left side of the first strip, where the strips' colour, slot 13, must
        // appear.
        const TPoint corner = Pixel(0, 0.5L);
        EXPECT_EQ(canvas.dc.GetPixel(corner.x, corner.y),
                  w_->GetColour(w_->ValidColourIndex(w_->ColourSlots[13])));
    }
}

// The left strip of sin(x)/x over [0, 1] starts at 0, where the graph has no value: it stands
// at the limit 1, as the left sum takes it.
TEST_F(RiemannStripsTest, AStripAtARemovablePointStandsAtItsLimit) {
    // Two strips of width 0.5: the first is as high as the limit 1, the second as f(0.5) = 0.9589.
    Strips(1 | kRiemannShowStrips, "sin(x)/x", "1");
    PlotCanvas canvas;
    EXPECT_EQ(w_->PaintOverlays(canvas.dc), 0);
    EXPECT_TRUE(Shows(canvas, {0.25L, 1})) << "the top of the first strip";
    EXPECT_TRUE(Shows(canvas, {0, 0.5L})) << "its left edge";
    EXPECT_TRUE(Shows(canvas, {0.75L, std::sin(0.5L) / 0.5L})) << "the top of the second";
}

TEST_F(RiemannStripsTest, StripsStayWhileHiddenAndGoWithDarstellungOrABadInterval) {
    TRiemDlg& d = Strips(1 | kRiemannShowStrips);
    // Each call paints on a new canvas, so nothing from an earlier pass can count.
    const auto painted = [&] {
        PlotCanvas canvas;
        w_->PaintOverlays(canvas.dc);
        return canvas.PaintedCount() > 0;
    };
    EXPECT_TRUE(painted());
    // Cancel hides the dialog without destroying it; its fields and boxes go on determining the
    // strips.
    testseam::Click(d, IDCANCEL);
    EXPECT_TRUE(d.IsHidden());
    EXPECT_TRUE(painted());
    w_->RouteCommand(kCmRiemannOne);
    testseam::Click(d, kShowStrips);
    EXPECT_FALSE(painted());
    // Only the rule's bit is left; the bit of the strips box has gone.
    EXPECT_EQ(w_->RiemannWord, 1);
    // The box is checked again first, so that the empty picture below comes from the interval [0,
    // -1] alone. No computation is started: the strips follow the typed field and a bad one raises
    // no message.
    testseam::Click(d, kShowStrips);
    testseam::TypeText(d, kIde2, "-1");
    EXPECT_FALSE(painted());
    EXPECT_TRUE(testseam::MessageBoxes().empty());
}

TEST_F(RiemannStripsTest, AThousandStripsShowAsAHundredAndGoToPictexAsWholeLines) {
    Add(201, {"", "1"});
    TRiemDlg& d = Open();
    Fill(d, "-5", "5", "1000");
    CheckRules(d, 1 | kRiemannShowStrips);
    PlotCanvas screen;
    EXPECT_EQ(w_->PaintOverlays(screen.dc), 0);
    int edges = 0;
    // Counts along the height 0.5, between the bottom at 0 and the tops at 1, so only the vertical
    // sides are met.
    for (int x = 0; x < kCanvasWidth; ++x)
        edges += screen.Painted(x, Pixel(0, 0.5L).y);
    EXPECT_EQ(edges, 100); // one every 4 pixels

    std::ostringstream tex;
    w_->Pictex.SetOutput(&tex);
    // While this is set, the same pass writes its lines to the stream and leaves the canvas blank,
    // as checked below.
    w_->Pictex.running = true;
    PlotCanvas canvas;
    EXPECT_EQ(w_->PaintOverlays(canvas.dc), 0);
    w_->Pictex.running = false;
    EXPECT_EQ(canvas.PaintedCount(), 0);
    std::istringstream lines(tex.str());
    std::string line;
    int rules = 0;
    while (std::getline(lines, line)) {
        const auto at = line.find("putrule from ");
        if (at == std::string::npos)
            continue;
        // 13 is the length of "putrule from ", so reading starts at the first coordinate.
        std::istringstream numbers(line.substr(at + 13));
        Real x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        std::string to;
        // The numbers and the word "to" are separated by blanks; a line of another form stops the
        // test instead of being counted.
        ASSERT_TRUE(numbers >> x0 >> y0 >> to >> x1 >> y1) << line;
        EXPECT_EQ(to, "to");
        ++rules;
    }
    // Per strip its left edge, its top and its bottom; the right edges of all but the last.
    EXPECT_EQ(rules, 100 * 3 + 99);
}

} // namespace
