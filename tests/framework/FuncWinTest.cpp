// The formula layer of a graph window: formulas through the window's operations, and the
// abort key A stopping a long loop while other keys wait until the evaluation has ended.
#include <string>
#include <vector>

#include "framework/funcwin/FuncWin.h"
#include "platform/FrameWindow.h"
#include "tests/framework/TestGraphWindow.h"

namespace {

class TTestFuncWin : public TFuncWin {
public:
    TTestFuncWin() : TFuncWin(nullptr, "Unbenannt1.qv2") {
        SettingsFileName = "qv2.ini";
        WriteSettingsFlag = false;
    }
    void EvKeyDown(UINT key, UINT, UINT) override {
        log.push_back("keydown " + std::to_string(key));
    }
    void EvChar(UINT key, UINT, UINT) override {
        log.push_back("char " + std::string(1, static_cast<char>(key)));
    }
    std::vector<std::string> log;
};

// Presses keys in another window once its timer fires, as a user would while a loop runs.
class TKeyPresser : public TFrameWindow {
public:
    TKeyPresser(TWindow& target, std::vector<UINT> keys)
        : TFrameWindow(nullptr, "Taste"), target_(target), keys_(std::move(keys)) {}
    void EvTimer(UINT id) override {
        KillTimer(id);
        for (UINT key : keys_)
            testseam::PostKey(target_, key);
        pressed = true;
    }
    bool pressed = false;

private:
    TWindow& target_;
    std::vector<UINT> keys_;
};

class FuncWinTest : public GraphWindowTest {
protected:
    void SetUp() override {
        GraphWindowTest::SetUp();
        ASSERT_TRUE(w_.Create());
        w_.ShowWindow(SW_SHOW);
        PumpWaitingMessages();
    }
    TTestFuncWin w_;
};

TEST_F(FuncWinTest, AStopsALongSumAndOtherKeysComeAfterIt) {
    ParseResult sum = w_.Parse("sum(k,k,1,1000000000)");
    ASSERT_EQ(sum.code, 0);
    testseam::PostKey(w_, 'S'); // waiting before the loop starts: not taken by it
    TKeyPresser presser(w_, {'A', 'Z'});
    ASSERT_TRUE(presser.Create());
    ASSERT_TRUE(presser.SetTimer(1, 100));

    EXPECT_FALSE(w_.Evaluate(sum.tree.get()));
    EXPECT_TRUE(presser.pressed);
    EXPECT_TRUE(w_.Aborted());
    EXPECT_EQ(w_.log, (std::vector<std::string>{"keydown 83", "char s", "keydown 90", "char z"}));

    // Aborted work stays aborted until new work starts.
    EXPECT_FALSE(w_.Evaluate(sum.tree.get()));
    w_.ResetAbort();
    ParseResult small = w_.Parse("sum(k,k,1,100000)");
    ASSERT_EQ(small.code, 0);
    ASSERT_TRUE(w_.Evaluate(small.tree.get()));
    EXPECT_EQ(small.tree->value.re, 5000050000.0L);
}

TEST_F(FuncWinTest, NumberFieldsReadFormulasInRealMode) {
    w_.SetComplexMode(true);
    w_.SetVar(1, 4);
    struct Case {
        const char* text;
        ErrorCode code;
        Real value;
    };
    for (const Case& c : {Case{"a/2+1", 0, 3}, Case{"sqrt(-1)", kErrNotUnderstood, 0},
                          Case{"", kErrNothingToDo, 0}, Case{"x+", kErrContradictory, 0}}) {
        Real value = 99;
        EXPECT_EQ(w_.EvaluateText(c.text, value), static_cast<std::uint16_t>(c.code)) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
    }
    EXPECT_TRUE(w_.ComplexMode());
    std::uint16_t n = 99;
    EXPECT_EQ(w_.ReadShort("pi", 1, 10, n), 0);
    EXPECT_EQ(n, 3);
    EXPECT_EQ(w_.ReadShort("0.5", 1, 10, n), static_cast<std::uint16_t>(kErrOutOfRange));
    EXPECT_EQ(n, 0);
}

TEST_F(FuncWinTest, ValueWithAParameterLetter) {
    struct Case {
        std::string text;
        ErrorCode code;
        Real value;
        std::uint32_t slot;
        std::string rest;
    };
    for (const Case& c : {Case{"3@b", 0, 3, 2, "3"}, Case{"pi/pi@W", 0, 1, 23, "pi/pi"},
                          Case{"2", 0, 2, 0, "2"}, Case{"3@x", kErrNotUnderstood, 99, 0, "3@x"},
                          Case{"3@", kErrNotUnderstood, 99, 0, "3@"}}) {
        std::string text = c.text;
        Real value = 99;
        std::uint32_t slot = 99;
        EXPECT_EQ(w_.ParseParamName(text, value, slot), static_cast<std::uint16_t>(c.code))
            << c.text;
        EXPECT_EQ(value, c.value) << c.text;
        EXPECT_EQ(slot, c.slot) << c.text;
        EXPECT_EQ(text, c.rest) << c.text;
    }
}

} // namespace
