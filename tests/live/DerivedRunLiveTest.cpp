// Graphs made from a slow graph, as a user makes them: the antiderivative of the Riemann dialog
// (F7), the evolute, and the surface of revolution and the solid of polygon cross-sections in
// their linked 3-D windows. Each is one run: the caption shows "Abbruch mit Taste A" as soon as
// the button is pressed, A ends the whole work within a second, and no hint stays afterwards.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <ostream>
#include <string>

#include "platform/Messages.h"
#include "tests/live/LiveProgram.h"
#include "tests/live/ScreenChecks.h"

namespace {

// Slow enough to be stopped in the middle of the work built from it, quick enough to be drawn
// once first.
constexpr const char* kSlowSource = "sum(sin(k*x)/k,k,1,3000)";
constexpr auto kAtOnce = std::chrono::seconds(1);

struct DerivedCase {
    const char* name;
    // Opens the tool's dialog from the 2-D window.
    void (*open)(live::UserScript&);
    const char* dialog;
    const char* button;
    // A second graph the tool needs ("" for none).
    const char* second;
};

void PrintTo(const DerivedCase& c, std::ostream* os) {
    *os << c.name;
}

using Clock = std::chrono::steady_clock;

// Notes the time now.
live::UserScript& Note(live::UserScript& user, const std::shared_ptr<Clock::time_point>& since) {
    return user.Do("note the time", [since] { *since = Clock::now(); });
}

bool Within(const Clock::time_point& since, Clock::duration limit) {
    return Clock::now() - since < limit;
}

void StopDerivedWork(const DerivedCase& c) {
    LiveProgram program;
    program.Start();
    auto since = std::make_shared<Clock::time_point>();
    live::UserScript user(std::chrono::seconds(180));
    user.WaitActive("Quorvil").Key(VK_F2).WaitActive(kUntitled2D).Settle();
    TypeFormula(user, kSlowSource);
    WaitDrawn(user, kUntitled2D);
    if (*c.second != '\0') {
        TypeFormula(user, c.second);
        WaitDrawn(user, kUntitled2D);
    }
    c.open(user);
    user.WaitActive(c.dialog).ClickText(c.button);
    Note(user, since)
        .Wait("the work shows its hint", RunShown)
        .Expect("the hint came at once", [since] { return Within(*since, kAtOnce); });
    Note(user, since)
        .Wait("a second passed", [since] { return !Within(*since, std::chrono::seconds(1)); })
        .Expect("the work still runs", RunShown)
        .Key('A');
    Note(user, since)
        .Wait("the work has stopped", [] { return !RunShown(); })
        .Expect("A stopped it within a second", [since] { return Within(*since, kAtOnce); });
    WaitDrawn(user, kUntitled2D).Settle().Expect("no hint stays", [] { return !RunShown(); });
    EXPECT_TRUE(user.Run()) << user.Failure();
}

void OpenRiemann(live::UserScript& user) {
    user.Key(VK_F7);
}

void OpenEvolute(live::UserScript& user) {
    user.ChooseMenu({"Eine", "Evolute ..."});
}

void OpenCurveRotate(live::UserScript& user) {
    user.ChooseMenu({"Eine", "Kurve rotieren ..."});
}

void OpenSections(live::UserScript& user) {
    user.ChooseMenu({"Zwei", "Polygonk\xF6rper ..."});
}

const DerivedCase kCases[] = {
    {"Antiderivative", OpenRiemann, "Integrieren", "Stammfunktion", ""},
    {"Evolute", OpenEvolute, "Evolute", "Zeichnen", ""},
    {"SurfaceOfRevolution", OpenCurveRotate, "Kurve rotieren",
     "Zeichne Fl\xE4"
     "che",
     ""},
    {"SectionSolid", OpenSections, "Polygonk\xF6rper", "Zeichne K\xF6rper", "0"},
};

class DerivedRunLive : public testing::TestWithParam<DerivedCase> {};

} // namespace

TEST_P(DerivedRunLive, ShowsItsHintAtOnceAndStopsWithA) {
    StopDerivedWork(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Tools, DerivedRunLive, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<DerivedCase>& info) {
                             return std::string(info.param.name);
                         });

// The same with the window manager placing the windows and the X server giving the keyboard.
TEST(OnX, DerivedWorkShowsItsHintAtOnceAndStopsWithA) {
    if (!live::OnXServer())
        GTEST_SKIP() << "needs the X server with its window manager (LiveOnX)";
    for (const DerivedCase& c : kCases) {
        SCOPED_TRACE(c.name);
        StopDerivedWork(c);
    }
}
