// The trace dialog driven as a user drives it: a graph chosen, the parameter typed or the slider
// moved, "Sekante", "Tangente" and "Bezugspunkt" clicked; the read-outs in the window's number
// format, the messages for values it cannot use, and the marks it has the window draw.
#include <cmath>
#include <string>
#include <vector>

#include "platform/Controls.h"
#include "tests/plot2d/TraceWindow.h"

namespace {

using testseam::Click;
using testseam::TextOf;
using testseam::TypeText;

class TraceDialogTest : public TraceWindowTest {
protected:
    // The parameter typed and Enter pressed.
    static void Go(TTraceDlg& d, const char* value) {
        TypeText(d, kIde1, value);
        testseam::PressKey(d, VK_RETURN);
    }
    static TScrollBar& Slider(TTraceDlg& d) {
        return static_cast<TScrollBar&>(*d.GetDlgItem(kIdsTraceParam));
    }
};

TEST_F(TraceDialogTest, ReadoutsAreTheMathematicsInTheNumberFormat) {
    struct Case {
        const char* name;
        std::uint16_t type;
        std::vector<std::string> texts;
        Real lo, hi;
        const char* reference; // the secant's reference point, null for none
        const char* at;        // where the cursor goes then
        bool tangent;
        const char* point;
        const char* info;
    };
    const std::vector<Case> cases{
        {"sine", 201, {"", "sin(x)"}, -5, 5, nullptr, "1", false, "y = 0.84147\r\n", ""},
        {"polar",
         202,
         {"", "", "2"},
         0,
         6,
         nullptr,
         "1",
         false,
         "r = 2.00000\r\nx = 1.08060\r\ny = 1.68294\r\n",
         ""},
        {"secant of x^2",
         201,
         {"", "x^2"},
         -5,
         5,
         "1",
         "3",
         false,
         "y = 9.00000\r\n",
         "Steigung: 4.00000"},
        {"tangent of x^2",
         201,
         {"", "x^2"},
         -5,
         5,
         nullptr,
         "1",
         true,
         "y = 1.00000\r\n",
         "Steigung: 2.00000\r\nKrümmung: 0.17889"},
        {"secant of (t; t^2)",
         203,
         {"t", "t^2"},
         -5,
         5,
         "1",
         "3",
         false,
         "x = 3.00000\r\ny = 9.00000\r\n",
         "Komponenten: [ 1.00000 ; 4.00000 ]\r\nGeschwindigkeit: 4.12311"},
        {"secant standing still",
         203,
         {"t", "t^2"},
         -5,
         5,
         "1",
         "1",
         false,
         "x = 1.00000\r\ny = 1.00000\r\n",
         "Komponenten: nicht definiert\r\nGeschwindigkeit: nicht definiert"},
        {"tangent of the circle",
         203,
         {"2*cos(t)", "2*sin(t)"},
         -3,
         3,
         nullptr,
         "0",
         true,
         "x = 2.00000\r\ny = 0.00000\r\n",
         "Komponenten: [ 0.00000 ; 2.00000 ]\r\nGeschwindigkeit: 2.00000\r\nKrümmung: 0.50000"},
        {"undefined point",
         201,
         {"", "sqrt(x)"},
         -5,
         5,
         nullptr,
         "-1",
         true,
         "y = nicht definiert\r\n",
         "Steigung: nicht definiert\r\nKrümmung: nicht definiert"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        w_->CloseToolDialogs(true);
        w_->Inventory.Clear();
        Graph(c.type, c.texts, c.lo, c.hi);
        TTraceDlg& d = Open();
        if (c.reference) {
            Go(d, c.reference);
            ASSERT_TRUE(Click(d, kIdx1));
        }
        Go(d, c.at);
        if (c.tangent) {
            ASSERT_TRUE(Click(d, kIdx2));
        }
        EXPECT_EQ(d.PointTextShown(), c.point);
        EXPECT_EQ(Cp1252ToUtf8(d.InfoTextShown()), c.info);
    }
    EXPECT_TRUE(testseam::MessageBoxes().empty());
}

TEST_F(TraceDialogTest, TheSliderStartsInTheMiddleAndCarriesTheCursor) {
    Graph(201, {"", "x^2"}, -4, 2);
    TTraceDlg& d = Open();
    EXPECT_EQ(TextOf(d, kIdt1), "x =");
    EXPECT_EQ(TextOf(d, kIde1), "-1.00000");
    EXPECT_EQ(d.PointTextShown(), "y = 1.00000\r\n");
    EXPECT_EQ(Slider(d).GetPosition(), 50);
    Slider(d).Scroll(SB_THUMBPOSITION, 75);
    EXPECT_EQ(TextOf(d, kIde1), "0.50000");
    EXPECT_EQ(d.PointTextShown(), "y = 0.25000\r\n");
    // A typed value places the slider without another move.
    Go(d, "2");
    EXPECT_EQ(Slider(d).GetPosition(), 100);
    EXPECT_EQ(d.PointTextShown(), "y = 4.00000\r\n");
    // Another step count: the slider keeps the typed value, the cursor stays.
    w_->SliderSteps = 12;
    TypeText(d, kIde1, "-1");
    w_->RefreshSliders();
    int lo = -1, hi = -1;
    Slider(d).GetRange(lo, hi);
    EXPECT_EQ(hi, 12);
    EXPECT_EQ(Slider(d).GetPosition(), 6);
    EXPECT_EQ(d.PointTextShown(), "y = 4.00000\r\n");
}

TEST_F(TraceDialogTest, EnterTakesTheRangeEndsAndRefusesWhatLiesBeyondOrIsNoValue) {
    struct Case {
        const char* typed;
        const char* message; // empty when accepted
        const char* point;
    };
    const std::vector<Case> cases{
        {"-4", "", "y = 16.00000\r\n"},
        {"2", "", "y = 4.00000\r\n"},
        {"-4.000001", "jenseits der Grenzen", "y = 4.00000\r\n"},
        {"2.000001", "jenseits der Grenzen", "y = 4.00000\r\n"},
        {"sqrt(-1)", "unverständlich", "y = 4.00000\r\n"},
    };
    Graph(201, {"", "x^2"}, -4, 2);
    TTraceDlg& d = Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        testseam::ClearMessageBoxes();
        Go(d, c.typed);
        EXPECT_EQ(LastMessage(), c.message);
        EXPECT_EQ(d.PointTextShown(), c.point);
    }
}

TEST_F(TraceDialogTest, TheReferencePointFollowsTheSecantBox) {
    w_->SetVar(1, 1);
    Graph(203, {"t", "a*t^2"}, -5, 5);
    TTraceDlg& d = Open();
    Go(d, "1");
    ASSERT_TRUE(Click(d, kIdx1));
    Go(d, "2");
    EXPECT_EQ(d.InfoTextShown(), "Komponenten: [ 1.00000 ; 3.00000 ]\r\nGeschwindigkeit: 3.16228");
    // "Bezugspunkt" starts the secant again at the cursor.
    ASSERT_TRUE(Click(d, kIdbTraceReference));
    Go(d, "3");
    EXPECT_EQ(d.InfoTextShown(), "Komponenten: [ 1.00000 ; 5.00000 ]\r\nGeschwindigkeit: 5.09902");
    // Unchecked and checked again: the cursor is the new reference point.
    ASSERT_TRUE(Click(d, kIdx1));
    EXPECT_EQ(d.InfoTextShown(), "");
    Go(d, "0");
    ASSERT_TRUE(Click(d, kIdx1));
    Go(d, "-1");
    EXPECT_EQ(d.InfoTextShown(), "Komponenten: [ 1.00000 ; -1.00000 ]\r\nGeschwindigkeit: 1.41421");
    // A parameter change drops the secant and puts the cursor back at the slider.
    w_->ParameterChanged(1);
    EXPECT_FALSE(d.SecantChecked());
    EXPECT_EQ(d.PointTextShown(), "x = -1.00000\r\ny = 1.00000\r\n");
}

TEST_F(TraceDialogTest, AGraphDeletedUnderTheDialogIsNotReadAgain) {
    Graph(201, {"", "x^2"}, -5, 5);
    Graph(202, {"", "", "2"}, 0, 6);
    TTraceDlg& d = Open();
    ASSERT_TRUE(testseam::Select(d, kIdlGraph1, 1));
    ASSERT_TRUE(Click(d, kIdx2));
    const int polar[] = {1};
    w_->DeleteGraphs(polar);
    // The sliders are refreshed and the picture drawn before the lists are refilled.
    w_->RefreshSliders();
    PlotCanvas c;
    DrawTraceMarks(*w_, c.dc);
    EXPECT_EQ(c.PaintedCount(), 0);
    EXPECT_EQ(d.PointTextShown(), "Auswahl treffen");
    Go(d, "1");
    EXPECT_EQ(LastMessage(), "Auswahl treffen");
    // Refilled, the dialog follows the graph that is left.
    w_->EntriesChanged();
    EXPECT_EQ(TextOf(d, kIdt1), "x =");
    EXPECT_NE(d.PointTextShown(), "Auswahl treffen");
}

TEST_F(TraceDialogTest, TangentSecantAndCircleAreDrawnOverTheGraphs) {
    Graph(201, {"", "x^2"}, -5, 5);
    TTraceDlg& d = Open();
    Go(d, "1");
    ASSERT_TRUE(Click(d, kIdx2));
    {
        // y = 2x - 1 across the whole view.
        PlotCanvas c;
        DrawTraceMarks(*w_, c.dc);
        for (Real x : {-1.3L, 0.0L, 1.0L, 2.3L})
            EXPECT_TRUE(PaintedNear(c, x, 2 * x - 1)) << double(x);
    }
    w_->CloseToolDialogs(true);
    w_->Inventory.Clear();
    Graph(203, {"2*cos(t)", "2*sin(t)"}, -3, 3);
    TTraceDlg& circle = Open();
    Go(circle, "0");
    ASSERT_TRUE(Click(circle, kIdx2));
    {
        // An arrow of the velocity's length from the cursor, no full line.
        PlotCanvas c;
        DrawTraceMarks(*w_, c.dc);
        EXPECT_TRUE(PaintedNear(c, 2, 1));
        EXPECT_FALSE(PaintedNear(c, 2, -1));
        EXPECT_FALSE(PaintedNear(c, 2, 3));
        EXPECT_FALSE(PaintedNear(c, -2, 0));
    }
    ASSERT_TRUE(testseam::Select(circle, kIdlTraceDegree, 2));
    {
        // From degree 2 on, the osculating circle: the circle itself.
        PlotCanvas c;
        DrawTraceMarks(*w_, c.dc);
        for (const Point2& p :
             {Point2{-2, 0}, Point2{0, 2}, Point2{0, -2}, Point2{1.41421L, -1.41421L}})
            EXPECT_TRUE(PaintedNear(c, p.x, p.y)) << double(p.x) << " " << double(p.y);
    }
    // With the secant from t = 1 to t = 0 the arrow starts at the cursor, of smaller t.
    ASSERT_TRUE(Click(circle, kIdx2));
    Go(circle, "1");
    ASSERT_TRUE(Click(circle, kIdx1));
    Go(circle, "0");
    PlotCanvas c;
    DrawTraceMarks(*w_, c.dc);
    const Point2 a{2, 0}, b{2 * std::cos(1.0L), 2 * std::sin(1.0L)};
    EXPECT_TRUE(PaintedNear(c, (a.x + b.x) / 2, (a.y + b.y) / 2));
    // Hidden, the dialog leaves the picture alone.
    ASSERT_TRUE(Click(circle, IDCANCEL));
    PlotCanvas hidden;
    DrawTraceMarks(*w_, hidden.dc);
    EXPECT_EQ(hidden.PaintedCount(), 0);
}

} // namespace
