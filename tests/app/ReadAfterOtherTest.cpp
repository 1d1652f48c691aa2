// A document read into a window that held another one saves exactly as it does when read in a
// freshly opened window, for every kind of document the program saves: nothing of the first
// document survives. The windows are opened by the launcher's commands as the user opens them;
// the first document's window has another size than a new window's.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "graphcore/PlanetEntry.h"
#include "mapper/Dom2Win.h"
#include "mapper/MapperKinds.h"
#include "mapper/Ran2Win.h"
#include "planets/PlotXWin.h"
#include "plot2d/Plot2Win.h"
#include "plot3d/Plot3Win.h"
#include "resources/Ids.h"
#include "tests/app/DocumentKindsTest.h"
#include "tests/drivers/TestSeam.h"
#include "tests/framework/LauncherWindowTest.h"
#include "tests/graphcore/ReadAfterOther.h"
#include "tests/plot3d/Plot3Window.h"

namespace {

// "Abbild, Neu ..." with the formulas typed into the equation dialog.
void NewMap(TDom2Win& domain, const std::string& u, const std::string& v) {
    testseam::ScriptNextDialog([u, v](TDialog& d) {
        testseam::TypeText(d, kIdeEquaBase + 11, u);
        testseam::TypeText(d, kIdeEquaBase + 12, v);
        testseam::Click(d, IDOK);
    });
    EXPECT_TRUE(testseam::ChooseMenuItem(domain, kCmNewMap));
    PumpWaitingMessages();
}

// A document of each kind: something of everything for the first one, a little for the second.
void RichPlot2(TZEBWin& window) {
    auto& w = dynamic_cast<TPlot2Win&>(window);
    FillSharedLayers(w);
    w.SetComplexMode(true);
    PutEntry(w, 0, 201, 3).SetText(1, "x^2");
    PutEntry(w, 1, 202, 5).SetText(2, "sin(t)");
    PutEntry(w, 2, 210, 6).SetText(0, "y");
    w.Shadings.push_back({0, 1, 3 + 9 * 2, 1, -1, 2, 5});
}
void PlainPlot2(TZEBWin& window) {
    PutEntry(dynamic_cast<TPlot2Win&>(window), 0, 201, 4).SetText(1, "x");
}
void RichPlot3(TZEBWin& window) {
    auto& w = dynamic_cast<TPlot3Win&>(window);
    FillSharedLayers(w);
    LookAtTheBoxOfThree(w);
    SlowSurface(w, 0, "x^2-y^2", -4, 4, 6);
    SlowSurface(w, 1, "sin(x)*y", -2, 2, 3).typeMode = 2;
    w.Observer = {30, -40, 50};
    w.Cubic = 1;
    w.ParametricSurfaces = 1;
}
void PlainPlot3(TZEBWin& window) {
    SlowSurface(dynamic_cast<TPlot3Win&>(window), 0, "x*y", -1, 1);
}
void RichPlanets(TZEBWin& window) {
    auto& w = dynamic_cast<TPlotXWin&>(window);
    PlotItem& e = w.Inventory[w.PlanetEntry()];
    planet::FollowOn(e) = 1;
    planet::MarkersOn(e) = 0;
    planet::Relative(e) = 1;
    planet::PointSize(e) = 5;
    planet::Gravity(e) = 1.5L;
    FillSharedLayers(w);
}
void RichMapper(TZEBWin& window) {
    auto& domain = dynamic_cast<TDom2Win&>(window);
    NewMap(domain, "x+y", "x-y");
    NewMap(domain, "x*y", "y");
    FillSharedLayers(domain);
    if (TRan2Win* range = domain.RangePartner) {
        range->Axes.axisNames[0] = "s";
        range->ColourSlots[3] = 12;
        range->SetCentreAndWidth(4, -3, 9);
    }
}
void PlainMapper(TZEBWin& window) {
    NewMap(dynamic_cast<TDom2Win&>(window), "x", "y");
}

class ReadAfterOtherTest : public DocumentKindsTest {
protected:
    ReadAfterOtherTest() : DocumentKindsTest("qvreadafter") {}
    static void Close(TZEBWin& w) {
        w.Modified = false;
        w.CloseWindow();
        PumpWaitingMessages();
    }
    // A document written by a window the command opened, filled by fill, at the client size.
    std::string Written(UINT command, const std::function<void(TZEBWin&)>& fill,
                        const std::string& name, int width, int height) {
        TZEBWin* w = Open(command);
        if (!w)
            return {};
        ShowWithClientSize(*w, width, height);
        KeepWindowPlacement(*w);
        fill(*w);
        w->FileData.FileName = Path(name);
        w->Named = true;
        EXPECT_TRUE(w->SaveAs()) << name;
        Close(*w);
        return Path(name);
    }
    // The bytes the document saves to, read into the window.
    std::vector<std::uint8_t> Saved(TZEBWin& w, const std::string& document,
                                    const std::string& name) {
        return ReadAndSave(w, document, Path(name));
    }
};

TEST_F(ReadAfterOtherTest, EveryKindSavesTheSecondDocumentAsAFreshWindowDoes) {
    struct Kind {
        const char* name;
        UINT command;
        const char* extension;
        std::function<void(TZEBWin&)> rich, plain;
    };
    const std::vector<Kind> kinds{
        {"2-D", kCmPlot2d, ".qv2", RichPlot2, PlainPlot2},
        {"3-D", kCmPlot3d, ".qv3", RichPlot3, PlainPlot3},
        {"Planeten", kCmPlanets, ".qv2", RichPlanets, [](TZEBWin&) {}},
        {"Ebene xy", kCmMapXy, ".ma2", RichMapper, PlainMapper},
        {"Ebene z", kCmMapZ, ".maz", RichMapper, PlainMapper},
    };
    for (const Kind& k : kinds) {
        const std::string ext = k.extension;
        const std::string a = Written(k.command, k.rich, "a" + ext, 520, 410);
        const std::string b = Written(k.command, k.plain, "b" + ext, 400, 300);

        TZEBWin* fresh = Open(k.command);
        ASSERT_NE(fresh, nullptr) << k.name;
        const auto expected = Saved(*fresh, b, "b1" + ext);
        Close(*fresh);
        TZEBWin* reused = Open(k.command);
        ASSERT_NE(reused, nullptr) << k.name;
        Saved(*reused, a, "a1" + ext);
        EXPECT_EQ(FirstDifference(Saved(*reused, b, "b2" + ext), expected), "") << k.name;
        Close(*reused);
    }
}

} // namespace
