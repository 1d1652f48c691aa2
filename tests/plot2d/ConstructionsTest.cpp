// Graphs made from graphs, each checked against its closed form: derivatives, reflections,
// turns and shifts (fields and dy/dx equations turning as vectors), and how they follow their
// sources through an edit, a slider and a saved document.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "base/GeometryConstants.h"
#include "formula/VarTable.h"
#include "graphcore/PointEvaluation.h"
#include "tests/plot2d/Plot2DWindow.h"

namespace {

using geometry::kPi;

// Builds graphs from other graphs in a real window and compares the values of their compiled trees
// with formulas worked out by hand; nothing is judged by pixels. A test adds source entries, asks
// the window for a derivative, a reflection, a turn or a shift, and reads the new entry, which is
// appended after the last one. Entry numbers are therefore written out in the tests and depend on
// the order of the calls. Values are read by setting x, y and t in the window and evaluating one
// tree.
class ConstructionsTest : public Plot2DWindowTest {
public:
    // Public, as At is, because the checks in the case table get a plain ConstructionsTest& and
    // could not reach protected members through it.
    TTestPlot2DWin& W() { return *w_; }
    // Tree k of entry i at x, y and t.
    Real At(int i, int k, Real x, Real y = 0, Real t = 0) {
        // The three values stay set in the window after the call, while a parameter such as A
        // keeps what the test gave it.
        w_->SetVar(VarTable::kX, x);
        w_->SetVar(VarTable::kY, y);
        w_->SetVar(kSlotT, t);
        return ValueOf(w_->Inventory[i].trees[std::size_t(k)].get());
    }

protected:
    // An inventory without entries has the last index -1.
    int Last() const { return w_->Inventory.LastIndex; }
};

// Each derivative goes behind its source, so 0, 3 and 5 are sources and 1, 2, 4 and 6 derivatives.
// The function is read from tree 1 for y = f(x), from trees 0 and 1 for a curve (x(t), y(t)) and
// from tree 2 for a polar curve.
TEST_F(ConstructionsTest, DerivativesAreTheDerivativesOfTheirSources) {
    Add(201, {"", "x*sin(x)"});
    w_->NewDerivative(0);
    ASSERT_EQ(Last(), 1);
    const PlotItem& d = w_->Inventory[1];
    EXPECT_EQ(d.type, 201);
    EXPECT_EQ(d.derivedKind, 68);
    for (Real x : {-2.0L, 0.0L, 0.5L, 3.0L})
        EXPECT_NEAR(double(At(1, 1, x)), double(std::sin(x) + x * std::cos(x)), 1e-15) << x;
    w_->NewDerivative(1); // x sin x, twice: 2 cos x - x sin x, of order 2
    // The derivative of a derivative counts on: entry 2 has order 2 although its direct source is
    // entry 1.
    EXPECT_EQ(w_->Inventory[2].entryWord, 2);
    EXPECT_NEAR(double(At(2, 1, 1)), double(2 * std::cos(1.0L) - std::sin(1.0L)), 1e-15);

    Add(203, {"cos(t)", "2*sin(t)"}); // the hodograph (-sin t, 2 cos t)
    w_->NewDerivative(3);
    EXPECT_NEAR(double(At(4, 0, 0, 0, 1)), double(-std::sin(1.0L)), 1e-15);
    EXPECT_NEAR(double(At(4, 1, 0, 0, 1)), double(2 * std::cos(1.0L)), 1e-15);
    Add(202, {"", "", "t^2"}); // the polar curve r = 2t
    w_->NewDerivative(5);
    EXPECT_EQ(w_->Inventory[6].type, 202);
    EXPECT_NEAR(double(At(6, 2, 0, 0, 1.5L)), 3, 1e-15);
}

// A source, the move and where its image puts a probe.
struct MoveCase {
    const char* what;
    std::uint16_t type;
    std::vector<std::string> texts;
    // 101 and 102 reflect in the x- and the y-axis, 103 in x = y, 104 in the line ax + by = c and
    // 105 in the point (b, c); 106 turns by a about (b, c) and 110 shifts by (a, b). The image
    // must carry the same number as its derivedKind.
    std::int16_t kind;
    std::vector<std::string> move; // a, b, c
    // Gets the fixture and the index of the image, and runs only after the image is known to
    // exist.
    std::function<void(ConstructionsTest&, int)> check;
};

TEST_F(ConstructionsTest, ReflectionsTurnsAndShiftsMatchTheirClosedForms) {
    const std::vector<std::string> none{"", "", ""};
    // Makes a check for a point entry, whose coordinates are in trees 0 and 1. It captures x and y
    // by value because the check runs long after this call has returned.
    auto point = [](Real x, Real y) {
        return [=](ConstructionsTest& t, int i) {
            EXPECT_NEAR(double(t.At(i, 0, 0)), double(x), 1e-15);
            EXPECT_NEAR(double(t.At(i, 1, 0)), double(y), 1e-15);
        };
    };
    // Worked by hand: (3, 4) exceeds x + y = 1 by 6, so its mirror image is (3 - 6, 4 - 6) = (-3,
    // -2). Turning (1, 0) about (0, 1) takes the offset (1, -1) to (1, 1), which gives (1, 2). In
    // the last two cases -F(2, -3) = -(2*(-3) + 1) = 5, and a slope of 2 mirrored in x = y becomes
    // 1/2.
    const MoveCase cases[] = {
        {"(3, 4) in x + y = 1", 209, {"3", "4"}, 104, {"1", "1", "1"}, point(-3, -2)},
        {"(3, 4) in the x-axis", 209, {"3", "4"}, 101, none, point(3, -4)},
        {"(3, 4) about (1, 1)", 209, {"3", "4"}, 105, {"pi", "1", "1"}, point(-1, -2)},
        {"(1, 0) turned by pi/2 about (0, 1)",
         209,
         {"1", "0"},
         106,
         {"pi/2", "0", "1"},
         point(1, 2)},
        {"(3, 4) shifted by (1, -2)", 209, {"3", "4"}, 110, {"1", "-2", "0"}, point(4, 2)},
        {"y = x^3 + x in x = y is (f(t), t)",
         201,
         {"", "x^3+x"},
         103,
         none,
         [](ConstructionsTest& t, int i) {
             // Swapping x and y need not leave a function of x, so the image is a parametric curve
             // of type 203 and not 201.
             EXPECT_EQ(t.W().Inventory[i].type, 203);
             for (Real s : {-1.0L, 0.5L, 2.0L}) {
                 EXPECT_NEAR(double(t.At(i, 0, 0, 0, s)), double(s * s * s + s), 1e-15);
                 EXPECT_NEAR(double(t.At(i, 1, 0, 0, s)), double(s), 1e-15);
             }
         }},
        {"y = exp(x) in the y-axis is y = exp(-x) on [-hi, -lo]",
         201,
         {"", "exp(x)"},
         102,
         none,
         [](ConstructionsTest& t, int i) {
             const PlotItem& e = t.W().Inventory[i];
             // A reflection in the y-axis keeps a function of x, so the type stays; the range
             // changes sign and its ends change places, which makes the new minimum the negated
             // old maximum.
             EXPECT_EQ(e.type, 201);
             EXPECT_EQ(e.rangeMin1, -t.W().Inventory[0].rangeMax1);
             EXPECT_NEAR(double(t.At(i, 1, 2)), double(std::exp(-2.0L)), 1e-15);
         }},
        {"y = x^2 about (1, 2) is y = 4 - (2 - x)^2",
         201,
         {"", "x^2"},
         105,
         {"pi", "1", "2"},
         [](ConstructionsTest& t, int i) {
             EXPECT_EQ(t.W().Inventory[i].type, 201);
             // At x = 3 the image gives 4 - (2 - 3)^2 = 3.
             EXPECT_NEAR(double(t.At(i, 1, 3)), 3, 1e-15);
         }},
        {"the line 2x + 3y = 6 shifted by (1, 1) is 2x + 3y = 11",
         208,
         {"2", "3", "6"},
         110,
         {"1", "1", "0"},
         [](ConstructionsTest& t, int i) {
             // Trees 0 to 2 of a line hold a, b and c of ax + by = c. A shift leaves a and b alone
             // and adds 2*1 + 3*1 = 5 to c.
             EXPECT_NEAR(double(t.At(i, 0, 0)), 2, 1e-15);
             EXPECT_NEAR(double(t.At(i, 1, 0)), 3, 1e-15);
             EXPECT_NEAR(double(t.At(i, 2, 0)), 11, 1e-15);
         }},
        {"x^2 + y^2 = 1 turned about (2, 0) by pi is centred at (4, 0)",
         204,
         {"", "", "x^2+y^2-1"},
         106,
         {"pi", "2", "0"},
         [](ConstructionsTest& t, int i) {
             EXPECT_NEAR(double(t.At(i, 2, 5, 0)), 0, 1e-15);
             EXPECT_NEAR(double(t.At(i, 2, 4, 1)), 0, 1e-15);
             // A point off the circle tests the scale of the equation too: (1 - 4)^2 + 0 - 1 = 8,
             // where a multiple of the equation would still give 0 on the circle.
             EXPECT_NEAR(double(t.At(i, 2, 1, 0)), 8, 1e-15);
         }},
        // Vectors turn with the move, never with its shift; the field is read at the
        // inverse image.
        {"the field (x + 2y, y) in the x-axis is (P(x, -y), -Q(x, -y))",
         210,
         {"x+2*y", "y"},
         101,
         none,
         [](ConstructionsTest& t, int i) {
             // The mirrored field at (1, 1) is read at (1, -1): P = 1 - 2 = -1 stays, and Q = -1
             // changes its sign to 1.
             EXPECT_NEAR(double(t.At(i, 0, 1, 1)), -1, 1e-15);
             EXPECT_NEAR(double(t.At(i, 1, 1, 1)), 1, 1e-15);
         }},
        {"the field (1, 0) shifted by (5, 5) stays (1, 0)",
         210,
         {"1", "0"},
         110,
         {"5", "5", "0"},
         [](ConstructionsTest& t, int i) {
             EXPECT_NEAR(double(t.At(i, 0, 2, 3)), 1, 1e-15);
             EXPECT_NEAR(double(t.At(i, 1, 2, 3)), 0, 1e-15);
         }},
        {"the field (x, 0) turned by pi/2 about (1, 1) is (0, 2) at (1, 2)",
         210,
         {"x", "0"},
         106,
         {"pi/2", "1", "1"},
         [](ConstructionsTest& t, int i) { // (1, 2) comes from (2, 1), where F = (2, 0)
             EXPECT_NEAR(double(t.At(i, 0, 1, 2)), 0, 1e-15);
             EXPECT_NEAR(double(t.At(i, 1, 1, 2)), 2, 1e-15);
         }},
        {"y' = x y + 1 in the x-axis is y' = -F(x, -y)",
         211,
         {"", "", "x*y+1"},
         101,
         none,
         [](ConstructionsTest& t, int i) { EXPECT_NEAR(double(t.At(i, 2, 2, 3)), 5, 1e-15); }},
        {"y' = 2 in x = y is y' = 1/2",
         211,
         {"", "", "2"},
         103,
         none,
         [](ConstructionsTest& t, int i) { EXPECT_NEAR(double(t.At(i, 2, 2, 3)), 0.5, 1e-15); }},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Emptying the inventory makes the source entry 0 and its image entry 1 in every case.
        w_->Inventory.LastIndex = -1;
        Add(c.type, c.texts);
        // A shift has a call of its own that returns 0 on success; for the other kinds only the
        // entry count below tells whether an image was made.
        if (c.kind == 110)
            ASSERT_EQ(w_->NewTranslation(0, c.move[0], c.move[1], c.move[2]), 0);
        else
            w_->NewTransformed(0, c.kind, c.move[0], c.move[1], c.move[2], false);
        ASSERT_EQ(Last(), 1);
        EXPECT_EQ(w_->Inventory[1].derivedKind, c.kind);
        c.check(*this, 1);
    }
}

TEST_F(ConstructionsTest, RefusedMovesAddNothing) {
    Add(209, {"1", "2"}).arrowOption = 1; // a point in polar form
    Add(201, {"", "x"});
    struct Case {
        int source;
        const char* a;
        const char* b;
        std::uint16_t code;
    };
    // The last number is the refusal code that NewTranslation returns: 110 for the polar point,
    // the same number that elsewhere names the shift itself, 6 for a shift that depends on x or y,
    // in capitals or not, and 108 for an open bracket.
    const Case cases[] = {{0, "1", "1", 110},
                          {1, "x", "1", 6},
                          {1, "1", "Y", 6},
                          {1, "", "1", 9},
                          {1, "1", "(", 108}};
    for (const Case& c : cases) {
        EXPECT_EQ(w_->NewTranslation(c.source, c.a, c.b, "0"), c.code) << c.a << " " << c.b;
        EXPECT_EQ(Last(), 1);
    }
    w_->NewTransformed(1, 104, "1", "(", "0", true); // a text that does not parse
    EXPECT_EQ(Last(), 1);
    // With the last index at its highest there is no slot left, so a shift with plain numbers is
    // refused as well, with code 4.
    w_->Inventory.LastIndex = std::int16_t(w_->Inventory.HighestIndex());
    EXPECT_EQ(w_->NewTranslation(1, "1", "1", "0"), 4);
}

TEST_F(ConstructionsTest, TheMirrorLineComesWithItsReflectionWhileThereIsRoom) {
    Add(201, {"", "x^2"});
    w_->NewTransformed(0, 104, "1", "2", "3", true);
    ASSERT_EQ(Last(), 2);
    const PlotItem& line = w_->Inventory[2];
    EXPECT_EQ(line.type, 208);
    EXPECT_EQ(line.derivedKind, 100);
    // The line names the reflection, entry 1, as its source and not the curve, entry 0.
    EXPECT_EQ(line.firstSource, 1);
    EXPECT_EQ(line.pen.penStyle, 1);
    // Tree 6 of a line gives y for a given x: for x + 2y = 3 at x = 1 that is 1.
    EXPECT_NEAR(double(At(2, 6, 1)), 1, 1e-15); // y = (3 - x) / 2

    // Moving the last index leaves a single free slot without creating the entries between; the
    // source in entry 0 is still there.
    w_->Inventory.LastIndex = std::int16_t(w_->Inventory.HighestIndex() - 1);
    w_->NewTransformed(0, 101, "", "", "", true); // one slot left: the reflection only
    EXPECT_EQ(Last(), w_->Inventory.HighestIndex());
    EXPECT_EQ(w_->Inventory[Last()].derivedKind, 101);
}

// Entry 2 depends on entry 0 only through entry 1, while entry 3 hangs on entry 0 directly, so
// both a chain and a branch have to follow each change.
TEST_F(ConstructionsTest, DerivedGraphsFollowEditsSlidersAndASavedDocument) {
    w_->SetVar(kSlotA, 1);
    Add(201, {"", "A*x^2"});
    w_->NewDerivative(0);                                // 1: 2 A x
    w_->NewTransformed(1, 101, "", "", "", false);       // 2: -2 A x
    w_->NewTransformed(0, 106, "pi/2", "0", "0", false); // 3: (-A t^2, t)
    EXPECT_NEAR(double(At(2, 1, 3)), -6, 1e-15);

    w_->SetVar(kSlotA, 2);
    w_->ParameterChanged(kSlotA);
    EXPECT_NEAR(double(At(2, 1, 3)), -12, 1e-15);
    // -A t^2 = -2 * 9 = -18. Doubles of this size are about 3.6e-15 apart, so a tolerance of 1e-15
    // would demand exact equality.
    EXPECT_NEAR(double(At(3, 0, 0, 0, 3)), -18, 1e-14);

    w_->Inventory[0].SetText(1, "A*x^3");
    // The new text is compiled before the derived graphs are rebuilt from entry 0.
    w_->CompileEntry(0);
    w_->RebuildDerived(0);
    EXPECT_NEAR(double(At(2, 1, 3)), -54, 1e-14); // -3 A x^2, through the derivative

    const std::string path = (std::filesystem::temp_directory_path() / "folgen.qv2").string();
    w_->FileData.FileName = path;
    ASSERT_TRUE(w_->WriteBody());
    TTestPlot2DWin reopened;
    ASSERT_TRUE(reopened.Create());
    reopened.FileData.FileName = path;
    ASSERT_EQ(reopened.ReadDocument(), kErrNone);
    ASSERT_EQ(reopened.Inventory.LastIndex, 3);
    // Only x and t are set in the new window: the value -54 = -3 * 2 * 3^2 needs A = 2, which has
    // to come from the document.
    reopened.SetVar(VarTable::kX, 3);
    reopened.SetVar(kSlotT, 3);
    // At reads the fixture's own window, so the trees of the reopened one are evaluated here
    // directly.
    ExprNode* image = reopened.Inventory[2].trees[1].get();
    ASSERT_TRUE(image && reopened.Evaluate(image));
    EXPECT_NEAR(double(image->value.re), -54, 1e-14);
    ExprNode* turned = reopened.Inventory[3].trees[0].get();
    ASSERT_TRUE(turned && reopened.Evaluate(turned));
    // Entry 3 is now (-A t^3, t), and -2 * 27 happens to give the same -54 as entry 2.
    EXPECT_NEAR(double(turned->value.re), -54, 1e-14);
    std::filesystem::remove(path);
}

} // namespace
