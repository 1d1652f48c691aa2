// The 3-D window's menu: which commands the inventory allows, and that every command has the
// piece of the window that answers it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plot3d/Commands3D.h"
#include "resources/Ids.h"
#include "tests/drivers/TestSeam.h"
#include "tests/plot3d/Plot3Window.h"

namespace {

// Checks the menu rules of the 3-D window by filling its inventory with entries of chosen types
// and asking which commands are then allowed. The tests share one helper that replaces the whole
// inventory and then refreshes the menu, so a test can go through many inventories on the same
// window. Most checks ask the condition of a command directly. The handler test also reads the
// enabled state of menu items, which ties the condition to what the user sees.
class Plot3Menu : public Plot3WindowTest {
protected:
    void Hold(const std::vector<std::uint16_t>& types) {
        // Starting from -1 drops what an earlier call held, so cases do not add up. With an empty
        // list the loop does nothing and the inventory stays empty.
        w_->Inventory.LastIndex = -1;
        for (std::size_t i = 0; i < types.size(); ++i)
            PutEntry(*w_, static_cast<int>(i), types[i], 4);
        // Needed after the entries are in place, since tests read the enabled state of menu items
        // right after this call.
        w_->UpdateMenuState(false);
    }
};

TEST_F(Plot3Menu, ToolsNeedTheTypesTheyWorkOn) {
    struct Case {
        std::vector<std::uint16_t> held;
        UINT command;
        bool allowed;
    };
    // Rows come in contrasting pairs to pin down which types count. For the intersection curve,
    // 305 twice is refused, but adding 315 or pairing 305 with 301 is accepted, while 301 alone is
    // not.
    const Case cases[] = {
        {{}, kCmTrip, false},
        {{309}, kCmTrip, true},
        {{304}, kCmTrace, true},
        {{301}, kCmTrace, false},
        {{301}, kCmDoubleIntegral, true},
        {{303}, kCmDoubleIntegral, false},
        {{303}, kCmSurfaceArea, true},
        {{302}, kCmStereogram, true},
        {{303}, kCmStereogram, false},
        {{305, 304}, kCmIntersections, true},
        {{315}, kCmIntersections, false},
        {{305, 305}, kCmIntersectionCurve, false},
        {{305, 305, 315}, kCmIntersectionCurve, true},
        {{301, 305}, kCmIntersectionCurve, true},
        {{301}, kCmIntersectionCurve, false},
        {{316}, kCmSlices, true},
        {{305}, kCmSlices, false},
        {{307}, kCmSlowDrawing, true},
        {{304}, kCmFastDrawing, false},
        {{312, 310}, kCmIvpSystem, true},
        {{312}, kCmIvpSystem, false},
        {{301, 312}, kCmIvpSequence, true},
    };
    for (const Case& c : cases) {
        Hold(c.held);
        // The message gives the command and the number of entries, not their types, so rows of
        // equal length for one command look alike when they fail.
        EXPECT_EQ(w_->CommandCondition(c.command), c.allowed)
            << c.command << " with " << c.held.size() << " entries";
    }
}

TEST_F(Plot3Menu, AFullInventoryAllowsNoNewEntry) {
    const UINT newEntries[] = {
        kCmNew3Explicit, kCmNew3Cylindrical, kCmNew3Parametric,       kCmNew3Curve,
        kCmNew3Implicit, kCmNew3Tube,        kCmNew3Segment,          kCmNew3Point,
        kCmNew3System,   kCmNew3Recursion,   kCmNew3CylindricalPoint, kCmNew3SphericalPoint,
        kCmNew3Plane,    kCmNew3Spherical};
    // The empty inventory is the baseline: it shows that the refusals below come from the full
    // inventory.
    Hold({});
    for (UINT id : newEntries)
        EXPECT_TRUE(w_->CommandCondition(id)) << id;
    // Parentheses make this Capacity() copies of 309, filling indices 0 to Capacity() - 1.
    Hold(std::vector<std::uint16_t>(static_cast<std::size_t>(w_->Inventory.Capacity()), 309));
    for (UINT id : newEntries)
        EXPECT_FALSE(w_->CommandCondition(id)) << id;
}

TEST_F(Plot3Menu, EveryCommandHasItsPieceAndIsGreyedOnlyByItsCondition) {
    // Registers the handlers before the lookups below, so this test does not rely on another
    // having done so.
    RegisterCommands3D();
    const UINT commands[] = {kCmSetAxisLength,
                             kCmShowAxisNames,
                             kCmBoxVisible,
                             kCmDashed,
                             kCmHideEdges,
                             kCmTurnUp,
                             kCmTurnRight,
                             kCmTurnAngle,
                             kCmTrip,
                             kCmPhotoCount,
                             kCmViewerIn,
                             kCmViewerOut,
                             kCmViewerFar,
                             kCmIsometric,
                             kCmViewerCoordinates,
                             kCmFitScene,
                             kCmFastDrawing,
                             kCmSlowDrawing,
                             kCmTestParametric,
                             kCmRotateAboutAxis,
                             kCmDoubleIntegral,
                             kCmSurfaceArea,
                             kCmTrace,
                             kCmSlices,
                             kCmIvpSequence,
                             kCmIvpSystem,
                             kCmIntersections,
                             kCmIntersectionCurve,
                             kCmFluxIntegral,
                             kCmStereogram,
                             kCmMeridian,
                             kCmNew3Plane};
    for (UINT id : commands)
        EXPECT_NE(Command3DHandlerOf(id), nullptr) << id;
    // The pair 301 and 305 satisfies the intersection curve; the later inventory of 304 alone does
    // not.
    Hold({301, 305, 304});
    ASSERT_TRUE(w_->CommandCondition(kCmIntersectionCurve));
    EXPECT_TRUE(testseam::MenuItem(*w_, kCmIntersectionCurve).enabled);
    Hold({304});
    EXPECT_FALSE(testseam::MenuItem(*w_, kCmIntersectionCurve).enabled);
    // One entry of any kind used here keeps this item enabled, so the greying above is specific to
    // its command.
    EXPECT_TRUE(testseam::MenuItem(*w_, kCmShowInventory).enabled);
}

TEST_F(Plot3Menu, TheInventoryListsPointSequencesAndListed3DEntries) {
    Hold({215, 301, 309, 201, 399});
    // Set after Hold has filled index 2. The entries at 3 and 4 are expected to be left out
    // without this change.
    w_->Inventory[2].typeMode = -1;
    const bool listed[] = {true, true, false, false, false};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(w_->ListsEntry(i), listed[i]) << i;
}

} // namespace
