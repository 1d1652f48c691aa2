// The windows other windows open and feed, as a user meets them: the 3-D window of a surface of
// revolution keeps its own sliders and its "Schließen", so a slider of the 2-D window leaves it
// minimised; the linked windows of "Fenster ..." show no sliders of their own.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/Window.h"
#include "resources/Ids.h"
#include "tests/live/LiveProgram.h"
#include "tests/live/ScreenChecks.h"

namespace {

constexpr const char* kRotatedFrom = "Unbenannt1.qv2";
constexpr const char* kSolids = "Rotation.qv3";
constexpr const char* kCloseItem = "Schlie\xDF"
                                   "en";

// The menu bar the screen shows for the first window with this caption.
std::vector<std::string> MenuBarOf(const std::string& caption) {
    auto shown = live::WindowsCaptioned(caption);
    return shown.empty() ? std::vector<std::string>{} : live::MenuBarTexts(shown.front());
}

// Pixels of the picture in colours other than white and black: the graphs.
int GraphPixels(const live::Pixels& p) {
    return p.CountOther(RGB(255, 255, 255)) - p.Count(RGB(0, 0, 0));
}

bool Shows(const std::vector<std::string>& bar, const std::string& item) {
    return std::find(bar.begin(), bar.end(), item) != bar.end();
}

void ASliderOfThe2DWindowLeavesTheMinimisedSurfaceWindowAlone() {
    LiveProgram program;
    program.Start();
    TWindow* solids = nullptr;
    live::Pixels before;
    live::UserScript user;
    user.WaitActive("Quorvil")
        .Key(VK_F2)
        .WaitActive(kRotatedFrom)
        .Key(VK_F1)
        .WaitActive("y = f(x)")
        .Type("A")
        .Key(VK_RETURN)
        .WaitActive(kRotatedFrom)
        .ChooseMenu({"&Eine", "&Kurve rotieren ..."})
        .WaitActive("Kurve rotieren")
        .ClickText("Zeichne Fl\xE4"
                   "che")
        .Wait("the surface window is on the screen",
              [&] {
                  auto shown = live::WindowsCaptioned(kSolids);
                  solids = shown.empty() ? nullptr : TWindow::FromHandle(shown.front().handle);
                  return solids != nullptr;
              })
        .Expect("its menu bar has its own sliders and ends with \"Schlie\xDF"
                "en\"",
                [] {
                    const std::vector<std::string> bar = MenuBarOf(kSolids);
                    return Shows(bar, "Anim") && !bar.empty() && bar.back() == kCloseItem;
                })
        .WaitActive(kSolids)
        .Do("minimise the surface window", [] { live::Minimise(live::ActiveWindow()); })
        .Wait("it is minimised", [&] { return solids->IsIconic(); })
        .Do("back to the 2-D window", [] { ClickWindowCaptioned(kRotatedFrom); })
        .WaitActive(kRotatedFrom)
        .ChooseMenu({"&Anim", "A ..."})
        .WaitActive(kSliderA)
        .Do("keep the 2-D picture", [&] { before = PictureOf(kRotatedFrom); })
        .Do("click the slider's right end",
            [] {
                const TRect bar = live::ScreenRectOf(
                    live::ControlOf(live::ActiveWindow().handle, kIdsParamSlider));
                live::Click({bar.right - 20, (bar.top + bar.bottom) / 2});
            })
        .Wait("the 2-D window draws its graph for the new value",
              [&] { return PixelsChanged(PictureOf(kRotatedFrom), before) > 0; })
        .Settle()
        .Expect("the surface window is still minimised, the slider still active",
                [&] { return solids->IsIconic() && live::ActiveWindow().caption == kSliderA; });
    EXPECT_TRUE(user.Run()) << user.Failure();
}

} // namespace

TEST(LinkedWindowsLive, ASliderOfThe2DWindowLeavesTheMinimisedSurfaceWindowAlone) {
    ASliderOfThe2DWindowLeavesTheMinimisedSurfaceWindowAlone();
}

TEST(OnX, ASliderOfThe2DWindowLeavesTheMinimisedSurfaceWindowAlone) {
    if (!live::OnXServer())
        GTEST_SKIP() << "needs the X server with its window manager (LiveOnX)";
    ASliderOfThe2DWindowLeavesTheMinimisedSurfaceWindowAlone();
}

// While "Kurve rotieren" is open, every repaint of the 2-D window marks the part of the curve
// that turns with a wider pen, over the limits the dialog holds at that moment.
TEST(LinkedWindowsLive, EveryRepaintMarksThePartOfTheCurveThatTurns) {
    LiveProgram program;
    program.Start();
    int plain = 0, marked = 0;
    live::UserScript user;
    user.WaitActive("Quorvil")
        .Key(VK_F2)
        .WaitActive(kRotatedFrom)
        .Key(VK_F1)
        .WaitActive("y = f(x)")
        .Type("x")
        .Key(VK_RETURN)
        .WaitActive(kRotatedFrom)
        .Wait("the line is drawn",
              [&] {
                  plain = GraphPixels(PictureOf(kRotatedFrom));
                  return plain > 100;
              })
        .ChooseMenu({"&Eine", "&Kurve rotieren ..."})
        .WaitActive("Kurve rotieren")
        .Do("the curve up to x = 3",
            [] {
                live::Click(live::CentreOf(live::ControlOf(live::ActiveWindow().handle, kIde2)));
            })
        .Key('A', MK_CONTROL)
        .Type("3")
        .Do("back to the 2-D window", [] { ClickWindowCaptioned(kRotatedFrom); })
        .WaitActive(kRotatedFrom)
        .Key(VK_F5)
        .Wait("the repaint marks the part from 0 to 3", [&] {
            marked = GraphPixels(PictureOf(kRotatedFrom));
            return marked > plain + 200; // a pen 2 pixels wider over about 200 pixels
        });
    EXPECT_TRUE(user.Run()) << user.Failure() << " graph pixels " << plain << " then " << marked;
}

// "Fenster ..." of the 2-D and of the 3-D window: the linked window takes its parameters from
// its opener and shows no "Anim"; the 3-D one ends its menu bar with "Schließen".
TEST(LinkedWindowsLive, TheWindowsOfFensterShowNoSlidersAndThe3DOneItsSchliessen) {
    struct Case {
        UINT key;
        const char* opener;
        const char* linked;
        bool closeItem;
    };
    for (const Case& c : {Case{VK_F2, "Unbenannt1.qv2", "Fenster.qv2", false},
                          Case{VK_F3, "Unbenannt1.qv3", "Fenster.qv2.qv3", true}}) {
        SCOPED_TRACE(c.linked);
        LiveProgram program;
        program.Start();
        live::UserScript user;
        user.WaitActive("Quorvil")
            .Key(c.key)
            .WaitActive(c.opener)
            .ChooseMenu({"&Anim", "&Fenster ..."})
            .Wait("the linked window is on the screen",
                  [&] { return !MenuBarOf(c.linked).empty(); })
            .Expect("its menu bar has no \"Anim\"", [&] {
                const std::vector<std::string> bar = MenuBarOf(c.linked);
                return !Shows(bar, "Anim") && Shows(bar, "Extras") &&
                       (bar.back() == kCloseItem) == c.closeItem;
            });
        EXPECT_TRUE(user.Run()) << user.Failure();
    }
}
