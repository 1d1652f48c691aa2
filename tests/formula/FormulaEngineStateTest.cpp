/*
 * Checks a fresh engine: slider limits of -10 and 10 in every slot, values of zero except Euler's
 * number in slot E, real mode and solver tolerance 0.01.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "formula/FormulaEngine.h"

TEST(FormulaEngineState, FreshTableHasEAndDefaultSliderLimits) {
    FormulaEngine w;
    for (int s = 0; s < VarTable::kSlots; ++s) {
        EXPECT_EQ(w.vars.lower[s], (Complex{-10, 0}));
        EXPECT_EQ(w.vars.upper[s], (Complex{10, 0}));
        if (s == 'E' - '@')
            EXPECT_EQ(w.vars.values[s].re, std::numbers::e_v<Real>);
        else
            EXPECT_EQ(w.vars.values[s], Complex{});
    }
    EXPECT_FALSE(w.complexMode);
    EXPECT_EQ(w.solverTolerance, 0.01L);
}
