// A 3-D document with an entry of every type the window's commands make and of every derived
// kind, and the tools' stored state, comes back whole when it is saved and read into a fresh
// window: the same inventory down to the rebuilt trees, and the same picture pixel by pixel.
#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "plot3d/IntersectionCurve.h"
#include "resources/Ids.h"
#include "tests/drivers/TestSeam.h"
#include "tests/graphcore/Plot11Window.h"
#include "tests/graphcore/SameDocument.h"
#include "tests/plot3d/Plot3Window.h"
#include "tools/CombineDlg.h"
#include "tools/PointSeqDlg.h"
#include "tools/TraceTrajMaker.h"
#include "tools/TrajTraceDlg.h"

namespace {

class Reopen3DTest : public Plot3WindowTest {
protected:
    void SetUp() override {
        Plot3WindowTest::SetUp();
        RegisterTrajectoryTrace();
    }
    void TearDown() override {
        TraceTrajDialogMaker() = nullptr;
        Plot3WindowTest::TearDown();
    }
    // The window's document saved under the name and read into a fresh window, which the
    // document gives the window's size; null when that window cannot be made.
    std::unique_ptr<TTestPlot3Win> SavedAndReopened(const std::string& name) {
        KeepWindowPlacement(*w_);
        w_->FileData.FileName = Path(name);
        EXPECT_TRUE(w_->WriteBody());
        auto reopened = NewCanvasWindow();
        if (!reopened)
            return nullptr;
        reopened->FileData.FileName = Path(name);
        EXPECT_EQ(reopened->ReadDocument(), kErrNone);
        return reopened;
    }
};

// The equation commands in the order the test's entries take, and how many dialogs each opens
// (the implicit surface, the system and the recursion ask for their box next).
struct NewCommand {
    UINT command;
    int dialogs;
};
constexpr NewCommand kNewCommands[] = {
    {kCmNew3Explicit, 1},
    {kCmNew3Parametric, 1},
    {kCmNew3Implicit, 2},
    {kCmNew3Cylindrical, 1},
    {kCmNew3Spherical, 1},
    {kCmNew3Curve, 1},
    {kCmNew3Tube, 1},
    {kCmNew3Segment, 1},
    {kCmNew3Plane, 1},
    {kCmNew3Recursion, 2},
    {kCmNew3System, 2},
    {kCmNew3Point, 1},
    {kCmNew3CylindricalPoint, 1},
    {kCmNew3SphericalPoint, 1},
};
constexpr int kSurface = 0, kImplicit = 2, kCurve = 5, kSystem = 10;

// The trajectory trace's point, vector and line at t = 1 on a solution of the system.
void AddTrajectoryEntries(TPlot3Win& w) {
    PlotItem& system = w.Inventory[kSystem];
    ASSERT_EQ(system.type, 310);
    PlotSubRec run(310, 0, 1, 2, 2, 0, 0);
    run.start = {0.5L, 0.5L, 0.5L};
    run.endTime = 2;
    run.pen = {9, 1, 0};
    system.attached.insert(system.attached.begin(), std::move(run));
    w.UpdateMenuState(false);
    ASSERT_TRUE(w.RouteCommand(kCmTraceTrajectory));
    ASSERT_NE(w.TraceTrajDialog, nullptr);
    TDialog& d = *w.TraceTrajDialog;
    testseam::TypeText(d, kIde1, "1");
    for (const int button : {kIdbFoundPoint, kIdbTrajVector, kIdbTrajLine})
        EXPECT_TRUE(testseam::Click(d, button));
    EXPECT_TRUE(testseam::Click(d, IDCANCEL));
}

void FillEveryKind(TPlot3Win& w) {
    for (const NewCommand& c : kNewCommands) {
        for (int k = 0; k < c.dialogs; ++k)
            testseam::ScriptNextDialog([](TDialog& d) { testseam::Click(d, IDOK); });
        EXPECT_TRUE(w.RouteCommand(c.command));
        EXPECT_EQ(testseam::PendingScripts(), 0u) << c.command;
    }
    // Made while the scene is the box of the system; the quotient's pole below widens it, so
    // the saved picture draws the solution with another step.
    AddTrajectoryEntries(w);
    w.SetVar(1, 0.5L); // A
    const int surfaceWithA = w.Inventory.LastIndex + 1;
    PutCompiledEntry(w, surfaceWithA, 301, {"", "", "A*x*y"});
    w.FormatInventoryLine(surfaceWithA);
    w.AddGraphLabel();
    const int curveWithA = surfaceWithA + 1;
    PutCompiledEntry(w, curveWithA, 304, {"A*cos(t)", "sin(t)", "t/4"});
    w.FormatInventoryLine(curveWithA);
    w.AddGraphLabel();

    NewPointSequence(w, kCurve, "0 1 2 3", 4);
    w.AddDerivedGraph(kImplicit);
    w.CopyGraphWithValues(curveWithA);
    w.AddTracePoint(kCurve, "1");
    w.AddTangentLine(kCurve, "1");
    EXPECT_TRUE(w.AddTangentPlane(kSurface, 0.5L, 0.5L, 0, 0));
    for (const std::int16_t kind :
         {kCombinePlus, kCombineMinus, kCombineTimes, kCombineDivide, kCombinePower})
        NewCombination(w, kind, kSurface, surfaceWithA);
    for (const std::int16_t kind : {kCombineParallel, kCombinePerpendicular, kCombineCross})
        NewCombination(w, kind, kCurve, curveWithA);
    // The intersection curve of the two explicit surfaces, as "Schnittkurve ..." makes it.
    w.AppendGraph(kIntersectionCurveType, 0, 1);
    const int cut = w.Inventory.LastIndex;
    w.Inventory[cut].firstSource = kSurface;
    w.Inventory[cut].secondSource = static_cast<std::int16_t>(surfaceWithA);
    w.Inventory[cut].derivedKind = kIntersectExplicit;
    EXPECT_TRUE(w.ComputeIntersectionCurve(cut));
    w.AddGraphLabel();

    AddMarkedPoint(w.Inventory[kCurve].marks, 3, {0, 0, 0, 0}, 2, "Punkt"); // a tool's mark
}

// The quotient's and the power's poles, the systems' default ranges and the trajectory reach
// far beyond the other entries, which the fitted scene shrinks to a few pixels. Fixes the box
// of every entry reaching beyond the cube of the given half edge at that cube, by the box
// dialog, and fits the scene again, as a user narrows the picture down.
void FixFarBoxes(TPlot3Win& w, int halfEdge) {
    const Real r = halfEdge;
    const std::string lo = std::to_string(-halfEdge), hi = std::to_string(halfEdge);
    for (int i = 0; i <= w.Inventory.LastIndex; ++i) {
        const PlotItem& e = w.Inventory[i];
        if (std::min({e.boxMin.x, e.boxMin.y, e.boxMin.z}) >= -r &&
            std::max({e.boxMax.x, e.boxMax.y, e.boxMax.z}) <= r)
            continue;
        testseam::ScriptNextDialog([&](TDialog& d) {
            for (int k = 0; k < 6; ++k)
                testseam::TypeText(d, kIde1 + k, k % 2 ? hi : lo);
            if (!testseam::IsChecked(d, kIdx2))
                testseam::Click(d, kIdx2);
            testseam::Click(d, IDOK);
        });
        w.EditBox(i);
        EXPECT_EQ(testseam::PendingScripts(), 0u) << i;
    }
    EXPECT_TRUE(w.RouteCommand(kCmFitScene));
}

TEST_F(Reopen3DTest, EveryEntryKindComesBackWithTheSamePicture) {
    LookAtTheBoxOfThree(*w_);
    FillEveryKind(*w_);
    std::vector<int> types, kinds;
    for (int i = 0; i <= w_->Inventory.LastIndex; ++i) {
        types.push_back(w_->Inventory[i].type);
        if (w_->Inventory[i].derivedKind > 0)
            kinds.push_back(w_->Inventory[i].derivedKind);
    }
    for (auto* list : {&types, &kinds}) {
        std::sort(list->begin(), list->end());
        list->erase(std::unique(list->begin(), list->end()), list->end());
    }
    EXPECT_EQ(types, (std::vector<int>{215, 301, 302, 303, 304, 305, 306, 308, 309, 310, 312, 315,
                                       316, 317}));
    EXPECT_EQ(kinds, (std::vector<int>{42, 43, 45, 47, 71, 76, 77, 78, 79, 80, 94, 99, 109, 142,
                                       143, 150, 151, 180}));
    // The boxes of the entries as a change of a parameter computes them.
    w_->RecomputeBoxes();
    const auto before = PaintedPicture(*w_);
    const auto reopened = SavedAndReopened("alle.qv3");
    ASSERT_TRUE(reopened);
    EXPECT_EQ(DifferingPixels(PaintedPicture(*reopened), before), 0);
    // The same narrowing in both windows draws the entries near the origin large.
    for (TPlot3Win* w : {w_.get(), reopened.get()})
        FixFarBoxes(*w, 3);
    const auto narrowed = PaintedPicture(*w_);
    // Most entries draw over many pixels there: the comparison sees what they draw.
    EXPECT_GT(
        std::count_if(narrowed.begin(), narrowed.end(), [](COLORREF c) { return c != kWhite; }),
        15000);
    EXPECT_EQ(DifferingPixels(PaintedPicture(*reopened), narrowed), 0);
    // Drawing leaves the last point of a point entry in its fields: compared once both drew;
    // reading marks an implicit surface as read from a file.
    w_->Inventory[kImplicit].arrowOption = 1;
    ExpectSameInventory(*w_, *reopened);
}

// What the window shows, pixel by pixel.
std::vector<COLORREF> ShownPicture(TPlot3Win& w) {
    TClientDC dc(w);
    std::vector<COLORREF> pixels;
    for (int y = 0; y < kCanvasHeight; ++y)
        for (int x = 0; x < kCanvasWidth; ++x)
            pixels.push_back(dc.GetPixel(x, y));
    return pixels;
}

// The example surface over [-1, 1]^2, then the window's first parametric surface, the unit
// sphere, drawn slowly under it: the lines near the sphere's top are tested against the
// surface. The picture drawn as the sphere is added is the picture of the saved document
// reopened.
TEST_F(Reopen3DTest, ASlowSphereAddedUnderASurfaceComesBackWithTheSamePicture) {
    testseam::ScriptNextDialog([](TDialog& d) {
        for (const auto& [field, text] : {std::pair{21, "-1"}, {23, "1"}, {22, "-1"}, {24, "1"}})
            testseam::TypeText(d, kIdeEquaBase + field, text);
        testseam::Click(d, IDOK);
    });
    ASSERT_TRUE(w_->RouteCommand(kCmNew3Explicit));
    testseam::ScriptNextDialog([](TDialog& d) {
        for (const int field : {16, 17}) // its mesh
            testseam::TypeText(d, kIdeEquaBase + field, "12");
        testseam::Click(d, kIdxEquaBase + 4); // "Schnell zeichnen" off
        testseam::Click(d, IDOK);
    });
    ASSERT_TRUE(w_->RouteCommand(kCmNew3Parametric));
    ASSERT_EQ(w_->Inventory.LastIndex, 1);
    ASSERT_NE(w_->Inventory[1].arrowOption, 0); // drawn slowly
    const auto added = ShownPicture(*w_);
    const auto reopened = SavedAndReopened("kugel.qv3");
    ASSERT_TRUE(reopened);
    reopened->InvalidateLayer(kGraphLayer);
    {
        TClientDC dc(*reopened);
        reopened->DrawPicture(dc);
    }
    EXPECT_EQ(DifferingPixels(ShownPicture(*reopened), added), 0);
}

} // namespace
