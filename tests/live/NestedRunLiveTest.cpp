// Two graph windows draw slow curves, the second one's redraw nested in the loop of the first
// one's: A pressed in the first window, or its close answered with "Nein", ends the second one's
// drawing too, and the second window then draws its curve whole again: only its own A leaves it
// cut. No caption stays on the run's hint.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "platform/Messages.h"
#include "tests/live/LiveProgram.h"
#include "tests/live/ScreenChecks.h"

namespace {

constexpr const char* kFirst = kUntitled2D;
constexpr const char* kSecond = "Unbenannt2.qv2";
// Slow enough for both redraws to overlap, quick enough to be drawn first.
constexpr const char* kNestedCurve = "sum(sin(k*x)/k,k,1,4000)";

// The share of the picture's columns, in percent, that the colour shows in.
int PercentOfColumnsWith(const live::Pixels& p, COLORREF colour) {
    return p.width > 0 ? ColumnsWith(p, colour) * 100 / p.width : 0;
}

HWND HandleCaptioned(const std::string& caption) {
    auto shown = live::WindowsCaptioned(caption);
    return shown.empty() ? nullptr : shown.front().handle;
}

std::string CaptionOf(HWND window) {
    const TWindow* w = TWindow::FromHandle(window);
    return w ? w->GetCaption() : std::string();
}

bool ClickedWindow(HWND window) {
    for (const live::ScreenWindow& w : live::TopWindows())
        if (w.handle == window) {
            std::optional<TPoint> p = UncoveredPointOf(w);
            if (p)
                live::Click(*p);
            return p.has_value();
        }
    return false;
}

// Opens a 2-D window from the launcher and draws the slow curve in it; `curve` gets its colour.
void OpenWithCurve(live::UserScript& user, const std::string& caption, HWND& window,
                   COLORREF& curve) {
    auto empty = std::make_shared<live::Pixels>();
    auto drawn = std::make_shared<live::Pixels>();
    user.Expect("click the launcher", [] { return ClickWindowCaptioned("Quorvil"); })
        .WaitActive("Quorvil")
        .Key(VK_F2)
        .WaitActive(caption)
        .Do("note the window", [caption, &window] { window = HandleCaptioned(caption); })
        .Settle();
    WaitDrawn(user, caption, *empty);
    TypeFormula(user, kNestedCurve).Wait("the curve is drawn", [] { return !RunShown(); });
    WaitDrawn(user, caption, *drawn).Expect("the curve spans the window", [empty, drawn, &curve] {
        curve = NewColour(*empty, *drawn);
        return PercentOfColumnsWith(*drawn, curve) >= 90;
    });
}

enum class End { AInFirst, CloseFirstNo };

void TheSecondWindowIsDrawnWholeAfterTheFirstOnesEnd(End end) {
    LiveProgram program;
    program.Start();
    HWND first = nullptr;
    HWND second = nullptr;
    COLORREF curve = 0;
    COLORREF ignored = 0;
    live::UserScript user(std::chrono::seconds(120));
    user.WaitActive("Quorvil");
    OpenWithCurve(user, kFirst, first, ignored);
    OpenWithCurve(user, kSecond, second, curve);
    // Axes off in both windows: a whole redraw each, the second inside the first one's loop.
    user.Expect("click the first window", [&first] { return ClickedWindow(first); })
        .WaitActive(kFirst)
        .Key('A', MK_CONTROL)
        .Wait("the first window redraws", [&first] { return CaptionOf(first) == kRunCaption; })
        .Expect("click the second window", [&second] { return ClickedWindow(second); })
        .WaitActive(kSecond)
        .Key('A', MK_CONTROL)
        .Wait("the second window redraws", [&second] { return CaptionOf(second) == kRunCaption; })
        .Wait("its picture shows the curve drawn anew",
              [&curve] { return PercentOfColumnsWith(PictureOf(kSecond), curve) < 90; })
        .Expect("the first window still redraws",
                [&first] { return CaptionOf(first) == kRunCaption; });
    if (end == End::AInFirst)
        user.Expect("click the first window", [&first] { return ClickedWindow(first); })
            .Wait("the first window has the keyboard",
                  [&first] { return live::ActiveWindow().handle == first; })
            .Key('A');
    else
        user.Do("close the first window",
                [&first] {
                    for (const live::ScreenWindow& w : live::TopWindows())
                        if (w.handle == first)
                            live::CloseBox(w);
                })
            .WaitActive("Vorsicht!")
            .Key('N')
            .WaitGone(kFirst);
    user.Wait("the second window's curve is drawn whole again",
              [&curve] { return PercentOfColumnsWith(PictureOf(kSecond), curve) >= 90; })
        .Wait("no caption stays on the hint", [] { return !RunShown(); })
        .Expect("the second window has its caption back",
                [&second] { return CaptionOf(second) == kSecond; });
    EXPECT_TRUE(user.Run()) << user.Failure();
}

} // namespace

TEST(NestedRunLive, AInTheFirstWindowLeavesTheSecondWindowsCurveWhole) {
    TheSecondWindowIsDrawnWholeAfterTheFirstOnesEnd(End::AInFirst);
}

TEST(NestedRunLive, ClosingTheFirstWindowLeavesTheSecondWindowsCurveWhole) {
    TheSecondWindowIsDrawnWholeAfterTheFirstOnesEnd(End::CloseFirstNo);
}
