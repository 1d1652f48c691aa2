// Every change of the 2-D window's inventory marks the document modified, so that closing asks
// before the change is lost: each command and tool that adds, edits, copies, moves or deletes
// entries, walked from a saved state.
#include <functional>
#include <string>
#include <vector>

#include "resources/Ids.h"
#include "tests/drivers/TestSeam.h"
#include "tests/plot2d/Plot2Window.h"
#include "tools/CombineDlg.h"
#include "tools/PointSeqDlg.h"

namespace {

using InventoryModified2DTest = Plot2WindowTest;

// The entries every change starts from.
enum Base { kF, kCurve, kImplicit, kSegment, kSystem, kWithA };

// Fills an empty window with one entry for each name in Base, in the same order, since the changes
// address entries by these names. A new row here needs its name at the same place in the enum.
void PutBase(TPlot2Win& w) {
    const std::vector<std::pair<std::uint16_t, std::vector<std::string>>> base{
        {201, {"", "x^2/2"}},         {203, {"cos(t)", "2*sin(t)"}},
        {204, {"", "", "x^2+y^2-4"}}, {205, {"-1", "2", "3", "2"}},
        {210, {"-y", "x"}},           {201, {"", "A*x-1"}}};
    for (const auto& [type, texts] : base) {
        // LastIndex is -1 in an empty inventory, so the first entry gets index 0 and the sixth
        // index 5.
        const int i = w.Inventory.LastIndex + 1;
        PlotItem& e = PutEntry(w, i, type, kEntryColour);
        for (std::size_t k = 0; k < texts.size(); ++k)
            e.SetText(static_cast<int>(k), texts[k]);
        e.rangeMin1 = -5;
        e.rangeMax1 = 5;
        // The texts have to be complete before this line is formatted and the entry compiled.
        w.FormatInventoryLine(i);
        w.CompileEntry(i);
        // Called once per entry, right after it is put in, so that the labels keep step with the
        // entries.
        w.AddGraphLabel();
    }
}

// A menu command whose dialogs are answered with OK.
std::function<void(TPlot2Win&)> Command(UINT command, int dialogs = 1) {
    // The command and the count are captured by value because the returned function runs long
    // after this call has ended.
    return [command, dialogs](TPlot2Win& w) {
        // The answers are queued before the command is sent, since the dialogs open and wait while
        // RouteCommand is still running.
        for (int k = 0; k < dialogs; ++k)
            testseam::ScriptNextDialog([](TDialog& d) { testseam::Click(d, IDOK); });
        EXPECT_TRUE(w.RouteCommand(command));
        // The command must have opened as many dialogs as were scripted. An answer left in the
        // queue would go to a dialog of a later row.
        EXPECT_EQ(testseam::PendingScripts(), 0u);
    };
}

// The name appears in failure messages and also exempts two rows from the count check at the end
// of the test, so renaming those rows means changing that check too.
struct Change {
    std::string name;
    std::function<void(TPlot2Win&)> run;
};

TEST_F(InventoryModified2DTest, EveryChangeOfTheInventoryMarksTheDocumentModified) {
    // This record and the points below are captured by reference in some rows, so they must stay
    // alive until the last row has run.
    PlotSubRec start(210, 0, 1, 2, 2, 0, 1);
    start.start = {1, 0, 0};
    // A template outside the window for a series of points (N, N/2). The family letter 14 is N,
    // the letter that both formulas use.
    PlotItem points;
    points.Init(209, kEntryColour, 1);
    points.SetText(0, "N");
    points.SetText(1, "N/2");
    points.linkedNumber = 1;
    points.tangentYLetter = 3;
    points.familyLetter = 14; // N
    const std::vector<Change> changes{
        {"y = f(x)", Command(kCmNewExplicit)},
        {"parametrisch", Command(kCmNewParametric)},
        {"implizit", Command(kCmNewImplicit)},
        {"Polarkurve", Command(kCmNewPolar)},
        {"Strecke (x;y)", Command(kCmNewSegment)},
        {"Strecke (r;t)", Command(kCmNewPolarSegment)},
        {"Gerade", Command(kCmNewLine)},
        {"Punkt (x;y)", Command(kCmNewPoint)},
        {"Punkt (r;t)", Command(kCmNewPolarPoint)},
        {"dy/dt", Command(kCmNewSystem)},
        {"dy/dx", Command(kCmNewDydx)},
        {"Rekursion", Command(kCmNewRecursion)},
        {"Polynom", Command(kCmNewPolynomial, 0)},
        {"Liste", [&](TPlot2Win& w) { EXPECT_EQ(w.AddPointSeries(points), 0); }},
        {"Punktfolge", [](TPlot2Win& w) { NewPointSequence(w, kF, "-2 -1 1 2", 4); }},
        {"bearbeiten",
         [](TPlot2Win& w) {
             // Typing x^3 over x^2/2 makes this a real edit. OK alone would leave the entry as it
             // was.
             testseam::ScriptNextDialog([](TDialog& d) {
                 testseam::TypeText(d, kIdeEquaBase + 12, "x^3");
                 testseam::Click(d, IDOK);
             });
             EXPECT_TRUE(w.EditGraph(kF, false));
         }},
        {"kopieren",
         [](TPlot2Win& w) {
             testseam::ScriptNextDialog([](TDialog& d) { testseam::Click(d, IDOK); });
             w.CopyGraph(kF);
         }},
        {"kopieren mit Werten", [](TPlot2Win& w) { w.CopyGraphWithValues(kWithA); }},
        {"tauschen", [](TPlot2Win& w) { EXPECT_TRUE(w.SwapGraphs(kF, kCurve)); }},
        {"löschen", // as the inventory dialog's "Löschen" does
         [](TPlot2Win& w) {
             // Both calls are checked as one change, so this row does not tell which of them sets
             // the flag.
             w.DeleteGraphs(std::vector<int>{kCurve});
             w.EntriesChanged();
         }},
        {"Ableitung", [](TPlot2Win& w) { w.NewDerivative(kF); }},
        {"Feld", [](TPlot2Win& w) { w.AddDerivedGraph(kImplicit); }},
        {"Stammfunktion", [](TPlot2Win& w) { w.NewIntegralCurve(kF, -1, 0); }},
        {"Spurpunkt", [](TPlot2Win& w) { w.AddTracePoint(kF, "1"); }},
        {"Taylor", [](TPlot2Win& w) { w.AddTaylorPolynomial(kF, 2, "1"); }},
        {"Tangente", [](TPlot2Win& w) { w.AddTangentLine(kF, "1"); }},
        {"Bahnpunkt", [&](TPlot2Win& w) { w.AddTrajectoryPoint(kSystem, start, 1); }},
        {"Bahnvektor", [&](TPlot2Win& w) { w.AddTrajectoryVector(kSystem, start, 1, 79, 1, 2); }},
        {"Spiegelung", [](TPlot2Win& w) { w.NewTransformed(kF, 101, "1", "1", "1", true); }},
        {"Verschiebung", [](TPlot2Win& w) { w.NewTranslation(kF, "1", "-1", "0"); }},
        {"Rollkurve", [](TPlot2Win& w) { w.NewRoulette(kF, true, -2, 0, 2, 0.5L, 0.5L); }},
        {"Evolute", [](TPlot2Win& w) { w.NewEvolute(kCurve); }},
        {"Kombination", [](TPlot2Win& w) { NewCombination(w, kCombinePlus, kF, kWithA); }},
    };
    for (const Change& c : changes) {
        // Each row gets its own window, so neither the entries nor the flag of an earlier row can
        // affect its result.
        auto w = NewCanvasWindow();
        ASSERT_TRUE(w);
        PutBase(*w);
        // Cleared only after the entries are in, so that the flag seen below can come only from
        // the change itself.
        w->Modified = false;
        const int before = w->Inventory.LastIndex;
        c.run(*w);
        // A failure here is reported with the row's name, and the remaining rows still run.
        EXPECT_TRUE(w->Modified) << c.name;
        // Each row changes the inventory: the count, or the entries themselves.
        EXPECT_TRUE(w->Inventory.LastIndex != before || c.name == "bearbeiten" ||
                    c.name == "tauschen")
            << c.name;
    }
}

} // namespace
