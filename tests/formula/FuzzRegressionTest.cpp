// Inputs the formula fuzzer flagged, replayed the way the fuzz target runs them: parsed in the
// mode of their first byte and evaluated at a few points, with the abort key pressed on the
// third poll of a long loop. Every input kept here is a formula that parses, so an input that
// stops parsing (and would no longer reach the evaluator) fails the test.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "formula/Evaluator.h"
#include "formula/FormulaEngine.h"
#include "formula/Keywords.h"
#include "formula/Parser.h"

namespace {

int polls = 0;
bool AbortOnThirdPoll(void*) {
    return ++polls >= 3;
}

} // namespace

TEST(FuzzRegression, FlaggedInputsParseAndEvaluateWithinTheAbortBudget) {
    const std::filesystem::path dir = std::filesystem::path(QV_SOURCE_DIR) / "fuzz/regressions";
    int replayed = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (!entry.is_regular_file())
            continue; // the folders of the other targets' inputs
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), {}};
        ASSERT_FALSE(bytes.empty()) << entry.path();
        FormulaEngine w;
        w.complexMode = bytes[0] & 1;
        BuildKeywordTable(w);
        w.evalAbort.poll = AbortOnThirdPoll;
        polls = 0;
        ParseResult parsed = Parse(w, std::string_view(bytes).substr(1));
        ++replayed;
        EXPECT_EQ(parsed.code, 0) << entry.path();
        if (parsed.code != 0)
            continue;
        constexpr Real points[] = {-2.5L, 0.0L, 1.0L, 3.75L};
        for (Real x : points) {
            w.SetVar(VarTable::kX, x);
            Evaluate(w, parsed.tree.get());
        }
        // Three polls up to the key; the key stays pressed, so each later point stops at its
        // first poll.
        EXPECT_LE(polls, 3 + int(std::size(points)) - 1) << entry.path();
    }
    EXPECT_GT(replayed, 0);
}
