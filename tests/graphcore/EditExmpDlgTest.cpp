// The equation dialog driven as a user would: fields typed into the real controls, OK clicked,
// the messages read from the screen and the entry read back.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "base/Cp1252.h"
#include "graphcore/EditExmpDlg.h"
#include "graphcore/EndMarks.h"
#include "graphcore/PlotWin.h"
#include "platform/TestSeam.h"
#include "resources/Ids.h"
#include "tests/framework/TestGraphWindow.h"

namespace {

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

class EquationDialogTest : public GraphWindowTest {
protected:
    void SetUp() override {
        GraphWindowTest::SetUp();
        w_.WriteSettingsFlag = false;
        ASSERT_TRUE(w_.Create());
    }

    // A new entry at the end of the inventory with the given formula texts.
    PlotItem& Add(std::uint16_t type, std::vector<std::pair<int, const char*>> texts = {}) {
        const int i = ++w_.Inventory.LastIndex;
        PlotItem& item = w_.Inventory[i];
        item.Init(static_cast<std::int16_t>(type), 1, 50);
        for (const auto& [k, text] : texts)
            item.SetText(k, text);
        return item;
    }

    static std::string TemplateOf(const PlotItem& item) {
        if (item.IsPolynomial())
            return "EQUA213";
        return "EQUA" + std::to_string(item.type == 209 ? 309 : item.type);
    }

    // Runs the dialog on the entry, lets `fill` act on it and clicks OK. A refused OK leaves
    // the dialog open; it then closes with Abbruch. The messages shown are returned.
    std::vector<std::string> Ok(int entry, const Fill& fill) {
        testseam::ClearMessageBoxes();
        testseam::ScriptNextDialog([&](TDialog& d) {
            fill(d);
            testseam::Click(d, IDOK);
        });
        changes_ = 0;
        TEditExmpDlg dialog(w_, TemplateOf(w_.Inventory[entry]), entry, nullptr, &changes_);
        result_ = dialog.Execute();
        return Messages();
    }
    std::vector<std::string> Type(int entry, const Fields& fields) {
        return Ok(entry, [&](TDialog& d) {
            for (const auto& [id, text] : fields)
                testseam::TypeText(d, id, text);
        });
    }

    // What the dialog shows for the entry: the texts of the controls asked for.
    std::vector<std::string> Shown(int entry, const std::vector<int>& ids) {
        std::vector<std::string> texts;
        testseam::ScriptNextDialog([&](TDialog& d) {
            for (int id : ids)
                texts.push_back(Cp1252ToUtf8(testseam::TextOf(d, id)));
            testseam::Click(d, IDCANCEL);
        });
        TEditExmpDlg dialog(w_, TemplateOf(w_.Inventory[entry]), entry, nullptr, nullptr);
        dialog.Execute();
        return texts;
    }

    TPlotWin w_{nullptr, "Unbenannt1.qv2"};
    std::uint32_t changes_ = 0;
    int result_ = 0;
};

const std::vector<std::string> kAccepted{};
const std::vector<std::string> kOutOfRange{"jenseits der Grenzen"};
const std::vector<std::string> kContradictory{"widersprüchliche Daten"};

// ---- accepting and refusing ----

TEST_F(EquationDialogTest, ExplicitCurveAcceptsAndRefusesAsItsLimitsSay) {
    struct Case {
        const char* what;
        Fields fields;
        std::vector<std::string> messages;
    };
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
        EXPECT_EQ(result_, c.messages.empty() ? IDOK : IDCANCEL) << c.what;
    }
}

TEST_F(EquationDialogTest, ARefusedOkLeavesTheEntryAsItWas) {
    PlotItem& item = Add(201, {{1, "x^2"}});
    item.rangeMin1 = -1;
    EXPECT_EQ(Type(0, {{E(12), "x^3"}, {E(21), "-4"}, {E(15), "0"}}), kOutOfRange);
    EXPECT_EQ(item.texts[1], "x^2");
    EXPECT_EQ(item.rangeMin1, -1);
    EXPECT_EQ(item.density, 1);
}

TEST_F(EquationDialogTest, DensityAndPenWidthTakeTheirMarks) {
    PlotItem& item = Add(201, {{1, "x^2"}});
    EXPECT_EQ(Type(0, {{E(15), "3@"}, {E(27), "3@"}}), kAccepted);
    EXPECT_EQ(item.density, 3);
    EXPECT_EQ(item.pointOption, 1);
    EXPECT_EQ(item.pen.penWidth, 3);
    EXPECT_EQ(w_.NewGraphPenWidth, 3);
    EXPECT_EQ(Type(0, {{E(15), "-5"}, {E(27), "2"}}), kAccepted);
    EXPECT_EQ(item.density, -5);
    EXPECT_EQ(item.pointOption, 0);
    EXPECT_EQ(item.pen.penWidth, 2);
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
        Add(201, {{1, "x^2"}}).visible = 0;
        EXPECT_EQ(Type(0, c.fields), kAccepted) << c.what;
        EXPECT_EQ(changes_, c.bits) << c.what;
        EXPECT_EQ(w_.Inventory[0].visible, c.bits ? 1 : 0) << c.what;
    }
}

TEST_F(EquationDialogTest, AFormulaTakenByARefusedOkStillCountsAsAChange) {
    Add(201, {{1, "x^2"}});
    int attempts = 0;
    testseam::ScriptNextDialog([&](TDialog& d) {
        ++attempts;
        testseam::TypeText(d, E(12), "x^3");
        testseam::TypeText(d, E(15), "0");
        testseam::Click(d, IDOK);
    });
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
    EXPECT_EQ(changes_ & kChangeCompile, kChangeCompile);
    EXPECT_EQ(w_.Inventory[0].texts[1], "x^3");
}

} // namespace
