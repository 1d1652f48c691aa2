// Every dialog field that shows a number in its window's number format shows it whole at 14
// decimals, in every kind of window: the number it holds as the dialog opens, and a number as
// long as such fields hold after typical use. The dialogs are opened by their windows' commands,
// the fields measured in the dialog's own font against the room the field gives its text.
#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/ProgramKinds.h"
#include "graphcore/Plot1Win.h"
#include "platform/Dialog.h"
#include "plot2d/PlotAWin.h"
#include "resources/Ids.h"
#include "tests/app/DocumentKindsTest.h"
#include "tests/drivers/TestSeam.h"
#include "tools/TableWin.h"

namespace {

constexpr int kDecimals = 14;
// As long as the numbers of these fields grow in typical use: a sign and five digits before the
// point (views and ranges of some thousand units, planets far out, large masses).
constexpr std::string_view kLongNumber = "-12345.67890123456789";

// How a dialog is opened in its window.
using Opener = std::function<void(TZEBWin&)>;

Opener Command(UINT id) {
    return [id](TZEBWin& w) { EXPECT_TRUE(testseam::ChooseMenuItem(w, id)) << id; };
}

// The number fields of a dialog, how it is opened, and the buttons pressed in turn before they
// are measured, so that result fields hold their numbers.
struct NumberFields {
    std::string_view templateName;
    Opener open;
    std::vector<int> fields;
    std::vector<int> press = {};
};

constexpr int Equa(int k) {
    return kIdeEquaBase + k;
}

TDialog* ShownDialog(TWindow& window, std::string_view templateName) {
    for (TWindow* child : window.Children())
        if (auto* d = dynamic_cast<TDialog*>(child);
            d && d->TemplateName() == templateName && d->IsWindowVisible())
            return d;
    return nullptr;
}

void Leave(TDialog& d) {
    if (!testseam::Click(d, IDCANCEL))
        testseam::PressKey(d, VK_ESCAPE);
}

// What keeps a field from showing a text whole; empty when it fits.
std::string Cut(std::string_view text, const testseam::TextRoom& room) {
    if (room.Fits())
        return {};
    return " \"" + std::string(text) + "\" needs " + std::to_string(room.neededWidth) + " x " +
           std::to_string(room.neededHeight) + " of " + std::to_string(room.width) + " x " +
           std::to_string(room.height) + " pixels;";
}

// The text with each of its numbers as long as kLongNumber; kLongNumber for an empty text.
std::string WithLongNumbers(const std::string& text) {
    static const std::regex number("-?[0-9]+\\.[0-9]+");
    return text.empty() ? std::string(kLongNumber)
                        : std::regex_replace(text, number, std::string(kLongNumber));
}

// Each number field shows its text whole, and with long numbers in it.
void ExpectWhole(TDialog& d, const std::vector<int>& fields) {
    for (int id : fields) {
        ASSERT_TRUE(testseam::IsVisible(d, id)) << "field " << id;
        const std::string text = testseam::TextOf(d, id);
        const std::string longer = WithLongNumbers(text);
        const std::string cut = Cut(text, testseam::RoomForText(d, id)) +
                                Cut(longer, testseam::RoomForText(d, id, longer));
        EXPECT_EQ(cut, "") << "field " << id;
    }
}

// The program's window kinds with the tools they register, keeping no settings.
class NumberFieldsTest : public DocumentKindsTest {
protected:
    NumberFieldsTest() : DocumentKindsTest("qvnumberfields", Quiet(ProgramWindowKinds())) {}
    // The window the launcher's command opens.
    TZEBWin& Opened(UINT command) {
        TZEBWin* w = Open(command);
        if (!w)
            throw std::runtime_error("no window for command " + std::to_string(command));
        return *w;
    }
    // The same with its numbers at 14 decimals.
    TZEBWin& OpenAtFourteenDecimals(UINT command) {
        TZEBWin& w = Opened(command);
        SetDecimals(w);
        return w;
    }
    // New entries, each with its dialog's own formulas.
    static void Enter(TZEBWin& w, std::initializer_list<UINT> commands) {
        const int before = dynamic_cast<TPlotWin&>(w).Inventory.LastIndex;
        for (UINT command : commands) {
            testseam::ScriptNextDialog([](TDialog& d) { testseam::Click(d, IDOK); });
            EXPECT_TRUE(testseam::ChooseMenuItem(w, command));
            PumpWaitingMessages();
        }
        ASSERT_EQ(dynamic_cast<TPlotWin&>(w).Inventory.LastIndex,
                  before + static_cast<int>(commands.size()));
    }
    // The button of the dialog the command opens, pressed; the dialog closed again.
    static void Press(TZEBWin& w, UINT command, std::string_view templateName, int button) {
        ASSERT_TRUE(testseam::ChooseMenuItem(w, command));
        PumpWaitingMessages();
        TDialog* d = ShownDialog(w, templateName);
        ASSERT_NE(d, nullptr) << templateName;
        EXPECT_TRUE(testseam::Click(*d, button));
        PumpWaitingMessages();
        Leave(*d);
        PumpWaitingMessages();
    }
    // The decimals set as a user sets them, through the window's number-format dialog.
    static void SetDecimals(TZEBWin& w) {
        testseam::ScriptNextDialog([](TDialog& d) {
            testseam::TypeText(d, kIde1, std::to_string(kDecimals));
            testseam::Click(d, IDOK);
        });
        EXPECT_TRUE(testseam::ChooseMenuItem(w, kCmNumberFormat));
        PumpWaitingMessages();
        EXPECT_EQ(w.NumberFormat.decimals, kDecimals);
    }
    // Opens the dialog and checks it: a modal one while it is open, then left; a modeless one
    // once the command returned, then closed.
    static void Check(TZEBWin& w, const NumberFields& f) {
        SCOPED_TRACE(std::string(f.templateName));
        int seen = 0;
        const auto check = [&](TDialog& d) {
            for (int button : f.press) {
                EXPECT_TRUE(testseam::Click(d, button)) << button;
                PumpWaitingMessages();
            }
            ExpectWhole(d, f.fields);
            ++seen;
        };
        testseam::ScriptNextDialog([&](TDialog& d) {
            if (d.TemplateName() == f.templateName)
                check(d);
            Leave(d);
        });
        f.open(w);
        PumpWaitingMessages();
        if (testseam::PendingScripts() > 0) {
            testseam::ClearScripts();
            if (TDialog* d = ShownDialog(w, f.templateName)) {
                check(*d);
                Leave(*d);
                PumpWaitingMessages();
            }
        }
        EXPECT_EQ(seen, 1) << "shown";
    }
    static void CheckAll(TZEBWin& w, const std::vector<NumberFields>& table) {
        for (const NumberFields& f : table)
            Check(w, f);
    }
};

// The inventory dialog's button for the entry on the line.
Opener FromInventory(int line, int button) {
    return [line, button](TZEBWin& w) {
        EXPECT_TRUE(testseam::ChooseMenuItem(w, kCmShowInventory));
        PumpWaitingMessages();
        TDialog* inventory = ShownDialog(w, "INVENT");
        ASSERT_NE(inventory, nullptr);
        EXPECT_TRUE(testseam::Select(*inventory, kIdlInventory, line));
        EXPECT_TRUE(testseam::Click(*inventory, button));
    };
}

// The parameters of the value table of the entry on the inventory's line.
Opener TableParameters(int line) {
    return [line](TZEBWin& w) {
        FromInventory(line, kIdbTable)(w);
        PumpWaitingMessages();
        TTableWin* table = dynamic_cast<TPlot1Win&>(w).TableWindow;
        ASSERT_NE(table, nullptr);
        EXPECT_TRUE(testseam::ChooseMenuItem(*table, kCmTableParameters));
    };
}

const std::vector<int> kViewFields{kIde1, kIde2, kIde3, kIde4, kIde5, kIde6, kIde7};
// The box's or the axes' low and high x, y and z.
const std::vector<int> kSixExtents{kIde1, kIde2, kIde3, kIde4, kIde5, kIde6};
const std::vector<int> kCentreFields{kIde5, kIde6, kIde7};

TEST_F(NumberFieldsTest, Plot2D) {
    TZEBWin& w = OpenAtFourteenDecimals(kCmPlot2d);
    CheckAll(w, {
                    {"VIEWALL", Command(kCmView), kViewFields},
                    {"ONEINPUT", Command(kCmZoomFactor), {kIde1}},
                    {"ONEINPUT", Command(kCmLoopTolerance), {kIde1}},
                    {"TPARAM", Command(kCmParameterFirst), {kIde1}},
                    {"SPARAM", Command(kCmParameterFirst + 1), {kIde1}},
                    {"PARAMS", Command(kCmParameterAll), {kIde1}},
                    {"EQUA201", Command(kCmNewExplicit), {Equa(21), Equa(23)}},
                    {"EQUA203", Command(kCmNewParametric), {Equa(21), Equa(23), Equa(34)}},
                    {"EQUA202", Command(kCmNewPolar), {Equa(21), Equa(23)}},
                });
    // The graphs the tools work on, entered with the dialogs' own formulas: y = f(x) twice, a
    // polar and a parametric curve, dy/dt, dy/dx, a recursion, two points and an implicit curve.
    Enter(w, {kCmNewExplicit, kCmNewExplicit, kCmNewPolar, kCmNewParametric, kCmNewSystem,
              kCmNewDydx, kCmNewRecursion, kCmNewPoint, kCmNewPoint, kCmNewImplicit});
    // A trajectory of the system, an antiderivative and a roulette.
    Press(w, kCmIvpSystem, "IVP10", kIdbApply);
    Press(w, kCmRiemannOne, "RIEM", kIdbAntiderivative);
    Press(w, kCmRoulettes, "ROUL", kIdbApply);
    CheckAll(
        w,
        {
            {"TRACE", Command(kCmTrace), {kIde1, kIdt2, kIdt3}, {kIdx2}},
            {"ZEROS", Command(kCmZeros), {kIdt1}, {kIdbSearchNext}},
            {"EXTREMES", Command(kCmExtremes), {kIdt1}, {kIdbSearchNext}},
            {"INTER", Command(kCmIntersections), {kIdt1}, {kIdbSearchNext}},
            {"RIEM",
             Command(kCmRiemannOne),
             {kIde1, kIde2, kIdtRiemannLeft, kIdtRiemannMidpoint, kIdtRiemannRight,
              kIdtRiemannTrapezoid, kIdtIntervalResult, kIdtRiemannRandom},
             {kIdbIntervalCompute}},
            {"RIEM", Command(kCmRiemannTwo), {kIde1, kIde2}, {kIdbIntervalCompute}},
            {"AREA",
             Command(kCmSectorArea),
             {kIde1, kIde2, kIdtIntervalResult},
             {kIdbIntervalCompute}},
            {"REVOLVE",
             Command(kCmVolumeOfRevolution),
             {kIde1, kIde2, kIde4, kIde5, kIde6, kIdtIntervalResult},
             {kIdbIntervalCompute}},
            {"REVOLVE",
             Command(kCmSurfaceOfRevolution),
             {kIde1, kIde2, kIde4, kIde5, kIde6, kIdtIntervalResult},
             {kIdbIntervalCompute}},
            {"SURFREV", Command(kCmCurveRotate), {kIde1, kIde2, kIde7, kIde8, kIde4, kIde5, kIde6}},
            {"ARCLEN",
             Command(kCmArcLength),
             {kIde1, kIde2, kIdtIntervalResult},
             {kIdbIntervalCompute}},
            {"IVP10", Command(kCmIvpSystem), {kIde1, kIde2, kIde6}},
            {"IVP11", Command(kCmIvpDydx), {kIde1, kIde2, kIdeIvpStep}},
            {"IVP12", Command(kCmIvpSequence), {kIde1, kIde2}},
            {"RIEM4",
             Command(kCmLineIntegral),
             {kIde1, kIde2, kIdtIntervalResult},
             {kIdbIntervalCompute}},
            {"VOLTWO",
             Command(kCmVolumeTwo),
             {kIde1, kIde2, kIdtIntervalResult},
             {kIdbIntervalCompute}},
            {"SECTION", Command(kCmSectionSolid), {kIde2, kIde3, kIdt1}, {kIdbSectionVolume}},
            {"DIST", Command(kCmDistance), {kIdt1}, {kIdbApply}},
            {"SHADE", Command(kCmShade), {kIde1, kIde2}},
            {"FAM", FromInventory(0, kIdbFamily), {kIde1, kIde2}},
            {"WEB", FromInventory(0, kIdbKindTool), {kIde1}},
            {"TABLELOHI", TableParameters(0), {kIde1, kIde2}},
            {"TRACETRAJ", Command(kCmTraceTrajectory), {kIde1, kIdt2}},
            {"CENTROID", Command(kCmRegions), {kIdt1}, {kIdbToLess, kIdr1, kIdbApply}},
            {"EQUA206", FromInventory(10, kIdbEdit), {Equa(21), Equa(23)}},
            {"EQUA207",
             FromInventory(11, kIdbEdit),
             {Equa(21), Equa(23), Equa(34), Equa(35), Equa(36)}},
        });
    // The polynomial through points, edited in its own mode: its attributes, and the exact
    // coordinates of a point that the right button adds.
    ASSERT_TRUE(testseam::ChooseMenuItem(w, kCmNewPolynomial));
    ASSERT_TRUE(testseam::ChooseMenuItem(w, kCmPolyCoordinates));
    const TPoint inside{w.GetClientRect().Width() / 3, w.GetClientRect().Height() / 3};
    CheckAll(w, {
                    {"EQUA213", Command(kCmPolyAttributes), {Equa(21), Equa(23)}},
                    {"LAGPT",
                     [inside](TZEBWin& w) {
                         testseam::PostMouse(w, WM_RBUTTONDOWN, inside);
                         testseam::PostMouse(w, WM_RBUTTONUP, inside);
                     },
                     {kIde1, kIde2}},
                });
    EXPECT_TRUE(testseam::ChooseMenuItem(w, kCmPolyAccept));
    // The surface of revolution the rotation dialog draws in its own 3-D window.
    Press(w, kCmCurveRotate, "SURFREV", kIdbApply);
    TZEBWin* solids = dynamic_cast<TPlotAWin&>(w).RevolutionWindow;
    ASSERT_NE(solids, nullptr);
    SetDecimals(*solids);
    CheckAll(*solids, {
                          {"EQUA307",
                           FromInventory(0, kIdbEdit),
                           {Equa(21), Equa(22), Equa(23), Equa(24), Equa(34), Equa(35), Equa(36)}},
                      });
}

TEST_F(NumberFieldsTest, Plot3D) {
    TZEBWin& w = OpenAtFourteenDecimals(kCmPlot3d);
    const std::vector<int> ranges{Equa(21), Equa(22), Equa(23), Equa(24)};
    CheckAll(w, {
                    {"ONEINPUT", Command(kCmZoomFactor), {kIde1}},
                    {"ONEINPUT", Command(kCmTurnAngle), {kIde1}},
                    {"AXLEN", Command(kCmSetAxisLength), kSixExtents},
                    {"SETOBS", Command(kCmViewerCoordinates), {kIde1, kIde2, kIde3}},
                    {"PARAMS", Command(kCmParameterAll), {kIde1}},
                    {"EQUA301", Command(kCmNew3Explicit), ranges},
                    {"EQUA302", Command(kCmNew3Cylindrical), ranges},
                    {"EQUA303", Command(kCmNew3Parametric), ranges},
                    {"EQUA316", Command(kCmNew3Spherical), ranges},
                    {"EQUA304", Command(kCmNew3Curve), {Equa(21), Equa(23), Equa(34)}},
                    {"EQUA306", Command(kCmNew3Tube), ranges},
                    {"EQUA315", Command(kCmNew3Plane), ranges},
                });
    // A surface, a space curve, two points, a system, a recursion and a parametric surface for
    // the tools, and a trajectory of the system.
    Enter(w, {kCmNew3Explicit, kCmNew3Curve, kCmNew3Point, kCmNew3Point, kCmNew3System,
              kCmNew3Recursion, kCmNew3Parametric});
    Press(w, kCmIvpSystem, "IVP10", kIdbApply);
    CheckAll(
        w,
        {
            {"RIEM3", Command(kCmDoubleIntegral), {kIde1, kIde2, kIde4, kIde5, kIdt1}, {kIdbApply}},
            {"RIEM3", Command(kCmSurfaceArea), {kIde1, kIde2, kIde4, kIde5, kIdt1}, {kIdbApply}},
            {"RIEM4", Command(kCmFluxIntegral), {kIde1, kIde2, kIde4, kIde5}},
            {"ARCLEN",
             Command(kCmArcLength),
             {kIde1, kIde2, kIdtIntervalResult},
             {kIdbIntervalCompute}},
            {"RIEM4", Command(kCmLineIntegral), {kIde1, kIde2}},
            {"TRACE3", Command(kCmTrace), {kIde1, kIdt2, kIdt3}, {kIdx2}},
            {"INTER", Command(kCmIntersections), {kIdt1}, {kIdbSearchNext}},
            {"SLICER", Command(kCmSlices), {kIde1, kIde2}},
            {"IVP10", Command(kCmIvpSystem), {kIde1, kIde2, kIde3, kIde6}},
            {"IVP12", Command(kCmIvpSequence), {kIde1, kIde2, kIde3}},
            {"DIST", Command(kCmDistance), {kIdt1}, {kIdbApply}},
            {"RDS", Command(kCmStereogram), {kIde4}},
            {"AUTOBOXA", FromInventory(0, kIdbKindTool), kSixExtents},
            {"LEVELS", FromInventory(0, kIdbSwapDerive), {kIde1, kIde3, kIde4}},
            {"TABLELOHI", TableParameters(1), {kIde1, kIde2}},
            {"TRACETRAJ", Command(kCmTraceTrajectory), {kIde1, kIdt2}},
        });
}

TEST_F(NumberFieldsTest, Planets) {
    TZEBWin& w = Opened(kCmPlanets);
    EXPECT_EQ(w.NumberFormat.decimals, kDecimals) << "as the window starts";
    CheckAll(w, {
                    {"VIEWALL", Command(kCmView), kViewFields},
                    {"ONEINPUT", Command(kCmZoomFactor), {kIde1}},
                    {"EQUA219",
                     FromInventory(0, kIdbEdit),
                     {kIdeBodyX, kIdeBodyY, kIdeBodyVx, kIdeBodyVy, kIdeBodyMass, kIdeDuration,
                      kIdeGravity}},
                });
}

TEST_F(NumberFieldsTest, Mapper) {
    TZEBWin& w = OpenAtFourteenDecimals(kCmMapXy);
    CheckAll(w, {
                    {"VIEWCEN", Command(kCmView), kCentreFields},
                    {"MAPGRID", Command(kCmMapGrid), {kIde1, kIde2, kIde4, kIde5}},
                });
}

TEST_F(NumberFieldsTest, Quiz) {
    TZEBWin& w = OpenAtFourteenDecimals(kCmQuiz);
    CheckAll(w, {
                    {"VIEWCEN", Command(kCmView), kCentreFields},
                });
}

} // namespace
