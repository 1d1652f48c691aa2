#pragma once
// The formula engine of one graph window: keyword table, code classes, variable table,
// parser state, user functions and the numeric kernels. Plain C++, no window code; the
// window's formula layer owns one and forwards to it.
#include <cstdint>

#include "base/Complex.h"
#include "formula/EvalAbort.h"
#include "formula/ExprNode.h"
#include "formula/Keywords.h"
#include "formula/ParserState.h"
#include "formula/TemplateNodes.h"
#include "formula/UserFunctions.h"
#include "formula/VarTable.h"

class FormulaEngine {
public:
    FormulaEngine();
    ~FormulaEngine();
    FormulaEngine(const FormulaEngine&) = delete;
    FormulaEngine& operator=(const FormulaEngine&) = delete;

    // ---- state ----
    bool complexMode = false;  // X and Y are the parts of Z; CIS, RE, IM are keywords
    bool jumpFlag = false;     // set by the evaluator at a discontinuity
    bool jumpDetection = true; // the evaluator watches for jumps only while set
    // Set in real mode where a value is undefined because it is too large for the number range
    // (e^x, sinh and cosh for x >= 5000, x^y for y ln x > 5000), as opposed to undefined where
    // it has no value at all (0/0, the root of a negative number). Nothing clears it but its
    // reader, so a reader clears it before the evaluation it asks about. Mutable: the kernels
    // take the engine read-only.
    mutable bool overflow = false;
    bool simplifyOn = false;   // switched on when the keyword table is built
    std::uint16_t diffVar = 0; // letter code of the last differentiation
    Real solverTolerance = 0.01L;
    VarTable vars;

    // ---- variable table ----
    // Slots 0..26 are the letters '@'..'Z', 27..32 the extra slots; other slots are
    // ignored (GetVar gives 0). In complex mode X and Y are the parts of Z.
    void SetVar(unsigned slot, Real x);
    void AddToVar(unsigned slot, Real x);
    Real GetVar(unsigned slot) const;
    // Copy the 27 values to the single backup slot and back; limits and extra slots stay. Work
    // that may be nested keeps the values in a SavedVariables scope instead.
    void SaveVars() { vars.backup = vars.values; }
    void RestoreVars() { vars.values = vars.backup; }

    // ---- keyword table and code classes ----
    Keywords keywords;

    // ---- template trees ----
    TemplateNodes templates;

    // ---- numeric kernels ----

    // ---- parser ----
    ParserState parser;

    // ---- evaluator and solving ----
    EvalAbort evalAbort; // lets long SUM, PROD and ITER loops be stopped

    // ---- differentiation ----

    // ---- user functions ----
    UserFunctionList userFunctions;
};
