// New 3-D entries from the menu "Gleichung" through the real equation dialog: what each command
// offers, that cancel leaves nothing behind, what OK keeps, the box dialog that follows the
// implicit surface, the ODE system and the recursion, and the meridian.
#include <array>
#include <numbers>
#include <string>

#include "base/Cp1252.h"
#include "formula/NodeCodes.h"
#include "formula/VarTable.h"
#include "plot3d/PointCacheLimit.h"
#include "resources/Ids.h"
#include "tests/drivers/TestSeam.h"
#include "tests/plot3d/Paint3DScene.h"
#include "tests/plot3d/Plot3Window.h"

namespace {

// Half a turn in radians as a Real, so that the exact comparisons with the ranges below lose no
// digits to a double constant.
constexpr Real kHalfTurn = std::numbers::pi_v<Real>;
// Slot of t in the variable table: the node code of t less the base kVarAt. EvaluateAt takes such
// a slot, not the node code.
constexpr unsigned kSlotT = kVarT - kVarAt;

// Id of a control of the equation dialog, counted from its base. The same number serves different
// purposes by type: E(16) shows the seventh text of a segment ("0.577") but takes the row count of
// an explicit surface.
int E(int k) {
    return kIdeEquaBase + k;
}

// The new entry as it stood while its equation dialog was open, and what the dialog showed.
struct Shown {
    // Converted from code page 1252 to UTF-8, so that umlauts compare equal to the literals of
    // this source.
    std::string caption;
    std::string field; // the field the case names
    std::uint16_t type = 0;
    Real low = 0, high = 0, low2 = 0, high2 = 0;
    std::int16_t rows = 0, columns = 0;
    // The formula texts in the order of the entry's slots: for a surface z = f(x;y) the formula is
    // the third, index 2, for an implicit one the fifth, index 4.
    std::array<std::string, 7> texts;
    Point3 boxMin, boxMax;
    bool twoSided = false;
    // Colour indices, not RGB values; GetColour turns an index into the colour on the screen.
    std::uint16_t side1 = 0, side2 = 0;
    // The grid's colour index, the pen's colour index and the entry's type choice, which for a
    // point is its coordinate kind.
    std::int16_t grid = 0, colour = 0, system = 0;
};

// Fixture for the commands: a script is queued first, then the command is routed, and the script
// runs inside the dialog that the command opens. What a test wants to know about an entry it
// cancels must therefore be copied within the script.
class NewEquation3D : public Plot3WindowTest {
protected:
    // Runs the command; its dialog is answered with the button after noting what it shows.
    Shown Run(UINT command, int button, int field = E(11)) {
        // Filled through the lambda's reference while the command runs; it keeps its zero values
        // if no dialog opens.
        Shown s;
        testseam::ScriptNextDialog([&](TDialog& d) {
            // The entry already stands last in the inventory while its dialog is open, even if it
            // is cancelled afterwards.
            const PlotItem& e = w_->Inventory[w_->Inventory.LastIndex];
            s.caption = Cp1252ToUtf8(d.GetCaption());
            s.field = testseam::TextOf(d, field);
            s.type = e.type;
            s.low = e.rangeMin1;
            s.high = e.rangeMax1;
            s.low2 = e.rangeMin2;
            s.high2 = e.rangeMax2;
            s.rows = e.meshDivisions1;
            s.columns = e.meshDivisions2;
            s.texts = e.texts;
            s.boxMin = e.boxMin;
            s.boxMax = e.boxMax;
            s.twoSided = e.checkOption != 0;
            s.side1 = e.surfaceColour;
            s.side2 = e.surfaceColour2;
            s.grid = e.gridColour;
            s.colour = e.pen.colourIndex;
            s.system = e.typeChoice;
            // Pressed last: cancel takes the entry out of the inventory, so everything read
            // through e has to be copied before.
            testseam::Click(d, button);
        });
        // One script is queued, so OK suits just the commands without a second dialog; the
        // implicit surface, the system and the recursion would need another script for their box.
        EXPECT_TRUE(w_->RouteCommand(command));
        // A script still waiting means that no dialog opened, and it would answer a dialog of a
        // later command.
        EXPECT_EQ(testseam::PendingScripts(), 0u) << command;
        return s;
    }
    bool Enabled(UINT command) { return w_->QueryCommand(command).IsEnabled(); }
    // The value of the entry's component tree k at t.
    Real At(int i, int k, Real t) {
        // Stays 0 when the evaluation fails; the failure is then reported by the expectation, not
        // by the value.
        Real v = 0;
        EXPECT_TRUE(w_->EvaluateAt(w_->Inventory[i].trees[static_cast<std::size_t>(k)].get(),
                                   kSlotT, t, v));
        return v;
    }
};

// Each command is cancelled, so every case starts from an empty inventory and may expect the same
// colour. The table gives the complete preset, including ranges and texts the type leaves at 0 to
// 1 or empty.
TEST_F(NewEquation3D, EachCommandOffersItsExampleAndCancelLeavesNothing) {
    const Real turn = 2 * kHalfTurn;
    // Smaller in size than pi by about 0.00001, so the range is not symmetric. Over 36 divisions
    // node 18 lies at (pi - 3.14158265358979) / 2, about 0.000005, instead of 0, where
    // sin(xx+yy)/(xx+yy) would be 0/0.
    const Real xLow = -3.14158265358979L;
    struct Case {
        UINT command;
        std::uint16_t type;
        const char* caption;
        int field;
        const char* fieldText;
        Real low, high, low2, high2;
        std::int16_t rows, columns;
        std::array<const char*, 7> texts;
    };
    // Limits are compared exactly, without a tolerance: a fraction such as 1.2L needs its suffix,
    // since a double 1.2 differs from it wherever Real is the wider type.
    const Case cases[] = {
        {kCmNew3Explicit,
         301,
         "z = f(x;y)",
         E(13),
         "sin(xx+yy)/(xx+yy)",
         xLow,
         kHalfTurn,
         xLow,
         kHalfTurn,
         36,
         36,
         {"", "", "sin(xx+yy)/(xx+yy)", "", "", "", ""}},
        {kCmNew3Cylindrical,
         302,
         "z = f(r;t)",
         E(13),
         "rrrcos(3t)/(1+rrrr)",
         0,
         1.2L,
         0,
         turn,
         36,
         70,
         {"", "", "rrrcos(3t)/(1+rrrr)", "", "", "", ""}},
        {kCmNew3Parametric,
         303,
         "Oberfläche x(t,u) , y(t,u) , z(t,u)",
         E(12),
         "sin(u)sin(t)",
         0,
         turn,
         0,
         kHalfTurn,
         36,
         36,
         {"sin(u)cos(t)", "sin(u)sin(t)", "cos(u)", "", "", "", ""}},
        {kCmNew3Spherical,
         316,
         "Oberfläche r = f(t,u)",
         E(14),
         "1.0+0.25sin(3u)",
         0,
         turn,
         0,
         kHalfTurn,
         36,
         36,
         {"", "", "", "1.0+0.25sin(3u)", "", "", ""}},
        {kCmNew3Curve,
         304,
         "Kurve x(t) , y(t) , z(t)",
         E(13),
         "t",
         0,
         turn,
         0,
         1,
         36,
         36,
         {"cos(7t)", "sin(7t)", "t", "", "", "", ""}},
        {kCmNew3Implicit,
         305,
         "Implizite Fläche",
         E(18),
         "xx+yy+zz=4",
         0,
         1,
         0,
         1,
         36,
         36,
         {"", "", "", "", "xx+yy+zz=4", "", ""}},
        {kCmNew3Tube,
         306,
         "Röhre um (x;y;z)",
         E(14),
         "0.3",
         0,
         turn,
         0,
         turn,
         120,
         16,
         {"cos(7t)", "sin(7t)", "t", "0.3", "", "", ""}},
        {kCmNew3Segment,
         308,
         "Strecke von (a;b;c) bis (d;e;f)",
         E(16),
         "0.577",
         0,
         1,
         0,
         1,
         36,
         36,
         {"2.54", "1.732", "2.718", "1.618", "", "3.142", "0.577"}},
        {kCmNew3Plane,
         315,
         "Ebene a(x-k)+b(y-m)+c(z-n)=0",
         E(14),
         "1.618,3.142,1.414",
         -1,
         1,
         -1,
         1,
         36,
         36,
         {"2.54", "1.732", "2.718", "1.618,3.142,1.414", "", "2.0", ""}},
        {kCmNew3Recursion,
         312,
         "Rekursive Folgen",
         E(11),
         "0.96x-0.28y",
         0,
         1,
         0,
         1,
         36,
         36,
         {"0.96x-0.28y", "0.28x+0.96y", "z+0.01", "", "", "", ""}},
        {kCmNew3System,
         310,
         "Differentialgleichung",
         E(13),
         "xy-8z/3",
         0,
         1,
         0,
         1,
         36,
         36,
         {"10y-10x", "28x-y-xz", "xy-8z/3", "", "", "", ""}},
    };
    // Taken before the first command. The graph counter stays 0 through all the cancelled cases,
    // so this one colour holds for each of them.
    const std::int16_t colour = w_->NextGraphColour(0);
    for (const Case& c : cases) {
        const Shown s = Run(c.command, IDCANCEL, c.field);
        EXPECT_EQ(s.caption, c.caption) << c.type;
        EXPECT_EQ(s.field, c.fieldText) << c.type;
        EXPECT_EQ(s.type, c.type);
        EXPECT_EQ(s.low, c.low) << c.type;
        EXPECT_EQ(s.high, c.high) << c.type;
        EXPECT_EQ(s.low2, c.low2) << c.type;
        EXPECT_EQ(s.high2, c.high2) << c.type;
        EXPECT_EQ(s.rows, c.rows) << c.type;
        EXPECT_EQ(s.columns, c.columns) << c.type;
        // A preset has to pass the same limit as typed counts; otherwise OK on the untouched
        // example would be refused.
        EXPECT_TRUE(MeshFitsPointCache(s.rows, s.columns)) << c.type;
        for (std::size_t k = 0; k < s.texts.size(); ++k)
            EXPECT_EQ(s.texts[k], c.texts[k]) << c.type << " text " << k + 1;
        EXPECT_EQ(s.colour, colour) << c.type;
        // Cancel: no entry, no label, and the next command offers the same colour.
        EXPECT_EQ(w_->Inventory.LastIndex, -1) << c.type;
        EXPECT_TRUE(w_->EquationLabels.empty()) << c.type;
        // The counter picks the next colour, so a cancelled command that advanced it would skip a
        // colour.
        EXPECT_EQ(w_->GraphCounter, 0) << c.type;
    }
}

// The presets the table above leaves out. All commands are cancelled here too, so no box dialog
// follows.
TEST_F(NewEquation3D, FurtherPresetsOfBoxesColoursAndGrid) {
    const Shown tube = Run(kCmNew3Tube, IDCANCEL);
    EXPECT_TRUE(tube.twoSided);
    EXPECT_EQ(tube.side1, 6);
    EXPECT_EQ(tube.side2, 11);
    const Shown plane = Run(kCmNew3Plane, IDCANCEL);
    // The plane's grid is offered in the colour of its own pen, whichever colour the counter
    // gives.
    EXPECT_EQ(plane.grid, plane.colour);
    EXPECT_FALSE(plane.twoSided);
    EXPECT_EQ(plane.side1, 5);
    EXPECT_EQ(plane.side2, 22);
    struct Case {
        UINT command;
        Point3 min, max;
    };
    // The explicit surface stands for a type without a box preset of its own: it shows the unit
    // box from 0 to 1.
    const Case boxes[] = {
        {kCmNew3Implicit, {-2.1L, -2.1L, -2.1L}, {2.1L, 2.1L, 2.1L}},
        {kCmNew3System, {-30, -30, -10}, {30, 30, 50}},
        {kCmNew3Recursion, {-30, -30, -10}, {30, 30, 50}},
        {kCmNew3Explicit, {0, 0, 0}, {1, 1, 1}},
    };
    for (const Case& c : boxes) {
        const Shown s = Run(c.command, IDCANCEL);
        EXPECT_EQ(s.boxMin, c.min) << c.command;
        EXPECT_EQ(s.boxMax, c.max) << c.command;
    }
}

TEST_F(NewEquation3D, OkCompilesLabelsAndTakesTheColour) {
    const Shown first = Run(kCmNew3Explicit, IDOK);
    ASSERT_EQ(w_->Inventory.LastIndex, 0);
    const PlotItem& e = w_->Inventory[0];
    EXPECT_EQ(e.type, 301);
    // The compiled tree has the index of its text: the formula for z is text 2, so tree 2.
    EXPECT_TRUE(e.trees[2]);
    EXPECT_FALSE(e.texts[kDisplayText].empty());
    EXPECT_EQ(w_->EquationLabels.size(), 1u);
    EXPECT_EQ(w_->GraphCounter, 1);
    // The accepted entry has colour 0 of the sequence. OK raised the counter to 1, so the curve
    // offered next shows colour 1, even though it is cancelled.
    EXPECT_EQ(first.colour, w_->NextGraphColour(0));
    EXPECT_EQ(Run(kCmNew3Curve, IDCANCEL).colour, w_->NextGraphColour(1));

    // sin(xx+yy)/(xx+yy) has a value at every node of the 36 x 36 mesh: none is the origin.
    ExprNode* z = w_->Inventory[0].trees[2].get();
    // Width of a cell: 36 divisions give 37 nodes, which is why both loops below run up to and
    // including the division count.
    const Real step = (e.rangeMax1 - e.rangeMin1) / e.meshDivisions1;
    for (int i = 0; i <= e.meshDivisions1; ++i)
        for (int j = 0; j <= e.meshDivisions2; ++j) {
            // EvaluateAt sets just one variable, here x, so y must be in its slot beforehand. At
            // node (18, 18) both are about 0.000005 and xx+yy is about 5e-11: tiny, but not 0, so
            // the quotient has a value.
            w_->SetVar(VarTable::kY, e.rangeMin2 + j * step);
            Real v = 0;
            EXPECT_TRUE(w_->EvaluateAt(z, VarTable::kX, e.rangeMin1 + i * step, v))
                << i << " " << j;
        }
}

TEST_F(NewEquation3D, TheExplicitExampleAcceptedInTheDialogIsDrawn) {
    testseam::ScriptNextDialog([](TDialog& d) {
        // Ticked before OK, as the patches take the two side colours tested below from this
        // choice.
        testseam::Click(d, kIdxEquaBase + 2); // "Färben": one colour per side
        testseam::Click(d, IDOK);
    });
    ASSERT_TRUE(w_->RouteCommand(kCmNew3Explicit));
    ASSERT_EQ(w_->Inventory.LastIndex, 0);
    const PlotItem& e = w_->Inventory[0];
    // Both sides' colours count as a hit below, so the test does not depend on which side of a
    // patch faces the observer.
    const COLORREF sides[] = {w_->GetColour(e.surfaceColour), w_->GetColour(e.surfaceColour2)};
    // Points of z = sin(xx+yy)/(xx+yy) on the side facing the observer, where the window put
    // its patches.
    TClientDC dc(*w_);
    // None of the points is the origin, so the division by r2 is defined. For (0.3, 0.4) r2 is
    // 0.25 and z about 0.99; for (1.5, 1.5) r2 is 4.5 and z about -0.22.
    for (const auto& [x, y] : {std::pair{0.3L, 0.4L}, std::pair{2.0L, 2.0L}, std::pair{2.5L, 1.0L},
                               std::pair{1.5L, 1.5L}}) {
        const Real r2 = x * x + y * y;
        // The pixel is computed from the observer, the box centre and the view by the test's own
        // projection, so a wrong placement by the window shows as a wrong colour.
        const TPoint at =
            ExpectedPixel3D(w_->Observer, w_->BoxCentre, w_->View, {x, y, std::sin(r2) / r2});
        const COLORREF seen = dc.GetPixel(at.x, at.y);
        EXPECT_TRUE(seen == sides[0] || seen == sides[1])
            << x << " " << y << ": " << std::hex << seen;
    }
    // A pixel in the corner keeps the background, so the hits above cannot come from a window
    // filled with one side's colour.
    EXPECT_EQ(dc.GetPixel(2, 2), w_->GetColour(w_->ColourSlots[0])); // the background
}

TEST_F(NewEquation3D, ABusyInventoryDialogRefusesANewEntry) {
    w_->SetInventoryEditing(false);
    // The command counts as handled even when it is refused; the refusal shows in the message and
    // the unchanged inventory.
    ASSERT_TRUE(w_->RouteCommand(kCmNew3Explicit));
    EXPECT_EQ(Messages(), std::vector<std::string>{"am Bearbeiten"});
    EXPECT_EQ(w_->Inventory.LastIndex, -1);
    w_->SetInventoryEditing(true);
}

// Two dialogs follow each other: OK in the first keeps the entry, and cancel in the second leaves
// the preset box without removing the entry again.
TEST_F(NewEquation3D, ImplicitOdeAndRecursionShowTheirBoxNextWhoseCancelKeepsThePreset) {
    struct Case {
        UINT command;
        const char* minX;
        const char* maxZ;
        Point3 min, max;
    };
    const Case cases[] = {
        {kCmNew3Implicit, "-2.1", "2.1", {-2.1L, -2.1L, -2.1L}, {2.1L, 2.1L, 2.1L}},
        {kCmNew3System, "-30", "50", {-30, -30, -10}, {30, 30, 50}},
        {kCmNew3Recursion, "-30", "50", {-30, -30, -10}, {30, 30, 50}},
    };
    // Index of the entry expected next. The accepted entries pile up over the cases as 0, 1 and 2.
    int i = -1;
    for (const Case& c : cases) {
        std::string caption, fixedLabel, minX, maxZ;
        bool fixed = false;
        // Scripts are used up in the order they are queued: this one answers the equation dialog,
        // the next one the box dialog.
        testseam::ScriptNextDialog([](TDialog& d) { testseam::Click(d, IDOK); });
        testseam::ScriptNextDialog([&](TDialog& d) {
            caption = Cp1252ToUtf8(d.GetCaption());
            fixedLabel = testseam::TextOf(d, kIdx2);
            fixed = testseam::IsChecked(d, kIdx2);
            minX = testseam::TextOf(d, kIde1);
            maxZ = testseam::TextOf(d, kIde6);
            testseam::Click(d, IDCANCEL);
        });
        ASSERT_TRUE(w_->RouteCommand(c.command));
        ASSERT_EQ(w_->Inventory.LastIndex, ++i);
        EXPECT_EQ(caption, "Maße der Box");
        EXPECT_EQ(fixedLabel, "Sperre Position");
        EXPECT_FALSE(fixed); // not fixed: these types keep the box they are given
        // Compared as numbers, so that the field's number format, such as trailing zeros, does not
        // matter.
        EXPECT_EQ(std::stold(minX), std::stold(c.minX)) << minX;
        EXPECT_EQ(std::stold(maxZ), std::stold(c.maxZ)) << maxZ;
        EXPECT_EQ(w_->Inventory[i].boxMin, c.min);
        EXPECT_EQ(w_->Inventory[i].boxMax, c.max);
        EXPECT_EQ(w_->EquationLabels.size(), static_cast<std::size_t>(i + 1));
    }
}

TEST_F(NewEquation3D, TypedMeshCountsKeepWithinThePointCache) {
    // Nodes are one more than divisions each way: 59 x 99 gives 60 * 100 = 6000 and 1 x 2999 gives
    // 2 * 3000 = 6000, while 60 x 99 gives 6100 and 5999 x 1 gives 12000.
    struct Case {
        const char* rows;
        const char* columns;
    };
    // 60 x 100 nodes fill the cache exactly; one division more overruns it.
    const Case cases[] = {{"59", "99"},  {"60", "99"},  {"100", "100"}, {"5999", "1"},
                          {"1", "2999"}, {"6000", "0"}, {"36", "36"}};
    // Entries accepted so far; the last index must be one less, also after a refused case, which
    // adds nothing.
    int added = 0;
    for (const Case& c : cases) {
        testseam::ClearMessageBoxes();
        testseam::ScriptNextDialog([&](TDialog& d) {
            testseam::TypeText(d, E(16), c.rows);
            testseam::TypeText(d, E(17), c.columns);
            testseam::Click(d, IDOK);
        });
        const bool fits = MeshFitsPointCache(std::stoi(c.rows), std::stoi(c.columns));
        // Queued for refused counts alone: after an accepted case it would be left over and cancel
        // the next case's dialog.
        if (!fits) // the dialog stays open with its error
            testseam::ScriptNextDialog([](TDialog& d) { testseam::Click(d, IDCANCEL); });
        ASSERT_TRUE(w_->RouteCommand(kCmNew3Explicit));
        added += fits ? 1 : 0;
        ASSERT_EQ(w_->Inventory.LastIndex, added - 1) << c.rows << " x " << c.columns;
        if (fits) {
            const PlotItem& e = w_->Inventory[w_->Inventory.LastIndex];
            EXPECT_EQ(e.meshDivisions1, std::stoi(c.rows));
            EXPECT_EQ(e.meshDivisions2, std::stoi(c.columns));
            EXPECT_TRUE(Messages().empty());
        } else {
            EXPECT_EQ(Messages(), std::vector<std::string>{"jenseits der Grenzen"})
                << c.rows << " x " << c.columns;
        }
    }
}

TEST_F(NewEquation3D, PointCommandsTakeTheirCoordinateKindAndTheFirstPointShowsTheAxes) {
    struct Case {
        UINT command;
        std::int16_t system;
        const char* caption;
    };
    // The three commands make the same type 309 with the same texts; they differ in the caption
    // and in the type choice 0, 1 or 2.
    for (const Case c :
         {Case{kCmNew3Point, 0, "Punkt (x;y;z)"}, Case{kCmNew3CylindricalPoint, 1, "Punkt (r;t;z)"},
          Case{kCmNew3SphericalPoint, 2, "Punkt (rho;theta;phi)"}}) {
        const Shown s = Run(c.command, IDCANCEL);
        EXPECT_EQ(s.caption, c.caption) << c.command;
        EXPECT_EQ(s.type, 309) << c.command;
        EXPECT_EQ(s.system, c.system) << c.command;
        EXPECT_EQ(s.texts[0], "2.54");
        EXPECT_EQ(s.texts[1], "pi/3");
        EXPECT_EQ(s.texts[2], "pi/4");
        EXPECT_EQ(w_->Inventory.LastIndex, -1);
    }
    // The cancelled points have not switched the axes on, so the change below comes from the
    // accepted one.
    EXPECT_FALSE(w_->Axes.axesShown);
    Run(kCmNew3Point, IDOK);
    ASSERT_EQ(w_->Inventory.LastIndex, 0);
    EXPECT_TRUE(w_->Axes.axesShown);
}

TEST_F(NewEquation3D, FullInventoryGreysTheNewEntriesAndTheMeridianSaysSo) {
    EXPECT_TRUE(Enabled(kCmNew3Explicit));
    EXPECT_TRUE(Enabled(kCmMeridian));
    // With 0 as the last index allowed, the single entry put in next fills the inventory.
    ASSERT_TRUE(w_->ResizeInventory(0, false));
    PutEntry(*w_, 0, 304, 2);
    for (UINT command : {kCmNew3Explicit, kCmNew3Implicit, kCmNew3Point, kCmNew3Spherical})
        EXPECT_FALSE(Enabled(command)) << command;
    // The meridian stays enabled with a full inventory and reports the lack of room itself when
    // chosen.
    EXPECT_TRUE(Enabled(kCmMeridian));
    ASSERT_TRUE(w_->RouteCommand(kCmMeridian));
    EXPECT_EQ(Messages(), std::vector<std::string>{"kein Platz mehr"});
    EXPECT_EQ(w_->Inventory.LastIndex, 0);
}

// Adds the meridian's own dialog, which asks for a radius and an angle and turns them into an
// ordinary curve entry of type 304.
class Meridian3D : public NewEquation3D {
protected:
    // The meridian dialog answered with the two texts; what its fields showed first.
    std::array<std::string, 2> Type(const std::string& radius, const std::string& angle,
                                    int button = IDOK) {
        std::array<std::string, 2> shown;
        testseam::ScriptNextDialog([&](TDialog& d) {
            // Read before typing, since the new texts replace the offered ones.
            shown = {testseam::TextOf(d, kIde1), testseam::TextOf(d, kIde2)};
            testseam::TypeText(d, kIde1, radius);
            testseam::TypeText(d, kIde2, angle);
            testseam::Click(d, button);
        });
        EXPECT_TRUE(w_->RouteCommand(kCmMeridian));
        return shown;
    }
};

TEST_F(Meridian3D, RadiusAndAngleGiveTheHalfGreatCircle) {
    const auto shown = Type("2", "pi/2");
    EXPECT_EQ(shown, (std::array<std::string, 2>{"1.00", "0.00"}));
    ASSERT_EQ(w_->Inventory.LastIndex, 0);
    const PlotItem& e = w_->Inventory[0];
    EXPECT_EQ(e.type, 304);
    // The typed texts go into the formulas unevaluated. The brackets keep a radius such as 1+1
    // together as one factor of the product.
    EXPECT_EQ(e.texts[0], "(2)sin(t)cos(pi/2)");
    EXPECT_EQ(e.texts[1], "(2)sin(t)sin(pi/2)");
    EXPECT_EQ(e.texts[2], "(2)cos(t)");
    EXPECT_FALSE(e.texts[kDisplayText].empty());
    EXPECT_EQ(e.rangeMin1, 0);
    EXPECT_EQ(e.rangeMax1, kHalfTurn);
    EXPECT_EQ(w_->GraphCounter, 1);
    EXPECT_EQ(w_->EquationLabels.size(), 1u);
    // From (0, 0, 2) through (0, 2, 0) to (0, 0, -2).
    const struct {
        Real t;
        Point3 p;
    } points[] = {{0, {0, 0, 2}}, {kHalfTurn / 2, {0, 2, 0}}, {kHalfTurn, {0, 0, -2}}};
    for (const auto& [t, p] : points) {
        // A tolerance is needed because the cosine of a rounded pi/2 is not exactly 0.
        EXPECT_NEAR(At(0, 0, t), p.x, 1e-12L) << t;
        EXPECT_NEAR(At(0, 1, t), p.y, 1e-12L) << t;
        EXPECT_NEAR(At(0, 2, t), p.z, 1e-12L) << t;
    }
}

TEST_F(Meridian3D, CancelBadAndOverlongTextsAddNothing) {
    struct Case {
        std::string radius, angle;
        int button;
        const char* message; // null: none
    };
    // Formulas of 255 characters, the most the fields take: "1+1+...+1".
    std::string longest = "1";
    // Starts with one character and grows by two, so the length stays odd and ends at exactly 255.
    while (longest.size() < 255)
        longest += "+1";
    // The first case has valid texts, so its cancel alone keeps the entry out. In the last, a
    // radius of one character still makes "(1)sin(t)cos(...)" 14 characters longer than the angle,
    // 269 in all, so a long angle is enough to be refused.
    const Case cases[] = {
        {"2", "pi/2", IDCANCEL, nullptr},
        {"2", "(", IDOK, "Klammern nicht paarweise"},
        {"2+", "0", IDOK, "widersprüchliche Daten"},
        {longest, longest, IDOK, "zu groß"},
        {"1", longest, IDOK, "zu groß"},
    };
    for (const Case& c : cases) {
        testseam::ClearMessageBoxes();
        Type(c.radius, c.angle, c.button);
        EXPECT_EQ(w_->Inventory.LastIndex, -1) << c.radius.size() << " " << c.angle;
        EXPECT_EQ(w_->GraphCounter, 0);
        // A null message stands for an empty list, so cancel must not bring up any message box.
        EXPECT_EQ(Messages(),
                  c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{})
            << c.radius.size() << " " << c.angle;
    }
}

} // namespace
