// Derived entries follow their sources in inventory order, through entries derived from
// derived ones; a polynomial through points read from a document takes its points back.
#include <string>
#include <vector>

#include "tests/plot2d/Plot2DWindow.h"

namespace {

using DerivedRebuildTest = Plot2DWindowTest;

TEST_F(DerivedRebuildTest, AnEditRebuildsEveryEntryDerivedFromItInOrder) {
    PlotItem& segment = Add(205, {"A", "1", "2", "3"});
    Add(205, {"5", "5", "6", "6"});
    // Entry 2: the first end point of segment 0; entry 3: a copy of it with A put in as 7;
    // entry 4: an end point of the other segment.
    auto endPoint = [&](int source) -> PlotItem& {
        PlotItem& p = Add(209, {});
        p.derivedKind = 125;
        p.firstSource = std::int16_t(source);
        p.secondSource = 0;
        return p;
    };
    endPoint(0);
    PlotItem& copy = Add(209, {});
    copy.derivedKind = 180;
    copy.firstSource = 2;
    copy.linkedNumber = kSlotA;
    copy.extraReals[kPutInValueReal] = 7;
    PlotItem& other = endPoint(1);
    w_->SetVar(kSlotA, 100);
    w_->RebuildDerived(-1);
    EXPECT_EQ(ValueOf(w_->Inventory[2].trees[0].get()), 100);
    EXPECT_EQ(ValueOf(copy.trees[0].get()), 7);
    EXPECT_EQ(ValueOf(other.trees[0].get()), 5);

    segment.SetText(0, "A+1");
    w_->CompileEntry(0);
    other.trees[0].reset(); // shows whether the unrelated entry is rebuilt
    w_->RebuildDerived(0);
    EXPECT_EQ(ValueOf(w_->Inventory[2].trees[0].get()), 101);
    EXPECT_EQ(ValueOf(copy.trees[0].get()), 8);
    EXPECT_EQ(other.trees[0], nullptr);
}

TEST_F(DerivedRebuildTest, APolynomialReadBackTakesItsNinePointsAndItsFittedCoefficients) {
    PlotItem& p = Add(213, {});
    for (int k = 0; k < 9; ++k) {
        p.extraReals[std::size_t(2 * k)] = k;
        p.extraReals[std::size_t(2 * k + 1)] = 10 * k;
    }
    w_->coefficients = {1, 2, 0, 0, 0, 0, 0, 0, 0};
    w_->BuildVertexList(0);
    EXPECT_EQ(w_->fittedEntries, std::vector<int>{0});
    ASSERT_EQ(p.points.size(), 9u);
    EXPECT_EQ(p.points[8], (Point3{8, 80, 0}));
    Real y = 0;
    ASSERT_TRUE(w_->EvaluateAt(p.trees[1].get(), VarTable::kX, 3, y));
    EXPECT_EQ(y, 1 + 2 * 3);
}

} // namespace
