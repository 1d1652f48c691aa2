// Every change of the 3-D window's inventory marks the document modified, and so does the
// command that turns the rotation about the z-axis on and off; the line-integral dialog stays
// open while a system or a space curve remains.
#include <functional>
#include <string>
#include <vector>

#include "graphcore/SharedToolDialogs.h"
#include "resources/Ids.h"
#include "tests/drivers/TestSeam.h"
#include "tests/plot3d/Plot3Window.h"
#include "tools/PointSeqDlg.h"

namespace {

using InventoryModified3DTest = Plot3WindowTest;

// A menu command whose dialogs are answered with OK.
void RunCommand(TPlot3Win& w, UINT command, int dialogs) {
    for (int k = 0; k < dialogs; ++k)
        testseam::ScriptNextDialog([](TDialog& d) { testseam::Click(d, IDOK); });
    EXPECT_TRUE(w.RouteCommand(command));
    EXPECT_EQ(testseam::PendingScripts(), 0u) << command;
}

// Entries 0 to 2: the surface z = f(x, y), a space curve with A, a system.
void PutBase(TPlot3Win& w) {
    RunCommand(w, kCmNew3Explicit, 1);
    RunCommand(w, kCmNew3Curve, 1);
    w.Inventory[1].SetText(0, "A*cos(t)");
    w.CompileEntry(1);
    RunCommand(w, kCmNew3System, 2);
}

struct Change {
    std::string name;
    std::function<void(TPlot3Win&)> run;
};

std::function<void(TPlot3Win&)> Command(UINT command, int dialogs = 1) {
    return [command, dialogs](TPlot3Win& w) { RunCommand(w, command, dialogs); };
}

TEST_F(InventoryModified3DTest, EveryChangeOfTheInventoryMarksTheDocumentModified) {
    const std::vector<Change> changes{
        {"z = f(x;y)", Command(kCmNew3Explicit)},
        {"parametrisch", Command(kCmNew3Parametric)},
        {"implizit", Command(kCmNew3Implicit, 2)},
        {"zylindrisch", Command(kCmNew3Cylindrical)},
        {"sphärisch", Command(kCmNew3Spherical)},
        {"Kurve", Command(kCmNew3Curve)},
        {"Röhre", Command(kCmNew3Tube)},
        {"Strecke", Command(kCmNew3Segment)},
        {"Ebene", Command(kCmNew3Plane)},
        {"Rekursion", Command(kCmNew3Recursion, 2)},
        {"Differentialgleichung", Command(kCmNew3System, 2)},
        {"Punkt", Command(kCmNew3Point)},
        {"Punkt zylindrisch", Command(kCmNew3CylindricalPoint)},
        {"Punkt sphärisch", Command(kCmNew3SphericalPoint)},
        {"Punktfolge", [](TPlot3Win& w) { NewPointSequence(w, 1, "0 1 2", 4); }},
        {"kopieren mit Werten", [](TPlot3Win& w) { w.CopyGraphWithValues(1); }},
        {"Tangentialebene",
         [](TPlot3Win& w) { EXPECT_TRUE(w.AddTangentPlane(0, 0.5L, 0.5L, 0, 0)); }},
        {"Spurpunkt", [](TPlot3Win& w) { w.AddTracePoint(1, "1"); }},
        {"löschen", // as the inventory dialog's "Löschen" does
         [](TPlot3Win& w) {
             w.DeleteGraphs(std::vector<int>{1});
             w.EntriesChanged();
         }},
    };
    for (const Change& c : changes) {
        auto w = NewCanvasWindow();
        ASSERT_TRUE(w);
        PutBase(*w);
        w->Modified = false;
        const int before = w->Inventory.LastIndex;
        c.run(*w);
        EXPECT_TRUE(w->Modified) << c.name;
        EXPECT_NE(w->Inventory.LastIndex, before) << c.name;
    }
}

TEST_F(InventoryModified3DTest, RotationAboutTheAxisMarksTheDocumentModified) {
    w_->Modified = false;
    EXPECT_TRUE(w_->RouteCommand(kCmRotateAboutAxis));
    EXPECT_NE(w_->RotateAboutAxis, 0);
    EXPECT_TRUE(w_->Modified);
}

TEST_F(InventoryModified3DTest, LineIntegralStaysWhileASystemOrACurveRemains) {
    RunCommand(*w_, kCmNew3Curve, 1);
    RunCommand(*w_, kCmNew3System, 2);
    RunCommand(*w_, kCmNew3Curve, 1);
    ASSERT_TRUE(testseam::ChooseMenuItem(*w_, kCmLineIntegral));
    ASSERT_NE(w_->SharedToolWindow(SharedTool::LineIntegral), nullptr);
    // The curves go one by one; the system keeps the dialog, then nothing does.
    for (const int entry : {2, 0}) {
        w_->DeleteGraphs(std::vector<int>{entry});
        w_->EntriesChanged();
        EXPECT_NE(w_->SharedToolWindow(SharedTool::LineIntegral), nullptr) << entry;
    }
    w_->DeleteGraphs(std::vector<int>{0});
    w_->EntriesChanged();
    EXPECT_EQ(w_->SharedToolWindow(SharedTool::LineIntegral), nullptr);
}

} // namespace
