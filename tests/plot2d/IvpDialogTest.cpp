// The initial-value dialogs driven as a user drives them: dy/dx solutions from the fields and
// their value tables, start values listed, chosen, deleted and kept as formulas, the messages
// of bad fields, solutions started by a click, and the caption that follows the document.
#include <cmath>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "base/Cp1252.h"
#include "plot2d/PlotEWin.h"
#include "plot2d/TrajectoryDlg.h"
#include "resources/Ids.h"
#include "tests/drivers/TestSeam.h"
#include "tests/graphcore/DrawingWindow.h"
#include "tools/Ivp10Dlg.h"
#include "tools/Ivp12Dlg.h"

namespace {

using testseam::Click;
using testseam::TextOf;
using testseam::TypeText;

struct Row {
    Real x = 0;
    Real y = 0;
};

// A 2-D window whose table window lists the rows of a start value as the value table would.
class TIvpTestWin : public TPlotEWin {
public:
    TIvpTestWin() : TPlotEWin(nullptr, "Unbenannt1.qv2") { WriteSettingsFlag = false; }

    void OpenIvpTable(int entry, int startItem) override {
        std::string table;
        IvpForTable(table, entry, Inventory[entry].attached[static_cast<std::size_t>(startItem)],
                    -1, 15);
        rows.clear();
        std::istringstream in(table);
        std::string x, y;
        while (in >> x >> y)
            rows.push_back({std::stold(x), std::stold(y)});
        ++tables;
    }

    std::vector<Row> rows;
    int tables = 0;
};

class IvpDialogTest : public DrawingWindowTest<TIvpTestWin> {
protected:
    void SetUp() override {
        DrawingWindowTest::SetUp();
        RegisterInitialValueDialogs();
        testseam::ClearMessageBoxes();
    }
    void TearDown() override {
        for (ToolSlot slot : {ToolSlot::Ivp10, ToolSlot::Ivp11, ToolSlot::Ivp12})
            RegisterToolDialog(slot, {});
        DrawingWindowTest::TearDown();
    }
    // A new last entry of the type with its formulas, as the equation dialog leaves it.
    PlotItem& Add(std::uint16_t type, const std::vector<std::string>& texts) {
        const int i = w_->Inventory.LastIndex + 1;
        PlotItem& e = w_->Inventory[i];
        e.Init(std::int16_t(type), 4, 50);
        for (std::size_t k = 0; k < texts.size(); ++k)
            e.SetText(int(k), texts[k]);
        w_->Inventory.LastIndex = std::int16_t(i);
        w_->CompileEntry(i);
        w_->UpdateMenuState(false);
        return e;
    }
    // The dialog of the menu command, as the launcher shows it.
    template <class Dialog>
    Dialog& Open(UINT command, ToolSlot slot) {
        w_->CmToolDialog(command);
        return static_cast<Dialog&>(*w_->ToolDialog(slot));
    }
    TIvp11Dlg& OpenDyDx() { return Open<TIvp11Dlg>(kCmIvpDydx, ToolSlot::Ivp11); }
    TIvp10Dlg& OpenSystems() { return Open<TIvp10Dlg>(kCmIvpSystem, ToolSlot::Ivp10); }
    TIvp12Dlg& OpenSequences() { return Open<TIvp12Dlg>(kCmIvpSequence, ToolSlot::Ivp12); }
    static void Fill(TDialog& d, std::initializer_list<std::pair<int, const char*>> fields) {
        for (const auto& [id, text] : fields)
            TypeText(d, id, text);
    }
    std::vector<std::string> Messages() const {
        std::vector<std::string> texts;
        for (const auto& m : testseam::MessageBoxes())
            texts.push_back(Cp1252ToUtf8(m.text));
        return texts;
    }
};

TEST_F(IvpDialogTest, DyDxSolutionsFromTheFieldsMatchTheirClosedForms) {
    const Real e = std::numbers::e_v<Real>;
    struct Fields {
        const char* x0;
        const char* y0;
        const char* step;
        int method;        // radio button 0 Euler, 1 mod. Euler, 2 Runge-Kutta
        const char* steps; // "Schritte" of the table
    };
    struct Case {
        const char* what;
        const char* slope;
        bool infiniteSlope;
        Fields fields;
        Row second; // the row after one step
        Row last;
        std::size_t rows;
        Real tolerance;
    };
    // clang-format off
    const std::vector<Case> cases{
        {"Euler", "y", true, {"0", "1", "0.1", 0, "10"}, {0.1L, 1.1L}, {1, 2.5937424601L}, 11,
         1e-10L},
        {"modified Euler", "y", true, {"0", "1", "0.1", 1, "10"}, {0.1L, 1.105L},
         {1, 2.7140808466L}, 11, 1e-10L},
        {"Runge-Kutta", "y", true, {"0", "1", "0.1", 2, "10"}, {0.1L, 1.1051708333L}, {1, e}, 11,
         3e-6L},
        {"to the left", "y", true, {"0", "1", "-0.1", 2, "10"}, {-0.1L, 0.9048375L}, {-1, 1 / e},
         11, 1e-6L},
        // The step from x = -0.05 to 0.05 gives the increments -2 and +2: a vertical asymptote.
        {"infinite slope stops", "1/x", true, {"-1.05", "0", "0.1", 0, "20"},
         {-0.95L, -0.1L / 1.05L}, {-0.05L, -2.3617491556L}, 11, 1e-9L},
        // Without the test the solution jumps below the view at x = 0.05 and comes back at
        // 0.15, where a new piece starts: neither point is listed.
        {"infinite slope off", "1/x", false, {"-1.05", "0", "0.1", 0, "20"},
         {-0.95L, -0.1L / 1.05L}, {0.95L, -0.2005012531L}, 19, 1e-9L},
        // F is undefined at x = 1: the solution ends at the last point where the step was
        // defined, and nothing beyond it is listed.
        {"undefined ahead", "ln(1-x)", true, {"0", "0", "0.25", 0, "20"}, {0.25L, 0},
         {0.75L, 0.25L * (std::log(0.75L) + std::log(0.5L))}, 4, 1e-12L},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        w_->CloseToolDialogs(true);
        w_->Inventory.Clear();
        w_->InfiniteSlope = c.infiniteSlope ? 1 : 0;
        Add(211, {"", "", c.slope}).boundsOn = 0; // "Grenze setzen" off
        TIvp11Dlg& d = OpenDyDx();
        const Fields& f = c.fields;
        Fill(d, {{kIde1, f.x0}, {kIde2, f.y0}, {kIdeIvpStep, f.step}});
        ASSERT_TRUE(Click(d, kIdr1 + f.method));
        ASSERT_TRUE(Click(d, kIdbApply));
        ASSERT_EQ(w_->Inventory[0].attached.size(), 1u);
        EXPECT_EQ(d.Lines().size(), 1u);

        TypeText(d, kIde7, f.steps);
        ASSERT_TRUE(Click(d, kIdbTable));
        const std::vector<Row>& rows = w_->rows;
        ASSERT_EQ(rows.size(), c.rows);
        EXPECT_NEAR(double(rows[0].x), double(std::stold(f.x0)), 1e-15);
        EXPECT_NEAR(double(rows[1].x), double(c.second.x), 1e-12);
        EXPECT_NEAR(double(rows[1].y), double(c.second.y), 1e-10);
        EXPECT_NEAR(double(rows.back().x), double(c.last.x), 1e-12);
        EXPECT_NEAR(double(rows.back().y), double(c.last.y), double(c.tolerance));
    }
}

TEST_F(IvpDialogTest, FieldsShowTheChosenStartValueAndItsStepsAfterADrawing) {
    Add(211, {"", "", "0"});
    TIvp11Dlg& d = OpenDyDx();
    // Without a start value: the defaults, and the buttons that need one are greyed.
    EXPECT_EQ(TextOf(d, kIdeIvpStep), w_->FormatValue(0.1L));
    EXPECT_EQ(TextOf(d, kIde7), "20");
    for (int id : {kIdbDelete, kIdbIvpDeleteAll, kIdbTable})
        EXPECT_FALSE(Click(d, id)) << id;

    Fill(d, {{kIde1, "-2"}, {kIde2, "1"}, {kIdeIvpStep, "0.5"}});
    ASSERT_TRUE(Click(d, kIdr3));
    ASSERT_TRUE(Click(d, kIdbApply));
    Fill(d, {{kIde1, "1"}, {kIde2, "0"}, {kIdeIvpStep, "pi/10"}});
    ASSERT_TRUE(Click(d, kIdr1));
    ASSERT_TRUE(Click(d, kIdbApply));

    // Newest first; the first drawing ran to the right edge and recorded its steps.
    EXPECT_EQ(d.Lines().size(), 2u);
    EXPECT_EQ(d.CurrentIndex(), 0);
    EXPECT_EQ(TextOf(d, kIde7), "12"); // 1 + 13 pi/10 > 5
    ASSERT_TRUE(testseam::Select(d, kIdlIvpStartValues, 1));
    EXPECT_EQ(TextOf(d, kIde1), w_->FormatValue(-2));
    EXPECT_EQ(TextOf(d, kIdeIvpStep), w_->FormatValue(0.5L));
    EXPECT_EQ(TextOf(d, kIde7), "14");
    EXPECT_TRUE(testseam::IsChecked(d, kIdr3));
    EXPECT_FALSE(testseam::IsChecked(d, kIdr1));
    EXPECT_EQ(d.MarkerPoint.x, -2);
}

TEST_F(IvpDialogTest, DeletingOneOrEveryStartValue) {
    Add(211, {"", "", "y"});
    TIvp11Dlg& d = OpenDyDx();
    for (const char* x : {"-3", "-2", "-1"}) {
        TypeText(d, kIde1, x);
        ASSERT_TRUE(Click(d, kIdbApply));
    }
    const std::vector<PlotSubRec>& items = w_->Inventory[0].attached;
    ASSERT_EQ(items.size(), 3u);
    w_->Modified = false;

    // The chosen line goes; afterwards the newest is chosen again.
    ASSERT_TRUE(testseam::Select(d, kIdlIvpStartValues, 1));
    ASSERT_TRUE(Click(d, kIdbDelete));
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].start.x, -1);
    EXPECT_EQ(items[1].start.x, -3);
    EXPECT_TRUE(w_->Modified);
    EXPECT_EQ(d.CurrentIndex(), 0);
    ASSERT_TRUE(Click(d, kIdbDelete));
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].start.x, -3);

    // "Alles löschen" asks first.
    std::vector<std::string> questions;
    for (const int answer : {kIdbNo, kIdbYes})
        testseam::ScriptNextDialog([&questions, answer](TDialog& box) {
            questions.push_back(Cp1252ToUtf8(box.GetCaption() + ": " + TextOf(box, kIdt1)));
            Click(box, answer);
        });
    ASSERT_TRUE(Click(d, kIdbIvpDeleteAll));
    EXPECT_EQ(items.size(), 1u);
    ASSERT_TRUE(Click(d, kIdbIvpDeleteAll));
    EXPECT_TRUE(items.empty());
    EXPECT_TRUE(d.Lines().empty());
    EXPECT_EQ(questions, std::vector<std::string>(2, "Vorsicht!: jedes AWP löschen?"));
    EXPECT_FALSE(Click(d, kIdbDelete));
}

TEST_F(IvpDialogTest, BadFieldsShowTheirMessageAndDrawNothing) {
    Add(211, {"", "", "y"});
    TIvp11Dlg& d = OpenDyDx();
    struct Case {
        const char* what;
        std::vector<std::pair<int, const char*>> fields;
        int button;
        const char* message;
    };
    const std::vector<Case> cases{
        {"empty step", {{kIdeIvpStep, ""}}, kIdbApply, "nichts zu tun"},
        {"undefined start", {{kIde1, "ln(-1)"}}, kIdbApply, "unverständlich"},
        {"tiny step", {{kIdeIvpStep, "10^(-17)"}}, kIdbApply, "widersprüchliche Daten"},
        {"no delay to follow", {{kIde5, "0"}}, kIdbIvpFollow, "positiver Wert?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fill(d, {{kIde1, "0"}, {kIde2, "1"}, {kIdeIvpStep, "0.1"}, {kIde5, "400"}});
        for (const auto& [id, text] : c.fields)
            TypeText(d, id, text);
        testseam::ClearMessageBoxes();
        ASSERT_TRUE(Click(d, c.button));
        EXPECT_EQ(Messages(), std::vector<std::string>{c.message});
        EXPECT_TRUE(w_->Inventory[0].attached.empty());
        EXPECT_EQ(w_->TrajectoryDelay, 400);
    }
    // "Zeichnen" does not read the delay.
    Fill(d, {{kIde1, "0"}, {kIde2, "1"}, {kIdeIvpStep, "0.1"}, {kIde5, "0"}});
    testseam::ClearMessageBoxes();
    ASSERT_TRUE(Click(d, kIdbApply));
    EXPECT_TRUE(Messages().empty());
    ASSERT_EQ(w_->Inventory[0].attached.size(), 1u);
    // A table of no steps is refused and leaves the step count.
    const Real steps = w_->Inventory[0].attached[0].endTime;
    TypeText(d, kIde7, "0");
    ASSERT_TRUE(Click(d, kIdbTable));
    EXPECT_EQ(Messages(), std::vector<std::string>{"positiver Wert?"});
    EXPECT_EQ(w_->tables, 0);
    EXPECT_EQ(w_->Inventory[0].attached[0].endTime, steps);
}

TEST_F(IvpDialogTest, BothWaysKeptAsTextFollowTheParameter) {
    Add(210, {"1", "0"});
    for (const bool asText : {true, false}) {
        SCOPED_TRACE(asText);
        w_->Inventory[0].attached.clear();
        w_->SetVar(1, 1); // a
        TIvp10Dlg& d = OpenSystems();
        EXPECT_TRUE(testseam::IsChecked(d, kIdr3)); // "beides"
        Fill(d, {{kIde1, "a"}, {kIde2, "0"}, {kIde6, "0"}, {kIde4, "2"}});
        if (asText != testseam::IsChecked(d, kIdxIvpStoreAsText)) {
            ASSERT_TRUE(Click(d, kIdxIvpStoreAsText));
        }
        ASSERT_TRUE(Click(d, kIdbApply));
        std::vector<PlotSubRec>& items = w_->Inventory[0].attached;
        ASSERT_EQ(items.size(), 2u);
        EXPECT_EQ(items[0].pen.penWidth, 2);
        w_->SetVar(1, 2);
        for (PlotSubRec& item : items) {
            EXPECT_EQ(item.IsTermItem(), asText);
            w_->EvaluateItemFormulas(item);
            EXPECT_EQ(item.start.x, asText ? 2 : 1);
        }
    }
}

TEST_F(IvpDialogTest, EndPointContinuesTheSolutionFromWhereItEnded) {
    Add(210, {"-y", "x"});
    TIvp10Dlg& d = OpenSystems();
    EXPECT_FALSE(Click(d, kIdbIvpEndPoint));
    Fill(d, {{kIde1, "1"}, {kIde2, "0"}, {kIde6, "0"}, {kIde7, "pi/2"}});
    ASSERT_TRUE(Click(d, kIdr1));
    ASSERT_TRUE(Click(d, kIdx1));
    ASSERT_TRUE(Click(d, kIdbApply));
    ASSERT_TRUE(Click(d, kIdbIvpEndPoint));
    EXPECT_NEAR(double(d.StartValues.x), 0, 1e-3);
    EXPECT_NEAR(double(d.StartValues.y), 1, 1e-3);
    EXPECT_NEAR(double(d.StartValues.t), std::numbers::pi / 2, 1e-9);
    EXPECT_EQ(TextOf(d, kIde6), w_->FormatValue(d.StartValues.t));

    // A duration that is not positive draws nothing.
    TypeText(d, kIde7, "0");
    testseam::ClearMessageBoxes();
    ASSERT_TRUE(Click(d, kIdbApply));
    EXPECT_EQ(Messages(), std::vector<std::string>{"positiver Wert?"});
    EXPECT_EQ(w_->Inventory[0].attached.size(), 1u);
}

TEST_F(IvpDialogTest, SequenceTermsAreReadAndShown) {
    Add(212, {"x/2", "y"});
    TIvp12Dlg& d = OpenSequences();
    EXPECT_EQ(TextOf(d, kIdeIvpTerms), "512");
    Fill(d, {{kIde1, "1"}, {kIde2, "1"}, {kIdeIvpTerms, "0"}});
    ASSERT_TRUE(Click(d, kIdbApply));
    EXPECT_EQ(Messages(), std::vector<std::string>{"jenseits der Grenzen"});
    EXPECT_TRUE(w_->Inventory[0].attached.empty());

    TypeText(d, kIdeIvpTerms, "1");
    ASSERT_TRUE(Click(d, kIdbApply));
    ASSERT_EQ(w_->Inventory[0].attached.size(), 1u);
    EXPECT_EQ(w_->Inventory[0].attached[0].endTime, 0); // the last index
    EXPECT_EQ(TextOf(d, kIdeIvpTerms), "1");
}

TEST_F(IvpDialogTest, AClickStartsASolutionOfTheVisibleDialog) {
    Add(211, {"", "", "0"});
    Add(212, {"x", "y"});
    TIvp11Dlg& dydx = OpenDyDx();
    EXPECT_EQ(w_->MouseMode, kCmMouseTrajectories);
    TypeText(dydx, kIdeIvpStep, "0.25");
    EXPECT_EQ(w_->MouseTrajectory(Pixel(1, 2), false), 0);
    ASSERT_EQ(w_->Inventory[0].attached.size(), 1u);
    const PlotSubRec& item = w_->Inventory[0].attached[0];
    EXPECT_NEAR(double(item.start.x), 1, 0.05);
    EXPECT_NEAR(double(item.start.y), 2, 0.05);
    EXPECT_EQ(item.step, 0.25L);
    EXPECT_EQ(dydx.Lines().size(), 1u);
    // A horizontal line from the click to the right edge.
    TClientDC window(*w_);
    const TPoint right = Pixel(4.5L, item.start.y);
    EXPECT_NE(window.GetPixel(right.x, right.y), window.GetPixel(right.x, right.y - 10));

    // The step is read first: a bad one draws nothing.
    TypeText(dydx, kIdeIvpStep, "0");
    EXPECT_EQ(w_->MouseTrajectory(Pixel(1, 2), false), 6);
    EXPECT_EQ(w_->Inventory[0].attached.size(), 1u);

    // The sequence dialog hides the dy/dx dialog and takes the clicks.
    TIvp12Dlg& sequences = OpenSequences();
    EXPECT_TRUE(dydx.IsHidden());
    TypeText(sequences, kIdeIvpTerms, "0");
    EXPECT_EQ(w_->MouseTrajectory(Pixel(1, 2), false), 17);
    EXPECT_TRUE(w_->Inventory[1].attached.empty());

    // Closing gives the mouse back to the coordinates.
    ASSERT_TRUE(Click(sequences, IDCANCEL));
    EXPECT_EQ(w_->MouseMode, kCmMouseCoordinates);
    EXPECT_EQ(w_->MouseTrajectory(Pixel(1, 2), false), 9);
}

TEST_F(IvpDialogTest, TheCaptionFollowsTheDocumentName) {
    Add(211, {"", "", "y"});
    TIvp11Dlg& d = OpenDyDx();
    w_->FileData.FileName = "/tmp/Kurven/Wachstum.qv2";
    w_->ClearModified();
    EXPECT_EQ(Cp1252ToUtf8(d.GetCaption()), "AWP für Wachstum.qv2");
}

} // namespace
