// The print-area dialog, the number-format dialog and the font dialog of a document window.
#include <gtest/gtest.h>

#include "platform/FontDialog.h"
#include "resources/Ids.h"
#include "tests/framework/TestDocWindow.h"

namespace {

using testseam::Click;
using testseam::ScriptNextDialog;
using testseam::TextOf;
using testseam::TypeText;

// The template uses general ids; these names tie each one to the value it holds.
constexpr int kWidthEdit = kIde1, kXUnitEdit = kIde2, kLeftEdit = kIde3, kTopEdit = kIde4;
constexpr int kWidthRadio = kIdr1, kXUnitRadio = kIdr2;

class SettingsDialogs : public DocWindowTest {};

// Choosing the other measure flips the signs in the stored area: the x unit becomes positive and
// the width negative. The second dialog reads its radio buttons back from those signs and still
// shows both magnitudes.
TEST_F(SettingsDialogs, PrintAreaShowsCentimetresAndStoresTheChosenMeasure) {
    win_->PrintAreaTemplate = 2;
    // A script must be queued before the command, because the dialog is modal and the command
    // returns only after it has closed.
    ScriptNextDialog([](TDialog& d) {
        EXPECT_EQ(d.TemplateName(), "PRNSPX2");
        EXPECT_TRUE(testseam::IsChecked(d, kWidthRadio));
        EXPECT_FALSE(testseam::IsChecked(d, kXUnitRadio));
        EXPECT_EQ(TextOf(d, kWidthEdit), "7.62");
        EXPECT_EQ(TextOf(d, kXUnitEdit), "1.00");
        EXPECT_EQ(TextOf(d, kLeftEdit), "2.54");
        EXPECT_EQ(TextOf(d, kTopEdit), "2.54");
        EXPECT_TRUE(Click(d, kXUnitRadio));
        EXPECT_TRUE(testseam::IsChecked(d, kXUnitRadio));
        EXPECT_FALSE(testseam::IsChecked(d, kWidthRadio));
        // This tick box becomes drawFrame in the stored area.
        Click(d, kIdx1);
        Click(d, IDOK);
    });
    ASSERT_TRUE(testseam::ChooseMenuItem(*win_, kCmPrintArea));
    EXPECT_LT(win_->PrintArea.width, 0);
    EXPECT_GT(win_->PrintArea.xUnit, 0);
    EXPECT_TRUE(win_->PrintArea.drawFrame);
    EXPECT_TRUE(win_->Modified);

    ScriptNextDialog([](TDialog& d) {
        EXPECT_FALSE(testseam::IsChecked(d, kWidthRadio));
        EXPECT_TRUE(testseam::IsChecked(d, kXUnitRadio));
        EXPECT_EQ(TextOf(d, kWidthEdit), "7.62");
        EXPECT_EQ(TextOf(d, kXUnitEdit), "1.00");
        Click(d, IDCANCEL);
    });
    win_->CmPrintArea();
}

// A refused OK reports the error and keeps the dialog and its texts as they are. Since a refused
// entry stores nothing, cancelling afterwards leaves the area equal to the copy taken at the
// start, although a valid margin had been typed by then.
TEST_F(SettingsDialogs, PrintAreaRefusesValuesBelowTheLimitsAndCancelRestores) {
    const PrintAreaSpec before = win_->PrintArea;
    ScriptNextDialog([&](TDialog& d) {
        TypeText(d, kLeftEdit, "0.6");
        Click(d, IDOK); // refused: the dialog stays open
        EXPECT_EQ(Messages(), std::vector<std::string>{"jenseits der Grenzen"});
        EXPECT_EQ(TextOf(d, kLeftEdit), "0.6");
        TypeText(d, kLeftEdit, "0.64");
        TypeText(d, kXUnitEdit, "0"); // hidden in PRNSPX1, checked all the same
        Click(d, IDOK);
        EXPECT_EQ(Messages().size(), 2u);
        Click(d, IDCANCEL);
    });
    win_->CmPrintArea();
    EXPECT_EQ(win_->PrintArea, before);
    EXPECT_FALSE(win_->Modified);

    // With this switched off the new margin is stored as usual, but the document does not count as
    // changed.
    win_->PrintAreaMarksModified = false;
    ScriptNextDialog([](TDialog& d) {
        TypeText(d, kLeftEdit, "0.64");
        Click(d, IDOK);
    });
    win_->CmPrintArea();
    EXPECT_NEAR(static_cast<double>(win_->PrintArea.leftMargin), 0.64 / 2.54, 1e-12);
    EXPECT_FALSE(win_->Modified);
}

// The mask selects the template and with it the fields on offer. The width has to leave two places
// beyond the decimals: 5 with 6 is contradictory, 15 with 17 just fits. 16 decimals are out of
// range whatever the width.
TEST_F(SettingsDialogs, NumberFormatChecksDecimalsAndWidth) {
    win_->NumberFormat.mask = kFormatDecimals | kFormatWidth;
    ScriptNextDialog([&](TDialog& d) {
        EXPECT_EQ(d.TemplateName(), "FWDP");
        EXPECT_EQ(TextOf(d, kIde1), "5");
        EXPECT_EQ(TextOf(d, kIde2), "7");
        TypeText(d, kIde2, "6");
        Click(d, IDOK);
        TypeText(d, kIde1, "16");
        TypeText(d, kIde2, "20");
        Click(d, IDOK);
        EXPECT_EQ(Messages(),
                  (std::vector<std::string>{"widersprüchliche Daten", "jenseits der Grenzen"}));
        TypeText(d, kIde1, "15");
        TypeText(d, kIde2, "17");
        Click(d, IDOK);
    });
    ASSERT_TRUE(testseam::ChooseMenuItem(*win_, kCmNumberFormat));
    EXPECT_EQ(win_->NumberFormat.decimals, 15);
    EXPECT_EQ(win_->NumberFormat.fieldWidth, 17);
    // The two refused attempts did not count as changes; one accepted OK gives one notification.
    EXPECT_EQ(win_->numberFormatChanges, 1);

    win_->NumberFormat.mask = kFormatDecimals;
    // This dialog has no width field, so a width too small for the decimals cannot be corrected by
    // the user. Storing 4 decimals raises it from 3 to 4 + 2 = 6 without a message.
    win_->NumberFormat.fieldWidth = 3;
    ScriptNextDialog([](TDialog& d) {
        EXPECT_EQ(d.TemplateName(), "DP");
        TypeText(d, kIde1, "4");
        Click(d, IDOK);
    });
    win_->CmNumberFormat();
    EXPECT_EQ(win_->NumberFormat.fieldWidth, 6);
    EXPECT_EQ(Messages().size(), 2u);
    ScriptNextDialog([](TDialog& d) { Click(d, IDCANCEL); });
    win_->CmNumberFormat();
    // Still 2 after the cancelled dialog.
    EXPECT_EQ(win_->numberFormatChanges, 2);
}

// Two further masks with their own templates: one offers tabs as a radio button, the other
// scientific notation as a tick box.
TEST_F(SettingsDialogs, NumberFormatWithTabsAndScientificNotation) {
    win_->NumberFormat.mask = 19;
    ScriptNextDialog([](TDialog& d) {
        EXPECT_EQ(d.TemplateName(), "FWDPTAB");
        EXPECT_TRUE(testseam::IsChecked(d, kIdr1));
        Click(d, kIdr2);
        Click(d, IDOK);
    });
    win_->CmNumberFormat();
    EXPECT_TRUE(win_->NumberFormat.tabs);

    win_->NumberFormat.mask = 15;
    ScriptNextDialog([](TDialog& d) {
        EXPECT_EQ(d.TemplateName(), "FWDPSN");
        Click(d, kIdx1);
        Click(d, IDOK);
    });
    win_->CmNumberFormat();
    EXPECT_TRUE(win_->NumberFormat.scientific);
    // No width was typed; choosing scientific notation sets one that has room for the exponent.
    EXPECT_EQ(win_->NumberFormat.fieldWidth, 14);
}

TEST_F(SettingsDialogs, FontDialogEditsOneSlot) {
    EXPECT_EQ(win_->Fonts.sizes[4], 12u);
    EXPECT_STREQ(win_->Fonts.fonts[4].lfFaceName, "Times New Roman");
    ScriptNextDialog([](TDialog& d) {
        EXPECT_EQ(d.GetCaption(), "Textfenster");
        EXPECT_EQ(TextOf(d, IDC_FONT_SIZE), "12");
        TypeText(d, IDC_FONT_SIZE, "18");
        Click(d, IDOK);
    });
    EXPECT_TRUE(win_->ChooseFontSlot(4));
    EXPECT_EQ(win_->Fonts.sizes[4], 18u);
    // 18 points at 96 dots per inch: 18 * 96 / 72 = 24.
    EXPECT_EQ(win_->Fonts.fonts[4].lfHeight, -24);
    EXPECT_TRUE(win_->Modified);
    // The window is told which slot changed, and a cancelled dialog below adds no entry.
    EXPECT_EQ(win_->changedFonts, std::vector<int>{4});

    win_->Modified = false;
    ScriptNextDialog([](TDialog& d) { Click(d, IDCANCEL); });
    EXPECT_FALSE(win_->ChooseFontSlot(2));
    EXPECT_FALSE(win_->Modified);
    EXPECT_EQ(win_->changedFonts.size(), 1u);
}

} // namespace
