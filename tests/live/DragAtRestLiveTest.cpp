// Drags held still and moved as a user does: the coordinate readout of the 2-D window and the
// mapper domain's cursor. While the button rests the drag shows what it showed, a move shows at
// once, and the release takes it away. Each test prints the share of a core the program took
// while the button rested (processor time of the process over the wall clock) beside the share
// it took at rest before the press, the tests' own polling included in both: figures to read,
// not conditions of the test.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <memory>

#include "tests/live/MapperPairSteps.h"

namespace {

constexpr auto kRest = std::chrono::milliseconds(1500);

double ProcessSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return double(t.tv_sec) + 1e-6 * t.tv_usec; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// How many pixels differ between two pictures of one size within `radius` of a point.
int ChangedNear(const live::Pixels& a, const live::Pixels& b, TPoint p, int radius) {
    if (a.width != b.width || a.height != b.height)
        return a.width * a.height;
    int n = 0;
    for (int y = std::max(0, p.y - radius); y < std::min(a.height, p.y + radius + 1); ++y)
        for (int x = std::max(0, p.x - radius); x < std::min(a.width, p.x + radius + 1); ++x)
            n += a.At(x, y) != b.At(x, y);
    return n;
}

// The steps of a rest of the mouse: the program's processor time over the rest, printed.
live::UserScript& Rest(live::UserScript& user, const char* what) {
    struct Clock {
        std::chrono::steady_clock::time_point wall;
        double cpu = 0;
    };
    auto start = std::make_shared<Clock>();
    return user
        .Do("the mouse rests",
            [start] {
                start->wall = std::chrono::steady_clock::now();
                start->cpu = ProcessSeconds();
            })
        .Wait("a while passed",
              [start] { return std::chrono::steady_clock::now() - start->wall >= kRest; })
        .Do("the share of a core it took", [start, what] {
            const double wall =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start->wall)
                    .count();
            std::printf("[ figure   ] %s, at rest: %.3f of a core\n", what,
                        (ProcessSeconds() - start->cpu) / wall);
        });
}

// A new 2-D window in the mouse mode "xy-Koord.": the press shows the readout beside the
// pointer, which stays while the button rests; the release takes it away.
void ReadoutWhileTheButtonRests() {
    LiveProgram program;
    program.Start();
    auto client = std::make_shared<TRect>();
    TPoint at; // client coordinates
    live::Pixels before;
    const auto picture = [] { return PictureOf(kUntitled2D); };
    live::UserScript user;
    user.WaitActive("Quorvil")
        .Key(VK_F2)
        .WaitActive(kUntitled2D)
        .Settle()
        .ChooseMenu({"Maus", "xy-Koord. (L)"})
        .WaitActive(kUntitled2D);
    WaitDrawn(user, kUntitled2D, before);
    Rest(user, "2-D window, no button")
        .Do("press the button",
            [&] {
                *client = live::WindowsCaptioned(kUntitled2D).front().client;
                at = {client->Width() / 3, client->Height() / 2};
                live::PressButton({client->left + at.x, client->top + at.y});
            })
        .Wait("the readout is shown at the pointer",
              [&] { return ChangedNear(picture(), before, at, 60) > 20; });
    Rest(user, "2-D xy-Koord., button held")
        .Expect("the readout is still shown",
                [&] { return ChangedNear(picture(), before, at, 60) > 20; })
        .Do("release",
            [&] {
                live::ReleaseButton({client->left + at.x, client->top + at.y});
            })
        .Wait("the readout is gone", [&] { return PixelsChanged(picture(), before) == 0; })
        .Do("close the window", [] { live::CloseBox(live::ActiveWindow()); })
        .WaitGone(kUntitled2D);
    EXPECT_TRUE(user.Run()) << user.Failure();
}

// The mapper pair of the xy-plane, mouse mode "Cursor": the press shows the cross at the
// pointer in the domain and its image in the range window; resting keeps them, a move carries
// the cross along at once, the release takes both away.
void CursorFollowsAfterARest() {
    LiveProgram program;
    program.Start();
    auto client = std::make_shared<TRect>();
    TPoint a, b; // client coordinates
    live::Pixels domainBefore, rangeBefore, pressed;
    const auto domain = [] { return PictureOf(kMapperDomain); };
    const auto screen = [client](TPoint p) {
        return TPoint{client->left + p.x, client->top + p.y};
    };
    live::UserScript user;
    OpenMapperPair(user, domainBefore, rangeBefore)
        .ChooseMenu({"Maus", "Cursor (L)"})
        .WaitActive(kMapperDomain)
        .Settle();
    WaitDrawn(user, kMapperDomain, domainBefore);
    WaitDrawn(user, kMapperRange, rangeBefore);
    Rest(user, "mapper pair, no button")
        .Do("press the button",
            [&] {
                *client = live::WindowsCaptioned(kMapperDomain).front().client;
                a = {client->Width() / 3, client->Height() / 3};
                b = {client->Width() * 2 / 3, client->Height() * 2 / 3};
                live::PressButton(screen(a));
            })
        .Wait("the cross is at the pointer and its image in the range window", [&] {
            pressed = domain();
            return ChangedNear(pressed, domainBefore, a, 12) > 10 &&
                   PixelsChanged(PictureOf(kMapperRange), rangeBefore) > 10;
        });
    Rest(user, "mapper Cursor, button held")
        .Expect("the cross is still there", [&] { return PixelsChanged(domain(), pressed) == 0; })
        .Do("move", [&] { live::MoveInSteps(screen(a), screen(b), 4); })
        .Wait("the cross follows the pointer",
              [&] {
                  const live::Pixels now = domain();
                  return ChangedNear(now, domainBefore, b, 12) > 10 &&
                         ChangedNear(now, domainBefore, a, 12) == 0;
              })
        .Do("release", [&] { live::ReleaseButton(screen(b)); })
        .Wait("both crosses are gone",
              [&] {
                  return PixelsChanged(domain(), domainBefore) == 0 &&
                         PixelsChanged(PictureOf(kMapperRange), rangeBefore) == 0;
              })
        .Do("close the domain window", [] { live::CloseBox(live::ActiveWindow()); })
        .Wait("only the launcher is left", [] { return live::TopWindows().size() == 1; });
    EXPECT_TRUE(user.Run()) << user.Failure();
}

} // namespace

TEST(DragAtRest, TheReadoutStaysWhileTheButtonRestsAndGoesWithTheRelease) {
    ReadoutWhileTheButtonRests();
}

TEST(DragAtRest, TheMapperCursorFollowsAMoveAfterARest) {
    CursorFollowsAfterARest();
}

TEST(OnX, TheReadoutStaysWhileTheButtonRestsAndGoesWithTheRelease) {
    if (!live::OnXServer())
        GTEST_SKIP() << "needs the X server with its window manager (LiveOnX)";
    ReadoutWhileTheButtonRests();
}

TEST(OnX, TheMapperCursorFollowsAMoveAfterARest) {
    if (!live::OnXServer())
        GTEST_SKIP() << "needs the X server with its window manager (LiveOnX)";
    CursorFollowsAfterARest();
}
