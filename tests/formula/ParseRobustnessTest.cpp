// Random texts must never crash the parser, the simplification or the evaluation of what
// they parse into (the test build runs under ASan and UBSan).
#include <random>
#include <string>

#include "base/Random.h"
#include "formula/Evaluator.h"
#include "formula/Parser.h"
#include "tests/formula/ParserTestUtil.h"

namespace {

std::string RandomText(std::mt19937& rng, std::string_view alphabet, int maxLength) {
    std::uniform_int_distribution<int> length(0, maxLength);
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::string text(length(rng), ' ');
    for (char& c : text)
        c = alphabet[pick(rng)];
    return text;
}

std::string AllBytes() {
    std::string bytes;
    for (int b = 1; b < 256; ++b)
        bytes += static_cast<char>(b);
    return bytes;
}

class ParseRobustnessTest : public ParserFixture {
protected:
    ParseRobustnessTest() {
        w.simplifyOn = true;
        ProgramRandom().Seed(11);
    }
    // Parses and evaluates the text in real and in complex mode.
    void ParseAndEvaluate(const std::string& text) {
        for (bool complexMode : {false, true}) {
            w.complexMode = complexMode;
            ParseResult r = Parse(w, text);
            EXPECT_EQ(r.code == 0, r.tree != nullptr) << Readable(text);
            w.vars.values[VarTable::kX] = {0.5, 0};
            Evaluate(w, r.tree.get());
        }
    }
    void ParseMany(std::string_view alphabet, int count, int maxLength, unsigned seed) {
        std::mt19937 rng(seed);
        for (int i = 0; i < count; ++i)
            ParseAndEvaluate(RandomText(rng, alphabet, maxLength));
    }
};

TEST_F(ParseRobustnessTest, RandomBytes) {
    ParseMany(AllBytes(), 300, 40, 1);
}

TEST_F(ParseRobustnessTest, RandomFormulaCharacters) {
    const std::string alphabet = "xyz2.,!()[]{}+-*/^| \xB2";
    ParseMany(alphabet, 300, 30, 2);
    ParseMany(alphabet + "sincohimaxrtgljpfd@", 300, 40, 3);
}

TEST_F(ParseRobustnessTest, RandomKeywordSoup) {
    // Numbers stay single digits, so that no SUM, PROD or ITER gets a huge count.
    const char* pieces[] = {"sum(", "prod(", "chi(", "joinx(", "ifpos(", "iter(", "root(",
                            "max(", "abs(",  "log(", "arg(",   "sin(",   "x",     "i",
                            "(2)",  ",",     "|",    ")",      "(",      "!",     "-",
                            "^",    "*",     "pi",   "."};
    std::mt19937 rng(4);
    std::uniform_int_distribution<std::size_t> pick(0, std::size(pieces) - 1);
    std::uniform_int_distribution<int> count(1, 20);
    for (int i = 0; i < 300; ++i) {
        std::string text;
        for (int k = count(rng); k > 0; --k)
            text += pieces[pick(rng)];
        ParseAndEvaluate(text);
    }
}

} // namespace
