// A window the user closes while it draws: the drawing ends at once, the window asks whether to
// save, and "Nein" closes it, "Ja" saves the document whole and closes it, "Abbruch" keeps it
// usable. The program and its other windows go on; a saved document reopens with its entries.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "graphcore/PlotWin.h"
#include "resources/Ids.h"
#include "tests/live/LiveProgram.h"
#include "tests/live/MapperPairSteps.h"
#include "tests/live/ScreenChecks.h"

namespace {

constexpr const char* kQuestion = "Vorsicht!";
// Slow enough to be closed in the middle of its drawing, quick enough to be drawn once first.
constexpr const char* kSlowCurve = "sum(sin(k*x)/k,k,1,10000)";
// A map whose image takes far longer to draw than a close may take to act.
constexpr const char* kSlowMapU = "x+sum(sin(k*x)/k^3,k,1,2000)";
constexpr const char* kCourseWindow = "Verlauf.qv3";
constexpr const char* kLevelWindow = "H\xF6hen.qv3";
// How soon "Nein" closes the window at the latest: the run has ended before the question, so
// the answer has nothing left to wait for.
constexpr auto kAnswerActs = std::chrono::seconds(3);

// The graph window shown with this caption; null when none is.
TPlotWin* PlotCaptioned(const std::string& caption) {
    for (const live::ScreenWindow& w : live::WindowsCaptioned(caption))
        if (auto* plot = dynamic_cast<TPlotWin*>(TWindow::FromHandle(w.handle)))
            return plot;
    return nullptr;
}

enum class Drawing {
    Redraw2D,
    SliderRedraw2D,
    Animation2D,
    ZeroSearch2D,
    SlowSurface3D,
    CourseSearch3D, // the search of an intersection curve in the 3-D window's course window
    LevelSearch3D,  // "Auto" of the level dialog: the level window searches level after level
    MapperCurve,
    ResizedMap,
    Orbits
};
enum class Answer { No, Yes, Cancel };

struct CloseCase {
    const char* name;
    Drawing drawing;
    Answer answer;
};

void PrintTo(const CloseCase& c, std::ostream* os) {
    *os << c.name;
}

// The window kind of a case: the first and the next window's captions, the extension of its
// documents and how the launcher opens one.
struct Kind {
    std::string first;
    std::string next;
    std::string extension;
    std::function<void(live::UserScript&)> open;
};

Kind KindOf(const CloseCase& c) {
    switch (c.drawing) {
    case Drawing::SlowSurface3D:
    case Drawing::CourseSearch3D:
    case Drawing::LevelSearch3D:
        return {"Unbenannt1.qv3", "Unbenannt2.qv3", ".qv3",
                [](live::UserScript& user) { user.Key(VK_F3); }};
    case Drawing::MapperCurve:
    case Drawing::ResizedMap:
        return {kMapperDomain, "Abbildung2.ma2", ".ma2", [](live::UserScript& user) {
                    user.ChooseMenu({"Fenster", "Abbildungen", "Ebene xy"});
                }};
    case Drawing::Orbits:
        // The planets window runs its system from its opening on, under the run's caption.
        return {kRunCaption, kRunCaption, ".qv2", [](live::UserScript& user) {
                    user.ChooseMenu({"Fenster", "Planeten"});
                }};
    default:
        return {kUntitled2D, "Unbenannt2.qv2", ".qv2",
                [](live::UserScript& user) { user.Key(VK_F2); }};
    }
}

// In the mapper pair, a slow map drawn in the range window (the domain waits meanwhile), which is
// resized a second into the drawing; a second later the close comes.
void ResizeWhileMapping(live::UserScript& user, const HWND& domain) {
    auto since = std::make_shared<std::chrono::steady_clock::time_point>();
    auto range = std::make_shared<HWND>();
    WaitDrawn(user, kMapperRange)
        .Do("note the range window",
            [range] { *range = live::WindowsCaptioned(kMapperRange).front().handle; })
        .Expect("click the domain window", [] { return ClickWindowCaptioned(kMapperDomain); })
        .WaitActive(kMapperDomain)
        .Settle();
    NewPlaneMap(user, kSlowMapU, "y")
        .Wait("the map is drawn", [&domain] { return Busy(domain); })
        .Do("note the time", [since] { *since = std::chrono::steady_clock::now(); })
        .Wait(
            "a second passed",
            [since] { return std::chrono::steady_clock::now() - *since > std::chrono::seconds(1); })
        .Expect("resize the range window",
                [range, since] {
                    const std::optional<live::ScreenWindow> shown = ShownWindow(*range);
                    if (shown)
                        live::ResizeBy(*shown, 80, 60);
                    *since = std::chrono::steady_clock::now();
                    return shown.has_value();
                })
        .Wait("a second passed since", [since] {
            return std::chrono::steady_clock::now() - *since > std::chrono::seconds(1);
        });
}

// Opens the window and starts the long drawing of the case, which runs when this returns.
void StartDrawing(live::UserScript& user, const CloseCase& c, const std::string& window,
                  const HWND& drawing) {
    if (c.drawing != Drawing::MapperCurve && c.drawing != Drawing::ResizedMap &&
        c.drawing != Drawing::Orbits)
        user.WaitActive(window);
    switch (c.drawing) {
    case Drawing::Redraw2D:
        TypeFormula(user, kSlowCurve).Wait("the curve is drawn", [] { return !RunShown(); });
        // Axes off: the whole picture is drawn again, inside the window's paint.
        user.Key('A', MK_CONTROL);
        break;
    case Drawing::ZeroSearch2D:
        // The zeros dialog searches the slow curve from its opening on.
        TypeFormula(user, kSlowCurve)
            .Wait("the curve is drawn", [] { return !RunShown(); })
            .ChooseMenu({"&Eine", "&Nullstellen ..."});
        break;
    case Drawing::SliderRedraw2D:
        TypeFormula(user, std::string(kSlowCurve) + "+A")
            .Wait("the curve is drawn", [] { return !RunShown(); })
            .ChooseMenu({"&Anim", "A ..."})
            .WaitActive(kSliderA)
            // The redraw runs inside the slider's own press.
            .Do("click the slider", [] {
                const HWND slider = live::ActiveWindow().handle;
                const TRect bar = live::ScreenRectOf(live::ControlOf(slider, kIdsParamSlider));
                live::Click({bar.right - 20, (bar.top + bar.bottom) / 2});
            });
        break;
    case Drawing::SlowSurface3D:
        // The example surface drawn fast; then a new surface, drawn slowly line by line.
        user.Key(VK_F1).WaitActive("z = f(x;y)").Key(VK_RETURN).WaitActive(window);
        WaitDrawn(user, window);
        user.ChooseMenu({"Ansicht", "Langsam zeichnen"})
            .Wait("the slow drawing has ended", [&drawing] { return !Busy(drawing); })
            .WaitActive(window);
        TypeFormula(user, "sin(x)*cos(y)");
        break;
    case Drawing::CourseSearch3D:
        // The plane z = 0.2 and the slow surface; "Suchen" of their curve runs in the course
        // window, which the 3-D window owns.
        TypeFormula(user, "0.2").WaitActive(window);
        WaitDrawn(user, window);
        TypeFormula(user, kSlowSurface3D)
            .Wait("the surface is drawn", [] { return !RunShown(); })
            .WaitActive(window)
            .ChooseMenu({"Zwei", "Schnitte", "Schnittkurve ..."})
            .WaitActivePrefix("Schnittkurve f")
            .ClickText("OK")
            .WaitActivePrefix("Schnittekurve f")
            .Wait("nothing runs", [] { return !RunShown(); })
            .ClickText("Suchen")
            .Wait("the course window searches", RunShown);
        return;
    case Drawing::LevelSearch3D:
        // The slow surface; "Auto" of its level dialog searches its levels in the level window,
        // which the 3-D window owns.
        TypeFormula(user, kSlowSurface3D)
            .Wait("the surface is drawn", [] { return !RunShown(); })
            .WaitActive(window)
            .Key('I', MK_CONTROL)
            .WaitActivePrefix("Inventar")
            .Settle()
            .ClickText("H\xF6hen")
            .WaitActivePrefix("H\xF6henlinien f\xFCr")
            .Settle()
            .ClickText("Auto")
            .Wait("the level window searches", RunShown);
        return;
    case Drawing::Animation2D:
        TypeFormula(user, "Asin(x)")
            .WaitActive(window)
            .ChooseMenu({"&Anim", "A ..."})
            .WaitActive(kSliderA)
            .ClickText("Autozyk");
        break;
    case Drawing::Orbits: break;
    case Drawing::MapperCurve:
        // The domain window draws the curve and its image in the range window.
        WaitDrawn(user, kMapperRange)
            .Expect("click the domain window", [] { return ClickWindowCaptioned(kMapperDomain); })
            .WaitActive(kMapperDomain)
            .Settle();
        TypeFormula(user, kSlowCurve);
        break;
    case Drawing::ResizedMap: ResizeWhileMapping(user, drawing); break;
    }
    user.Wait("the window draws", [&drawing] { return Busy(drawing); });
}

// Opens the window of the case from the launcher, notes it in `drawing` and starts its long
// drawing, which runs when this returns.
void OpenAndStartDrawing(live::UserScript& user, const CloseCase& c, HWND& drawing) {
    const Kind kind = KindOf(c);
    const std::string window = kind.first;
    user.WaitActive("Quorvil");
    kind.open(user);
    user.Wait("the window shows", [window] { return !live::WindowsCaptioned(window).empty(); })
        .Do("note the window",
            [&drawing, window] { drawing = live::WindowsCaptioned(window).front().handle; })
        .Settle();
    StartDrawing(user, c, window, drawing);
}

// Answers the question; "Ja" saves under `file` through the file dialog.
void Answer(live::UserScript& user, const CloseCase& c, const std::string& file) {
    switch (c.answer) {
    case Answer::No: user.Key('N'); break;
    case Answer::Cancel: user.Key(VK_ESCAPE); break;
    case Answer::Yes:
        user.Key('J').WaitActive("Speichern unter").Key('A', MK_CONTROL).Type(file).Key(VK_RETURN);
        break;
    }
}

// After the answer: the window has gone, or stays and takes its keys, and a new window of its kind
// opens from the launcher; a saved document reopens there with its entry.
void CheckAfter(live::UserScript& user, const CloseCase& c, const std::string& window,
                const std::string& file) {
    const Kind kind = KindOf(c);
    if (c.answer == Answer::Cancel) {
        user.WaitGone(kQuestion)
            .Expect("the window stays", [window] { return PlotCaptioned(window) != nullptr; })
            .Expect("the drawing has ended", [] { return !RunShown(); })
            .Do("click the kept window", [window] { ClickWindowCaptioned(window); })
            .WaitActive(window)
            .Key(VK_F1)
            .Wait("the kept window opens its equation dialog",
                  [] { return live::ActiveWindow().modal; })
            .Key(VK_ESCAPE)
            .WaitActive(window);
        return;
    }
    user.WaitGone(window)
        .Expect("no drawing goes on", [] { return !RunShown(); })
        .Do("click the launcher", [] { ClickWindowCaptioned("Quorvil"); })
        .WaitActive("Quorvil");
    kind.open(user);
    user.Wait("a new window of the kind shows",
              [kind] { return !live::WindowsCaptioned(kind.next).empty(); })
        .Do("click it", [kind] { ClickWindowCaptioned(kind.next); })
        .WaitActive(kind.next);
    if (c.answer != Answer::Yes)
        return;
    const std::string shown = std::filesystem::path(file).filename().string();
    user.Expect("the document was written", [file] { return std::filesystem::exists(file); })
        .Key('O', MK_CONTROL)
        .WaitActivePrefix("\xD6"
                          "ffnen")
        .Key('A', MK_CONTROL)
        .Type(file)
        .Key(VK_RETURN)
        .Wait("the document is reopened", [shown] { return PlotCaptioned(shown) != nullptr; })
        .Expect("the reopened document has the drawn entry", [shown] {
            const TPlotWin* plot = PlotCaptioned(shown);
            return plot && plot->Inventory.LastIndex >= 0;
        });
}

class CloseDuringRun : public testing::TestWithParam<CloseCase> {};

TEST_P(CloseDuringRun, EndsTheDrawingAsksAndLeavesTheProgramWhole) {
    const CloseCase& c = GetParam();
    LiveProgram program;
    program.Start();
    const Kind kind = KindOf(c);
    const std::string& window = kind.first;
    const std::string file = (program.Folder() / ("saved" + kind.extension)).string();
    live::UserScript user(std::chrono::seconds(180));
    HWND drawing = nullptr;
    OpenAndStartDrawing(user, c, drawing);
    user.Do("close the drawing window",
            [&drawing] {
                for (const live::ScreenWindow& w : live::TopWindows())
                    if (w.handle == drawing)
                        live::CloseBox(w);
            })
        .WaitActive(kQuestion)
        .Expect("the drawing ended before the question", [&drawing] { return !Busy(drawing); });
    if (c.drawing == Drawing::CourseSearch3D || c.drawing == Drawing::LevelSearch3D)
        user.Expect("the search ended before the question", [] {
            for (const char* searching : {kCourseWindow, kLevelWindow})
                for (const live::ScreenWindow& w : live::WindowsCaptioned(searching))
                    if (Busy(w.handle))
                        return false;
            return !RunShown();
        });
    auto answered = std::make_shared<std::chrono::steady_clock::time_point>();
    user.Do("note the time of the answer",
            [answered] { *answered = std::chrono::steady_clock::now(); });
    Answer(user, c, file);
    if (c.answer == Answer::No)
        user.Wait("the window goes", [&drawing] { return TWindow::FromHandle(drawing) == nullptr; })
            .Expect(
                "it went at once",
                [answered] { return std::chrono::steady_clock::now() - *answered < kAnswerActs; })
            .Expect("no course or level window stays", [] {
                return live::WindowsCaptioned(kCourseWindow).empty() &&
                       live::WindowsCaptioned(kLevelWindow).empty();
            });
    CheckAfter(user, c, window, file);
    EXPECT_TRUE(user.Run()) << user.Failure();
    EXPECT_NE(program.Launcher()->GetHandle(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    LiveWindows, CloseDuringRun,
    testing::Values(CloseCase{"Redraw2DNo", Drawing::Redraw2D, Answer::No},
                    CloseCase{"Redraw2DYes", Drawing::Redraw2D, Answer::Yes},
                    CloseCase{"Redraw2DCancel", Drawing::Redraw2D, Answer::Cancel},
                    CloseCase{"SliderNo", Drawing::SliderRedraw2D, Answer::No},
                    CloseCase{"SliderYes", Drawing::SliderRedraw2D, Answer::Yes},
                    CloseCase{"SliderCancel", Drawing::SliderRedraw2D, Answer::Cancel},
                    CloseCase{"Slow3DNo", Drawing::SlowSurface3D, Answer::No},
                    CloseCase{"Slow3DYes", Drawing::SlowSurface3D, Answer::Yes},
                    CloseCase{"Slow3DCancel", Drawing::SlowSurface3D, Answer::Cancel},
                    CloseCase{"CourseSearch3DNo", Drawing::CourseSearch3D, Answer::No},
                    CloseCase{"LevelSearch3DNo", Drawing::LevelSearch3D, Answer::No},
                    CloseCase{"LevelSearch3DCancel", Drawing::LevelSearch3D, Answer::Cancel},
                    CloseCase{"MapperNo", Drawing::MapperCurve, Answer::No},
                    CloseCase{"MapperYes", Drawing::MapperCurve, Answer::Yes},
                    CloseCase{"MapperCancel", Drawing::MapperCurve, Answer::Cancel},
                    CloseCase{"ZeroSearchNo", Drawing::ZeroSearch2D, Answer::No},
                    CloseCase{"ZeroSearchCancel", Drawing::ZeroSearch2D, Answer::Cancel},
                    CloseCase{"ResizedMapNo", Drawing::ResizedMap, Answer::No},
                    CloseCase{"AnimationNo", Drawing::Animation2D, Answer::No},
                    CloseCase{"AnimationCancel", Drawing::Animation2D, Answer::Cancel},
                    CloseCase{"OrbitsNo", Drawing::Orbits, Answer::No}),
    [](const testing::TestParamInfo<CloseCase>& info) { return std::string(info.param.name); });

// The level window closed during its search ("Auto" of the level dialog): the search ends and the
// window leaves the screen without a question; the 3-D window stays and takes its keys.
TEST(CloseDuringLevelSearch, EndsTheSearchAndTakesTheLevelWindowAway) {
    LiveProgram program;
    program.Start();
    const CloseCase c{"", Drawing::LevelSearch3D, Answer::No};
    const std::string window = KindOf(c).first;
    live::UserScript user(std::chrono::seconds(180));
    HWND drawing = nullptr;
    OpenAndStartDrawing(user, c, drawing);
    user.Do("close the searching level window",
            [] {
                for (const live::ScreenWindow& w : live::WindowsCaptioned(kRunCaption))
                    live::CloseBox(w);
            })
        .Wait("the level window has left the screen",
              [] {
                  return live::WindowsCaptioned(kRunCaption).empty() &&
                         live::WindowsCaptioned(kLevelWindow).empty();
              })
        .Expect("no search goes on", [] { return !AnyBusy(); })
        .Expect("nothing is asked", [] { return live::WindowsCaptioned(kQuestion).empty(); })
        .Do("click the 3-D window", [window] { ClickWindowCaptioned(window); })
        .WaitActive(window)
        .Key(VK_F1)
        .Wait("the 3-D window opens its equation dialog", [] { return live::ActiveWindow().modal; })
        .Key(VK_ESCAPE)
        .WaitActive(window)
        .Expect("the search of the next level did not bring it back",
                [] { return live::WindowsCaptioned(kLevelWindow).empty() && !RunShown(); });
    EXPECT_TRUE(user.Run()) << user.Failure();
}

} // namespace
