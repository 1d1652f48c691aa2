#pragma once
// Piecewise-linear functions of a mesh parameter g in [0, 1] that turn a surface of revolution
// into a stack of cylinders: the foot on the axis moves in n jumps while the radius is held,
// and between the jumps the radius changes while the foot rests (the disc faces). Each builder
// returns a new tree and copies the trees it is given.
#include <cstdint>

#include "formula/ExprTree.h"

// MIN(1, MAX(0, g)).
TreePtr BuildClamp01(const ExprNode* g);
// The foot: ((1 - 0.5/n) g + 0.5/n) - (1/n) ABS(FRAC((n - 0.5) g) - 0.5), clamped to [0, 1].
// Over [0, 1] it rises in n steps and is flat in between; its kinks lie on multiples of
// 1/(2n - 1).
TreePtr BuildStaircase(std::int32_t n, const ExprNode* g);
// Where each cylinder takes its radius: constant on the rising pieces of the staircase, rising
// on its flat ones. Mode 1 samples the left end of each of the n sub-intervals, mode 2 the
// middle, any other mode the right end.
TreePtr BuildStaircaseSample(std::int32_t n, const ExprNode* g, std::int32_t mode);
// MIN(1, MAX(0, (g - a) / (b - a))) when b >= a + 1e-13, else a copy of g.
TreePtr BuildRescaleClamp(const ExprNode* g, Real a, Real b);
// g where h lies in [a, b] (widened by 1e-13), else 0:
// (HVS(h - (a - 1e-13)) - HVS(h - (b + 1e-13))) g.
TreePtr BuildWindow(const ExprNode* g, const ExprNode* h, Real a, Real b);
