#pragma once
// The formula engine of one graph window: keyword table, code classes, variable table,
// parser state, user functions and the numeric kernels. Plain C++, no window code; the
// window's formula layer owns one and forwards to it.
#include <cstdint>

#include "base/Complex.h"
#include "formula/ExprNode.h"
#include "formula/VarTable.h"

class FormulaEngine {
public:
    FormulaEngine();
    ~FormulaEngine();
    FormulaEngine(const FormulaEngine&) = delete;
    FormulaEngine& operator=(const FormulaEngine&) = delete;

    // ---- state ----
    bool complexMode = false;
    bool jumpFlag = false;
    bool jumpDetection = true;
    bool simplifyOn = false;
    std::uint16_t diffVar = 0;
    Real solverTolerance = 0.01L;
    VarTable vars;

    // ---- variable table ----

    // ---- keyword table and code classes ----

    // ---- numeric kernels ----

    // ---- parser ----

    // ---- evaluator and solving ----

    // ---- differentiation ----

    // ---- user functions ----
};
