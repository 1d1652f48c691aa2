// Cobweb diagrams of y = f(x) and the family and cobweb dialogs of an entry, driven as a user
// drives them: where the staircase and its chevrons are, what the iteration gives, one cobweb
// per family member, and the messages for fields out of range.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Cp1252.h"
#include "formula/VarTable.h"
#include "plot2d/CobwebDiagram.h"
#include "resources/Ids.h"
#include "tests/drivers/TestSeam.h"
#include "tests/plot2d/CurveWindow.h"
#include "tools/WebDlg.h"

namespace {

// Draws cobwebs of a line y = 0.5x + c and probes single pixels of the picture, and runs the
// cobweb and family dialogs through scripts. The fixture gives an entry its cobweb in a pen colour
// of its own, so that a probe can tell the staircase from the graph and the diagonal beneath it.
// The drawing tests change the entry first and then draw into a new canvas. The dialog tests queue
// a script before they open the dialog, then compare the last message box and the fields of the
// entry.
constexpr std::int16_t kCobwebColour = 9;

class CobwebTest : public CurveWindowTest {
protected:
    void SetUp() override {
        CurveWindowTest::SetUp();
        testseam::ClearMessageBoxes();
    }
    // y = f(x) with a cobweb of the steps from x0.
    PlotItem& WithCobweb(const char* f, Real x0, int steps) {
        PlotItem& e = Explicit(f);
        CobwebOn(e) = 1;
        CobwebStart(e) = x0;
        // Slot 0 makes the cobweb start from the value x0; tests that want a parameter as the
        // start set the slot after this call.
        CobwebStartSlot(e) = 0;
        CobwebSteps(e) = static_cast<std::int16_t>(steps);
        CobwebColour(e) = kCobwebColour;
        return e;
    }
    // Searches the 3 by 3 pixels around the point, which absorbs a rounding of one pixel, and
    // accepts only the exact cobweb colour, so the graph or the diagonal passing there does not
    // count.
    bool CobwebAt(const PlotCanvas& c, Real x, Real y) const {
        const TPoint p = Pixel(x, y);
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (c.dc.GetPixel(p.x + dx, p.y + dy) == w_->PenColour(kCobwebColour))
                    return true;
        return false;
    }
    // Gives an empty string when no box was shown, so comparing with "" checks that nothing was
    // refused. The box text is turned into UTF-8 to match the umlauts in the expected strings.
    std::string LastMessage() const {
        const auto& boxes = testseam::MessageBoxes();
        return boxes.empty() ? std::string() : Cp1252ToUtf8(boxes.back().text);
    }
};

// The iterates are 0, 1, 1.5, 1.75 and so on: after k steps x = 2 - 2/2^k, which for k = 10 is 2 -
// 1/512.
TEST_F(CobwebTest, TheStaircaseOfHalfXPlusOneClimbsToTwo) {
    WithCobweb("0.5*x+1", 0, 10);
    std::vector<Point2> onDiagonal;
    WalkCobweb(
        0, false, 10,
        [&](Real x, Real& y) {
            return w_->EvaluateAt(w_->Inventory[0].trees[1].get(), VarTable::kX, x, y);
        },
        [&](const Point2&, const Point2& b, bool vertical) {
            // A horizontal segment ends on the diagonal at the next iterate, so the ten steps
            // leave exactly ten points here.
            if (!vertical)
                onDiagonal.push_back(b);
        });
    ASSERT_EQ(onDiagonal.size(), 10u);
    Real x = 0;
    for (int k = 0; k < 10; ++k)
        x = 0.5L * x + 1;
    // Exact comparison is possible because halving and adding 1 give values that binary floating
    // point holds without rounding over these ten steps.
    EXPECT_EQ(onDiagonal[9].x, x);
    EXPECT_EQ(x, 2 - 1.0L / 512);

    PlotCanvas c;
    EXPECT_EQ(Draw(c), 0);
    // Up from (0, 0) to the graph, across to the diagonal, up again ...
    for (const Point2 p : {Point2{0, 0.5L}, Point2{0.5L, 1}, Point2{1, 1.25L}, Point2{1.25L, 1.5L},
                           Point2{1.5L, 1.625L}})
        EXPECT_TRUE(CobwebAt(c, p.x, p.y)) << p.x << " " << p.y;
    EXPECT_TRUE(PaintedNear(c, -3, -3));    // the diagonal
    EXPECT_FALSE(PaintedNear(c, -1, 2));    // off every line
    // The probe lies on the graph itself, as 0.5*2.5 + 1 = 2.25, so it fails only if the cobweb's
    // own colour gets there.
    EXPECT_FALSE(CobwebAt(c, 2.5L, 2.25L)); // the iteration stays below its fixed point
}

// One step from x0 = 3 goes to f(3) = 2.5. The two possible first segments, from the diagonal at 3
// or from the axis at 0, share only their end at (3, 2.5), so one probe on each tells them apart.
TEST_F(CobwebTest, TheFirstSegmentStartsOnTheAxisOrTheDiagonalWithChevronsWhenAsked) {
    struct Case {
        bool onXAxis;
        bool arrows;
    };
    for (const Case k : {Case{false, false}, Case{true, false}, Case{true, true}}) {
        SCOPED_TRACE(std::to_string(k.onXAxis) + std::to_string(k.arrows));
        PlotItem& e = WithCobweb("0.5*x+1", 3, 1);
        CobwebOnXAxis(e) = k.onXAxis;
        CobwebArrows(e) = k.arrows;
        e.arrowSizeLess10 = 0; // chevrons of 10 pixels
        PlotCanvas c;
        Draw(c);
        EXPECT_EQ(CobwebAt(c, 3, 2.75L), !k.onXAxis); // down from (3, 3) to (3, 2.5)
        EXPECT_EQ(CobwebAt(c, 3, 1), k.onXAxis);      // or up from (3, 0)
        EXPECT_TRUE(CobwebAt(c, 2.75L, 2.5L));        // then across to (2.5, 2.5)
        // The chevron of the 100 pixels from (3, 0) up to (3, 2.5): its tip at (3, 1.25),
        // its wings 10 pixels lower and aside.
        const Real px = w_->View.pixelSize.x;
        // Five pixels aside and five down is the middle of a wing, far enough from the vertical
        // segment that the one-pixel search of CobwebAt cannot hit that segment instead.
        EXPECT_EQ(CobwebAt(c, 3 + 5 * px, 1.25L - 5 * px), k.arrows);
        EXPECT_EQ(CobwebAt(c, 3 - 5 * px, 1.25L - 5 * px), k.arrows);
    }
}

TEST_F(CobwebTest, EachFamilyMemberGetsItsOwnCobwebAndTheParameterIsGivenBack) {
    // y = x/2 + A from -4: up from (-4, -4) to (-4, A - 2), across to (A - 2, A - 2).
    PlotItem& e = WithCobweb("0.5*x+A", -4, 1);
    e.familyOn = 1;
    e.familyLetter = 1;
    // Two steps from 0 to 2 make three members, A = 0, 1 and 2.
    e.familySteps = 2;
    e.familyMin = 0;
    e.familyMax = 2;
    // 7 lies outside the family's range, so a member's value left behind in A would show in the
    // check after drawing.
    w_->SetVar(1, 7);
    PlotCanvas c;
    EXPECT_EQ(Draw(c), 0);
    EXPECT_EQ(w_->GetVar(1), 7);
    // The horizontal segment of member a runs at height a - 2 from x = -4 to at least x = -2, so x
    // = -3.5 meets all three, at the heights -2, -1 and 0.
    for (Real a : {0, 1, 2})
        EXPECT_TRUE(CobwebAt(c, -3.5L, a - 2)) << a;
    EXPECT_TRUE(CobwebAt(c, -4, -0.5L)); // only the member A = 2 reaches this high
    EXPECT_FALSE(CobwebAt(c, -4, 0.5L));
}

// The probe is the middle of the first segment, from (a, a) to (a, 0.5a + 1): -1.75 for a = -3 and
// 2.75 for a = 3. The stored start value 0 must have no effect once a slot is named.
TEST_F(CobwebTest, AStartTakenFromAParameterFollowsIt) {
    PlotItem& e = WithCobweb("0.5*x+1", 0, 1);
    CobwebStartSlot(e) = 1; // A
    for (Real a : {-3, 3}) {
        w_->SetVar(1, a);
        PlotCanvas c;
        Draw(c);
        EXPECT_TRUE(CobwebAt(c, a, (a + 0.5L * a + 1) / 2)) << a;
    }
}

TEST_F(CobwebTest, AStoredStartThatNamesNoParameterStartsFromTheValue) {
    // Settings a damaged document stored: no parameter of that number, too many steps.
    WithCobweb("0.5*x+1", -3, 4);
    PlotCanvas expected;
    Draw(expected);
    // Each of these numbers must give the same picture, pixel by pixel, as slot 0 with the start
    // -3 does.
    for (const int slot : {24, 27, 255, 30051, -32768}) {
        PlotItem& e = WithCobweb("0.5*x+1", -3, 4);
        CobwebStartSlot(e) = static_cast<std::int16_t>(slot);
        PlotCanvas c;
        Draw(c);
        EXPECT_TRUE(CobwebAt(c, -3, -1.25L)) << slot; // the first segment from x = -3
        for (int y = 0; y < kCanvasHeight; ++y)
            for (int x = 0; x < kCanvasWidth; ++x)
                ASSERT_EQ(c.dc.GetPixel(x, y), expected.dc.GetPixel(x, y)) << slot;
    }
    PlotItem& many = WithCobweb("0.5*x+1", -3, 4);
    // 32767 is the largest number the 16-bit field holds, far above what the dialog accepts: it
    // refuses 1001.
    CobwebSteps(many) = 32767;
    PlotCanvas c;
    EXPECT_EQ(Draw(c), 0); // drawn with the dialog's most steps
}

// The refused cases each have one bad field, and the entry must then stay without a cobweb. The
// accepted case comes last and is opened a second time to see the stored values come back.
TEST_F(CobwebTest, TheCobwebDialogStoresWhatWasTypedAndRefusesWhatIsOutOfRange) {
    struct Case {
        const char* start;
        const char* steps;
        const char* arrowSize;
        const char* message; // empty: stored
    };
    const Case cases[] = {
        {"0", "1001", "10", "jenseits der Grenzen"},
        {"0", "10", "0", "jenseits der Grenzen"},
        {"2*", "10", "10", "unverständlich"},
        {"0.5", "12", "1", ""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.message);
        PlotItem& e = Explicit("0.5*x+1");
        testseam::ClearMessageBoxes();
        std::string caption;
        // The script runs inside OpenWebDlg, so what it captures by reference has to live until
        // that call returns.
        testseam::ScriptNextDialog([&](TDialog& d) {
            caption = d.GetCaption();
            testseam::Click(d, kIdr1);
            testseam::TypeText(d, kIde1, k.start);
            testseam::TypeText(d, kIde2, k.steps);
            testseam::TypeText(d, kIde3, k.arrowSize);
            testseam::Click(d, kIdbApply);
        });
        w_->OpenWebDlg(0);
        EXPECT_EQ(caption, "Netz [0.5*x+1]");
        EXPECT_EQ(LastMessage(), k.message);
        EXPECT_EQ(CobwebOn(e) != 0, *k.message == '\0');
        if (*k.message)
            continue;
        EXPECT_EQ(CobwebStart(e), 0.5L);
        EXPECT_EQ(CobwebSteps(e), 12);
        // The entry keeps the chevron size less 10: the typed 1 is stored as 1 - 10 = -9, and the
        // second opening must show 1 again.
        EXPECT_EQ(e.arrowSizeLess10, -9);
        EXPECT_TRUE(w_->Modified);
        std::string shown;
        testseam::ScriptNextDialog([&](TDialog& d) {
            shown = testseam::TextOf(d, kIde3);
            testseam::Click(d, kIdbDelete);
        });
        w_->OpenWebDlg(0);
        EXPECT_EQ(shown, "1");
        EXPECT_EQ(CobwebOn(e), 0);
    }
}

// Each refused case breaks one rule: a letter after Q, a minimum above the maximum, more than the
// allowed steps or delay, or a text that does not parse.
TEST_F(CobwebTest, TheFamilyDialogTakesALetterAToQAndAnOrderedRange) {
    struct Case {
        const char* letter;
        const char* min;
        const char* max;
        const char* steps;
        const char* delay;
        const char* message; // empty: stored
    };
    const Case cases[] = {
        {"R", "0", "1", "20", "50", "jenseits der Grenzen"},
        {"a", "2", "1", "20", "50", "widersprüchliche Daten"},
        {"a", "0", "1", "4001", "50", "jenseits der Grenzen"},
        {"a", "0", "1", "20", "32751", "jenseits der Grenzen"},
        {"a", "0", "x+", "20", "50", "unverständlich"},
        {"c", "1", "1", "0", "0", ""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.message);
        PlotItem& e = Explicit("x/4+C");
        // The caption is expected to show the formatted line "y = x/4+C" and not just the typed
        // formula, so the line is made before the dialog opens.
        w_->FormatInventoryLine(0);
        testseam::ClearMessageBoxes();
        testseam::ScriptNextDialog([&](TDialog& d) {
            EXPECT_EQ(d.GetCaption(), "Schar [y = x/4+C]");
            testseam::PressKey(d, VK_RETURN); // Enter neither draws nor closes
            testseam::TypeText(d, kIde4, k.letter);
            testseam::TypeText(d, kIde1, k.min);
            testseam::TypeText(d, kIde2, k.max);
            testseam::TypeText(d, kIde3, k.steps);
            testseam::TypeText(d, kIde5, k.delay);
            testseam::Click(d, kIdx1);
            testseam::Click(d, kIdbApply);
        });
        w_->OpenFamilyDlg(0);
        EXPECT_EQ(LastMessage(), k.message);
        EXPECT_EQ(e.familyOn != 0, *k.message == '\0');
        if (*k.message)
            continue;
        // Letters count from A = 1, so the lower-case c is stored as 3 and comes back as "c" in
        // the second dialog.
        EXPECT_EQ(e.familyLetter, 3);
        // Equal ends are accepted: only a minimum greater than the maximum contradicts itself.
        EXPECT_EQ(e.familyMin, 1);
        EXPECT_EQ(e.familyMax, 1);
        EXPECT_EQ(e.familySteps, 0); // "Verfolgen" with 0 steps: one member
        std::string letter;
        testseam::ScriptNextDialog([&](TDialog& d) {
            letter = testseam::TextOf(d, kIde4);
            testseam::Click(d, kIdbDelete);
        });
        w_->OpenFamilyDlg(0);
        EXPECT_EQ(letter, "c");
        EXPECT_EQ(e.familyOn, 0);
    }
}

} // namespace
