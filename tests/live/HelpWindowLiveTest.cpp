// "Hilfe ..." of a graph window as a user meets it on an X server with its window manager: the
// help window comes to the front whether the graph window covers it or it was minimised, and
// opens again however it was closed, in every window kind. Help brought up by "Hilfe" of a modal
// dialog is read (scrolled) while the dialog stays open.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "tests/live/LiveProgram.h"
#include "tests/live/ScreenChecks.h"

namespace {

live::ScreenWindow HelpOnScreen() {
    auto shown = live::WindowsCaptioned(kHelpWindow);
    return shown.empty() ? live::ScreenWindow{} : shown.front();
}

// Whether two pictures of the help text show the same: fewer than one pixel in fifty differ (the
// text cursor blinks). Covered or minimised, most of it differs.
bool SameText(const live::Pixels& a, const live::Pixels& b) {
    return PixelsChanged(a, b) * 50 < b.width * b.height;
}

bool ScreenShows(const TRect& area, const live::Pixels& inFront) {
    return SameText(live::GrabScreenRect(area), inFront);
}

// Waits until the help text stands still on the screen, and keeps its picture.
live::UserScript& WaitHelpStill(live::UserScript& user, live::Pixels& kept) {
    auto calm = std::make_shared<int>(0);
    return user.Wait("the help text stands still on the screen", [&kept, calm] {
        live::Pixels now = live::GrabScreenRect(HelpOnScreen().client);
        *calm = DrawnPixels(now) > 500 && SameText(now, kept) ? *calm + 1 : 0;
        kept = std::move(now);
        return *calm >= 10;
    });
}

bool DialogOpen() {
    return !live::WindowsCaptioned("y = f(x)").empty();
}

// A point of the help window's vertical scroll bar just below its upper arrow: a click there
// pages up once the text was paged down.
TPoint ScrollBarNearTop() {
    const TRect client = HelpOnScreen().client;
    return {client.right - 6, client.top + 24};
}

void ScrollHelpOfAModalDialog() {
    LiveProgram program;
    program.Start();
    live::Pixels first, paged;
    live::UserScript user;
    user.WaitActive("Quorvil").Key(VK_F2).WaitActive(kUntitled2D).Settle();
    user.Key(VK_F1).WaitActive("y = f(x)").Settle().ClickText("Hilfe").WaitActive(kHelpWindow);
    WaitHelpStill(user, first).Key(VK_NEXT).Wait("Page Down scrolled the help text", [&] {
        return !SameText(live::GrabScreenRect(HelpOnScreen().client), first);
    });
    WaitHelpStill(user, paged)
        .Expect("the equation dialog is still open", DialogOpen)
        .ClickAt(ScrollBarNearTop)
        .Wait("the click on the scroll bar paged back to the first picture",
              [&] { return ScreenShows(HelpOnScreen().client, first); })
        .Expect("the equation dialog is still open", DialogOpen)
        .Expect("click the equation dialog", [] { return ClickWindowCaptioned("y = f(x)"); })
        .WaitActive("y = f(x)")
        .Key(VK_ESCAPE)
        .WaitGone("y = f(x)");
    EXPECT_TRUE(user.Run()) << user.Failure();
}

} // namespace

TEST(HelpWindowLive, HelpOfAModalDialogScrollsWhileTheDialogIsOpen) {
    ScrollHelpOfAModalDialog();
}

TEST(OnX, HelpOfAModalDialogScrollsWhileTheDialogIsOpen) {
    if (!live::OnXServer())
        GTEST_SKIP() << "needs the X server with its window manager (LiveOnX)";
    ScrollHelpOfAModalDialog();
}

TEST(OnX, HilfeBringsTheHelpWindowToTheFrontWhenCoveredAndWhenMinimised) {
    if (!live::OnXServer())
        GTEST_SKIP() << "needs the X server with its window manager (LiveOnX)";
    LiveProgram program;
    program.Start();
    TRect area; // the help window's text on the screen
    live::Pixels inFront;
    auto calm = std::make_shared<int>(0);
    live::UserScript user;
    user.WaitActive("Quorvil").Key(VK_F2).WaitActive(kUntitled2D).Settle();
    user.ChooseMenu({"&Eine", "&Hilfe ..."})
        .WaitActive(kHelpWindow)
        .Wait("the help text stands still on the screen", [&] {
            area = HelpOnScreen().client;
            live::Pixels now = live::GrabScreenRect(area);
            *calm = DrawnPixels(now) > 500 && SameText(now, inFront) ? *calm + 1 : 0;
            inFront = std::move(now);
            return *calm >= 10;
        });
    // Covered by the graph window, clicked to the front.
    user.Expect("click the graph window", [] { return ClickWindowCaptioned(kUntitled2D); })
        .WaitActive(kUntitled2D)
        .Wait("the graph window covers the help text", [&] { return !ScreenShows(area, inFront); })
        .ChooseMenu({"&Eine", "&Hilfe ..."})
        .WaitActive(kHelpWindow)
        .Wait("the screen shows the help text in front again",
              [&] { return ScreenShows(area, inFront); });
    // Minimised through its window manager.
    user.Do("minimise the help window", [] { live::Minimise(HelpOnScreen()); })
        .Wait("the window manager shows it minimised, its text gone from the screen",
              [&] { return HelpOnScreen().minimised && !ScreenShows(area, inFront); })
        .Expect("click the graph window", [] { return ClickWindowCaptioned(kUntitled2D); })
        .WaitActive(kUntitled2D)
        .ChooseMenu({"&Eine", "&Hilfe ..."})
        .WaitActive(kHelpWindow)
        .Wait("the help window is restored and its text in front on the screen",
              [&] { return !HelpOnScreen().minimised && ScreenShows(area, inFront); });
    EXPECT_TRUE(user.Run()) << user.Failure();
}

namespace {

// A window kind with help, opened from the launcher and left active at rest.
struct HelpHolder {
    const char* kind;
    const char* caption;
    std::function<void(live::UserScript&)> open;
};

// The mapper pair of the plane xy, once both have drawn, the one window clicked to the front.
std::function<void(live::UserScript&)> OpenMapperPair(const char* front) {
    return [front](live::UserScript& user) {
        user.ChooseMenu({"Fenster", "Abbildungen", "Ebene xy"});
        WaitDrawn(user, kMapperDomain);
        WaitDrawn(user, kMapperRange).Expect("click the window", [front] {
            return ClickWindowCaptioned(front);
        });
    };
}

const HelpHolder kHelpHolders[] = {
    {"2-D", kUntitled2D, [](live::UserScript& user) { user.Key(VK_F2); }},
    {"3-D", "Unbenannt1.qv3", [](live::UserScript& user) { user.Key(VK_F3); }},
    {"mapper domain", kMapperDomain, OpenMapperPair(kMapperDomain)},
    {"mapper range", kMapperRange, OpenMapperPair(kMapperRange)},
    {"quiz", "Rate meine Gleichung",
     [](live::UserScript& user) {
         user.ChooseMenu({"Fenster", "Funktions-Quiz"});
     }},
    // The planets window runs its system first; A ends the run.
    {"planets", kUntitled2D,
     [](live::UserScript& user) {
         user.ChooseMenu({"Fenster", "Planeten"}).WaitActive(kRunCaption).Key('A');
     }},
};

// Each way of closing the help window: its title bar's close button, Alt+F4 (both through the
// window manager), its own menu's "Schließen".
const std::function<void(live::UserScript&)> kHelpClosings[] = {
    [](live::UserScript& user) {
        user.Do("click the help window's close button",
                [] { live::ClickFrameCloseButton(HelpOnScreen()); });
    },
    [](live::UserScript& user) { user.Do("Alt+F4", [] { live::PressServerKeys("alt+F4"); }); },
    [](live::UserScript& user) {
        user.ChooseMenu({"Schlie\xDF"
                         "en"});
    },
};

live::UserScript& OpenHelp(live::UserScript& user) {
    return user.ChooseMenu({"Datei", "Hilfe ..."})
        .WaitActive(kHelpWindow)
        .Wait("the help text is on the screen",
              [] { return DrawnPixels(live::GrabScreenRect(HelpOnScreen().client)) > 500; });
}

} // namespace

// The help window closed by its title bar's button or Alt+F4 (both through the window manager)
// hides as its "Schließen" does: "Hilfe ..." shows it again.
TEST(OnX, HelpOpensAgainHoweverItsWindowWasClosed) {
    if (!live::OnXServer())
        GTEST_SKIP() << "needs the X server with its window manager (LiveOnX)";
    for (const HelpHolder& holder : kHelpHolders) {
        SCOPED_TRACE(holder.kind);
        LiveProgram program;
        program.Start();
        live::UserScript user;
        user.WaitActive("Quorvil");
        holder.open(user);
        user.WaitActive(holder.caption).Settle();
        for (const auto& close : kHelpClosings) {
            OpenHelp(user);
            close(user);
            user.WaitGone(kHelpWindow)
                .Do("bring the graph window to the front",
                    [&holder] {
                        if (live::ActiveWindow().caption != holder.caption)
                            ClickWindowCaptioned(holder.caption);
                    })
                .WaitActive(holder.caption);
        }
        OpenHelp(user);
        EXPECT_TRUE(user.Run()) << user.Failure();
    }
}
