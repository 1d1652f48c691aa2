// Adding and editing entries: a new entry's defaults, the edit flow by what the equation
// dialog changed, copies (cancelled, confirmed, with parameter values) and drawing one new
// entry onto the cached picture.
#include <string>
#include <vector>

#include "graphcore/EntryTypeCodes.h"
#include "platform/Dialog.h"
#include "tests/graphcore/AddEditWindow.h"

namespace {

using type_code::kExplicit;

// Runs the adding, editing and copying of entries on a window whose equation dialog is answered by
// a script and whose graphs are small coloured squares. An edit passes from the scripted answer
// through the change word to the redraw, and the tests read the outcome from the recorded dialogs
// and drawings, the layer pixels and the compiled trees. Without a script the dialog counts as
// cancelled. Tests that look at pixels compose the layers first, because a partial redraw needs a
// valid cached picture.
TEST_F(AddEditTest, ANewEntryTakesTheWindowsDefaults) {
    w_.GraphCounter = 2;
    w_.NewGraphPenWidth = 3;
    w_.DefaultStepCount = 70;
    w_.AppendGraph(kExplicit, -4, 6, {"", "xsin(x)"});
    ASSERT_EQ(w_.Inventory.LastIndex, 0);
    const PlotItem& e = w_.Inventory[0];
    EXPECT_EQ(e.type, kExplicit);
    EXPECT_EQ(e.texts[1], "xsin(x)");
    // The counter picks the colour: 2 selects the third default colour.
    EXPECT_EQ(e.pen.colourIndex, kDefaultGraphColours[2]);
    EXPECT_EQ(e.pen.penWidth, 3);
    EXPECT_EQ(e.initCount, 70);
    EXPECT_EQ(e.rangeMin1, -4);
    EXPECT_EQ(e.rangeMax1, 6);
    EXPECT_EQ(e.intervalFrom, -4);
    EXPECT_EQ(e.intervalTo, 6);
    EXPECT_EQ(w_.GraphCounter, 2) << "the caller advances the counter on OK";

    // Overrides the colour the counter would have chosen; the entry gets index 0.
    w_.NextGraphBlack = true;
    w_.AppendGraph(kExplicit, 0, 1);
    EXPECT_EQ(w_.Inventory[1].pen.colourIndex, 0);
}

TEST_F(AddEditTest, TheDialogRunsOnTheTemplateOfTheType) {
    struct Case {
        std::uint16_t type;
        std::string templateName;
    };
    // Type 209 uses the template numbered 309 and also keeps its dialog position in the slot of
    // 309; the other two use their own numbers.
    const std::vector<Case> cases{{201, "EQUA201"}, {209, "EQUA309"}, {205, "EQUA205"}};
    for (const Case& c : cases) {
        const int i = Add(c.type, 0, "1");
        // Adding and earlier runs may have left records, so each case starts with empty lists.
        w_.dialogs.clear();
        w_.editing.clear();
        EXPECT_FALSE(w_.EditGraph(i, false)) << "cancelled";
        ASSERT_EQ(w_.dialogs.size(), 1u);
        EXPECT_EQ(w_.dialogs[0].templateName, c.templateName);
        EXPECT_EQ(w_.dialogs[0].positionSlot, TPlotWin::KindIndex(c.type == 209 ? 309 : c.type));
        // The flag tells whether editing is done: false goes in before the dialog runs and true
        // after it ends.
        EXPECT_EQ(w_.editing, (std::vector<bool>{false, true})) << "busy while it runs";
    }
    EXPECT_FALSE(w_.Modified);
}

TEST_F(AddEditTest, APolynomialThroughPointsOpensItsEditModeInstead) {
    const int i = Add(kTypePolynomial);
    // The result is true although no answer is scripted, since the dialog is not run for this
    // type.
    EXPECT_TRUE(w_.EditGraph(i, false));
    EXPECT_TRUE(w_.dialogs.empty());
    EXPECT_EQ(w_.polyEdits, std::vector<int>{i});
    EXPECT_NE(w_.Inventory[i].trees[1], nullptr) << "the coefficient template";
}

TEST_F(AddEditTest, AnEditActsOnWhatTheDialogChanged) {
    const int i = Add(kExplicit, 1, "x");
    const int j = Add(kExplicit, 1, "2", 7);
    MakeLayers();
    // Entry i is the first one, so its square starts at (0, 0) and does not touch that of j at (4,
    // 0).
    const TPoint square = TAddEditWin::SquareOf(i);

    // Only the colour: the entry is drawn again over the cached picture.
    w_.answer = [](PlotItem& e, std::uint16_t& changes) {
        e.pen.colourIndex = 9;
        // The change word decides how much work EditGraph does; a pen change needs neither
        // compiling nor a full redraw.
        changes = kChangedPen;
        return IDOK;
    };
    EXPECT_TRUE(w_.EditGraph(i, false));
    EXPECT_EQ(w_.drawn, std::vector<int>{i});
    EXPECT_EQ(w_.fullRedraws, 0);
    EXPECT_TRUE(w_.LayerValid(1));
    EXPECT_EQ(LayerPixel(1, square), w_.GetColour(9));
    // Both layers must show the new colour, or a later repaint from one of them would bring the
    // old one back.
    EXPECT_EQ(LayerPixel(0, square), w_.GetColour(9));
    EXPECT_TRUE(w_.Modified);

    // A formula: compiled again, its label follows, the whole picture is rebuilt.
    w_.drawn.clear();
    w_.answer = [](PlotItem& e, std::uint16_t& changes) {
        e.SetText(1, "x^2");
        // The scripted answer stands in for the dialog, so it sets the display text too; the label
        // is taken from it.
        e.SetText(kDisplayText, "y = x^2");
        changes = kChangedFormula;
        return IDOK;
    };
    EXPECT_TRUE(w_.EditGraph(i, false));
    EXPECT_EQ(w_.fullRedraws, 1);
    EXPECT_EQ(w_.drawn, (std::vector<int>{i, j}));
    w_.SetVar(24, 3);
    ASSERT_TRUE(w_.Evaluate(w_.Inventory[i].trees[1].get()));
    // With x = 3 the new tree gives 9, while the old formula x would give 3.
    EXPECT_EQ(w_.Inventory[i].trees[1]->value.re, 9);
    EXPECT_EQ(w_.EquationLabels[i].text, "y = x^2");

    // OK without a change does nothing for an existing entry.
    w_.answer = [](PlotItem&, std::uint16_t&) { return IDOK; };
    w_.Modified = false;
    EXPECT_FALSE(w_.EditGraph(i, false));
    EXPECT_FALSE(w_.Modified);
}

TEST_F(AddEditTest, TheEquationDialogEditsTheEntryAndRemembersItsPlace) {
    const int i = Add(kExplicit, 1, "x");
    MakeLayers();
    w_.realDialog = true;
    TPoint shownAt;
    // The script is handed over before EditGraph, which does not return until the dialog has
    // closed. It notes the dialog's place before OK, to compare it with the stored position.
    testseam::ScriptNextDialog([&](TDialog& d) {
        shownAt = d.GetWindowRect().TopLeft();
        testseam::TypeText(d, kIdeEquaBase + 12, "x^2-1");
        testseam::Click(d, IDOK);
    });
    EXPECT_TRUE(w_.EditGraph(i, false));
    w_.SetVar(24, 3);
    ASSERT_TRUE(w_.Evaluate(w_.Inventory[i].trees[1].get()));
    // 3^2 - 1 = 8 shows that the typed formula was compiled into the entry.
    EXPECT_EQ(w_.Inventory[i].trees[1]->value.re, 8);
    EXPECT_EQ(w_.EquationLabels[i].text, w_.Inventory[i].texts[kDisplayText]);
    EXPECT_NE(w_.EquationLabels[i].text.find("x^2-1"), std::string::npos);
    EXPECT_EQ(w_.fullRedraws, 1);
    const DialogPosition& place = w_.DialogPositions[TPlotWin::KindIndex(kExplicit)];
    EXPECT_EQ((TPoint{place.x, place.y}), shownAt);

    // Abbruch changes nothing.
    testseam::ScriptNextDialog([](TDialog& d) {
        testseam::TypeText(d, kIdeEquaBase + 12, "sin(x)");
        testseam::Click(d, IDCANCEL);
    });
    w_.Modified = false;
    EXPECT_FALSE(w_.EditGraph(i, false));
    EXPECT_EQ(w_.Inventory[i].texts[1], "x^2-1");
    EXPECT_FALSE(w_.Modified);
}

TEST_F(AddEditTest, ANewEntryIsDrawnOntoTheCachedPictureWithoutErasingIt) {
    const int i = Add(kExplicit, 1, "x", 3);
    MakeLayers();
    // Added after the layers were composed, so the cached picture holds just the first entry until
    // DrawNewGraph runs.
    const int j = Add(kExplicit, 1, "x+1", 5);
    w_.DrawNewGraph(j);
    EXPECT_EQ(w_.drawn, std::vector<int>{j});
    EXPECT_TRUE(w_.LayerValid(1));
    for (int layer : {0, 1}) {
        // The older square surviving in both layers shows that nothing was erased.
        EXPECT_EQ(LayerPixel(layer, TAddEditWin::SquareOf(i)), EntryColour(i)) << layer;
        EXPECT_EQ(LayerPixel(layer, TAddEditWin::SquareOf(j)), EntryColour(j)) << layer;
    }
    EXPECT_EQ(w_.GetCaption(), "Unbenannt1.qv2") << "the normal caption is back";
}

TEST_F(AddEditTest, ACopyCancelledInItsDialogLeavesNothingBehind) {
    const int i = Add(kExplicit, 1, "x^3");
    w_.Inventory.Name(i).Set("kubisch");
    const std::vector<std::string> labels = LabelTexts();
    // No answer is scripted here, so the dialog cancels and the appended entry has to go again
    // with its label and name.
    w_.CopyGraph(i);
    EXPECT_EQ(w_.Inventory.LastIndex, i);
    EXPECT_EQ(LabelTexts(), labels);
    EXPECT_TRUE(w_.Inventory.Name(i + 1).text.empty());

    // OK without a change is enough to keep a copy, whereas for an existing entry it does nothing.
    w_.answer = [](PlotItem&, std::uint16_t&) { return IDOK; };
    w_.CopyGraph(i);
    ASSERT_EQ(w_.Inventory.LastIndex, i + 1);
    EXPECT_EQ(w_.Inventory[i + 1].texts[1], "x^3");
    EXPECT_EQ(w_.Inventory.Name(i + 1).text, "kubisch");
    EXPECT_EQ(LabelNumbers(), (std::vector<int>{0, 1}));
}

TEST_F(AddEditTest, ACopyWithValuesPutsTheParameterInWithoutASliderDialog) {
    const int i = Add(kExplicit, 1, "Bx+C");
    w_.SetVar(2, 4); // B
    w_.SetVar(3, 1); // C
    w_.CopyGraphWithValues(i);
    ASSERT_EQ(w_.Inventory.LastIndex, i + 1);
    const PlotItem& copy = w_.Inventory[i + 1];
    EXPECT_EQ(copy.derivedKind, kDerivedParamValue);
    EXPECT_EQ(copy.firstSource, i);
    // The slot number of B, the same 2 that SetVar used above.
    EXPECT_EQ(copy.linkedNumber, 2) << "the first parameter the graph uses";
    // B is fixed at 4; C still follows its slider.
    w_.SetVar(2, 10);
    w_.SetVar(3, 2);
    w_.SetVar(24, 3);
    ASSERT_TRUE(w_.Evaluate(copy.trees[1].get()));
    // 4 * 3 + 2 = 14. If B still followed its slider the result would be 32, and with C fixed as
    // well it would be 13.
    EXPECT_EQ(copy.trees[1]->value.re, 14);
    EXPECT_EQ(w_.EquationLabels.size(), 2u);
}

} // namespace
