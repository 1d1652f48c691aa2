// New entries from the menu "Gleichung" through the real equation dialog: what each command
// puts into the dialog, what OK keeps, and that cancel leaves nothing behind.
#include <numbers>
#include <string>

#include "resources/Ids.h"
#include "tests/drivers/TestSeam.h"
#include "tests/plot2d/CommandWindow.h"

namespace {

// What the dialog was shown: the new entry as it stood while the dialog was open.
struct Seen {
    std::uint16_t type = 0;
    // The parameter range of the entry, taken from rangeMin1 and rangeMax1.
    Real low = 0;
    Real high = 0;
    std::array<std::string, 5> texts;
    std::int16_t colour = 0;
    // For a recursion, 1 when it is entered in complex form and 0 when it is real.
    std::uint8_t altMode = 0;
    // 1 when points or segment ends are given in polar coordinates, 0 otherwise.
    std::uint8_t arrowOption = 0;
};

class NewEquationTest : public CommandWindowTest {
protected:
    // Runs the command; the dialog is answered with the button after noting what it shows.
    Seen Run(UINT command, int button) {
        Seen seen;
        // The script must be waiting before the command runs, because the dialog opens and closes
        // inside RouteCommand. By the time that call returns, seen has been filled through the
        // reference.
        testseam::ScriptNextDialog([&](TDialog& d) {
            // The new entry is already the last one in the inventory while the dialog is open, so
            // cancel has to take it out again.
            const PlotItem& e = w_.Inventory[w_.Inventory.LastIndex];
            // Filled by position, so the order must match the members of Seen. The empty braces
            // hold the place of the texts, which the loop copies.
            seen = {e.type,    e.rangeMin1,  e.rangeMax1, {}, e.pen.colourIndex,
                    e.altMode, e.arrowOption};
            for (int k = 0; k < 5; ++k)
                seen.texts[static_cast<std::size_t>(k)] = e.texts[static_cast<std::size_t>(k)];
            testseam::Click(d, button);
        });
        EXPECT_TRUE(w_.RouteCommand(command));
        // Zero pending scripts shows that the dialog did open. A script left over would answer
        // some later dialog.
        EXPECT_EQ(testseam::PendingScripts(), 0u);
        return seen;
    }
};

TEST_F(NewEquationTest, ExplicitCurveTakesTheViewAndTheNextColourWhichCancelKeeps) {
    SetView(0, 0, 5, 5);
    MakeLayers();
    // Cancel must undo all that the new entry touched: the inventory, the graph counter and the
    // equation labels.
    const Seen cancelled = Run(kCmNewExplicit, IDCANCEL);
    EXPECT_EQ(w_.Inventory.LastIndex, -1);
    EXPECT_EQ(w_.GraphCounter, 0);
    EXPECT_TRUE(w_.EquationLabels.empty());

    const Seen kept = Run(kCmNewExplicit, IDOK);
    // A cancelled graph does not use up its colour, so the next attempt is offered the same one.
    EXPECT_EQ(kept.colour, cancelled.colour);
    EXPECT_EQ(kept.colour, w_.NextGraphColour(0));
    ASSERT_EQ(w_.Inventory.LastIndex, 0);
    const PlotItem& e = w_.Inventory[0];
    EXPECT_EQ(e.texts[1], "xsin(x)");
    // The interval comes from the view, centred at 0 with 5 to each side.
    EXPECT_EQ(e.intervalFrom, -5);
    EXPECT_EQ(e.intervalTo, 5);
    EXPECT_TRUE(e.trees[1]);
    EXPECT_EQ(e.surfaceColour, e.pen.colourIndex);
    EXPECT_EQ(e.typeSetting, -1);
    EXPECT_EQ(w_.GraphCounter, 1);
    EXPECT_EQ(w_.EquationLabels.size(), 1u);
    EXPECT_EQ(w_.drawn, std::vector<int>{0});
    // Each of the two runs leaves the pair false, true, the cancelled one included.
    EXPECT_EQ(w_.editing, (std::vector<bool>{false, true, false, true}));

    // The next graph takes the next colour.
    EXPECT_EQ(Run(kCmNewExplicit, IDCANCEL).colour, w_.NextGraphColour(1));
}

TEST_F(NewEquationTest, EachCommandStartsWithItsTypeRangeAndExamples) {
    const Real turn = 2 * std::numbers::pi_v<Real>;
    struct Case {
        UINT command;
        std::uint16_t type;
        Real high;
        std::array<const char*, 5> texts;
        // Defaults to 0, so just the polar segment, which shares type 205 and its texts with the
        // plain segment, has to state 1.
        std::uint8_t polarEnds = 0;
    };
    // The place of a text tells its role: a polar formula stands at index 2, an implicit equation
    // at 4, and the two components of a parametric curve at 0 and 1.
    const Case cases[] = {
        {kCmNewPolar, 202, turn, {"", "", "3cos(2t)", "", ""}},
        {kCmNewParametric, 203, turn, {"3cos(3t)", "3sin(4t)", "", "", ""}},
        {kCmNewImplicit, 204, 1, {"", "", "", "", "xx+yy=13"}},
        {kCmNewSegment, 205, 1, {"-1.5", "3.0", "3.5", "1.0", ""}},
        {kCmNewPolarSegment, 205, 1, {"-1.5", "3.0", "3.5", "1.0", ""}, 1},
        {kCmNewLine, 208, 1, {"2.54", "1.732", "3.141", "", ""}},
        {kCmNewSystem, 210, 1, {"xx-yy", "2xy", "", "", ""}},
        {kCmNewDydx, 211, 1, {"", "", "x-y", "", ""}},
        {kCmNewRecursion, 212, 1, {"1+abs(x)-y", "x", "", "", ""}},
    };
    for (const Case& c : cases) {
        // Cancelling keeps the inventory empty, so each command starts from the same state, and
        // the check at the end of the round confirms it.
        const Seen seen = Run(c.command, IDCANCEL);
        EXPECT_EQ(seen.type, c.type) << c.command;
        EXPECT_EQ(seen.low, 0) << c.command;
        EXPECT_EQ(seen.high, c.high) << c.command;
        for (int k = 0; k < 5; ++k)
            EXPECT_EQ(seen.texts[static_cast<std::size_t>(k)], c.texts[static_cast<std::size_t>(k)])
                << c.command << " text " << k;
        EXPECT_EQ(seen.arrowOption, c.polarEnds) << c.command;
        EXPECT_EQ(w_.Inventory.LastIndex, -1) << c.command;
    }
}

TEST_F(NewEquationTest, RecursionFollowsTheComplexModeAndBecomesTheCurrentSequence) {
    // The mode has to be set before the command, since it decides the example text and altMode of
    // the new recursion.
    w_.SetComplexMode(true);
    const Seen complex = Run(kCmNewRecursion, IDOK);
    EXPECT_EQ(complex.texts[0], "(0.9+0.1i)z");
    EXPECT_EQ(complex.texts[1], "x");
    EXPECT_EQ(complex.altMode, 1);
    // The accepted sequence sits at index 0 and is now the selected one.
    EXPECT_EQ(w_.ToolSelections[2], 0);
    EXPECT_TRUE(w_.drawn.empty()); // a sequence is drawn from its start values

    w_.SetComplexMode(false);
    const Seen real = Run(kCmNewRecursion, IDCANCEL);
    EXPECT_EQ(real.texts[0], "1+abs(x)-y");
    EXPECT_EQ(real.altMode, 0);
}

TEST_F(NewEquationTest, NewPolynomialStartsWithThreePointsAboutTheCentre) {
    SetView(0, 0, 5, 5);
    // No dialog script is queued: this command skips the equation dialog and hands entry 0 to the
    // polynomial editor, as polyEdits shows below.
    EXPECT_TRUE(w_.RouteCommand(kCmNewPolynomial));
    ASSERT_EQ(w_.Inventory.LastIndex, 0);
    const PlotItem& e = w_.Inventory[0];
    EXPECT_TRUE(w_.IsLagrange(0));
    // Stops the test before the points are indexed if there are fewer than three.
    ASSERT_GE(e.points.size(), 3u);
    // With 5 to each side of the centre, the points lie 3.5 to the left, 3 below and 3.5 to the
    // right.
    EXPECT_EQ(e.points[0], (Point3{-3.5L, 0, 0}));
    EXPECT_EQ(e.points[1], (Point3{0, -3, 0}));
    EXPECT_EQ(e.points[2], (Point3{3.5L, 0, 0}));
    EXPECT_EQ(e.typeChoice, 2);
    EXPECT_EQ(e.linkedNumber, 1);
    EXPECT_EQ(e.fieldRows, 2);
    EXPECT_EQ(e.altMode, 1);
    EXPECT_EQ(e.texts[1], e.texts[kDisplayText]);
    EXPECT_EQ(w_.polyEdits, std::vector<int>{0});
    EXPECT_EQ(w_.editing, std::vector<bool>{false});
    EXPECT_EQ(w_.GraphCounter, 1);
    EXPECT_EQ(w_.Counter2D, 1);
}

TEST_F(NewEquationTest, FullInventoryAddsNothingAndSaysSo) {
    // Sets the highest index to 0, so a single entry fills the inventory.
    ASSERT_TRUE(w_.ResizeInventory(0, false));
    Add(201);
    testseam::ClearMessageBoxes();
    for (UINT command : {kCmNewExplicit, kCmNewPolynomial}) {
        EXPECT_FALSE(Enabled(command));
        // Routed although the menu item is disabled: the command itself must refuse too, with one
        // message each time, which makes two in all.
        w_.RouteCommand(command);
    }
    EXPECT_EQ(w_.Inventory.LastIndex, 0);
    ASSERT_EQ(testseam::MessageBoxes().size(), 2u);
    EXPECT_EQ(testseam::MessageBoxes()[0].text, "kein Platz mehr");
}

} // namespace

TEST_F(NewEquationTest, PointCommandsOpenThePointDialogInTheirCoordinates) {
    struct Case {
        UINT command;
        std::uint8_t anglesGiven;
    };
    for (const Case c : {Case{kCmNewPoint, 0}, Case{kCmNewPolarPoint, 1}}) {
        // Both commands create type 209; the coordinates differ by arrowOption alone. Cancelling
        // leaves the inventory empty for the next round.
        const Seen seen = Run(c.command, IDCANCEL);
        EXPECT_EQ(seen.type, 209) << c.command;
        EXPECT_EQ(seen.arrowOption, c.anglesGiven) << c.command;
        EXPECT_EQ(w_.Inventory.LastIndex, -1) << c.command;
    }
    // Accepted this time, to show that the point stays and is counted as a graph.
    Run(kCmNewPolarPoint, IDOK);
    ASSERT_EQ(w_.Inventory.LastIndex, 0);
    EXPECT_EQ(w_.Inventory[0].type, 209);
    EXPECT_EQ(w_.GraphCounter, 1);
}
