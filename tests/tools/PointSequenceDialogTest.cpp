// "Punktfolge zeichnen" as a user drives it: the value lists it reads, the label of the curve's
// variable, the point sizes it refuses, and the point sequence that follows its source curve.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/Cp1252.h"
#include "graphcore/SharedToolDialogs.h"
#include "platform/Menu.h"
#include "resources/Ids.h"
#include "tests/drivers/TestSeam.h"
#include "tests/graphcore/DrawingWindow.h"
#include "tools/Plot111Win.h"
#include "tools/PointSeqDlg.h"
#include "tools/SharedToolClasses.h"

namespace {

// Draws point sequences on two ready-made curves, y = x^2 in entry 0 and the unit circle in entry
// 1, and checks the entry that each accepted list adds behind them. Such an entry keeps its typed
// list, the parsed values, the index of its source curve and the point size. The curves are set up
// before the dialog opens, so its graph list has something to offer, and the first sequence drawn
// lands in entry 2. The window class itself just fixes the name and writes no settings.
class TPointSeqTestWin : public TPlot111Win {
public:
    TPointSeqTestWin() : TPlot111Win(nullptr, "Unbenannt1.qv2") { WriteSettingsFlag = false; }
};

class PointSequenceDialog : public DrawingWindowTest<TPointSeqTestWin> {
protected:
    void SetUp() override {
        DrawingWindowTest::SetUp();
        RegisterSharedToolClasses();
        auto menu = std::make_unique<TMenu>();
        menu->AppendPopup("&Gleichung").AppendItem("Punktfolge zeichnen ...", kCmPointSequence);
        w_->SetMenu(std::move(menu));
        Curve(0, 201, {"", "x^2"});
        Curve(1, 203, {"cos(t)", "sin(t)"});
    }
    void TearDown() override {
        RegisterSharedTool(SharedTool::PointSequence, {});
        DrawingWindowTest::TearDown();
    }
    // Entries have to be filled in rising order, because LastIndex is simply set to i. The texts
    // must be in place before CompileEntry builds the trees from them; the display text is set
    // afterwards to the last formula.
    void Curve(int i, std::uint16_t type, const std::vector<std::string>& texts) {
        w_->Inventory.LastIndex = std::int16_t(i);
        PlotItem& e = w_->Inventory[i];
        e.Init(std::int16_t(type), 4, 50);
        for (std::size_t k = 0; k < texts.size(); ++k)
            e.SetText(int(k), texts[k]);
        w_->CompileEntry(i);
        e.SetText(kDisplayText, texts.back());
    }
    TPtListDlg& Open() {
        EXPECT_TRUE(testseam::ChooseMenuItem(*w_, kCmPointSequence));
        auto* d = dynamic_cast<TPtListDlg*>(w_->SharedToolWindow(SharedTool::PointSequence));
        EXPECT_NE(d, nullptr);
        return *d;
    }
    // Types the list and the size and presses "Zeichnen".
    static void Draw(TPtListDlg& d, const std::string& values, const std::string& size = "2") {
        testseam::TypeText(d, kIde1, values);
        testseam::TypeText(d, kIde2, size);
        ASSERT_TRUE(testseam::Click(d, kIdbApply));
    }
    std::vector<Real> Values(int i) const {
        const PlotItem& e = w_->Inventory[i];
        // Just the first linkedNumber elements of reals are values of the sequence, so the
        // comparison stops there.
        return {e.reals.begin(), e.reals.begin() + e.linkedNumber};
    }
};

TEST_F(PointSequenceDialog, ValueListsAreReadAsTheUserTypedThem) {
    struct Case {
        const char* list;
        std::vector<Real> values;
    };
    // In the second list "1.2.3" is dropped whole for its two points and "4-5" for the minus
    // inside it, which leaves 6. An empty list is no error: it still adds an entry, one without
    // values.
    const Case cases[] = {
        {"0, 1.5; -2 x 3", {0, 1.5L, -2, 3}}, // comma, semicolon, blank and letter separate
        {"1.2.3 4-5 6", {6}},                 // two points, an inner minus: skipped
        {"", {}},
    };
    TPtListDlg& d = Open();
    EXPECT_EQ(testseam::TextOf(d, kIde2), "2");
    for (const Case& k : cases) {
        const int before = w_->Inventory.LastIndex;
        Draw(d, k.list);
        ASSERT_EQ(w_->Inventory.LastIndex, before + 1) << k.list;
        const PlotItem& e = w_->Inventory[before + 1];
        EXPECT_EQ(e.type, 215);
        EXPECT_EQ(e.derivedKind, TPlot11Win::kDerivedPointSequence);
        EXPECT_EQ(e.firstSource, 0);
        EXPECT_EQ(e.texts[3], k.list);
        EXPECT_EQ(Values(before + 1), k.values) << k.list;
    }
}

TEST_F(PointSequenceDialog, TheLabelNamesTheCurvesVariable) {
    TPtListDlg& d = Open();
    EXPECT_EQ(testseam::TextOf(d, kIdt1), "x =");
    // Picking the second graph switches the label from x to t, the parameter of the circle, and
    // the new entry then records 1 as its source and 203 as that curve's type.
    ASSERT_TRUE(testseam::Select(d, kIdlGraph1, 1));
    EXPECT_EQ(testseam::TextOf(d, kIdt1), "t =");
    Draw(d, "0 1", "5");
    const PlotItem& e = w_->Inventory[2];
    EXPECT_EQ(e.firstSource, 1);
    EXPECT_EQ(e.typeSetting, 203);
    EXPECT_EQ(e.pen.penWidth, 5);
}

TEST_F(PointSequenceDialog, PointSizesOutsideZeroToAHundredAreRefused) {
    TPtListDlg& d = Open();
    // These sizes lie just outside the two ends of the range 0 to 100. The last index stays 1, so
    // no entry was added behind the two curves.
    for (const char* size : {"101", "-1"}) {
        Draw(d, "1 2", size);
        EXPECT_EQ(w_->Inventory.LastIndex, 1) << size;
    }
    EXPECT_EQ(Messages(),
              (std::vector<std::string>{"jenseits der Grenzen", "jenseits der Grenzen"}));
    Draw(d, "1 2", "7 Pixel"); // what follows the digits is ignored
    EXPECT_EQ(w_->Inventory[2].pen.penWidth, 7);
}

TEST_F(PointSequenceDialog, TheSequenceFollowsItsSourceCurve) {
    TPtListDlg& d = Open();
    Draw(d, "-1 2");
    PlotItem& source = w_->Inventory[0];
    source.SetText(1, "x^3");
    w_->CompileEntry(0);
    // The sequence has its own compiled tree, so a changed source reaches it through this call. At
    // x = 2 the new formula gives 2^3 = 8, where the old x^2 would give 4.
    w_->RebuildPointSequence(2);
    PlotItem& e = w_->Inventory[2];
    // The variable must be set before the evaluation, which leaves its result in the root of the
    // tree.
    w_->SetVar(VarTable::kX, 2);
    ASSERT_TRUE(w_->Evaluate(e.trees[1].get()));
    EXPECT_EQ(e.trees[1]->value.re, 8);
}

} // namespace
