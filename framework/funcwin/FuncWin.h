#pragma once
// TFuncWin: the formula layer of the graph windows. It owns the window's formula engine and
// offers the formula operations by forwarding to it: parsing, evaluating, simplifying,
// differentiating, reading number fields as formulas, and the variable table. The long loops
// of an evaluation (SUM, PROD, ITER, BINOM) stop when the user presses A in the window.
//
// It stands on the picture layer TZEBWinm.
#include <cstdint>
#include <string>
#include <string_view>

#include "formula/FormulaEngine.h"
#include "formula/KernelsTrig.h"
#include "formula/Parser.h"
#include "formula/RevolutionIntegrands.h"
#include "formula/SavedVariables.h"
#include "formula/Simplify.h"
#include "formula/Solve.h"
#include "formula/UserFunctionBlock.h"
#include "formula/UserFunctions.h"
#include "formula/VarTableBlock.h"
#include "framework/picwin/ZEBWinm.h"
#include "platform/Messages.h"

// The formula layer's part of a document while it is read: the variable tables and the user
// functions.
struct FormulaDocument {
    VarTable Vars;
    UserFunctionBlock Functions;
};

class TFuncWin : public TZEBWinm, private UserFunctionsListener {
    // The layer below; every chained call goes through this name.
    using LayerBase = TZEBWinm;

public:
    TFuncWin(TWindow* parent, const char* title);
    ~TFuncWin() override;

    // The base set-up, then the keyword table, the code classes and the simplification switch.
    void SetupWindow() override;
    // A read starts from the current tables and no user functions; the commit replaces the
    // window's limits, values and functions.
    void AddDocumentParts(DocumentParts& parts) override;

    // The engine itself, for parsing and tree work; evaluations go through Evaluate, which
    // delivers the input held back while the abort key was watched.
    FormulaEngine& Engine() { return engine_; }
    bool ComplexMode() const { return engine_.complexMode; }
    void SetComplexMode(bool on) { engine_.complexMode = on; }

    // ---- formulas ----
    // The tree of the text, which belongs to the caller, or the parser's error code.
    ParseResult Parse(std::string_view text);
    // The tree's value at the window's variables, left in its root; false when undefined. An
    // A pressed during a long loop makes the value undefined and stops the run: every further
    // long loop of that run gives up at its next poll (Aborted() says so), and once the run has
    // ended long loops run to their end again. Other input waits until the evaluation has
    // ended.
    bool Evaluate(ExprNode* tree);
    bool Simplify(ExprNode* tree);
    // Replaces every subtree without variables by a constant of its value.
    void FoldConstants(ExprNode* tree) { ::FoldConstants(engine_, tree); }
    // The tangent in the window's mode; false where it is undefined (out 0). sign is -1 where
    // the cosine is negative, else 1.
    bool EvalTan(const Complex& z, Complex& out, std::int32_t& sign) const {
        return ::EvalTan(engine_, z, out, sign);
    }
    // Volume integrands of the region between f (above) and g turning about an axis; target
    // receives a new tree (RevolutionIntegrands.h): shells about x = k, washers about y = k.
    void BuildShellIntegrand(ExprNode* target, const ExprNode* f, const ExprNode* g, Real k,
                             bool mirrored) {
        ::BuildShellIntegrand(engine_, target, f, g, k, mirrored);
    }
    void BuildWasherIntegrand(ExprNode* target, const ExprNode* f, const ExprNode* g, Real k) {
        ::BuildWasherIntegrand(engine_, target, f, g, k);
    }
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
    // windows recompile their graphs as well. The engine's function list tells the window
    // through this too.
    void UserFunctionsChanged() override { Modified = true; }

    // ---- evaluation at a point and numeric solving ----
    // (x, 0) into the slot (0..26; Z stays in complex mode), then Evaluate; out is the real part
    // of the root's value whether or not the tree is defined. The slot keeps x.
    bool EvaluateAt(ExprNode* tree, unsigned slot, Real x, Real& out) {
        return ::EvaluateAt(engine_, tree, slot, x, out);
    }
    bool EvaluateAtComplex(ExprNode* tree, unsigned slot, const Complex& z, Complex& out) {
        return ::EvaluateAtComplex(engine_, tree, slot, z, out);
    }
    // A zero of the tree in the slot's variable between a and b (a < b) by bisection down to
    // the solver tolerance; one of the kSolve codes. The variable keeps its value.
    std::int16_t SolveNumeric(ExprNode* tree, unsigned slot, Real a, Real& out, Real b) {
        return ::SolveNumeric(engine_, tree, slot, a, out, b);
    }
    // The points of [a, b] where f and g agree, at most one per subinterval of n and at most
    // count (the capacity on entry, the number found on return). Leaves the solver tolerance at
    // (b - a) * 1e-16.
    bool FindIntersections(const ExprNode* f, const ExprNode* g, Real a, Real b, Real* out,
                           int& count, int n, unsigned slot) {
        return ::FindIntersections(engine_, f, g, a, b, out, count, n, slot);
    }
    Real SolverTolerance() const { return engine_.solverTolerance; }
    void SetSolverTolerance(Real width) { engine_.solverTolerance = width; }

    // ---- jumps ----
    // The evaluator raises the jump flag at a pole, step or branch between two evaluations
    // while jump detection is on; plotters clear it before a point.
    bool JumpDetection() const { return engine_.jumpDetection; }
    void SetJumpDetection(bool on) { engine_.jumpDetection = on; }

    // ---- keywords and template trees ----
    // The code of the keyword, or 0; CIS, RE and IM only in complex mode.
    std::uint16_t FindKeyword(std::string_view name) const { return ::FindKeyword(engine_, name); }

    // ---- user-defined functions ----
    const UserFunctionList& UserFunctions() const { return engine_.userFunctions; }
    // Checks and stores a function: 0, or 1000 * field (1 the name, 2 the formula) + code. The
    // warnings 140 and 141 go to warn when one is given. Tells UserFunctionsChanged only
    // through the dialog; a program that stores functions itself calls it when done.
    std::uint16_t AddUserFunction(std::string_view name, std::string_view formula, bool oneArgument,
                                  const UserFunctionWarning& warn = {},
                                  UserFunctionId target = kNoUserFunction) {
        return ::AddUserFunction(engine_, name, formula, oneArgument, warn, target);
    }
    void FreeUserFunctions() { ::FreeUserFunctions(engine_); }
    // The document block: count, then 77 bytes per function.
    void WriteUserFunctions(ByteWriter& out) const { ::WriteUserFunctions(engine_, out); }
    // Reads the block into `block`; false when it is cut short. AdoptUserFunctions then replaces
    // the window's functions, once the whole document has been read.
    static bool ReadUserFunctions(ByteReader& in, UserFunctionBlock& block) {
        return ::ReadUserFunctions(in, block);
    }
    void AdoptUserFunctions(UserFunctionBlock&& block) {
        ::AdoptUserFunctions(engine_, std::move(block));
    }

    // ---- variable tables in documents ----
    // Lower limits, values and upper limits: 27 complex numbers each in complex mode, else
    // 27 real parts each.
    void WriteVarTables(ByteWriter& out) const {
        ::WriteVarTables(engine_.vars, out, ComplexMode());
    }
    // Reads the three tables into `into` (imaginary parts 0 in real form); false when cut short.
    static bool ReadVarTables(ByteReader& in, bool complexForm, VarTable& into) {
        return ::ReadVarTables(in, complexForm, into);
    }
    // Takes the limits and values read; the backup and the extra slots stay.
    void AdoptVarTables(const VarTable& read) { ::AdoptVarTables(read, engine_.vars); }
    const VarTable& Vars() const { return engine_.vars; }
    void SetVarRange(unsigned slot, Real lower, Real upper);
    // The whole complex value of a slot 0..26 (0 for another slot) and setting it unchanged.
    Complex GetVarComplex(unsigned slot) const;
    void SetVarComplex(unsigned slot, const Complex& z);

    // The last poll of a long loop found the run stopped.
    bool Aborted() const { return engine_.evalAbort.aborted; }
    // Starts new work: Aborted() is false until a long loop finds the run stopped.
    void ResetAbort() { engine_.evalAbort.aborted = false; }

    // ---- variables ----
    void SetVar(unsigned slot, Real x) { engine_.SetVar(slot, x); }
    void AddToVar(unsigned slot, Real x) { engine_.AddToVar(slot, x); }
    Real GetVar(unsigned slot) const { return engine_.GetVar(slot); }
    // The single backup slot: a second SaveVars before the RestoreVars overwrites it. Work that
    // sets variables keeps them in a SavedVariables scope instead, which nests.
    void SaveVars() { engine_.SaveVars(); }
    void RestoreVars() { engine_.RestoreVars(); }
    // The window's variable values back as they were when the scope ends (see ::SavedVariables).
    class SavedVariables : public ::SavedVariables {
    public:
        explicit SavedVariables(TFuncWin& w) : ::SavedVariables(w.engine_) {}
    };

private:
    // The engine's abort hook: the stop of the run the window is busy in (the loop that
    // evaluates opened it), or a waiting press of A (looked for when the run says a look is
    // due), which stops that run. The stop is the run's: it holds while the run lasts and ends
    // with it. Outside a run it neither looks nor holds input back.
    static bool PollAbortKey(void* window);

    FormulaEngine engine_;
};
