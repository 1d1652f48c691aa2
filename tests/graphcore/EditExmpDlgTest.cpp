// The equation dialog driven as a user would: fields typed into the real controls, OK clicked,
// the messages read from the screen and the entry read back.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "base/Cp1252.h"
#include "framework/graphbase/ColWin.h"
#include "framework/textwin/TextWin.h"
#include "graphcore/EditExmpDlg.h"
#include "graphcore/EndMarks.h"
#include "graphcore/PlotWin.h"
#include "platform/RichEdit.h"
#include "resources/Ids.h"
#include "tests/drivers/TestSeam.h"
#include "tests/framework/TestGraphWindow.h"
#include "tests/graphcore/FieldMessages.h"

namespace {

// Control ids are a base plus a number. E gives the fields that are typed into, X the check boxes,
// R the radio buttons and L the labels. The same number can mean different things in different
// types: E(25) is a mark length for type 210 but a point size for a polynomial.
constexpr int E(int k) {
    return kIdeEquaBase + k;
}
constexpr int X(int k) {
    return kIdxEquaBase + k;
}
constexpr int R(int k) {
    return kIdrEquaBase + k;
}
constexpr int L(int k) {
    return kIdtEquaBase + k;
}

using Fields = std::vector<std::pair<int, std::string>>;
using Fill = std::function<void(TDialog&)>;

// Gives each test a fresh 2D window with settings writing switched off before it is created. Ok
// and Type run the dialog on an entry and leave its change bits in changes_ and its return code in
// result_, so a test must read these before its next run.
class EquationDialogTest : public GraphWindowTest {
protected:
    void SetUp() override {
        GraphWindowTest::SetUp();
        w_.WriteSettingsFlag = false;
        ASSERT_TRUE(w_.Create());
    }

    // A new entry at the end of the inventory with the given formula texts.
    PlotItem& Add(std::uint16_t type, std::vector<std::pair<int, const char*>> texts = {}) {
        // LastIndex is raised first, so the first entry after Clear gets index 0, which the tests
        // then pass to Type and Ok. Room is not checked here; a caller that fills the inventory
        // has to ask HasRoom itself.
        const int i = ++w_.Inventory.LastIndex;
        PlotItem& item = w_.Inventory[i];
        item.Init(static_cast<std::int16_t>(type), 1, 50);
        for (const auto& [k, text] : texts)
            item.SetText(k, text);
        return item;
    }

    // Runs the dialog on the entry, lets `fill` act on it and clicks OK. A refused OK leaves
    // the dialog open; it then closes with Abbruch. The messages shown are returned.
    std::vector<std::string> Ok(int entry, const Fill& fill) {
        // Messages left from an earlier run would otherwise appear in this run's result.
        testseam::ClearMessageBoxes();
        // The script has to be set before Execute, which returns only once the dialog has closed.
        // Capturing fill by reference works because the script runs within this call.
        testseam::ScriptNextDialog([&](TDialog& d) {
            fill(d);
            testseam::Click(d, IDOK);
        });
        // Reset for each run, so the bits tell only what this dialog changed.
        changes_ = 0;
        TEditExmpDlg dialog(w_, EquationTemplateName(w_.Inventory[entry]), entry, nullptr,
                            &changes_);
        result_ = dialog.Execute();
        return Messages();
    }
    std::vector<std::string> Type(int entry, const Fields& fields) {
        // The fields are typed in the order given, then Ok clicks OK.
        return Ok(entry, [&](TDialog& d) {
            for (const auto& [id, text] : fields)
                testseam::TypeText(d, id, text);
        });
    }

    // What the dialog shows for the entry: the texts of the controls asked for.
    std::vector<std::string> Shown(int entry, const std::vector<int>& ids) {
        std::vector<std::string> texts;
        // Closing with Cancel keeps the look at the fields from changing the entry. The control
        // texts are Cp1252 and are converted so that they compare with the UTF-8 literals in the
        // tests.
        testseam::ScriptNextDialog([&](TDialog& d) {
            for (int id : ids)
                texts.push_back(Cp1252ToUtf8(testseam::TextOf(d, id)));
            testseam::Click(d, IDCANCEL);
        });
        TEditExmpDlg dialog(w_, EquationTemplateName(w_.Inventory[entry]), entry, nullptr, nullptr);
        dialog.Execute();
        return texts;
    }

    struct TypedCase {
        const char* what;
        std::uint16_t type;
        Fields fields;
        std::vector<std::string> messages;
    };
    // Each case types its fields into a fresh entry of its type with the texts, made ready by
    // `prepare`, and expects its messages.
    void ExpectMessages(const std::vector<TypedCase>& cases,
                        const std::vector<std::pair<int, const char*>>& texts,
                        const std::function<void(PlotItem&)>& prepare) {
        for (const TypedCase& c : cases) {
            // Clearing puts each case's entry back at index 0 and keeps one case from affecting
            // the next. prepare runs after Add, so what it sets overrides the values from Init.
            w_.Inventory.Clear();
            prepare(Add(c.type, texts));
            EXPECT_EQ(Type(0, c.fields), c.messages) << c.what;
        }
    }

    TPlotWin w_{nullptr, "Unbenannt1.qv2"};
    std::uint32_t changes_ = 0;
    int result_ = 0;
};

// ---- accepting and refusing ----

TEST_F(EquationDialogTest, ExplicitCurveAcceptsAndRefusesAsItsLimitsSay) {
    struct Case {
        const char* what;
        Fields fields;
        std::vector<std::string> messages;
    };
    // Density may be negative but not 0, and its size may reach 10000; the pen width ends at 30.
    // The maximum must exceed the minimum by more than a rounding difference: 2.00000000000005 is
    // only 5e-14 above 2 and is refused, while 2.001 passes.
    const std::vector<Case> cases{
        {"density 0", {{E(15), "0"}}, kOutOfRange},
        {"density 10001", {{E(15), "10001"}}, kOutOfRange},
        {"density -10001", {{E(15), "-10001"}}, kOutOfRange},
        {"density -5", {{E(15), "-5"}}, kAccepted},
        {"density 10000", {{E(15), "10000"}}, kAccepted},
        {"min 2 max 2", {{E(21), "2"}, {E(23), "2"}}, kContradictory},
        {"max within 1e-13", {{E(21), "2"}, {E(23), "2.00000000000005"}}, kContradictory},
        {"min 2 max 2.001", {{E(21), "2"}, {E(23), "2.001"}}, kAccepted},
        {"range as formulas", {{E(21), "-pi"}, {E(23), "2pi"}}, kAccepted},
        {"pen width 31", {{E(27), "31"}}, kOutOfRange},
        {"pen width 0", {{E(27), "0"}}, kOutOfRange},
        {"pen width 30", {{E(27), "30"}}, kAccepted},
        {"empty formula", {{E(12), ""}}, {"nichts zu tun"}},
        {"unpaired bracket", {{E(12), "sin(x"}}, {"Klammern nicht paarweise"}},
        {"range not understood", {{E(23), "(2"}}, {"Klammern nicht paarweise"}},
    };
    for (const Case& c : cases) {
        w_.Inventory.Clear();
        Add(201, {{1, "x^2"}});
        EXPECT_EQ(Type(0, c.fields), c.messages) << c.what;
        // After a message the dialog is still open and closes through Cancel, so the return code
        // shows whether OK was refused.
        EXPECT_EQ(result_, c.messages.empty() ? IDOK : IDCANCEL) << c.what;
    }
}

TEST_F(EquationDialogTest, ARefusedOkLeavesTheEntryAsItWas) {
    PlotItem& item = Add(201, {{1, "x^2"}});
    item.rangeMin1 = -1;
    // Only the density 0 is wrong. The formula and the minimum are valid by themselves, yet they
    // must not stay in the entry once the dialog is cancelled.
    EXPECT_EQ(Type(0, {{E(12), "x^3"}, {E(21), "-4"}, {E(15), "0"}}), kOutOfRange);
    EXPECT_EQ(item.texts[1], "x^2");
    EXPECT_EQ(item.rangeMin1, -1);
    EXPECT_EQ(item.density, 1);
}

TEST_F(EquationDialogTest, DensityAndPenWidthTakeTheirMarks) {
    PlotItem& item = Add(201, {{1, "x^2"}});
    // The @ means something different in each field. After the density it sets pointOption; after
    // the pen width it also makes that width the window's NewGraphPenWidth.
    EXPECT_EQ(Type(0, {{E(15), "3@"}, {E(27), "3@"}}), kAccepted);
    EXPECT_EQ(item.density, 3);
    EXPECT_EQ(item.pointOption, 1);
    EXPECT_EQ(item.pen.penWidth, 3);
    EXPECT_EQ(w_.NewGraphPenWidth, 3);
    // The density shows its mark again because the entry stores it. The pen width comes back as a
    // plain 3, since its mark was only an instruction for that one OK.
    EXPECT_EQ(Shown(0, {E(15), E(27)}), (std::vector<std::string>{"3@", "3"}));
    EXPECT_EQ(Type(0, {{E(15), "-5"}, {E(27), "2"}}), kAccepted);
    EXPECT_EQ(item.density, -5);
    EXPECT_EQ(item.pointOption, 0);
    EXPECT_EQ(item.pen.penWidth, 2);
    // A width without the mark changes this entry alone, so the 3 from the first run stays.
    EXPECT_EQ(w_.NewGraphPenWidth, 3);
}

TEST_F(EquationDialogTest, ChangeBitsTellWhatChanged) {
    struct Case {
        const char* what;
        Fields fields;
        std::uint32_t bits;
    };
    const std::vector<Case> cases{
        {"nothing", {}, 0},
        {"formula", {{E(12), "x^3"}}, kChangeCompile | kChangeDrawing},
        {"range", {{E(23), "3"}}, kChangeDrawing},
        {"pen width", {{E(27), "2"}}, kChangeDrawing | kChangeStyle},
    };
    for (const Case& c : cases) {
        w_.Inventory.Clear();
        // The entry starts hidden so that the test can see a change make it visible, while an OK
        // without changes leaves it hidden.
        Add(201, {{1, "x^2"}}).visible = 0;
        EXPECT_EQ(Type(0, c.fields), kAccepted) << c.what;
        EXPECT_EQ(changes_, c.bits) << c.what;
        EXPECT_EQ(w_.Inventory[0].visible, c.bits ? 1 : 0) << c.what;
    }
}

TEST_F(EquationDialogTest, AFormulaTakenByARefusedOkStillCountsAsAChange) {
    Add(201, {{1, "x^2"}});
    int attempts = 0;
    // Both scripts act on the same dialog: the first OK is refused for the density 0, and the
    // second script corrects only that field.
    testseam::ScriptNextDialog([&](TDialog& d) {
        ++attempts;
        testseam::TypeText(d, E(12), "x^3");
        testseam::TypeText(d, E(15), "0");
        testseam::Click(d, IDOK);
    });
    // Answers the out-of-range message that comes up between the two attempts.
    testseam::ScriptNextMessageBox(IDOK);
    testseam::ScriptNextDialog([&](TDialog& d) {
        ++attempts;
        testseam::TypeText(d, E(15), "2");
        testseam::Click(d, IDOK);
    });
    TEditExmpDlg dialog(w_, "EQUA201", 0, nullptr, &changes_);
    EXPECT_EQ(dialog.Execute(), IDOK);
    EXPECT_EQ(attempts, 2);
    EXPECT_EQ(Messages(), kOutOfRange);
    // At the second OK the formula field has not been touched since the refusal. The compile bit
    // must still be reported, or the caller would not learn that the formula is new.
    EXPECT_EQ(changes_ & kChangeCompile, kChangeCompile);
    EXPECT_EQ(w_.Inventory[0].texts[1], "x^3");
}

TEST_F(EquationDialogTest, MeshesAndSumsKeepWithinTheirLimits) {
    // 76 x 76 = 5776 passes, and one more division in one direction, 76 x 77 = 5852, is refused.
    // With the cylinder suffix @2 the limit is lower: 40 x 70 = 2800 passes, but 42 x 70 = 2940
    // passes only without the suffix.
    const std::vector<TypedCase> cases{
        {"mesh 76 x 76", 301, {{E(16), "76"}, {E(17), "76"}}, kAccepted},
        {"mesh 77 x 77", 301, {{E(16), "77"}, {E(17), "77"}}, kOutOfRange},
        {"mesh 76 x 77", 301, {{E(16), "76"}, {E(17), "77"}}, kOutOfRange},
        {"mesh 0 divisions", 301, {{E(16), "0"}}, kOutOfRange},
        {"one curve point", 301, {{E(19), "1"}}, kOutOfRange},
        {"32000 curve points", 301, {{E(20), "32000"}}, kAccepted},
        {"second range empty", 301, {{E(22), "1"}, {E(24), "1"}}, kContradictory},
        {"sum 1 to 100", 218, {{E(16), "1"}, {E(17), "100"}}, kAccepted},
        {"sum 100 to 200", 218, {{E(16), "100"}, {E(17), "200"}}, kOutOfRange},
        {"sum 5 to 3", 218, {{E(16), "5"}, {E(17), "3"}}, kContradictory},
        {"running index k+1", 218, {{E(11), "k+1"}}, {"unverständlich"}},
        {"sum point size 1001", 218, {{E(35), "1001"}}, kOutOfRange},
        {"cylinders 40 x 70", 307, {{E(16), "40@2"}, {E(17), "70"}}, kAccepted},
        {"cylinders 42 x 70", 307, {{E(16), "42@2"}, {E(17), "70"}}, kOutOfRange},
        {"rows 42 x 70 without cylinders", 307, {{E(16), "42"}, {E(17), "70"}}, kAccepted},
        {"unknown parameter letter", 307, {{E(21), "0@Z"}}, {"unverständlich"}},
    };
    // One set of texts serves all three types: k is the running index and 1/k the term of the sum,
    // and x*y is the surface of the mesh. Type 307 needs its own typeSetting, the same 203 that
    // the test of surfaces of revolution uses.
    ExpectMessages(cases, {{0, "k"}, {1, "1/k"}, {2, "x*y"}},
                   [](PlotItem& item) { item.typeSetting = item.type == 307 ? 203 : 3; });
}

TEST_F(EquationDialogTest, EndMarksNeedTheFixedIntervalAndShowAgain) {
    PlotItem& item = Add(201, {{1, "x^2"}});
    // The marks are accepted without a message and the range is taken, but without the fixed
    // interval no mark is stored.
    EXPECT_EQ(Type(0, {{E(21), "-1@2"}, {E(23), "4.5@3"}}), kAccepted);
    EXPECT_EQ(item.rangeMax1, 4.5L);
    EXPECT_EQ(item.extraReals[15], 0); // no circle without "Intervall setzen"
    EXPECT_EQ(item.extraReals[16], 0);

    EXPECT_EQ(Ok(0,
                 [](TDialog& d) {
                     testseam::Click(d, X(1));
                     // The number of @ signs chooses the kind of mark and the number behind them
                     // its size: two give a filled dot, four an arrow head. The size 25 is stored
                     // as 20, and the dialog later shows that 20.
                     testseam::TypeText(d, E(23), "4.5@@3");
                     testseam::TypeText(d, E(21), "-1@@@@25");
                 }),
              kAccepted);
    EXPECT_EQ(item.fixedInterval, 1);
    EXPECT_EQ(item.extraReals[16], 3); // filled dot at the maximum
    EXPECT_EQ(item.extraReals[3], 20); // arrow head at the minimum, capped
    EXPECT_EQ(item.intervalFrom, -1);
    EXPECT_EQ(item.intervalTo, 4.5L);
    // The expected texts go through FormatValue because the dialog shows numbers in the window's
    // own format.
    EXPECT_EQ(Shown(0, {E(21), E(23)}), (std::vector<std::string>{w_.FormatValue(-1) + "@@@@20",
                                                                  w_.FormatValue(4.5L) + "@@3"}));
}

TEST_F(EquationDialogTest, ADerivedEntryKeepsItsFormulasButTakesItsRange) {
    PlotItem& item = Add(201, {{1, "x^2"}});
    item.derivedKind = 5;
    // The formula field shows a notice instead of the formula. OK must not read that notice back
    // as a formula, which the unchanged texts[1] below confirms.
    EXPECT_EQ(Shown(0, {E(12)}), std::vector<std::string>{"nicht zu bearbeiten"});
    EXPECT_EQ(Type(0, {{E(21), "-3"}}), kAccepted);
    EXPECT_EQ(item.texts[1], "x^2");
    EXPECT_EQ(item.rangeMin1, -3);
}

TEST_F(EquationDialogTest, ASegmentInAFullInventoryOpensWithoutEndPoints) {
    while (w_.Inventory.HasRoom())
        Add(205, {{0, "0"}, {1, "0"}, {2, "1"}, {3, "1"}});
    // Starts as true, so the check fails if the script never runs.
    bool endPointsShown = true;
    // The message needs an answer although OK is never clicked: it belongs to opening the dialog,
    // not to accepting it.
    testseam::ScriptNextMessageBox(IDOK);
    testseam::ScriptNextDialog([&](TDialog& d) {
        endPointsShown = testseam::IsVisible(d, X(5));
        testseam::Click(d, IDCANCEL);
    });
    TEditExmpDlg dialog(w_, "EQUA205", w_.Inventory.LastIndex, nullptr, nullptr);
    dialog.Execute();
    EXPECT_EQ(Messages(), std::vector<std::string>{"kein Platz mehr"});
    EXPECT_FALSE(endPointsShown);
}

TEST_F(EquationDialogTest, ImplicitCurvesTakeAnEquation) {
    PlotItem& item = Add(204, {{4, "x^2+y^2=1"}});
    EXPECT_EQ(Type(0, {{E(18), "x^2+y^2"}}), std::vector<std::string>{"Gleichheitszeichen fehlt"});
    // The restriction is read only when it is on.
    EXPECT_EQ(Type(0, {{E(18), "x^2=y"}, {E(14), "(("}}), kAccepted);
    EXPECT_EQ(item.texts[4], "x^2=y");
    // The equation is stored a second time as right side minus left side, which is zero on the
    // curve. The brackets make sure that a left side with several terms is subtracted as a whole.
    EXPECT_EQ(item.texts[2], "y-(x^2)");
    EXPECT_EQ(changes_, kChangeCompile | kChangeDrawing);
    // The same unreadable restriction that was ignored above is now refused, because its box is
    // on.
    EXPECT_EQ(Ok(0,
                 [](TDialog& d) {
                     testseam::Click(d, X(2));
                     testseam::TypeText(d, E(14), "((");
                 }),
              std::vector<std::string>{"Klammern nicht paarweise"});
}

TEST_F(EquationDialogTest, ParametricCurvesFollowThePolarBox) {
    PlotItem& item = Add(203, {{0, "cos(t)"}, {1, "sin(t)"}});
    std::vector<std::string> captions;
    // The caption must change as soon as the box is clicked, so it is read on both sides of the
    // click and before OK.
    Ok(0, [&](TDialog& d) {
        captions.push_back(Cp1252ToUtf8(d.GetCaption()));
        testseam::Click(d, X(6));
        captions.push_back(Cp1252ToUtf8(d.GetCaption()));
    });
    EXPECT_EQ(captions,
              (std::vector<std::string>{"x = f(t) , y = g(t)", "r = f(t) , Theta = g(t)"}));
    EXPECT_EQ(item.polarOption, 1);
    // The formulas are the same, but switching to polar changes how they are read, so the entry
    // has to be compiled again.
    EXPECT_EQ(changes_ & kChangeCompile, kChangeCompile);
    // The arrow must sit on the curve's range.
    const Fill arrowAt2 = [](TDialog& d) {
        testseam::Click(d, X(1));
        testseam::TypeText(d, E(34), "2");
    };
    // The arrow at 2 lies outside the range the entry has so far. The next run sets the maximum to
    // 3 and passes. It clicks the same box again, which switches it on only because the refused
    // run left the entry as it was.
    EXPECT_EQ(Ok(0, arrowAt2), kOutOfRange);
    EXPECT_EQ(Ok(0,
                 [&](TDialog& d) {
                     arrowAt2(d);
                     testseam::TypeText(d, E(23), "3");
                 }),
              kAccepted);
    EXPECT_EQ(item.extraReals[9], 2);
    EXPECT_EQ(item.arrowOption, 1);
}

TEST_F(EquationDialogTest, PointsShowTheirCoordinatesAndTheirOwnThickness) {
    struct Case {
        std::uint8_t complex;
        std::uint8_t polar;
        const char* caption;
        const char* firstLabel;
        bool secondShown;
    };
    const std::vector<Case> cases{
        {0, 0, "Punkt (x;y)", "x =", true},
        {0, 1, "Punkt (r;t)", "r = ", true},
        {1, 0, "Punkt z", "z = ", false},
    };
    for (const Case& c : cases) {
        w_.Inventory.Clear();
        PlotItem& item = Add(209, {{0, "1"}, {1, "2"}});
        item.altMode = c.complex;
        item.arrowOption = c.polar;
        std::vector<std::string> seen;
        // Both start with the value that would be wrong for most cases, so a script that did not
        // run would be noticed.
        bool second = false, third = true;
        Ok(0, [&](TDialog& d) {
            seen = {Cp1252ToUtf8(d.GetCaption()), testseam::TextOf(d, L(1))};
            second = testseam::IsVisible(d, E(12));
            third = testseam::IsVisible(d, E(13));
        });
        EXPECT_EQ(seen, (std::vector<std::string>{c.caption, c.firstLabel}));
        EXPECT_EQ(second, c.secondShown) << c.caption;
        EXPECT_FALSE(third) << c.caption;
    }
    struct Thickness {
        std::uint8_t thick;
        std::uint8_t dotted;
        bool shown;
    };
    // The two flags are set opposite to each other, so a box that followed checkOption instead of
    // pointOption would fail both cases.
    for (const Thickness t : {Thickness{0, 1, false}, Thickness{1, 0, true}}) {
        w_.Inventory.Clear();
        PlotItem& item = Add(309, {{0, "1"}, {1, "2"}, {2, "3"}});
        item.pointOption = t.thick;
        item.checkOption = t.dotted;
        // Starts as the opposite of what is expected, so only the script can make the check pass.
        bool thick = !t.shown;
        Ok(0, [&](TDialog& d) { thick = testseam::IsChecked(d, X(7)); });
        EXPECT_EQ(thick, t.shown);
    }
}

TEST_F(EquationDialogTest, SurfacesOfRevolutionTakeParameterBoundsAndCylinders) {
    PlotItem& item = Add(307, {{0, "t"}, {1, "t^2"}});
    item.typeSetting = 203;
    // A bound may name a parameter letter after its value, and the divisions may carry a mode:
    // 10@2 means 10 divisions in mode 2.
    EXPECT_EQ(Type(0, {{E(21), "0@A"}, {E(23), "2@C"}, {E(16), "10@2"}}), kAccepted);
    EXPECT_EQ(item.extraReals[6], 0);
    EXPECT_EQ(item.extraReals[7], 2);
    // Counting A as 1 gives 1 for the minimum, and C as 3 gives 3 * 100 for the maximum: 301 in
    // all.
    EXPECT_EQ(item.extraReals[3], 301); // A in the units, C in the hundreds
    EXPECT_EQ(item.paramOption, 1);
    EXPECT_EQ(item.typeMode, 2);
    EXPECT_EQ(item.meshDivisions1, 10);
    EXPECT_EQ(changes_ & kChangeCompile, kChangeCompile);
    EXPECT_EQ(
        Shown(0, {E(21), E(23), E(16)}),
        (std::vector<std::string>{w_.FormatValue(0) + "@A", w_.FormatValue(2) + "@C", "10@2"}));
    // A mode whose units or tens are out of place is dropped.
    EXPECT_EQ(Type(0, {{E(16), "10@4"}}), kAccepted);
    // The wrong mode brings no message; OK is accepted and the mode falls back to 0.
    EXPECT_EQ(item.typeMode, 0);
}

TEST_F(EquationDialogTest, DirectionFieldsAndRoulettesCheckTheirValues) {
    const std::vector<TypedCase> cases{
        {"mark length 0.05", 210, {{E(25), "0.05"}}, kOutOfRange},
        {"mark length 40.5", 211, {{E(25), "40.5"}}, kOutOfRange},
        {"mark length pi", 210, {{E(25), "pi"}}, kAccepted},
        {"101 rows", 211, {{E(26), "101"}}, kOutOfRange},
        {"roulette radius 0", 207, {{E(35), "0"}}, {"positiver Wert?"}},
        {"roulette radius 1/2", 207, {{E(35), "1/2"}}, kAccepted},
        {"arrow size 1001", 205, {{E(35), "1001"}}, kOutOfRange},
    };
    // The four texts fill whatever formulas the different types read, so each case is judged by
    // the one field it types.
    ExpectMessages(cases, {{0, "y"}, {1, "-x"}, {2, "x"}, {3, "1"}},
                   [](PlotItem& item) { item.extraReals[1] = 1; });
    w_.Inventory.Clear();
    PlotItem& field = Add(210, {{0, "y"}, {1, "-x"}});
    EXPECT_EQ(Ok(0,
                 [](TDialog& d) {
                     testseam::TypeText(d, E(25), "2.5");
                     testseam::Click(d, R(3));
                 }),
              kAccepted);
    // The length is stored in tenths: 2.5 becomes 25.
    EXPECT_EQ(field.fieldMarkLength, 25);
    EXPECT_EQ(field.fieldKind, 2);
    EXPECT_EQ(changes_, kChangeDrawing);
}

TEST_F(EquationDialogTest, ColoursComeBackFromTheWindowsColourSlots) {
    PlotItem& item = Add(201, {{1, "x^2"}});
    item.pen.colourIndex = 3;
    std::int16_t offered = 0;
    EXPECT_EQ(Ok(0,
                 [&](TDialog&) {
                     // While the dialog is open, slot 8 holds the entry's colour. OK reads it from
                     // there, so writing to the slot stands for a choice in the colour window.
                     offered = w_.ColourSlots[8];
                     w_.ColourSlots[8] = 7; // what a click in the colour window does
                 }),
              kAccepted);
    EXPECT_EQ(offered, 3);
    EXPECT_EQ(item.pen.colourIndex, 7);
    // A new colour alone reports only the style bit and asks for neither compiling nor drawing.
    EXPECT_EQ(changes_, kChangeStyle);
}

TEST_F(EquationDialogTest, CancelChangesNothing) {
    PlotItem& item = Add(201, {{1, "x^2"}});
    testseam::ScriptNextDialog([](TDialog& d) {
        testseam::TypeText(d, E(12), "x^3");
        testseam::TypeText(d, E(15), "7");
        testseam::Click(d, IDCANCEL);
    });
    // Any value other than the bits the dialog could report will do. It must still be there
    // afterwards, because Cancel does not write to the caller's variable. Ok is not used here, as
    // it would reset the value to 0.
    changes_ = 99;
    TEditExmpDlg dialog(w_, "EQUA201", 0, nullptr, &changes_);
    EXPECT_EQ(dialog.Execute(), IDCANCEL);
    EXPECT_EQ(item.texts[1], "x^2");
    EXPECT_EQ(item.density, 1);
    EXPECT_EQ(changes_, 99u);
}

TEST_F(EquationDialogTest, APointSequenceCountsItsValues) {
    PlotItem& item = Add(215);
    // Commas, semicolons and blanks may be mixed. Of the five pieces divided by blanks only four
    // values are counted, so a malformed piece does not lead to a refusal.
    EXPECT_EQ(Type(0, {{E(14), "1, -2.5; 3.1.4 x-1 7"}}), kAccepted);
    EXPECT_EQ(item.linkedNumber, 4);
    EXPECT_EQ(item.reals[1], -2.5L);
    EXPECT_EQ(changes_ & kChangeDrawing, kChangeDrawing);
}

TEST_F(EquationDialogTest, TheDialogOpensWhereTheUserLeftIt) {
    Add(201, {{1, "x^2"}});
    // A reference into the window's own table, so the test sees both the position the dialog reads
    // when it opens and the one it writes when it closes.
    DialogPosition& remembered =
        w_.DialogPositions[static_cast<std::size_t>(TPlotWin::KindIndex(201))];
    remembered = {120, 140};
    TPoint at;
    testseam::ScriptNextDialog([&](TDialog& d) {
        // The position is read before the move, so it is the one the dialog opened at. The new one
        // must be remembered even though the dialog is cancelled.
        at = d.GetWindowRect().TopLeft();
        d.MoveWindow(200, 210, d.GetWindowRect().Width(), d.GetWindowRect().Height());
        testseam::Click(d, IDCANCEL);
    });
    TEditExmpDlg dialog(w_, "EQUA201", 0, &remembered, nullptr);
    dialog.Execute();
    EXPECT_EQ(at, TPoint(120, 140));
    EXPECT_EQ(remembered, (DialogPosition{200, 210}));
}

TEST_F(EquationDialogTest, APolynomialKeepsItsFormulaAndTakesItsPointSize) {
    PlotItem& item = Add(kTypePolynomial, {{1, "1+x"}});
    EXPECT_EQ(Type(0, {{E(25), "101"}}), kOutOfRange);
    EXPECT_EQ(Ok(0,
                 [](TDialog& d) {
                     // The formula of a polynomial is not read from this field, so the unpaired
                     // brackets neither cause a message nor reach texts[1].
                     testseam::TypeText(d, E(12), "((");
                     testseam::TypeText(d, E(25), "5");
                     testseam::Click(d, X(2));
                 }),
              kAccepted);
    // The entry is kept as an explicit curve and is recognised as a polynomial through
    // IsPolynomial, so the type number alone does not tell the two apart.
    EXPECT_EQ(item.type, kTypeExplicit);
    EXPECT_TRUE(item.IsPolynomial());
    EXPECT_EQ(item.texts[1], "1+x");
    EXPECT_EQ(item.fieldRows, 5);
    EXPECT_EQ(item.altMode, 1); // "Punkte immer sichtbar"
}

TEST_F(EquationDialogTest, HelpOpensAtTheTopicOfTheType) {
    TPlotWin w3(nullptr, "Unbenannt1.qv3");
    // The 3D types need a window of their own whose dimension is set before it is created.
    w3.Dimension = kDimension3D;
    w3.WriteSettingsFlag = false;
    ASSERT_TRUE(w3.Create());
    struct Case {
        TPlotWin& window;
        std::uint16_t type;
        const char* topic;
    };
    const std::vector<Case> cases{
        {w_, 201, "explizit"},    {w_, kTypePolynomial, "polynom"},
        {w_, 202, "polarkurve"},  {w_, 209, "auch punkte"},
        {w_, 215, "auch punkte"}, {w_, 212, "rekursion"},
        {w3, 304, "kurve"},       {w3, 307, "rotation"},
        {w3, 315, "ebene"},       {w3, 316, "kugelkoord"},
    };
    for (const Case& c : cases) {
        PlotInventory& inventory = c.window.Inventory;
        inventory.Clear();
        // Add works only on w_, so the entry is set up by hand here: Clear leaves no valid last
        // index, and the first entry is index 0.
        inventory.LastIndex = 0;
        inventory[0].Init(static_cast<std::int16_t>(c.type), 1, 50);
        testseam::ScriptNextDialog([](TDialog& d) {
            testseam::Click(d, kIdbEquaHelp);
            testseam::Click(d, IDCANCEL);
        });
        TEditExmpDlg dialog(c.window, EquationTemplateName(inventory[0]), 0, nullptr, nullptr);
        dialog.Execute();
        // The help window marks the topic it jumps to, so the selected text shows where it opened.
        std::string selected = Cp1252ToUtf8(c.window.HelpWindow->Edit->GetSelectedText());
        // Upper and lower case do not matter here. The cast to unsigned char is needed because
        // tolower is undefined for negative values, which bytes above 127 can be.
        for (char& ch : selected)
            ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        EXPECT_EQ(selected, c.topic) << c.type;
    }
    EXPECT_TRUE(Messages().empty());
}

TEST_F(EquationDialogTest, ColourButtonsPointTheColourWindowAtTheirColour) {
    ASSERT_TRUE(w_.ColourWindow);
    PlotItem& point = Add(309, {{0, "1"}, {1, "2"}, {2, "3"}});
    std::int32_t caption = 0;
    bool shown = false;
    testseam::ScriptNextDialog([&](TDialog& d) {
        // The button sets the caption of the colour window and the slot it writes to. The choice
        // of 12 below goes through that pointer, and Cancel must drop it.
        testseam::Click(d, kIdbPenColour);
        caption = w_.ColourWindow->CaptionId;
        shown = w_.ColourWindowOpen();
        *w_.ColourWindow->Slot = 12; // the user picks colour 12
        testseam::Click(d, IDCANCEL);
    });
    TEditExmpDlg cancelled(w_, "EQUA309", 0, nullptr, nullptr);
    cancelled.Execute();
    EXPECT_EQ(caption, kStrPoint);
    EXPECT_TRUE(shown);
    EXPECT_EQ(w_.CaptionIds[8], kStrColourGraphs);
    EXPECT_FALSE(w_.ColourWindowOpen()); // the dialog's colour window goes with it
    EXPECT_EQ(point.pen.colourIndex, 1);

    // The second entry in the inventory, which is why Ok gets index 1.
    PlotItem& mesh = Add(301, {{2, "x*y"}});
    EXPECT_EQ(Ok(1,
                 [&](TDialog& d) {
                     testseam::Click(d, kIdbGridColour);
                     *w_.ColourWindow->Slot = 9;
                 }),
              kAccepted);
    // The grid button must have pointed the slot at the grid colour, so the 9 arrives there and
    // only the style bit is set.
    EXPECT_EQ(mesh.gridColour, 9);
    EXPECT_EQ(changes_, kChangeStyle);
    EXPECT_FALSE(w_.ColourWindowOpen());
}

TEST_F(EquationDialogTest, OkWritesWhatEachTypeDerivesFromItsFields) {
    struct Case {
        const char* what;
        std::uint16_t type;
        Fields fields;
        std::function<bool(const PlotItem&)> holds;
    };
    // The derived values can be followed by hand. The roulette divides by the radius in E(35): 3 /
    // 2 = 1.5. The sphere puts its radius in brackets before multiplying, so 1+u stays one factor.
    // The implicit surface is stored as right side minus left side, x*y-(z). Line style 1 is
    // stored as penStyle 0.
    const std::vector<Case> cases{
        {"cylinder turns",
         302,
         {{E(23), "4pi"}},
         [](const PlotItem& i) { return i.typeSetting == 1; }},
        {"roulette ratios",
         207,
         {{E(35), "2"}, {E(36), "3"}},
         [](const PlotItem& i) { return i.extraReals[3] == 0.5L && i.extraReals[4] == 1.5L; }},
        {"map word",
         401,
         {{E(11), "z^2"}},
         [](const PlotItem& i) { return i.typeMode == 4 && i.texts[0] == "z^2"; }},
        {"sphere radius",
         316,
         {{E(14), "1+u"}},
         [](const PlotItem& i) { return i.texts[0] == "(1+u)sin(u)cos(t)"; }},
        {"plane point",
         315,
         {{E(14), "1,2,3"}, {E(15), "4"}},
         [](const PlotItem& i) { return i.texts[3] == "1,2,3" && i.texts[5] == "4"; }},
        {"implicit surface",
         305,
         {{E(18), "z=x*y"}},
         [](const PlotItem& i) { return i.texts[3] == "x*y-(z)" && i.paramOption == 1; }},
        {"line style",
         208,
         {{E(11), "1"}},
         [](const PlotItem& i) { return i.pen.penStyle == 0 && i.fieldKind == 0; }},
    };
    for (const Case& c : cases) {
        w_.Inventory.Clear();
        // These texts cover the formulas the different types read, so a case types only the fields
        // it is about.
        PlotItem& item = Add(c.type, {{0, "1"}, {1, "2"}, {2, "3"}, {3, "1"}, {5, "1"}});
        item.extraReals[1] = 1;
        EXPECT_EQ(Type(0, c.fields), kAccepted) << c.what;
        EXPECT_TRUE(c.holds(item)) << c.what;
    }
    w_.Inventory.Clear();
    PlotItem& curve = Add(204, {{4, "x=y"}});
    // The pen width must also reach the curves attached to the entry, and the last of the two is
    // checked.
    curve.attached.resize(2);
    EXPECT_EQ(Type(0, {{E(27), "4"}}), kAccepted);
    EXPECT_EQ(curve.attached[1].pen.penWidth, 4);
}

} // namespace
