// The formula layer of a graph window: formulas through the window's operations, and the
// abort key A stopping a long loop while other keys wait until the evaluation has ended.
#include <string>
#include <vector>

#include "base/ByteReader.h"
#include "base/ByteWriter.h"
#include "formula/Evaluator.h"
#include "formula/ExprTree.h"
#include "formula/NodeCodes.h"
#include "framework/funcwin/FuncDlg.h"
#include "framework/funcwin/FuncWin.h"
#include "platform/FrameWindow.h"
#include "platform/Messages.h"
#include "platform/Run.h"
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

    {
        const TRun busy(w_); // as the handler whose loop evaluates
        EXPECT_FALSE(w_.Evaluate(sum.tree.get()));
        EXPECT_TRUE(w_.Aborted());
        // The run stays stopped: a further long loop of it gives up at its first poll.
        EXPECT_FALSE(w_.Evaluate(sum.tree.get()));
    }
    EXPECT_TRUE(presser.pressed);
    EXPECT_EQ(w_.log, (std::vector<std::string>{"keydown 83", "char s", "keydown 90", "char z"}));

    // The stop ended with its run: the next run evaluates long loops to their end.
    ParseResult small = w_.Parse("sum(k,k,1,100000)");
    ASSERT_EQ(small.code, 0);
    {
        const TRun next(w_);
        ASSERT_TRUE(w_.Evaluate(small.tree.get()));
    }
    EXPECT_EQ(small.tree->value.re, 5000050000.0L);
    EXPECT_FALSE(w_.Aborted());
}

// Curves evaluate through the engine itself, outside the window's Evaluate: the abort polls of
// their sums leave the window's input flowing once they are done.
TEST_F(FuncWinTest, AnEvaluationThroughTheEngineLeavesTheWindowListening) {
    ParseResult sum = w_.Parse("sum(k*x,k,1,100000)");
    ASSERT_EQ(sum.code, 0);
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(::Evaluate(w_.Engine(), sum.tree.get()));
    testseam::PostKey(w_, 'S');
    ASSERT_TRUE(PumpUntil([&] { return !w_.log.empty(); }));
    EXPECT_EQ(w_.log.front(), "keydown 83");
    EXPECT_TRUE(MessagesIdle());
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

// Parses a formula through the window; the test fails when it does not parse.
TreePtr Tree(TFuncWin& w, const char* text) {
    ParseResult parsed = w.Parse(text);
    EXPECT_EQ(parsed.code, 0) << text;
    return std::move(parsed.tree);
}

TEST_F(FuncWinTest, ZerosAndIntersectionsThroughTheWindow) {
    w_.SetVar(VarTable::kX, 7);
    struct Case {
        const char* f;
        Real a, b, tolerance;
        std::int16_t code;
        Real zero;
    };
    for (const Case& c : {Case{"x", -1, 1, 1e-12L, kSolveFound, 0},
                          Case{"x", -1, 1, 0.01L, kSolveNotAZero, 0.0078125L},
                          Case{"x^2+1", -1, 1, 0.01L, kSolveNoSignChange, 99},
                          Case{"ln(x)", -1, 2, 0.01L, kSolveUndefined, 99}}) {
        TreePtr f = Tree(w_, c.f);
        w_.SetSolverTolerance(c.tolerance);
        Real zero = 99;
        EXPECT_EQ(w_.SolveNumeric(f.get(), VarTable::kX, c.a, zero, c.b), c.code) << c.f;
        EXPECT_NEAR(static_cast<double>(zero), static_cast<double>(c.zero), 1e-12) << c.f;
        EXPECT_EQ(w_.GetVar(VarTable::kX), 7) << c.f; // the variable gets its value back
    }

    TreePtr sine = Tree(w_, "sin(x)");
    TreePtr zero = Tree(w_, "0");
    Real points[4] = {};
    int count = 4;
    EXPECT_TRUE(w_.FindIntersections(sine.get(), zero.get(), -1, 7, points, count, 16, 24));
    ASSERT_EQ(count, 3);
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(static_cast<double>(points[k]), k * 3.14159265358979, 1e-12);
    EXPECT_EQ(w_.SolverTolerance(), 8 * 1e-16L);

    Real value = 0;
    EXPECT_TRUE(w_.EvaluateAt(sine.get(), VarTable::kX, 0.5L, value));
    EXPECT_NEAR(static_cast<double>(value), 0.479425538604203, 1e-15);
    EXPECT_EQ(w_.GetVar(VarTable::kX), 0.5L); // the slot keeps the point
}

TEST_F(FuncWinTest, FoldingTangentAndSolidIntegrands) {
    // X + (2 * A) with A = 3 stays; with A put in as a constant it folds to X + 6.
    TreePtr tree(NewNode(kAdd, NewNode(kVarX), NewNode(kMul, NewConstantNode(2), NewNode(kVarA))));
    ReplaceVarByConstant(tree.get(), kVarA, 3);
    w_.FoldConstants(tree.get());
    ASSERT_EQ(tree->right->code, kConst);
    EXPECT_EQ(tree->right->value.re, 6);

    Complex t;
    std::int32_t sign = 0;
    EXPECT_TRUE(w_.EvalTan({3 * 3.14159265358979L / 4, 0}, t, sign));
    EXPECT_NEAR(static_cast<double>(t.re), -1, 1e-12);
    EXPECT_EQ(sign, -1);

    // Between f = 1 and g = 0 turning about x = 0: shells 2 pi X, washers pi.
    TreePtr one = Tree(w_, "1");
    TreePtr zero = Tree(w_, "0");
    TreePtr shell(NewConstantNode(0));
    TreePtr washer(NewConstantNode(0));
    w_.BuildShellIntegrand(shell.get(), one.get(), zero.get(), 0, false);
    w_.BuildWasherIntegrand(washer.get(), one.get(), zero.get(), 0);
    Real value = 0;
    ASSERT_TRUE(w_.EvaluateAt(shell.get(), VarTable::kX, 2, value));
    EXPECT_NEAR(static_cast<double>(value), 4 * 3.14159265358979, 1e-12);
    ASSERT_TRUE(w_.EvaluateAt(washer.get(), VarTable::kX, 2, value));
    EXPECT_NEAR(static_cast<double>(value), 3.14159265358979, 1e-12);
}

TEST_F(FuncWinTest, FunctionsFromTheDialogReachTheFormulasAndTheDocument) {
    TFuncDlg dialog(w_, w_.Engine());
    ASSERT_TRUE(dialog.Create());
    dialog.ShowWindow(SW_SHOW);
    testseam::TypeText(dialog, kIde1, "k");
    testseam::TypeText(dialog, kIde2, "x^3-x");
    testseam::Click(dialog, kIdbApply);
    EXPECT_TRUE(w_.Modified); // the dialog told the window
    ASSERT_EQ(w_.AddUserFunction("g", "x*y", false), 0);
    EXPECT_EQ(w_.AddUserFunction("sin", "x", true), 1000 * kFieldName + 122);

    ByteWriter out;
    w_.WriteUserFunctions(out);
    EXPECT_EQ(out.Size(), 2u + 2 * 77);

    TTestFuncWin other;
    ASSERT_TRUE(other.Create()); // the keyword table comes with the set-up
    ByteReader in(out.Bytes());
    UserFunctionBlock block;
    ASSERT_TRUE(TFuncWin::ReadUserFunctions(in, block));
    other.AdoptUserFunctions(std::move(block));
    Real value = 0;
    EXPECT_EQ(other.EvaluateText("k(2)+g(2,5)", value), 0);
    EXPECT_EQ(value, 16);
    other.FreeUserFunctions();
    EXPECT_EQ(other.EvaluateText("k(2)", value), 0); // now the product K * 2
    EXPECT_EQ(value, 0);
}

TEST_F(FuncWinTest, VariableTablesInDocuments) {
    w_.SetVar(1, 1.5L);
    w_.SetVarRange(1, -2, 3);
    for (bool complexMode : {false, true}) {
        SCOPED_TRACE(complexMode);
        w_.SetComplexMode(complexMode);
        w_.SetVarComplex(2, {0.25L, complexMode ? 4.0L : 0.0L});
        ByteWriter out;
        w_.WriteVarTables(out);
        ASSERT_EQ(out.Size(), complexMode ? 3u * 540 : 3u * 270);

        TTestFuncWin other;
        other.SetVar(VarTable::kX + 3, 9); // an extra slot: not part of the tables
        ByteReader in(out.Bytes());
        VarTable read = other.Vars();
        ASSERT_TRUE(TFuncWin::ReadVarTables(in, complexMode, read));
        EXPECT_TRUE(in.AtEnd());
        other.AdoptVarTables(read);
        EXPECT_EQ(other.Vars().values, w_.Vars().values);
        EXPECT_EQ(other.Vars().lower[1], (Complex{-2, 0}));
        EXPECT_EQ(other.Vars().upper[1], (Complex{3, 0}));
        EXPECT_EQ(other.GetVar(VarTable::kX + 3), 9);

        // A block cut short changes nothing.
        std::vector<std::uint8_t> cut(out.Bytes().begin(), out.Bytes().end() - 1);
        ByteReader shortIn(cut);
        VarTable kept = other.Vars();
        kept.values[5] = {42, 0};
        EXPECT_FALSE(TFuncWin::ReadVarTables(shortIn, complexMode, kept));
        EXPECT_EQ(kept.values[5], (Complex{42, 0}));
    }
}

TEST_F(FuncWinTest, ADocumentReplacesTablesAndFunctionsWhenTheReadIsCommitted) {
    ASSERT_EQ(w_.AddUserFunction("k", "x+1", true), 0);
    w_.SetVar(1, 4);
    TTestFuncWin source;
    ASSERT_TRUE(source.Create());
    ASSERT_EQ(source.AddUserFunction("g", "2x", true), 0);
    source.SetVar(1, 7);
    ByteWriter out;
    source.WriteVarTables(out);
    source.WriteUserFunctions(out);

    DocumentParts parts;
    w_.AddDocumentParts(parts);
    FormulaDocument& read = parts.Get<FormulaDocument>();
    ByteReader in(out.Bytes());
    ASSERT_TRUE(TFuncWin::ReadVarTables(in, false, read.Vars));
    ASSERT_TRUE(TFuncWin::ReadUserFunctions(in, read.Functions));
    EXPECT_EQ(w_.GetVar(1), 4); // nothing changes before the whole document was read
    ASSERT_EQ(w_.UserFunctions().size(), 1u);
    EXPECT_EQ(w_.UserFunctions()[0].name, "K");

    parts.Commit();
    Real value = 0;
    EXPECT_EQ(w_.EvaluateText("g(a)", value), 0);
    EXPECT_EQ(value, 14);
    ASSERT_EQ(w_.UserFunctions().size(), 1u);
    EXPECT_EQ(w_.UserFunctions()[0].name, "G");
}

} // namespace
