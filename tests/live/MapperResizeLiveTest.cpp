// The range window resized while it draws the image of a slow map: the running drawing ends, and
// the map is drawn once more, whole, at the new size: not once more beside the running drawing.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "mapper/Ran2Win.h"
#include "platform/Messages.h"
#include "tests/live/MapperPairSteps.h"

namespace {

// A map slow enough to be resized in the middle of its drawing.
constexpr const char* kSlowU = "x+sum(sin(k*x)/k^3,k,1,800)";

TRan2Win* RangeOf(HWND handle) {
    return dynamic_cast<TRan2Win*>(TWindow::FromHandle(handle));
}

} // namespace

TEST(MapperResizeLive, AResizeDuringAMapDrawsTheMapOnceWholeAtTheNewSize) {
    LiveProgram program;
    program.Start();
    live::Pixels domain;
    live::Pixels range;
    HWND rangeWindow = nullptr;
    int passesBefore = 0;
    int widthBefore = 0;
    auto since = std::make_shared<std::chrono::steady_clock::time_point>();
    live::UserScript user(std::chrono::seconds(180));
    OpenMapperPair(user, domain, range).Do("note the range window", [&] {
        rangeWindow = live::WindowsCaptioned(kMapperRange).front().handle;
        widthBefore = RangeOf(rangeWindow)->PlotArea.width;
        passesBefore = RangeOf(rangeWindow)->WholeMapPasses;
    });
    NewPlaneMap(user, kSlowU, "y")
        .Wait("the range window draws the map",
              [&rangeWindow] { return RangeOf(rangeWindow)->GetCaption() == kRunCaption; })
        .Do("note the time", [since] { *since = std::chrono::steady_clock::now(); })
        .Wait(
            "a second passed",
            [since] { return std::chrono::steady_clock::now() - *since > std::chrono::seconds(1); })
        .Expect("the map is still drawn",
                [&rangeWindow] { return RangeOf(rangeWindow)->GetCaption() == kRunCaption; })
        .Expect("resize the range window",
                [&rangeWindow] {
                    const std::optional<live::ScreenWindow> shown = ShownWindow(rangeWindow);
                    if (shown)
                        live::ResizeBy(*shown, 80, 60);
                    return shown.has_value();
                })
        .Wait("the map is drawn whole at the new size",
              [&] {
                  const TRan2Win* r = RangeOf(rangeWindow);
                  return r->PlotArea.width == widthBefore + 80 && !IsBusy(*r) &&
                         r->LayerValid(kGraphLayer) && r->GraphLayerWhole;
              })
        .Expect("the map was drawn whole once",
                [&] { return RangeOf(rangeWindow)->WholeMapPasses == passesBefore + 1; })
        .Wait("no caption stays on the hint", [] { return !RunShown(); });
    EXPECT_TRUE(user.Run()) << user.Failure();
}
