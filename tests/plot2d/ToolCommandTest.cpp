// When the 2-D window offers its tool commands, how its launchers make and show the tool
// dialogs, and how the menu state and the inventory changes reach the open dialogs. The tool
// dialogs here are graph pickers registered for every slot, counting what is asked of them.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/docwin/PasswordBlock.h"
#include "graphcore/ComboDlg.h"
#include "resources/Ids.h"
#include "tests/drivers/TestSeam.h"
#include "tests/plot2d/CommandWindow.h"

namespace {

// What the window asked of the dialogs: "mode 746", "next", "refill", "refresh", "reshow".
std::vector<std::string> g_calls;

// A graph picker that remembers its slot, so that a recorded call can be traced to the dialog that
// received it.
class TToolDlg : public TComboDlg {
public:
    TToolDlg(TPlotWin& window, const ToolLaunch& launch)
        : TComboDlg(window, "DIST", launch.types), slot(launch.slot) {}
    ToolSlot slot;
};

// The number of the dialog's slot as text. The cast holds because these tests register no dialog
// class but kCounting, whose maker builds a TToolDlg.
std::string Name(TDlg& d) {
    return std::to_string(ToSlotIndex(static_cast<TToolDlg&>(d).slot));
}

// The entries are matched by position: the maker first, then the calls for mode, next, reshow,
// refresh, refill and changed. Swapping two of them would still compile, since most share one
// signature, but the log would carry the wrong words.
const ToolDialogClass kCounting{
    [](TPlotCWin& w, const ToolLaunch& launch, std::int16_t*) -> std::unique_ptr<TDlg> {
        // The selection pointer the window hands over is not used, so the picker does not write to
        // it.
        return std::make_unique<TToolDlg>(w, launch);
    },
    [](TDlg& d, UINT command) { g_calls.push_back("mode " + std::to_string(command)); },
    [](TDlg& d) { g_calls.push_back("next " + Name(d)); },
    [](TDlg& d) { g_calls.push_back("reshow " + Name(d)); },
    [](TDlg& d) { g_calls.push_back("refresh " + Name(d)); },
    [](TDlg& d) { g_calls.push_back("refill " + Name(d)); },
    [](TDlg& d) { g_calls.push_back("changed " + Name(d)); },
};

// The expected log entry for a refill. It has to be spelled exactly as the refill callback of
// kCounting writes it.
std::string Refill(ToolSlot slot) {
    return "refill " + std::to_string(ToSlotIndex(slot));
}

class ToolCommandTest : public CommandWindowTest {
protected:
    void SetUp() override {
        CommandWindowTest::SetUp();
        // Every slot gets the class, so that a command greyed in a test is greyed because of the
        // graphs and not for want of a dialog.
        for (int k = 0; k < kToolSlotCount; ++k)
            RegisterToolDialog(static_cast<ToolSlot>(k), kCounting);
        // The log is shared by all tests, so each one starts it empty.
        g_calls.clear();
    }
    void TearDown() override {
        // Empty classes take all slots back, so that the counting pickers do not turn up in tests
        // of other fixtures.
        for (int k = 0; k < kToolSlotCount; ++k)
            RegisterToolDialog(static_cast<ToolSlot>(k), {});
        CommandWindowTest::TearDown();
    }
    // The commands of the list that are enabled.
    std::vector<UINT> EnabledOf(const std::vector<UINT>& commands) {
        // The result keeps the order of the list passed in. Expected lists must therefore be
        // written in the order of kToolCommands or kNewCommands.
        std::vector<UINT> on;
        for (UINT c : commands)
            if (Enabled(c))
                on.push_back(c);
        return on;
    }
    bool Shown(ToolSlot slot) { return w_.ToolDialogShown(slot); }
};

// The commands that depend on what the inventory holds. A new command added here also has to go,
// at the same relative place, into each expected list below that should offer it.
const std::vector<UINT> kToolCommands{kCmTrace,
                                      kCmZeros,
                                      kCmExtremes,
                                      kCmRiemannOne,
                                      kCmSectorArea,
                                      kCmVolumeOfRevolution,
                                      kCmSurfaceOfRevolution,
                                      kCmIvpSequence,
                                      kCmIvpDydx,
                                      kCmIvpSystem,
                                      kCmTranslate,
                                      kCmReflect,
                                      kCmRotate,
                                      kCmRoulettes,
                                      kCmEvolute,
                                      kCmCurveRotate,
                                      kCmIntersections,
                                      kCmRiemannTwo,
                                      kCmVolumeTwo,
                                      kCmSectionSolid,
                                      kCmShade,
                                      kCmRegions,
                                      kCmRedraw,
                                      kCmMouseData,
                                      kCmMouseTrajectories,
                                      kCmShowPolynomial};
// The commands that make a new graph; they are offered while the inventory is still empty.
const std::vector<UINT> kNewCommands{
    kCmNewExplicit,     kCmNewPolar,     kCmNewParametric, kCmNewImplicit,   kCmNewSegment,
    kCmNewPolarSegment, kCmNewLine,      kCmNewPoint,      kCmNewPolarPoint, kCmNewSystem,
    kCmNewDydx,         kCmNewRecursion, kCmNewPolynomial};

TEST_F(ToolCommandTest, CommandsAreOfferedByTheGraphsTheInventoryHolds) {
    // With no graph at all not one tool command is offered, not even redrawing.
    EXPECT_EQ(EnabledOf(kToolCommands), std::vector<UINT>{});
    EXPECT_EQ(EnabledOf(kNewCommands), kNewCommands);

    // An implicit curve can be moved, intersected and used for regions. It offers none of the
    // commands for zeros, extremes or areas.
    Add(204, kDisplayText, "xx+yy=4");
    EXPECT_EQ(EnabledOf(kToolCommands),
              (std::vector<UINT>{kCmTranslate, kCmReflect, kCmRotate, kCmIntersections, kCmRegions,
                                 kCmRedraw, kCmMouseData}));

    w_.Inventory.Clear();
    // A graph of type 209 can be moved but offers neither intersections nor regions, so the list
    // shrinks to five.
    Add(209, 0, "1");
    EXPECT_EQ(EnabledOf(kToolCommands),
              (std::vector<UINT>{kCmTranslate, kCmReflect, kCmRotate, kCmRedraw, kCmMouseData}));

    w_.Inventory.Clear();
    // A single explicit graph already offers the commands that work on two graphs, such as
    // kCmRiemannTwo and kCmIntersections. Regions, the initial value commands and the polynomial
    // stay greyed.
    Add(201);
    EXPECT_EQ(EnabledOf(kToolCommands), (std::vector<UINT>{kCmTrace,
                                                           kCmZeros,
                                                           kCmExtremes,
                                                           kCmRiemannOne,
                                                           kCmSectorArea,
                                                           kCmVolumeOfRevolution,
                                                           kCmSurfaceOfRevolution,
                                                           kCmTranslate,
                                                           kCmReflect,
                                                           kCmRotate,
                                                           kCmRoulettes,
                                                           kCmEvolute,
                                                           kCmCurveRotate,
                                                           kCmIntersections,
                                                           kCmRiemannTwo,
                                                           kCmVolumeTwo,
                                                           kCmSectionSolid,
                                                           kCmShade,
                                                           kCmRedraw,
                                                           kCmMouseData}));
}

TEST_F(ToolCommandTest, SequencesAreOfferedFromTheNextUpdateAfterARecursionCameOrWent) {
    const int i = Add(212, 0, "y+1");
    // Adding the recursion does not enable the command by itself; the update of the menu state
    // does.
    EXPECT_FALSE(Enabled(kCmIvpSequence));
    w_.UpdateMenuState(false);
    EXPECT_TRUE(Enabled(kCmIvpSequence));
    // The update stores the index of the recursion in ToolSelections[2], and -1 once there is none
    // left.
    EXPECT_EQ(w_.ToolSelections[2], i);

    w_.DeleteGraphs(std::vector<int>{i});
    w_.UpdateMenuState(false);
    EXPECT_FALSE(Enabled(kCmIvpSequence));
    EXPECT_EQ(w_.ToolSelections[2], -1);
}

TEST_F(ToolCommandTest, ToolCommandsStayGreyedUntilTheirDialogClassIsRegistered) {
    Add(201);
    // An empty class makes the slot unregistered while the graph that would allow the command is
    // still there.
    RegisterToolDialog(ToolSlot::Zero, {});
    EXPECT_FALSE(Enabled(kCmZeros));
    // A command routed although it is greyed must make no dialog. Other slots are not touched, as
    // the extremes show.
    w_.RouteCommand(kCmZeros);
    EXPECT_EQ(w_.ToolDialog(ToolSlot::Zero), nullptr);
    EXPECT_TRUE(Enabled(kCmExtremes));
}

TEST_F(ToolCommandTest, ALauncherMakesOneDialogAndShowsItAgain) {
    Add(201);
    const std::string zero = std::to_string(ToSlotIndex(ToolSlot::Zero));
    w_.RouteCommand(kCmZeros);
    TDlg* first = w_.ToolDialog(ToolSlot::Zero);
    ASSERT_NE(first, nullptr);
    // Hidden and not destroyed, so the second launch has to bring back the same object. The
    // pointer comparison below tests this.
    first->HideWindow();
    w_.RouteCommand(kCmZeros);
    EXPECT_EQ(w_.ToolDialog(ToolSlot::Zero), first);
    EXPECT_TRUE(Shown(ToolSlot::Zero));
    // Each launch first sets the mode from the command and then asks for the next graph, whether
    // the dialog is new or shown again.
    EXPECT_EQ(g_calls,
              (std::vector<std::string>{"mode 707", "next " + zero, "mode 707", "next " + zero}));

    // Volume and surface of revolution share one dialog, switched by the command.
    g_calls.clear();
    // Both commands lead to the slot Revolve, so the second one finds the dialog already open and
    // only changes its mode from 746 to 784.
    w_.RouteCommand(kCmVolumeOfRevolution);
    w_.RouteCommand(kCmSurfaceOfRevolution);
    const std::string revolve = std::to_string(ToSlotIndex(ToolSlot::Revolve));
    EXPECT_EQ(g_calls, (std::vector<std::string>{"mode 746", "next " + revolve, "mode 784",
                                                 "next " + revolve}));
}

TEST_F(ToolCommandTest, InitialValueDialogsTakeTurnsAndStartMouseTrajectories) {
    // The system becomes entry 0 and the dy/dx equation entry 1, the indices that ToolDialogGraph
    // gives below for the dialog in front.
    Add(210, 0, "y");
    Add(211, 2, "x");
    w_.UpdateMenuState(false);
    // Having equations is not enough for mouse trajectories; one of the initial value dialogs has
    // to be open.
    EXPECT_FALSE(Enabled(kCmMouseTrajectories));

    w_.RouteCommand(kCmIvpDydx);
    EXPECT_TRUE(Shown(ToolSlot::Ivp11));
    EXPECT_EQ(w_.ToolDialogGraph(), 1);
    EXPECT_TRUE(Enabled(kCmMouseTrajectories));

    // Set to another mode, so that the change to trajectories is seen to come from launching the
    // dialog.
    w_.MouseMode = kCmMouseCoordinates;
    w_.RouteCommand(kCmIvpSystem);
    // Opening one of these dialogs puts the other away, so at most one of the two is in front and
    // ToolDialogGraph has one answer.
    EXPECT_FALSE(Shown(ToolSlot::Ivp11));
    EXPECT_TRUE(Shown(ToolSlot::Ivp10));
    EXPECT_EQ(w_.MouseMode, kCmMouseTrajectories);
    EXPECT_EQ(w_.ToolDialogGraph(), 0);

    // Shown again after hiding, the dy/dt dialog takes its start values again.
    g_calls.clear();
    // The first launch finds the dialog hidden and reports one "reshow". The second finds it
    // visible and adds nothing, so the log holds a single entry.
    w_.ToolDialog(ToolSlot::Ivp10)->HideWindow();
    w_.RouteCommand(kCmIvpSystem);
    w_.RouteCommand(kCmIvpSystem);
    EXPECT_EQ(g_calls,
              std::vector<std::string>{"reshow " + std::to_string(ToSlotIndex(ToolSlot::Ivp10))});
}

TEST_F(ToolCommandTest, DialogsWhoseGraphsWentAreClosedTheOthersStay) {
    // Two graphs of different types: after the explicit one goes, the one of type 202 is enough
    // for Extrema and Trace but not for Zero and Shade.
    const int explicitGraph = Add(201);
    Add(202, 2, "1");
    for (UINT c : {kCmZeros, kCmShade, kCmExtremes, kCmTrace, kCmReflect, kCmTranslate})
        w_.RouteCommand(c);
    // Hidden beforehand, to show that a dialog which survives the deletion also stays hidden.
    w_.ToolDialog(ToolSlot::Trace)->HideWindow();

    w_.DeleteGraphs(std::vector<int>{explicitGraph});
    // This call, after the deletion, lets the window bring its dialogs into line with the graphs
    // that are left.
    w_.EntriesChanged();
    EXPECT_EQ(w_.ToolDialog(ToolSlot::Zero), nullptr);
    EXPECT_EQ(w_.ToolDialog(ToolSlot::Shade), nullptr);
    EXPECT_TRUE(Shown(ToolSlot::Extrema));
    ASSERT_NE(w_.ToolDialog(ToolSlot::Trace), nullptr);
    EXPECT_FALSE(Shown(ToolSlot::Trace));
    EXPECT_NE(w_.ToolDialog(ToolSlot::Reflect), nullptr);

    // Closing all leaves the dialogs that move graphs; they live as long as the window.
    w_.CloseToolDialogs(true);
    for (ToolSlot slot : {ToolSlot::Extrema, ToolSlot::Trace})
        EXPECT_EQ(w_.ToolDialog(slot), nullptr) << ToSlotIndex(slot);
    // Reflect and Translate are not just kept but remain on the screen, while Extrema and the
    // hidden Trace are gone.
    EXPECT_TRUE(Shown(ToolSlot::Reflect));
    EXPECT_TRUE(Shown(ToolSlot::Translate));
}

TEST_F(ToolCommandTest, AParameterChangeRefreshesOnlyVisibleDialogs) {
    Add(201, 1, "ax");
    w_.RouteCommand(kCmTrace);
    // Launching has already written to the log, so it is cleared to leave just what
    // ShowToolDialogs causes.
    g_calls.clear();
    w_.ShowToolDialogs();
    const std::string trace = std::to_string(ToSlotIndex(ToolSlot::Trace));
    EXPECT_EQ(g_calls, std::vector<std::string>{"refresh " + trace});

    g_calls.clear();
    // The hidden dialog still exists but must get no refresh.
    w_.ToolDialog(ToolSlot::Trace)->HideWindow();
    w_.ShowToolDialogs();
    EXPECT_TRUE(g_calls.empty());
}

TEST_F(ToolCommandTest, FrozenToolListsRefillOnlyTheTransformingDialogs) {
    const int system = Add(210, 0, "y");
    for (UINT c : {kCmReflect, kCmRotate, kCmTranslate, kCmZeros, kCmIvpSystem})
        w_.RouteCommand(c);
    Add(201);
    // An impossible index put in by hand. If it is still there after an update, the update left
    // the selections alone.
    w_.ToolSelections[0] = -1;

    g_calls.clear();
    {
        // The freeze lasts as long as this object, so the braces decide which update runs frozen.
        // The update below them runs normally.
        const TPlot11Win::ToolListFreeze frozen(w_);
        w_.UpdateMenuState(true);
    }
    EXPECT_EQ(g_calls,
              (std::vector<std::string>{Refill(ToolSlot::Reflect), Refill(ToolSlot::Rotate),
                                        Refill(ToolSlot::Translate)}));
    EXPECT_EQ(w_.ToolSelections[0], -1);

    g_calls.clear();
    // The same call without the freeze also refills Zero and Ivp10 and finds the system again for
    // ToolSelections[0].
    w_.UpdateMenuState(true);
    EXPECT_EQ(g_calls,
              (std::vector<std::string>{Refill(ToolSlot::Reflect), Refill(ToolSlot::Rotate),
                                        Refill(ToolSlot::Translate), Refill(ToolSlot::Zero),
                                        Refill(ToolSlot::Ivp10)}));
    EXPECT_EQ(w_.ToolSelections[0], system);
}

TEST_F(ToolCommandTest, TheInventoryDialogComesUpWhenDueUnlessTheDocumentProtectsIt) {
    struct Case {
        const char* what;
        bool pending;
        bool shown;
        std::int16_t protection;
        bool unlocked;
        int raised;
    };
    // Being due or being shown is each enough to raise the dialog once. Protection overrides both,
    // even when both are set, until the password has unlocked the document.
    const Case cases[] = {
        {"pending", true, false, 0, false, 1},
        {"shown", false, true, 0, false, 1},
        {"hidden, not pending", false, false, 0, false, 0},
        {"protected", true, true, kProtectInventory, false, 0},
        {"protected, password given", true, false, kProtectInventory, true, 1},
    };
    for (const Case& c : cases) {
        // All cases share one window, so every flag is set again and the counter goes back to 0
        // each time.
        w_.InventoryPending = c.pending;
        w_.inventoryShown = c.shown;
        w_.ProtectionFlags = c.protection;
        w_.Unlocked = c.unlocked;
        w_.inventoryRaised = 0;
        w_.UpdateMenuState(true);
        EXPECT_EQ(w_.inventoryRaised, c.raised) << c.what;
        // Raising the dialog uses up the request. In the protected case nothing is raised, so the
        // request stays pending and can be met once the document is unlocked.
        EXPECT_EQ(w_.InventoryPending, c.pending && c.raised == 0) << c.what;
    }
    // The inventory is told to refill once per update in all five cases, the protected one
    // included, always with true.
    EXPECT_EQ(w_.inventoryRefills, std::vector<bool>(std::size(cases), true));
}

TEST_F(ToolCommandTest, MouseDataDialogChoosesTheGraphThatLeftClicksFill) {
    Add(201);
    Add(202, 2, "1");
    w_.MouseMode = kCmMouseZoomBox;
    // The dialog runs inside RouteCommand, so the script that answers it has to be set before the
    // command is sent.
    testseam::ScriptNextDialog([&](TDialog& d) {
        EXPECT_EQ(d.GetCaption(), "Daten linke Taste");
        // No graph has been chosen yet, so the dialog opens on kIdr1, the choice without a graph.
        EXPECT_TRUE(testseam::IsChecked(d, kIdr1));
        testseam::Click(d, kIdr2);
        testseam::Select(d, kIdlGraph1, 1);
        // The choice counts although the dialog is left with Escape; there is no separate
        // confirmation.
        testseam::PressKey(d, VK_ESCAPE);
    });
    w_.RouteCommand(kCmMouseData);
    EXPECT_EQ(w_.MouseDataGraph, 1);
    // Choosing a graph also switches the mouse from the zoom box to coordinates and checks the
    // menu item.
    EXPECT_EQ(w_.MouseMode, kCmMouseCoordinates);
    EXPECT_TRUE(testseam::MenuItem(w_, kCmMouseData).checked);

    // Back to the zoom box, so that the second round can show that giving up the graph leaves the
    // mouse mode alone.
    w_.MouseMode = kCmMouseZoomBox;
    testseam::ScriptNextDialog([&](TDialog& d) {
        // The dialog opens with the earlier choice: the second radio button and the text of entry
        // 1 in the list.
        EXPECT_TRUE(testseam::IsChecked(d, kIdr2));
        EXPECT_EQ(testseam::TextOf(d, kIdlGraph1), w_.Inventory[1].texts[kDisplayText]);
        testseam::Click(d, kIdr1);
        testseam::PressKey(d, VK_ESCAPE);
    });
    w_.RouteCommand(kCmMouseData);
    // -1 means that left clicks fill no graph, and the check mark in the menu goes with it.
    EXPECT_EQ(w_.MouseDataGraph, -1);
    EXPECT_EQ(w_.MouseMode, kCmMouseZoomBox);
    EXPECT_FALSE(testseam::MenuItem(w_, kCmMouseData).checked);
}

} // namespace
