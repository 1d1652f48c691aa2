// User-defined functions: expansion of calls, the checks of AddUserFunction, the list's ids
// and the listener.
#include <string>
#include <vector>

#include "formula/FormulaErrors.h"
#include "formula/Parser.h"
#include "formula/UserFunctionExpand.h"
#include "formula/UserFunctions.h"
#include "tests/formula/ParserTestUtil.h"

namespace {

struct Definition {
    const char* name;
    const char* formula;
    int arguments;
};

class UserFunctionsTest : public ParserFixture {
protected:
    void Define(std::initializer_list<Definition> definitions) {
        for (const Definition& d : definitions)
            ASSERT_EQ(AddUserFunction(w, d.name, d.formula, d.arguments == 1, {}), 0) << d.name;
    }
    // The expanded text, or "error <code>".
    std::string Expand(std::string text, std::size_t limit = 4999) {
        const std::uint16_t code = ExpandUserFunctions(w, text, limit);
        return code ? "error " + std::to_string(code) : text;
    }
    std::string Parsed(std::string_view text) {
        ParseResult r = Parse(w, text);
        return r.code ? "error " + std::to_string(r.code) : Prefix(r.tree.get());
    }
};

} // namespace

TEST_F(UserFunctionsTest, ExpansionTexts) {
    Define({{"F", "X^2", 1}, {"G", "X*Y", 2}, {"E", "EXP(X)", 1}, {"H", "[X+1]*{2}", 1}});
    struct Case {
        const char* text;
        const char* expanded;
    } cases[] = {
        {"F(2)+F(X+1)", "((2)^2)+((X+1)^2)"},
        {"G(A,B)", "((A)*(B))"},
        {"G(P,Q,R)", "((P)*(Q,R))"}, // the parser then reports 1
        {"G(A)", "error 24"},
        {"G(,B)", "error 24"},
        {"E(2)", "(EXP((2)))"}, // the X of EXP survives
        {"F+F(2)", "F+F(2)"},   // the first run F has no bracket
        {"XF(2)", "XF(2)"},     // F only as a whole run
        {"F()", "error 108"},
        {"F(2", "error 108"},
        {"F(G(1,2))", "((((1)*(2)))^2)"}, // G, defined later, first
        {"H(A)", "(((A)+1)*(2))"},        // the body's brackets are made round
        {"SIN(F(A))", "SIN(((A)^2))"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Expand(c.text), c.expanded) << c.text;
    EXPECT_EQ(Parsed("G(P,Q,R)"), "error 1");
    EXPECT_EQ(Parsed("f(2)+f(x+1)"), Parsed("((2)^2)+((x+1)^2)"));
    EXPECT_EQ(Parsed("h(a)"), Parsed("((a)+1)*2"));
}

TEST_F(UserFunctionsTest, LaterFunctionsExpandFirst) {
    // F calls G, which is defined after F: G is handled before F, so the G that F's body
    // brings in is left as the product of the letter G and its bracket.
    Define({{"F", "G(X)+1", 1}, {"G", "2X", 1}});
    EXPECT_EQ(Expand("F(3)"), "(G((3))+1)");
    // Defined the other way round, every call is expanded.
    FreeUserFunctions(w);
    Define({{"G", "2X", 1}, {"F", "G(X)+1", 1}});
    EXPECT_EQ(Expand("F(3)"), "((2((3)))+1)");
}

TEST_F(UserFunctionsTest, NamesWithXAndYSurviveSubstitution) {
    Define({{"AX", "X+1", 1}, {"F", "AX(X)*MAX(X,2)", 1}, {"G", "JOINY(X|0,Y)", 2}});
    EXPECT_EQ(Expand("F(2)"), "((((2))+1)*MAX((2),2))");
    EXPECT_EQ(Expand("G(A,B)"), "(JOINY((A)|0,(B)))");
    // Adjacent occurrences of a protected name keep all their letters.
    FreeUserFunctions(w);
    Define({{"E", "EXPEXP(X)", 1}});
    EXPECT_EQ(Expand("E(1)"), "(EXPEXP((1)))");
}

TEST_F(UserFunctionsTest, ProtectedNameLimit) {
    // Sixteen names with X or Y can be protected; the seventeenth makes every expansion fail.
    const std::string letters = "ABCDEFGHIJKLMNOPQ";
    for (int i = 0; i < 16; ++i)
        Define({{("X" + letters.substr(i, 1)).c_str(), "X", 1}});
    Define({{"F", "X+1", 1}});
    EXPECT_EQ(Expand("F(1)"), "((1)+1)");
    Define({{"XQ", "X", 1}});
    EXPECT_EQ(Expand("F(1)"), "error 17");
}

TEST_F(UserFunctionsTest, ExpansionStopsAtTheLimit) {
    Define({{"F", "F(X)+1", 1}}); // calls itself for ever
    EXPECT_EQ(Expand("F(1)"), "error 17");
    EXPECT_EQ(Parsed("F(1)"), "error 17");
    FreeUserFunctions(w);
    Define({{"F", "X*X", 1}});
    EXPECT_EQ(Expand("F(1)", 13), "((1)*(1))"); // text and body together within the limit
    EXPECT_EQ(Expand("F(1)", 12), "error 17");
    // A function whose body is shorter than its calls still terminates.
    FreeUserFunctions(w);
    Define({{"LONGNAME", "LONGNAME(1)", 1}});
    EXPECT_EQ(Expand("LONGNAME(123456789)"), "error 17");
}

TEST_F(UserFunctionsTest, AddUserFunctionCodes) {
    Define({{"K", "X^3-X", 1}});
    struct Case {
        const char* name;
        std::string formula;
        bool oneArgument;
        std::uint16_t code;
    } cases[] = {
        {"", "X", true, 1024},
        {"ABCDEFGHIJ", "X", true, 1116},
        {"F1", "X", true, 1144},
        {"F G", "X", true, 1144},
        {"F", "", true, 2024},
        {"F", std::string(61, 'X'), true, 2116},
        {"SIN", "X", true, 1122},
        {"joinx", "X", true, 1122},
        {"K", "X", true, 1122},
        {"F", "X+", true, 2006},
        {"F", "(X", true, 2108},
        {"F", "K(X", true, 2108},
        {"ABCDEFGHI", "X", true, 0},
        {"f", "k(x)+1", true, 0},
        {"P", std::string(60, 'X'), true, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AddUserFunction(w, c.name, c.formula, c.oneArgument, {}), c.code) << c.name;
    ASSERT_EQ(w.userFunctions.size(), 4u);
    EXPECT_EQ(w.userFunctions[2].name, "F");
    EXPECT_EQ(w.userFunctions[2].text, "K(X)+1");
}

TEST_F(UserFunctionsTest, WarningsDoNotStopStoring) {
    std::vector<std::uint16_t> warnings;
    const UserFunctionWarning collect = [&](std::uint16_t code) { warnings.push_back(code); };
    EXPECT_EQ(AddUserFunction(w, "A", "2", true, collect), 0);
    EXPECT_EQ(AddUserFunction(w, "B", "2", false, collect), 0);
    EXPECT_EQ(AddUserFunction(w, "C", "X", false, collect), 0);
    EXPECT_EQ(AddUserFunction(w, "D", "EXP(2)", true, collect), 0); // X of EXP counts
    EXPECT_EQ(warnings, (std::vector<std::uint16_t>{140, 140, 141, 141}));
    EXPECT_EQ(w.userFunctions.size(), 4u);
    EXPECT_EQ(w.userFunctions[2].argumentCount, 2);
}

TEST_F(UserFunctionsTest, EditingByIdSurvivesDeletion) {
    Define({{"F", "X", 1}, {"G", "2X", 1}});
    const UserFunctionId f = w.userFunctions[0].id;
    // Replacing may rename freely, even to a keyword, and keeps the place in the list.
    EXPECT_EQ(AddUserFunction(w, "SIN", "X+1", false, {}, f), 0);
    EXPECT_EQ(w.userFunctions[0].name, "SIN");
    EXPECT_EQ(w.userFunctions[0].argumentCount, 2);
    EXPECT_EQ(w.userFunctions[0].id, f);
    // The function being edited is deleted: the id is no longer found, and entering the
    // fields adds a new function, checked like any new one.
    EXPECT_TRUE(w.userFunctions.Remove(f));
    EXPECT_FALSE(w.userFunctions.Remove(f));
    EXPECT_EQ(w.userFunctions.Find(f), nullptr);
    EXPECT_EQ(AddUserFunction(w, "SIN", "X", true, {}, f), 1122);
    EXPECT_EQ(AddUserFunction(w, "H", "X", true, {}, f), 0);
    ASSERT_EQ(w.userFunctions.size(), 2u);
    EXPECT_EQ(w.userFunctions[1].name, "H");
    EXPECT_NE(w.userFunctions[1].id, f);
}

TEST_F(UserFunctionsTest, ListenerIsTold) {
    struct Counter : UserFunctionsListener {
        int calls = 0;
        void UserFunctionsChanged() override { ++calls; }
    } counter;
    UserFunctionsChanged(w); // no listener: nothing happens
    w.userFunctions.listener = &counter;
    UserFunctionsChanged(w);
    EXPECT_EQ(counter.calls, 1);
}
