// Compiling entries of every type into their trees, checked by evaluating the trees: parsed
// trees and builders' trees at points where the formula they stand for is known, derivative
// trees against difference quotients of their source trees.
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/GeometryConstants.h"
#include "graphcore/EntryTrees.h"
#include "tests/framework/TestGraphWindow.h"
#include "tests/graphcore/CompileWin.h"
#include "tests/graphcore/TreeCheck.h"

namespace {

using geometry::kPi;
using Vars = std::vector<std::pair<char, Real>>;

// Compiles entry texts in a graph window and checks the resulting trees by evaluating them. A
// table row holds the type, texts, settings and expectations of one entry; Check has Compiled put
// it into entry 0, compile it and move it out, then goes through the expectations in order. Known
// formulas are compared with worked values, and derivative trees with numeric slopes of their
// source trees, so no derivative has to be written by hand. The later tests call Compiled or the
// tree builders directly for sight lines, evolutes, copies, mesh planes and renamed variables.
struct Expect {
    enum Kind { kValue, kEmpty, kDerivative } kind;
    int tree;
    Vars at;
    Real value = 0; // kValue
    int of = 0;     // kDerivative: tree k is d(tree of)/d(by)
    char by = 0;
};
Expect V(int tree, Vars at, Real value) {
    return {Expect::kValue, tree, std::move(at), value};
}
Expect Empty(int tree) {
    return {Expect::kEmpty, tree, {}};
}
// The slope is taken from another tree of the same entry, so D(6, 5, 'X', ...) checks the second
// derivative only against the first derivative tree; a D(5, 1, ...) beside it ties that one to the
// function itself.
Expect D(int tree, int of, char by, Vars at) {
    return {Expect::kDerivative, tree, std::move(at), 0, of, by};
}

struct Case {
    const char* name;
    std::uint16_t type;
    std::array<const char*, 7> texts;
    std::vector<Expect> expect;
    // Runs after the texts are set and before the compile, so it can change any setting the
    // compile reads. Rows that need only a later member must still write nullptr here.
    std::function<void(PlotItem&)> setup = nullptr;
    std::int16_t dimension = 2;
    bool noDerivatives = false;
};

// Each case is compiled as the only entry of a graph window; its trees are then evaluated
// with the engine of TreeEngine.
struct EntryCompile : GraphWindowTest, TreeEngine {
    std::unique_ptr<TCompileWin> window;

    void SetUp() override {
        GraphWindowTest::SetUp();
        window = std::make_unique<TCompileWin>(2);
        ASSERT_TRUE(window->Create());
    }
    void TearDown() override {
        // The window has to go before the base fixture is torn down; left to the destructor of the
        // fixture object, it would outlive that step.
        window.reset();
        GraphWindowTest::TearDown();
    }

    // A fresh entry 0 of the window, of this type, in a window of this dimension.
    PlotItem& FreshEntry(std::uint16_t type, std::int16_t dimension, bool noDerivatives = false) {
        window->Dimension = dimension;
        window->NoDerivatives = noDerivatives ? 1 : 0;
        window->Inventory.LastIndex = 0;
        // One window serves all cases of a test, so the entry is replaced as a whole: trees,
        // options and extra reals of the case before must not reach the next one. Compiled also
        // leaves a moved-from entry here, which this assignment makes usable again.
        window->Inventory[0] = PlotItem(static_cast<std::int16_t>(type), 1, 50);
        return window->Inventory[0];
    }

    // Returns the entry with its trees, taken out of the inventory. The sight line is kept beside
    // the entries and not in them, so it is handed over separately, and only when the caller asks
    // for it.
    PlotItem Compiled(const Case& c, TreePtr* sightLine = nullptr) {
        PlotItem& item = FreshEntry(c.type, c.dimension, c.noDerivatives);
        for (int k = 0; k < 7; ++k)
            item.SetText(k, c.texts[k] ? c.texts[k] : "");
        if (c.setup)
            c.setup(item);
        window->CompileEntry(0);
        if (sightLine)
            *sightLine = std::move(window->Inventory.AuxTree(0));
        // The move must be written out: item is a reference into the inventory, and returning a
        // reference does not move by itself.
        return std::move(item);
    }

    // Central difference around the value that the point gives for the letter, or around 0 if the
    // point does not name it. For x^2 at 1.5 it is (1.50001^2 - 1.49999^2) / 0.00002 = 3. Its
    // error shrinks with the square of h, far below the 1e-7 that Check allows.
    Real DifferenceQuotient(const ExprNode* tree, Vars at, char by) {
        const Real h = 1e-5L;
        Real x = 0;
        for (auto& [letter, value] : at)
            if (letter == by)
                x = value;
        // The old value is dropped so that the letter occurs once in the shifted point, with the
        // moved value.
        std::erase_if(at, [&](const auto& v) { return v.first == by; });
        auto f = [&](Real v) {
            Vars shifted = at;
            shifted.emplace_back(by, v);
            return Value(tree, shifted);
        };
        return (f(x + h) - f(x - h)) / (2 * h);
    }
    Real Value(const ExprNode* tree, const Vars& at) {
        for (const auto& [letter, value] : at)
            w.vars.values[letter - '@'] = {value, 0};
        const auto v = At(tree, {});
        // An ASSERT needs a function returning void, so a missing result is recorded as a failure
        // here and the check goes on with 0.
        EXPECT_TRUE(v.has_value());
        return v.value_or(0);
    }

    void Check(const Case& c) {
        SCOPED_TRACE(c.name);
        const PlotItem item = Compiled(c);
        for (const Expect& e : c.expect) {
            SCOPED_TRACE("tree " + std::to_string(e.tree));
            const ExprNode* tree = item.trees[e.tree].get();
            if (e.kind == Expect::kEmpty) {
                EXPECT_EQ(tree, nullptr);
                continue;
            }
            // Leaves Check at the first missing tree, since there is nothing to evaluate; the
            // other expectations of this case are skipped, but the caller's loop still runs the
            // next case.
            ASSERT_NE(tree, nullptr);
            if (e.kind == Expect::kValue) {
                ExpectClose(Value(tree, e.at), e.value, c.name, 1e-10L);
            } else {
                const Real want = DifferenceQuotient(item.trees[e.of].get(), e.at, e.by);
                // The tolerance is wider than for known values because the wanted number is itself
                // an approximation.
                ExpectClose(Value(tree, e.at), want, c.name, 1e-7L);
            }
        }
    }
};

// Sets a profile curve of the given type and the axis a x + b y = c, so (0, 1, 0) is the x axis
// and (0, 1, -5) the line y = -5. With 2 pi as the last real, U from 0 to 1 is one full turn: for
// y = 1 + x, T = 0.5 and U = 0.25 turn the height 1.5 wholly into z.
void Revolve(PlotItem& p, std::int16_t profile, Real a, Real b, Real c) {
    p.typeSetting = profile;
    p.paramOption = 1;
    p.extraReals = {a, b, c, 0, 0, 0, 0, 1, 0, 0, 2 * kPi};
}

TEST_F(EntryCompile, PlaneWindowTypes) {
    const Real c5 = std::cos(0.5L), s5 = std::sin(0.5L);
    const Case cases[] = {
        {"explicit",
         201,
         {nullptr, "x^2"},
         {V(0, {{'X', 3}}, 3), V(1, {{'X', 3}}, 9), V(4, {{'X', 3}}, 1),
          D(5, 1, 'X', {{'X', 1.5L}}), D(6, 5, 'X', {{'X', 1.5L}}), V(3, {{'X', 0}}, 2),
          V(3, {{'X', 1}}, 2 / std::pow(5.0L, 1.5L))}},
        {"periodic",
         201,
         {nullptr, "x^2"},
         {V(1, {{'X', 3}}, 1), V(1, {{'X', -1.5L}}, 0.25L), D(5, 1, 'X', {{'X', 2.5L}})},
         [](PlotItem& p) {
             // With start 0 and length 2, X is shifted by whole periods into the first one before
             // squaring: 3 becomes 1 and gives 1, -1.5 becomes 0.5 and gives 0.25.
             p.periodic = 1;
             p.extraReals[kPeriodStartReal] = 0;
             p.extraReals[kPeriodLengthReal] = 2;
         }},
        {"polynomial",
         201,
         {nullptr, "x^5"},
         {V(1,
            {{'A', 1},
             {'B', 2},
             {'C', 0},
             {'D', 0},
             {'E', 0},
             {'F', 0},
             {'G', 0},
             {'H', 0},
             {'I', 1},
             {'X', 2}},
            1 + 4 + 256),
          D(5, 1, 'X', {{'X', 0.5L}})},
         [](PlotItem& p) { p.polynomial = 1; }},
        {"polar",
         202,
         {nullptr, nullptr, "1+cos(t)"},
         {V(0, {{'T', 0.5L}}, (1 + c5) * c5), V(1, {{'T', 0.5L}}, (1 + c5) * s5),
          V(2, {{'T', 0.5L}}, 1 + c5), D(4, 0, 'T', {{'T', 0.5L}}), D(5, 1, 'T', {{'T', 0.5L}})}},
        {"polar circle", 202, {nullptr, nullptr, "2"}, {V(3, {{'T', 1}}, 0.5L)}},
        {"parametric",
         203,
         {"cos(t)", "sin(t)"},
         {V(2, {{'T', 0.5L}}, 1), D(4, 0, 'T', {{'T', 0.5L}}), D(6, 2, 'T', {{'T', 0.5L}}),
          V(3, {{'T', 0.5L}}, 1)}},
        {"parametric in polar form",
         203,
         {"1", "t"},
         {V(0, {{'T', 0.5L}}, c5), V(1, {{'T', 0.5L}}, s5), V(2, {{'T', 0.5L}}, 1),
          V(3, {{'T', 2}}, 1)},
         [](PlotItem& p) { p.polarOption = 1; }},
        {"implicit",
         204,
         {nullptr, nullptr, "x^2+x*y", "x"},
         {V(2, {{'X', 2}, {'Y', 1}}, 6), Empty(3), D(4, 2, 'X', {{'X', 2}, {'Y', 1}}),
          D(5, 2, 'Y', {{'X', 2}, {'Y', 1}})}},
        {"implicit restricted",
         204,
         {nullptr, nullptr, "x^2+y^2-1", "x"},
         {V(3, {{'X', 0.5L}}, 0.5L)},
         [](PlotItem& p) { p.restricted = 1; }},
        {"segment",
         205,
         {"0", "1", "2", "5"},
         {V(6, {{'X', 1}}, 3), V(5, {{'X', 7}}, 2), Empty(4)}},
        {"line", 208, {"1", "2", "4"}, {V(6, {{'X', 2}}, 1), V(5, {{'X', 2}}, -0.5L)}},
        {"point", 209, {"1", "2"}, {V(0, {}, 1), V(1, {}, 2), Empty(4)}},
        {"complex point", 209, {"1+2i", "2"}, {Empty(1)}, [](PlotItem& p) { p.altMode = 1; }},
        {"system",
         210,
         {"y", "-x", nullptr, "x"},
         {V(0, {{'Y', 3}}, 3), V(1, {{'X', 3}}, -3), V(2, {}, 0), Empty(3), Empty(4)}},
        {"slope field", 211, {nullptr, nullptr, "x*y"}, {V(2, {{'X', 2}, {'Y', 3}}, 6)}},
        {"sequence", 212, {"a+1", "2b"}, {V(0, {{'A', 1}}, 2), V(1, {{'B', 2}}, 4)}},
        {"sum", 218, {"A", "k^2"}, {V(1, {{'K', 3}}, 9)}},
        {"antiderivative", 206, {"x", "x", "x", "x"}, {Empty(0), Empty(1), Empty(2), Empty(3)}},
        {"point sequence", 215, {"1", "2", "3"}, {Empty(0), Empty(1), Empty(2)}},
        {"planets", 219, {"1", "2", "3"}, {Empty(0), Empty(1), Empty(2)}},
    };
    for (const Case& c : cases)
        Check(c);
}

// The explicit surface also gets the form f(x, y) - z in tree 3: 1 * 2 - 3 = -1, with the constant
// z derivative -1 in tree 6. The space segment skips text 4 and joins (1, 2, 3) to (4, 5, 6), so T
// = 0.5 is the midpoint. The plane has normal (0, 0, 1), point (1, 2, 3) and size 4; T = 1 moves
// half the size, from x = 1 to 3. If the point has no third number, z is 0.
TEST_F(EntryCompile, SpaceWindowTypes) {
    const Case cases[] = {
        {"explicit surface",
         301,
         {nullptr, nullptr, "x*y"},
         {V(3, {{'X', 1}, {'Y', 2}, {'Z', 3}}, -1), D(4, 2, 'X', {{'X', 1}, {'Y', 2}}),
          D(5, 2, 'Y', {{'X', 1}, {'Y', 2}}), V(6, {}, -1)},
         nullptr,
         3},
        {"cylindrical surface",
         302,
         {nullptr, nullptr, "r*t"},
         {V(2, {{'R', 2}, {'T', 3}}, 6)},
         nullptr,
         3},
        {"parametric surface", 303, {"t", "u", "t*u"}, {V(2, {{'T', 2}, {'U', 3}}, 6)}, nullptr, 3},
        {"space curve",
         304,
         {"cos(t)", "sin(t)", "t"},
         {D(4, 0, 'T', {{'T', 0.3L}}), D(5, 1, 'T', {{'T', 0.3L}}), D(6, 2, 'T', {{'T', 0.3L}}),
          V(3, {{'T', 0.3L}}, 0)},
         nullptr,
         3},
        {"implicit surface",
         305,
         {nullptr, nullptr, nullptr, "x^2+y*z-1"},
         {D(4, 3, 'X', {{'X', 1}, {'Y', 2}, {'Z', 3}}),
          D(5, 3, 'Y', {{'X', 1}, {'Y', 2}, {'Z', 3}}),
          D(6, 3, 'Z', {{'X', 1}, {'Y', 2}, {'Z', 3}})},
         nullptr,
         3},
        {"tube around a vertical line",
         306,
         {"0", "0", "t", "1"},
         {V(0, {{'T', 2}, {'U', 0.3L}}, std::cos(0.3L)),
          V(1, {{'T', 2}, {'U', 0.3L}}, std::sin(0.3L)), V(2, {{'T', 2}, {'U', 0.3L}}, 2),
          V(3, {}, 1), Empty(4)},
         nullptr,
         3},
        {"revolution of y = f(x)",
         307,
         {"9", "1+x", "9"},
         {V(0, {{'T', 0.5L}, {'U', 0.25L}}, 0.5L), V(1, {{'T', 0.5L}, {'U', 0}}, 1.5L),
          V(2, {{'T', 0.5L}, {'U', 0.25L}}, 1.5L)},
         [](PlotItem& p) { Revolve(p, 201, 0, 1, 0); },
         3},
        {"revolution of r = f(t)",
         307,
         {"9", "9", "2"},
         {V(0, {{'T', 0.125L}, {'U', 0.3L}}, 2 * std::cos(kPi / 4)), Empty(4)},
         [](PlotItem& p) {
             Revolve(p, 202, 0, 1, 0);
             // T still runs to 1 but now covers a whole turn of the polar angle, so T = 0.125
             // stands for pi/4 and x is 2 cos(pi/4).
             p.extraReals[7] = 2 * kPi;
         },
         3},
        {"revolution of a polar parametric curve",
         307,
         {"t", "2", "9"},
         {V(0, {{'T', 1}, {'U', 0}}, std::cos(2.0L)), V(1, {{'T', 1}, {'U', 0}}, std::sin(2.0L))},
         [](PlotItem& p) {
             // At U = 0 nothing is turned yet, so the expected point is that of the profile
             // itself: radius 1 at angle 2, whatever the axis.
             Revolve(p, 203, 0, 1, -5); // about y = -5, far below the curve
             p.polarOption = 1;
         },
         3},
        {"revolution of a segment",
         307,
         {"1", "2", "3", "5"},
         {V(0, {{'T', 0}, {'U', 0}}, 1), V(1, {{'T', 0}, {'U', 0}}, 2),
          V(0, {{'T', 1}, {'U', 0.5L}}, 3), V(1, {{'T', 1}, {'U', 0.5L}}, -5)},
         [](PlotItem& p) { Revolve(p, 205, 0, 1, 0); },
         3},
        {"space segment",
         308,
         {"1", "2", "3", "4", "display", "5", "6"},
         {V(0, {{'T', 0.5L}}, 2.5L), V(1, {{'T', 0.5L}}, 3.5L), V(2, {{'T', 0.5L}}, 4.5L)},
         nullptr,
         3},
        {"space point", 309, {"1", "2", "3"}, {V(2, {}, 3), Empty(4)}, nullptr, 3},
        {"space system",
         310,
         {"y", "z", "x", "x-1"},
         {V(2, {{'X', 4}}, 4), V(3, {{'X', 4}}, 3)},
         [](PlotItem& p) { p.restricted = 1; },
         3},
        {"space sequence", 312, {"a", "b", "c"}, {V(2, {{'C', 5}}, 5)}, nullptr, 3},
        {"plane",
         315,
         {"0", "0", "1", "1,2,3", nullptr, "4"},
         {V(4, {}, 1), V(6, {}, 3), V(2, {{'T', 0.7L}, {'U', -0.2L}}, 3),
          V(0, {{'T', 1}, {'U', 0}}, 3), V(1, {{'T', 0}, {'U', 1}}, 4)},
         nullptr,
         3},
        {"plane with a short point",
         315,
         {"0", "0", "1", "1,2", nullptr, "4"},
         {V(6, {}, 0), V(2, {{'T', 1}, {'U', 1}}, 0)},
         nullptr,
         3},
        {"tangent plane",
         315,
         {"0", "0", "1", "1,2,3", nullptr, "4"},
         {Empty(0), Empty(2), Empty(4), Empty(6)},
         [](PlotItem& p) { p.derivedKind = 77; },
         3},
        {"spherical surface", 316, {"t", "u", "t+u"}, {V(2, {{'T', 1}, {'U', 2}}, 3)}, nullptr, 3},
        {"intersection curve", 317, {"x", "y", "z", "x"}, {Empty(0), Empty(3)}, nullptr, 3},
    };
    for (const Case& c : cases)
        Check(c);
}

// The plane map keeps its four partial derivatives in trees 3 to 6, first component first and X
// before Y. At (1, 2) they are 2 and -4 for x^2 - y^2, then 4 and 2 for 2xy.
TEST_F(EntryCompile, MapperTypes) {
    const Case cases[] = {
        {"complex map", 401, {"z^2"}, {V(0, {{'Z', 3}}, 9), D(4, 0, 'Z', {{'Z', 3}})}},
        {"plane map",
         402,
         {"x^2-y^2", "2x*y"},
         {D(3, 0, 'X', {{'X', 1}, {'Y', 2}}), D(4, 0, 'Y', {{'X', 1}, {'Y', 2}}),
          D(5, 1, 'X', {{'X', 1}, {'Y', 2}}), D(6, 1, 'Y', {{'X', 1}, {'Y', 2}})}},
        {"third map", 403, {"x", "y", "x*y"}, {V(2, {{'X', 2}, {'Y', 3}}, 6), Empty(4)}},
    };
    for (const Case& c : cases)
        Check(c);
}

// A bad text empties its own tree and the trees built from it, while independent ones survive:
// with "cos(t" broken, the derivative of sin(t) is still there. In polar form both coordinates
// need radius and angle, so one bad text empties both. In the joined segment x lacks its end and y
// has a bad one, yet z still gives (3 + 6) / 2 = 4.5. An axis with a = b = 0 has no direction and
// yields no surface.
TEST_F(EntryCompile, FailedTextsLeaveEmptyTreesAndDerivedTrees) {
    const Case cases[] = {
        {"explicit", 201, {nullptr, "x^"}, {Empty(1), Empty(3), Empty(4), Empty(5), Empty(6)}},
        {"parametric",
         203,
         {"cos(t", "sin(t)"},
         {Empty(0), Empty(2), Empty(3), Empty(4), D(5, 1, 'T', {{'T', 1}})}},
        {"polar parametric",
         203,
         {"1", "t+"},
         {Empty(0), Empty(1), Empty(2), Empty(3)},
         [](PlotItem& p) { p.polarOption = 1; }},
        {"segment", 205, {"0", "1", "2", ")"}, {Empty(3), Empty(5), Empty(6)}},
        {"space curve", 304, {"t", "t^2", "/"}, {Empty(2), Empty(3), Empty(6)}, nullptr, 3},
        {"tube", 306, {"t", "0", "0", "(("}, {Empty(0), Empty(1), Empty(2)}, nullptr, 3},
        {"revolution",
         307,
         {"9", "x+", "9"},
         {Empty(0), Empty(1), Empty(2)},
         [](PlotItem& p) { Revolve(p, 201, 0, 1, 0); },
         3},
        {"revolution about no axis",
         307,
         {"9", "x", "9"},
         {Empty(0), Empty(1), Empty(2)},
         [](PlotItem& p) { Revolve(p, 201, 0, 0, 1); },
         3},
        {"plane size",
         315,
         {"0", "0", "1", "1,2,3", nullptr, "*"},
         {Empty(0), Empty(1), Empty(2)},
         nullptr,
         3},
        {"joined segment text",
         308,
         {"1", "2", "3", "", "display", "5)", "6"},
         {Empty(0), Empty(1), V(2, {{'T', 0.5L}}, 4.5L)},
         nullptr,
         3},
        {"no derivatives",
         201,
         {nullptr, "x^2"},
         {V(1, {{'X', 2}}, 4), Empty(3), Empty(4), Empty(5), Empty(6)},
         nullptr,
         2,
         true},
    };
    for (const Case& c : cases)
        Check(c);
}

TEST_F(EntryCompile, RevolutionKeepsTheCylinderCountAcrossCompiles) {
    // Worked on in place and not through Compiled, which would move the entry out: the steps need
    // the same entry to be compiled again and again.
    PlotItem& item = FreshEntry(307, 3);
    item.SetText(1, "1+x");
    Revolve(item, 201, 0, 1, 0);
    struct Step {
        std::int16_t mode, enteredRows, expectedRows; // enteredRows 0: compile again as it is
    } steps[] = {{1, 4, 7},   {1, 0, 7},   {11, 4, 9}, {11, 0, 9},
                 {12, 5, 11}, {12, 0, 11}, {0, 0, 11}, {2, 5, 9}};
    // Modes 1 and 2 turn n entered rows into 2n - 1, modes 11 and 12 into 2n + 1: 4 gives 7 or 9,
    // 5 gives 9 or 11. Compiling again must not expand the result a second time, which would make
    // 13 out of 7. Mode 0 leaves the 11 found there as it is.
    for (const Step& s : steps) {
        item.typeMode = s.mode;
        if (s.enteredRows)
            item.meshDivisions1 = s.enteredRows;
        window->CompileEntry(0);
        EXPECT_EQ(item.meshDivisions1, s.expectedRows) << s.mode;
    }
}

TEST_F(EntryCompile, SightLineOfSurfaces) {
    const Case implicit{
        "implicit surface", 305, {nullptr, nullptr, nullptr, "x^2+y^2+z^2-1"}, {}, nullptr, 3};
    const Case explicitSurface{"explicit surface", 301, {nullptr, nullptr, "x+y"}, {}, nullptr, 3};
    // From P = (0, 1, 2) along D = (1, 0, -1): the point P + T D.
    w.vars.extra = {{{0, 0}, {1, 0}, {2, 0}, {1, 0}, {0, 0}, {-1, 0}}};
    TreePtr line;
    // T = 1 reaches the point (1, 1, 1), where the sphere's formula gives 2. For the explicit
    // surface below, T = 3 reaches (3, 1, -1), and x + y - z is 5.
    Compiled(implicit, &line);
    ExpectClose(At(line.get(), {{'T', 1}}), 1 + 1 + 1 - 1, "sphere");
    Compiled(explicitSurface, &line);
    ExpectClose(At(line.get(), {{'T', 3}}), 3 + 1 - (2 - 3), "x + y - z");
    // A curve gets no sight line. The variable still holds the tree of the surface before, so the
    // null afterwards shows that it was overwritten.
    const Case curve{"curve", 304, {"t", "t", "t"}, {}, nullptr, 3};
    Compiled(curve, &line);
    EXPECT_EQ(line, nullptr);
}

TEST_F(EntryCompile, EvoluteOfACompiledCurve) {
    const Case parabola{"parabola", 201, {nullptr, "x^2"}, {}};
    const PlotItem source = Compiled(parabola);
    PlotItem evolute(203, 1, 50);
    evolute.derivedKind = 83;
    // Called directly with a finished source, without an inventory entry for the evolute. For y =
    // x^2 the evolute is (-4 t^3, 3 t^2 + 1/2), which at 0.5 is (-0.5, 1.25).
    BuildEvolute(w, evolute, source);
    ExpectClose(At(evolute.trees[0].get(), {{'T', 0.5L}}), -0.5L, "x of the evolute");
    ExpectClose(At(evolute.trees[1].get(), {{'T', 0.5L}}), 1.25L, "y of the evolute");

    const Case space{"derived space curve",
                     304,
                     {"t", "t^2", "0"},
                     {},
                     [](PlotItem& p) { p.derivedKind = 5; },
                     3};
    const PlotItem derived = Compiled(space);
    ASSERT_NE(derived.trees[3], nullptr);
    // Tree 3 of a space curve is a holder node whose curvature hangs at its fourth child. A
    // derived curve keeps the holder but gets the constant 0 there, although (t, t^2, 0) itself is
    // bent.
    EXPECT_EQ(derived.trees[3]->left, nullptr);
    ExpectClose(At(derived.trees[3]->fourth, {}), 0, "no curvature of a derived curve");
}

TEST_F(EntryCompile, CopiesOfASpaceCurveKeepItsCurvature) {
    const Case helix{"helix", 304, {"cos(t)", "sin(t)", "t"}, {}, nullptr, 3};
    const PlotItem item = Compiled(helix);
    PlotItem copy;
    // Evaluating the holder itself gives 0, as the space curve case shows, so a copy that lost the
    // fourth child would go unnoticed there. The curvature of this helix is 1 / (1 + 1) = 0.5 at
    // every t.
    copy.Assign(item, true);
    ASSERT_NE(copy.trees[3], nullptr);
    ExpectClose(At(copy.trees[3]->fourth, {{'T', 0.7L}}), 0.5L, "curvature of the copy");
}

TEST_F(EntryCompile, PlaneEquationFromTheMeshCache) {
    PlotItem surface(303, 1, 50);
    // Four divisions make five points in a row, so point 5 starts the second row and does not lie
    // in line with points 0 and 1. The plane through the three is 7x + 4y + 5z = 17, which gives z
    // = -1 at (2, 2).
    surface.meshDivisions2 = 4;
    surface.points[0] = {1, 0, 2};
    surface.points[1] = {0, 3, 1};
    surface.points[5] = {2, 2, -1};
    // Passed by reference and used for the outcome as well: 3 when a plane was built, -6 together
    // with an empty tree when the entry has no mesh. It is therefore set to 1 again before the
    // second call.
    std::int32_t mode = 1;
    TreePtr plane = PlaneEquationOf(surface, mode);
    EXPECT_EQ(mode, 3);
    ExpectClose(At(plane.get(), {{'X', 2}, {'Y', 2}}), -1, "z at the third point");
    PlotItem curve(304, 1, 50); // no mesh cache
    mode = 1;
    EXPECT_EQ(PlaneEquationOf(curve, mode), nullptr);
    EXPECT_EQ(mode, -6);
}

TEST_F(EntryCompile, RenamedVariableReadsItsNewSlot) {
    const Case grid{"grid", 303, {"t", "2t", "k*t"}, {}, nullptr, 3};
    PlotItem item = Compiled(grid);
    // Changes the variable nodes inside the trees and not the texts. T then reads 3 and K reads 5
    // from the extra slots, giving 2 * 3 = 6 and 5 * 3 = 15; the letters are set to 100 below so
    // that a node still reading its old slot would give a plainly different result.
    RenameVarInTrees(item, kVarT, kExtraSlot0);
    RenameVarInTrees(item, kVarK, kExtraSlot0 + 1);
    w.vars.extra[0] = {3, 0};
    w.vars.extra[1] = {5, 0};
    ExpectClose(At(item.trees[1].get(), {{'T', 100}}), 6, "2t");
    ExpectClose(At(item.trees[2].get(), {{'T', 100}, {'K', 100}}), 15, "k t");
}

} // namespace
