// The colour window: a click on a palette cell gives the slot that entry, a right click on the
// current colour opens the RGB dialog, which edits the palette entry of the owner.
#include <functional>

#include "framework/graphbase/ColWin.h"
#include "platform/DC.h"
#include "resources/Ids.h"
#include "tests/framework/TestGraphWindow.h"
#include "tests/framework/TestSupport.h"

namespace {

// Opens the colour window for index 5 of a test graph window. That index ties together the
// caption, the change code 1 and the colour slot, which starts at palette entry 7, so the tests
// expect these values throughout.
class ColourWindow : public GraphWindowTest {
protected:
    void SetUp() override {
        GraphWindowTest::SetUp();
        window_ = MakeWindow();
        window_->WriteSettingsFlag = false;
        window_->CaptionIds[5] = 106; // "x-Gitterlinien"
        window_->ChangeCodes[5] = 1;
        window_->ColourSlots[5] = 7;
        // The caption, change code and slot for index 5 have to be in place before this opens the
        // colour window on them.
        window_->CmColour(5);
        // Not owned here: window_ holds the colour window, so this pointer is good only as long as
        // window_ keeps it.
        colours_ = window_->ColourWindow.get();
        colours_->UpdateWindow();
        cell_ = ColourCellSize(colours_->PlotArea.width, colours_->PlotArea.height);
    }

    // The middle keeps clear of the edge pixels that neighbouring boxes share; for the box 20, 40,
    // 41, 61 it is (30, 50).
    TPoint CentreOf(const CellBox& box) const {
        return {(box.left + box.right) / 2, (box.top + box.bottom) / 2};
    }

    // For clicks that are expected to change a colour. The count is taken before posting, because
    // the message is handled only once the queue is pumped. Clicks that should do nothing are
    // posted directly, since the wait would never see a change.
    void Click(UINT message, TPoint point) {
        const std::size_t before = window_->colourChanges.size();
        testseam::PostMouse(*colours_, message, point,
                            message == WM_LBUTTONDOWN ? MK_LBUTTON : MK_RBUTTON);
        PumpUntil([&] { return window_->colourChanges.size() > before; });
        PumpWaitingMessages();
    }

    // Reads the pixel from the window itself, so the pending paint has to be carried out first.
    COLORREF CurrentColourShown() {
        colours_->UpdateWindow();
        TClientDC dc(*colours_);
        const TPoint p = CentreOf(CurrentColourBox(cell_));
        return dc.GetPixel(p.x, p.y);
    }

    // Return submits the three fields; the dialog stays open after a valid entry, so it can be
    // called again without reopening it.
    void EnterRgb(const char* red, const char* green, const char* blue) {
        TEditRGBDlg& dialog = colours_->RgbDialog();
        testseam::TypeText(dialog, kIde1, red);
        testseam::TypeText(dialog, kIde2, green);
        testseam::TypeText(dialog, kIde3, blue);
        testseam::PressKey(dialog, VK_RETURN);
        PumpWaitingMessages();
    }

    std::unique_ptr<TTestGraphWin> window_;
    TColWin* colours_ = nullptr;
    CellSize cell_;
};

TEST_F(ColourWindow, OpensOnTheSlotAndShowsItsColour) {
    EXPECT_TRUE(window_->ColourWindowOpen());
    EXPECT_TRUE(window_->Modified); // colours belong to the document
    EXPECT_EQ(colours_->GetCaption(), "x-Gitterlinien");
    ASSERT_GT(cell_.width, 0);
    ASSERT_GT(cell_.height, 0);
    EXPECT_EQ(CurrentColourShown(), window_->GetColour(7));
    window_->CloseColourWindow();
    EXPECT_FALSE(window_->ColourWindowOpen());
}

TEST_F(ColourWindow, LeftClickGivesTheSlotTheEntry) {
    Click(WM_LBUTTONDOWN, CentreOf(PaletteCellBox(2, cell_)));
    EXPECT_EQ(window_->ColourSlots[5], 2);
    // The owner is told the change code of index 5, not the index or the new entry.
    EXPECT_EQ(window_->colourChanges, std::vector<int>{1});
    EXPECT_EQ(CurrentColourShown(), window_->GetColour(2));

    Click(WM_LBUTTONDOWN, CentreOf(PaletteCellBox(0, cell_)));
    EXPECT_EQ(window_->ColourSlots[5], 0);
    const CellBox beside = PaletteCellBox(0, cell_);
    // Half a cell to the right of entry 0 lies column 2 of the same row, which holds no entry.
    testseam::PostMouse(*colours_, WM_LBUTTONDOWN, {beside.right + cell_.width / 2, beside.top + 2},
                        MK_LBUTTON);
    PumpWaitingMessages();
    EXPECT_EQ(window_->ColourSlots[5], 0); // row 0 holds entry 0 only
    EXPECT_EQ(window_->colourChanges.size(), 2u);
}

TEST_F(ColourWindow, RgbDialogEditsTheOwnersPaletteEntry) {
    const TPoint current = CentreOf(CurrentColourBox(cell_));
    testseam::PostMouse(*colours_, WM_RBUTTONDOWN, current, MK_RBUTTON);
    // The right click is only posted, so the dialog appears while messages are being pumped.
    ASSERT_TRUE(PumpUntil([&] { return colours_->RgbDialog().IsWindowVisible(); }));
    EXPECT_EQ(testseam::TextOf(colours_->RgbDialog(), 211), "0"); // entry 7: 0, 127, 127
    EXPECT_EQ(testseam::TextOf(colours_->RgbDialog(), 212), "127");
    EXPECT_EQ(window_->ColourText(7), "(0,127,127)");

    EnterRgb("255", "128", "0");
    // The dialog changes the colour stored in entry 7 rather than pointing the slot at another
    // entry.
    EXPECT_EQ(window_->ThePalette.colours[7], RGB(255, 128, 0));
    EXPECT_EQ(window_->ColourText(7), "(255,128,0)");
    EXPECT_EQ(window_->colourChanges, std::vector<int>{1});
    EXPECT_TRUE(colours_->RgbDialog().IsWindowVisible());

    EnterRgb("256", "0", "0");
    // An out-of-range field brings up a message, and the palette keeps the colour from the last
    // valid entry.
    EXPECT_EQ(Messages(), std::vector<std::string>{"jenseits der Grenzen"});
    EXPECT_EQ(window_->ThePalette.colours[7], RGB(255, 128, 0));

    // Picking white hides the dialog; black and white cannot be edited.
    Click(WM_LBUTTONDOWN, CentreOf(PaletteCellBox(1, cell_)));
    EXPECT_FALSE(colours_->RgbDialog().IsWindowVisible());
    testseam::PostMouse(*colours_, WM_RBUTTONDOWN, current, MK_RBUTTON);
    // The queue must be emptied before the check, or the dialog would count as hidden merely
    // because the click had not been handled yet.
    PumpWaitingMessages();
    EXPECT_FALSE(colours_->RgbDialog().IsWindowVisible());
}

} // namespace
