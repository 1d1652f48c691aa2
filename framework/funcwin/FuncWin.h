#pragma once
// TFuncWin: the formula layer of the graph windows. It owns the window's formula engine and
// offers the formula operations by forwarding to it: parsing, evaluating, simplifying,
// differentiating, reading number fields as formulas, and the variable table. The long loops
// of an evaluation (SUM, PROD, ITER, BINOM) stop when the user presses A in the window.
//
// It stands on the picture layer TZEBWinm.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "formula/FormulaEngine.h"
#include "formula/Parser.h"
#include "framework/picwin/ZEBWinm.h"
#include "platform/Messages.h"

class TFuncWin : public TZEBWinm {
public:
    TFuncWin(TWindow* parent, const char* title);
    ~TFuncWin() override;

    // The base set-up, then the keyword table, the code classes and the simplification switch.
    void SetupWindow() override;

    // The engine itself, for parsing and tree work; evaluations go through Evaluate, which
    // delivers the input held back while the abort key was watched.
    FormulaEngine& Engine() { return engine_; }
    bool ComplexMode() const { return engine_.complexMode; }
    void SetComplexMode(bool on) { engine_.complexMode = on; }

    // ---- formulas ----
    // The tree of the text, which belongs to the caller, or the parser's error code.
    ParseResult Parse(std::string_view text);
    // The tree's value at the window's variables, left in its root; false when undefined. An
    // A pressed during a long loop makes the value undefined; Aborted() then stays true, and
    // every further long loop gives up at once, until ResetAbort(). Other input waits until
    // the evaluation has ended.
    bool Evaluate(ExprNode* tree);
    bool Simplify(ExprNode* tree);
    // A new tree in result: the derivative by the variable (X, Y, Z or T); false when a rule
    // fails.
    bool Differentiate(const ExprNode* tree, NodeCode variable, TreePtr& result);
    // A number field's text read as a formula in real mode at the window's variables: 0, the
    // parser's code, or 1 when the value is undefined (value 0). Complex mode is kept.
    std::uint16_t EvaluateText(std::string_view text, Real& value) override;
    // EvaluateText rounded to a whole number; 17 when the value lies outside min..max.
    std::uint16_t ReadNumber(std::string_view text, std::int32_t min, std::int32_t max,
                             std::int32_t& value);
    // ReadNumber into 16 bits; 0 on an error.
    std::uint16_t ReadShort(std::string_view text, std::int16_t min, std::int16_t max,
                            std::uint16_t& value);

    // A field's "value@letter": the letter after "@" (A to W) gives the slot 1 to 23, else
    // the code is 1; the text is cut at "@" and the rest read with EvaluateText. Slot 0 when
    // the text holds no "@".
    std::uint16_t ParseParamName(std::string& text, Real& value, std::uint32_t& slot);
    // The user-function dialog added or replaced a function: the document has changed. Graph
    // windows recompile their graphs as well.
    virtual void UserFunctionsChanged() { Modified = true; }

    bool Aborted() const { return engine_.evalAbort.aborted; }
    // Starts new work after an abort.
    void ResetAbort() { engine_.evalAbort.aborted = false; }

    // ---- variables ----
    void SetVar(unsigned slot, Real x) { engine_.SetVar(slot, x); }
    void AddToVar(unsigned slot, Real x) { engine_.AddToVar(slot, x); }
    Real GetVar(unsigned slot) const { return engine_.GetVar(slot); }
    void SaveVars() { engine_.SaveVars(); }
    void RestoreVars() { engine_.RestoreVars(); }

private:
    // The engine's abort hook: a waiting press of A. From the first poll of an evaluation on,
    // the window holds its other input back until the evaluation ends.
    static bool PollAbortKey(void* window);

    static constexpr std::uint64_t kKeyPollMilliseconds = 20;

    FormulaEngine engine_;
    std::optional<TModalLoop> holdInput_;
    std::uint64_t lastKeyPoll_ = 0;
};
