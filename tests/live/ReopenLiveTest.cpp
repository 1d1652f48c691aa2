// Every window kind reopens its document as it was saved: a document with entries of several
// kinds is saved, its window closed, the file handed to the running program as a second start
// hands it over, and what each of the document's windows shows then is compared pixel by pixel
// with its picture before closing (a picture of another size differs in every pixel); where a
// window fits its view with Pos1, it shows after reopening what it showed before closing.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "framework/launcher/Plot.h"
#include "resources/Ids.h"
#include "tests/live/LiveProgram.h"
#include "tests/live/ScreenChecks.h"

namespace {
struct ReopenCase {
    const char* kind;
    const char* file;
    // Opens the window from the launcher and makes the document's entries; the window that
    // takes the keys is active at its end.
    std::function<void(live::UserScript&)> make;
    // The captions of the document's windows once it is saved.
    std::vector<std::string> windows;
    // A command that fits the view, given once the saved document is shown and again once it
    // is reopened: both times the windows show the same; the window that takes the keys is
    // active at its end.
    std::function<void(live::UserScript&)> fit = {};
    // The fitted view is a change of the document, which the file does not keep: closing asks.
    bool fitAsks = false;
};

// Opens the equation dialog by key or menu, types over its first field when asked, accepts.
live::UserScript& Accept(live::UserScript& user, const std::string& window,
                         const std::function<void(live::UserScript&)>& open,
                         const std::string& typed = "") {
    open(user);
    user.Wait("the equation dialog is open", [] { return live::ActiveWindow().modal; });
    if (!typed.empty())
        user.Key('A', MK_CONTROL).Type(typed);
    return user.Key(VK_RETURN).WaitActive(window);
}
std::function<void(live::UserScript&)> ByKey(UINT key) {
    return [key](live::UserScript& user) { user.Key(key); };
}
std::function<void(live::UserScript&)> ByMenu(std::vector<std::string> path) {
    return [path](live::UserScript& user) { user.ChooseMenu(path); };
}

// The example surface over a rectangle {x min, x max, y min, y max}, by F1.
live::UserScript& SurfaceOver(live::UserScript& user, const std::string& window,
                              const std::vector<std::string>& rectangle) {
    user.Key(VK_F1).Wait("the equation dialog is open", [] { return live::ActiveWindow().modal; });
    const int fields[] = {kIdeEquaBase + 21, kIdeEquaBase + 23, kIdeEquaBase + 22,
                          kIdeEquaBase + 24};
    for (std::size_t i = 0; i < rectangle.size() && i < std::size(fields); ++i)
        user.ClickControl(fields[i]).Key('A', MK_CONTROL).Type(rectangle[i]);
    return user.Key(VK_RETURN).WaitActive(window);
}

// The parametric example, the unit sphere, by F2 in a mesh of 12 x 12 drawn slowly: its lines
// are tested point by point against the surfaces in front of them.
live::UserScript& SlowSphere(live::UserScript& user, const std::string& window) {
    user.Key(VK_F2).Wait("the equation dialog is open", [] { return live::ActiveWindow().modal; });
    for (const int field : {kIdeEquaBase + 16, kIdeEquaBase + 17})
        user.ClickControl(field).Key('A', MK_CONTROL).Type("12");
    user.ClickControl(kIdxEquaBase + 4); // "Schnell zeichnen" off
    return user.Key(VK_RETURN).WaitActive(window);
}

// The mapper pair from the launcher's menu, the domain window clicked to the front once both
// windows have drawn (the range window, shown last, may otherwise come to the front after the
// click), and in it a line, a parametric and a polar curve, a segment, a complex point, in the
// complex plane a sum entry, and last a map, which sends them all into the range window and fits
// its view to the grid's image. Each entry is typed at once, while the range window may still
// draw the last.
std::function<void(live::UserScript&)> MapperEntries(const char* plane, const char* domain,
                                                     bool complexPlane) {
    return [=](live::UserScript& user) {
        const std::string range = "Wertebereich";
        user.ChooseMenu({"Fenster", "Abbildungen", plane}).Wait("the pair is shown", [=] {
            return !live::WindowsCaptioned(domain).empty() &&
                   !live::WindowsCaptioned(range).empty();
        });
        WaitDrawn(user, domain);
        WaitDrawn(user, range)
            .Expect("click the domain window", [=] { return ClickWindowCaptioned(domain); })
            .WaitActive(domain)
            .Settle();
        Accept(user, domain, ByKey(VK_F1), "3");
        Accept(user, domain, ByKey(VK_F2));
        Accept(user, domain, ByKey(VK_F4));
        Accept(user, domain, ByMenu({"Gleichung", "Strecke", "(x;y) ..."}));
        Accept(user, domain, ByMenu({"Gleichung", "Punkt", "z ..."}));
        if (complexPlane)
            Accept(user, domain, ByMenu({"Gleichung", "Summe ..."}));
        Accept(user, domain, ByMenu({"Abbild", "Neu ..."}));
    };
}

// "Fenster anpassen" (Pos1) in the range window, which fits its view to the grid's image; the
// domain window takes the keys again.
std::function<void(live::UserScript&)> FitRange(const std::string& range,
                                                const std::string& domain) {
    return [=](live::UserScript& user) {
        user.Expect("click the range window", [=] { return ClickWindowCaptioned(range); })
            .WaitActive(range)
            .Key(VK_HOME)
            .Expect("click the domain window", [=] { return ClickWindowCaptioned(domain); })
            .WaitActive(domain);
    };
}

// Whether the running system has drawn orbits of some length, or has ended by itself (with
// "Grenzen setzen" a run ends once a body leaves the view, which the random system may do before
// its orbits grow long): either way the document keeps the positions drawn. The read runs inside
// one of the run's polls, and the run waits for it (a read of the window takes up to some hundred
// milliseconds on a loaded machine): the next read waits 150 ms from the end of this one, so that
// the run goes on between two reads however long each read takes.
std::function<bool()> OrbitsDrawnOrRunEnded() {
    auto nextRead = std::make_shared<std::chrono::steady_clock::time_point>();
    return [nextRead] {
        if (std::chrono::steady_clock::now() < *nextRead)
            return false;
        const live::Pixels running = PictureOf(kRunCaption);
        *nextRead = std::chrono::steady_clock::now() + std::chrono::milliseconds(150);
        // Beyond the 500 pixels a finished picture needs (WaitDrawn), markers not counted.
        return running.Empty() || DrawnPixels(running) > 600;
    };
}

// "Fenster anpassen" (Pos1) in the document's window. In the 2-D window it is a change of the
// view the file does not keep; in the 3-D window it changes the view only, and closing asks
// nothing.
std::function<void(live::UserScript&)> FitByPos1(const std::string& window) {
    return [window](live::UserScript& user) { user.WaitActive(window).Key(VK_HOME).Settle(); };
}

const ReopenCase kCases[] = {
    {"2-D",
     "reopen.qv2",
     [](live::UserScript& user) {
         const std::string w = kUntitled2D;
         user.Key(VK_F2).WaitActive(w).Settle();
         for (UINT key : {VK_F1, VK_F2, VK_F3, VK_F4})
             Accept(user, w, ByKey(key));
         Accept(user, w, ByMenu({"Gleichung", "Strecke", "(x;y) ..."}));
         Accept(user, w, ByMenu({"Gleichung", "Gerade ..."}));
         Accept(user, w, ByMenu({"Gleichung", "Punkt", "(x;y) ..."}));
     },
     {"reopen.qv2"},
     FitByPos1("reopen.qv2"),
     true},
    // The example surface and the plane z = 0.2 through it: the plane shows only where the
    // surface does not hide it, and the surfaces' rims lie on the faces of their boxes.
    {"3-D",
     "reopen.qv3",
     [](live::UserScript& user) {
         const std::string w = "Unbenannt1.qv3";
         user.Key(VK_F3).WaitActive(w).Settle();
         Accept(user, w, ByKey(VK_F1));
         Accept(user, w, ByKey(VK_F1), "0.2");
         Accept(user, w, ByMenu({"Gleichung", "Kurve ..."}));
         Accept(user, w, ByMenu({"Gleichung", "Strecke ..."}));
         Accept(user, w, ByMenu({"Gleichung", "Punkt", "Kartesisch ..."}));
     },
     {"reopen.qv3"},
     FitByPos1("reopen.qv3")},
    {"mapper xy",
     "reopen.ma2",
     MapperEntries("Ebene xy", "Abbildung1.ma2", false),
     {"reopen.ma2", "Wertebereich [reopen.ma2]"},
     FitRange("Wertebereich [reopen.ma2]", "reopen.ma2")},
    {"mapper z",
     "reopen.maz",
     MapperEntries("Ebene z", "Abbildung1.maz", true),
     {"reopen.maz", "Wertebereich [reopen.maz]"},
     FitRange("Wertebereich [reopen.maz]", "reopen.maz")},
    // The random system's run stopped with A once its orbits are long enough to compare (or
    // ended by itself before): the reopened document draws as many positions. A pressed while the
    // run's caption shows reaches the run's next poll, as this step runs inside one of them.
    {"planets",
     "reopen.qv2",
     [](live::UserScript& user) {
         const auto runs = [] { return !live::WindowsCaptioned(kRunCaption).empty(); };
         user.ChooseMenu({"Fenster", "Planeten"})
             .WaitActive(kRunCaption)
             .Wait("the orbits are drawn", OrbitsDrawnOrRunEnded())
             .Do("A stops the run if it still goes",
                 [runs] {
                     if (runs())
                         live::PressKey('A');
                 })
             .Wait("the run has ended", [runs] { return !runs(); })
             .WaitActive(kUntitled2D);
     },
     {"reopen.qv2"}},
    // Parts drawn over others: a Runge-Kutta trajectory of y' = x - y through (0, 1), drawn
    // over the direction field, lies over it again once reopened.
    {"trajectory over a direction field",
     "field.qv2",
     [](live::UserScript& user) {
         const std::string w = kUntitled2D;
         user.Key(VK_F2).WaitActive(w).Settle();
         Accept(user, w, ByMenu({"Gleichung", "dy/dx ..."}), "x-y");
         user.ChooseMenu({"Eine", "dy/dx Bahnkurve ..."})
             .WaitActivePrefix("AWP")
             .ClickControl(kIde2)
             .Key('A', MK_CONTROL)
             .Type("1")
             .ClickControl(kIdr3)
             .ClickControl(kIde7)
             .Key('A', MK_CONTROL)
             .Type("100")
             .ClickControl(kIdbApply)
             .ClickText("Schlie\xDF"
                        "en")
             .WaitActive(w);
     },
     {"field.qv2"}},
    // Two small surfaces drawn fast that overlap, each the example surface over a rectangle of
    // its own: where one covers the other, the same one covers it once reopened. The sphere
    // drawn slowly after them reaches up to them: where its lines pass under the surfaces, the
    // same points are hidden as when it was added, the window's first parametric surface.
    {"two small surfaces and a slow sphere",
     "small.qv3",
     [](live::UserScript& user) {
         const std::string w = "Unbenannt1.qv3";
         user.Key(VK_F3).WaitActive(w).Settle();
         SurfaceOver(user, w, {"-1", "1", "-1", "1"});
         SurfaceOver(user, w, {"0", "2", "0", "2"});
         SlowSphere(user, w);
     },
     {"small.qv3"}},
};

void SavedClosedAndReopened(const ReopenCase& c) {
    LiveProgram program;
    program.Start();
    const std::string file = (program.Folder() / c.file).string();
    const std::size_t n = c.windows.size();
    std::vector<live::Pixels> saved(n), reopened(n), fitted(n), refitted(n);
    const auto allShown = [&] {
        return std::all_of(c.windows.begin(), c.windows.end(), [](const std::string& caption) {
            return !live::WindowsCaptioned(caption).empty();
        });
    };
    live::UserScript user(std::chrono::seconds(90));
    std::future<HandOff> handOff; // the second start's, on a thread of its own
    const auto drawn = [&](std::vector<live::Pixels>& pictures) {
        for (std::size_t i = 0; i < n; ++i)
            WaitDrawn(user, c.windows[i], pictures[i]);
    };
    const auto fit = [&](std::vector<live::Pixels>& pictures) {
        if (!c.fit)
            return;
        c.fit(user);
        drawn(pictures);
    };
    user.WaitActive("Quorvil");
    c.make(user);
    user.Key('S', MK_CONTROL | MK_SHIFT)
        .WaitActive("Speichern unter")
        .Key('A', MK_CONTROL)
        .Type(file)
        .Key(VK_RETURN)
        .WaitActive(c.windows.front())
        .Wait("the document's windows show its name", allShown);
    drawn(saved);
    fit(fitted);
    user.Do("close the window", [] { live::CloseBox(live::ActiveWindow()); });
    if (c.fitAsks)
        user.WaitActive("Vorsicht!").ClickText("Nein");
    user.Wait("only the launcher is left", [] { return live::TopWindows().size() == 1; })
        .Do("a second start hands the file over",
            [&] {
                handOff = std::async(std::launch::async, [&] {
                    return HandOffStartFile(program.Launcher()->InstanceName, file);
                });
            })
        .Wait(
            "the launcher answers it",
            [&] { return handOff.wait_for(std::chrono::seconds(0)) == std::future_status::ready; })
        .Expect("the launcher took the file", [&] { return handOff.get() == HandOff::Opened; })
        .Wait("the document's windows are shown again", allShown);
    drawn(reopened);
    fit(refitted);
    ASSERT_TRUE(user.Run()) << c.kind << ": " << user.Failure();
    const auto expectSame = [&](const std::vector<live::Pixels>& before,
                                const std::vector<live::Pixels>& after, const char* when) {
        for (std::size_t i = 0; i < n; ++i) {
            SCOPED_TRACE(c.windows[i] + when);
            EXPECT_EQ(before[i].width, after[i].width);
            EXPECT_EQ(before[i].height, after[i].height);
            EXPECT_EQ(PixelsChanged(before[i], after[i]), 0);
        }
    };
    expectSame(saved, reopened, "");
    if (c.fit)
        expectSame(fitted, refitted, " after fitting the view");
}

void EveryKindReopensAsItWasSaved() {
    for (const ReopenCase& c : kCases) {
        SCOPED_TRACE(c.kind);
        SavedClosedAndReopened(c);
    }
}

} // namespace

TEST(Reopen, EveryWindowKindShowsTheDocumentAsItWasSaved) {
    EveryKindReopensAsItWasSaved();
}

// With a window manager, which places and sizes the windows as their documents ask in its own
// time.
TEST(OnX, EveryWindowKindShowsItsReopenedDocumentAsItWasSaved) {
    if (!live::OnXServer())
        GTEST_SKIP() << "needs the X server with its window manager (LiveOnX)";
    EveryKindReopensAsItWasSaved();
}
