// The mouse buttons of the 2-D window by mouse mode: centring and zooming on a click,
// coordinates with data points for the chosen graph, and trajectories started by a click.
#include <string>
#include <vector>

#include "graphcore/EntryTypeCodes.h"
#include "resources/Ids.h"
#include "tests/drivers/TestSeam.h"
#include "tests/plot2d/Plot2DWindow.h"

namespace {

// Numbers the tests store in the window's MouseMode. With 121 a right click zooms as well as
// centres, with 122 a click starts a trajectory, and with 125 a left click records a data point.
constexpr std::uint16_t kMouseZoomBox = 121;
constexpr std::uint16_t kMouseTrajectories = 122;
constexpr std::uint16_t kMouseCoordinates = 125;

class MouseModesTest : public Plot2DWindowTest {
protected:
    // The messages are posted, so the handlers run while PumpWaitingMessages empties the queue,
    // and a test can check the window as soon as this returns. A left press is followed by its
    // release at the same point, which makes it a click and not a drag; a right press gets no
    // release.
    void Click(UINT message, TPoint at) {
        testseam::PostMouse(*w_, message, at, message == WM_RBUTTONDOWN ? MK_RBUTTON : MK_LBUTTON);
        if (message == WM_LBUTTONDOWN)
            testseam::PostMouse(*w_, WM_LBUTTONUP, at, 0);
        PumpWaitingMessages();
    }
};

TEST_F(MouseModesTest, ARightClickCentresTheViewAndZoomsInTheZoomMode) {
    struct Case {
        std::uint16_t mode;
        Real halfWidth;
    };
    // The default view is 5 wide to each side. The zoom mode divides that by ten, giving 0.5,
    // while the coordinate mode moves the centre and keeps the 5. DefaultView has to run in each
    // round, or the second case would start from the zoomed view.
    for (const Case& c : {Case{kMouseZoomBox, 0.5L}, Case{kMouseCoordinates, 5}}) {
        SCOPED_TRACE(c.mode);
        w_->DefaultView();
        w_->MouseMode = c.mode;
        const TPoint at = Pixel(2, 3);
        // Taken before the click, because the click changes the mapping between pixels and
        // coordinates. Mapping the whole pixel back gives the exact point clicked, which may lie a
        // fraction of a pixel from (2, 3).
        const Point2 clicked{w_->PixelToX(at.x), w_->PixelToY(at.y)};
        Click(WM_RBUTTONDOWN, at);
        EXPECT_NEAR(w_->View.viewCentre.x, clicked.x, 1e-15L);
        EXPECT_NEAR(w_->View.viewCentre.y, clicked.y, 1e-15L);
        EXPECT_NEAR(w_->View.halfWidth, c.halfWidth, 1e-15L);
    }
}

TEST_F(MouseModesTest, ALeftClickInTheCoordinateModeRecordsADataPointForTheChosenGraph) {
    Add(201, {"", "x"});
    Add(201, {"", "2x"});
    w_->MouseMode = kMouseCoordinates;
    Click(WM_LBUTTONDOWN, Pixel(1, 1)); // no graph chosen: only the readout
    EXPECT_TRUE(w_->Inventory[0].marks.empty() && w_->Inventory[1].marks.empty());

    // MouseDataGraph is an inventory index, so 1 means the entry "2x", and the mark must land
    // there and not in entry 0.
    w_->MouseDataGraph = 1;
    const TPoint down = Pixel(1, 2);
    DragWithMouse(*w_, down, Pixel(3, -1)); // the point where the button went down counts
    ASSERT_EQ(w_->Inventory[1].marks.size(), 1u);
    const MarkedPoint& m = w_->Inventory[1].marks.front();
    EXPECT_EQ(m.kind, 40);
    EXPECT_EQ(m.label, "Cursor");
    EXPECT_EQ(m.valueCount, 2);
    // Exact equality holds because the expected value comes from the same pixel through the same
    // mapping. Had the release point counted, the values would lie near (3, -1).
    EXPECT_EQ(m.values[0], w_->PixelToX(down.x));
    EXPECT_EQ(m.values[1], w_->PixelToY(down.y));
    EXPECT_TRUE(w_->Inventory[0].marks.empty());
}

TEST_F(MouseModesTest, TheDataGraphFollowsItsEntryAndGoesWithIt) {
    for (int k = 0; k < 3; ++k)
        Add(201, {"", std::to_string(k)});
    w_->MouseMode = kMouseCoordinates;
    w_->MouseDataGraph = 2;
    // The chosen entry 2 slides to 1 when entry 1 moves to the end. Deleting entry 0 then brings
    // it to 0, and deleting entry 0 once more removes the chosen entry itself, which leaves -1.
    // One entry remains for the checks on marks below.
    ASSERT_TRUE(w_->MoveGraph(1, 2));
    EXPECT_EQ(w_->MouseDataGraph, 1);
    const int first[] = {0};
    w_->DeleteGraphs(first);
    EXPECT_EQ(w_->MouseDataGraph, 0);
    w_->DeleteGraphs(first);
    EXPECT_EQ(w_->MouseDataGraph, -1);
    Click(WM_LBUTTONDOWN, Pixel(1, 1));
    EXPECT_TRUE(w_->Inventory[0].marks.empty());

    w_->MouseDataGraph = 5; // an index that names no entry is never used
    Click(WM_LBUTTONDOWN, Pixel(1, 1));
    EXPECT_TRUE(w_->Inventory[0].marks.empty());
}

TEST_F(MouseModesTest, AClickStartsASequenceWithTheTermsOfTheDialog) {
    Add(201, {"", "x"});
    Add(type_code::kSequence, {"x/2", "y/2"});
    w_->MouseMode = kMouseTrajectories;
    w_->start.termCount = 5;
    Click(WM_LBUTTONDOWN, Pixel(2, 2)); // no initial-value dialog in use
    EXPECT_TRUE(w_->Inventory[1].attached.empty());

    w_->startGraph = 0; // not an initial-value entry
    // 9 is the result for a start graph that cannot take initial values, whether the index names
    // an ordinary curve or no entry.
    EXPECT_EQ(w_->MouseTrajectory(Pixel(2, 2), false), 9);
    w_->startGraph = 7; // no entry at all
    EXPECT_EQ(w_->MouseTrajectory(Pixel(2, 2), false), 9);

    w_->startGraph = 1;
    // The right button starts a sequence too, once startGraph names the sequence entry.
    Click(WM_RBUTTONDOWN, Pixel(2, 2));
    ASSERT_EQ(w_->Inventory[1].attached.size(), 1u);
    const PlotSubRec& item = w_->Inventory[1].attached.front();
    EXPECT_EQ(item.endTime, 4); // terms 0 to 4
    // The start point comes from a whole pixel, hence the tolerance of two pixel sizes.
    EXPECT_NEAR(item.start.x, 2, 2 * w_->View.pixelSize.x);
    EXPECT_NEAR(item.start.y, 2, 2 * w_->View.pixelSize.y);
    EXPECT_EQ(w_->Follow, 0);

    w_->start.code = 17; // a field that could not be read: nothing is drawn
    // The code 17 comes back as the result, and the sequence attached earlier remains the single
    // one.
    EXPECT_EQ(w_->MouseTrajectory(Pixel(1, 1), true), 17);
    EXPECT_EQ(w_->Inventory[1].attached.size(), 1u);
}

TEST_F(MouseModesTest, ModesWithoutButtonRolesDoNothing) {
    Add(201, {"", "x"});
    // A graph is chosen, so a missing mark is due to the mode and not to a missing data graph.
    w_->MouseDataGraph = 0;
    for (std::uint16_t mode : {std::uint16_t(127), std::uint16_t(128), std::uint16_t(130)}) {
        SCOPED_TRACE(mode);
        w_->MouseMode = mode;
        const Rect4 view = w_->View.viewBox;
        Click(WM_LBUTTONDOWN, Pixel(1, 1));
        Click(WM_RBUTTONDOWN, Pixel(1, 1));
        EXPECT_EQ(w_->View.viewBox, view);
        EXPECT_TRUE(w_->Inventory[0].marks.empty());
    }
}

} // namespace
