// The point list as a user drives it: points from formulas in a running letter, points from
// the numbers on the clipboard, the labels of each coordinate system and the refused entries.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/Cp1252.h"
#include "graphcore/SharedToolDialogs.h"
#include "platform/Clipboard.h"
#include "platform/Menu.h"
#include "resources/Ids.h"
#include "tests/drivers/TestSeam.h"
#include "tests/graphcore/DrawingWindow.h"
#include "tools/Plot111Win.h"
#include "tools/PointListDlg.h"
#include "tools/SharedToolClasses.h"

namespace {

// Opens the point list through the window's menu, fills its fields or the clipboard, presses the
// apply button and reads the new points back as texts from the inventory. The window class differs
// from its base just in its fixed name, which the dialog's caption repeats, and in writing no
// settings. Tool classes are registered before the menu command can be chosen and the point list's
// registration is emptied before the window is torn down.
class TPointListTestWin : public TPlot111Win {
public:
    TPointListTestWin() : TPlot111Win(nullptr, "Punkte.qv2") { WriteSettingsFlag = false; }
};

class PointListDialog : public DrawingWindowTest<TPointListTestWin> {
protected:
    void SetUp() override {
        DrawingWindowTest::SetUp();
        RegisterSharedToolClasses();
        auto menu = std::make_unique<TMenu>();
        menu->AppendPopup("&Gleichung").AppendItem("Liste ...", kCmPointList);
        w_->SetMenu(std::move(menu));
    }
    void TearDown() override {
        RegisterSharedTool(SharedTool::PointList, {});
        DrawingWindowTest::TearDown();
    }
    TManyPtDlg& Open() {
        EXPECT_TRUE(testseam::ChooseMenuItem(*w_, kCmPointList));
        auto* d = dynamic_cast<TManyPtDlg*>(w_->SharedToolWindow(SharedTool::PointList));
        EXPECT_NE(d, nullptr);
        return *d;
    }
    // The coordinate texts of every entry, "x;y" each.
    std::vector<std::string> Points() const {
        // LastIndex is the index of the last entry and -1 for an empty inventory, so the loop
        // includes it and an empty inventory gives an empty list.
        std::vector<std::string> points;
        for (int i = 0; i <= w_->Inventory.LastIndex; ++i)
            points.push_back(w_->Inventory[i].texts[0] + ";" + w_->Inventory[i].texts[1]);
        return points;
    }
};

TEST_F(PointListDialog, FormulasInALetterGiveOnePointForEachWholeValue) {
    TManyPtDlg& d = Open();
    EXPECT_EQ(Cp1252ToUtf8(d.GetCaption()), "Punkte [Punkte.qv2]");
    EXPECT_EQ(testseam::TextOf(d, 215), "1");
    ASSERT_TRUE(testseam::Click(d, 256)); // "Einfügen"
    // Field 212 takes the x formula and 213 the y formula. The letter runs from field 215, which
    // starts at 1, to field 216, and 211 is the point size.
    testseam::TypeText(d, 212, "n");
    testseam::TypeText(d, 213, "n^2");
    testseam::TypeText(d, 216, "3");
    testseam::TypeText(d, 211, "4");
    ASSERT_TRUE(testseam::Click(d, kIdbApply));
    // Each whole value replaces the letter in brackets, so n^2 becomes (2)^2 for n = 2. The
    // brackets keep a negative value together: (-1)^2 is 1, whereas -1^2 could be read as -(1^2).
    EXPECT_EQ(Points(), (std::vector<std::string>{"(1);(1)^2", "(2);(2)^2", "(3);(3)^2"}));
    EXPECT_EQ(w_->Inventory[0].type, 209);
    EXPECT_EQ(w_->Inventory[2].pen.penWidth, 4);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(PointListDialog, RefusedEntriesAddNothing) {
    TManyPtDlg& d = Open();
    ASSERT_TRUE(testseam::Click(d, 256));
    struct Case {
        int field;
        const char* text;
        const char* message;
    };
    for (const Case& k : {Case{215, "5", "widersprüchliche Daten"}, // 5 up to 4
                          Case{211, "0", "jenseits der Grenzen"}}) {
        testseam::ClearMessageBoxes();
        // The upper end is set to 4 each time, so the start value 5 is refused because it lies
        // above the end.
        testseam::TypeText(d, 216, "4");
        testseam::TypeText(d, k.field, k.text);
        ASSERT_TRUE(testseam::Click(d, kIdbApply));
        EXPECT_EQ(Messages(), std::vector<std::string>{k.message}) << k.text;
        EXPECT_EQ(w_->Inventory.LastIndex, -1);
        // Start and size go back to valid values, so that the next case is refused for its own
        // reason and not for the one before.
        testseam::TypeText(d, 215, "1");
        testseam::TypeText(d, 211, "2");
    }
}

TEST_F(PointListDialog, TheClipboardsNumbersAreTakenInPairs) {
    TManyPtDlg& d = Open();
    // Blanks, line ends and the semicolon all separate numbers here. The five numbers make two
    // pairs, and the 7 without a partner is dropped.
    TClipboard(w_->GetHandle()).SetText("1 2\r\n-3.5;4\r\n7");
    ASSERT_TRUE(testseam::Click(d, kIdbApply)); // "von Ablage" is chosen at first
    EXPECT_EQ(Points(), (std::vector<std::string>{"1;2", "-3.5;4"}));
}

TEST_F(PointListDialog, EachCoordinateSystemNamesItsFormulas) {
    TManyPtDlg& d = Open();
    EXPECT_EQ(testseam::TextOf(d, 281), "x =");
    EXPECT_FALSE(d.GetDlgItem(273)->IsWindowVisible()) << "no arc for cartesian points";
    // Choosing polar coordinates renames both formula labels and brings up the arc control, while
    // the third formula stays hidden in a 2-D window.
    ASSERT_TRUE(testseam::Click(d, 254));
    EXPECT_EQ(testseam::TextOf(d, 281), "r =");
    EXPECT_EQ(testseam::TextOf(d, 282), "theta =");
    EXPECT_TRUE(d.GetDlgItem(273)->IsWindowVisible());
    EXPECT_FALSE(d.GetDlgItem(214)->IsWindowVisible()) << "no third formula in 2-D";
}

} // namespace
