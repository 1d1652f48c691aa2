// A drawing the user stops with A ends there; its entries stay: the next redraw, after a slider
// change, draws every entry whole again, in the 2-D window and in the mapper's domain window.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "tests/live/LiveProgram.h"
#include "tests/live/ScreenChecks.h"

namespace {

constexpr const char* kDomain = "Abbildung1.ma2";
constexpr const char* kRange = "Wertebereich";

// The curve of this colour spans the picture: it shows in nine columns of ten.
bool Spans(const live::Pixels& p, COLORREF colour) {
    return p.width > 0 && ColumnsWith(p, colour) * 10 >= p.width * 9;
}

// The slow curve is drawn; A, pressed a second after its drawing began, stops it, and the
// picture then shows part of it. `before` is the picture before the curve, `curve` its colour.
live::UserScript& StopSlowCurve(live::UserScript& user, const std::string& window,
                                const std::string& formula, const live::Pixels& before,
                                COLORREF& curve) {
    auto since = std::make_shared<std::chrono::steady_clock::time_point>();
    auto stopped = std::make_shared<live::Pixels>();
    TypeFormula(user, formula)
        .Wait("the curve is being drawn", RunShown)
        .Do("note the time", [since] { *since = std::chrono::steady_clock::now(); })
        .Wait(
            "a second passed",
            [since] { return std::chrono::steady_clock::now() - *since > std::chrono::seconds(1); })
        .Expect("the curve is still being drawn", RunShown)
        .Key('A')
        .Wait("the drawing has stopped", [] { return !RunShown(); });
    WaitDrawn(user, window, *stopped);
    return user.Expect("the stop left part of the curve", [&before, &curve, stopped] {
        curve = NewColour(before, *stopped);
        return curve != RGB(255, 255, 255) && ColumnsWith(*stopped, curve) > 0 &&
               !Spans(*stopped, curve);
    });
}

// Sets the parameter A through "Anim" > "A ..." of the active window: the value typed, Return.
live::UserScript& SetA(live::UserScript& user, const std::string& value) {
    return user.ChooseMenu({"&Anim", "A ..."}).WaitActive(kSliderA).Type(value).Key(VK_RETURN);
}

// The window draws the stopped curve again, across its picture.
live::UserScript& ExpectWhole(live::UserScript& user, const std::string& window,
                              const COLORREF& curve) {
    return user.Wait("the stopped curve is drawn whole again",
                     [window, &curve] { return Spans(PictureOf(window), curve); });
}

void TwoDRedrawsAStoppedCurveWhole() {
    LiveProgram program;
    program.Start();
    live::Pixels line;
    COLORREF sawtooth = 0;
    live::UserScript user(std::chrono::seconds(120));
    user.WaitActive("Quorvil").Key(VK_F2).WaitActive(kUntitled2D).Settle();
    TypeFormula(user, "A x");
    WaitDrawn(user, kUntitled2D, line);
    StopSlowCurve(user, kUntitled2D, "sum(sin(k*x)/k,k,1,5000)", line, sawtooth);
    SetA(user, "3");
    ExpectWhole(user, kUntitled2D, sawtooth);
    EXPECT_TRUE(user.Run()) << user.Failure();
}

// The mapper pair with a map that uses A; in its domain window a slow curve stopped with A, then
// A changed: the domain window draws the curve again (its image in the range window as well).
void MapperRedrawsAStoppedCurveWhole() {
    LiveProgram program;
    program.Start();
    live::Pixels domain;
    COLORREF curve = 0;
    live::UserScript user(std::chrono::seconds(180));
    user.WaitActive("Quorvil")
        .ChooseMenu({"Fenster", "Abbildungen", "Ebene xy"})
        .Wait("the pair is shown", [] {
            return !live::WindowsCaptioned(kDomain).empty() &&
                   !live::WindowsCaptioned(kRange).empty();
        });
    WaitDrawn(user, kDomain);
    WaitDrawn(user, kRange)
        .Expect("click the domain window", [] { return ClickWindowCaptioned(kDomain); })
        .WaitActive(kDomain)
        // Wide enough for its menu bar to show "Anim".
        .Do("widen the domain window",
            [] { live::ResizeBy(live::WindowsCaptioned(kDomain).front(), 160, 0); })
        .Settle();
    WaitDrawn(user, kDomain)
        .ChooseMenu({"Abbild", "Neu ..."})
        .Wait("the map's dialog is open", [] { return live::ActiveWindow().modal; })
        .Key('A', MK_CONTROL)
        .Type("x*x-y*y+A")
        .Key(VK_TAB)
        .Key('A', MK_CONTROL)
        .Type("2*x*y")
        .Key(VK_RETURN)
        .WaitActive(kDomain);
    WaitDrawn(user, kDomain, domain);
    StopSlowCurve(user, kDomain, "A+sum(sin(k*x)/k,k,1,5000)", domain, curve);
    SetA(user, "1");
    ExpectWhole(user, kDomain, curve);
    EXPECT_TRUE(user.Run()) << user.Failure();
}

} // namespace

TEST(StoppedDrawingLive, TwoDRedrawsAStoppedCurveWholeAfterASliderChange) {
    TwoDRedrawsAStoppedCurveWhole();
}

TEST(StoppedDrawingLive, MapperRedrawsAStoppedCurveWholeAfterASliderChange) {
    MapperRedrawsAStoppedCurveWhole();
}
