// The services the 3-D window shares with the 2-D one, chosen from its menu: the shared tool
// dialogs, the time windows of space trajectories, the trajectory trace and the settings of the
// menu "Extras", each on a window holding a surface, a space curve, points and a solved system.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "base/Cp1252.h"
#include "framework/textwin/NoteWin.h"
#include "graphcore/Plot11Win.h"
#include "platform/Controls.h"
#include "platform/DC.h"
#include "platform/RichEdit.h"
#include "resources/Ids.h"
#include "resources/Resources.h"
#include "tests/drivers/TestSeam.h"
#include "tests/plot3d/Paint3DScene.h"
#include "tests/plot3d/Plot3Window.h"
#include "tools/DataWin.h"
#include "tools/LineIntDlg.h"
#include "tools/TableWin.h"
#include "tools/TimeWin.h"
#include "tools/TrajTraceDlg.h"

namespace {

using testseam::Click;
using testseam::TypeText;

int EquationField(int k) {
    return kIdeEquaBase + k;
}

// The 3-D window as the launcher makes it, with its notes window.
class TNotedPlot3Win : public TTestPlot3Win {
public:
    TNotedPlot3Win() { HasNotes = true; }
};

class Plot3SharedTools : public DrawingWindowTest<TNotedPlot3Win> {
protected:
    void SetUp() override {
        DrawingWindowTest::SetUp();
        // The window registers the shared tools once per program; a suite run before this one
        // may have taken the trajectory trace away again.
        RegisterTrajectoryTrace();
    }
    // A new entry from the menu "Gleichung": the fields typed, then OK in the equation dialog
    // and in any box dialog that follows.
    void Add(UINT command, const std::vector<std::pair<int, std::string>>& fields = {}) {
        testseam::ScriptNextDialog([fields](TDialog& d) {
            for (const auto& [id, text] : fields)
                TypeText(d, id, text);
            Click(d, IDOK);
        });
        testseam::ScriptNextDialog([](TDialog& d) { Click(d, IDOK); });
        const int before = w_->Inventory.LastIndex;
        ASSERT_TRUE(testseam::ChooseMenuItem(*w_, command));
        testseam::ClearScripts();
        ASSERT_EQ(w_->Inventory.LastIndex, before + 1) << command;
    }
    // Explicit surface 0, space curve 1, point 2, the helix system x' = -y, y' = x, z' = 1 as
    // entry 3 with the solution from (1, 0, 0) over t in [0, 6], and point 4.
    void Scene() {
        Add(kCmNew3Explicit);
        Add(kCmNew3Curve);
        Add(kCmNew3Point);
        Add(kCmNew3System,
            {{EquationField(11), "-y"}, {EquationField(12), "x"}, {EquationField(13), "1"}});
        Add(kCmNew3Point);
        Solve();
        w_->UpdateMenuState(false);
    }
    // "DGL Kurve ...": the solution of the system from (1, 0, 0) forward over 6 time units.
    void Solve() {
        ASSERT_TRUE(testseam::ChooseMenuItem(*w_, kCmIvpSystem));
        ASSERT_NE(w_->OdeCurveDialog, nullptr);
        TDialog& d = *w_->OdeCurveDialog;
        for (const auto& [id, text] :
             {std::pair{kIde1, "1"}, {kIde2, "0"}, {kIde3, "0"}, {kIde6, "0"}, {kIde7, "6"}})
            TypeText(d, id, text);
        ASSERT_TRUE(Click(d, kIdr1));
        if (!testseam::IsChecked(d, kIdx1)) {
            ASSERT_TRUE(Click(d, kIdx1));
        }
        ASSERT_TRUE(Click(d, kIdbApply));
        PumpWaitingMessages();
        ASSERT_EQ(w_->Inventory[kSystem].attached.size(), 1u);
    }
    static constexpr int kSystem = 3;
};

// Answers the input dialog of the command with the text; the messages shown.
std::vector<std::string> Answer(TNotedPlot3Win& w, UINT command, const char* text) {
    testseam::ClearMessageBoxes();
    testseam::ScriptNextDialog([text](TDialog& d) {
        TypeText(d, kIde1, text);
        Click(d, IDOK);
    });
    EXPECT_TRUE(testseam::ChooseMenuItem(w, command));
    std::vector<std::string> shown;
    for (const auto& m : testseam::MessageBoxes())
        shown.push_back(Cp1252ToUtf8(m.text));
    return shown;
}

// The lines of a graph list of a tool dialog.
std::vector<std::string> ListedGraphs(TDialog& d, int id = kIdlGraph1) {
    std::vector<std::string> names;
    auto* list = dynamic_cast<TComboBox*>(d.GetDlgItem(id));
    for (int i = 0; list && i < list->GetCount(); ++i)
        names.push_back(Cp1252ToUtf8(list->GetString(i)));
    return names;
}

// The commands the window shares with the 2-D one that need graphs to work on, and the ones
// that are always there.
constexpr UINT kToolsNeedingGraphs[] = {kCmArcLength,    kCmPointSequence,   kCmCombinations,
                                        kCmLineIntegral, kCmDistance,        kCmCheckData,
                                        kCmTable,        kCmTraceTrajectory, kCmShowInventory};
constexpr UINT kAlwaysOffered[] = {
    kCmPointList,           kCmTimeWindowFirst,   kCmTimeWindowFirst + 1,
    kCmTimeWindowFirst + 2, kCmTimeWindowLast,    kCmFlash,
    kCmFlashInterval,       kCmPointSize,         kCmZeroVectorTolerance,
    kCmLoopTolerance,       kCmFlatness,          kCmCriticalAngle,
    kCmInventoryText,       kCmHiddenLineTests,   kCmNextGraphBlack,
    kCmInventorySize,       kCmParserHelp,        kCmUserFunctions,
    kCmTogglePoints,        kCmToggleLabels,      kCmParameterAll,
    kCmParamsAsValues,      kCmSliderSteps,       kCmLinkSliders,
    kCmUseDefaults,         kCmThickPrint,        kCmMouseText,
    kCmMouseCoordinates,    kCmMousePastePicture, kCmMouseTerms};

TEST_F(Plot3SharedTools, TheSharedCommandsAreOfferedWhenTheirGraphsExist) {
    for (const UINT id : kAlwaysOffered)
        EXPECT_TRUE(testseam::MenuItem(*w_, id).enabled) << "empty window: " << id;
    for (const UINT id : kToolsNeedingGraphs)
        EXPECT_FALSE(testseam::MenuItem(*w_, id).enabled) << "empty window: " << id;
    Scene();
    for (const UINT id : kAlwaysOffered)
        EXPECT_TRUE(testseam::MenuItem(*w_, id).enabled) << id;
    for (const UINT id : kToolsNeedingGraphs)
        EXPECT_TRUE(testseam::MenuItem(*w_, id).enabled) << id;
    // The distance needs two points.
    w_->Inventory.LastIndex = 3;
    w_->UpdateMenuState(false);
    EXPECT_FALSE(testseam::MenuItem(*w_, kCmDistance).enabled);
}

TEST_F(Plot3SharedTools, TolerancesAreAskedAndApplyToTheSpaceView) {
    struct Case {
        UINT command;
        const char* text;
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        {kCmLoopTolerance, "2", {}},
        {kCmLoopTolerance, "-1", {"positiver Wert?"}},
        {kCmZeroVectorTolerance, "0.5", {}},
        {kCmZeroVectorTolerance, "2*(", {"Klammern nicht paarweise"}},
        {kCmFlatness, "250", {}},
        {kCmFlatness, "0", {"unverständlich"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Answer(*w_, c.command, c.text), c.messages) << c.command << " " << c.text;
    EXPECT_EQ(w_->LoopTolerance, 2);
    EXPECT_EQ(w_->ZeroVectorTolerance, 0.5L);
    EXPECT_NEAR(double(w_->FlatnessFactor), 0.25, 1e-15);
    // In world units of the projected view.
    EXPECT_NEAR(double(w_->LoopToleranceWorld), double(2 * w_->PixelWidth), 1e-15);
    EXPECT_NEAR(double(w_->ZeroVectorWorld), double(0.5L * w_->PixelWidth), 1e-15);
    const bool critical = testseam::MenuItem(*w_, kCmCriticalAngle).checked;
    ASSERT_TRUE(testseam::ChooseMenuItem(*w_, kCmCriticalAngle));
    EXPECT_NE(testseam::MenuItem(*w_, kCmCriticalAngle).checked, critical);
}

// Some pixel within a pixel of the time window's point (t, v) has the colour.
bool InkedAt(TTimeWin& time, Real t, Real v, COLORREF colour) {
    TClientDC dc(time);
    const int x = time.XToPixel(t), y = time.YToPixel(v);
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (dc.GetPixel(x + dx, y + dy) == colour)
                return true;
    return false;
}

constexpr std::int16_t kSolutionColour = 12;
constexpr std::size_t kAxesSlot = 3;

// The helix from (1, 0, 0): its x, y and z at t.
using Component = Real (*)(Real t);
constexpr Component kHelix[] = {[](Real t) { return std::cos(t); },
                                [](Real t) { return std::sin(t); }, [](Real t) { return t; }};
// Times where each component keeps 3 pixels or more off the axes of its window.
constexpr Real kTimes[3][4] = {
    {0.5L, 2.5L, 3.5L, 5.5L}, {1.0L, 2.0L, 4.0L, 5.0L}, {1.0L, 2.0L, 4.0L, 5.0L}};

TEST_F(Plot3SharedTools, TheTimeWindowsOfASpaceTrajectoryShowItsComponents) {
    Scene();
    // A colour of its own, told apart from the axes the time windows show near the solution.
    PlotSubRec& run = w_->Inventory[kSystem].attached.front();
    run.pen.colourIndex = kSolutionColour;
    for (int kind = 0; kind < 4; ++kind) {
        ASSERT_TRUE(testseam::MenuItem(*w_, kCmTimeWindowFirst + kind).enabled) << kind;
        ASSERT_TRUE(testseam::ChooseMenuItem(*w_, kCmTimeWindowFirst + kind));
        PumpWaitingMessages();
        TTimeWin* time = w_->TimeWindows[static_cast<std::size_t>(kind)];
        ASSERT_NE(time, nullptr);
        time->UpdateWindow();
        const COLORREF ink = time->GetColour(run.pen.colourIndex);
        ASSERT_NE(ink, time->GetColour(time->ColourSlots[kAxesSlot]));
        // x(t), y(t) and z(t) each show their component, xyz(t) all three.
        for (int k = 0; k < 3; ++k) {
            if (kind != 3 && k != kind)
                continue;
            for (const Real t : kTimes[k])
                EXPECT_TRUE(InkedAt(*time, t, kHelix[k](t), ink))
                    << kind << ": " << k << " at " << t;
            EXPECT_FALSE(InkedAt(*time, -2, kHelix[k](-2), ink)) << kind << " before the start";
            EXPECT_FALSE(InkedAt(*time, 8, kHelix[k](8), ink)) << kind << " after the end";
        }
    }
    // "Hilfe" of a time window: the 3-D window's "Extras" help, at the time windows.
    TTimeWin& time = *w_->TimeWindows[0];
    ASSERT_TRUE(testseam::ChooseMenuItem(time, kCmHelp));
    const RawResource* misc = FindRawResource("QV3MISCH");
    ASSERT_NE(misc, nullptr);
    EXPECT_EQ(time.HelpWindow->Edit->GetText(), misc->bytes.substr(0, misc->bytes.find("???")));
    EXPECT_EQ(time.HelpWindow->SearchText, "Zeitfenster");
    EXPECT_TRUE(time.Axes.axesShown);
}

TEST_F(Plot3SharedTools, ATimeWindowOpenedBeforeTheSceneShowsTheWholeSolution) {
    // Opened in the empty window, the x(t) window keeps the empty scene's box 0..2 as its
    // vertical range; the solutions added later leave that box in y and z at t = 2.
    ASSERT_TRUE(testseam::ChooseMenuItem(*w_, kCmTimeWindowFirst));
    PumpWaitingMessages();
    TTimeWin& time = *w_->TimeWindows[0];
    ASSERT_EQ(time.View.viewBox.yMin, 0);
    ASSERT_EQ(time.View.viewBox.yMax, 2);
    Add(kCmNew3System,
        {{EquationField(11), "0"}, {EquationField(12), "1"}, {EquationField(13), "1"}});
    w_->TrajectoryDelay = 0;
    // Drawn, then followed step by step: x stays at its start value x0 over the whole run.
    for (const auto& [follow, x0] : {std::pair{0, 1.0L}, std::pair{1, 1.5L}}) {
        w_->Follow = static_cast<std::int16_t>(follow);
        ASSERT_EQ(w_->DrawNewTrajectory(0, {x0, 0, 0}, 0, 1, 6, 1), 0);
        const COLORREF ink = time.GetColour(w_->Inventory[0].attached.front().pen.colourIndex);
        for (const Real t : {0.5L, 1.5L, 3.0L, 4.5L, 5.5L})
            EXPECT_TRUE(InkedAt(time, t, x0, ink)) << follow << " at " << t;
        EXPECT_FALSE(InkedAt(time, 7, x0, ink)) << follow << " after the end";
    }
}

TEST_F(Plot3SharedTools, ArcLengthDistanceAndLineIntegralOfSpaceGraphs) {
    Add(kCmNew3Curve); // cos(7t), sin(7t), t
    Add(kCmNew3Point,
        {{EquationField(11), "1"}, {EquationField(12), "2"}, {EquationField(13), "3"}});
    Add(kCmNew3Point,
        {{EquationField(11), "4"}, {EquationField(12), "6"}, {EquationField(13), "15"}});
    Add(kCmNew3System,
        {{EquationField(11), "-y"}, {EquationField(12), "x"}, {EquationField(13), "1"}});
    w_->UpdateMenuState(false);

    // The helix has speed sqrt(50) everywhere.
    ASSERT_TRUE(testseam::ChooseMenuItem(*w_, kCmArcLength));
    auto* arc = dynamic_cast<TDialog*>(w_->SharedToolWindow(SharedTool::ArcLength));
    ASSERT_NE(arc, nullptr);
    TypeText(*arc, kIde1, "0");
    TypeText(*arc, kIde2, "1");
    TypeText(*arc, kIde3, "200");
    ASSERT_TRUE(Click(*arc, kIdbIntervalCompute));
    EXPECT_EQ(testseam::TextOf(*arc, kIdtIntervalResult), "7.07107"); // sqrt(50)

    // |(4, 6, 15) - (1, 2, 3)| = 13.
    ASSERT_TRUE(testseam::ChooseMenuItem(*w_, kCmDistance));
    auto* dist = dynamic_cast<TDialog*>(w_->SharedToolWindow(SharedTool::Distance));
    ASSERT_NE(dist, nullptr);
    testseam::Select(*dist, kIdlGraph1, 0);
    testseam::Select(*dist, kIdlGraph2, 1);
    ASSERT_TRUE(Click(*dist, kIdbApply));
    EXPECT_EQ(testseam::TextOf(*dist, kIdt1), "13.00000");

    // Along the helix the field (-y, x, 1) gives F . r' = 7 + 1 = 8.
    ASSERT_TRUE(testseam::ChooseMenuItem(*w_, kCmLineIntegral));
    auto* line = dynamic_cast<TDialog*>(w_->SharedToolWindow(SharedTool::LineIntegral));
    ASSERT_NE(line, nullptr);
    TypeText(*line, kIde1, "0");
    TypeText(*line, kIde2, "1");
    TypeText(*line, kIde3, "200");
    ASSERT_TRUE(Click(*line, kIdbIntervalCompute));
    EXPECT_EQ(testseam::TextOf(*line, kIdtIntervalResult), "8.00000");
    ASSERT_TRUE(testseam::ChooseMenuItem(*w_, kCmCheckData));
    auto* data = dynamic_cast<TDataWin*>(w_->SharedToolWindow(SharedTool::CheckData));
    ASSERT_NE(data, nullptr);
    // "Daten prüfen": the rows the two integrals left, newest first.
    EXPECT_EQ(Cp1252ToUtf8(data->Edit->GetText()),
              "(links,rechts,Wert,Teilung) = (0.00000,1.00000,8.00000,200.00000)\r\n"
              "Bogenlänge = (0.00000,1.00000,7.07107,200.00000)\r\n");
}

TEST_F(Plot3SharedTools, FlashShowsASpaceSolutionAsPointsAtEachInterval) {
    // x' = 1 from (-20, 0, 0): at time t the solution is at (t - 20, 0, 0).
    Add(kCmNew3System,
        {{EquationField(11), "1"}, {EquationField(12), "0"}, {EquationField(13), "0"}});
    ASSERT_TRUE(testseam::ChooseMenuItem(*w_, kCmFlash));
    EXPECT_TRUE(testseam::MenuItem(*w_, kCmFlash).checked);
    EXPECT_EQ(Answer(*w_, kCmFlashInterval, "0"), std::vector<std::string>{"positiver Wert?"});
    EXPECT_EQ(Answer(*w_, kCmFlashInterval, "2*5"), std::vector<std::string>{});
    EXPECT_EQ(w_->FlashInterval, 10);
    EXPECT_EQ(Answer(*w_, kCmPointSize, "40000"), std::vector<std::string>{"jenseits der Grenzen"});
    EXPECT_EQ(Answer(*w_, kCmPointSize, "3"), std::vector<std::string>{});
    EXPECT_EQ(w_->PointSize, 3);
    ASSERT_EQ(w_->DrawNewTrajectory(0, {-20, 0, 0}, 0, 1, 40, 1), 0);
    const COLORREF ink = w_->GetColour(w_->Inventory[0].attached.front().pen.colourIndex);
    TClientDC dc(*w_);
    // A flash is a ring of the dot radius round its point.
    const int radius = w_->GraphPenWidth;
    ASSERT_GE(radius, 2);
    const auto inked = [&](Real x, int r) {
        const TPoint at = ExpectedPixel3D(w_->Observer, w_->BoxCentre, w_->View, {x, 0, 0});
        for (int dx = -r; dx <= r; ++dx)
            for (int dy = -r; dy <= r; ++dy)
                if (dc.GetPixel(at.x + dx, at.y + dy) == ink)
                    return true;
        return false;
    };
    for (const Real x : {-10.0L, 0.0L, 10.0L}) {
        EXPECT_TRUE(inked(x, radius + 1)) << "a flash at x = " << x;
        EXPECT_FALSE(inked(x + 5, 1)) << "nothing between two flashes at x = " << x + 5;
    }
}

// The point lies on the helix from (1, 0, 0) at time t: on the unit circle at height t, turned
// by t, within what the integrator's steps leave of radius and phase.
void ExpectOnHelix(const Point3& p, Real t) {
    EXPECT_NEAR(double(p.z), double(t), 1e-4) << t;
    EXPECT_NEAR(double(std::hypot(p.x, p.y)), 1, 0.02) << t;
    const Real turn = std::remainder(std::atan2(p.y, p.x) - t, 2 * std::numbers::pi_v<Real>);
    EXPECT_NEAR(double(turn), 0, 0.1) << t;
}

// The rows of a value table after its header, as numbers.
std::vector<std::vector<Real>> TableRows(const std::string& text) {
    std::vector<std::vector<Real>> rows;
    std::istringstream lines(text);
    std::string line;
    std::getline(lines, line); // the header
    while (std::getline(lines, line)) {
        std::istringstream cells(line);
        std::vector<Real> row;
        for (Real v = 0; cells >> v;)
            row.push_back(v);
        rows.push_back(row);
    }
    return rows;
}

TEST_F(Plot3SharedTools, TheValueTableListsTheWholeSolutionAndTheSpaceCurve) {
    Scene(); // the helix starts below the surface z = sin(r²)/r², hidden from the observer
    w_->NumberFormat.decimals = 4;
    ASSERT_TRUE(testseam::ChooseMenuItem(*w_, kCmTable));
    TTableWin& table = *w_->TableWindow;
    const auto shown = [&] { return Cp1252ToUtf8(table.Edit->GetText()); };
    const auto next = [&] { ASSERT_TRUE(testseam::ChooseMenuItem(table, kCmNextDataEntry)); };
    EXPECT_NE(shown().find("x \\ y"), std::string::npos); // the surface's heights
    next();
    EXPECT_EQ(Cp1252ToUtf8(table.GetCaption()), "Wertetabelle [x = cos(7t); y = sin(7t); z = t]");
    const auto curve = TableRows(shown());
    ASSERT_EQ(curve.size(), 51u); // 50 steps over 0..2 pi
    for (const auto& row : curve) {
        ASSERT_EQ(row.size(), 4u);
        EXPECT_NEAR(double(row[1]), std::cos(7 * double(row[0])), 2e-3) << row[0];
        EXPECT_NEAR(double(row[2]), std::sin(7 * double(row[0])), 2e-3) << row[0];
    }
    next();
    EXPECT_EQ(shown(), "keine Tabelle für diesen Eintrag"); // the point
    next();
    // Every point of the solution from t = 0 to 6, the hidden ones too: on the unit circle at
    // height t, turned by t (up to the integrator's phase error).
    const auto solution = TableRows(shown());
    ASSERT_GE(solution.size(), 10u);
    EXPECT_EQ(solution.front()[0], 0);
    EXPECT_EQ(solution.back()[0], 6);
    Real before = 0;
    for (const auto& row : solution) {
        ASSERT_EQ(row.size(), 4u);
        EXPECT_LT(row[0] - before, 0.5L) << "no gap before t = " << row[0];
        before = row[0];
        ExpectOnHelix({row[1], row[2], row[3]}, row[0]);
    }
}

// The lines of a table, each cut into cells of the width.
std::vector<std::vector<std::string>> Cells(const std::string& text, std::size_t width) {
    std::vector<std::vector<std::string>> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        std::vector<std::string> cells;
        for (std::size_t at = 0; at < line.size(); at += width)
            cells.push_back(line.substr(at, width));
        lines.push_back(cells);
    }
    return lines;
}

TEST_F(Plot3SharedTools, TheValueTableOfASurfaceListsItsHeightsOverItsMesh) {
    Add(kCmNew3Explicit, {{EquationField(13), "y-1/x"}});
    Add(kCmNew3Cylindrical, {{EquationField(13), "rcos(t)"}});
    struct Case {
        const char* corner;
        Real lo1, hi1;
        int rows;
        Real lo2, hi2;
        int columns;
        Real (*height)(Real, Real); // NaN where the surface has no value
    };
    const Case cases[] = {
        {"x \\ y", -1, 1, 4, 0, 3, 3,
         [](Real x, Real y) {
             return x == 0 ? std::numeric_limits<Real>::quiet_NaN() : y - 1 / x;
         }},
        {"r \\ t", 0, 2, 2, 0, 3, 6, [](Real r, Real t) { return r * std::cos(t); }},
    };
    for (int k = 0; k < 2; ++k) {
        PlotItem& e = w_->Inventory[k];
        const Case& c = cases[k];
        e.rangeMin1 = c.lo1;
        e.rangeMax1 = c.hi1;
        e.rangeMin2 = c.lo2;
        e.rangeMax2 = c.hi2;
        e.meshDivisions1 = static_cast<std::int16_t>(c.rows);
        e.meshDivisions2 = static_cast<std::int16_t>(c.columns);
    }
    w_->NumberFormat.decimals = 4;
    w_->UpdateMenuState(false);
    ASSERT_TRUE(testseam::ChooseMenuItem(*w_, kCmTable));
    TTableWin& table = *w_->TableWindow;
    const std::size_t width = std::size_t(table.NumberFormat.fieldWidth);
    ASSERT_EQ(width, 9u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.corner);
        const auto lines = Cells(Cp1252ToUtf8(table.Edit->GetText()), width);
        ASSERT_EQ(lines.size(), std::size_t(c.rows + 2));
        ASSERT_EQ(lines[0].size(), std::size_t(c.columns + 2));
        EXPECT_EQ(lines[0][0], std::string(width - 5, ' ') + c.corner);
        for (int j = 0; j <= c.columns; ++j)
            EXPECT_NEAR(std::stod(lines[0][j + 1]), double(c.lo2 + (c.hi2 - c.lo2) * j / c.columns),
                        1e-4);
        for (int i = 0; i <= c.rows; ++i) {
            const auto& row = lines[std::size_t(i + 1)];
            ASSERT_EQ(row.size(), std::size_t(c.columns + 2));
            const Real u = c.lo1 + (c.hi1 - c.lo1) * i / c.rows;
            EXPECT_NEAR(std::stod(row[0]), double(u), 1e-4);
            for (int j = 0; j <= c.columns; ++j) {
                const Real z = c.height(u, c.lo2 + (c.hi2 - c.lo2) * j / c.columns);
                if (std::isnan(z))
                    EXPECT_EQ(row[j + 1], "nicht def") << u;
                else
                    EXPECT_NEAR(std::stod(row[j + 1]), double(z), 1e-4) << u << " " << j;
            }
        }
        ASSERT_TRUE(testseam::ChooseMenuItem(table, kCmNextDataEntry));
    }
}

TEST_F(Plot3SharedTools, InventoryTextTrajectoryTraceAndTheListsOfTheTools) {
    Scene();
    ASSERT_TRUE(testseam::ChooseMenuItem(*w_, kCmInventoryText));
    EXPECT_EQ(Cp1252ToUtf8(w_->NotesWindow->TextBuffer),
              "z = sin(xx+yy)/(xx+yy)\r\nx = cos(7t); y = sin(7t); z = t\r\n"
              "(x;y;z) = (2.54;pi/3;pi/4)\r\nx' = -y; y' = x; z' = 1\r\n"
              "(x;y;z) = (2.54;pi/3;pi/4)\r\n");
    EXPECT_TRUE(w_->NotesWindow->IsWindowVisible());

    // "Kurvenverlauf": the point of the solution at the typed t, on the helix.
    ASSERT_TRUE(testseam::ChooseMenuItem(*w_, kCmTraceTrajectory));
    auto* trace = dynamic_cast<TTraceTrajDlg*>(w_->TraceTrajDialog);
    ASSERT_NE(trace, nullptr);
    TypeText(*trace, kIde1, "2");
    testseam::PressKey(*trace, VK_RETURN);
    EXPECT_EQ(trace->Cursor.t, 2);
    ExpectOnHelix({trace->Cursor.x, trace->Cursor.y, trace->Cursor.z}, 2);

    // Each tool lists the graphs it works on.
    struct Case {
        UINT command;
        SharedTool tool;
        const char* caption;
        std::vector<std::string> graphs;
    };
    const Case cases[] = {
        {kCmCombinations,
         SharedTool::Combinations,
         "Kombinationen",
         {"z = sin(xx+yy)/(xx+yy)", "x = cos(7t); y = sin(7t); z = t", "x' = -y; y' = x; z' = 1"}},
        {kCmPointSequence,
         SharedTool::PointSequence,
         "Punktfolge zeichnen",
         {"x = cos(7t); y = sin(7t); z = t"}},
        {kCmPointList, SharedTool::PointList, "Punkte [Unbenannt1.qv3]", {}},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(testseam::ChooseMenuItem(*w_, c.command)) << c.caption;
        auto* d = dynamic_cast<TDialog*>(w_->SharedToolWindow(c.tool));
        ASSERT_NE(d, nullptr) << c.caption;
        EXPECT_TRUE(d->IsWindowVisible()) << c.caption;
        EXPECT_EQ(Cp1252ToUtf8(d->GetCaption()), c.caption);
        if (!c.graphs.empty()) {
            EXPECT_EQ(ListedGraphs(*d), c.graphs) << c.caption;
        }
    }
}

TEST_F(Plot3SharedTools, TheFluxDialogListsAFieldAddedWhileItWasClosed) {
    Add(kCmNew3Parametric);
    ASSERT_TRUE(testseam::ChooseMenuItem(*w_, kCmFluxIntegral));
    auto* flux = dynamic_cast<TFluxDlg*>(w_->FluxIntegralDialog);
    ASSERT_NE(flux, nullptr);
    EXPECT_TRUE(ListedGraphs(*flux).empty()) << "no field yet";
    EXPECT_EQ(ListedGraphs(*flux, kIdlGraph2).size(), 1u);
    ASSERT_TRUE(Click(*flux, IDCANCEL)); // "Schließen"

    Add(kCmNew3System,
        {{EquationField(11), "x"}, {EquationField(12), "y"}, {EquationField(13), "z"}});
    ASSERT_TRUE(testseam::ChooseMenuItem(*w_, kCmFluxIntegral));
    ASSERT_EQ(w_->FluxIntegralDialog, flux);
    EXPECT_TRUE(flux->IsWindowVisible());
    EXPECT_EQ(ListedGraphs(*flux), std::vector<std::string>{"x' = x; y' = y; z' = z"});
    testseam::ClearMessageBoxes();
    ASSERT_TRUE(Click(*flux, kIdbIntervalCompute)); // "Wert ="
    EXPECT_TRUE(testseam::MessageBoxes().empty()) << "no \"Auswahl treffen\"";
    EXPECT_EQ(testseam::TextOf(*flux, kIdtIntervalResult), w_->FormatValue(flux->Value));
}

TEST_F(Plot3SharedTools, APointSequenceMarksTheSpaceCurveAtTheTypedValues) {
    Add(kCmNew3Curve); // cos(7t), sin(7t), t over 0..2 pi
    ASSERT_TRUE(testseam::ChooseMenuItem(*w_, kCmPointSequence));
    auto* d = dynamic_cast<TDialog*>(w_->SharedToolWindow(SharedTool::PointSequence));
    ASSERT_NE(d, nullptr);
    TypeText(*d, kIde1, "1 3 5");
    TypeText(*d, kIde2, "3");
    ASSERT_TRUE(Click(*d, kIdbApply));
    ASSERT_EQ(w_->Inventory.LastIndex, 1);
    const PlotItem& marks = w_->Inventory[1];
    EXPECT_EQ(marks.type, 215);
    // The marks take the curve's colour: the curve is hidden to tell them apart.
    w_->Inventory[0].visible = 0;
    w_->InvalidateGraphs();
    w_->UpdateWindow();
    TClientDC dc(*w_);
    const COLORREF ink = w_->GetColour(marks.pen.colourIndex);
    const auto inkedNear = [&](const Point3& p) {
        const TPoint at = ExpectedPixel3D(w_->Observer, w_->BoxCentre, w_->View, p);
        int n = 0;
        for (int dx = -4; dx <= 4; ++dx)
            for (int dy = -4; dy <= 4; ++dy)
                n += dc.GetPixel(at.x + dx, at.y + dy) == ink;
        return n;
    };
    for (const Real t : {1.0L, 3.0L, 5.0L})
        EXPECT_GT(inkedNear({std::cos(7 * t), std::sin(7 * t), t}), 0) << "a mark at t = " << t;
    EXPECT_EQ(inkedNear({std::cos(14.0L), std::sin(14.0L), 2}), 0) << "none at t = 2";
}

TEST_F(Plot3SharedTools, CombinationsOfTwoSurfacesGiveTheirSum) {
    Add(kCmNew3Explicit, {{EquationField(13), "x*x"}});
    Add(kCmNew3Explicit, {{EquationField(13), "y"}});
    ASSERT_TRUE(testseam::ChooseMenuItem(*w_, kCmCombinations));
    auto* d = dynamic_cast<TDialog*>(w_->SharedToolWindow(SharedTool::Combinations));
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(testseam::Select(*d, kIdlGraph1, 0));
    ASSERT_TRUE(testseam::Select(*d, kIdlGraph2, 1));
    ASSERT_TRUE(Click(*d, kIdbCombinePlus));
    ASSERT_EQ(w_->Inventory.LastIndex, 2);
    const PlotItem& sum = w_->Inventory[2];
    EXPECT_EQ(sum.type, 301);
    ASSERT_FALSE(sum.points.empty());
    for (const Point3& p : sum.points)
        EXPECT_NEAR(double(p.z), double(p.x * p.x + p.y), 1e-12) << p.x << " " << p.y;
    EXPECT_TRUE(testseam::MessageBoxes().empty());
}

} // namespace
