// The entries the trace dialog adds: Taylor polynomials, tangent lines and trace points, made
// with its buttons, and how they follow their source and the letters in their formulas.
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "formula/NodeCodes.h"
#include "graphcore/PointEvaluation.h"
#include "tests/plot2d/TraceWindow.h"

namespace {

using testseam::Click;
using testseam::TypeText;

constexpr Real kE = std::numbers::e_v<Real>;
constexpr int kSlotB = 2;
// Slots count the letters from a = 1, so b is 2 and x is 24.
constexpr int kSlotX = 24;

class TraceEntriesTest : public TraceWindowTest {
protected:
    // The value of tree k of the entry with the variable in the slot at v.
    Real At(int entry, int k, int slot, Real v) {
        // The letter keeps the value v after the call, so a later reading that depends on it must
        // set it again. For an entry that does not depend on the letter, such as a trace point, v
        // has no influence on the result.
        w_->SetVar(static_cast<unsigned>(slot), v);
        return ValueOf(w_->Inventory[entry].trees[static_cast<std::size_t>(k)].get());
    }
    // "Taylornäherung" at the typed value with the degree.
    void Taylor(TTraceDlg& d, const char* at, int degree) {
        // No Enter follows the typing: the button reads the field itself, so the dialog's cursor
        // does not move to the typed value.
        TypeText(d, kIde1, at);
        ASSERT_TRUE(testseam::Select(d, kIdlTraceDegree, degree));
        ASSERT_TRUE(Click(d, kIdbTraceTaylor));
    }
};

TEST_F(TraceEntriesTest, TaylorPolynomialsOfExpAtOne) {
    struct Case {
        int degree;
        Real atTwo;
    };
    // At x = 2 the distance from the expansion point 1 is 1, so each power of (x - 1) is 1 and the
    // value is e times the sum of 1/k! up to the degree: 1, 1 + 1 = 2, 2 + 1/2 = 2.5, and for
    // degree 5 2.5 + 1/6 + 1/24 + 1/120 = 2.71666...
    const std::vector<Case> cases{
        {0, kE}, {1, 2 * kE}, {2, 2.5L * kE}, {5, 2.7166666666666667L * kE}};
    Graph(201, {"", "exp(x)"});
    TTraceDlg& d = Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degree);
        Taylor(d, "1", c.degree);
        // Each click appends one entry behind the source at index 0, so the newest polynomial is
        // at LastIndex.
        const int i = w_->Inventory.LastIndex;
        const PlotItem& t = w_->Inventory[i];
        EXPECT_EQ(t.type, 201);
        EXPECT_EQ(t.derivedKind, 65);
        EXPECT_EQ(t.firstSource, 0);
        EXPECT_NEAR(double(At(i, 1, kSlotX, 2) - c.atTwo), 0.0, 1e-15);
        // At the expansion point itself each degree must give exp(1) = e, because all terms but
        // the constant one vanish.
        EXPECT_NEAR(double(At(i, 1, kSlotX, 1) - kE), 0.0, 1e-15);
        EXPECT_EQ(t.texts[4],
                  "y = tay{exp(x); deg " + std::to_string(c.degree) + " @ x = 1.00000}");
    }
    // Entry 3 is the polynomial of degree 2, with 2.5 e = 6.79570...; it must keep its value
    // although another one was built after it.
    EXPECT_NEAR(double(At(3, 1, kSlotX, 2)), 6.7957045711476, 1e-12);
    // The cursor stayed in the middle of the range; the field shows it there again.
    EXPECT_EQ(d.PointTextShown(), "y = 1.00000\r\n");
    EXPECT_EQ(testseam::TextOf(d, kIde1), "0.00000");
    EXPECT_TRUE(testseam::MessageBoxes().empty());
}

TEST_F(TraceEntriesTest, TaylorPolynomialAtALetterMovesWithItsSlider) {
    w_->SetVar(kSlotB, 1);
    Graph(201, {"", "exp(x)"});
    Taylor(Open(), "b", 2);
    const int i = w_->Inventory.LastIndex;
    // With b = 1 this is the degree 2 polynomial of the test above, again 2.5 e at x = 2.
    EXPECT_NEAR(double(At(i, 1, kSlotX, 2)), 6.7957045711476, 1e-12);
    // b = 0 without a rebuild: 1 + x + x^2 / 2.
    w_->SetVar(kSlotB, 0);
    // 1 + 2 + 4/2 = 5. Only the letter was set, so the coefficients must be worked out from b at
    // evaluation and not stored as numbers.
    EXPECT_NEAR(double(At(i, 1, kSlotX, 2)), 5.0, 1e-15);
    // Tree 5 holds the derivative, here 1 + x = 3 at x = 2.
    EXPECT_NEAR(double(At(i, 5, kSlotX, 2)), 3.0, 1e-15) << "its derivative follows too";
}

TEST_F(TraceEntriesTest, TangentLineOfTheCircleRunsThroughTheTouchingPoint) {
    Graph(203, {"2*cos(t)", "2*sin(t)"});
    // For a parametric curve the same button makes a line, even with degree 2 chosen. At t = 0 the
    // point is (2, 0) and the velocity (0, 2), so the line is (2, 2t), over the source's own range
    // -5..5.
    Taylor(Open(), "0", 2);
    const int i = w_->Inventory.LastIndex;
    const PlotItem& line = w_->Inventory[i];
    EXPECT_EQ(line.type, 203);
    EXPECT_EQ(line.derivedKind, 76);
    EXPECT_EQ(line.rangeMin1, -5);
    EXPECT_EQ(line.rangeMax1, 5);
    for (Real t : {-5.0L, 5.0L}) {
        EXPECT_NEAR(double(At(i, 0, kSlotT, t)), 2.0, 1e-18);
        EXPECT_NEAR(double(At(i, 1, kSlotT, t)), double(2 * t), 1e-18);
    }
    const std::string& text = line.texts[4];
    EXPECT_EQ(text.substr(0, 4), "lin{");
    EXPECT_EQ(text.substr(text.size() - 15), "} @ t = 0.00000");
}

TEST_F(TraceEntriesTest, TracePointsKeepTheTypedTextAndFollowItsLetters) {
    w_->SetVar(kSlotA, 4);
    Graph(201, {"", "x^2"});
    TTraceDlg& d = Open();
    // With a = 4 the second text means x = 2. Both texts are taken from the field by the button,
    // without Enter.
    for (const char* typed : {"3", "a/2"}) {
        TypeText(d, kIde1, typed);
        ASSERT_TRUE(Click(d, kIdbFoundPoint));
    }
    ASSERT_EQ(w_->Inventory.LastIndex, 2);
    const PlotItem& three = w_->Inventory[1];
    EXPECT_EQ(three.type, 209);
    EXPECT_EQ(three.derivedKind, 109);
    EXPECT_EQ(three.texts[0], "3");
    EXPECT_EQ(At(1, 0, kSlotX, 0), 3);
    // x is set to 0 here, yet the result is 3^2 = 9: the point's second tree works at the point's
    // own x, not at the letter's current value.
    EXPECT_EQ(At(1, 1, kSlotX, 0), 9);
    EXPECT_EQ(w_->Inventory[2].texts[0], "a/2");
    EXPECT_EQ(At(2, 1, kSlotX, 0), 4);
    // Now a/2 = 3 and 3^2 = 9, with no rebuild in between. The dialog's read-out below still shows
    // the 4 computed while a was 4.
    w_->SetVar(kSlotA, 6);
    EXPECT_EQ(At(2, 0, kSlotX, 0), 3);
    EXPECT_EQ(At(2, 1, kSlotX, 0), 9);
    // The point moved the cursor there.
    EXPECT_EQ(d.PointTextShown(), "y = 4.00000\r\n");
}

TEST_F(TraceEntriesTest, DerivedEntriesFollowAnEditedSource) {
    PlotItem& source = Graph(201, {"", "x^2"});
    w_->AddTracePoint(0, "3");
    w_->AddTaylorPolynomial(0, 1, "1");
    source.SetText(1, "x^3");
    // The order matters: the source is compiled from its new text first, then the entries derived
    // from it are rebuilt on the result.
    w_->CompileEntry(0);
    w_->RebuildDerived(0);
    // The point stays at x = 3 and takes the new height 3^3 = 27.
    EXPECT_EQ(At(1, 1, kSlotX, 0), 27);
    EXPECT_NEAR(double(At(2, 1, kSlotX, 2)), 4.0, 1e-18); // 1 + 3 (x - 1)
    EXPECT_EQ(w_->Inventory[2].texts[4], "y = tay{x^3; deg 1 @ x = 1.00000}");
}

TEST_F(TraceEntriesTest, WhatCannotBeBuiltAddsNothing) {
    Graph(201, {"", "exp(x)"});
    w_->AddTaylorPolynomial(0, 1, "1");
    ASSERT_EQ(w_->Inventory.LastIndex, 1);
    // A Taylor polynomial of a Taylor polynomial, and one at a text that does not parse.
    w_->AddTaylorPolynomial(1, 1, "1");
    EXPECT_EQ(LastMessage(), "nicht zu approximieren");
    w_->AddTaylorPolynomial(0, 1, "1+");
    EXPECT_EQ(LastMessage(), "unverständlich");
    EXPECT_EQ(w_->Inventory.LastIndex, 1);
    // A full inventory greys the buttons that add entries.
    ASSERT_TRUE(w_->ResizeInventory(1, true));
    TTraceDlg& d = Open();
    EXPECT_FALSE(Click(d, kIdbTraceTaylor));
    EXPECT_FALSE(Click(d, kIdbFoundPoint));
    EXPECT_EQ(w_->Inventory.LastIndex, 1);
}

} // namespace

namespace {

// The solution of x' = 2, y' = 0 from (a, 0) at t = 0 stands at (a + 2t, 0).
class TrajectoryEntriesTest : public TraceWindowTest {
protected:
    // The base class has to run first, since it provides the window that Add uses. The system
    // becomes entry 0, so the entries the tests add start at 1.
    void SetUp() override {
        TraceWindowTest::SetUp();
        PlotItem& system = Add(210, {"2", "0"});
        system.extraReals[kLastStepReal] = 0.01L;
    }
    static PlotSubRec Start(bool byFormulas) {
        PlotSubRec start(byFormulas ? 1001 : 210, 0, 1, 2, 2, 0, 1);
        if (byFormulas)
            for (int k = 0; k < 4; ++k)
                start.SetText(k, k == 0 ? "a" : "0");
        // The numeric start is set in both forms. With formulas, the texts decide: the test that
        // sets a = 2 expects a start at 2, not at this 1.
        start.start = {1, 0, 0};
        return start;
    }
    Real At(int entry, int k, Real t) {
        w_->SetVar(kSlotT, t);
        return ValueOf(w_->Inventory[entry].trees[static_cast<std::size_t>(k)].get());
    }
};

TEST_F(TrajectoryEntriesTest, PointsVectorsAndLinesStandAtTheSolution) {
    w_->AddTrajectoryPoint(0, Start(false), 1);
    // 79 asks for the field vector and 80 for the line; all three entries belong to t = 1, where
    // the solution stands at (1 + 2 * 1, 0) = (3, 0).
    w_->AddTrajectoryVector(0, Start(false), 1, 79, 1, 2);
    w_->AddTrajectoryVector(0, Start(false), 1, 80, 0, 2);
    ASSERT_EQ(w_->Inventory.LastIndex, 3);
    EXPECT_NEAR(double(At(1, 0, 0)), 3.0, 1e-12);
    EXPECT_NEAR(double(At(1, 1, 0)), 0.0, 1e-12);
    // A vector of length 1 where the field has length 2: the range 0..0.5.
    const PlotItem& vector = w_->Inventory[2];
    EXPECT_EQ(vector.type, 203);
    EXPECT_EQ(vector.rangeMax1, 0.5L);
    EXPECT_EQ(vector.arrowOption, 1);
    // The vector's end: from x = 3 with speed 2 over 0.5 gives 3 + 2 * 0.5 = 4.
    EXPECT_NEAR(double(At(2, 0, 0.5L)), 4.0, 1e-12);
    // The line's half length: 0.35 of the box diagonal (2, 2, 2) at speed 2.
    const PlotItem& line = w_->Inventory[3];
    EXPECT_NEAR(double(line.rangeMax1), double(0.35L * std::sqrt(12.0L) / 2), 1e-15);
    EXPECT_EQ(line.rangeMin1, -line.rangeMax1);
}

TEST_F(TrajectoryEntriesTest, AStartValueGivenByFormulasFollowsItsLetters) {
    w_->SetVar(kSlotA, 1);
    w_->AddTrajectoryPoint(0, Start(true), 1);
    ASSERT_EQ(w_->Inventory.LastIndex, 1);
    EXPECT_EQ(w_->Inventory[1].texts[0], "a");
    EXPECT_NEAR(double(At(1, 0, 0)), 3.0, 1e-12);
    w_->SetVar(kSlotA, 2);
    w_->RebuildDerived(0);
    // The start moved to 2, so the point at t = 1 is 2 + 2 * 1 = 4.
    EXPECT_NEAR(double(At(1, 0, 0)), 4.0, 1e-12);
    EXPECT_EQ(w_->GetVar(kSlotA), 2) << "the rebuild leaves the letters as they were";
}

} // namespace

namespace {

TEST_F(TraceEntriesTest, ADocumentReadBackBuildsItsTraceEntriesAgain) {
    w_->SetVar(kSlotB, 1);
    Graph(201, {"", "exp(x)"});
    w_->AddTaylorPolynomial(0, 2, "b");
    w_->AddTracePoint(0, "3");
    w_->FileData.FileName = Path("trace.qv2");
    ASSERT_TRUE(w_->WriteBody());
    // The compiled trees are dropped so that the values checked below can only come from trees
    // built by reading the document.
    w_->Inventory[1].trees[1].reset();
    w_->Inventory[2].trees[1].reset();
    ASSERT_EQ(w_->ReadDocument(), 0);
    ASSERT_EQ(w_->Inventory.LastIndex, 2);
    EXPECT_EQ(w_->Inventory[1].derivedKind, 65);
    EXPECT_NEAR(double(At(1, 1, kSlotX, 2)), 6.7957045711476, 1e-12);
    EXPECT_NEAR(double(At(2, 1, kSlotX, 0)), double(std::exp(3.0L)), 1e-15);
    EXPECT_EQ(w_->Inventory[2].texts[0], "3");
}

} // namespace
