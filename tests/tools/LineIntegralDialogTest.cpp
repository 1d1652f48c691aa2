// The line-integral and flux dialogs driven as a user drives them: graphs chosen, ranges typed
// as formulas, "Wert =" clicked; the value shown in the window's number format, the settings
// written, the data rows kept, and the messages for input that cannot be used.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "base/Cp1252.h"
#include "base/GeometryConstants.h"
#include "graphcore/SharedToolDialogs.h"
#include "platform/Menu.h"
#include "resources/Ids.h"
#include "tests/drivers/TestSeam.h"
#include "tests/framework/TestSupport.h"
#include "tests/graphcore/Plot11Window.h"
#include "tools/LineIntDlg.h"
#include "tools/SharedToolClasses.h"

namespace {

using testseam::Click;
using testseam::TextOf;
using testseam::TypeText;

using geometry::kPi;
// Drives the curve-integral dialog through the window's menu and the flux dialog as an object
// built directly on the window, then checks what a click on the compute button leaves behind: the
// result text, the range stored in the window, the rows in both graphs' marks and the message
// boxes. Entry 0 holds the vector field and entry 1 the curve or surface. Both are in place before
// a dialog opens, because the menu command is expected to be enabled at that moment. The refusal
// tests compare the same state after input that must not alter it.
const char* const kRowLabel = "(links,rechts,Wert,Teilung)";

// The limits and the strip count are kept as text, not as numbers, so that formulas like "2pi" and
// broken input like "(1" pass through the dialog's own reading of its fields.
struct Range {
    const char* low;
    const char* high;
    const char* strips;
};

class LineIntegralDialog : public Plot11WindowTest {
protected:
    void SetUp() override {
        Plot11WindowTest::SetUp();
        // The tool classes have to be registered before the command is chosen, since the window
        // gets its tool dialogs from that registration.
        RegisterSharedToolClasses();
        auto menu = std::make_unique<TMenu>();
        menu->AppendPopup("&Zwei").AppendItem("K&urvenintegral ...", kCmLineIntegral);
        w_->SetMenu(std::move(menu));
    }
    void TearDown() override {
        // The registrations are not part of the window, so they are replaced by empty ones here;
        // otherwise the next test would start with these classes.
        RegisterSharedTool(SharedTool::LineIntegral, {});
        RegisterSharedTool(SharedTool::CheckData, {});
        Plot11WindowTest::TearDown();
    }
    // The field (210) and the unit circle (203) of a 2-D window.
    void FieldAndCircle(const char* fx, const char* fy) {
        Entry(0, 210, {fx, fy});
        Entry(1, 203, {"cos(t)", "sin(t)"});
    }
    // Opens the dialog by its menu command and fetches it back from the window by tool kind. The
    // checks are EXPECT because gtest's ASSERT macros need a function that returns void.
    TLineDlg& Open() {
        EXPECT_TRUE(testseam::MenuItem(*w_, kCmLineIntegral).enabled);
        EXPECT_TRUE(testseam::ChooseMenuItem(*w_, kCmLineIntegral));
        auto* d = dynamic_cast<TLineDlg*>(w_->SharedToolWindow(SharedTool::LineIntegral));
        EXPECT_NE(d, nullptr);
        return *d;
    }
    // Relies on three consecutive control ids in the order low, high, strips. The t range starts
    // at kIde1 and the flux dialog's u range at kIde4.
    static void Type(TDialog& d, int firstField, const Range& r) {
        TypeText(d, firstField, r.low);
        TypeText(d, firstField + 1, r.high);
        TypeText(d, firstField + 2, r.strips);
    }
    const std::vector<MarkedPoint>& Rows(int entry) { return w_->Inventory[entry].marks; }
};

TEST_F(LineIntegralDialog, ShowsTheValueInTheNumberFormatAndKeepsOneRowPerGraph) {
    struct Case {
        const char* name;
        const char* fx;
        const char* fy;
        Range t;
        std::int16_t decimals;
        std::int16_t width;
        Real exact;
        const char* shown;
    };
    // On the unit circle (-y, x) gives the integrand sin^2 + cos^2 = 1, so one turn yields 2 pi,
    // shown with 5 decimals in exactly 7 places. In the second case the path runs from (1, 0) to
    // (0, 1), where the potential rises from 0 to sin(1) = 0.84147; with 3 decimals that is
    // "0.841", padded by four blanks to width 9.
    const std::vector<Case> cases{
        {"(-y, x) once round the unit circle",
         "-y",
         "x",
         {"0", "2pi", "1000"},
         5,
         7,
         2 * kPi,
         "6.28319"},
        {"the gradient of x^2 y + sin(y): the potential difference",
         "2x*y",
         "x^2+cos(y)",
         {"0", "pi/2", "100"},
         3,
         9,
         std::sin(1.0L),
         "    0.841"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Rows of the previous case would otherwise still be there and spoil the count of one row
        // per graph.
        for (const int entry : {0, 1})
            w_->Inventory[entry].marks.clear();
        FieldAndCircle(c.fx, c.fy);
        w_->NumberFormat.decimals = c.decimals;
        w_->NumberFormat.fieldWidth = c.width;
        TLineDlg& d = Open();
        Type(d, kIde1, c.t);
        ASSERT_TRUE(Click(d, kIdbIntervalCompute));
        EXPECT_EQ(TextOf(d, kIdtIntervalResult), c.shown);
        EXPECT_NEAR(d.Value, c.exact, 1e-9);
        // The same computation again adds no second row.
        ASSERT_TRUE(Click(d, kIdbIntervalCompute));
        // The field and the curve each get the same row, with its values in the order the label
        // names them: left, right, value, strips.
        for (const int entry : {0, 1}) {
            ASSERT_EQ(Rows(entry).size(), 1u);
            const MarkedPoint& row = Rows(entry)[0];
            EXPECT_EQ(row.label, kRowLabel);
            EXPECT_EQ(row.valueCount, 4);
            EXPECT_EQ(row.values[0], w_->LineLeft);
            EXPECT_EQ(row.values[1], w_->LineRight);
            EXPECT_EQ(row.values[2], d.Value);
            EXPECT_EQ(row.values[3], w_->LineStrips);
        }
        EXPECT_TRUE(w_->Modified);
        EXPECT_TRUE(Messages().empty());
    }
    EXPECT_EQ(w_->LineLeft, 0);
    // EXPECT_NEAR compares as double. Doubles near 1.57 lie about 2e-16 apart, so a tolerance of
    // 1e-18 asks for the same double on both sides.
    EXPECT_NEAR(w_->LineRight, kPi / 2, 1e-18);
    EXPECT_EQ(w_->LineStrips, 100);
}

TEST_F(LineIntegralDialog, OpensWithTheWindowsRangeInItsNumberFormat) {
    FieldAndCircle("-y", "x");
    // The range is set in the window before opening, because the dialog takes its first texts from
    // there. The limits follow the number format, while the strip count appears as a whole number.
    w_->LineLeft = -1.5L;
    w_->LineRight = 2 * kPi;
    w_->LineStrips = 64;
    TLineDlg& d = Open();
    EXPECT_EQ(d.GetCaption(), "Kurvenintegral");
    EXPECT_EQ(TextOf(d, kIde1), "-1.50000");
    EXPECT_EQ(TextOf(d, kIde2), "6.28319");
    EXPECT_EQ(TextOf(d, kIde3), "64");
    EXPECT_FALSE(testseam::IsVisible(d, kIde4)) << "no u range along a curve";
    EXPECT_EQ(TextOf(d, kIdtIntervalResult), "");
}

TEST_F(LineIntegralDialog, BadInputGivesItsMessageAndChangesNothing) {
    FieldAndCircle("-y", "x");
    TLineDlg& d = Open();
    // One good computation comes first, so that there is a stored range, a shown value and one row
    // per graph against which a change would be noticed.
    Type(d, kIde1, {"0", "2pi", "1000"});
    ASSERT_TRUE(Click(d, kIdbIntervalCompute));
    const std::string shown = TextOf(d, kIdtIntervalResult);
    testseam::ClearMessageBoxes();
    struct Case {
        Range t;
        const char* message;
    };
    // The sum 4096+1e-16 rounds back to 4096 and 10^20+1 to 10^20, in double as in 80-bit long
    // double, so these limits are equal once evaluated. The strip count 3*10^9 is refused, while
    // the test of the key A gets as far as computing with 10^8.
    const std::vector<Case> cases{
        {{"1", "1", "10"}, "widersprüchliche Daten"},
        {{"3", "2", "10"}, "widersprüchliche Daten"},
        // Equal limits are refused at every magnitude, not only near 0.
        {{"4096", "4096+1e-16", "10"}, "widersprüchliche Daten"},
        {{"10^20", "10^20+1", "10"}, "widersprüchliche Daten"},
        {{"-10^300", "-10^300", "10"}, "widersprüchliche Daten"},
        {{"0", "1", "0"}, "jenseits der Grenzen"},
        {{"0", "1", "-5"}, "jenseits der Grenzen"},
        {{"0", "1", "3*10^9"}, "jenseits der Grenzen"},
        {{"ln(0)", "1", "10"}, "unverständlich"},
        {{"0", "1", "sqrt(-1)"}, "unverständlich"},
        {{"0", "(1", "10"}, "Klammern nicht paarweise"},
    };
    std::vector<std::string> expected;
    for (const Case& c : cases) {
        Type(d, kIde1, c.t);
        ASSERT_TRUE(Click(d, kIdbIntervalCompute));
        expected.push_back(c.message);
    }
    // The messages are compared as one list, so a click that gave two boxes or none would fail
    // here as well as one with the wrong text.
    EXPECT_EQ(Messages(), expected);
    EXPECT_EQ(w_->LineLeft, 0);
    EXPECT_NEAR(w_->LineRight, 2 * kPi, 1e-18);
    EXPECT_EQ(w_->LineStrips, 1000);
    EXPECT_EQ(TextOf(d, kIdtIntervalResult), shown);
    EXPECT_EQ(Rows(0).size(), 1u);
    EXPECT_EQ(Rows(1).size(), 1u);
}

TEST_F(LineIntegralDialog, AnIntegrandWithoutAnyValueShowsAQuestionMarkAndKeepsNoRow) {
    // On the circle x runs from -1 to 1, so -2-x stays between -3 and -1 and the root has no real
    // value anywhere. The range itself is valid, which means the failure comes from the
    // integration and not from the input checks.
    FieldAndCircle("sqrt(-2-x)", "0"); // no value on the unit circle
    TLineDlg& d = Open();
    Type(d, kIde1, {"0", "2pi", "10"});
    ASSERT_TRUE(Click(d, kIdbIntervalCompute));
    EXPECT_EQ(TextOf(d, kIdtIntervalResult), "?");
    EXPECT_EQ(Messages(), std::vector<std::string>{"nicht zu integrieren"});
    EXPECT_TRUE(Rows(0).empty());
    EXPECT_TRUE(Rows(1).empty());
}

TEST_F(LineIntegralDialog, AGraphThatIsGoneIsAskedFor) {
    FieldAndCircle("-y", "x");
    TLineDlg& d = Open();
    // The circle is taken out of the inventory by hand and the open dialog is then refilled, so it
    // stays open with no curve left to choose.
    w_->Inventory[1].Free();
    w_->Inventory.LastIndex = 0;
    w_->RefillSharedTool(SharedTool::LineIntegral);
    ASSERT_TRUE(Click(d, kIdbIntervalCompute));
    EXPECT_EQ(Messages(), std::vector<std::string>{"Auswahl treffen"});
    EXPECT_TRUE(Rows(0).empty());
}

TEST_F(LineIntegralDialog, TheKeyAStopsTheComputationAndChangesNothing) {
    FieldAndCircle("-y", "x");
    TLineDlg& d = Open();
    // The 10^8 strips make the computation long enough for the key to be noticed before it ends.
    Type(d, kIde1, {"0", "2pi", "10^8"});
    w_->SetFocus();
    // The key is posted before the click and waits in the message queue, so the computation has to
    // look at the queue while it runs.
    testseam::PostKey(*w_, 'A');
    ASSERT_TRUE(Click(d, kIdbIntervalCompute));
    EXPECT_EQ(TextOf(d, kIdtIntervalResult), "");
    EXPECT_TRUE(Rows(0).empty());
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(w_->GetCaption(), "Unbenannt1.qv2");
}

TEST_F(LineIntegralDialog, FluxOfTheRadialFieldOutOfTheUnitSphere) {
    w_->Dimension = kDimension3D;
    Entry(0, 310, {"x", "y", "z"});
    // Here t is the longitude and u the latitude, so 0..2pi by -pi/2..pi/2 covers the sphere once.
    // The radial field has the component 1 along the outward normal, and the flux is therefore the
    // area, 4 pi = 12.56637.
    Entry(1, 303, {"cos(u)cos(t)", "cos(u)sin(t)", "sin(u)"});
    TFluxDlg d(*w_);
    ASSERT_TRUE(d.Create());
    d.ShowWindow(SW_SHOW);
    EXPECT_EQ(Cp1252ToUtf8(d.GetCaption()), "Flächenintegral");
    EXPECT_EQ(TextOf(d, kIde6), "100");
    Type(d, kIde1, {"0", "2pi", "100"});
    Type(d, kIde4, {"-pi/2", "pi/2", "50"});
    ASSERT_TRUE(Click(d, kIdbIntervalCompute));
    EXPECT_EQ(TextOf(d, kIdtIntervalResult), "12.56637");
    EXPECT_NEAR(d.Value, 4 * kPi, 1e-7);
    EXPECT_EQ(w_->FluxUStrips, 50);
    EXPECT_NEAR(w_->FluxULow, -kPi / 2, 1e-18);
    for (const int entry : {0, 1}) {
        ASSERT_EQ(Rows(entry).size(), 1u);
        const MarkedPoint& row = Rows(entry)[0];
        EXPECT_EQ(row.label, kRowLabel);
        EXPECT_EQ(row.values[0], 0);
        EXPECT_NEAR(row.values[1], 2 * kPi, 1e-18);
        EXPECT_EQ(row.values[3], 100) << "the t strips; the u range is not in the row";
    }
    // A wrong u range is refused like a wrong t range.
    Type(d, kIde4, {"1", "1", "50"});
    ASSERT_TRUE(Click(d, kIdbIntervalCompute));
    EXPECT_EQ(Messages(), std::vector<std::string>{"widersprüchliche Daten"});
    // The upper limit is still the pi/2 of the good computation; the refused 1 was not stored.
    EXPECT_NEAR(w_->FluxUHigh, kPi / 2, 1e-18);
}

} // namespace
