// A drag follows the mouse while the left button is held: its handler sees every move in order
// with the mouse taken, the release or a message without the button ends it there, and losing
// the mouse or the window ends it at the last point; the window's other input waits for its end.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/Drag.h"
#include "platform/FrameWindow.h"
#include "platform/Messages.h"
#include "platform/Run.h"
#include "tests/drivers/TestSeam.h"

namespace {

// A mouse message as the window system sends it.
struct Mouse {
    UINT message;
    TPoint at;
    UINT buttons;
};

class DragWin : public TFrameWindow {
public:
    DragWin() : TFrameWindow(nullptr, "Ziehen") {
        Attr.W = 300;
        Attr.H = 200;
    }
    std::vector<TPoint> moves;
    std::vector<std::string> log;
    bool heldTheMouse = true; // at every move
    std::function<void(DragWin&)> atFirstMove;

    void EvLButtonDown(UINT, const TPoint& p) override {
        TRun drag(*this);
        const TPoint end = FollowDrag(drag, p, [this](TPoint at) {
            heldTheMouse = heldTheMouse && GetCapture() == GetHandle();
            moves.push_back(at);
            if (moves.size() == 1 && atFirstMove)
                atFirstMove(*this);
        });
        log.push_back("end " + std::to_string(end.x) + "," + std::to_string(end.y));
    }
    void EvMouseMove(UINT, const TPoint& p) override {
        log.push_back("move " + std::to_string(p.x));
    }
    void EvKeyDown(UINT key, UINT, UINT) override {
        log.push_back("key " + std::string(1, static_cast<char>(key)));
    }
};

class DragTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(w_.Create());
        w_.ShowWindow(SW_SHOW);
        PumpWaitingMessages();
    }
    void Post(const std::vector<Mouse>& input) {
        for (const Mouse& m : input)
            testseam::PostMouse(w_, m.message, m.at, m.buttons);
    }
    DragWin w_;
};

TEST_F(DragTest, ItFollowsTheMovesWithTheButtonHeldAndEndsWhereTheButtonWentUp) {
    struct Case {
        const char* name;
        std::vector<Mouse> input; // after the press at (5, 5)
        std::vector<TPoint> moves;
        std::vector<std::string> log;
    };
    const std::vector<Case> cases = {
        {"released",
         {{WM_MOUSEMOVE, {10, 10}, MK_LBUTTON},
          {WM_MOUSEMOVE, {20, 15}, MK_LBUTTON},
          {WM_LBUTTONUP, {25, 18}, 0}},
         {{10, 10}, {20, 15}},
         {"end 25,18"}},
        {"released elsewhere: the next move comes without the button",
         {{WM_MOUSEMOVE, {10, 10}, MK_LBUTTON},
          {WM_MOUSEMOVE, {30, 30}, 0},
          {WM_MOUSEMOVE, {40, 40}, 0}},
         {{10, 10}},
         {"end 30,30", "move 40"}},
        {"the right button pressed meanwhile is left",
         {{WM_MOUSEMOVE, {10, 10}, MK_LBUTTON},
          {WM_RBUTTONDOWN, {12, 12}, MK_LBUTTON | MK_RBUTTON},
          {WM_RBUTTONUP, {12, 12}, MK_LBUTTON},
          {WM_LBUTTONUP, {14, 14}, 0}},
         {{10, 10}},
         {"end 14,14"}},
        {"no move at all", {{WM_LBUTTONUP, {5, 5}, 0}}, {}, {"end 5,5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        w_.moves.clear();
        w_.log.clear();
        Post({{WM_LBUTTONDOWN, {5, 5}, MK_LBUTTON}});
        Post(c.input);
        PumpWaitingMessages();
        EXPECT_EQ(w_.moves, c.moves);
        EXPECT_EQ(w_.log, c.log);
        EXPECT_TRUE(w_.heldTheMouse);
        EXPECT_EQ(TWindow::GetCapture(), nullptr);
    }
}

TEST_F(DragTest, KeysPressedDuringTheDragReachTheWindowAfterItsEnd) {
    Post({{WM_LBUTTONDOWN, {5, 5}, MK_LBUTTON}, {WM_MOUSEMOVE, {10, 10}, MK_LBUTTON}});
    testseam::PostKey(w_, 'K');
    Post({{WM_MOUSEMOVE, {20, 20}, MK_LBUTTON}, {WM_LBUTTONUP, {20, 20}, 0}});
    PumpWaitingMessages();
    EXPECT_EQ(w_.moves, (std::vector<TPoint>{{10, 10}, {20, 20}}));
    EXPECT_EQ(w_.log, (std::vector<std::string>{"end 20,20", "key K"}));
}

// Nothing more comes for the window once it lost the mouse: the drag ends at the last move
// instead of waiting (the release a second later would end it too late, at its own point).
TEST_F(DragTest, AnotherWindowTakingTheMouseEndsItAtTheLastPoint) {
    DragWin other;
    ASSERT_TRUE(other.Create());
    other.ShowWindow(SW_SHOW);
    w_.atFirstMove = [&other](DragWin&) { other.SetCapture(); };
    Post({{WM_LBUTTONDOWN, {5, 5}, MK_LBUTTON}, {WM_MOUSEMOVE, {10, 10}, MK_LBUTTON}});
    testseam::PostMouseAfter(w_, WM_LBUTTONUP, {90, 90}, 0, 1000);
    PumpWaitingMessages();
    EXPECT_EQ(w_.log, (std::vector<std::string>{"end 10,10"}));
    TWindow::ReleaseCapture();
}

TEST_F(DragTest, TheWindowClosingEndsIt) {
    w_.atFirstMove = [](DragWin& w) { w.Destroy(); };
    Post({{WM_LBUTTONDOWN, {5, 5}, MK_LBUTTON}, {WM_MOUSEMOVE, {10, 10}, MK_LBUTTON}});
    PumpWaitingMessages();
    EXPECT_EQ(w_.log, (std::vector<std::string>{"end 10,10"}));
    // The window went once the drag had returned.
    PumpWaitingMessages();
    EXPECT_EQ(w_.GetHandle(), nullptr);
    EXPECT_EQ(TWindow::GetCapture(), nullptr);
}

} // namespace
