// The jump flag: a plotter clears it, evaluates a point and starts a new line when it is set.
#include <string>
#include <vector>

#include "EvalTestSupport.h"

namespace {

struct JumpCase {
    const char* tree;
    bool complexMode;
    std::vector<Real> xs; // X (real mode) or the real part of Z (complex mode), in order
    std::string flags;    // expected jump flag after each point: '1' set, '0' clear
};

TEST(EvaluatorJump, SequencesOfPoints) {
    const JumpCase cases[] = {
        {"(/ 1 X)", false, {-0.0005L, 0.0005L, 0.0004L}, "110"}, // a new node compares with 0
        {"(/ 1 X)", false, {-1, 1}, "00"},                       // sign change far from the pole
        {"(/ 1 X)", true, {-0.0005L, 0.0005L}, "00"},            // no watch in complex mode
        {"(TAN X)", false, {1.5L, 1.6L, 1.7L, 4.8L}, "1101"},
        {"(TAN X)", true, {1.5L, 1.6L}, "00"},
        {"(SEC X)", false, {1.5L, 1.6L}, "11"},
        {"(CSC X)", false, {0.1L, -0.1L, -0.2L}, "110"},
        {"(COT X)", false, {0.1L, -0.1L}, "11"},
        {"(COTH X)", false, {1, -1}, "11"},
        {"(CSCH X)", false, {1, -1, -2}, "110"},
        {"(FLOOR X)", false, {0.5L, 0.7L, 1.5L, 1.2L, -0.5L}, "00101"},
        {"(FLOOR X)", true, {0.5L, 1.5L}, "01"}, // step functions watch in both modes
        {"(CEIL X)", false, {0.5L, 1.5L}, "11"},
        {"(INT X)", false, {-0.5L, 0.5L, 1.5L}, "001"}, // both pieces next to 0 are piece 0
        {"(FRAC X)", false, {-0.5L, 0.5L, 1.5L}, "001"},
        {"(HVS X)", false, {-1, 1, 2}, "010"},
        {"(SGN X)", false, {1, 0, -1}, "111"},
        {"(SGN X)", true, {1, -1}, "00"},
        {"(MOD X 3)", false, {1, 2, 4}, "001"},
        {"(GCD X 6)", false, {4, 2, 3}, "101"},
        // FACT: floor(x + 1); only a change to a negative value counts
        {"(FACT X)", false, {2.5L, 3.5L, 0.5L, -0.5L, -1.5L}, "00001"},
        // GAMMA: floor(x); only a change to a value below 1 counts
        {"(GAMMA X)", false, {1.5L, 2.5L, 0.5L, -0.5L, -1.5L}, "00111"},
        {"(IFPOS 1 X 2)", false, {1, -1, -2, 1}, "0101"},
        {"(#180:24 1 0 2)", false, {-1, 1, 2, -1}, "0100"}, // only first piece -> rest
        {"(#193 1 X 2)", false, {1, -1, -2, 1}, "1101"},
        {"(#200 0 2 X)", false, {0.5L, 1.5L, 2.5L}, "001"},
        // SUM and PROD clear the flag when they end
        {"(+ (/ 1 X) (SUM (TERM K K) (BOUNDS 1 2)))", false, {-0.0005L, 0.0005L}, "00"},
        {"(+ (SUM (TERM K K) (BOUNDS 1 2)) (/ 1 X))", false, {-0.0005L, 0.0005L}, "11"},
    };
    for (const JumpCase& c : cases) {
        FormulaEngine w;
        w.complexMode = c.complexMode;
        TreePtr tree = Sexpr(c.tree);
        std::string flags;
        for (Real x : c.xs) {
            w.jumpFlag = false;
            EvalAt(w, tree.get(), {x, 0});
            flags += w.jumpFlag ? '1' : '0';
        }
        EXPECT_EQ(flags, c.flags) << c.tree << (c.complexMode ? " (complex)" : "");
    }
}

TEST(EvaluatorJump, DetectionSwitchedOff) {
    FormulaEngine w;
    w.jumpDetection = false;
    TreePtr tree = Sexpr("(+ (FLOOR X) (IFPOS 1 X (/ 1 X)))");
    for (Real x : {-0.0005L, 0.0005L, 1.5L, -2.5L}) {
        EvalAt(w, tree.get(), {x, 0});
        EXPECT_FALSE(w.jumpFlag);
    }
    // The states are still kept, so switching detection back on compares with them.
    w.jumpDetection = true;
    EvalAt(w, tree.get(), {-2.5L, 0});
    EXPECT_FALSE(w.jumpFlag);
    EvalAt(w, tree.get(), {-1.5L, 0});
    EXPECT_TRUE(w.jumpFlag);
}

TEST(EvaluatorJump, StateTravelsWithTheCopiedTree) {
    FormulaEngine w;
    TreePtr tree = Sexpr("(FLOOR X)");
    EvalAt(w, tree.get(), {5.5L, 0});
    TreePtr copy{CloneTree(tree.get())};
    w.jumpFlag = false;
    EvalAt(w, copy.get(), {5.2L, 0});
    EXPECT_FALSE(w.jumpFlag);
}

} // namespace
