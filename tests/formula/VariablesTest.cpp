/*
 * Checks that a FormulaEngine keeps its variable slots consistent while they are set, added to,
 * saved and restored. Tests write through SetVar and AddToVar, then compare GetVar with the raw
 * entries in vars, because in complex mode X and Y are read from the parts of Z and the two views
 * can differ. Temporary values are undone either by a SaveVars and RestoreVars pair or by a
 * SavedVariables scope; both leave the extra slots and the limits alone.
 */
#include <gtest/gtest.h>

#include "TreeText.h"
#include "formula/FormulaEngine.h"
#include "formula/Keywords.h"
#include "formula/NodeCodes.h"
#include "formula/Parser.h"
#include "formula/SavedVariables.h"

namespace {

constexpr unsigned kX = VarTable::kX, kY = VarTable::kY, kZ = VarTable::kZ;

} // namespace

TEST(Variables, RealModeSlotsAreIndependent) {
    FormulaEngine w;
    w.SetVar(kX, 2);
    w.SetVar(kY, 3);
    w.AddToVar(kX, 0.5L);
    EXPECT_EQ(w.GetVar(kX), 2.5L);
    EXPECT_EQ(w.GetVar(kY), 3);
    EXPECT_EQ(w.vars.values[kZ], Complex{});

    // SetVar clears an imaginary part; AddToVar keeps it.
    w.vars.values[1] = {1, 7};
    w.AddToVar(1, 1);
    EXPECT_EQ(w.vars.values[1], (Complex{2, 7}));
    w.SetVar(1, 4);
    EXPECT_EQ(w.vars.values[1], (Complex{4, 0}));
}

TEST(Variables, ComplexModeTiesXAndYToZ) {
    FormulaEngine w;
    w.complexMode = true;
    w.SetVar(kX, 2);
    EXPECT_EQ(w.vars.values[kZ], (Complex{2, 0}));
    w.SetVar(kY, 5); // the other part of Z becomes 0
    EXPECT_EQ(w.vars.values[kZ], (Complex{0, 5}));
    // The X slot still holds its own 2 although the real part of Z is now 0, so a raw read of it
    // can be stale in complex mode.
    EXPECT_EQ(w.vars.values[kX], (Complex{2, 0}));

    // Z goes from (0, 5) to (1, 5) and then to (1, 3).
    w.AddToVar(kX, 1);
    w.AddToVar(kY, -2); // both parts kept
    EXPECT_EQ(w.vars.values[kZ], (Complex{1, 3}));

    // GetVar reads X and Y from Z.
    w.vars.values[kZ] = {-4, 6};
    EXPECT_EQ(w.GetVar(kX), -4);
    EXPECT_EQ(w.GetVar(kY), 6);
    EXPECT_EQ(w.GetVar(kZ), -4);
}

TEST(Variables, ExtraSlotsAndSlotsOutOfRange) {
    FormulaEngine w;
    // Slot 27 is the first extra slot, so slot s lands in extra[s - 27]; 32 is the last one
    // accepted.
    w.SetVar(27, 1.5L);
    w.AddToVar(32, 2);
    EXPECT_EQ(w.vars.extra[0], (Complex{1.5L, 0}));
    EXPECT_EQ(w.GetVar(32), 2);
    // A copy of the whole table shows that a write out of range changes no slot at all, not just
    // that the read gives 0.
    const VarTable before = w.vars;
    w.SetVar(33, 9);
    w.AddToVar(4000000000u, 9);
    EXPECT_EQ(w.GetVar(33), 0);
    EXPECT_EQ(w.vars.values, before.values);
    EXPECT_EQ(w.vars.extra, before.extra);
}

TEST(Variables, SaveAndRestoreBracketTrialValues) {
    FormulaEngine w;
    w.complexMode = true;
    w.vars.values[3] = {1, 2};
    w.SaveVars();
    // Overwrites slots 0 to 26, among them slot 5 ('E' - '@'), which holds Euler's number in a new
    // engine and must come back too.
    for (unsigned s = 0; s < 27; ++s)
        w.SetVar(s, 100 + s);
    w.AddToVar(kY, 1);
    w.SetVar(28, 7);
    w.vars.lower[2] = {-1, 0};
    w.RestoreVars();
    EXPECT_EQ(w.vars.values[3], (Complex{1, 2}));
    EXPECT_EQ(w.vars.values['E' - '@'].re, std::numbers::e_v<Real>);
    EXPECT_EQ(w.vars.values[kZ], Complex{});
    EXPECT_EQ(w.vars.extra[1], (Complex{7, 0})); // extra slots keep what was set
    EXPECT_EQ(w.vars.lower[2], (Complex{-1, 0}));
}

TEST(Variables, SavedScopesNestAndEachGivesBackWhatItFound) {
    FormulaEngine w;
    BuildKeywordTable(w); // with simplification, which tries the formula at a random point
    w.vars.values[3] = {1, 2};
    {
        const SavedVariables outer(w);
        w.SetVar(kX, 5);
        {
            const SavedVariables inner(w);
            w.SetVar(kX, 7);
            w.SetVar(kY, 8);
        }
        EXPECT_EQ(w.GetVar(kX), 5);
        EXPECT_EQ(w.GetVar(kY), 0);
        try {
            // The throw leaves the block early, so only the destructor, run during unwinding
            // before the handler, can put X back to 5.
            const SavedVariables thrown(w);
            w.SetVar(kX, 9);
            throw 1;
        } catch (int) {}
        EXPECT_EQ(w.GetVar(kX), 5);
        // Simplifying evaluates at a trial point in a scope of its own.
        EXPECT_EQ(Parse(w, "x+2*3").code, 0);
        EXPECT_EQ(w.GetVar(kX), 5);
        w.SetVar(28, 7);
        w.vars.lower[2] = {-1, 0};
    }
    EXPECT_EQ(w.GetVar(kX), 0);
    EXPECT_EQ(w.vars.values[3], (Complex{1, 2}));
    EXPECT_EQ(w.vars.extra[1], (Complex{7, 0})); // extra slots and limits keep what was set
    EXPECT_EQ(w.vars.lower[2], (Complex{-1, 0}));
}

TEST(Variables, TemplateNodes) {
    FormulaEngine w;
    const TemplateNodes& t = w.templates;
    EXPECT_EQ(TreeText(t.x.get()) + TreeText(t.y.get()) + TreeText(t.z.get()) +
                  TreeText(t.t.get()) + TreeText(t.u.get()),
              "XYZTU");
    EXPECT_EQ(t.extra0->code, kExtraSlot0);
    // The negated X is built as a subtraction from 0, so code that matches this template must
    // expect a binary node.
    EXPECT_EQ(TreeText(t.minusX.get()), "(0-X)");
}
