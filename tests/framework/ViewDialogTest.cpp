// The view dialog and the zoom commands of a 2-D window: the range by its corners or by its
// centre and width, what counts as a change, the errors, and the picture after applying.
#include <string>

#include "framework/gridwin/ViewDlg.h"
#include "tests/framework/TestGridWindow.h"
#include "tests/support/TestColours.h"

namespace {

using testseam::Click;
using testseam::TextOf;
using testseam::TypeText;

constexpr int kLeft = kIde1, kRight = kIde2, kBottom = kIde3, kTop = kIde4;
constexpr int kCentreX = kIde5, kCentreY = kIde6, kWidth = kIde7;
constexpr int kCentreForm = kIdr1, kCornerForm = kIdr2;

class ViewDialog : public GridWindowTest {
protected:
    // Goes through the menu command as a user would. The window keeps one dialog and shows it
    // again after hiding, so the reference stays good across calls.
    TViewDlg& Open() {
        EXPECT_TRUE(testseam::ChooseMenuItem(*window_, kCmView));
        return *window_->ViewDialog();
    }
    // Types the fields (id, text) and applies.
    void Apply(TViewDlg& d, std::initializer_list<std::pair<int, const char*>> fields) {
        // Fields not listed keep what they show, and applying reads them along with the typed
        // ones.
        for (auto [id, text] : fields)
            TypeText(d, id, text);
        Click(d, IDOK);
    }
    testseam::MenuItemState Item(UINT id) { return testseam::MenuItem(*window_, id); }
};

TEST_F(ViewDialog, ShowsTheViewAndFollowsEveryChange) {
    TViewDlg& d = Open();
    EXPECT_EQ(d.TemplateName(), "VIEWALL");
    EXPECT_EQ(Cp1252ToUtf8(d.GetCaption()), "Ansicht");
    EXPECT_TRUE(testseam::IsChecked(d, kCentreForm));
    EXPECT_FALSE(testseam::IsChecked(d, kCornerForm));
    EXPECT_EQ(TextOf(d, kLeft), "-5.00000");
    EXPECT_EQ(TextOf(d, kRight), "5.00000");
    EXPECT_EQ(TextOf(d, kCentreX), "0.00000");
    EXPECT_EQ(TextOf(d, kWidth), "10.00000");
    // The height follows from the shape of the window, so the expected text is computed from the
    // view instead of being fixed.
    EXPECT_EQ(TextOf(d, kTop), window_->FormatValue(View().viewBox.yMax));

    ASSERT_TRUE(testseam::ChooseMenuItem(*window_, kCmZoomIn));
    // One zoom step divides the width by 1.01, here 10 to about 9.90. The open dialog must follow
    // without being asked.
    EXPECT_EQ(TextOf(d, kWidth), window_->FormatValue(10 / 1.01L));
    // Centre (1, 2) with half sizes 3 and 4 puts the bottom at 2 - 4 = -2. The last argument asks
    // for the corner form, which the dialog then shows.
    window_->ChangeView(1, 2, 3, 4, true);
    EXPECT_TRUE(testseam::IsChecked(d, kCornerForm));
    EXPECT_EQ(TextOf(d, kBottom), "-2.00000");

    Click(d, IDCANCEL); // hidden: no longer refreshed
    EXPECT_FALSE(d.IsWindowVisible());
    // The bottom is now 0 - 1 = -1, but the hidden dialog keeps -2 until it is opened again.
    window_->ChangeView(0, 0, 1, 1, true);
    EXPECT_EQ(TextOf(d, kBottom), "-2.00000");
    EXPECT_EQ(&Open(), &d);
    EXPECT_TRUE(d.IsWindowVisible());
    EXPECT_EQ(TextOf(d, kBottom), "-1.00000");
}

TEST_F(ViewDialog, CornersMoveThePicture) {
    Axes().axesShown = true;
    // The y axis is looked for at height 1 to stay clear of the x axis at 0.
    const int middle = window_->XToPixel(0), row = window_->YToPixel(1);
    EXPECT_EQ(window_->PixelAt(middle, row), kRed);
    TViewDlg& d = Open();
    EXPECT_TRUE(Click(d, kCornerForm));
    Apply(d, {{kLeft, "-2"}, {kRight, "8"}, {kBottom, "-5"}, {kTop, "5"}});
    EXPECT_TRUE(View().cornerMode);
    EXPECT_EQ(View().viewBox, (Rect4{-2, 8, -5, 5}));
    EXPECT_EQ(window_->History.Depth(), 1u);
    EXPECT_TRUE(window_->Modified);
    // From -2 to 8, zero lies 2 / 10 of the way across, and the first and last pixel are width - 1
    // steps apart.
    const int axis = window_->XToPixel(0);
    EXPECT_NEAR(axis, 0.2 * (window_->PlotArea.width - 1), 1);
    EXPECT_EQ(window_->PixelAt(axis, row), kRed);
    // Column and row are those from before the change: the old axis must be gone from the picture,
    // not just joined by a new one.
    EXPECT_EQ(window_->PixelAt(middle, row), kWhite);
    EXPECT_TRUE(d.IsWindowVisible()); // "Anwenden" leaves the dialog open
}

TEST_F(ViewDialog, OnlyAChangedEntryIsApplied) {
    TViewDlg& d = Open();
    // Applying untouched values must not add a step to the history, which would make "last view"
    // appear to do nothing.
    Click(d, IDOK); // the values shown: nothing
    EXPECT_EQ(window_->History.Depth(), 0u);
    // Choosing the other form counts as a change even with equal numbers, since it decides whether
    // both axes share one scale.
    Click(d, kCornerForm); // the same numbers in the other form
    Click(d, IDOK);
    EXPECT_EQ(window_->History.Depth(), 1u);
    EXPECT_TRUE(View().cornerMode);
    Click(d, IDOK);
    EXPECT_EQ(window_->History.Depth(), 1u);
    Click(d, kCentreForm); // back to one scale for both axes
    Click(d, IDOK);
    EXPECT_EQ(window_->History.Depth(), 2u);
    EXPECT_FALSE(View().cornerMode);
    // Entries are formulas, and the width is stored halved: 2*pi gives a half width of pi.
    Apply(d, {{kCentreX, "1"}, {kCentreY, "-1"}, {kWidth, "2*pi"}});
    EXPECT_EQ(View().viewCentre, (Point2{1, -1}));
    EXPECT_NEAR(double(View().halfWidth), 3.14159265358979, 1e-14);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(ViewDialog, ContradictoryOrNonPositiveEntriesChangeNothing) {
    // A null message stands for the formula's own error, whose wording isn't checked.
    const struct {
        int form;
        std::initializer_list<std::pair<int, const char*>> fields;
        const char* message;
    } cases[] = {
        {kCornerForm, {{kLeft, "2"}, {kRight, "2"}}, "widersprüchliche Daten"},
        {kCornerForm,
         {{kLeft, "-1"}, {kRight, "1"}, {kBottom, "3"}, {kTop, "1"}},
         "widersprüchliche Daten"},
        {kCentreForm, {{kWidth, "0"}}, "positiver Wert?"},
        {kCentreForm, {{kWidth, "-4"}}, "positiver Wert?"},
        {kCentreForm, {{kCentreX, "2*"}}, nullptr}, // the formula's own error
    };
    TViewDlg& d = Open();
    const Rect4 before = View().viewBox;
    for (const auto& c : cases) {
        // Cleared for each case, so that exactly one message can be expected below.
        testseam::ClearMessageBoxes();
        // The form is chosen before typing, so that the fields typed belong to the form that is
        // applied.
        Click(d, c.form);
        Apply(d, c.fields);
        ASSERT_EQ(Messages().size(), 1u);
        if (c.message) {
            EXPECT_EQ(Messages()[0], c.message);
        }
        EXPECT_EQ(View().viewBox, before);
        EXPECT_EQ(window_->History.Depth(), 0u);
        // The refused entry stays in its field for correction instead of being overwritten by the
        // view's value.
        EXPECT_EQ(TextOf(d, c.fields.begin()->first), c.fields.begin()->second);
    }
}

TEST_F(ViewDialog, CentreTemplateHidesTheCorners) {
    // Set before the first opening, when the dialog is made from the template.
    window_->ViewTemplateName = "VIEWCEN";
    TViewDlg& d = Open();
    EXPECT_EQ(Cp1252ToUtf8(d.GetCaption()), "Zentrum/Breite");
    for (int id : {kLeft, kRight, kBottom, kTop, kCentreForm, kCornerForm})
        EXPECT_FALSE(testseam::IsVisible(d, id)) << id;
    Apply(d, {{kWidth, "4"}});
    EXPECT_DOUBLE_EQ(double(View().halfWidth), 2.0);
}

TEST_F(ViewDialog, ZoomOutThenInReturnsToTheSameWidth) {
    EXPECT_FALSE(Item(kCmLastView).enabled);
    ASSERT_TRUE(testseam::ChooseMenuItem(*window_, kCmZoomOut));
    // Zooming out multiplies by 1.01: 5 becomes 5.05. Zooming in divides by the same factor, so
    // the two cancel up to rounding.
    EXPECT_DOUBLE_EQ(double(View().halfWidth), 5.05);
    ASSERT_TRUE(testseam::ChooseMenuItem(*window_, kCmZoomIn));
    EXPECT_NEAR(double(View().halfWidth), 5.0, 1e-15);
    EXPECT_EQ(window_->History.Depth(), 2u);
    EXPECT_TRUE(Item(kCmLastView).enabled);
    // Zooming in doesn't undo the step before it; both steps are in the history. Going back
    // therefore passes 5.05 before reaching 5, and then the command is disabled.
    ASSERT_TRUE(testseam::ChooseMenuItem(*window_, kCmLastView));
    EXPECT_DOUBLE_EQ(double(View().halfWidth), 5.05);
    ASSERT_TRUE(testseam::ChooseMenuItem(*window_, kCmLastView));
    EXPECT_DOUBLE_EQ(double(View().halfWidth), 5.0);
    EXPECT_FALSE(Item(kCmLastView).enabled);
}

TEST_F(ViewDialog, RectangleGivesBothAxesOneScale) {
    // The default view already has one scale for both axes, so there is nothing to do.
    EXPECT_FALSE(Item(kCmSquareZoom).enabled);
    window_->ChangeView(0, 0, 5, 20, true); // 10 units wide, 40 high
    ASSERT_TRUE(Item(kCmSquareZoom).enabled);
    const PixelArea area = window_->PlotArea;
    // Units per pixel in height against those in width. The x range has to grow by this factor: in
    // a square plot area it is 40 / 10 = 4.
    const Real ratio = (40.0L / (area.height - 1)) / (10.0L / (area.width - 1));
    ASSERT_TRUE(testseam::ChooseMenuItem(*window_, kCmSquareZoom));
    EXPECT_FALSE(View().cornerMode);
    EXPECT_DOUBLE_EQ(double(View().aspect), 1.0);
    EXPECT_NEAR(double(2 * View().halfWidth), double(10 * ratio), 1e-12);
    // The tolerance allows for rounding alone; the view may widen but must not cut off the former
    // range.
    EXPECT_GE(View().halfHeight, 20 - 1e-12); // the former y range stays visible
    EXPECT_FALSE(Item(kCmSquareZoom).enabled);
}

TEST_F(ViewDialog, RectangleInASquareWindow) {
    const TRect outer = window_->GetWindowRect(), client = window_->GetClientRect();
    // Adding the difference between outer and client size makes the client area 400 by 400,
    // whatever the frame takes.
    window_->MoveWindow(outer.left, outer.top, 400 + outer.Width() - client.Width(),
                        400 + outer.Height() - client.Height());
    // Takes the new size into the plot area before it is read.
    window_->SetupView();
    ASSERT_EQ(window_->PlotArea.width, window_->PlotArea.height);
    window_->ChangeView(0, 0, 5, 20, true);
    ASSERT_TRUE(testseam::ChooseMenuItem(*window_, kCmSquareZoom));
    // With equal sides the factor is exactly 4, so the width grows from 10 to 40.
    EXPECT_NEAR(double(View().viewBox.xMax - View().viewBox.xMin), 40.0, 1e-12);
}

TEST_F(ViewDialog, RestoringTheDefaultView) {
    window_->SetCentreAndWidth(3, 3, 1);
    // Cleared so that the check below sees the mark set by the command, not by the change before
    // it.
    window_->Modified = false;
    ASSERT_TRUE(testseam::ChooseMenuItem(*window_, kCmDefaultView));
    EXPECT_EQ(View().viewCentre, (Point2{0, 0}));
    EXPECT_DOUBLE_EQ(double(View().halfWidth), 5.0);
    // With an empty history, "last view" can't bring back the view around (3, 3).
    EXPECT_EQ(window_->History.Depth(), 0u);
    EXPECT_TRUE(window_->Modified);
    // The picture kept for the former view must not be reused.
    EXPECT_FALSE(window_->LayerValid(1));
}

TEST_F(ViewDialog, DialogsGoWithTheWindow) {
    // Both dialogs exist when the window goes. The window object outlives its handle, and its
    // accessors must then give null instead of dangling pointers.
    Open();
    ASSERT_TRUE(testseam::ChooseMenuItem(*window_, kCmGrid));
    window_->Destroy();
    EXPECT_EQ(window_->ViewDialog(), nullptr);
    EXPECT_EQ(window_->GridDialog(), nullptr);
}

} // namespace
