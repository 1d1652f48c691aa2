// A 2-D document with an entry of every type and every derived kind the window makes, and the
// tools' stored state, comes back whole when it is saved and read into a fresh window: the same
// inventory down to the rebuilt trees, and the same picture pixel by pixel.
#include "plot2d/IntegralCurve.h"
#include "tests/graphcore/SameDocument.h"
#include "tests/plot2d/Plot2Window.h"
#include "tools/CombineDlg.h"
#include "tools/PointSeqDlg.h"

namespace {

using Reopen2DTest = Plot2WindowTest;

// Entry i of the type with its formula texts, compiled and labelled as the equation dialog
// leaves it.
PlotItem& Put(TPlot2Win& w, std::uint16_t type, std::vector<std::string> texts) {
    const int i = w.Inventory.LastIndex + 1;
    PlotItem& e = PutEntry(w, i, type, static_cast<std::int16_t>(2 + i % 30));
    for (std::size_t k = 0; k < texts.size(); ++k)
        e.SetText(static_cast<int>(k), texts[k]);
    e.rangeMin1 = -5; // the view's width, as a new entry takes it
    e.rangeMax1 = 5;
    e.arrowOption = type == 204 ? 1 : e.arrowOption; // an implicit curve read from a file
    w.AddGraphLabel();
    w.FormatInventoryLine(i);
    w.CompileEntry(i);
    return e;
}

// A start value of a system at (1, 0), given by numbers.
PlotSubRec StartAtOneZero() {
    PlotSubRec start(210, 0, 1, 2, 2, 0, 1);
    start.start = {1, 0, 0};
    return start;
}

// Every base type, then every derived kind built from them by its own command.
void FillEveryKind(TPlot2Win& w) {
    ASSERT_TRUE(w.Inventory.Resize(63, true));
    w.SetVar(1, 0.5L); // A
    const int f = w.Inventory.LastIndex + 1;
    Put(w, 201, {"", "x^2/2"});
    Put(w, 202, {"", "", "1+t/4"});
    const int curve = f + 2;
    Put(w, 203, {"cos(t)", "2*sin(t)"});
    const int implicit = f + 3;
    Put(w, 204, {"", "", "x^2+y^2-4"});
    const int segment = f + 4;
    Put(w, 205, {"-1", "2", "3", "2"});
    Put(w, 206, {"", "x"});
    Put(w, 207, {"", "x"});
    Put(w, 208, {"1", "1", "1"});
    Put(w, 209, {"2", "-1"});
    const int system = f + 9;
    Put(w, 210, {"-y", "x"});
    Put(w, 211, {"", "", "y"});
    Put(w, 212, {"x/2", "y"});
    PlotItem& poly = Put(w, 213, {});
    for (int k = 0; k < 9; ++k) {
        poly.extraReals[std::size_t(2 * k)] = k - 4;
        poly.extraReals[std::size_t(2 * k + 1)] = (k - 4) / 2.0L;
    }
    w.BuildVertexList(f + 12);
    Put(w, 218, {"k", "1/k"});
    Put(w, 219, {"", "x"});
    const int withA = f + 15;
    Put(w, 201, {"", "A*x-1"});

    NewPointSequence(w, f, "-2 -1 1 2", 4);
    NewPointSequence(w, curve, "0 1 2", 3);
    w.NewDerivative(f);
    w.NewIntegralCurve(f, -1, 0);
    w.AddDerivedGraph(implicit);
    w.Inventory[segment].polynomial = 1; // "with end points"
    w.AddSegmentEndPoints(segment);
    w.CopyGraphWithValues(withA);
    w.AddTracePoint(f, "1");
    w.AddTaylorPolynomial(f, 2, "1");
    w.AddTangentLine(f, "-1");
    w.AddTrajectoryPoint(system, StartAtOneZero(), 1);
    w.AddTrajectoryVector(system, StartAtOneZero(), 1, 79, 1, 2);
    w.AddTrajectoryVector(system, StartAtOneZero(), 1, 80, 0, 2);
    EXPECT_EQ(w.NewRoulette(f, true, -2, 0, 2, 0.5L, 0.5L), 0);
    EXPECT_EQ(w.NewEvolute(curve), 0);
    for (const std::int16_t kind : {101, 102, 103, 105})
        w.NewTransformed(f, kind, "1", "1", "1", false);
    w.NewTransformed(curve, 104, "1", "2", "1", true); // with its mirror line
    w.NewTransformed(curve, 106, "0.5", "1", "0", false);
    EXPECT_EQ(w.NewTranslation(f, "1", "-1", "0"), 0);
    for (const std::int16_t kind : {kCombinePlus, kCombineMinus, kCombineTimes, kCombineDivide,
                                    kCombinePower, kCombineCompose})
        NewCombination(w, kind, f, withA);
    NewCombination(w, kCombineParallel, curve, curve);
    NewCombination(w, kCombinePerpendicular, curve, system);

    // The tools' stored state: marked points and a shading.
    AddMarkedPoint(w.Inventory[f].marks, 3, {0, 0, 0, 0}, 2, "Nullstelle");
    w.Shadings.push_back(
        {static_cast<std::int16_t>(f), static_cast<std::int16_t>(withA), 0, 1, -1, 1, 5});
}

TEST_F(Reopen2DTest, EveryEntryKindComesBackWithTheSamePicture) {
    FillEveryKind(*w_);
    // Every kind the commands make is there, each as a derived entry of its source.
    std::vector<int> kinds;
    for (int i = 0; i <= w_->Inventory.LastIndex; ++i)
        if (w_->Inventory[i].derivedKind > 0)
            kinds.push_back(w_->Inventory[i].derivedKind);
    std::sort(kinds.begin(), kinds.end());
    kinds.erase(std::unique(kinds.begin(), kinds.end()), kinds.end());
    EXPECT_EQ(kinds, (std::vector<int>{42,  43,  45,  47,  65,  68,  71,  73,  76,  78,
                                       79,  80,  82,  83,  94,  99,  100, 101, 102, 103,
                                       104, 105, 106, 109, 110, 125, 150, 151, 177, 180}));
    // The curves y = f(x) without a fixed interval span the view, as after any view change.
    w_->SetupView();
    const auto before = PaintedPicture(*w_);
    KeepWindowPlacement(*w_); // the document reopens at the window's size
    w_->FileData.FileName = Path("alle.qv2");
    ASSERT_TRUE(w_->WriteBody());

    auto reopened = NewCanvasWindow();
    ASSERT_TRUE(reopened);
    reopened->FileData.FileName = Path("alle.qv2");
    ASSERT_EQ(reopened->ReadDocument(), kErrNone);
    EXPECT_EQ(DifferingPixels(PaintedPicture(*reopened), before), 0);
    // Drawing leaves the last point of a point entry in its fields: compared once both drew.
    ExpectSameInventory(*w_, *reopened);
    EXPECT_EQ(reopened->Shadings, w_->Shadings);
}

} // namespace
