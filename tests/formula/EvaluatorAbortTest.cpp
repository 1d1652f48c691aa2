// Long SUM, PROD, ITER and BINOM loops poll the engine's abort hook and stop when it says so.
#include "EvalTestSupport.h"

namespace {

struct Poller {
    int calls = 0;
    int abortAtCall = 0; // 0: never abort

    static bool Poll(void* context) {
        auto* p = static_cast<Poller*>(context);
        ++p->calls;
        return p->abortAtCall != 0 && p->calls >= p->abortAtCall;
    }
};

void Attach(FormulaEngine& w, Poller& p) {
    w.evalAbort.poll = &Poller::Poll;
    w.evalAbort.context = &p;
}

TEST(EvaluatorAbort, HugeLoopsStopWhenTheHookAborts) {
    const char* trees[] = {
        "(SUM (TERM K K) (BOUNDS 1 2000000000))",
        "(PROD (TERM 1 K) (BOUNDS -2000000000 2000000000))",
        "(#151:2147483647 2147483647 (+ X 1))",
        "(#199:2147483647 2147483647 1 (+ X 1))",
        "(SUM (TERM (SUM (TERM K K) (BOUNDS 1 100)) J) (BOUNDS 1 2000000000))",
        "(BINOM 2000000000 2000000000)", // every factor near 1: two billion steps
    };
    for (const char* text : trees) {
        FormulaEngine w;
        Poller p;
        p.abortAtCall = 3;
        Attach(w, p);
        w.vars.values[VarTable::kX] = {0.25L, 0};
        EXPECT_FALSE(EvalText(w, text, {0.25L, 0}).defined) << text;
        EXPECT_EQ(p.calls, 3) << text;
        EXPECT_TRUE(w.evalAbort.aborted) << text;
        EXPECT_EQ(w.vars.values[VarTable::kX].re, 0.25L) << text; // ITER restores X
    }
}

// The hook holds the stop: it is asked again at every poll, and once it lets go (its run has
// ended) long loops run to their end again without the caller clearing anything.
TEST(EvaluatorAbort, TheStopLastsAsLongAsTheHookSaysStop) {
    FormulaEngine w;
    Poller p;
    p.abortAtCall = 1;
    Attach(w, p);
    TreePtr tree = Sexpr("(SUM (TERM K K) (BOUNDS 1 100000))");
    EXPECT_FALSE(Evaluate(w, tree.get()));
    EXPECT_FALSE(Evaluate(w, tree.get())); // stops again at its first poll
    EXPECT_EQ(p.calls, 2);
    EXPECT_TRUE(w.evalAbort.aborted);
    // Short loops never reach a poll and are not affected.
    TreePtr small = Sexpr("(SUM (TERM K K) (BOUNDS 1 10))");
    EXPECT_TRUE(Evaluate(w, small.get()));

    p.abortAtCall = 0;
    ASSERT_TRUE(Evaluate(w, tree.get()));
    EXPECT_EQ(tree->value.re, 5000050000.0L);
    EXPECT_FALSE(w.evalAbort.aborted);
}

// A budget that stops at once (simplification's) ends every loop at its first step once it is
// spent, short ones too, and does not ask the hook again.
TEST(EvaluatorAbort, AnAbortThatStopsAtOnceEndsEveryLoopAtItsNextStep) {
    FormulaEngine w;
    Poller p;
    Attach(w, p);
    w.evalAbort.aborted = true;
    w.evalAbort.stopAtOnce = true;
    for (const char* text :
         {"(SUM (TERM K K) (BOUNDS 1 10))", "(#151:5 5 (+ X 1))", "(BINOM 20 10)"}) {
        w.evalAbort.steps = 0;
        EXPECT_FALSE(EvalText(w, text, {0.25L, 0}).defined) << text;
        EXPECT_EQ(w.evalAbort.steps, 1u) << text;
    }
    EXPECT_EQ(p.calls, 0);
}

TEST(EvaluatorAbort, HookThatNeverAbortsOnlyCosts) {
    FormulaEngine w;
    Poller p;
    Attach(w, p);
    TreePtr tree = Sexpr("(SUM (TERM K K) (BOUNDS 1 20000))");
    ASSERT_TRUE(Evaluate(w, tree.get()));
    EXPECT_EQ(tree->value.re, 200010000.0L);
    EXPECT_EQ(p.calls, 20000 / static_cast<int>(EvalAbort::kStepsPerAsk));
}

} // namespace
