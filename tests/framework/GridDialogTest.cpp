// The grid dialog "Gitter" of a 2-D window, driven as a user would: what it shows, what
// "Anwenden" stores, which entries it ignores, and the picture after applying.
#include <string>

#include "framework/gridwin/GridDlg.h"
#include "tests/framework/TestGridWindow.h"
#include "tests/support/TestColours.h"

namespace {

using testseam::Click;
using testseam::TextOf;
using testseam::TypeText;

constexpr int kApply = kIdbApply;
constexpr int kTickLength = kIde1, kIntervalX = kIde2, kDecimalsX = kIde3, kFrequencyX = kIde4;
constexpr int kIntervalY = kIde5, kDecimalsY = kIde6, kSectors = kIde8;
constexpr int kAxesBox = kIdx1, kArrowsBox = kIdx3, kXOnly = kIdr2, kRectangular = kIdx11;

// Opens the dialog through the window's menu, as a user does, and leaves it open for the test. A
// failed assertion in SetUp keeps the test body from running, so the tests can use the dialog
// pointer without checking it.
class GridDialog : public GridWindowTest {
protected:
    void SetUp() override {
        GridWindowTest::SetUp();
        // The tick length is shown as a percentage of the screen width, so the width is fixed
        // before the dialog fills its fields: 10 of 1024 pixels is 0.98, shown as 1.0.
        SetScreenSizeForTest(1024, 768);
        ASSERT_TRUE(testseam::ChooseMenuItem(*window_, kCmGrid));
        dialog_ = window_->GridDialog();
        ASSERT_NE(dialog_, nullptr);
    }
    // Types the entry into the field and applies; what the field shows then.
    std::string Enter(int id, const std::string& text) {
        TypeText(*dialog_, id, text);
        Click(*dialog_, kApply);
        // Read after applying, because the dialog then rewrites the field from what is stored: an
        // ignored entry gives back the earlier value.
        return TextOf(*dialog_, id);
    }
    // Takes world coordinates, so a check names a point of the graph whatever the window's size.
    COLORREF At(Real x, Real y) {
        return window_->PixelAt(window_->XToPixel(x), window_->YToPixel(y));
    }

    TGridDlg* dialog_ = nullptr;
};

TEST_F(GridDialog, ShowsTheWindowsSettings) {
    EXPECT_EQ(dialog_->TemplateName(), "SETGRID");
    EXPECT_EQ(Cp1252ToUtf8(dialog_->GetCaption()), "Gitter");
    EXPECT_TRUE(dialog_->IsWindowVisible());
    EXPECT_FALSE(testseam::IsChecked(*dialog_, kAxesBox));
    EXPECT_TRUE(testseam::IsChecked(*dialog_, kIdr1));  // both axes
    EXPECT_TRUE(testseam::IsChecked(*dialog_, kIdx2));  // ticks
    EXPECT_TRUE(testseam::IsChecked(*dialog_, kIdr5));  // scale at the axes
    EXPECT_TRUE(testseam::IsChecked(*dialog_, kIdx15)); // quadrant IV
    EXPECT_FALSE(testseam::IsChecked(*dialog_, kRectangular));
    EXPECT_EQ(TextOf(*dialog_, kTickLength), "1.0"); // 10 pixels of 1024
    EXPECT_EQ(TextOf(*dialog_, kIntervalX), "1.000000");
    EXPECT_EQ(TextOf(*dialog_, kDecimalsX), "1");
    EXPECT_EQ(TextOf(*dialog_, kFrequencyX), "1");
    EXPECT_EQ(TextOf(*dialog_, kSectors), "12");
}

TEST_F(GridDialog, AxesAndGridAppearInTheWindowAfterApplying) {
    // With ticks one unit apart, 2.5 lies midway between two of them, so the pixel shows the axis
    // itself and not a tick.
    EXPECT_EQ(At(0, 2.5L), kWhite);
    EXPECT_TRUE(Click(*dialog_, kAxesBox));
    EXPECT_EQ(At(0, 2.5L), kWhite); // nothing before "Anwenden"
    // Cleared so that the flag found below can only come from applying.
    window_->Modified = false;
    EXPECT_TRUE(Click(*dialog_, kApply));
    EXPECT_TRUE(window_->Modified);
    EXPECT_EQ(At(0, 2.5L), kRed);
    EXPECT_EQ(At(2.5L, 0), kRed);

    // The x axis only, with rectangular grid lines in every quadrant.
    Click(*dialog_, kXOnly);
    Click(*dialog_, kRectangular);
    Click(*dialog_, kApply);
    EXPECT_EQ(Axes().axisKind, kAxisXOnly);
    // The slot's colour is not drawn as it stands but passed through ContrastColour, so the
    // expected value takes the same way.
    const COLORREF grid = window_->ContrastColour(window_->ColourSlots[kSlotGrid]);
    EXPECT_EQ(At(0, 2.5L), grid); // now a grid line
    EXPECT_EQ(At(2.5L, 0), kRed);
    // On the vertical line x = 2 and midway between two horizontal ones; the point checked next
    // lies between lines in both directions and stays blank.
    EXPECT_EQ(At(2, 2.5L), grid);
    EXPECT_EQ(At(2.5L, 2.5L), kWhite);
    EXPECT_TRUE(dialog_->IsWindowVisible()); // the dialog stays open
}

// An entry is evaluated as a formula and stored in full precision, while the field shows six
// decimals. Zero, a negative value and the unfinished 2* each leave pi/2 in place, and no message
// box appears. A trailing @ is not part of the number: it switches the origin label on.
TEST_F(GridDialog, IntervalsAcceptFormulasAndIgnoreWhatIsNotPositive) {
    EXPECT_EQ(Enter(kIntervalX, "pi/2"), "1.570796");
    EXPECT_NEAR(double(Axes().tickInterval.x), 1.5707963267948966, 1e-15);
    EXPECT_EQ(Enter(kIntervalX, "0"), "1.570796");
    EXPECT_EQ(Enter(kIntervalX, "-1"), "1.570796");
    EXPECT_EQ(Enter(kIntervalX, "2*"), "1.570796");
    EXPECT_EQ(Enter(kIntervalY, "0.25"), "0.250000");
    EXPECT_FALSE(Axes().originLabel);
    EXPECT_EQ(Enter(kIntervalX, "2@"), "2.000000@");
    EXPECT_TRUE(Axes().originLabel);
    EXPECT_TRUE(Messages().empty());
}

// The cases build on each other. An @ adds 10 to the stored decimals, so 2@ gives 12, and a number
// after it sets the unit character. The 20 in 3@20 is refused and 177 stays; a plain 12 is refused
// as a whole. A plain 4 drops the unit but not the character, which is still 177.
TEST_F(GridDialog, DecimalsCarryTheUnitCharacter) {
    const struct {
        const char* entry;
        int decimals;
        int unitChar;
        const char* shown;
    } cases[] = {
        {"2@", 12, 176, "2@"}, {"3@177", 13, 177, "3@"}, {"3@20", 13, 177, "3@"},
        {"12", 13, 177, "3@"}, {"4", 4, 177, "4"},       {"x", 4, 177, "4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        EXPECT_EQ(Enter(kDecimalsX, c.entry), c.shown);
        EXPECT_EQ(Axes().decimals.x, c.decimals);
        EXPECT_EQ(Axes().unitChar, c.unitChar);
    }
    // The decimals are kept per axis but the unit character is shared, so an entry for y changes
    // it for x too. The field shows the @ without the code.
    EXPECT_EQ(Enter(kDecimalsY, "5@200"), "5@");
    EXPECT_EQ(Axes().decimals.y, 15);
    EXPECT_EQ(Axes().unitChar, 200);
}

// Each row lists the whole state after its entry, so accepted values carry on: the frequency stays
// 98 once taken. Sector counts from 4 to 100 pass, 3 and 101 do not. A tick length of 2 percent of
// 1024 pixels is 20.48, stored as 20, and the arrow length follows at seven tenths of it, 14.
TEST_F(GridDialog, NumbersOutsideTheirRangesAreIgnored) {
    const struct {
        int id;
        const char* entry;
        int tickLength, arrowLength, frequency, sectors;
    } cases[] = {
        {kTickLength, "0.2", 10, 7, 1, 12}, {kTickLength, "98", 10, 7, 1, 12},
        {kTickLength, "2", 20, 14, 1, 12},  {kTickLength, "1", 10, 7, 1, 12},
        {kFrequencyX, "99", 10, 7, 1, 12},  {kFrequencyX, "98", 10, 7, 98, 12},
        {kFrequencyX, "0", 10, 7, 98, 12},  {kSectors, "3", 10, 7, 98, 12},
        {kSectors, "101", 10, 7, 98, 12},   {kSectors, "4", 10, 7, 98, 4},
        {kSectors, "100", 10, 7, 98, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " " + c.entry);
        Enter(c.id, c.entry);
        EXPECT_EQ(Axes().tickLength, c.tickLength);
        EXPECT_EQ(Axes().arrowLength, c.arrowLength);
        EXPECT_EQ(Axes().labelFrequency.x, c.frequency);
        EXPECT_EQ(Axes().polarSectorCount, c.sectors);
    }
}

TEST_F(GridDialog, ArrowsWhileTheAxesAreHiddenAreStoredWithoutRedrawing) {
    window_->Modified = false;
    Click(*dialog_, kArrowsBox);
    Click(*dialog_, kApply);
    EXPECT_TRUE(Axes().arrowsShown);
    // Hidden axes look the same with or without arrows, so the choice is stored but neither a
    // redraw nor a changed document is reported.
    EXPECT_FALSE(Axes().axesChanged);
    EXPECT_FALSE(window_->Modified);
}

TEST_F(GridDialog, EnterDoesNothingAndCloseOnlyHides) {
    TypeText(*dialog_, kSectors, "6");
    Click(*dialog_, kAxesBox);
    testseam::PressKey(*dialog_, VK_RETURN);
    // The field already reads 6 but the window still has 12: Return does not stand in for the
    // apply button.
    EXPECT_EQ(Axes().polarSectorCount, 12);
    EXPECT_FALSE(Axes().axesShown);
    EXPECT_TRUE(dialog_->IsWindowVisible());

    Click(*dialog_, IDCANCEL);
    EXPECT_FALSE(dialog_->IsWindowVisible());
    EXPECT_TRUE(dialog_->IsHidden());
    // Shown again, the same dialog keeps the fields as they were left.
    ASSERT_TRUE(testseam::ChooseMenuItem(*window_, kCmGrid));
    EXPECT_EQ(window_->GridDialog(), dialog_);
    EXPECT_TRUE(dialog_->IsWindowVisible());
    // The fields are not refilled from the window when the dialog comes back: 6 and the ticked box
    // were never applied.
    EXPECT_EQ(TextOf(*dialog_, kSectors), "6");
    EXPECT_TRUE(testseam::IsChecked(*dialog_, kAxesBox));
}

} // namespace
