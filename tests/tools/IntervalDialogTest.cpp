// The arc-length dialog driven as a user drives it: limits typed as formulas, the value shown in
// the window's number format, the data row it keeps, the messages for bad input, and the key A;
// the distance dialog's value for two points.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/GeometryConstants.h"
#include "graphcore/SharedToolDialogs.h"
#include "resources/Ids.h"
#include "tests/drivers/TestSeam.h"
#include "tests/framework/TestSupport.h"
#include "tests/graphcore/Plot11Window.h"
#include "tools/ArcLenDlg.h"
#include "tools/DistDlg.h"
#include "tools/SharedToolClasses.h"

namespace {

using testseam::Click;
using testseam::TextOf;
using testseam::TypeText;

using geometry::kPi;

// Holds the raw text for the three edit fields rather than numbers, because the tests also check
// how the dialog evaluates formulas such as "pi/2" or "10^3".
struct Interval {
    const char* lower;
    const char* upper;
    const char* strips;
};

class IntervalDialog : public Plot11WindowTest {
protected:
    void SetUp() override {
        Plot11WindowTest::SetUp();
        RegisterSharedToolClasses();
    }
    // Each tool is registered again with an empty entry before the base class tears down, so what
    // SetUp registered for these two tools does not stay in place after the test.
    void TearDown() override {
        RegisterSharedTool(SharedTool::ArcLength, {});
        RegisterSharedTool(SharedTool::Distance, {});
        Plot11WindowTest::TearDown();
    }
    // Opens the tool through the window and fetches the dialog the window now holds, so the test
    // works on that very object. EXPECT is used because the ASSERT macros only compile in
    // functions returning void.
    template <typename Dialog>
    Dialog& Open(SharedTool tool) {
        w_->OpenTool(tool, 0);
        auto* d = dynamic_cast<Dialog*>(w_->SharedToolWindow(tool));
        EXPECT_NE(d, nullptr);
        return *d;
    }
    TArcLenDlg& ArcLength() { return Open<TArcLenDlg>(SharedTool::ArcLength); }
    void Type(TDialog& d, const Interval& i) {
        TypeText(d, kIde1, i.lower);
        TypeText(d, kIde2, i.upper);
        TypeText(d, kIde3, i.strips);
    }
    // Types the interval and presses "Länge".
    void Compute(TArcLenDlg& d, const Interval& i) {
        Type(d, i);
        ASSERT_TRUE(Click(d, kIdbIntervalCompute));
    }
    std::string Shown(TDialog& d) { return TextOf(d, kIdtIntervalResult); }
    // Expected strings go through the window's own formatter, so they follow whatever number
    // format it has at that moment.
    std::string Format(Real value) { return w_->FormatValue(value); }
};

TEST_F(IntervalDialog, FieldsShowTheWindowsIntervalInItsNumberFormat) {
    Entry(0, 201, {"", "x"});
    // Format and interval are set before the dialog opens, since the fields are checked without
    // any further refresh. With 3 decimals pi reads 3.142, while the strip count stays a plain
    // integer.
    w_->NumberFormat.decimals = 3;
    w_->SumLeft = 0.5L;
    w_->SumRight = kPi;
    w_->SumStrips = 250;
    TArcLenDlg& d = ArcLength();
    EXPECT_EQ(TextOf(d, kIde1), "  0.500");
    EXPECT_EQ(TextOf(d, kIde2), "  3.142");
    EXPECT_EQ(TextOf(d, kIde3), "250");
    EXPECT_FALSE(testseam::IsVisible(d, kIdlGraph2)) << "one curve is measured";
    // The base dialog is built directly to show that its row label differs from the one the
    // arc-length dialog carries. Labels are stored in code page 1252 and converted for comparison
    // with the UTF-8 literals.
    TPreRiemDlg base(*w_, "ARCLEN", kCurveToolTypes);
    EXPECT_EQ(Cp1252ToUtf8(base.RowLabel), "(links,rechts,Wert,Teilung)");
    EXPECT_EQ(Cp1252ToUtf8(d.RowLabel), "Bogenlänge");
}

TEST_F(IntervalDialog, ArcLengthsOfClosedFormsAreShownAndRecordedOnce) {
    struct Case {
        const char* name;
        std::uint16_t type;
        std::vector<std::string> texts;
        Interval typed;
        Real a, b, exact;
        int strips;
    };
    const Real parabola = std::sqrt(5.0L) / 2 + std::asinh(2.0L) / 4;
    const std::vector<Case> cases = {
        {"line", 201, {"", "2x+1"}, {"0", "1", "4"}, 0, 1, std::sqrt(5.0L), 4},
        {"quarter circle",
         203,
         {"cos(t)", "sin(t)"},
         {"0", "pi/2", "10^3"},
         0,
         kPi / 2,
         kPi / 2,
         1000},
        {"parabola", 201, {"", "x^2"}, {"0", "1", "1000"}, 0, 1, parabola, 1000},
        {"half circle, polar",
         202,
         {"", "", "2"},
         {"-pi/2", "pi/2", "8"},
         -kPi / 2,
         kPi / 2,
         2 * kPi,
         8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlotItem& e = Entry(0, c.type, c.texts);
        TArcLenDlg& d = ArcLength();
        ASSERT_NO_FATAL_FAILURE(Compute(d, c.typed));
        ASSERT_NO_FATAL_FAILURE(Compute(d, c.typed)); // the same row is not kept twice
        EXPECT_TRUE(Messages().empty());
        EXPECT_EQ(Shown(d), Format(c.exact));
        // The shown text only proves the rounded value; this checks the stored Simpson result to
        // 1e-12.
        EXPECT_NEAR(w_->SumResults[kSimpsonRule], c.exact, 1e-12);
        ASSERT_EQ(e.marks.size(), 1u);
        const MarkedPoint& row = e.marks[0];
        EXPECT_EQ(row.kind, kArcLengthRowKind);
        EXPECT_EQ(Cp1252ToUtf8(row.label), "Bogenlänge");
        EXPECT_EQ(row.valueCount, 4);
        // A row holds lower limit, upper limit, length and strip count, in that order. The length
        // must equal the stored Simpson result exactly, not just nearly.
        EXPECT_NEAR(row.values[0], c.a, 1e-18);
        EXPECT_NEAR(row.values[1], c.b, 1e-18);
        EXPECT_EQ(row.values[2], w_->SumResults[kSimpsonRule]);
        EXPECT_EQ(row.values[3], c.strips);
        // Empties the row list so the count of one in the next case cannot include this row.
        e.marks.clear();
    }
}

TEST_F(IntervalDialog, TheRowGoesToTheChosenGraphWhateverItsListLine) {
    Entry(0, 204, {"", "", "x^2+y^2=1"}); // not listed
    Entry(1, 201, {"", "x"});
    Entry(2, 201, {"", "0"});
    TArcLenDlg& d = ArcLength();
    ASSERT_TRUE(testseam::Select(d, kIdlGraph1, 1));
    ASSERT_NO_FATAL_FAILURE(Compute(d, {"0", "3", "2"}));
    EXPECT_EQ(Shown(d), Format(3));
    EXPECT_TRUE(w_->Inventory[1].marks.empty());
    EXPECT_EQ(w_->Inventory[2].marks.size(), 1u);
}

TEST_F(IntervalDialog, LimitsAreFormulasAndTheAtNamesAParameter) {
    Entry(0, 201, {"", "x"});
    w_->SetVar(1, 2); // A
    struct Case {
        Interval typed;
        Real lower, upper;
        std::int32_t strips;
        std::uint32_t parameter;
    };
    // The parameter is the letter's place in the alphabet in either case: K gives 11, w gives 23.
    // Strip counts are rounded, so 2.6 becomes 3, and 2147483647 is the largest 32-bit value. The
    // last case has no @ and must bring the parameter back from 23 to 0.
    const std::vector<Case> cases = {
        {{"-2.72@K", "a^2", "10^9"}, -2.72L, 4, 1'000'000'000, 11},
        {{"1@w", "1+10^-15", "2147483647"}, 1, 1 + 1e-15L, 2147483647, 23},
        {{"sqrt(a)", "3", "2.6"}, std::sqrt(2.0L), 3, 3, 0},
    };
    TArcLenDlg& d = ArcLength();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.lower);
        Type(d, c.typed);
        // Reads the fields without pressing the button, so a billion strips are parsed but never
        // summed.
        ASSERT_EQ(d.ReadInterval(), 0);
        EXPECT_NEAR(w_->SumLeft, c.lower, 1e-18);
        EXPECT_NEAR(w_->SumRight, c.upper, 1e-18);
        EXPECT_EQ(w_->SumStrips, c.strips);
        EXPECT_EQ(d.LimitParameter, c.parameter);
    }
}

TEST_F(IntervalDialog, BadInputSaysWhyAndChangesNothing) {
    PlotItem& e = Entry(0, 201, {"", "x"});
    TArcLenDlg& d = ArcLength();
    // A valid run first leaves the interval 0 to 1 with 10 strips, a shown result and one row;
    // every refused input below is measured against that state.
    ASSERT_NO_FATAL_FAILURE(Compute(d, {"0", "1", "10"}));
    ASSERT_NE(Shown(d), "");
    struct Case {
        Interval typed;
        const char* message;
    };
    // Equal and descending limits share one message. 10^300-1 counts as equal to 10^300 because
    // the 1 is lost in floating-point precision. A strip count of 0.4 rounds to 0, and 2147483648
    // is one above the 32-bit maximum.
    const std::vector<Case> cases = {
        {{"1@z", "2", "10"}, "unverständlich"},
        {{"1@", "2", "10"}, "unverständlich"},
        {{"2*(", "3", "10"}, "Klammern nicht paarweise"},
        {{"0", "sqrt(-1)", "10"}, "unverständlich"},
        {{"0", "1", "ln(-2)"}, "unverständlich"},
        {{"1", "1", "10"}, "widersprüchliche Daten"},
        {{"2", "1", "10"}, "widersprüchliche Daten"},
        {{"4096", "4096", "10"}, "widersprüchliche Daten"},
        {{"-10^20", "-10^20", "10"}, "widersprüchliche Daten"},
        {{"10^300", "10^300-1", "10"}, "widersprüchliche Daten"},
        {{"0", "1", "0"}, "jenseits der Grenzen"},
        {{"0", "1", "-3"}, "jenseits der Grenzen"},
        {{"0", "1", "0.4"}, "jenseits der Grenzen"},
        {{"0", "1", "2147483648"}, "jenseits der Grenzen"},
        {{"0", "1", "10^12"}, "jenseits der Grenzen"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed.lower) + " " + c.typed.upper + " " + c.typed.strips);
        testseam::ClearMessageBoxes();
        ASSERT_NO_FATAL_FAILURE(Compute(d, c.typed));
        EXPECT_EQ(Messages(), std::vector<std::string>{c.message});
        EXPECT_EQ(w_->SumLeft, 0);
        EXPECT_EQ(w_->SumRight, 1);
        EXPECT_EQ(w_->SumStrips, 10);
        EXPECT_EQ(TextOf(d, kIde1), c.typed.lower) << "the fields keep what was typed";
        EXPECT_EQ(Shown(d), "") << "the result of the earlier input goes";
        EXPECT_EQ(e.marks.size(), 1u);
    }
    // A curve without any point there: refused, no number shown, no row.
    testseam::ClearMessageBoxes();
    // The root exists only from x=0.5 on. Over 0 to 1 part of the interval has points and a result
    // appears; over 0 to 0.4 there are none.
    PlotItem& root = Entry(0, 201, {"", "sqrt(x-0.5)"});
    ASSERT_NO_FATAL_FAILURE(Compute(d, {"0", "1", "10"}));
    ASSERT_NE(Shown(d), "");
    // Drops the row of the successful run, so an empty list at the end proves the refused run
    // added none.
    root.marks.clear();
    ASSERT_NO_FATAL_FAILURE(Compute(d, {"0", "0.4", "5"}));
    EXPECT_EQ(Messages(), std::vector<std::string>{"nicht zu integrieren"});
    EXPECT_EQ(Shown(d), "");
    EXPECT_TRUE(w_->Inventory[0].marks.empty());
}

TEST_F(IntervalDialog, KeyAStopsALongArcLengthWithoutResultOrRow) {
    PlotItem& e = Entry(0, 201, {"", "x^2"});
    TArcLenDlg& d = ArcLength();
    // So many strips keep the sum running long enough for the waiting key to be noticed.
    Type(d, {"0", "1", "10^8"});
    w_->SetFocus();
    // The key is posted before the click, because the test gets control back only once the click
    // has been handled.
    testseam::PostKey(*w_, 'A');
    ASSERT_TRUE(Click(d, kIdbIntervalCompute));
    EXPECT_EQ(w_->GetCaption(), "Unbenannt1.qv2") << "the normal caption is back";
    EXPECT_EQ(Shown(d), "");
    EXPECT_TRUE(e.marks.empty());
    EXPECT_TRUE(Messages().empty());
}

TEST_F(IntervalDialog, DistanceOfTwoPointsOrAQuestionMark) {
    Entry(0, 209, {"1", "2"});
    // With A = 36 the second point is (4, 6), so the differences from (1, 2) are 3 and 4 and the
    // distance is 5.
    Entry(1, 209, {"4", "sqrt(a)"});
    w_->SetVar(1, 36); // A
    auto& d = Open<TDistDlg>(SharedTool::Distance);
    ASSERT_TRUE(Click(d, kIdbApply));
    EXPECT_EQ(TextOf(d, kIdt1), "5.00000");
    // With A = -1 the root has no real value. The refresh alone must turn the result into a
    // question mark, with no click and no message box.
    w_->SetVar(1, -1);
    w_->ShowToolDialogs(); // after a parameter change
    EXPECT_EQ(TextOf(d, kIdt1), "?");
    EXPECT_TRUE(Messages().empty());

    // Points given as (radius; angle) are measured where they are drawn.
    Entry(0, 209, {"1", "0"}).arrowOption = 1;
    Entry(1, 209, {"1", "pi"}).arrowOption = 1;
    // Radius 1 at angles 0 and pi means the points (1, 0) and (-1, 0), 2 apart. Read as plain x
    // and y, the same numbers would give 3.14159.
    ASSERT_TRUE(Click(d, kIdbApply));
    EXPECT_EQ(TextOf(d, kIdt1), "2.00000");
}

} // namespace
