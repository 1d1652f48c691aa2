// Every command that computes for long, as a user starts it on a costly entry: while it works the
// window's caption shows "Abbruch mit Taste A", the key A gives the window back within a second,
// no window's caption stays on the hint, and the window takes the user's keys again. A stopped
// export says so and leaves no file.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "mapper/Ran2Win.h"
#include "tests/live/ExportSteps.h"
#include "tests/live/LiveProgram.h"
#include "tests/live/MapperPairSteps.h"
#include "tests/live/PrintFolder.h"
#include "tests/live/ScreenChecks.h"

namespace {

using export_steps::Export;
using export_steps::Stop;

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
// user starts the command there with real keys and clicks; or the export the user starts there
// and how the user stops it.
struct LongCommand {
    const char* name;
    WindowKind kind;
    void (*start)(live::UserScript&);
    std::optional<Export> exported = std::nullopt;
    Stop stop = Stop::AbortKey;
    // What holds once the row's command was stopped and the user came back; none for most.
    bool (*leftAsStopped)() = nullptr;
};

// The file an export writes into the test's folder; a print goes to the document's name there,
// a copy to the clipboard.
const char* ExportFile(Export kind) {
    switch (kind) {
    case Export::Pictex: return "kurve.tex";
    case Export::Metafile: return "kurve.emf";
    default: return "";
    }
}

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

// A second entry typed after the costly one, and the window at rest with both drawn.
live::UserScript& SecondEntry(live::UserScript& user, const char* formula, const char* caption) {
    TypeFormula(user, formula);
    return WaitDrawn(user, caption).Wait("the window is at rest", AllAtRest);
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

void ShowsTheHintAndAGivesTheWindowBack(const LongCommand& c) {
    LiveProgram program;
    const PrintFolder printed(program.Folder().string());
    const std::set<std::string> filesBefore = export_steps::FilesIn(program.Folder());
    program.Start();
    Opened opened;
    HWND& window = opened.window;
    auto pressed = std::make_shared<RowClock::time_point>();
    RowClock::duration back = RowClock::duration::max();
    live::UserScript user(std::chrono::seconds(120));
    OpenWithEntry(user, c.kind, opened);
    if (c.exported)
        export_steps::StartExport(user, *c.exported,
                                  (program.Folder() / ExportFile(*c.exported)).string(), false);
    else
        c.start(user);
    WaitWithin(user, "the caption shows the hint", HintShown, std::chrono::seconds(5));
    if (c.stop == Stop::PrintBoxButton)
        export_steps::StopExport(user, c.stop).Do("note the time", [pressed] {
            *pressed = RowClock::now();
        });
    else
        user.Do("press A", [pressed] {
            *pressed = RowClock::now();
            live::PressKey('A');
        });
    user.Wait("the run has ended", AllAtRest)
        .Do("note how long it took", [pressed, &back] { back = RowClock::now() - *pressed; })
        .Settle()
        .Expect("no caption stays on the hint", [] { return !HintShown(); });
    if (c.exported)
        export_steps::StoppedSaysSo(user);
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
    if (c.leftAsStopped)
        user.Expect("the stopped command did not start again", c.leftAsStopped);
    EXPECT_TRUE(user.Run()) << user.Failure();
    if (c.exported) {
        EXPECT_EQ(export_steps::FilesIn(program.Folder()), filesBefore) << "no file is left";
    }
    if (back != RowClock::duration::max()) {
        EXPECT_LT(back, std::chrono::seconds(1))
            << "A gave the window back after "
            << std::chrono::duration_cast<std::chrono::milliseconds>(back).count() << " ms";
    }
}

class LongCommands : public testing::TestWithParam<LongCommand> {};

TEST_P(LongCommands, ShowTheHintAndAGivesTheWindowBackWithinASecond) {
    ShowsTheHintAndAGivesTheWindowBack(GetParam());
}

void PressPageUp(live::UserScript& user) {
    user.Key(VK_PRIOR);
}

// The search of the crossings of the costly curve and y = x/4, as its dialog opens.
live::UserScript& OpenIntersections(live::UserScript& user) {
    SecondEntry(user, "x/4", kUntitled2D);
    return MenuOpensSearch(user, {"Zwei", "Schnittpunkte ..."}, "Schnittpunkte");
}

// The range window is resized one second into a costly map, and draws the map anew at its new
// size.
void ResizeDuringAMap(live::UserScript& user) {
    struct Range {
        HWND handle = nullptr;
        int width = 0;
        RowClock::time_point since;
    };
    auto range = std::make_shared<Range>();
    const auto shownRange = [range] {
        return dynamic_cast<TRan2Win*>(TWindow::FromHandle(range->handle));
    };
    user.Do("note the range window",
            [range] { range->handle = live::WindowsCaptioned(kMapperRange).front().handle; });
    NewPlaneMap(user, kCostlyMapU, "y")
        .Wait("the range window draws the map",
              [shownRange] { return shownRange()->GetCaption() == kRunCaption; })
        .Do("note the time", [range] { range->since = RowClock::now(); })
        .Wait("a second passed",
              [range] { return RowClock::now() - range->since > std::chrono::seconds(1); })
        .Expect("resize the range window",
                [range, shownRange] {
                    range->width = shownRange()->PlotArea.width;
                    const std::optional<live::ScreenWindow> shown = ShownWindow(range->handle);
                    if (shown)
                        live::ResizeBy(*shown, 80, 60);
                    return shown.has_value();
                })
        .Wait("the map is drawn anew at the new size", [range, shownRange] {
            const TRan2Win* r = shownRange();
            return r->PlotArea.width == range->width + 80 && r->GetCaption() == kRunCaption;
        });
}

// The range window keeps what its one pass drew up to A: no pass drew the map whole afterwards.
bool MapLeftAsStopped() {
    const auto shown = live::WindowsCaptioned(kMapperRange);
    const auto* range = shown.empty()
                            ? nullptr
                            : dynamic_cast<const TRan2Win*>(TWindow::FromHandle(shown[0].handle));
    return range && !IsBusy(*range) && !range->GraphLayerWhole;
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
        LongCommand{"Intersections2D", WindowKind::Plot2D,
                    [](live::UserScript& u) { OpenIntersections(u); }},
        LongCommand{"NextIntersection2D", WindowKind::Plot2D,
                    [](live::UserScript& u) {
                        OpenIntersections(u)
                            .Wait("the first crossing is found", AllAtRest)
                            .ClickText("N\xE4"
                                       "chster Schnittpunkt");
                    }},
        LongCommand{"SectionSolid2D", WindowKind::Plot2D,
                    [](live::UserScript& u) {
                        SecondEntry(u, "0", kUntitled2D);
                        MenuThenButton(u, {"Zwei", "Polygonk\xF6rper ..."}, "Polygonk",
                                       "Zeichne K\xF6rper");
                    }},
        LongCommand{"PictexExport2D", WindowKind::Plot2D, nullptr, Export::Pictex},
        LongCommand{"MetafileExport2D", WindowKind::Plot2D, nullptr, Export::Metafile},
        LongCommand{"ClipboardCopy2D", WindowKind::Plot2D, nullptr, Export::Copy},
        LongCommand{"PrintToPdf2D", WindowKind::Plot2D, nullptr, Export::Print},
        LongCommand{"PrintStoppedInItsBox2D", WindowKind::Plot2D, nullptr, Export::Print,
                    Stop::PrintBoxButton},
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
        LongCommand{"Slices3D", WindowKind::Plot3D,
                    [](live::UserScript& u) {
                        u.ChooseMenu({"Eine", "Schnitte ..."});
                    }},
        LongCommand{"IntersectionCurve3D", WindowKind::Plot3D,
                    [](live::UserScript& u) {
                        SecondEntry(u, "0.2", kFirst3D)
                            .ChooseMenu({"Zwei", "Schnitte", "Schnittkurve ..."})
                            .WaitActivePrefix("Schnittkurve f")
                            .ClickText("OK")
                            .WaitActivePrefix("Schnittekurve f")
                            .Wait("the window is at rest", AllAtRest)
                            .ClickText("Suchen");
                    }},
        LongCommand{"MapperNewMap", WindowKind::Mapper,
                    [](live::UserScript& u) { NewPlaneMap(u, kCostlyMapU, "y"); }},
        LongCommand{"MapperResizedDuringAMap", WindowKind::Mapper, ResizeDuringAMap, std::nullopt,
                    Stop::AbortKey, MapLeftAsStopped},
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

// The commands of the menu "Extras" of the 3-D window, which is taller than the screen without
// a window manager: on the X server.
const LongCommand kTallMenuRows[] = {
    LongCommand{
        "Stereogram3D", WindowKind::Plot3D,
        [](live::UserScript& u) {
            MenuThenButton(u, {"Extras", "Stereogramm (RDS) ..."}, "RDS Inventar", "Zeichnen");
        }},
};

TEST(OnX, LongCommandsOfTallMenusShowTheHintAndAGivesTheWindowBack) {
    if (!live::OnXServer())
        GTEST_SKIP() << "needs the X server with its window manager (LiveOnX)";
    for (const LongCommand& c : kTallMenuRows) {
        SCOPED_TRACE(c.name);
        ShowsTheHintAndAGivesTheWindowBack(c);
    }
}

} // namespace
