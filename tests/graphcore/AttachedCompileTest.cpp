// Term items compiled with the window's formula layer.
#include <gtest/gtest.h>

#include <vector>

#include "formula/NodeCodes.h"
#include "framework/funcwin/FuncWin.h"
#include "graphcore/AttachedCompile.h"
#include "tests/framework/TestGraphWindow.h"

namespace {

// Runs CompileAttachedItems over three items with the formula layer of a created window and checks
// which text slots then hold a tree, that a bad text empties only its own slot, and that the
// callback is given each tree built.
class TTermFuncWin : public TFuncWin {
public:
    TTermFuncWin() : TFuncWin(nullptr, "Unbenannt1.qv2") {
        SettingsFileName = "qv2.ini";
        WriteSettingsFlag = false;
    }
};

class AttachedCompileTest : public GraphWindowTest {
protected:
    void SetUp() override {
        GraphWindowTest::SetUp();
        ASSERT_TRUE(w_.Create());
    }
    TTermFuncWin w_;
};

TEST_F(AttachedCompileTest, TermItemTextsBecomeTreesAndBadTextsStayEmpty) {
    std::vector<PlotSubRec> items(3);
    items[0].kind = 1001;
    for (int k = 0; k < kTermTextCount; ++k)
        items[0].SetText(k, k == 2 ? "2*(" : "a+t");
    // Copied before the compile, so this item carries the same good texts and only its kind can be
    // the reason that its trees stay empty.
    items[1] = items[0];
    items[1].kind = 1000; // no term item: left alone

    std::vector<NodeCode> roots;
    CompileAttachedItems(w_, items, [&](const ExprNode& tree) { roots.push_back(tree.code); });

    EXPECT_NE(items[0].trees[0], nullptr);
    EXPECT_NE(items[0].trees[1], nullptr);
    EXPECT_EQ(items[0].trees[2], nullptr);
    EXPECT_NE(items[0].trees[3], nullptr);
    EXPECT_EQ(roots.size(), 3u);
    EXPECT_EQ(items[1].trees[0], nullptr);
    EXPECT_EQ(items[2].trees[0], nullptr);
}

} // namespace
