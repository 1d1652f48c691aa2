// Dialogs as a user meets them: a dialog opened by its key takes what is typed into its first
// field, Return accepts it, a click inside a framed group reaches the control there, and the
// keyboard is back in the graph window once the dialog is gone. A slider dialog opened from the
// menu takes a typed value in place of the one it shows, also after a letter chosen in its list.
#include <gtest/gtest.h>

#include <string>

#include "graphcore/PlotWin.h"
#include "graphcore/SlideDlg.h"
#include "platform/Run.h"
#include "resources/Ids.h"
#include "tests/live/LiveProgram.h"
#include "tests/live/ScreenChecks.h"

namespace {

// The graph window that has the keyboard focus (the window itself or a window inside it).
TPlotWin* FocusedGraphWindow() {
    for (TWindow* w = TWindow::FromHandle(live::FocusWindow()); w; w = w->GetParent())
        if (auto* plot = dynamic_cast<TPlotWin*>(w))
            return plot;
    return nullptr;
}

// Pixels of the graph window's client area that differ between two pictures of it.
int ChangedPixels(const live::Pixels& before, const live::Pixels& after) {
    if (before.width != after.width || before.height != after.height)
        return -1;
    int changed = 0;
    for (std::size_t i = 0; i < before.colours.size(); ++i)
        changed += before.colours[i] != after.colours[i];
    return changed;
}

// The button with this label lies inside the client area of the active window.
bool ButtonInsideClient(const char* label) {
    const live::ScreenWindow window = live::ActiveWindow();
    const TRect button = live::ControlRectWithText(window, label);
    const TRect& client = window.client;
    return button.Width() > 0 && button.left >= client.left && button.top >= client.top &&
           button.right <= client.right && button.bottom <= client.bottom;
}

// From the start: a new 3-D window, noted in `window`.
live::UserScript& OpenA3DWindow(live::UserScript& user, HWND& window) {
    return user.WaitActive("Quorvil")
        .Key(VK_F3)
        .WaitActive("Unbenannt1.qv3")
        .Do("note the 3-D window", [&window] { window = live::ActiveWindow().handle; });
}

void TypeAFormulaAfterF1() {
    LiveProgram program;
    program.Start();
    live::Pixels empty, drawn;
    TPlotWin* graph = nullptr;
    live::UserScript user;
    user.WaitActive("Quorvil")
        .Key(VK_F2)
        .WaitActive("Unbenannt1.qv2")
        .Settle()
        .Do("look at the empty window",
            [&] { empty = live::GrabClient(live::ActiveWindow().handle); })
        .Key(VK_F1)
        .WaitActive("y = f(x)")
        .Settle()
        .Expect("the dialog shows its buttons whole, also once the window manager framed it",
                [] { return ButtonInsideClient("OK") && ButtonInsideClient("Abbruch"); })
        .Type("x^2")
        .Key(VK_RETURN)
        .WaitActive("Unbenannt1.qv2")
        .Settle()
        .Expect("the keyboard is back in the 2-D window",
                [&] { return (graph = FocusedGraphWindow()) != nullptr; })
        .Do("look at the drawn curve",
            [&] { drawn = live::GrabClient(live::ActiveWindow().handle); });
    ASSERT_TRUE(user.Run()) << user.Failure();
    ASSERT_NE(graph, nullptr);
    EXPECT_EQ(graph->Inventory.LastIndex, 0);
    EXPECT_EQ(graph->Inventory[0].texts[1], "x^2") << "typing replaced the example formula";
    EXPECT_GT(ChangedPixels(empty, drawn), 100) << "the curve is on the screen";
}

void TangentPlaneInsideTheFrame() {
    LiveProgram program;
    program.Start();
    TPlotWin* plot = nullptr;
    int entries = 0;
    HWND window = nullptr;
    auto windowActive = [&] { return window && live::ActiveWindow().handle == window; };
    live::UserScript user;
    OpenA3DWindow(user, window)
        .Key(VK_F1)
        .WaitActive("z = f(x;y)")
        .Key(VK_RETURN)
        .Wait("the 3-D window is active again", windowActive)
        .Expect("the keyboard is in the 3-D window",
                [&] { return (plot = FocusedGraphWindow()) != nullptr; })
        .ChooseMenu({"Eine", "Schnitte ..."})
        .WaitActivePrefix("Schnitte")
        .Settle()
        .Do("count the entries", [&] { entries = plot->Inventory.LastIndex; })
        .ClickText("Tangentialebene")
        .Wait("the tangent plane is an entry of the 3-D window",
              [&] { return plot && plot->Inventory.LastIndex > entries; })
        .ClickText("Schlie\xDF"
                   "en")
        .Wait("the 3-D window is active again", windowActive)
        .Settle()
        .Expect("the keyboard is back in the 3-D window",
                [] { return FocusedGraphWindow() != nullptr; })
        .Key(VK_F1)
        .WaitActive("z = f(x;y)")
        .Key(VK_ESCAPE)
        .Wait("the 3-D window is active again", windowActive);
    EXPECT_TRUE(user.Run()) << user.Failure();
}

// Each opening of a slider dialog from the "Anim" menu selects its value: typing replaces it.
void TypeIntoSliderDialogs() {
    LiveProgram program;
    program.Start();
    live::UserScript user;
    user.WaitActive("Quorvil").Key(VK_F2).WaitActive("Unbenannt1.qv2").Settle();
    for (const char* item : {"A ...", "Alle Parameter ...", "A ..."}) {
        const std::string opened = std::string("opened with ") + item;
        user.Expect("the 2-D window is active",
                    [] { return live::ActiveWindow().caption == "Unbenannt1.qv2"; })
            .ChooseMenu({"&Anim", item})
            .WaitActive("aktueller A-Wert")
            .Settle()
            .Type("7")
            .Settle()
            .Expect("typing 7 replaced the value, " + opened,
                    [] { return live::ControlRectWithText(live::ActiveWindow(), "7").Width() > 0; })
            .Key(VK_ESCAPE)
            .WaitActive("Unbenannt1.qv2")
            .Settle();
    }
    EXPECT_TRUE(user.Run()) << user.Failure();
}

// In the slider of all letters, a letter chosen in the list with the keys (Down, Return) hands
// the keyboard to the value field with its value selected: the typed value is the letter's.
void TypeALetterChosenInTheList() {
    LiveProgram program;
    program.Start();
    TPlotWin* graph = nullptr;
    Real a = 0;
    live::UserScript user;
    user.WaitActive("Quorvil")
        .Key(VK_F2)
        .WaitActive(kUntitled2D)
        .Key(VK_F1)
        .WaitActive("y = f(x)")
        .Type("A*sin(x)+B")
        .Key(VK_RETURN)
        .WaitActive(kUntitled2D)
        .Settle()
        .Expect("the keyboard is in the 2-D window",
                [&] { return (graph = FocusedGraphWindow()) != nullptr; })
        .Do("note A", [&] { a = graph->GetVar(1); })
        .ChooseMenu({"&Anim", "Alle Parameter ..."})
        .WaitActive(kSliderA)
        .Settle()
        .ClickControl(kIdlParamLetters)
        .Wait("the list is open", [] { return live::PopupOpen(); })
        .Key(VK_DOWN)
        .Key(VK_RETURN)
        .WaitActive("aktueller B-Wert")
        .Settle()
        .Type("2")
        .Key(VK_RETURN)
        .Settle()
        .Expect("B is 2", [&] { return graph->GetVar(2) == 2; })
        .Expect("A kept its value", [&] { return graph->GetVar(1) == a; })
        .Expect("the field shows the typed value",
                [] { return live::ControlRectWithText(live::ActiveWindow(), "2").Width() > 0; });
    EXPECT_TRUE(user.Run()) << user.Failure();
}

// The first click on the right arrow of a slider just opened from the 3-D window's menu moves
// the parameter one step, and the field shows the new value at once, while the window still
// redraws its surface for it; then the picture follows.
void FirstClickOnASliderArrowCounts() {
    LiveProgram program;
    program.Start();
    HWND window = nullptr, slider = nullptr;
    TPlotWin* plot = nullptr;
    Real before = 0;
    live::Pixels drawn;
    const auto redrawing = [&] { return TRun::Has(*plot, kRunParameterRedraw); };
    auto windowActive = [&] { return window && live::ActiveWindow().handle == window; };
    live::UserScript user(std::chrono::seconds(120));
    OpenA3DWindow(user, window)
        .Key(VK_F1)
        .WaitActive("z = f(x;y)")
        .Type("A*x*y+sum(sin(k*x*y)/k,k,1,600)") // a surface that takes a while
        .Key(VK_RETURN)
        .Wait("the 3-D window is active again", windowActive)
        .Expect("the keyboard is in the 3-D window",
                [&] { return (plot = FocusedGraphWindow()) != nullptr; });
    WaitDrawn(user, "Unbenannt1.qv3", drawn);
    user.ChooseMenu({"&Anim", "Einzeln", "A ..."})
        .WaitActive(kSliderA)
        .Settle()
        .Do("note the slider and A",
            [&] {
                slider = live::ActiveWindow().handle;
                before = plot->GetVar(1);
            })
        .ClickAt([&] {
            const TRect bar = live::ScreenRectOf(live::ControlOf(slider, kIdsParamSlider));
            return TPoint{bar.right - bar.Height() / 2, (bar.top + bar.bottom) / 2};
        })
        .Wait("the 3-D window redraws for the new value", redrawing)
        .Expect("A moved up a step", [&] { return plot->GetVar(1) > before; })
        .Expect("the field shows A's new value while the window still redraws",
                [&] {
                    auto* dialog = dynamic_cast<TSlideDlg*>(TWindow::FromHandle(slider));
                    const std::string value = dialog->FormatValue(plot->GetVar(1));
                    return redrawing() &&
                           live::ControlRectWithText(live::ActiveWindow(), value).Width() > 0;
                })
        .Wait("the redraw ends", [&] { return !redrawing(); })
        .Wait("the picture follows",
              [&] { return PixelsChanged(PictureOf("Unbenannt1.qv3"), drawn) > 100; });
    EXPECT_TRUE(user.Run()) << user.Failure();
}

} // namespace

TEST(DialogLive, TheFirstClickOnASliderArrowShowsTheNewValueAtOnce) {
    FirstClickOnASliderArrowCounts();
}

TEST(OnX, TheFirstClickOnASliderArrowShowsTheNewValueAtOnce) {
    if (!live::OnXServer())
        GTEST_SKIP() << "needs the X server with its window manager (LiveOnX)";
    FirstClickOnASliderArrowCounts();
}

TEST(DialogLive, ALetterChosenInTheSliderListTakesTheTypedValue) {
    TypeALetterChosenInTheList();
}

TEST(OnX, ALetterChosenInTheSliderListTakesTheTypedValue) {
    if (!live::OnXServer())
        GTEST_SKIP() << "needs the X server with its window manager (LiveOnX)";
    TypeALetterChosenInTheList();
}

TEST(DialogLive, TypingIntoAnOpenedSliderDialogReplacesItsValue) {
    TypeIntoSliderDialogs();
}

TEST(DialogLive, F1ThenTypingReplacesTheFormulaAndReturnDrawsIt) {
    TypeAFormulaAfterF1();
}

TEST(DialogLive, AClickInsideTheSliceFrameMakesATangentPlane) {
    TangentPlaneInsideTheFrame();
}

TEST(OnX, F1ThenTypingReplacesTheFormulaAndReturnDrawsIt) {
    if (!live::OnXServer())
        GTEST_SKIP() << "needs the X server with its window manager (LiveOnX)";
    TypeAFormulaAfterF1();
}
