// The life of a 3-D window as a user walks it: the launcher's F3 opens it on the empty scene, a
// document is saved through the menu, the window closed, and the document opened again from the
// program's command line with the same entries, settings and picture; a document whose meshes
// overrun the node cache is refused; "Neu" empties the window but keeps the observer.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "base/Cp1252.h"
#include "formula/NodeCodes.h"
#include "framework/graphbase/ColWin.h"
#include "plot3d/Plot3Win.h"
#include "resources/Ids.h"
#include "resources/Resources.h"
#include "tests/drivers/TestSeam.h"
#include "tests/framework/ProgramRun.h"
#include "tests/plot2d/MainRoadPicture.h"

namespace {

// What the inventory holds, as the user reads it in the inventory and equation dialogs.
struct EntrySeen {
    std::uint16_t type;
    std::vector<std::string> texts;
    std::int16_t rows;
    std::int16_t columns;
    Real from1, to1, from2, to2;
    std::int16_t colour;

    friend bool operator==(const EntrySeen&, const EntrySeen&) = default;
};

std::vector<EntrySeen> InventoryOf(const TPlotWin& w) {
    std::vector<EntrySeen> seen;
    for (int i = 0; i <= w.Inventory.LastIndex; ++i) {
        const PlotItem& e = w.Inventory[i];
        seen.push_back({e.type,
                        {e.texts.begin(), e.texts.end()},
                        e.meshDivisions1,
                        e.meshDivisions2,
                        e.rangeMin1,
                        e.rangeMax1,
                        e.rangeMin2,
                        e.rangeMax2,
                        e.pen.colourIndex});
    }
    return seen;
}

// The view settings a document carries.
struct SceneSeen {
    Point3 observer, boxMin, boxMax;
    std::uint8_t cubic, boxVisible;
    bool axes;

    friend bool operator==(const SceneSeen&, const SceneSeen&) = default;
};

SceneSeen SceneOf(const TPlotWin& w) {
    return {w.Observer, w.BoxMin, w.BoxMax, w.Cubic, w.BoxVisible, w.Axes.axesShown};
}

class Plot3Lifecycle : public ProgramRunTest {
protected:
    // The program with the 3-D kind.
    void StartProgram(std::vector<const char*> args) {
        WindowKinds kinds;
        kinds.plot3d = [](TWindow& parent, const std::string& title) -> std::unique_ptr<TZEBWin> {
            return std::make_unique<TPlot3Win>(&parent, title.c_str());
        };
        ProgramRunTest::StartProgram(kinds, std::move(args));
    }
    TPlot3Win* OnlyWindow() { return ProgramRunTest::OnlyWindow<TPlot3Win>(); }
    TPlot3Win* OpenWithF3() {
        testseam::PostKey(*frame_, VK_F3);
        return OnlyWindow();
    }
    // Saves the window's document through "Speichern unter ...", closes the window and ends
    // the program.
    void SaveAndClose(TPlot3Win& w, const std::string& path) {
        testseam::AnswerNextChooser(true, path);
        ASSERT_TRUE(testseam::ChooseMenuItem(w, kCmSaveAs));
        ASSERT_TRUE(testseam::ClickCloseBox(w));
        ASSERT_TRUE(PumpUntil([&] { return frame_->OpenWindows().empty(); }));
        EndProgram();
    }

    // A surface entry put in as its equation dialog leaves it: the type, its three formulas,
    // its ranges and mesh divisions; compiled, listed and drawn at the next paint.
    static void AddSurface(TPlot3Win& w, std::uint16_t type, const std::vector<std::string>& texts,
                           std::int16_t rows, std::int16_t columns) {
        const int i = w.Inventory.LastIndex + 1;
        w.AppendGraph(type, -2, 2);
        PlotItem& e = w.Inventory[i];
        for (std::size_t k = 0; k < texts.size(); ++k)
            e.SetText(static_cast<int>(k), texts[k]);
        e.rangeMin2 = -3, e.rangeMax2 = 3;
        e.meshDivisions1 = rows, e.meshDivisions2 = columns;
        w.Inventory.LastIndex = static_cast<std::int16_t>(i);
        w.CompileEntry(i);
        w.FormatInventoryLine(i);
        w.AddGraphLabel();
        w.UpdateMenuState(true);
        w.InvalidateGraphs();
    }
};

TEST_F(Plot3Lifecycle, F3OpensTheEmptySceneWithTheWindowsOwnDefaults) {
    ASSERT_NO_FATAL_FAILURE(StartProgram({}));
    TPlot3Win* w = OpenWithF3();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->SettingsWereRead) << "no qv3.ini yet";
    EXPECT_EQ(w->Inventory.LastIndex, -1);
    EXPECT_EQ(w->MouseMode, kCmMouseCoordinates);
    EXPECT_EQ(w->Observer, (Point3{60, 80, 60}));
    EXPECT_EQ(w->RotationStep, std::numbers::pi_v<Real> / 30);
    EXPECT_EQ(w->PhotoCount, 30);
    EXPECT_EQ(w->HiddenLineDivisions, 12);
    EXPECT_EQ(w->PhotoDelay, 150);
    EXPECT_EQ(w->TrajectoryDelay, 400);
    EXPECT_EQ(w->AnimationSpeed, 1);
    EXPECT_EQ(w->StereoWords, (std::array<std::int16_t, 3>{60, 8, 1}));
    EXPECT_EQ(w->StereoRatio, 0.75L);
    EXPECT_EQ(w->HiddenLines, 1);
    EXPECT_FALSE(testseam::MenuItem(*w, kCmTrip).enabled) << "nothing to fly around";
    EndProgram();
}

TEST_F(Plot3Lifecycle, DocumentSavedAndOpenedAgainFromTheCommandLine) {
    ASSERT_NO_FATAL_FAILURE(StartProgram({}));
    TPlot3Win* w = OpenWithF3();
    ASSERT_NE(w, nullptr);
    AddSurface(*w, 301, {"", "", "sin(x)cos(y)"}, 24, 30);
    AddSurface(*w, 303, {"cos(t)", "sin(t)", "u"}, 12, 8);
    w->Observer = {30, -40, 25};
    w->BoxMin = {-2, -3, -1};
    w->BoxMax = {2, 3, 1};
    w->Cubic = 1;
    w->BoxVisible = 1;
    w->Axes.axesShown = true;
    w->FileLoaded(); // centre, scales and projection of the scene box set above
    w->InvalidateGraphs();
    w->UpdateWindow();
    const std::vector<EntrySeen> inventory = InventoryOf(*w);
    const SceneSeen scene = SceneOf(*w);
    const Picture drawn = TakePicture(*w);

    const std::string path = Path("Sattel und Spirale.qv3");
    ASSERT_NO_FATAL_FAILURE(SaveAndClose(*w, path));
    EXPECT_TRUE(std::filesystem::exists(PathFromText(path)));
    EXPECT_TRUE(Messages().empty()) << Messages()[0];

    ASSERT_NO_FATAL_FAILURE(StartProgram({path.c_str()}));
    TPlot3Win* again = OnlyWindow();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(Cp1252ToUtf8(again->GetCaption()), "Sattel und Spirale.qv3");
    EXPECT_EQ(InventoryOf(*again), inventory);
    EXPECT_EQ(SceneOf(*again), scene);
    EXPECT_EQ(DifferingPixels(TakePicture(*again), drawn), 0u);
    EXPECT_TRUE(Messages().empty());
    EndProgram();
}

TEST_F(Plot3Lifecycle, DocumentWhoseMeshesOverrunTheNodeCacheIsRefused) {
    struct Case {
        std::int16_t rows, columns;
        bool opens;
        std::int16_t cylinderMode = 0; // a surface of revolution as a stack of cylinders
    };
    // (rows + 1) x (columns + 1) nodes against the 6000 of the cache; a stack of n cylinders
    // has up to 2n + 2 rows of nodes.
    const Case cases[] = {{59, 99, true},    {60, 99, false},   {77, 76, false},
                          {300, 300, false}, {40, 70, true, 1}, {50, 70, false, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.rows) + " x " + std::to_string(c.columns));
        testseam::ClearMessageBoxes();
        ASSERT_NO_FATAL_FAILURE(StartProgram({}));
        TPlot3Win* w = OpenWithF3();
        ASSERT_NE(w, nullptr);
        AddSurface(*w, 301, {"", "", "x*y"}, 10, 10);
        if (c.cylinderMode == 0) {
            AddSurface(*w, 302, {"r", "t", "r^2"}, c.rows, c.columns);
        } else {
            AddSurface(*w, 307, {"t", "t^2"}, c.rows, c.columns);
            w->Inventory[1].typeMode = c.cylinderMode;
        }
        const std::string path =
            Path("Netz " + std::to_string(c.rows) + " " + std::to_string(c.columns) + ".qv3");
        ASSERT_NO_FATAL_FAILURE(SaveAndClose(*w, path));

        ASSERT_NO_FATAL_FAILURE(StartProgram({path.c_str()}));
        if (c.opens) {
            TPlot3Win* again = OnlyWindow();
            ASSERT_NE(again, nullptr);
            EXPECT_EQ(again->Inventory.LastIndex, 1);
            EXPECT_TRUE(Messages().empty());
        } else {
            // The window said why and went: no empty window stays for the name.
            EXPECT_TRUE(frame_->OpenWindows().empty());
            ASSERT_EQ(Messages().size(), 1u);
            EXPECT_EQ(Messages()[0], "zu viele Netzpunkte (höchstens 6000)");
        }
        EndProgram();
    }
}

TEST_F(Plot3Lifecycle, OpeningATooFineDocumentKeepsTheWindowsOwn) {
    ASSERT_NO_FATAL_FAILURE(StartProgram({}));
    TPlot3Win* w = OpenWithF3();
    ASSERT_NE(w, nullptr);
    AddSurface(*w, 301, {"", "", "x^2-y^2"}, 200, 200);
    const std::string path = Path("zu fein.qv3");
    testseam::AnswerNextChooser(true, path);
    ASSERT_TRUE(testseam::ChooseMenuItem(*w, kCmSaveAs));
    AddSurface(*w, 301, {"", "", "x+y"}, 20, 20);
    const std::vector<EntrySeen> own = InventoryOf(*w);
    w->Modified = false;

    testseam::AnswerNextChooser(true, path);
    ASSERT_TRUE(testseam::ChooseMenuItem(*w, kCmOpen));
    EXPECT_EQ(InventoryOf(*w), own);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0], "zu viele Netzpunkte (höchstens 6000)");
    EndProgram();
}

TEST_F(Plot3Lifecycle, NewEmptiesTheDocumentButKeepsObserverAndSettings) {
    ASSERT_NO_FATAL_FAILURE(StartProgram({}));
    TPlot3Win* w = OpenWithF3();
    ASSERT_NE(w, nullptr);
    AddSurface(*w, 301, {"", "", "x*y"}, 10, 10);
    w->Observer = {5, 6, 7};
    w->PhotoCount = 44;
    w->Axes.axesShown = true;
    w->SetVar(kVarE - kVarAt, 3);
    w->Modified = false;
    ASSERT_TRUE(testseam::ChooseMenuItem(*w, kCmFileNew));
    EXPECT_EQ(w->Inventory.LastIndex, -1);
    EXPECT_EQ(w->Observer, (Point3{5, 6, 7}));
    EXPECT_EQ(w->PhotoCount, 44);
    EXPECT_FALSE(w->Axes.axesShown);
    EXPECT_EQ(w->GetVarComplex(kVarE - kVarAt).re, std::numbers::e_v<Real>);
    EndProgram();
}

TEST_F(Plot3Lifecycle, FrenetColourCommandEditsColourSlot9) {
    ASSERT_NO_FATAL_FAILURE(StartProgram({}));
    TPlot3Win* w = OpenWithF3();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(testseam::ChooseMenuItem(*w, kCmColourSlotFirst + 6));
    ASSERT_TRUE(w->ColourWindowOpen());
    EXPECT_EQ(w->ColourWindow->Slot, &w->ColourSlots[9]);
    EXPECT_EQ(Cp1252ToUtf8(std::string(LoadStringRes(w->ColourWindow->CaptionId))), "Frenet");
    EndProgram();
}

} // namespace
