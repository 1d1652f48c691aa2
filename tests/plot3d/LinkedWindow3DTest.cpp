// The linked 3-D window: "Fenster ..." opens it with the opener's parameter values and without
// a parameter menu, every parameter change of the opener goes on to it, "Schließen" empties and
// hides it, and it closes with its opener. Also the parameters a handed-over surface of
// revolution ties to its limits, and the surfaces handed over as texts.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "base/Cp1252.h"
#include "platform/Menu.h"
#include "plot3d/HandedSurfaces.h"
#include "plot3d/PlotSWin.h"
#include "resources/Ids.h"
#include "tests/plot3d/Plot3Window.h"

namespace {

// Follows a companion window from the opener's command that shows it to the opener's end that
// closes it. Closing the companion only hides it and the command shows the same object again, so a
// reference from Open() stays usable until the opener is destroyed. Values reach the companion
// when it opens and again with the opener's ParameterChanged, not in the other direction. The
// later tests fill the companion directly, with a surface given as texts and with packed slot
// numbers that tie parameters to limits.
constexpr unsigned kSlotE = 5;

class LinkedWindow3DTest : public Plot3WindowTest {
protected:
    // The checks are EXPECTs because gtest's ASSERT macros need a function that returns void.
    TPlotSWin& Open() {
        EXPECT_TRUE(w_->RouteCommand(kCmLinkedWindow));
        EXPECT_NE(w_->LinkedWindow, nullptr);
        PumpWaitingMessages();
        return *w_->LinkedWindow;
    }
    // The texts come back as the menu stores them, in code page 1252, so an expected text with an
    // umlaut has to be converted before comparing.
    template <class Window>
    static std::vector<std::string> BarTexts(const Window& w) {
        std::vector<std::string> texts;
        for (const TMenu::Item& item : w.GetMenu()->Items())
            texts.push_back(item.text);
        return texts;
    }
};

TEST_F(LinkedWindow3DTest, OpensOnceWithTheOpenersValuesAndClosesThroughItsOwnMenuItem) {
    w_->SetVarComplex(kSlotA, {3, 1});
    w_->SetVar(kSlotE, 2);
    // Set only so that the check of the companion's lower limit below can tell a copied range from
    // its own.
    w_->SetVarRange(kSlotA, -7, 7);
    TPlotSWin& linked = Open();
    EXPECT_EQ(linked.GetCaption().find("Fenster.qv2.qv3"), 0u) << linked.GetCaption();
    EXPECT_EQ(linked.Linked, 1);
    EXPECT_TRUE(linked.Inventory.Empty());
    EXPECT_TRUE(linked.IsWindowVisible());
    EXPECT_EQ(linked.GetVarComplex(kSlotA), (Complex{3, 1}));
    EXPECT_EQ(linked.GetVar(kSlotE), 2) << "not the e that its reset gives E";
    EXPECT_NE(linked.Vars().lower[kSlotA].re, -7) << "the slider limits are not copied";
    const std::vector<std::string> bar = BarTexts(linked);
    EXPECT_EQ(std::count(bar.begin(), bar.end(), "&Anim"), 0);
    ASSERT_FALSE(bar.empty());
    EXPECT_EQ(bar.back(), Utf8ToCp1252("&Schließen"));
    EXPECT_EQ(linked.GetMenu()->Items().back().id, UINT(kCmClose));
    const std::vector<std::string> opener = BarTexts(*w_);
    EXPECT_EQ(std::count(opener.begin(), opener.end(), "&Anim"), 1)
        << "the opener keeps its own menu bar";

    EXPECT_TRUE(w_->RouteCommand(kCmLinkedWindow)); // a shown companion stays as it is
    EXPECT_EQ(w_->LinkedWindow, &linked);
}

TEST_F(LinkedWindow3DTest, EveryParameterChangeGoesOnAndRestoresAMinimisedCompanion) {
    TPlotSWin& linked = Open();
    // Minimised before the change, so that the IsIconic check below shows the change itself
    // restoring the window.
    linked.ShowWindow(SW_MINIMIZE);
    ASSERT_TRUE(linked.IsIconic());
    w_->SetVarComplex(kSlotA, {4, -1});
    // Setting the value does not announce it; this call stands for the announced change, after
    // which the companion must hold the new value.
    w_->ParameterChanged(int(kSlotA));
    EXPECT_EQ(linked.GetVarComplex(kSlotA), (Complex{4, -1}));
    EXPECT_FALSE(linked.IsIconic());

    // The opener still holds 4 - i, so its real part must read 4 and not 9.
    linked.SetVar(kSlotA, 9); // nothing goes back to the opener
    linked.ParameterChanged(int(kSlotA));
    EXPECT_EQ(w_->GetVar(kSlotA), 4);
}

TEST_F(LinkedWindow3DTest, CloseEmptiesAndHidesAndTheCommandShowsTheEmptyCompanionAgain) {
    TPlotSWin& linked = Open();
    AddGraph(linked, "t", "u", "t*u", {0, 1, 0, 1}, 4 | (4u << 16));
    ASSERT_EQ(linked.Inventory.LastIndex, 0);
    EXPECT_TRUE(linked.RouteCommand(kCmClose));
    EXPECT_TRUE(linked.Hidden);
    EXPECT_FALSE(linked.IsWindowVisible());
    EXPECT_TRUE(linked.Inventory.Empty());

    w_->SetVar(kSlotA, 6); // passed on while hidden
    w_->ParameterChanged(int(kSlotA));
    EXPECT_EQ(linked.GetVar(kSlotA), 6);

    EXPECT_TRUE(w_->RouteCommand(kCmLinkedWindow));
    EXPECT_EQ(w_->LinkedWindow, &linked);
    EXPECT_FALSE(linked.Hidden);
    EXPECT_TRUE(linked.IsWindowVisible());
    EXPECT_TRUE(linked.Inventory.Empty());
}

TEST_F(LinkedWindow3DTest, TheCompanionClosesWithItsOpener) {
    TPlotSWin& linked = Open();
    ASSERT_NE(linked.GetHandle(), nullptr);
    // The handle is taken first because the companion may be gone after Destroy; looking it up by
    // handle does not touch the object.
    const HWND handle = linked.GetHandle();
    w_->Destroy();
    EXPECT_EQ(TWindow::FromHandle(handle), nullptr);
}

TEST_F(LinkedWindow3DTest, AHandedOverFaceKeepsItsCountsAndRunsItsFamily) {
    TPlotSWin& linked = Open();
    // The last argument packs both mesh counts: the low 16 bits hold 20 for the first parameter,
    // the next 16 hold 10 for the second. The limits are ordered min, max of the first parameter,
    // then min, max of the second.
    AddGraph(linked, "u", "t", "0.0", {-1, 2, 0.5L, 3}, 20 | (10u << 16));
    ASSERT_EQ(linked.Inventory.LastIndex, 0);
    const PlotItem& e = linked.Inventory[0];
    EXPECT_EQ(e.type, 303);
    EXPECT_EQ(e.texts[0], "u");
    EXPECT_EQ(e.texts[1], "t");
    EXPECT_EQ(e.texts[2], "0.0");
    EXPECT_EQ(e.meshDivisions1, 20);
    EXPECT_EQ(e.meshDivisions2, 10);
    EXPECT_EQ(std::tuple(e.rangeMin1, e.rangeMax1, e.rangeMin2, e.rangeMax2),
              std::tuple(Real(-1), Real(2), Real(0.5L), Real(3)));
    // None of these family values is passed to AddGraph; it has to set them itself.
    EXPECT_EQ(e.familyOn, 1);
    EXPECT_EQ(std::tuple(e.familyLetter, e.familySteps, e.familyMin, e.familyMax),
              std::tuple(std::int16_t(1), std::int16_t(20), Real(0), Real(1)));
    EXPECT_NE(e.trees[0], nullptr) << "compiled";
    EXPECT_TRUE(linked.Modified);
}

// A surface of revolution whose packed slots and limits the test gives.
struct TieCase {
    const char* name;
    // Each number packs two slots as 100 * end + start. With 302 and the limits 0 and 6.28, slot 2
    // gets the value 0 and slot 3 the value 6.28, and both get the range 0 to 6.28. A half that is
    // 0 ties nothing, as in 400, where only slot 4 changes.
    Real curveSlots, angleSlots;
    // slot -> expected value, lower, upper; slots not listed keep their value.
    std::vector<std::tuple<unsigned, Real, Real, Real>> tied;
};

TEST_F(LinkedWindow3DTest, TheLimitsOfASurfaceOfRevolutionTieOnlyTheParametersTheTableHas) {
    const Real nan = std::numeric_limits<Real>::quiet_NaN();
    const std::vector<TieCase> cases = {
        {"curve to C, from B", 302, 0, {{2, 0, 0, 6.28L}, {3, 6.28L, 0, 6.28L}}},
        {"angle to W, from A", 0, 2301, {{1, -1, -1, 2}, {23, 2, -1, 2}}},
        {"one half empty", 400, 0, {{4, 6.28L, 0, 6.28L}}},
        {"slots beyond the letters", 9927, 2427, {}},
        {"past the table", 9999, 5000, {}},
        {"negative", -302, -1, {}},
        {"not a number", nan, nan, {}},
    };
    TPlotSWin& linked = Open();
    for (const TieCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The window is shared by the cases, so each slot is reset first. The values 100 and -100
        // to 100 occur in no expected tie, which makes a slot that was wrongly changed, or wrongly
        // left alone, stand out.
        for (unsigned k = 0; k < VarTable::kSlots; ++k) {
            linked.SetVarComplex(k, {100, 0});
            linked.SetVarRange(k, -100, 100);
        }
        PlotItem& e = PutEntry(linked, 0, 307, 4);
        auto& r = e.extraReals;
        // Elements 3 and 4 hold the packed slots of curve and angle; 6 and 7 are the curve's
        // limits, 9 and 10 the angle's.
        r[3] = c.curveSlots;
        r[4] = c.angleSlots;
        r[6] = 0;
        r[7] = 6.28L;
        r[9] = -1;
        r[10] = 2;
        linked.SetLinkedParameters(0);
        for (unsigned k = 0; k < VarTable::kSlots; ++k) {
            // A slot the case does not list must still have its reset values, so stray writes fail
            // as well as missing ones.
            Real value = 100, lower = -100, upper = 100;
            for (const auto& [slot, v, lo, up] : c.tied)
                if (slot == k)
                    std::tie(value, lower, upper) = std::tie(v, lo, up);
            EXPECT_EQ(linked.GetVarComplex(k), (Complex{value, 0})) << "slot " << k;
            EXPECT_EQ(linked.Vars().lower[k], (Complex{lower, 0})) << "slot " << k;
            EXPECT_EQ(linked.Vars().upper[k], (Complex{upper, 0})) << "slot " << k;
        }
    }
}

} // namespace
