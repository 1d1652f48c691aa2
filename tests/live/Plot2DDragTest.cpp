// A drag in the 2-D window as a user makes it: the button pressed, the mouse moved while the
// screen is read, the button released.
#include <gtest/gtest.h>

#include <memory>

#include "tests/live/LiveProgram.h"
#include "tests/live/ScreenChecks.h"

namespace {

constexpr const char* kDragWindow = "Unbenannt1.qv2";
constexpr COLORREF kBandBlack = RGB(0, 0, 0);

// The share of the points of a row from x0 to x1 (client coordinates) that the picture shows
// black.
double BlackShare(const live::Pixels& p, int y, int x0, int x1) {
    int black = 0, all = 0;
    for (int x = x0; x < x1; ++x)
        if (x >= 0 && y >= 0 && x < p.width && y < p.height) {
            ++all;
            black += p.At(x, y) == kBandBlack;
        }
    return all == 0 ? 0 : static_cast<double>(black) / all;
}

// The rubber band from a to b on the screen: its top and bottom edges are black (corners left
// out: another edge may cross there).
bool BandShown(const live::Pixels& p, TPoint a, TPoint b) {
    return BlackShare(p, a.y, a.x + 3, b.x - 3) > 0.8 &&
           BlackShare(p, b.y - 1, a.x + 3, b.x - 3) > 0.8;
}

} // namespace

// y = 3 drawn; mouse mode "Box ziehen"; the button pressed left above the line and moved in two
// legs: after each the band is seen from the press to the pointer, while the button is still
// held (the first leg's band is gone once it moved on); released: the view is the box, so the
// line lies lower, and no band is left.
TEST(Plot2DDrag, TheZoomBandFollowsThePointerOnTheScreenAndTheReleaseZoomsToIt) {
    LiveProgram program;
    program.Start();
    auto client = std::make_shared<TRect>();
    int lineRow = -1;
    TPoint a, half, b; // client coordinates
    const auto screen = [client](TPoint p) {
        return TPoint{client->left + p.x, client->top + p.y};
    };
    const auto picture = [] { return PictureOf(kDragWindow); };
    live::UserScript user;
    user.WaitActive("Quorvil")
        .Key(VK_F2)
        .WaitActive(kDragWindow)
        .Settle()
        .Key(VK_F1)
        .WaitActive("y = f(x)")
        .Type("3")
        .Key(VK_RETURN)
        .WaitActive(kDragWindow)
        .Wait("the line y = 3 is on the screen",
              [&] {
                  auto rows = ColouredLineRows(picture());
                  lineRow = rows.empty() ? -1 : rows.front();
                  return lineRow >= 0;
              })
        .Expect("the band's corners lie around the line",
                [&] {
                    *client = live::WindowsCaptioned(kDragWindow).front().client;
                    const int w = client->Width(), h = client->Height();
                    a = {w / 5, lineRow - h / 10};
                    b = {w * 3 / 5, lineRow + h / 5};
                    half = {(a.x + b.x) / 2, (a.y + b.y) / 2};
                    return a.y > 0 && b.y < h;
                })
        .ChooseMenu({"Maus", "Box ziehen (L)"})
        .WaitActive(kDragWindow)
        .Settle()
        .Do("press the button and move half the way",
            [&] {
                live::PressButton(screen(a));
                live::MoveInSteps(screen(a), screen(half), 4);
            })
        .Wait("the band to the pointer is on the screen while the button is held",
              [&] { return BandShown(picture(), a, half); })
        .Do("move on", [&] { live::MoveInSteps(screen(half), screen(b), 4); })
        .Wait("the band follows the pointer",
              [&] {
                  const live::Pixels now = picture();
                  return BandShown(now, a, b) &&
                         BlackShare(now, half.y - 1, a.x + 3, half.x - 3) < 0.2;
              })
        .Do("release", [&] { live::ReleaseButton(screen(b)); })
        .Wait("the view is the box: the line lies lower and no band is left",
              [&] {
                  const live::Pixels now = picture();
                  auto rows = ColouredLineRows(now);
                  return !rows.empty() && rows.front() > lineRow &&
                         BlackShare(now, b.y - 1, a.x + 3, b.x - 3) < 0.2;
              })
        .Do("close the window", [] { live::CloseBox(live::ActiveWindow()); })
        .WaitActive("Vorsicht!")
        .ClickText("Nein")
        .WaitGone(kDragWindow);
    EXPECT_TRUE(user.Run()) << user.Failure();
}
