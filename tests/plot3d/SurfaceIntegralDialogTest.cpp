// The double integral of z = f(x;y) and the area of a parametric surface, driven through the
// 3-D window's menu and typed fields as a user drives them: values against closed forms, the
// marked point kept with the surface, the messages for fields that cannot be used, the key A,
// and the one dialog per mode.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "base/Cp1252.h"
#include "base/GeometryConstants.h"
#include "plot3d/Riem3Dlg.h"
#include "resources/Ids.h"
#include "tests/drivers/TestSeam.h"
#include "tests/graphcore/Plot11Window.h"
#include "tests/plot3d/Plot3Window.h"
#include "tools/LineIntDlg.h"

namespace {

using testseam::Click;
using testseam::TextOf;
using testseam::TypeText;

using geometry::kPi;

// The six fields in the order of the dialog: a, b, N, c, d, M.
struct Limits {
    const char* a;
    const char* b;
    const char* n;
    const char* c;
    const char* d;
    const char* m;
};

// The fixture drives the dialogs only through menu commands, typed fields and button clicks, then
// reads results from the dialog's members and from the marks of the inventory entry. Every test
// puts its surfaces in before the first Open, which expects the command to be enabled.
class SurfaceIntegralDialog : public Plot3WindowTest {
protected:
    void SetUp() override {
        Plot3WindowTest::SetUp();
        // The texts expected below, such as 0.25000 and 2.09446, hold only with five decimals.
        w_->NumberFormat.decimals = 5;
        w_->NumberFormat.fieldWidth = 7;
    }
    // Refreshes the menu first, because the enabled state checked next depends on the entries just
    // put in. The window keeps one pointer per mode, so a repeated call returns the same dialog
    // with its earlier fields and result. Any command other than kCmDoubleIntegral is looked up as
    // the area dialog.
    TRiem3Dlg& Open(UINT command) {
        w_->UpdateMenuState(false);
        EXPECT_TRUE(testseam::MenuItem(*w_, command).enabled);
        EXPECT_TRUE(testseam::ChooseMenuItem(*w_, command));
        TDlg* d = command == kCmDoubleIntegral ? w_->DoubleIntegralDialog : w_->SurfaceAreaDialog;
        auto* riem = dynamic_cast<TRiem3Dlg*>(d);
        EXPECT_NE(riem, nullptr);
        return *riem;
    }
    // Replaces all six fields, so nothing typed earlier carries over. It relies on the ids kIde1
    // to kIde1 + 5 being consecutive and in the order of Limits: kIde3 is N and kIde5 is d.
    static void Type(TRiem3Dlg& d, const Limits& l) {
        const char* texts[] = {l.a, l.b, l.n, l.c, l.d, l.m};
        for (int k = 0; k < 6; ++k)
            TypeText(d, kIde1 + k, texts[k]);
    }
    // Labels are held in code page 1252 while the expected texts here are UTF-8; without the
    // conversion "Fläche" would not compare equal.
    std::string Label(const MarkedPoint& p) const { return Cp1252ToUtf8(p.label); }
};

TEST_F(SurfaceIntegralDialog, ValuesMatchTheirClosedFormsAndAreKeptWithTheSurface) {
    struct Case {
        const char* name;
        std::uint16_t type;
        // An explicit surface (301) has its formula in the third text with the first two empty; a
        // parametric one (303) fills all three with x, y and z in t and u.
        std::vector<std::string> texts;
        UINT command;
        Limits typed;
        Real exact;
        Real tolerance;
        std::uint16_t markKind;
        const char* label;
    };
    // The torus formulas below have 3 and 1 written into them, so these constants must change
    // together with the texts.
    const Real R = 3, r = 1;
    // The closed forms: x*y gives 1/2 * 1/2 = 0.25, and sin(x)cos(y) gives 1 * 1. For x over [0,
    // 2] x [0, 1] the result is 2 * 1 = 2; with the two ranges exchanged it would be 1/2 * 2 = 1,
    // so this case catches swapped limits. Its unequal counts 3 and 5 do the same for the label.
    const std::vector<Case> cases{
        {"x y over the unit square",
         301,
         {"", "", "x*y"},
         kCmDoubleIntegral,
         {"0", "1", "100", "0", "1", "100"},
         0.25L,
         1e-15L,
         kDoubleIntegralMark,
         "100x100 Integrieren"},
        {"sin x cos y over [0, pi/2]^2, limits typed as formulas",
         301,
         {"", "", "sin(x)cos(y)"},
         kCmDoubleIntegral,
         {"0", "pi/2", "40", "0", "pi/2", "30"},
         1,
         1e-7L,
         kDoubleIntegralMark,
         "40x30 Integrieren"},
        {"x over [0, 2] x [0, 1]: the outer variable is x",
         301,
         {"", "", "x"},
         kCmDoubleIntegral,
         {"0", "2", "3", "0", "1", "5"},
         2,
         1e-15L,
         kDoubleIntegralMark,
         "3x5 Integrieren"},
        {"the unit sphere",
         303,
         {"cos(t)cos(u)", "sin(t)cos(u)", "sin(u)"},
         kCmSurfaceArea,
         {"0", "2pi", "100", "-pi/2", "pi/2", "50"},
         4 * kPi,
         1e-7L,
         kSurfaceAreaMark,
         "100x50 Fläche"},
        {"a torus with R = 3, r = 1",
         303,
         {"(3+cos(u))cos(t)", "(3+cos(u))sin(t)", "sin(u)"},
         kCmSurfaceArea,
         {"0", "2pi", "60", "0", "2pi", "60"},
         4 * kPi * kPi * R * r,
         1e-7L,
         kSurfaceAreaMark,
         "60x60 Fläche"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PutCompiledEntry(*w_, 0, c.type, c.texts);
        // Every case reuses slot 0, so old marks must go for the count of one below to mean this
        // case's mark.
        w_->Inventory[0].marks.clear();
        TRiem3Dlg& d = Open(c.command);
        Type(d, c.typed);
        ASSERT_TRUE(Click(d, kIdbApply));
        EXPECT_TRUE(Messages().empty());
        EXPECT_NEAR(d.Value, c.exact, c.tolerance);
        EXPECT_EQ(TextOf(d, kIdt1), w_->FormatValue(d.Value));
        ASSERT_EQ(w_->Inventory[0].marks.size(), 1u);
        const MarkedPoint& mark = w_->Inventory[0].marks[0];
        EXPECT_EQ(mark.kind, c.markKind);
        EXPECT_EQ(Label(mark), c.label);
        EXPECT_EQ(mark.valueCount, 4);
        // A mark holds the result followed by a, b and c; the upper limit d is not among its four
        // values.
        EXPECT_EQ(mark.values[0], d.Value);
        EXPECT_EQ(mark.values[1], d.A);
        EXPECT_EQ(mark.values[2], d.B);
        EXPECT_EQ(mark.values[3], d.C);
    }
}

TEST_F(SurfaceIntegralDialog, TheUnitSquareShowsAQuarterAndRecordsItsLimits) {
    PutCompiledEntry(*w_, 0, 301, {"", "", "x*y"});
    TRiem3Dlg& d = Open(kCmDoubleIntegral);
    EXPECT_EQ(Cp1252ToUtf8(d.GetCaption()), "Integration");
    EXPECT_EQ(TextOf(d, kIde1), "0.00000");
    EXPECT_EQ(TextOf(d, kIde3), "100");
    // Nothing is typed before this click, so the result also proves the opening limits to be 0 to
    // 1 in both directions.
    ASSERT_TRUE(Click(d, kIdbApply));
    EXPECT_EQ(TextOf(d, kIdt1), "0.25000");
    const MarkedPoint& mark = w_->Inventory[0].marks.at(0);
    // EXPECT_NEAR compares as double, where the neighbours of 0.25 are more than 1e-17 away, so
    // this tolerance asks for equality after rounding.
    EXPECT_NEAR(mark.values[0], 0.25L, 1e-18L);
    EXPECT_EQ(mark.values[1], 0);
    EXPECT_EQ(mark.values[2], 1);
    EXPECT_EQ(mark.values[3], 0);
}

TEST_F(SurfaceIntegralDialog, FieldsThatCannotBeUsedGiveTheirMessageAndChangeNothing) {
    PutCompiledEntry(*w_, 0, 301, {"", "", "x*y"});
    TRiem3Dlg& d = Open(kCmDoubleIntegral);
    // One good run sets the state that the refused ones must leave alone: limits 2 and 3, counts
    // 10 and 20, one mark and the value shown.
    Type(d, {"0", "2", "10", "0", "3", "20"});
    ASSERT_TRUE(Click(d, kIdbApply));
    const std::string shown = TextOf(d, kIdt1);
    testseam::ClearMessageBoxes();
    struct Case {
        Limits typed;
        const char* message;
    };
    // Each case has one cause of refusal. Equal limits count as contradictory just like reversed
    // ones. Counts must be positive, and the upper bound lies below 3*10^9 but not below 10^6,
    // which other tests enter without a message. "ln(0)" has paired brackets but no value. In the
    // last case the cut drops the final 1, leaving zeros and so a count of 0.
    const std::vector<Case> cases{
        {{"1", "1", "10", "0", "1", "10"}, "widersprüchliche Daten"},
        {{"0", "1", "10", "2", "1", "10"}, "widersprüchliche Daten"},
        {{"0", "1", "0", "0", "1", "10"}, "jenseits der Grenzen"},
        {{"0", "1", "10", "0", "1", "-3"}, "jenseits der Grenzen"},
        {{"0", "1", "3*10^9", "0", "1", "10"}, "jenseits der Grenzen"},
        {{"(1", "2", "10", "0", "1", "10"}, "Klammern nicht paarweise"},
        {{"0", "ln(0)", "10", "0", "1", "10"}, "unverständlich"},
        // Only the first 29 characters of a field are read.
        {{"0", "1", "10", "0", "1", "000000000000000000000000000001"}, "jenseits der Grenzen"},
    };
    std::vector<std::string> expected;
    for (const Case& c : cases) {
        Type(d, c.typed);
        // Click is true for refused input as well; it tells that the button was pressed, not that
        // a value came out.
        ASSERT_TRUE(Click(d, kIdbApply));
        expected.push_back(c.message);
    }
    // Comparing the whole list after the loop checks that each case gave exactly one message, in
    // order.
    EXPECT_EQ(Messages(), expected);
    EXPECT_EQ(TextOf(d, kIdt1), shown);
    EXPECT_EQ(d.B, 2);
    EXPECT_EQ(d.D, 3);
    EXPECT_EQ(d.N, 10);
    EXPECT_EQ(d.M, 20);
    EXPECT_EQ(w_->Inventory[0].marks.size(), 1u);
}

// The window's example surface has no value at the corner (0, 0) of the dialog's own square but
// the limit 1 there, which the sample takes; the half ball has none outside the unit disc, where
// a sample counts as 0. The value shown is the one tests/tools/integral_reference.py gives for
// that rule (exact: 0.9030167 and 2 pi / 3 = 2.09440).
TEST_F(SurfaceIntegralDialog, SurfacesWithoutValueAtSomeNodesShowTheirIntegral) {
    struct Case {
        const char* formula;
        std::vector<const char*> typed; // nothing: the fields as the dialog opens
        const char* shown;
        Real value;
        Real tolerance;
    };
    // The case without typed limits must stay first: the dialog is kept between cases, so after
    // the second one its fields would hold -1 to 1 instead of the opening values.
    const std::vector<Case> cases{
        {"sin(xx+yy)/(xx+yy)", {}, "0.90302", 0.9030166514650553159848899L, 1e-16L},
        {"sqrt(1-xx-yy)",
         {"-1", "1", "100", "-1", "1", "100"},
         "2.09446",
         2.094462612383036748611853L,
         1e-12L},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formula);
        PutCompiledEntry(*w_, 0, 301, {"", "", c.formula});
        w_->Inventory[0].marks.clear();
        TRiem3Dlg& d = Open(kCmDoubleIntegral);
        if (!c.typed.empty())
            Type(d, {c.typed[0], c.typed[1], c.typed[2], c.typed[3], c.typed[4], c.typed[5]});
        ASSERT_TRUE(Click(d, kIdbApply));
        EXPECT_TRUE(Messages().empty());
        EXPECT_EQ(TextOf(d, kIdt1), c.shown);
        EXPECT_NEAR(d.Value, c.value, c.tolerance);
        ASSERT_EQ(w_->Inventory[0].marks.size(), 1u);
        EXPECT_EQ(Label(w_->Inventory[0].marks[0]), "100x100 Integrieren");
    }
}

TEST_F(SurfaceIntegralDialog, AnIntegrandWithoutAnyValueIsReportedAndNotKept) {
    PutCompiledEntry(*w_, 0, 301, {"", "", "sqrt(x)"});
    TRiem3Dlg& d = Open(kCmDoubleIntegral);
    // The root has no value anywhere for x in [-2, -1]. Samples without value count as 0 only if
    // others have one; here the result would otherwise be a misleading 0.
    Type(d, {"-2", "-1", "10", "0", "1", "10"});
    ASSERT_TRUE(Click(d, kIdbApply));
    EXPECT_EQ(Messages(), std::vector<std::string>{"nicht zu integrieren"});
    EXPECT_EQ(TextOf(d, kIdt1), "");
    EXPECT_TRUE(w_->Inventory[0].marks.empty());
}

TEST_F(SurfaceIntegralDialog, TheKeyAStopsWithoutResultOrMessage) {
    PutCompiledEntry(*w_, 0, 301, {"", "", "x*y"});
    TRiem3Dlg& d = Open(kCmDoubleIntegral);
    // 10^6 by 10^6 makes 10^12 patches, far too many to finish within a test, so only the key can
    // end the run.
    Type(d, {"0", "1", "10^6", "0", "1", "10^6"});
    w_->SetFocus();
    // The key is posted before the click, so that it is already waiting when the integration
    // starts.
    testseam::PostKey(*w_, 'A');
    ASSERT_TRUE(Click(d, kIdbApply));
    EXPECT_EQ(TextOf(d, kIdt1), "");
    EXPECT_TRUE(w_->Inventory[0].marks.empty());
    EXPECT_TRUE(Messages().empty());
}

// A value shown for one surface does not stand for the next one: an integration that gives no
// value, or that A stops, clears the field it would have filled.
TEST_F(SurfaceIntegralDialog, AStoppedOrRefusedIntegrationClearsTheValueShownBefore) {
    struct Case {
        const char* name;
        const char* formula;
        Limits typed;
        bool pressA;
        std::vector<std::string> messages;
    };
    // The radicand -1-xx is at most -1, so no node has a value.
    const std::vector<Case> cases{
        {"no value anywhere",
         "sqrt(-1-xx)",
         {"-1", "1", "100", "-1", "1", "100"},
         false,
         {"nicht zu integrieren"}},
        {"stopped by A", "x*y", {"0", "1", "10^6", "0", "1", "10^6"}, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PutCompiledEntry(*w_, 0, 301, {"", "", "sqrt(1-xx-yy)"});
        TRiem3Dlg& d = Open(kCmDoubleIntegral);
        Type(d, {"-1", "1", "100", "-1", "1", "100"});
        ASSERT_TRUE(Click(d, kIdbApply));
        // The field must show something first, or finding it empty afterwards would prove nothing.
        ASSERT_EQ(TextOf(d, kIdt1), "2.09446");
        // The first run's mark and messages are removed so that the checks below concern the
        // second run alone.
        w_->Inventory[0].marks.clear();
        testseam::ClearMessageBoxes();

        // The surface is replaced while the dialog stays open, and Open is not called again, so
        // the old value is still on show when the button is pressed.
        PutCompiledEntry(*w_, 0, 301, {"", "", c.formula});
        Type(d, c.typed);
        if (c.pressA) {
            w_->SetFocus();
            testseam::PostKey(*w_, 'A');
        }
        ASSERT_TRUE(Click(d, kIdbApply));
        EXPECT_EQ(Messages(), c.messages);
        EXPECT_EQ(TextOf(d, kIdt1), "");
        EXPECT_TRUE(w_->Inventory[0].marks.empty());
    }
}

TEST_F(SurfaceIntegralDialog, EachModeKeepsOneDialogThatListsItsSurfaces) {
    PutCompiledEntry(*w_, 0, 301, {"", "", "x*y"});
    PutCompiledEntry(*w_, 1, 303, {"t", "u", "0"});
    TRiem3Dlg& integral = Open(kCmDoubleIntegral);
    TRiem3Dlg& area = Open(kCmSurfaceArea);
    EXPECT_NE(&integral, &area);
    EXPECT_EQ(&Open(kCmDoubleIntegral), &integral) << "the command brings the same dialog up";
    EXPECT_EQ(Cp1252ToUtf8(area.GetCaption()), "Fläche");
    EXPECT_EQ(TextOf(area, kIdtRiem3A), "t min");
    EXPECT_EQ(TextOf(area, kIdtRiem3D), "u max");
    EXPECT_EQ(TextOf(integral, kIdtRiem3A), "x min");
    // Selected is an index into the inventory, not a row of the list: the only parametric surface
    // is entry 1.
    EXPECT_EQ(area.Selected, 1);

    // "Schließen" hides; the fields come back as they were last read.
    Type(area, {"0", "2", "4", "0", "3", "6"});
    ASSERT_TRUE(Click(area, kIdbApply));
    // The surface (t, u, 0) is a flat piece of the plane, so its area is that of the parameter
    // rectangle, 2 * 3 = 6.
    EXPECT_NEAR(area.Value, 6, 1e-15);
    ASSERT_TRUE(Click(area, IDCANCEL));
    EXPECT_TRUE(area.IsHidden());
    EXPECT_EQ(&Open(kCmSurfaceArea), &area);
    EXPECT_FALSE(area.IsHidden());
    EXPECT_EQ(TextOf(area, kIde5), "3");

    // A second explicit surface is listed after the inventory changed; the choice stays.
    PutCompiledEntry(*w_, 2, 301, {"", "", "1"});
    w_->UpdateMenuState(false);
    EXPECT_EQ(integral.Selected, 0);
    // Row 1 is the second explicit surface, entry 2, because the parametric entry 1 is not listed
    // in this mode. The mark checked in Inventory[2] confirms the mapping.
    ASSERT_TRUE(testseam::Select(integral, kIdlGraph1, 1));
    Type(integral, {"0", "2", "4", "0", "3", "6"});
    ASSERT_TRUE(Click(integral, kIdbApply));
    EXPECT_NEAR(integral.Value, 6, 1e-15);
    EXPECT_EQ(w_->Inventory[2].marks.size(), 1u);
}

TEST_F(SurfaceIntegralDialog, TheFluxCommandOpensTheSharedFluxDialogOnce) {
    PutCompiledEntry(*w_, 0, 310, {"x", "y", "z"});
    PutCompiledEntry(*w_, 1, 303, {"cos(u)cos(t)", "cos(u)sin(t)", "sin(u)"});
    w_->UpdateMenuState(false);
    ASSERT_TRUE(testseam::MenuItem(*w_, kCmFluxIntegral).enabled);
    ASSERT_TRUE(testseam::ChooseMenuItem(*w_, kCmFluxIntegral));
    auto* flux = dynamic_cast<TFluxDlg*>(w_->FluxIntegralDialog);
    ASSERT_NE(flux, nullptr);
    ASSERT_TRUE(testseam::ChooseMenuItem(*w_, kCmFluxIntegral));
    EXPECT_EQ(w_->FluxIntegralDialog, flux);
    // Only the four limits are typed; the other fields keep what the dialog opened with.
    TypeText(*flux, kIde1, "0");
    TypeText(*flux, kIde2, "2pi");
    TypeText(*flux, kIde4, "-pi/2");
    TypeText(*flux, kIde5, "pi/2");
    ASSERT_TRUE(Click(*flux, kIdbIntervalCompute));
    // On the unit sphere the field (x, y, z) is the outward unit normal, so the flux equals the
    // area 4 pi. The sign depends on the order of the parameters: at t = u = 0 the tangents (0, 1,
    // 0) and (0, 0, 1) have the cross product (1, 0, 0), which points outward.
    EXPECT_NEAR(flux->Value, 4 * kPi, 1e-7);

    // It stays while the field is there and goes with both graphs.
    const int surface[] = {1};
    // The surface goes first, so the field is still entry 0 for the second deletion.
    // EntriesChanged follows each deletion before the dialog pointer is checked.
    w_->DeleteGraphs(surface);
    w_->EntriesChanged();
    EXPECT_EQ(w_->FluxIntegralDialog, flux);
    const int field[] = {0};
    w_->DeleteGraphs(field);
    w_->EntriesChanged();
    EXPECT_EQ(w_->FluxIntegralDialog, nullptr);
}

} // namespace
