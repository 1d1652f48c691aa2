#pragma once
// A fixture with a created window of the formula layer or above, and formulas parsed by it.
#include "formula/ExprTree.h"
#include "tests/framework/TestGraphWindow.h"

template <typename Window>
class FormulaWindowTest : public GraphWindowTest {
protected:
    void SetUp() override {
        GraphWindowTest::SetUp();
        w_.SettingsFileName = "qv2.ini";
        w_.WriteSettingsFlag = false;
        ASSERT_TRUE(w_.Create());
    }
    TreePtr Tree(const char* text) {
        ParseResult r = w_.Parse(text);
        EXPECT_EQ(r.code, 0) << text;
        return std::move(r.tree);
    }

    Window w_{nullptr, "Unbenannt1.qv2"};
};
