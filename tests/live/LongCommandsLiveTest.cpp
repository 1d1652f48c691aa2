// Every command that computes for long, as a user starts it on a costly entry: while it works the
// window's caption shows "Abbruch mit Taste A", the key A gives the window back within a second,
// no window's caption stays on the hint, and the window takes the user's keys again.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "tests/live/LiveProgram.h"
#include "tests/live/MapperPairSteps.h"
#include "tests/live/ScreenChecks.h"

namespace {

using RowClock = std::chrono::steady_clock;

constexpr const char* kFirst3D = "Unbenannt1.qv3";
constexpr const char* kQuiz = "Rate meine Gleichung";

// The costly entries, sized for the sanitizer build: drawn once in a few seconds, and each
// command below works on them for longer than the hint takes to show.
constexpr const char* kCostlyCurve = "sum(sin(k*x)/k,k,1,5000)";
constexpr const char* kCostlySurface = "sin(x*y)+sum(cos(k*x)/k^2,k,1,2000)";
constexpr const char* kCostlyMapU = "x+sum(sin(k*x)/k^3,k,1,2000)";

enum class WindowKind { Plot2D, Plot3D, Mapper, Quiz, Planets };

// One row: the command, the window kind it runs in (opened with its costly entry) and how the
// user starts the command there with real keys and clicks.
struct LongCommand {
    const char* name;
    WindowKind kind;
    void (*start)(live::UserScript&);
};

void PrintTo(const LongCommand& c, std::ostream* os) {
    *os << c.name;
}

// The modal dialog the last step opened has the keyboard.
live::UserScript& WaitDialog(live::UserScript& user) {
    return user.Wait("a dialog is open", [] { return live::ActiveWindow().modal; }).Settle();
}

// The menu item's dialog (its caption starts so; an empty caption: whichever window comes in
// front), then its button that computes.
live::UserScript& MenuThenButton(live::UserScript& user, std::vector<std::string> menu,
                                 std::string dialog, std::string button) {
    auto from = std::make_shared<HWND>(nullptr);
    user.Do("note the window", [from] { *from = live::ActiveWindow().handle; })
        .ChooseMenu(std::move(menu));
    if (dialog.empty())
        user.Wait("the dialog is active", [from] {
            const live::ScreenWindow active = live::ActiveWindow();
            return active.handle && active.handle != *from && live::HoldsKeyboard(active);
        });
    else
        user.WaitActivePrefix(std::move(dialog));
    return user.Settle().ClickText(std::move(button));
}

// A dialog that searches as it opens: the search is the long command.
live::UserScript& MenuOpensSearch(live::UserScript& user, std::vector<std::string> menu,
                                  std::string dialog) {
    return user.ChooseMenu(std::move(menu)).WaitActivePrefix(std::move(dialog));
}

// A button of the inventory dialog (Strg+I) for its selected entry, the costly one.
live::UserScript& InventoryThen(live::UserScript& user, std::string inventoryButton) {
    return user.Key('I', MK_CONTROL)
        .WaitActivePrefix("Inventar")
        .Settle()
        .ClickText(std::move(inventoryButton));
}

// Whether a window's caption shows the hint, alone or after what a series of pictures counts.
bool HintShown() {
    for (const live::ScreenWindow& w : live::TopWindows())
        if (w.visible && w.caption.find(kRunCaption) != std::string::npos)
            return true;
    return false;
}

// Whether every window's run has ended and no window shows the hint.
bool AllAtRest() {
    return !HintShown() && !AnyBusy();
}

// The window a row works in, and the first pictures of the mapper pair.
struct Opened {
    HWND window = nullptr;
    live::Pixels domain;
    live::Pixels range;
};

// Opens the window of the kind from the launcher with its costly entry drawn, and notes it.
void OpenWithEntry(live::UserScript& user, WindowKind kind, Opened& opened) {
    HWND& window = opened.window;
    const auto note = [&window](const char* caption) {
        return [&window, caption] { window = live::WindowsCaptioned(caption).front().handle; };
    };
    user.WaitActive("Quorvil");
    switch (kind) {
    case WindowKind::Plot2D:
        OpenFirst2DWindow(user).Do("note the window", note(kUntitled2D));
        TypeFormula(user, kCostlyCurve);
        break;
    case WindowKind::Plot3D:
        user.Key(VK_F3).WaitActive(kFirst3D).Settle().Do("note the window", note(kFirst3D));
        TypeFormula(user, kCostlySurface);
        break;
    case WindowKind::Mapper:
        // The costly map is the command of its row.
        ::OpenMapperPair(user, opened.domain, opened.range)
            .Do("note the window", note(kMapperDomain));
        break;
    case WindowKind::Quiz:
        user.ChooseMenu({"Fenster", "Funktions-Quiz"})
            .WaitActive(kQuiz)
            .Settle()
            .Do("note the window", note(kQuiz));
        break;
    case WindowKind::Planets:
        // The planets window runs its system from its opening on: the row starts it anew.
        user.ChooseMenu({"Fenster", "Planeten"})
            .WaitActive(kRunCaption)
            .Do("note the window", note(kRunCaption))
            .Key('A');
        break;
    }
    user.Settle().Wait("the entry is drawn and the window at rest", AllAtRest);
}

// Waits up to `limit` for the condition; fails the script when it never held.
live::UserScript& WaitWithin(live::UserScript& user, const std::string& what,
                             std::function<bool()> holds, std::chrono::milliseconds limit) {
    auto since = std::make_shared<RowClock::time_point>();
    auto held = std::make_shared<bool>(false);
    return user.Do("start the clock", [since] { *since = RowClock::now(); })
        .Wait(what,
              [since, held, holds, limit] {
                  *held = *held || holds();
                  return *held || RowClock::now() - *since > limit;
              })
        .Expect(what + " within " + std::to_string(limit.count()) + " ms",
                [held] { return *held; });
}

// Gives the noted window the keyboard again: the dialogs left open are closed with Escape, a
// window of its own (a table) is clicked away from.
live::UserScript& BackToTheWindow(live::UserScript& user, HWND& window) {
    auto escaped = std::make_shared<HWND>(nullptr);
    return user.Wait("the window is active again", [&window, escaped] {
        const live::ScreenWindow active = live::ActiveWindow();
        if (active.handle == window && live::HoldsKeyboard(active))
            return true;
        if (!live::InputDelivered())
            return false;
        if (active.modal && active.handle != *escaped) {
            *escaped = active.handle;
            live::PressKey(VK_ESCAPE);
        } else if (!active.modal) {
            for (const live::ScreenWindow& w : live::TopWindows())
                if (w.handle == window)
                    if (const auto p = UncoveredPointOf(w))
                        live::Click(*p);
        }
        return false;
    });
}

class LongCommands : public testing::TestWithParam<LongCommand> {};

TEST_P(LongCommands, ShowTheHintAndAGivesTheWindowBackWithinASecond) {
    const LongCommand& c = GetParam();
    LiveProgram program;
    program.Start();
    Opened opened;
    HWND& window = opened.window;
    auto pressed = std::make_shared<RowClock::time_point>();
    RowClock::duration back = RowClock::duration::max();
    live::UserScript user(std::chrono::seconds(120));
    OpenWithEntry(user, c.kind, opened);
    c.start(user);
    WaitWithin(user, "the caption shows the hint", HintShown, std::chrono::seconds(5))
        .Do("press A",
            [pressed] {
                *pressed = RowClock::now();
                live::PressKey('A');
            })
        .Wait("the run has ended", AllAtRest)
        .Do("note how long it took", [pressed, &back] { back = RowClock::now() - *pressed; })
        .Settle()
        .Expect("no caption stays on the hint", [] { return !HintShown(); });
    // The window takes keys again: Strg+I opens its inventory, F4 the quiz's guess dialog.
    if (c.kind == WindowKind::Quiz)
        WaitDialog(BackToTheWindow(user, window).Key(VK_F4)).Key(VK_ESCAPE);
    else
        BackToTheWindow(user, window)
            .Key('I', MK_CONTROL)
            .WaitActivePrefix("Inventar")
            .Settle()
            .Key(VK_ESCAPE);
    BackToTheWindow(user, window).Expect("no caption shows the hint", [] { return !HintShown(); });
    EXPECT_TRUE(user.Run()) << user.Failure();
    if (back != RowClock::duration::max()) {
        EXPECT_LT(back, std::chrono::seconds(1))
            << "A gave the window back after "
            << std::chrono::duration_cast<std::chrono::milliseconds>(back).count() << " ms";
    }
}

void PressPageUp(live::UserScript& user) {
    user.Key(VK_PRIOR);
}

INSTANTIATE_TEST_SUITE_P(
    EveryWindowKind, LongCommands,
    testing::Values(
        LongCommand{"AxesOff2D", WindowKind::Plot2D,
                    [](live::UserScript& u) { u.Key('A', MK_CONTROL); }},
        LongCommand{"ZoomIn2D", WindowKind::Plot2D, PressPageUp},
        LongCommand{"ShiftRight2D", WindowKind::Plot2D,
                    [](live::UserScript& u) { u.Key(VK_RIGHT); }},
        LongCommand{"RiemannSums2D", WindowKind::Plot2D,
                    [](live::UserScript& u) {
                        u.Key(VK_F7)
                            .WaitActive("Integrieren")
                            .Settle()
                            .ClickText("Fl\xE4"
                                       "cheninhalt");
                    }},
        LongCommand{"Antiderivative2D", WindowKind::Plot2D,
                    [](live::UserScript& u) {
                        u.Key(VK_F7).WaitActive("Integrieren").Settle().ClickText("Stammfunktion");
                    }},
        LongCommand{
            "ArcLength2D", WindowKind::Plot2D,
            [](live::UserScript& u) {
                MenuThenButton(u, {"Eine", "Bogenl\xE4nge ..."}, "Bogenl\xE4nge", "L\xE4nge");
            }},
        LongCommand{"Zeros2D", WindowKind::Plot2D,
                    [](live::UserScript& u) {
                        MenuOpensSearch(u, {"Eine", "Nullstellen ..."}, "Nullstellen");
                    }},
        LongCommand{"Extremes2D", WindowKind::Plot2D,
                    [](live::UserScript& u) {
                        MenuOpensSearch(u, {"Eine", "Extremwerte ..."}, "Extremwerte");
                    }},
        LongCommand{
            "VolumeOfRevolution2D", WindowKind::Plot2D,
            [](live::UserScript& u) {
                MenuThenButton(u, {"Eine", "Rotationsvolumen ..."}, "Rotationsvolumen", "Volumen");
            }},
        LongCommand{"SurfaceOfRevolution2D", WindowKind::Plot2D,
                    [](live::UserScript& u) {
                        MenuThenButton(u,
                                       {"Eine", "Rotationsfl\xE4"
                                                "che ..."},
                                       "Rotationsfl",
                                       "Fl\xE4"
                                       "che");
                    }},
        LongCommand{"CurveRotate2D", WindowKind::Plot2D,
                    [](live::UserScript& u) {
                        MenuThenButton(u, {"Eine", "Kurve rotieren ..."}, "Kurve rotieren",
                                       "Zeichne Fl\xE4"
                                       "che");
                    }},
        LongCommand{"Translate2D", WindowKind::Plot2D,
                    [](live::UserScript& u) {
                        MenuThenButton(u, {"Eine", "Verschieben ..."}, "", "Verschieben");
                    }},
        LongCommand{"Evolute2D", WindowKind::Plot2D,
                    [](live::UserScript& u) {
                        MenuThenButton(u, {"Eine", "Evolute ..."}, "Evolute", "Zeichnen");
                    }},
        LongCommand{"Roulettes2D", WindowKind::Plot2D,
                    [](live::UserScript& u) {
                        MenuThenButton(u, {"Eine", "Rollkurven ..."}, "Rollkurven", "Zeichnen");
                    }},
        LongCommand{
            "Shade2D", WindowKind::Plot2D,
            [](live::UserScript& u) {
                MenuThenButton(u, {"Zwei", "Schraffur", "explizit ..."}, "Schraffur", "Schraffur");
            }},
        LongCommand{"ValueTable2D", WindowKind::Plot2D,
                    [](live::UserScript& u) { InventoryThen(u, "Tabelle"); }},
        LongCommand{
            "ValueTableNextEntry2D", WindowKind::Plot2D,
            [](live::UserScript& u) {
                InventoryThen(u, "Tabelle").WaitActivePrefix("Wertetabelle [").Settle().Key(VK_F2);
            }},
        LongCommand{"ZoomIn3D", WindowKind::Plot3D, PressPageUp},
        LongCommand{"TurnRight3D", WindowKind::Plot3D,
                    [](live::UserScript& u) { u.Key(VK_RIGHT); }},
        LongCommand{"SlowDrawing3D", WindowKind::Plot3D,
                    [](live::UserScript& u) {
                        u.ChooseMenu({"Ansicht", "Langsam zeichnen"});
                    }},
        LongCommand{
            "DoubleIntegral3D", WindowKind::Plot3D,
            [](live::UserScript& u) {
                MenuThenButton(u, {"Eine", "Integriere f(x,y) dxdy ..."}, "Integration", "Wert =");
            }},
        LongCommand{"Levels3D", WindowKind::Plot3D,
                    [](live::UserScript& u) {
                        InventoryThen(u, "H\xF6hen")
                            .WaitActivePrefix("H\xF6henlinien f\xFCr")
                            .Settle()
                            .ClickText("Auto");
                    }},
        LongCommand{"Trip3D", WindowKind::Plot3D,
                    [](live::UserScript& u) { u.Key('T', MK_CONTROL); }},
        LongCommand{"ValueTable3D", WindowKind::Plot3D,
                    [](live::UserScript& u) { InventoryThen(u, "Tabelle"); }},
        LongCommand{"MapperNewMap", WindowKind::Mapper,
                    [](live::UserScript& u) {
                        u.ChooseMenu({"Abbild", "Neu ..."});
                        WaitDialog(u)
                            .Key('A', MK_CONTROL)
                            .Type(kCostlyMapU)
                            .Key(VK_TAB)
                            .Key('A', MK_CONTROL)
                            .Type("y")
                            .Key(VK_RETURN);
                    }},
        LongCommand{"QuizGuess", WindowKind::Quiz,
                    [](live::UserScript& u) {
                        u.Key(VK_F4);
                        WaitDialog(u).Type(kCostlyCurve).Key(VK_RETURN);
                    }},
        LongCommand{"PlanetsRedraw", WindowKind::Planets,
                    [](live::UserScript& u) {
                        InventoryThen(u, "Bearbeiten")
                            .WaitActive("Planetensystem")
                            .ClickText("Grenzen setzen")
                            .ClickText("Viele")
                            .ClickText("Zeichnen");
                    }}),
    [](const testing::TestParamInfo<LongCommand>& info) { return std::string(info.param.name); });

} // namespace
