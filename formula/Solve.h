#pragma once
// Evaluation at one value of one variable, and numeric solving by bisection.
#include <cstdint>

#include "base/Complex.h"
#include "formula/ExprNode.h"

class FormulaEngine;
class SampleProgram;

// Outcomes of SolveNumeric (the callers show code k as message 400 + k).
inline constexpr std::int16_t kSolveFound = 0;     // a zero; out holds it
inline constexpr std::int16_t kSolveUndefined = 1; // undefined at an end or a bisection point
inline constexpr std::int16_t kSolveNotAZero = 2;  // converged where abs(f) > 1e-5: pole or jump
inline constexpr std::int16_t kSolveNoSignChange = 104; // same sign at both ends, no zero there
inline constexpr std::int16_t kSolveZeroAtEnd = -1;     // same sign at both ends, an end is a zero

// Writes (x, 0) into the variable slot (0..26; unlike SetVar it leaves Z alone in complex
// mode), evaluates the tree and copies the real part of the root's value into out whether or
// not the tree is defined. Returns whether it is defined. The slot keeps x.
bool EvaluateAt(FormulaEngine& w, ExprNode* tree, unsigned slot, Real x, Real& out);
// The same through the tree's per-sample program, for a caller that keeps it across samples.
bool EvaluateAt(FormulaEngine& w, const SampleProgram& tree, unsigned slot, Real x, Real& out);
// The same with a complex value written whole into the slot and the whole root value copied.
bool EvaluateAtComplex(FormulaEngine& w, ExprNode* tree, unsigned slot, const Complex& z,
                       Complex& out);

// Looks for a zero of the tree's real part as a function of the variable in the slot between
// a and b (a < b) by bisection down to the engine's solver tolerance (at most 101 steps).
// The variable gets back its former real part. Returns one of the kSolve codes.
std::int16_t SolveNumeric(FormulaEngine& w, ExprNode* tree, unsigned slot, Real a, Real& out,
                          Real b);

// Fills out with the points of [a, b] where f and g agree: at most one per subinterval of n
// equal subintervals and at most count points (count holds the capacity on entry and the
// number found on return). True when a point was found. Sets the solver tolerance to
// (b - a) * 1e-16 and leaves it so. The caller keeps its trees.
bool FindIntersections(FormulaEngine& w, const ExprNode* f, const ExprNode* g, Real a, Real b,
                       Real* out, int& count, int n, unsigned slot);
